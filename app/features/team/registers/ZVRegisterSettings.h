// ZVRegisterSettings.h — where the register (people) service of the build's environment is and
// the API key it wants, both read at run time from the application's settings.
#pragma once

#include <string>
#include <string_view>

#include "platform/shell/AppEnvironment.h"

namespace Zadovov {

struct ZVRegisterSettings {
    // The settings of each environment: "REGISTER_API_<HML|QA|PRD>" (the base address, whose
    // path is "/registers/accounts/registers/v1") and "REGISTER_API_KEY_<HML|QA|PRD>".
    static constexpr std::string_view addressKeyPrefix = "REGISTER_API_";
    static constexpr std::string_view apiKeyKeyPrefix = "REGISTER_API_KEY_";

    std::string baseAddress;
    // Sent as "x-api-key"; never written to a log.
    std::string apiKey;

    bool operator==(const ZVRegisterSettings&) const = default;

    // mocks and dev read the homologation values, qa the quality ones, prd the production ones;
    // a missing setting is the empty text.
    static ZVRegisterSettings forEnvironment(AppEnvironment environment);
    // The values of the running build's environment.
    static ZVRegisterSettings current();
};

}  // namespace Zadovov
