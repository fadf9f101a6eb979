// ManagedObjectModel.h — the object store's schema: entities with typed attributes and
// relationships, loaded from the model file kept in a bundle.
//
// A model file is JSON:
//   { "name": "ZVDataModel",
//     "entities": [
//       { "name": "Menu",
//         "attributes": [ { "name": "country", "type": "string", "optional": true } ],
//         "relationships": [ { "name": "menuItems", "destination": "MenuItem", "toMany": true,
//                              "inverse": "menu", "deleteRule": "cascade" } ] } ] }
// Attribute types: "string", "integer16", "integer32", "integer64", "double", "float",
// "boolean", "date", "binaryData", "UUID", "URI", "transformable" (any JSON value, kept as
// JSON text). An attribute may carry "default" (a JSON value of its type; a date default is
// seconds since 1970) and "optional" (true unless said otherwise). Delete rules: "nullify"
// (the default), "cascade", "deny", "noAction". A relationship's "inverse" must name a
// relationship of the destination whose own inverse names it back.
//
// A compiled model folder (<name>.momd) holds the file as "model.json"; a path to a plain
// .json file works too. Names are identifiers ([A-Za-z_][A-Za-z0-9_]*), "Z_" is reserved.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/data/AttributeValue.h>
#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>

namespace sdk {

enum class AttributeType {
    string, integer16, integer32, integer64, double_, float_, boolean, date, binaryData, UUID, URI, transformable
};
std::string_view rawValue(AttributeType type);
std::optional<AttributeType> attributeTypeFromRawValue(std::string_view raw);

enum class DeleteRule { nullify, cascade, deny, noAction };
std::string_view rawValue(DeleteRule rule);
std::optional<DeleteRule> deleteRuleFromRawValue(std::string_view raw);

struct AttributeDescription {
    std::string name;
    AttributeType attributeType = AttributeType::string;
    bool isOptional = true;
    AttributeValue defaultValue;
    bool operator==(const AttributeDescription&) const = default;
};

struct RelationshipDescription {
    std::string name;
    std::string destinationEntityName;
    std::string inverseRelationshipName;  // empty without an inverse
    bool isToMany = false;
    bool isOptional = true;
    DeleteRule deleteRule = DeleteRule::nullify;
    bool operator==(const RelationshipDescription&) const = default;
};

class EntityDescription {
public:
    const std::string& name() const { return name_; }
    const std::vector<AttributeDescription>& attributes() const { return attributes_; }
    const std::vector<RelationshipDescription>& relationships() const { return relationships_; }

    // Position of the attribute / relationship of that name, if any.
    std::optional<std::size_t> attributeIndex(std::string_view name) const;
    std::optional<std::size_t> relationshipIndex(std::string_view name) const;
    const AttributeDescription* attribute(std::string_view name) const;
    const RelationshipDescription* relationship(std::string_view name) const;

    bool operator==(const EntityDescription&) const = default;

private:
    friend class ManagedObjectModel;
    static constexpr std::size_t kScannedAttributes = 12;
    std::string name_;
    std::vector<AttributeDescription> attributes_;
    std::vector<RelationshipDescription> relationships_;
    std::map<std::string, std::size_t, std::less<>> attributeIndex_;
    std::map<std::string, std::size_t, std::less<>> relationshipIndex_;
};

class ManagedObjectModel {
public:
    static constexpr std::string_view errorDomain = "NSCocoaErrorDomain";
    static constexpr long invalidModelError = 134020;
    static constexpr std::string_view compiledModelExtension = "momd";
    static constexpr std::string_view compiledModelFileName = "model.json";

    // The model in a file (or a .momd folder); an error names what is wrong.
    static Result<std::shared_ptr<const ManagedObjectModel>, Error> load(const std::string& path);
    static Result<std::shared_ptr<const ManagedObjectModel>, Error> fromJSONText(std::string_view text);

    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<const EntityDescription>>& entities() const { return entities_; }
    std::shared_ptr<const EntityDescription> entity(std::string_view name) const;
    // The model as JSON text in the file form (kept in the store to migrate it later).
    std::string jsonText() const;

private:
    std::string name_;
    std::vector<std::shared_ptr<const EntityDescription>> entities_;
};

}  // namespace sdk
