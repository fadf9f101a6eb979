// KeyedArchive.h — a keyed archive of property values that records encode themselves into and
// are restored from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/PropertyValue.h>

namespace VirazEdad {

class KeyedArchive {
public:
    KeyedArchive() = default;
    explicit KeyedArchive(sdk::PropertyDictionary values) : values_(std::move(values)) {}

    void encode(const sdk::PropertyValue& object, const std::string& key) { values_[key] = object; }
    void encodeInteger(std::int64_t value, const std::string& key) { values_[key] = sdk::PropertyValue(value); }
    void encodeBool(bool value, const std::string& key) { values_[key] = sdk::PropertyValue(value); }
    void remove(const std::string& key) { values_.erase(key); }

    // The object under `key`, of whatever kind; nothing when the key is missing.
    const sdk::PropertyValue* decodeObject(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? nullptr : &it->second;
    }
    // The Boolean entry: false when missing or not a Boolean.
    bool decodeBool(const std::string& key) const {
        const auto* value = decodeObject(key);
        return value && value->kind() == sdk::PropertyValue::Kind::boolean && *value->boolValue();
    }
    // The text entry: empty when missing or not a text.
    std::string decodeString(std::string_view key) const {
        const auto* value = decodeObject(std::string(key));
        const auto* text = value ? value->string() : nullptr;
        return text ? *text : std::string();
    }
    bool containsValue(const std::string& key) const { return values_.count(key) != 0; }

    const sdk::PropertyDictionary& values() const { return values_; }

    bool operator==(const KeyedArchive&) const = default;

private:
    sdk::PropertyDictionary values_;
};

}  // namespace VirazEdad
