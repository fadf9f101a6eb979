// ZVServiceProtocol.h — what the shell needs of the session service: sign-in state, the
// launch-time token refresh, logout, the stored user, and the content service's version news.
// Sign-in provides the real service; until then the shell runs with ZVSignedOutService.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Error.h>

namespace Zadovov {

// The parts of the stored signed-in user the shell reads.
struct ZVStoredUser {
    std::int64_t code = 0;
    std::optional<std::string> roleName;
    bool isVaskCountryApiBackend = false;
    bool operator==(const ZVStoredUser&) const = default;
};

class ZVServiceProtocol {
public:
    using Completion = std::function<void(std::optional<sdk::Error>)>;
    virtual ~ZVServiceProtocol() = default;

    virtual bool isUserLogged() const = 0;
    virtual bool isImpersonated() const = 0;
    virtual void setDidLogin(bool didLogin) = 0;
    virtual void setCurrentlyAskingForToken(bool asking) = 0;
    // Removes the stored tokens and session keys.
    virtual void clearSession() = 0;
    virtual void refreshToken(Completion completion) = 0;
    virtual void renewToken(Completion completion) = 0;
    // Ends the session and brings the router back to login.
    virtual void logout(Completion completion) = 0;
    // Ends the session when it is too old (or at once with `checkAge` false); true when it did.
    // A service without sessions of its own never ends one.
    virtual bool logoutIfSessionExpired(bool /*checkAge*/) { return false; }
    // The signed-in user stored under "ZVUserKey"; nothing when absent or undecodable.
    virtual std::optional<ZVStoredUser> storedUser() const = 0;
    // Fetches the stored signed-in user again, who becomes the current user; the completion gets
    // nothing or the failure. A service without sessions of its own has nobody to fetch.
    virtual void fetchUserLogin(Completion completion) {
        if (completion) completion(sdk::Error{"Zadovov.session", 2, "No signed-in user can be fetched.", {}});
    }
    // The content service's master reference (the first ref), nothing when it cannot be read.
    virtual void fetchMasterRef(std::function<void(std::optional<std::string>)> completion) = 0;
    // How many version-news results the content service has for the version; nothing on failure.
    virtual void searchVersionNews(const std::string& masterRef, const std::string& appVersion,
                                   std::function<void(std::optional<int>)> completion) = 0;
};

// The service while nobody can sign in: no session, every token request fails.
class ZVSignedOutService final : public ZVServiceProtocol {
public:
    bool isUserLogged() const override { return false; }
    bool isImpersonated() const override { return false; }
    void setDidLogin(bool value) override { didLogin = value; }
    void setCurrentlyAskingForToken(bool value) override { askingForToken = value; }
    void clearSession() override;
    void refreshToken(Completion completion) override;
    void renewToken(Completion completion) override;
    void logout(Completion completion) override;
    std::optional<ZVStoredUser> storedUser() const override;
    void fetchMasterRef(std::function<void(std::optional<std::string>)> completion) override { completion(std::nullopt); }
    void searchVersionNews(const std::string&, const std::string&, std::function<void(std::optional<int>)> completion) override {
        completion(std::nullopt);
    }

    bool didLogin = false;
    bool askingForToken = false;
};

// The service the shell uses (replaceable by sign-in and by tests).
std::shared_ptr<ZVServiceProtocol> sharedService();
void setSharedService(std::shared_ptr<ZVServiceProtocol> service);

}  // namespace Zadovov
