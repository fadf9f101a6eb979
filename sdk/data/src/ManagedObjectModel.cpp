// ManagedObjectModel.cpp — reading and checking the model file.
#include <sdk/data/ManagedObjectModel.h>

#include <array>
#include <cctype>
#include <set>

#include <nlohmann/json.hpp>

#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>

namespace sdk {
namespace {

// Both conversion directions scan this one table, so a name written by jsonText is one
// fromJSONText can read back. The row count is part of the type: a new attribute type needs its
// row and a higher count, and a count larger than the rows would leave trailing entries whose text
// is empty.
constexpr std::array<std::pair<AttributeType, std::string_view>, 12> kAttributeTypes{{
    {AttributeType::string, "string"},
    {AttributeType::integer16, "integer16"},
    {AttributeType::integer32, "integer32"},
    {AttributeType::integer64, "integer64"},
    {AttributeType::double_, "double"},
    {AttributeType::float_, "float"},
    {AttributeType::boolean, "boolean"},
    {AttributeType::date, "date"},
    {AttributeType::binaryData, "binaryData"},
    {AttributeType::UUID, "UUID"},
    {AttributeType::URI, "URI"},
    {AttributeType::transformable, "transformable"},
}};

constexpr std::array<std::pair<DeleteRule, std::string_view>, 4> kDeleteRules{{
    {DeleteRule::nullify, "nullify"},
    {DeleteRule::cascade, "cascade"},
    {DeleteRule::deny, "deny"},
    {DeleteRule::noAction, "noAction"},
}};

// Each failure raised here carries the same domain and code, so callers can tell causes apart only
// by the message text.
Error modelError(std::string message) {
    return Error{std::string(ManagedObjectModel::errorDomain), ManagedObjectModel::invalidModelError,
                 "The managed object model is invalid: " + message, {}};
}

// Accepts 1 to 128 characters: a letter or underscore first, then letters, digits or underscores.
// The prefix "Z_" is refused, so "Z_item" fails while "Z1" and "z_item" pass.
bool isIdentifier(const std::string& s) {
    if (s.empty() || s.size() > 128) return false;
    // The cast matters because isalpha and isalnum are undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    if (!(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    // Giving rfind position 0 lets it match only at the start, so this is a prefix test that does
    // not search the rest.
    return s.rfind("Z_", 0) != 0;
}

// The default value of an attribute from its JSON form; nothing when it does not fit the type.
std::optional<AttributeValue> defaultFromJSON(AttributeType type, const nlohmann::json& j) {
    // Null is accepted for every type, binaryData included. It yields an empty AttributeValue,
    // which is distinct from the nullopt that means a misfit.
    if (j.is_null()) return AttributeValue();
    switch (type) {
        case AttributeType::string:
        case AttributeType::UUID:
        case AttributeType::URI:
            // These three types keep their default as text; only the JSON type is checked here.
            if (j.is_string()) return AttributeValue(j.get<std::string>());
            return std::nullopt;
        case AttributeType::integer16:
        case AttributeType::integer32:
        case AttributeType::integer64:
            // The JSON library classes a number by how it is written, so 5 is accepted and 5.0 is
            // refused.
            if (j.is_number_integer()) return AttributeValue(j.get<std::int64_t>());
            // Booleans are not numbers to the JSON library, hence the separate test; true becomes
            // 1 and false becomes 0.
            if (j.is_boolean()) return AttributeValue(static_cast<std::int64_t>(j.get<bool>()));
            return std::nullopt;
        case AttributeType::double_:
        case AttributeType::float_:
            // is_number also covers integers, so a default of 3 is stored as 3.0.
            if (j.is_number()) return AttributeValue(j.get<double>());
            return std::nullopt;
        case AttributeType::boolean:
            if (j.is_boolean()) return AttributeValue(j.get<bool>());
            // Any nonzero integer counts as true: 0 gives false, 2 gives true.
            if (j.is_number_integer()) return AttributeValue(j.get<std::int64_t>() != 0);
            return std::nullopt;
        case AttributeType::date:
            if (j.is_number()) return AttributeValue(Date{j.get<double>()});
            return std::nullopt;
        // Only null, handled above, can be a binaryData default; anything else makes fromJSONText
        // reject the model.
        case AttributeType::binaryData: return std::nullopt;
        // Any JSON value fits and is kept as compact text, so { "a": 1 } is stored as {"a":1}. The
        // replace handler substitutes invalid UTF-8 where dump would otherwise throw.
        case AttributeType::transformable: return AttributeValue(j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    return std::nullopt;
}

// Reverses defaultFromJSON for jsonText.
nlohmann::json defaultToJSON(AttributeType type, const AttributeValue& v) {
    if (v.isNil()) return nullptr;
    // This has to come before the switch: a transformable default is held as a string, and the
    // string case would write {"a":1} as quoted text instead of an object. Text that does not
    // parse is written as null.
    if (type == AttributeType::transformable && v.string()) {
        auto j = sdk::json::parseOrDiscarded(*v.string());
        return j.is_discarded() ? nlohmann::json(nullptr) : j;
    }
    // The choice follows the kind of value held, not the attribute type, so an integer attribute
    // whose default was read from true is written as 1.
    switch (v.kind()) {
        case AttributeValue::Kind::boolean: return *v.boolValue();
        case AttributeValue::Kind::integer: return *v.integerValue();
        case AttributeValue::Kind::real: return *v.doubleValue();
        case AttributeValue::Kind::string: return *v.string();
        case AttributeValue::Kind::date: return v.date()->timeIntervalSince1970;
        default: return nullptr;
    }
}

}  // namespace

// Gives an empty view for a value not in the table. The views point at string literals, so they
// stay valid for the whole run.
std::string_view rawValue(AttributeType type) {
    for (const auto& [t, raw] : kAttributeTypes)
        if (t == type) return raw;
    return {};
}

// The match is exact and case-sensitive: "integer16" is found, "Integer16" gives nullopt.
std::optional<AttributeType> attributeTypeFromRawValue(std::string_view raw) {
    for (const auto& [t, r] : kAttributeTypes)
        if (r == raw) return t;
    return std::nullopt;
}

std::string_view rawValue(DeleteRule rule) {
    for (const auto& [r, raw] : kDeleteRules)
        if (r == rule) return raw;
    return {};
}

// A nullopt from here makes fromJSONText refuse the whole model.
std::optional<DeleteRule> deleteRuleFromRawValue(std::string_view raw) {
    for (const auto& [r, text] : kDeleteRules)
        if (text == raw) return r;
    return std::nullopt;
}

// Returns a position in attributes_. The scan and the tree agree because fromJSONText keeps names
// unique and records each position as it appends.
std::optional<std::size_t> EntityDescription::attributeIndex(std::string_view name) const {
    // An entity's few attributes are found faster by a scan (lengths first) than by the tree.
    if (attributes_.size() <= kScannedAttributes) {
        // Comparing length and first character first discards most candidates before a full
        // comparison. The name.empty() test guards the [0] accesses, since by then both lengths
        // are equal.
        for (std::size_t i = 0; i < attributes_.size(); ++i)
            if (const auto& candidate = attributes_[i].name;
                candidate.size() == name.size() && (name.empty() || candidate[0] == name[0]) && candidate == name)
                return i;
        return std::nullopt;
    }
    auto it = attributeIndex_.find(name);
    if (it == attributeIndex_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::size_t> EntityDescription::relationshipIndex(std::string_view name) const {
    auto it = relationshipIndex_.find(name);
    if (it == relationshipIndex_.end()) return std::nullopt;
    return it->second;
}

// The pointer refers to an element inside attributes_, so it must not outlive the entity. An
// unknown name gives null.
const AttributeDescription* EntityDescription::attribute(std::string_view name) const {
    auto i = attributeIndex(name);
    return i ? &attributes_[*i] : nullptr;
}

const RelationshipDescription* EntityDescription::relationship(std::string_view name) const {
    auto i = relationshipIndex(name);
    return i ? &relationships_[*i] : nullptr;
}

// Takes either a model file or a directory holding one. For a directory, compiledModelFileName is
// appended, and the error message shows that resolved path.
Result<std::shared_ptr<const ManagedObjectModel>, Error> ManagedObjectModel::load(const std::string& path) {
    std::string file = path;
    if (FileManager::isDirectory(path)) file = path + "/" + std::string(compiledModelFileName);
    auto text = FileManager::stringContents(file);
    if (!text) return failure(modelError("no model file at " + file));
    return fromJSONText(*text);
}

// Works in two passes: the first builds every entity, the second checks the links between them. A
// failure at any point returns an error and drops what was built, so callers never see a partial
// model.
Result<std::shared_ptr<const ManagedObjectModel>, Error> ManagedObjectModel::fromJSONText(std::string_view text) {
    auto j = sdk::json::parseOrDiscarded(text);
    if (j.is_discarded() || !j.is_object()) return failure(modelError("the file is not a JSON object"));
    auto model = std::shared_ptr<ManagedObjectModel>(new ManagedObjectModel());
    // The model's name is optional; a missing or non-string one is ignored and name_ keeps its
    // initial value.
    if (auto it = j.find("name"); it != j.end() && it->is_string()) model->name_ = it->get<std::string>();
    auto entities = j.find("entities");
    if (entities == j.end() || !entities->is_array()) return failure(modelError("\"entities\" is missing"));

    std::vector<std::shared_ptr<EntityDescription>> built;
    std::set<std::string> entityNames;
    for (const auto& e : *entities) {
        // The order of tests matters: e is const, and operator[] on a const JSON object is
        // undefined for an absent key, so contains must come first.
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string())
            return failure(modelError("an entity has no name"));
        auto entity = std::make_shared<EntityDescription>();
        entity->name_ = e["name"].get<std::string>();
        if (!isIdentifier(entity->name_)) return failure(modelError("bad entity name \"" + entity->name_ + "\""));
        if (!entityNames.insert(entity->name_).second)
            return failure(modelError("entity \"" + entity->name_ + "\" appears twice"));
        // Attributes and relationships share this set, so one entity cannot have both an attribute
        // and a relationship called "owner". It starts empty for each entity, so different
        // entities may reuse a name.
        std::set<std::string> propertyNames;
        if (auto attrs = e.find("attributes"); attrs != e.end()) {
            if (!attrs->is_array()) return failure(modelError(entity->name_ + ": \"attributes\" is not a list"));
            for (const auto& a : *attrs) {
                if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("type") ||
                    !a["type"].is_string())
                    return failure(modelError(entity->name_ + ": an attribute lacks its name or type"));
                AttributeDescription d;
                d.name = a["name"].get<std::string>();
                if (!isIdentifier(d.name) || !propertyNames.insert(d.name).second)
                    return failure(modelError(entity->name_ + ": bad or repeated property \"" + d.name + "\""));
                auto type = attributeTypeFromRawValue(a["type"].get<std::string>());
                if (!type) return failure(modelError(entity->name_ + "." + d.name + ": unknown type"));
                d.attributeType = *type;
                if (auto o = a.find("optional"); o != a.end()) {
                    if (!o->is_boolean()) return failure(modelError(entity->name_ + "." + d.name + ": \"optional\" is not a Boolean"));
                    d.isOptional = o->get<bool>();
                }
                if (auto dv = a.find("default"); dv != a.end()) {
                    auto v = defaultFromJSON(d.attributeType, *dv);
                    if (!v) return failure(modelError(entity->name_ + "." + d.name + ": the default does not fit the type"));
                    d.defaultValue = *v;
                }
                // The size before the append is the new element's position: the first attribute
                // gets 0. This must precede push_back, which also moves d.name away.
                entity->attributeIndex_[d.name] = entity->attributes_.size();
                entity->attributes_.push_back(std::move(d));
            }
        }
        if (auto rels = e.find("relationships"); rels != e.end()) {
            if (!rels->is_array()) return failure(modelError(entity->name_ + ": \"relationships\" is not a list"));
            for (const auto& r : *rels) {
                if (!r.is_object() || !r.contains("name") || !r["name"].is_string() || !r.contains("destination") ||
                    !r["destination"].is_string())
                    return failure(modelError(entity->name_ + ": a relationship lacks its name or destination"));
                RelationshipDescription d;
                d.name = r["name"].get<std::string>();
                if (!isIdentifier(d.name) || !propertyNames.insert(d.name).second)
                    return failure(modelError(entity->name_ + ": bad or repeated property \"" + d.name + "\""));
                d.destinationEntityName = r["destination"].get<std::string>();
                // These three keys are lenient: a value of the wrong type is ignored and the
                // member keeps its initial value, whereas a bad "deleteRule" fails the load.
                if (auto v = r.find("toMany"); v != r.end() && v->is_boolean()) d.isToMany = v->get<bool>();
                if (auto v = r.find("optional"); v != r.end() && v->is_boolean()) d.isOptional = v->get<bool>();
                if (auto v = r.find("inverse"); v != r.end() && v->is_string()) d.inverseRelationshipName = v->get<std::string>();
                if (auto v = r.find("deleteRule"); v != r.end()) {
                    auto rule = v->is_string() ? deleteRuleFromRawValue(v->get<std::string>()) : std::nullopt;
                    if (!rule) return failure(modelError(entity->name_ + "." + d.name + ": unknown delete rule"));
                    d.deleteRule = *rule;
                }
                entity->relationshipIndex_[d.name] = entity->relationships_.size();
                entity->relationships_.push_back(std::move(d));
            }
        }
        built.push_back(std::move(entity));
    }
    // Destinations and inverses.
    for (const auto& entity : built) {
        for (const auto& r : entity->relationships_) {
            const EntityDescription* dest = nullptr;
            // Entity names are unique by now, so at most one entry matches and the loop needs no
            // break.
            for (const auto& other : built)
                if (other->name_ == r.destinationEntityName) dest = other.get();
            if (!dest) return failure(modelError(entity->name_ + "." + r.name + ": no entity \"" + r.destinationEntityName + "\""));
            // An inverse is optional; a one-way relationship needs only an existing destination.
            if (r.inverseRelationshipName.empty()) continue;
            const auto* inv = dest->relationship(r.inverseRelationshipName);
            // Both sides must agree. If Team.members goes to Player with inverse "team", then
            // Player.team must go to Team with inverse "members".
            if (!inv || inv->destinationEntityName != entity->name_ || inv->inverseRelationshipName != r.name)
                return failure(modelError(entity->name_ + "." + r.name + ": the inverse \"" + r.inverseRelationshipName +
                                          "\" does not name it back"));
        }
    }
    for (auto& e : built) model->entities_.push_back(std::move(e));
    return std::shared_ptr<const ManagedObjectModel>(std::move(model));
}

// Finds by exact name, or gives null. The result shares ownership, so the entity stays alive even
// if the model is released.
std::shared_ptr<const EntityDescription> ManagedObjectModel::entity(std::string_view name) const {
    for (const auto& e : entities_)
        if (e->name() == name) return e;
    return nullptr;
}

// Writes the layout that fromJSONText reads, keeping entities and properties in their stored
// order.
std::string ManagedObjectModel::jsonText() const {
    nlohmann::json entities = nlohmann::json::array();
    for (const auto& e : entities_) {
        nlohmann::json attrs = nlohmann::json::array(), rels = nlohmann::json::array();
        for (const auto& a : e->attributes()) {
            nlohmann::json j{{"name", a.name}, {"type", rawValue(a.attributeType)}, {"optional", a.isOptional}};
            // A nil default is left out rather than written as null; reading treats a missing key
            // as no default.
            if (!a.defaultValue.isNil()) j["default"] = defaultToJSON(a.attributeType, a.defaultValue);
            attrs.push_back(std::move(j));
        }
        for (const auto& r : e->relationships()) {
            nlohmann::json j{{"name", r.name}, {"destination", r.destinationEntityName}, {"toMany", r.isToMany},
                             {"optional", r.isOptional}, {"deleteRule", rawValue(r.deleteRule)}};
            if (!r.inverseRelationshipName.empty()) j["inverse"] = r.inverseRelationshipName;
            rels.push_back(std::move(j));
        }
        entities.push_back({{"name", e->name()}, {"attributes", attrs}, {"relationships", rels}});
    }
    return nlohmann::json{{"name", name_}, {"entities", entities}}.dump();
}

}  // namespace sdk
