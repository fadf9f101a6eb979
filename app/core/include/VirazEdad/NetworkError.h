// NetworkError.h — the error of the core network services, with its fixed English texts.
#pragma once

#include <optional>
#include <string_view>

#include <sdk/foundation/Error.h>

namespace VirazEdad {

enum class NetworkError : int {
    invalidURL = 0,
    invalidResponse = 1,
    invalidData = 2,
    unableToComplete = 3,
    unableToParse = 4,
    unableToEncodePayload = 5,
    invalidVariables = 6,
    loginError = 7,
    unauthorized = 8,
    notPermitted = 9,
};

// The domain of the platform error made from a NetworkError.
inline constexpr std::string_view networkErrorDomain = "VirazEdad.NetworkError";

int rawValue(NetworkError error);
// Only 0 to 9 make an error.
std::optional<NetworkError> networkErrorFromRawValue(long rawValue);
// "Invalid URL", "Unauthorized" and the like.
std::string_view errorDescription(NetworkError error);
// The platform error: domain "VirazEdad.NetworkError", the raw value as code, the text as description.
sdk::Error toError(NetworkError error);

}  // namespace VirazEdad
