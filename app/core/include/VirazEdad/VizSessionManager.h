// VizSessionManager.h — the process-wide, in-memory session record that the linked modules read:
// consultant, country, language, cycle, brand, tokens, environment and the showcase address.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <VirazEdad/VizCycle.h>
#include <VirazEdad/ZizoPushNotification.h>

namespace VirazEdad {

enum class Environment { dev, hml, qxx, prd };
// "dev", "hml", "qxx", "prd".
std::string_view rawValue(Environment environment);
// Exact comparison; any other text gives nothing.
std::optional<Environment> environmentFromRawValue(std::string_view text);

enum class VizBrand : int { zodod = 0, vivozi = 1 };
int rawValue(VizBrand brand);
std::optional<VizBrand> vizBrandFromRawValue(int raw);

// Nothing here is stored: every field starts from its default at launch and the application
// fills it at run time. Fields are read and written without a lock (callers keep writers and
// readers apart).
class VizSessionManager {
public:
    VizSessionManager() = default;
    virtual ~VizSessionManager() = default;
    VizSessionManager(const VizSessionManager&) = delete;
    VizSessionManager& operator=(const VizSessionManager&) = delete;

    // The one instance, created on first use.
    static VizSessionManager& shared();

    bool taviroTermOptIn = false;
    std::string language = "pt-BR";
    std::string country;
    std::string clientId;
    std::optional<std::string> personId;
    std::string zkCode;
    std::string accessToken;
    std::optional<std::string> jSessionId;
    std::optional<std::string> jRoute;
    std::optional<std::string> oamSessionToken;
    std::optional<std::string> jwtToken;
    std::string oamSessionCookieSplitter = ":";
    std::string jSessionIdSplitter = "!";
    std::optional<Environment> environment;
    VizBrand selectedBrand = VizBrand::zodod;
    std::vector<std::shared_ptr<ZizoPushNotification>> notifications;
    std::shared_ptr<VizCycle> cycle;
    bool impersonated = false;
    std::optional<std::string> userRole;
    std::optional<std::string> userLevel;
    std::optional<std::string> commercialStructure;
    bool envOptionIsHMLCloud = false;
    std::optional<std::string> xAppToken;
    std::optional<std::string> showcaseBaseURL;
    std::optional<std::int64_t> gvCode;

    virtual std::optional<std::string> getJSessionId() const { return jSessionId; }
    virtual void setJSessionId(const std::string& value) { jSessionId = value; }
    virtual std::optional<std::string> getJRoute() const { return jRoute; }
    virtual void setJRoute(const std::string& value) { jRoute = value; }
    virtual std::optional<std::string> getOamSessionToken() const { return oamSessionToken; }
    // Keeps the piece after the last `oamSessionCookieSplitter`.
    virtual void setOamSessionToken(const std::string& value);
    virtual std::optional<std::string> getJwtToken() const { return jwtToken; }
    virtual void setJwtToken(const std::string& value) { jwtToken = value; }
    // The consultant code; when none is stored, prints "# TODO LOGIN", warns "ZKCode nil" and
    // answers the empty text.
    virtual std::string getZKCode() const;
    virtual void setZKCode(const std::string& value) { zkCode = value; }
    virtual bool isLoggedIn() const { return !zkCode.empty(); }
    // Empties the consultant code; every other field keeps its value.
    virtual void clearSession() { zkCode.clear(); }
    // Production while unset.
    virtual Environment getEnvironment() const { return environment.value_or(Environment::prd); }
    // Unset when the text is no raw value (case-sensitive).
    virtual void setEnvironment(std::string_view text) { environment = environmentFromRawValue(text); }
    virtual std::string getAccessToken() const { return accessToken; }
    virtual void setAccessToken(const std::string& value) { accessToken = value; }
    // Navigates nowhere; prints "# TODO LOGIN".
    virtual void redirectToLogin() const;
    virtual VizBrand getBrand() const { return selectedBrand; }
    virtual void setBrand(VizBrand brand) { selectedBrand = brand; }
    virtual std::shared_ptr<VizCycle> getCurrentCycle() const { return cycle; }
    virtual void setCurrentCycle(std::shared_ptr<VizCycle> value) { cycle = std::move(value); }
    virtual std::vector<std::shared_ptr<ZizoPushNotification>> getZizoNotifications() const { return notifications; }
    virtual void setZizoNotifications(std::vector<std::shared_ptr<ZizoPushNotification>> value) {
        notifications = std::move(value);
    }
    virtual bool isImpersonated() const { return impersonated; }
    virtual void setImpersonated(bool value) { impersonated = value; }
    virtual std::string getClientId() const { return clientId; }
    virtual void setClientId(const std::string& value) { clientId = value; }
    virtual std::string getCountry() const { return country; }
    virtual void setCountry(const std::string& value) { country = value; }
    virtual std::optional<std::string> getPersonId() const { return personId; }
    // No value clears the stored id.
    virtual void setPersonId(std::optional<std::string> value) { personId = std::move(value); }
    virtual std::string getLanguage() const { return language; }
    virtual void setLanguage(const std::string& value) { language = value; }
    virtual bool getTaviroTermOptIn() const { return taviroTermOptIn; }
    virtual void setTaviroTermOptIn(bool value) { taviroTermOptIn = value; }
    virtual std::optional<std::string> getUserRole() const { return userRole; }
    virtual void setUserRole(const std::string& value) { userRole = value; }
    virtual std::optional<std::string> getUserLevel() const { return userLevel; }
    virtual void setUserLevel(const std::string& value) { userLevel = value; }
    virtual std::optional<std::string> getCommercialStructure() const { return commercialStructure; }
    virtual void setCommercialStructure(const std::string& value) { commercialStructure = value; }
    virtual bool isEnvOptionIsHMLCloud() const { return envOptionIsHMLCloud; }
    virtual void setEnvOptionIsHMLCloud(bool value) { envOptionIsHMLCloud = value; }
    virtual void setxAppToken(const std::string& value) { xAppToken = value; }
    virtual std::optional<std::string> getxAppToken() const { return xAppToken; }
    virtual void setShowcaseBaseURL(const std::string& value) { showcaseBaseURL = value; }
    virtual std::optional<std::string> getShowcaseBaseURL() const { return showcaseBaseURL; }
    // 0 while unset.
    virtual std::int64_t getGVCode() const { return gvCode.value_or(0); }
    virtual void setGVCode(std::int64_t value) { gvCode = value; }
};

}  // namespace VirazEdad
