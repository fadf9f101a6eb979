// ShowcaseHostManager.cpp — the showcase host's warm-up, headers, refresh and session check.
#include "features/integrations/showcase/ShowcaseHostManager.h"

#include <charconv>

#include <VirazEdad/VizSessionManager.h>
#include <sdk/ui/Navigation.h>

#include "features/integrations/showcase/ShowcaseConstants.h"
#include "features/integrations/showcase/ShowcaseSignOut.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/rest/errors/NetworkError.h"
#include "platform/rest/clients/ZVRestSettings.h"

namespace Zadovov {

namespace K = ShowcaseConstants;

// Fills the shared VizSessionManager with the cycle, the tokens and the consultant code, and
// builds the showcase's request headers from it and the stored access token. Warm-up sends two
// requests in sequence, since the commercial-info request needs the business model id and app
// token that the person data brings. Headers need that session's app token, so warm-up normally
// comes first. Refreshes go through a session service, the process-wide one unless another is
// given, which merges simultaneous callers into one refresh and answers them together.
sdk::Error showcaseGenericError() {
    return sdk::Error{"Zadovov.NetworkError", 4, NetworkError::generic().localizedDescription(), {}};
}

namespace {

// The refresh's answer as the module takes it: the error passed on, a token without error, or
// the generic error for an answer without access token.
void mapRefresh(const std::optional<std::string>& token, const std::optional<sdk::Error>& error,
                const ShowcaseSessionService::TokenCompletion& completion) {
    if (!completion) return;
    // The error is tested first, so a token that comes with one is dropped and the caller gets
    // exactly one of the two.
    if (error) return completion(std::nullopt, error);
    if (token) return completion(token, std::nullopt);
    completion(std::nullopt, showcaseGenericError());
}

}  // namespace

ZVShowcaseSessionService::Operations ZVShowcaseSessionService::Operations::live() {
    Operations operations;
    // Each closure looks the service up when it runs, not when this table is built.
    operations.setAskingForToken = [](bool asking) { ZVService::shared()->setCurrentlyAskingForToken(asking); };
    operations.refresh = [](std::function<void(std::optional<sdk::Error>)> done) {
        // The user is loaded at every refresh, so the route follows whoever is stored at that
        // moment; with no stored user renewToken is taken.
        const auto user = loadStoredUser();
        if (user && user->isVaskCountryApiBackend) ZVService::shared()->refreshToken(std::move(done));
        else ZVService::shared()->renewToken(std::move(done));
    };
    operations.accessToken = [] { return ZVService::shared()->storage().string(ZVSessionKey::accessToken); };
    operations.logout = [] { ZVService::shared()->logout(nullptr); };
    return operations;
}

// Mend: queries refused together share one refresh, and the service's refresh flag is cleared
// when it ends, so no refresh spends the token another has just renewed and the other requests
// of the application are never left waiting behind a flag nobody clears.
void ZVShowcaseSessionService::refreshSession(TokenCompletion completion) {
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(completion));
        // The queue doubles as the mark of a running refresh. With three callers it grows to 1, 2
        // and 3: only the first goes on, the others wait for its answer. Adding and testing under
        // one lock keeps two callers from both seeing themselves as first.
        if (waiting_.size() > 1) return;
        ++refreshes_;
    }
    if (operations_.setAskingForToken) operations_.setAskingForToken(true);
    std::weak_ptr<ZVShowcaseSessionService> weak = weak_from_this();
    // Ends through finish so that the flag raised above is lowered and the queue emptied;
    // otherwise later callers would wait for good.
    if (!operations_.refresh) return finish(showcaseGenericError());
    operations_.refresh([weak](std::optional<sdk::Error> error) {
        if (auto self = weak.lock()) self->finish(error);
    });
}

void ZVShowcaseSessionService::finish(const std::optional<sdk::Error>& error) {
    // Lowered before the completions run, so requests they start do not meet a raised flag.
    if (operations_.setAskingForToken) operations_.setAskingForToken(false);
    // The token is read only after a refresh without error, so a failure never hands out the old
    // one. It may still be absent, which mapRefresh turns into the generic error.
    const auto token = !error && operations_.accessToken ? operations_.accessToken() : std::nullopt;
    std::vector<TokenCompletion> waiting;
    {
        std::lock_guard lock(mutex_);
        // The queue is taken under the lock, but the completions run outside it: one that calls
        // refreshSession again would otherwise lock a mutex already held. Finding the queue empty,
        // it starts a new refresh.
        waiting.swap(waiting_);
    }
    for (auto& completion : waiting)
        if (completion) completion(token, error);
}

void ZVShowcaseSessionService::logout() {
    if (operations_.logout) operations_.logout();
}

// Counts refreshes started, not calls: three merged callers add one.
int ZVShowcaseSessionService::refreshCount() const {
    std::lock_guard lock(mutex_);
    return refreshes_;
}

std::shared_ptr<ShowcaseSessionService> ShowcaseSessionService::shared() {
    // Callers are merged only within one instance, so hosts must share this one to share a
    // refresh.
    static const std::shared_ptr<ShowcaseSessionService> session =
        std::make_shared<ZVShowcaseSessionService>(ZVShowcaseSessionService::Operations::live());
    return session;
}

ShowcaseHostManager::ShowcaseHostManager(std::shared_ptr<VizCommon::VizPersistenceManagerType> persistenceManager,
                                         std::shared_ptr<VizCommon::VizPersistenceManagerType> sharedPersistenceManager,
                                         std::shared_ptr<ShowcaseRepositoryProtocol> repository,
                                         std::shared_ptr<ShowcaseSessionService> session)
    : persistenceManager_(std::move(persistenceManager)),
      sharedPersistenceManager_(std::move(sharedPersistenceManager)),
      repository_(std::move(repository)),
      session_(session ? std::move(session) : ShowcaseSessionService::shared()) {}

// The host has to be owned by a shared_ptr: warmup relies on weak_from_this, which is empty
// otherwise, and the person-data answer would be dropped.
std::shared_ptr<ShowcaseHostManager> ShowcaseHostManager::make(
    std::shared_ptr<VizCommon::VizPersistenceManagerType> persistenceManager,
    std::shared_ptr<VizCommon::VizPersistenceManagerType> sharedPersistenceManager,
    std::shared_ptr<ShowcaseRepositoryProtocol> repository, std::shared_ptr<ShowcaseSessionService> session) {
    return std::shared_ptr<ShowcaseHostManager>(new ShowcaseHostManager(std::move(persistenceManager), std::move(sharedPersistenceManager),
                                                                        std::move(repository), std::move(session)));
}

// Reads the whole text as a decimal number or gives 0: "202405" and "+202405" give 202405, "-3"
// gives -3, while "2024-05", " 7" and a number too large for 64 bits give 0. A result of 0
// therefore does not tell "0" from unreadable text.
std::int64_t ShowcaseHostManager::cycleNumber(const std::string& cycleCode) {
    if (cycleCode.empty()) return 0;
    const char* begin = cycleCode.data();
    const char* end = begin + cycleCode.size();
    // from_chars takes a leading minus but not a plus.
    if (*begin == '+') {
        ++begin;
        // Without this test "+-5" would be read as -5 once the plus is skipped.
        if (begin == end || *begin == '-' || *begin == '+') return 0;
    }
    std::int64_t value = 0;
    const auto [last, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || last != end) return 0;
    return value;
}

void ShowcaseHostManager::warmup(WarmupCompletion completion) {
    // A cycle already in the session counts as a finished warm-up, so no request is sent.
    if (VirazEdad::VizSessionManager::shared().getCurrentCycle()) {
        if (completion) completion(true);
        return;
    }
    std::weak_ptr<ShowcaseHostManager> weak = weak_from_this();
    // Taken before the first request, so a sign-out during either one shows up in the comparison
    // below.
    const auto signedIn = ShowcaseSignOut::session();
    repository_->fetchPersonData([weak, completion, signedIn](sdk::Result<AuthPersonData, VirazEdad::NetworkError> person) {
        if (!person) {
            if (completion) completion(false);
            return;
        }
        auto self = weak.lock();
        // The caller must keep the host alive until this answer: once it is gone the second
        // request is not sent and the completion is not called.
        if (!self) return;
        const auto& data = person.value().profileGetPersonData;
        // Calling front() on an empty list is undefined, so a consultant without roles ends here;
        // with several roles only the first one's business model is asked for.
        if (data.payload.roles.empty()) {
            if (completion) completion(false);
            return;
        }
        self->repository_->fetchCommercialInfo(
            data.payload.roles.front().businessModelId, data.xAppToken,
            [weak, completion, signedIn](sdk::Result<CommercialInfoData, VirazEdad::NetworkError> info) {
                // Mend: the answers of a consultant who has signed out since fill nothing, or
                // the next one's showcase would start in her session.
                if (!info || ShowcaseSignOut::session() != signedIn) {
                    if (completion) completion(false);
                    return;
                }
                // Without the host the stored values read as empty; the session is filled all the same.
                auto self = weak.lock();
                const std::string accessToken = self ? self->storedText(self->persistenceManager_, K::accessToken) : std::string();
                const std::string code = self ? self->storedText(self->sharedPersistenceManager_, K::zkId) : std::string();
                fillSession(info.value(), accessToken, code);
                if (completion) completion(true);
            });
    });
}

std::string ShowcaseHostManager::storedText(const std::shared_ptr<VizCommon::VizPersistenceManagerType>& store,
                                            std::string_view key) {
    // A missing store and a missing key both read as empty text.
    return (store ? store->string(std::string(key)) : std::nullopt).value_or("");
}

void ShowcaseHostManager::fillSession(const CommercialInfoData& info, const std::string& accessToken, const std::string& code) {
    const auto& cycle = info.profileGetCommercialInfo.payload.orderProfile.currentCycle;
    auto& session = VirazEdad::VizSessionManager::shared();
    // An unreadable cycle code gives the number 0 but is still kept as text. Setting this cycle
    // makes later warm-ups succeed at once.
    session.setCurrentCycle(
        std::make_shared<VirazEdad::VizCycle>(cycleNumber(cycle.cycleCode), cycle.cycleCode, cycle.dateStart, cycle.dateEnd));
    session.setxAppToken(info.profileGetCommercialInfo.xAppToken);
    session.setZKCode(code);
    session.setJwtToken(accessToken);
    session.setAccessToken(accessToken);
}

void ShowcaseHostManager::getSessionHeader(HeaderCompletion completion) {
    const auto accessToken = persistenceManager_ ? persistenceManager_->string(std::string(K::accessToken)) : std::nullopt;
    auto& session = VirazEdad::VizSessionManager::shared();
    const auto appToken = session.getxAppToken();
    // An absent token is refused here, unlike in fillSession, where it becomes empty text.
    if (!accessToken || !appToken) {
        if (completion) completion(std::nullopt, showcaseGenericError());
        return;
    }
    VizShowcase::SessionHeaders headers{
        {std::string(K::application), std::string(K::applicationValue)},
        {std::string(K::contentType), std::string(K::jsonContentType)},
        {std::string(K::httpUsername), session.getZKCode()},
        {std::string(K::authorization), std::string(K::bearerPrefix) + *accessToken},
        {std::string(K::country), session.getCountry()},
        {std::string(K::acceptLanguage), session.getLanguage()},
        {std::string(K::xAppToken), *appToken},
    };
    if (completion) completion(std::move(headers), std::nullopt);
}

void ShowcaseHostManager::refreshToken(TokenCompletion completion) {
    // Captures the completion but not the host, which may be released while the refresh runs.
    session_->refreshSession([completion](std::optional<std::string> token, std::optional<sdk::Error> error) {
        mapRefresh(token, error, completion);
    });
}

void ShowcaseHostManager::validateSession() {
    // The session service keeps the completion while it refreshes: it holds the service weakly.
    std::weak_ptr<ShowcaseSessionService> weak = session_;
    session_->refreshSession([weak](std::optional<std::string> token, std::optional<sdk::Error> error) {
        // The new token is ignored; only failure matters. Passing through mapRefresh makes an
        // answer with neither token nor error count as failure too, so it also logs out.
        mapRefresh(token, error, [weak](std::optional<std::string>, std::optional<sdk::Error> failure) {
            if (auto session = weak.lock(); session && failure) session->logout();
        });
    });
}

void ShowcaseHostManager::showHomeScreenAt(std::shared_ptr<sdk::NavigationController> navigationController) {
    if (navigationController) navigationController->popToRootViewController(true);
}

}  // namespace Zadovov
