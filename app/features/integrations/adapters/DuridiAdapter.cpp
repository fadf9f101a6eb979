// DuridiAdapter.cpp — the magazine framework's configuration from the stored session.
#include "features/integrations/adapters/DuridiAdapter.h"

#include <RovadaCore/ToggleSettings.h>

#include "features/integrations/adapters/RovadaAdapter.h"
#include "features/integrations/adapters/StoredSession.h"

namespace Zadovov {

// Builds the magazine's configuration from the stored session at each opening and hands it, with
// the adapter's trackers, to the framework's factory. The adapter keeps only those long-lived
// services and no session data, so a change of consultant shows at the next opening.
Duridi::DuridiEnvironment duridiEnvironment(AppEnvironment environment) {
    switch (environment) {
        case AppEnvironment::mocks:
        case AppEnvironment::dev: return Duridi::DuridiEnvironment::development;
        case AppEnvironment::qa: return Duridi::DuridiEnvironment::homolog;
        // Leaves the switch for the last return, which also makes production of any value outside
        // the enumerators.
        case AppEnvironment::prd: break;
    }
    return Duridi::DuridiEnvironment::production;
}

Duridi::DuridiConfiguration DuridiAdapter::makeConfiguration() const {
    const auto user = loadStoredUser();
    // One loaded user feeds the code, the cycle and the consultant, so these cannot come from
    // different sessions. With none stored the code is 0, and the helpers are given the empty
    // optional.
    return Duridi::DuridiConfiguration(storedSellingLanguage(), RovadaCore::Brand::zodod,
                                       duridiEnvironment(AppEnvironmentConfig::environment()), service,
                                       user ? user->code : 0, std::nullopt, storedCycleNumber(user),
                                       storedCycleDate(user, false), storedCycleDate(user, true), std::int64_t{0},
                                       storedConsultantUser(user));
}

std::shared_ptr<sdk::ViewController> DuridiAdapter::makeViewController() const {
    auto toggles = std::make_shared<RovadaCore::ToggleSettings>(
        std::make_shared<RovadaRemoteConfigProvider>(VizCommon::VizConfigWrapper::shared()));
    return Duridi::Duridi::Factory::make(makeConfiguration(), analyticsTracker, performanceTracker, nullptr, toggles);
}

}  // namespace Zadovov
