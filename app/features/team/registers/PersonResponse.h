// PersonResponse.h — the answers of the register lookups: a person (with her register id) and
// the responsible person of the logged-in consultant (with her code).
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Result.h>

namespace Zadovov {

struct PersonResponse {
    struct Person {
        std::optional<std::string> personId;
        bool operator==(const Person&) const = default;
    };
    Person person;
    bool operator==(const PersonResponse&) const = default;

    // "person" is required and must be an object; an absent "personId" gives nothing. The
    // failure names the key.
    static sdk::Result<PersonResponse, std::string> decode(const nlohmann::json& json);
    nlohmann::json encode() const;
};

struct GvResponsibleResponse {
    // The code read from an integer JSON number, in decimal; nothing when the key is absent or
    // holds anything else (the answer still decodes).
    std::optional<std::string> personCode;
    bool operator==(const GvResponsibleResponse&) const = default;

    // Fails only when the answer is not a JSON object.
    static sdk::Result<GvResponsibleResponse, std::string> decode(const nlohmann::json& json);
    nlohmann::json encode() const;
};

}  // namespace Zadovov
