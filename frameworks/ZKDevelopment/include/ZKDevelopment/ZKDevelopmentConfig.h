// ZKDevelopmentConfig.h — the framework's configuration: the consultant's session, the back-end
// environment and the screens' feature switches, read by every service and factory.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <VizCommon/Country.h>

namespace ZKDevelopment {

struct UserSession {
    std::optional<std::string> accessToken;
    std::optional<std::int64_t> expiresIn;
    std::optional<std::string> refreshToken;
    std::int64_t userId = 0;
    std::optional<std::string> agsToken;
    bool isLeader = false;
    std::int64_t completeCycle = 0;
    std::string structureCode;

    UserSession(std::optional<std::string> accessToken, std::optional<std::int64_t> expiresIn,
                std::optional<std::string> refreshToken, std::int64_t userId, std::optional<std::string> agsToken,
                bool isLeader, std::int64_t completeCycle, std::string structureCode)
        : accessToken(std::move(accessToken)), expiresIn(expiresIn), refreshToken(std::move(refreshToken)),
          userId(userId), agsToken(std::move(agsToken)), isLeader(isLeader), completeCycle(completeCycle),
          structureCode(std::move(structureCode)) {}
    bool operator==(const UserSession&) const = default;
};

struct Features {
    enum class GrowthTab { growthPlan, extract, benefits };

    bool isZizoEnabled = false;
    bool isPointsByBrand = false;
    bool showBonusPoints = false;
    bool hasEcommerce = true;
    std::vector<GrowthTab> tabs;
    bool isScrollableTab = false;

    Features() = default;
    Features(bool isZizoEnabled, bool isPointsByBrand, bool hasEcommerce, std::vector<GrowthTab> tabs,
             bool isScrollableTab, bool showBonusPoints)
        : isZizoEnabled(isZizoEnabled), isPointsByBrand(isPointsByBrand), showBonusPoints(showBonusPoints),
          hasEcommerce(hasEcommerce), tabs(std::move(tabs)), isScrollableTab(isScrollableTab) {}
    bool operator==(const Features&) const = default;
};

enum class Environment { dev, hml, qa, prd };

namespace environment {

// "DEV", "HML" and "QA" give their environments; every other text gives prd.
Environment fromRawValue(std::string_view raw);
std::string_view rawValue(Environment e);

// The gateway address for the environment and the stored country: "https://<host><path>".
// The hosts are deployment settings (ZK_GROWTHPLAN_HOST_DEV, _HML, _PRD); a setting that is a
// whole "http(s)://" address is used as the scheme and host as given.
std::string baseUrl(Environment e);
// The gateway key for the environment group and the stored country's group, read at run time
// from the settings ZK_GROWTHPLAN_API_KEY_<DEV|HML|PRD>[_BR]; empty when not set.
std::string apiKey(Environment e);

// The names of the settings above, for deployments and tests.
std::string hostSettingName(Environment e);
std::string apiKeySettingName(Environment e, bool brazil);

}  // namespace environment

// The country stored through VizCommon, read anew at each call.
VizCommon::Country storedCountry();
bool storedCountryIsBrazil();
// Stores the country through VizCommon (the standard user defaults, key "country").
void storeCountry(VizCommon::Country country);

class ZKDevelopmentConfig {
public:
    static ZKDevelopmentConfig& shared();

    Environment environment = Environment::prd;
    Features features{false, false, true, {Features::GrowthTab::growthPlan, Features::GrowthTab::benefits}, false,
                      false};
    std::optional<UserSession> userSession;

    // Stores the environment (when given) and the country, then the session with the client's
    // default headers, then the features (when given).
    void configure(const UserSession& userSession, VizCommon::Country country,
                   std::optional<Environment> environment = std::nullopt,
                   std::optional<Features> features = std::nullopt);
    // Stores a session and rebuilds the default headers; the rest stays.
    void setSession(const UserSession& session);

    // Back to the state of a new process (production, default features, no session).
    void resetForTesting();

    static constexpr std::string_view personCodeHeader = "person-code";
    static constexpr std::string_view authorizationHeader = "Authorization";
    static constexpr std::string_view apiKeyHeader = "x-api-key";
    static constexpr std::string_view countryHeader = "Country";
    static constexpr std::string_view structureCodeHeader = "user-structure-code";

private:
    ZKDevelopmentConfig() = default;
    void rebuildHeaders();
};

}  // namespace ZKDevelopment
