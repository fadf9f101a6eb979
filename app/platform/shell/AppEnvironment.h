// AppEnvironment.h — the back-end environment the build was made for, read from the property
// "ENVIRONMENT", and everything the application derives from it: the environment file, the
// environments of the home bar and the notebook, the GraphQL client's address and flavour, and
// the register service's tenants.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <VizGraphQLClient/VizGraphQLClientType.h>

namespace Zadovov {

enum class AppEnvironment : int { mocks = 0, dev = 1, qa = 2, prd = 3 };

namespace InfoKeys {
inline constexpr std::string_view environment = "ENVIRONMENT";
inline constexpr std::string_view graphQLURL = "GRAPHQL_URL";
inline constexpr std::string_view flavor = "FLAVOR";
inline constexpr std::string_view ssoLoginAuth = "SSO_LOGIN_AUTH";
inline constexpr std::string_view analyticsID = "TRAVIK_ANALYTICS_ID";
inline constexpr std::string_view pushApplicationID = "DROV_APPLICATION_ID";
inline constexpr std::string_view pushAccessToken = "DROV_ACCESS_TOKEN";
inline constexpr std::string_view pushApplicationEndpoint = "DROV_APPLICATION_ENDPOINT";
inline constexpr std::string_view pushMID = "DROV_MID";
inline constexpr std::string_view applicationIdAttribute = "MKP_id_application";
inline constexpr std::string_view applicationCodeAttribute = "MKP_cd_application";
inline constexpr std::string_view shortVersion = "CFBundleShortVersionString";
// Where the document database and the remote configuration are reached.
inline constexpr std::string_view documentDatabaseURL = "DOCUMENT_DATABASE_URL";
inline constexpr std::string_view remoteConfigURL = "REMOTE_CONFIG_URL";
}  // namespace InfoKeys

class AppEnvironmentConfig {
public:
    // The one mapping of the property for the whole application, read anew on every call:
    // "HML" → dev, "QA" → qa, "MOCKS" → mocks, anything else or nothing → prd (exact,
    // case-sensitive comparison).
    static AppEnvironment environment();
    static AppEnvironment environment(const std::optional<std::string>& property);
};

// The environment file's resource name: "config-dv" (mocks, dev), "config-hm" (qa), "config-pd" (prd).
std::string_view environmentFileName(AppEnvironment environment);

enum class ZVEnvironmentType { dv, hm, pd };
std::string_view rawValue(ZVEnvironmentType type);  // "DV", "HM", "PD"; also the description
std::optional<ZVEnvironmentType> environmentTypeFromRawValue(std::string_view raw);

// The environments of the home bar and of the notebook framework.
enum class ZVFrameworkEnvironment { dev, hml, prd };
// The notebook framework's: mocks and dev → dev, qa → hml, prd → prd.
ZVFrameworkEnvironment frameworkEnvironment(AppEnvironment environment);
// The home bar's, read from "ENVIRONMENT" itself: "HML" → dev, "QA" → hml, anything else (the
// mocks' "MOCKS" too) or none → prd.
ZVFrameworkEnvironment homeBarEnvironment(const std::optional<std::string>& property);
ZVFrameworkEnvironment homeBarEnvironment();

// Gives the shared GraphQL client its base address ("GRAPHQL_URL") and its "flavor" header
// ("FLAVOR"); empty texts when the keys are missing.
void configureGraphQLClient(VizGraphQLClient::VizGraphQLClientType& client);
void configureGraphQLClient();

// A text property of the main bundle; nothing when absent or not text.
std::optional<std::string> infoString(std::string_view key);
// The running version ("CFBundleShortVersionString"), "0" when absent.
std::string applicationVersion();

// Tenant identifiers of the register service per country code and flavour. The identifiers
// are values of the build ("TENANT_ID_<code>", and "TENANT_ID_<code>_OTHER" for a country's
// second brand in the property list).
class Tenant {
public:
    // Unknown codes answer the empty text; for a country with only the main brand, a flavour
    // other than "zodod" is a programming error that stops the process with
    // "Invalid flavor for country code: <code>".
    static std::string id(std::string_view countryCode, std::string_view flavor);
};

}  // namespace Zadovov
