// NetworkError.h — the application's own error of the sign-in paths, the start-up query and
// the OpenID Connect answers, with its country-localised description.
#pragma once

#include <string>
#include <variant>

namespace Zadovov {

struct NetworkError {
    struct InvalidURL {
        std::string url;
        bool operator==(const InvalidURL&) const = default;
    };
    struct MissingInformation { bool operator==(const MissingInformation&) const = default; };
    struct InvalidGrant { bool operator==(const InvalidGrant&) const = default; };
    struct Serialization { bool operator==(const Serialization&) const = default; };
    struct Generic { bool operator==(const Generic&) const = default; };
    struct MissingAuthorization { bool operator==(const MissingAuthorization&) const = default; };

    std::variant<InvalidURL, MissingInformation, InvalidGrant, Serialization, Generic, MissingAuthorization> value;

    static NetworkError invalidURL(std::string url) { return {InvalidURL{std::move(url)}}; }
    static NetworkError missingInformation() { return {MissingInformation{}}; }
    static NetworkError invalidGrant() { return {InvalidGrant{}}; }
    static NetworkError serialization() { return {Serialization{}}; }
    static NetworkError generic() { return {Generic{}}; }
    static NetworkError missingAuthorization() { return {MissingAuthorization{}}; }

    // The text of the case's key for the selected country ("error_invalid_url" is a format
    // filled with the URL).
    std::string localizedDescription() const;

    bool operator==(const NetworkError&) const = default;
};

}  // namespace Zadovov
