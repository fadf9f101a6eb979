// ZKDevelopmentConfig.cpp — environment addresses and keys, the stored country and the
// rebuild of the client's default headers.
#include <ZKDevelopment/ZKDevelopmentConfig.h>

#include <memory>

#include <sdk/foundation/Bundle.h>
#include <VizCommon/VizCommon.h>
#include <ZKDevelopment/ZKGraphQLClient.h>

namespace ZKDevelopment {
namespace {

// Works out which address, key and headers the client uses from the environment, the stored
// country and the user session. The environment and session live in one shared config object,
// while the country is read from the standard user defaults each time it is needed. A new session
// or configuration ends in a header rebuild, and each header change makes the client read its
// address again, so environment and country must be in place first.
std::string setting(const std::string& name) {
    auto value = sdk::Bundle::main().object(name);
    // A missing setting and one that is not a string both come back as an empty string, so callers
    // cannot tell them apart.
    if (!value || !value->string()) return {};
    return *value->string();
}

VizCommon::VizCommon commonOverStandardDefaults() {
    return VizCommon::VizCommon(std::make_shared<VizCommon::VizPersistenceManager>(
        VizCommon::UserDefaultsPersistenceProvider::standard()));
}

}  // namespace

namespace environment {

// The match is exact and case-sensitive, and anything unknown falls back to production: "QA" gives
// qa, but "qa" gives prd.
Environment fromRawValue(std::string_view raw) {
    if (raw == "DEV") return Environment::dev;
    if (raw == "HML") return Environment::hml;
    if (raw == "QA") return Environment::qa;
    return Environment::prd;
}

std::string_view rawValue(Environment e) {
    switch (e) {
        case Environment::dev: return "DEV";
        case Environment::hml: return "HML";
        case Environment::qa: return "QA";
        case Environment::prd: break;
    }
    return "PRD";
}

std::string hostSettingName(Environment e) {
    switch (e) {
        case Environment::dev: return "ZK_GROWTHPLAN_HOST_DEV";
        case Environment::hml:
        // The qa environment shares the hml host; baseUrl tells the two apart by path.
        case Environment::qa: return "ZK_GROWTHPLAN_HOST_HML";
        case Environment::prd: break;
    }
    return "ZK_GROWTHPLAN_HOST_PRD";
}

std::string apiKeySettingName(Environment e, bool brazil) {
    std::string name;
    switch (e) {
        case Environment::dev: name = "ZK_GROWTHPLAN_API_KEY_DEV"; break;
        case Environment::hml:
        case Environment::qa: name = "ZK_GROWTHPLAN_API_KEY_HML"; break;
        case Environment::prd: name = "ZK_GROWTHPLAN_API_KEY_PRD"; break;
    }
    // Brazil has its own key per setting: qa with Brazil reads ZK_GROWTHPLAN_API_KEY_HML_BR, and
    // without it ZK_GROWTHPLAN_API_KEY_HML.
    return brazil ? name + "_BR" : name;
}

std::string baseUrl(Environment e) {
    const bool brazil = storedCountryIsBrazil();
    // Brazil is tested first and wins over the environment, so qa with Brazil uses /growthplanbr,
    // not /growthplan-qa.
    std::string path = brazil ? "/growthplanbr" : (e == Environment::qa ? "/growthplan-qa" : "/growthplan");
    std::string host = setting(hostSettingName(e));
    // A setting may bring its own scheme. Its trailing slashes are dropped because the path starts
    // with one, and the join would otherwise give a double slash.
    if (host.rfind("http://", 0) == 0 || host.rfind("https://", 0) == 0) {
        while (!host.empty() && host.back() == '/') host.pop_back();
        return host + path;
    }
    // An empty setting yields an address with no host, which ZKGraphQLClient::create declines.
    return "https://" + host + path;
}

std::string apiKey(Environment e) { return setting(apiKeySettingName(e, storedCountryIsBrazil())); }

}  // namespace environment

VizCommon::Country storedCountry() { return commonOverStandardDefaults().country(); }
bool storedCountryIsBrazil() { return storedCountry() == VizCommon::Country::brazil; }
// Writes the store only; the client's country and key headers follow at the next rebuildHeaders.
void storeCountry(VizCommon::Country country) { commonOverStandardDefaults().setCountry(country); }

ZKDevelopmentConfig& ZKDevelopmentConfig::shared() {
    static ZKDevelopmentConfig instance;
    return instance;
}

void ZKDevelopmentConfig::configure(const UserSession& session, VizCommon::Country country,
                                    std::optional<Environment> env, std::optional<Features> feats) {
    // Environment and country are set before rebuildHeaders, which reads both for the key, the
    // address and the country header. An absent environment or feature set keeps the current one.
    if (env) environment = *env;
    commonOverStandardDefaults().setCountry(country);
    userSession = session;
    rebuildHeaders();
    if (feats) features = std::move(*feats);
}

void ZKDevelopmentConfig::setSession(const UserSession& session) {
    userSession = session;
    rebuildHeaders();
}

// Restores the fields of this object only; the stored country and the headers already on the
// client stay as they are.
void ZKDevelopmentConfig::resetForTesting() {
    environment = Environment::prd;
    features = Features(false, false, true, {Features::GrowthTab::growthPlan, Features::GrowthTab::benefits}, false,
                        false);
    userSession.reset();
}

void ZKDevelopmentConfig::rebuildHeaders() {
    // Without a session there is no user to describe, so the client keeps its present headers.
    if (!userSession) return;
    auto client = ZKGraphQLClient::shared();
    const auto country = storedCountry();
    // Each setHeader call builds a new client, so the intermediate ones carry a mix of old and new
    // headers; the one left after the last call has the full set.
    client->setHeader(std::string(personCodeHeader), std::to_string(userSession->userId));
    // A missing token is written as an empty value, which overwrites the token of the previous
    // session.
    client->setHeader(std::string(authorizationHeader), userSession->accessToken.value_or(""));
    client->setHeader(std::string(apiKeyHeader), environment::apiKey(environment));
    client->setHeader(std::string(countryHeader), std::string(VizCommon::country::abbreviation(country)));
    if (country == VizCommon::Country::brazil) {
        client->setHeader(std::string(structureCodeHeader), userSession->structureCode);
    } else {
        // A structure code of an earlier Brazilian session must not travel with another country.
        client->removeHeader(std::string(structureCodeHeader));
    }
}

}  // namespace ZKDevelopment
