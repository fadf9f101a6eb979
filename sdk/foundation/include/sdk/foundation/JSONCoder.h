// JSONCoder.h — the platform's JSON encoder and decoder for records with to_json / from_json:
// bytes in and out, failures as values (the encoder refuses non-finite numbers, as the
// platform's does, and writes text that is not UTF-8 with each invalid sequence replaced).
#pragma once

#include <cmath>
#include <exception>
#include <string>

#include <sdk/foundation/JSON.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/Result.h>
#include <sdk/foundation/UTF8.h>

namespace sdk {

namespace json {
// Every text of the tree, value or key, with each invalid UTF-8 sequence replaced by U+FFFD (the
// rest as it was), as the system's JSON writers send a person's or a caller's text: refused, one
// bad byte would lose the whole record or request. Two keys that differ only there become one,
// the later kept.
inline void replaceInvalidText(Json& value) {
    if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        if (!utf8::isValid(text)) text = utf8::replacingInvalid(text);
        return;
    }
    if (value.is_array()) {
        for (auto& element : value) replaceInvalidText(element);
        return;
    }
    if (!value.is_object()) return;
    bool keysValid = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        keysValid = keysValid && utf8::isValid(it.key());
        replaceInvalidText(it.value());
    }
    if (keysValid) return;
    Json repaired = Json::object();
    for (auto it = value.begin(); it != value.end(); ++it) repaired[utf8::replacingInvalid(it.key())] = std::move(it.value());
    value = std::move(repaired);
}
}  // namespace json

struct EncodingError {
    std::vector<std::string> codingPath;  // keys and "Index N" from the root to the refused value
    std::string debugDescription;

    bool operator==(const EncodingError&) const = default;
};

class JSONEncoder {
public:
    // The record's JSON tree, after checking that every number is finite; its texts that are not
    // UTF-8 are replaced (json::replaceInvalidText), never refused.
    template <class T>
    Result<json::Json, EncodingError> encodeTree(const T& value) const {
        json::Json tree;
        try {
            tree = value;
        } catch (const std::exception& e) {
            return failure(EncodingError{{}, e.what()});
        }
        std::vector<std::string> path;
        if (auto refused = check(tree, path)) return failure(std::move(*refused));
        json::replaceInvalidText(tree);
        return tree;
    }

    // The compact UTF-8 text of the record, as bytes.
    template <class T>
    Result<Data, EncodingError> encode(const T& value) const {
        auto tree = encodeTree(value);
        if (!tree) return failure(tree.error());
        std::string text = json::dump(tree.value());
        return Data(text.begin(), text.end());
    }

private:
    static std::optional<EncodingError> check(const json::Json& value, std::vector<std::string>& path) {
        if (value.is_number_float() && !std::isfinite(value.get<double>())) {
            return EncodingError{path, "Unable to encode a non-finite number directly in JSON."};
        }
        if (value.is_object()) {
            for (const auto& [key, element] : value.items()) {
                path.push_back(key);
                if (auto refused = check(element, path)) return refused;
                path.pop_back();
            }
        } else if (value.is_array()) {
            std::size_t index = 0;
            for (const auto& element : value) {
                path.push_back("Index " + std::to_string(index++));
                if (auto refused = check(element, path)) return refused;
                path.pop_back();
            }
        }
        return std::nullopt;
    }
};

class JSONDecoder {
public:
    enum class KeyDecodingStrategy { useDefaultKeys, convertFromSnakeCase };
    KeyDecodingStrategy keyDecodingStrategy = KeyDecodingStrategy::useDefaultKeys;

    // Parses the bytes and decodes the record; empty or malformed bytes give dataCorrupted.
    template <class T>
    Result<T, DecodingError> decode(const Data& data) const {
        auto parsed = json::parse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
        if (!parsed) return failure(parsed.error());
        if (keyDecodingStrategy == KeyDecodingStrategy::convertFromSnakeCase) {
            return json::decode<T>(json::convertKeysFromSnakeCase(parsed.value()));
        }
        return json::decode<T>(parsed.value());
    }
};

}  // namespace sdk
