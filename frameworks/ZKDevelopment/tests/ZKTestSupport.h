// ZKTestSupport.h — shared set-up of the framework's tests: gateway settings pointed at a
// loopback server, the configuration reset, a consultant session.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include <sdk/foundation/UserDefaults.h>
#include <ZKDevelopment/GrowthServices.h>
#include <ZKDevelopment/ZKDevelopmentConfig.h>
#include <ZKDevelopment/ZKGraphQLClient.h>

#include "Localized.h"

namespace ZKDevelopment::test {

inline constexpr const char* kKeys[][2] = {
    {"ZV_INFO_ZK_GROWTHPLAN_API_KEY_DEV", "dev-key-00000000-0000-0000-0000-0000"},
    {"ZV_INFO_ZK_GROWTHPLAN_API_KEY_HML", "hml-key-00000000-0000-0000-0000-0000"},
    {"ZV_INFO_ZK_GROWTHPLAN_API_KEY_PRD", "prd-key-00000000-0000-0000-0000-0000"},
    {"ZV_INFO_ZK_GROWTHPLAN_API_KEY_DEV_BR", "dev-key-br000000-0000-0000-0000-0000"},
    {"ZV_INFO_ZK_GROWTHPLAN_API_KEY_HML_BR", "hml-key-br000000-0000-0000-0000-0000"},
    {"ZV_INFO_ZK_GROWTHPLAN_API_KEY_PRD_BR", "prd-key-br000000-0000-0000-0000-0000"},
};

// Every host setting points at `base` ("http://127.0.0.1:<port>"), the keys are set, and the
// configuration, the kept texts and the shared client start afresh.
inline void prepare(const std::string& base) {
    for (const auto& kv : kKeys) ::setenv(kv[0], kv[1], 1);
    for (const char* env : {"ZV_INFO_ZK_GROWTHPLAN_HOST_DEV", "ZV_INFO_ZK_GROWTHPLAN_HOST_HML",
                            "ZV_INFO_ZK_GROWTHPLAN_HOST_PRD"}) {
        ::setenv(env, base.c_str(), 1);
    }
    sdk::UserDefaults::resetStandardForTesting();
    ZKDevelopmentConfig::shared().resetForTesting();
    forgetLocalizedTextsForTesting();
    ZKGraphQLClient::shared()->setHeaders({});
}

inline UserSession session(std::int64_t userId = 123456, std::optional<std::string> token = "token-abc") {
    return UserSession(std::move(token), 3600, "refresh", userId, std::nullopt, false, 202302, "STRUCT-9");
}

// A gold consultant's level information toward the next level (platinum unless told), with her
// points, goal and the points that keep her level.
inline CurrentLevelInfoPresentation presentation(double current, double goal, double toKeep, std::int64_t maintenance,
                                                 bool last = false,
                                                 std::optional<ConsultantLevel> next = ConsultantLevel::platinum) {
    CurrentLevelInfoPresentation p;
    p.currentLevel = ConsultantLevel::gold;
    p.nextLevel = next;
    p.isCurrentLastLevel = last;
    p.currentPoints = "500 puntos";
    ThermometerPresentation t;
    t.currentLevel = ConsultantLevel::gold;
    t.nextLevel = next;
    t.currentPoints = current;
    t.goalValue = goal;
    t.pointsToMaintainLevel = toKeep;
    t.maintenanceValue = maintenance;
    p.thermometerPresentation = t;
    return p;
}

}  // namespace ZKDevelopment::test
