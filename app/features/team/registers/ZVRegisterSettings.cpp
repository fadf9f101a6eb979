// ZVRegisterSettings.cpp — the register service's address and key per environment.
#include "features/team/registers/ZVRegisterSettings.h"

namespace Zadovov {

// Adds QA, PRD or, for every other environment, HML to both key prefixes, so qa reads
// REGISTER_API_QA and REGISTER_API_KEY_QA; current() does the same for the environment the build
// runs in.
ZVRegisterSettings ZVRegisterSettings::forEnvironment(AppEnvironment environment) {
    const std::string suffix = environment == AppEnvironment::qa ? "QA" : environment == AppEnvironment::prd ? "PRD" : "HML";
    return {infoString(std::string(addressKeyPrefix) + suffix).value_or(""),
            infoString(std::string(apiKeyKeyPrefix) + suffix).value_or("")};
}

ZVRegisterSettings ZVRegisterSettings::current() { return forEnvironment(AppEnvironmentConfig::environment()); }

}  // namespace Zadovov
