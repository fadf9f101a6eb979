// RovadaBridgeError.h — the error the framework hands back across its bridge to the host.
#pragma once

#include <string>
#include <string_view>

namespace Rovada {

struct RovadaBridgeError {
    std::string description;
    static constexpr std::string_view genericError = "GENERIC_ERROR";
    static constexpr std::string_view notAuthorized = "NOT_AUTHORIZED";
    static constexpr std::string_view fileError = "FILE_ERROR";
    bool operator==(const RovadaBridgeError&) const = default;
    std::string localizedDescription() const { return description; }
};

}  // namespace Rovada
