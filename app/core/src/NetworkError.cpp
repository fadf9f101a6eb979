// NetworkError.cpp — raw values and texts of the core network errors.
#include <VirazEdad/NetworkError.h>

#include <array>
#include <string>

namespace VirazEdad {
namespace {

// Converts network errors between raw numbers, texts and sdk::Error. The enumerator's value is the
// index into this table, so both must keep the same order, starting at 0 without gaps.
constexpr std::array<std::string_view, 10> kTexts = {
    "Invalid URL",         "Invalid Response", "Invalid Data",     "Unable to Complete",
    "Unable to Parse",     "Unable to Encode Payload", "Invalid Variables", "Login error",
    "Unauthorized",        "Not Permitted",
};

}  // namespace

int rawValue(NetworkError error) { return static_cast<int>(error); }

std::optional<NetworkError> networkErrorFromRawValue(long raw) {
    // The table's size is the upper bound: 9 is accepted, 10 and -1 give nullopt.
    if (raw < 0 || raw >= static_cast<long>(kTexts.size())) return std::nullopt;
    return static_cast<NetworkError>(raw);
}

std::string_view errorDescription(NetworkError error) { return kTexts[static_cast<std::size_t>(rawValue(error))]; }

sdk::Error toError(NetworkError error) {
    return sdk::Error{std::string(networkErrorDomain), rawValue(error), std::string(errorDescription(error)), {}};
}

}  // namespace VirazEdad
