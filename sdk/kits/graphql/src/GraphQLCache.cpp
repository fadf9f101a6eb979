// GraphQLCache.cpp — normalising results into records and rebuilding them from the cache.
#include <sdk/graphql/GraphQLCache.h>

#include <algorithm>
#include <mutex>
#include <vector>


namespace sdk::graphql {
namespace {

using nlohmann::json;

// Splits a result map into flat records keyed by their path from the root, and rebuilds a result
// map from such records. Publishing normalizes before it takes the exclusive lock and then merges;
// loading holds a shared lock while it walks from the root record through the references. Both
// directions use the field keys that cacheKeyForField defines, so an answer is found again only
// when field name, arguments and variable values give the same text. Child keys are joined with
// dots: parent "R" and component "orders" give "R.orders", and that list's first object is stored
// at "R.orders.0".
std::string childKey(const CacheKey& parent, std::string_view component) {
    std::string out;
    out.reserve(parent.size() + 1 + component.size());
    out.append(parent).push_back('.');
    out.append(component);
    return out;
}

class Normalizer {
public:
    Normalizer(const std::optional<InputMap>& variables, RecordSet& out) : variables_(variables), out_(out) {}

    // Writes one object as the record at `key`. The record is created even when no selected field
    // is found, so a reference to it still resolves, and two selections that reach the same path
    // add their fields to one record.
    void object(const ResultMap& map, const SelectionSet& selections, const CacheKey& key) {
        Record& record = out_[key];
        record.key = key;
        fields(map, selections, key);
    }

private:
    void fields(const ResultMap& map, const SelectionSet& selections, const CacheKey& key) {
        Record& record = out_[key];
        for (const auto& field : selections) {
            if (field.isTypeCase()) {
                fields(map, field.typeCase->selectionsFor(typeNameOf(map)), key);
                continue;
            }
            // The map is read by response key but the record is written by field name plus
            // arguments, so two response keys for the same field and arguments share one entry.
            auto it = map.find(field.responseKey());
            if (it == map.end()) continue;  // nothing known about this field
            auto fieldKey = cacheKeyForField(field, variables_);
            json stored = needsPath(field.type) ? value(field.type, *it, childKey(key, fieldKey)) : *it;
            // References into the set stay valid while children are added.
            record.fields.insert_or_assign(std::move(fieldKey), std::move(stored));
        }
    }

    // Scalars are stored as they are; only objects and lists need the path of their records.
    static bool needsPath(const OutputType& type) {
        const OutputType* t = &type;
        while (t->kind() == OutputType::Kind::nonNull) t = &t->ofType();
        return t->kind() != OutputType::Kind::scalar;
    }

    // Returns what the parent's record stores: the scalar itself, null, a reference to the child's
    // record, or an array of these. Null is tested before the kind, so a null object gets no
    // record.
    json value(const OutputType& type, const json& v, const CacheKey& path) {
        if (v.is_null()) return nullptr;
        switch (type.kind()) {
            case OutputType::Kind::nonNull: return value(type.ofType(), v, path);
            case OutputType::Kind::scalar: return v;
            case OutputType::Kind::object:
                if (!v.is_object()) return v;  // not of the selection's shape; kept as given
                object(v, type.selections(), path);
                return makeReference(path);
            case OutputType::Kind::list: {
                if (!v.is_array()) return v;
                json out = json::array();
                std::size_t index = 0;
                for (const auto& element : v) {
                    // The index moves on for null elements too, so a key keeps the element's
                    // position: in [a, null, b] the objects a and b go to path.0 and path.2.
                    out.push_back(value(type.ofType(), element, childKey(path, std::to_string(index))));
                    ++index;
                }
                return out;
            }
        }
        return v;
    }

    const std::optional<InputMap>& variables_;
    RecordSet& out_;
};

// Decides by JSON kind alone. An integer 5 satisfies double_, but a stored 5.0 does not satisfy
// int64, so a value written as a double is a miss for an int64 selection.
bool scalarMatches(ScalarType type, const json& value) {
    switch (type) {
        case ScalarType::string:
        case ScalarType::enumeration: return value.is_string();
        case ScalarType::boolean: return value.is_boolean();
        case ScalarType::int64: return value.is_number_integer();
        case ScalarType::double_: return value.is_number();
    }
    return false;
}

// Rebuilds an answer all or nothing: a false from any level passes straight up, and `out` may then
// be half filled and must be dropped. It reads records through pointers into the cache, so the
// caller keeps the lock for its whole use.
class Denormalizer {
public:
    Denormalizer(const NormalizedCache& cache, const std::optional<InputMap>& variables)
        : cache_(cache), variables_(variables) {}

    bool object(const Record& record, const SelectionSet& selections, json& out) {
        out = json::object();
        return fields(record, selections, out);
    }

private:
    bool fields(const Record& record, const SelectionSet& selections, json& out) {
        for (const auto& field : selections) {
            if (field.isTypeCase()) {
                auto typeName = record.fields.find(std::string_view("__typename"));
                std::string_view name;
                if (typeName != record.fields.end() && typeName->second.is_string()) {
                    name = typeName->second.get_ref<const std::string&>();
                }
                if (!fields(record, field.typeCase->selectionsFor(name), out)) return false;
                continue;
            }
            // For a field without arguments the key is the bare name, just what cacheKeyForField
            // returns, so the lookup skips building a string. The two must stay in step.
            auto it = field.arguments.empty() ? record.fields.find(std::string_view(field.name))
                                              : record.fields.find(cacheKeyForField(field, variables_));
            // An absent entry means nothing is known about the field, which is a miss; a stored
            // null is a known answer and is judged in value().
            if (it == record.fields.end()) return false;
            if (!value(field.type, it->second, out[field.responseKey()])) return false;
        }
        return true;
    }

    bool value(const OutputType& type, const json& stored, json& out) {
        // A stored null answers a nullable type, but for a non-null type it is a miss. List
        // elements come through here as well, so a null in a list of non-null elements fails the
        // load.
        if (stored.is_null()) {
            out = nullptr;
            return !type.isNonNull();
        }
        switch (type.kind()) {
            case OutputType::Kind::nonNull: return value(type.ofType(), stored, out);
            case OutputType::Kind::scalar:
                // Records may have been written by operations that selected the same field
                // with another type: only a value of this selection's type answers.
                if (!scalarMatches(type.scalarType(), stored)) return false;
                out = stored;
                return true;
            case OutputType::Kind::object: {
                auto key = referenceKey(stored);
                if (!key) return false;
                const Record* child = cache_.loadRecord(*key);
                if (child == nullptr) return false;
                return object(*child, type.selections(), out);
            }
            case OutputType::Kind::list: {
                if (!stored.is_array()) return false;
                out = json::array();
                for (const auto& element : stored) {
                    json slot;
                    if (!value(type.ofType(), element, slot)) return false;
                    out.push_back(std::move(slot));
                }
                return true;
            }
        }
        return false;
    }

    const NormalizedCache& cache_;
    const std::optional<InputMap>& variables_;
};

}  // namespace

CacheKey rootCacheKey(OperationType type) {
    switch (type) {
        case OperationType::query: return CacheKey(queryRootCacheKey);
        case OperationType::mutation: return CacheKey(mutationRootCacheKey);
        case OperationType::subscription: return CacheKey(subscriptionRootCacheKey);
    }
    return CacheKey(queryRootCacheKey);
}

// Gives the text a field is stored under. With a literal `first` whose text is 10 and an `after`
// naming a variable that holds "abc", the field orders becomes orders(after:"abc",first:10).
// Variables are replaced by their values, so the same operation with other values uses other
// entries.
std::string cacheKeyForField(const Field& field, const std::optional<InputMap>& variables) {
    if (field.arguments.empty()) return field.name;
    std::vector<std::pair<std::string_view, std::string>> args;
    args.reserve(field.arguments.size());
    for (const auto& [name, argument] : field.arguments) {
        std::string text;
        if (argument.kind == ArgumentValue::Kind::literal) {
            text = argument.value;
        } else {
            const json* value = nullptr;
            if (variables && variables->is_object()) {
                auto it = variables->find(argument.value);
                if (it != variables->end()) value = &*it;
            }
            // A variable that is absent gives the same text as one set to null. The replace
            // handler substitutes invalid UTF-8, where dump would otherwise throw.
            text = value ? value->dump(-1, ' ', false, json::error_handler_t::replace) : "null";
        }
        args.emplace_back(name, std::move(text));
    }
    // Sorting by name makes the key independent of the order in which the arguments are listed.
    std::sort(args.begin(), args.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string key = field.name;
    key.push_back('(');
    bool first = true;
    for (const auto& [name, text] : args) {
        if (!first) key.push_back(',');
        first = false;
        key.append(name).push_back(':');
        key.append(text);
    }
    key.push_back(')');
    return key;
}

nlohmann::json makeReference(const CacheKey& key) { return json{{std::string(referenceMarker), key}}; }

std::optional<CacheKey> referenceKey(const nlohmann::json& value) {
    // Exactly one member is required, so an object that carries the marker beside other members is
    // not taken for a reference.
    if (!value.is_object() || value.size() != 1) return std::nullopt;
    auto it = value.find(referenceMarker);
    if (it == value.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

const Record* InMemoryNormalizedCache::loadRecord(const CacheKey& key) const {
    auto it = records_.find(key);
    return it == records_.end() ? nullptr : &it->second;
}

// Adds records field by field and returns how many fields were new or different. Fields that the
// incoming record lacks are kept: merging {name: "B"} into {id: 1, name: "A"} leaves id alone and
// counts 1.
std::size_t InMemoryNormalizedCache::merge(RecordSet records) {
    std::size_t changed = 0;
    records_.reserve(records_.size() + records.size());
    for (auto& [key, record] : records) {
        auto [it, inserted] = records_.try_emplace(key);
        Record& target = it->second;
        if (inserted) {
            changed += record.fields.size();
            target = std::move(record);
            continue;
        }
        for (auto& [field, value] : record.fields) {
            auto [slot, fieldInserted] = target.fields.try_emplace(field);
            // A new slot starts as JSON null, so without the fieldInserted test a new field
            // holding null would compare equal and go uncounted.
            if (fieldInserted || slot->second != value) {
                slot->second = std::move(value);
                ++changed;
            }
        }
    }
    return changed;
}

void InMemoryNormalizedCache::clear() { records_.clear(); }

RecordSet normalize(const ResultMap& data, const SelectionSet& selections, const std::optional<InputMap>& variables,
                    const CacheKey& rootKey) {
    RecordSet out;
    if (!data.is_object()) return out;
    Normalizer(variables, out).object(data, selections, rootKey);
    return out;
}

// Keeps cache_ non-null, since the methods below use it without a test.
GraphQLStore::GraphQLStore(std::unique_ptr<NormalizedCache> cache) : cache_(std::move(cache)) {
    if (!cache_) cache_ = std::make_unique<InMemoryNormalizedCache>();
}

void GraphQLStore::publish(const ResultMap& data, const SelectionSet& selections,
                           const std::optional<InputMap>& variables, const CacheKey& rootKey) {
    // Normalizing first limits the exclusive lock to the merge, and readers see the records of one
    // answer all at once.
    auto records = normalize(data, selections, variables, rootKey);
    std::unique_lock lock(mutex_);
    cache_->merge(std::move(records));
}

std::optional<ResultMap> GraphQLStore::load(const SelectionSet& selections, const std::optional<InputMap>& variables,
                                            const CacheKey& rootKey) const {
    json assembled;
    std::shared_lock lock(mutex_);
    const Record* root = cache_->loadRecord(rootKey);
    if (root == nullptr) return std::nullopt;
    if (!Denormalizer(*cache_, variables).object(*root, selections, assembled)) return std::nullopt;
    return assembled;
}

void GraphQLStore::publish(const GraphQLOperation& operation, const ResultMap& data) {
    publish(data, operation.rootSelections(), operation.variables(), rootCacheKey(operation.operationType()));
}

std::optional<ResultMap> GraphQLStore::load(const GraphQLOperation& operation) const {
    return load(operation.rootSelections(), operation.variables(), rootCacheKey(operation.operationType()));
}

std::optional<Record> GraphQLStore::loadRecord(const CacheKey& key) const {
    std::shared_lock lock(mutex_);
    const Record* record = cache_->loadRecord(key);
    if (record == nullptr) return std::nullopt;
    // Copies the record while the lock is held; the pointer itself could go stale once the lock is
    // released.
    return *record;
}

std::size_t GraphQLStore::recordCount() const {
    std::shared_lock lock(mutex_);
    return cache_->recordCount();
}

void GraphQLStore::clear() {
    std::unique_lock lock(mutex_);
    cache_->clear();
}

}  // namespace sdk::graphql
