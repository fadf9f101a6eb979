// ShowcaseHostManager.h — the application as the showcase's host: fills the session singleton
// from the order system at the warm-up, gives the showcase's request headers, refreshes the
// access token when a showcase query is refused, checks the session after the basket, and
// takes the consultant back to the start of her navigation.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <VizCommon/VizPersistenceManager.h>
#include <VizShowcase/ShowcaseHostManagerProtocol.h>
#include <sdk/foundation/Error.h>

#include "features/integrations/showcase/ShowcaseRepository.h"

namespace Zadovov {

// The session side of the host: the token refresh (the per-country refresh for a user of the
// per-country back end, the renewal with the stored credentials otherwise) and the sign-out.
class ShowcaseSessionService {
public:
    using TokenCompletion = std::function<void(std::optional<std::string> accessToken, std::optional<sdk::Error> error)>;
    virtual ~ShowcaseSessionService() = default;
    // The new access token (nothing and no error: the refresh brought none).
    virtual void refreshSession(TokenCompletion completion) = 0;
    virtual void logout() = 0;

    // Over the session service of the process: callers that ask while a refresh runs wait for
    // that one, so one refresh runs at a time; the service's refresh flag is set while it runs
    // and cleared when it ends, whatever its outcome.
    static std::shared_ptr<ShowcaseSessionService> shared();
};

// The application's session service as the host's: callers that ask while a refresh runs wait
// for that one, so one refresh runs at a time; the service's refresh flag is set while it runs
// and cleared when it ends, whatever its outcome.
class ZVShowcaseSessionService final : public ShowcaseSessionService,
                                       public std::enable_shared_from_this<ZVShowcaseSessionService> {
public:
    struct Operations {
        std::function<void(bool)> setAskingForToken;
        // The per-country refresh or the renewal, as the stored user needs; nothing on success.
        std::function<void(std::function<void(std::optional<sdk::Error>)>)> refresh;
        // The access token stored by a successful refresh.
        std::function<std::optional<std::string>()> accessToken;
        std::function<void()> logout;
        // Over ZVService::shared(); the credentials come from its stores (secrets from the secure store).
        static Operations live();
    };
    explicit ZVShowcaseSessionService(Operations operations) : operations_(std::move(operations)) {}

    void refreshSession(TokenCompletion completion) override;
    void logout() override;
    // Refreshes started so far.
    int refreshCount() const;

private:
    void finish(const std::optional<sdk::Error>& error);

    Operations operations_;
    mutable std::mutex mutex_;
    std::vector<TokenCompletion> waiting_;
    int refreshes_ = 0;
};

// The error the host reports for missing session values and for a refresh without a token:
// the application's generic error, with its localised text.
sdk::Error showcaseGenericError();

class ShowcaseHostManager final : public VizShowcase::ShowcaseHostManagerProtocol,
                                  public std::enable_shared_from_this<ShowcaseHostManager> {
public:
    // `session` empty: the process's session service.
    static std::shared_ptr<ShowcaseHostManager> make(std::shared_ptr<VizCommon::VizPersistenceManagerType> persistenceManager,
                                                     std::shared_ptr<VizCommon::VizPersistenceManagerType> sharedPersistenceManager,
                                                     std::shared_ptr<ShowcaseRepositoryProtocol> repository,
                                                     std::shared_ptr<ShowcaseSessionService> session = nullptr);

    void warmup(WarmupCompletion completion) override;
    void getSessionHeader(HeaderCompletion completion) override;
    void refreshToken(TokenCompletion completion) override;
    void validateSession() override;
    void showHomeScreenAt(std::shared_ptr<sdk::NavigationController> navigationController) override;

    const std::shared_ptr<VizCommon::VizPersistenceManagerType>& persistenceManager() const { return persistenceManager_; }
    const std::shared_ptr<VizCommon::VizPersistenceManagerType>& sharedPersistenceManager() const { return sharedPersistenceManager_; }
    const std::shared_ptr<ShowcaseRepositoryProtocol>& repository() const { return repository_; }

    // "202410" → 202410; 0 for an empty text, anything but an optional sign and digits, or a
    // number outside 64 bits.
    static std::int64_t cycleNumber(const std::string& cycleCode);

private:
    ShowcaseHostManager(std::shared_ptr<VizCommon::VizPersistenceManagerType> persistenceManager,
                        std::shared_ptr<VizCommon::VizPersistenceManagerType> sharedPersistenceManager,
                        std::shared_ptr<ShowcaseRepositoryProtocol> repository, std::shared_ptr<ShowcaseSessionService> session);
    static std::string storedText(const std::shared_ptr<VizCommon::VizPersistenceManagerType>& store, std::string_view key);
    // The warm-up's writes, in their order: cycle, app token, consultant code, access token twice.
    static void fillSession(const CommercialInfoData& info, const std::string& accessToken, const std::string& code);

    const std::shared_ptr<VizCommon::VizPersistenceManagerType> persistenceManager_;
    const std::shared_ptr<VizCommon::VizPersistenceManagerType> sharedPersistenceManager_;
    const std::shared_ptr<ShowcaseRepositoryProtocol> repository_;
    const std::shared_ptr<ShowcaseSessionService> session_;
};

}  // namespace Zadovov
