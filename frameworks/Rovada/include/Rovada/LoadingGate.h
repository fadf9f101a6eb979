// LoadingGate.h — the scene that may stand in front of the content homes: it asks the content
// gateway whether branded content is on for the country (and then loads the brands' content
// configuration) and replaces itself by the branded or the classic home; failures show the
// error view with a retry. Also the framework's own remote keys and its static texts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>
#include <sdk/ui/Controls.h>

#include <RovadaCore/FeatureToggle.h>
#include <RovadaCore/HttpAdapter.h>
#include <RovadaCore/VIPViewController.h>

#include <Rovada/ContentConfiguration.h>
#include <Rovada/ContentRequest.h>
#include <Rovada/KitViews.h>

namespace Rovada {

// Each enum has its own toggleKey() overload, so the argument's type picks the key table.
// showChatbotBanner and chatbotBannerImageURL are both 0 underneath, so casting either to an
// integer would lose the difference.
enum class MDFeatureToggle { showChatbotBanner, showNewBanners };
enum class MDRemoteValue { chatbotBannerImageURL, chatbotBaseURL };
// "md_show_banner_chatbot", "md_new_banners_component"; "md_chatbot_banner_url", "md_chatbot_base_url".
RovadaCore::ToggleKey toggleKey(MDFeatureToggle toggle);
RovadaCore::ToggleKey toggleKey(MDRemoteValue value);

namespace Localize {
namespace KeyboardOnboarding {
// Split in three so that a caller can style the emphasis apart from the rest. text() joins the
// pieces with nothing between them, so spaces must be part of the pieces: "a ", "b", " c" gives "a
// b c".
struct FullAccessDialogBody {
    std::string opening, emphasis, closing;
    std::string text() const { return opening + emphasis + closing; }
};
FullAccessDialogBody fullAccessDialogBody();
}  // namespace KeyboardOnboarding
namespace Onboarding {
// "<brand>_onboarding_animation_step_<n>_<BR|EN|ES>".
std::string stepVideoPath(int step);
inline std::string step0VideoPath() { return stepVideoPath(0); }
inline std::string step1VideoPath() { return stepVideoPath(1); }
inline std::string step2VideoPath() { return stepVideoPath(2); }
inline std::string step2AlternativeVideoPath() { return stepVideoPath(2); }
inline std::string step3VideoPath() { return stepVideoPath(3); }
}  // namespace Onboarding
}  // namespace Localize

// zizoHome is the branded home and home the classic one; RovadaInterface::makeHome makes the same
// choice with a bool.
enum class LoadingGateDestination { zizoHome, home };

class LoadingRequest final : public ContentGraphQLRequest {
public:
    // The complete JSON body, not just the GraphQL text inside it. The raw string ends at the
    // first parenthesis followed by a quote, so an edited query must not contain that pair. A
    // field added here also needs a member in the structs below and its from_json.
    static constexpr std::string_view queryText =
        R"({"query":"query settings{ settings { country { featureFlags { zizoMyDisclosure } } } }"})";
    std::string query() const override { return std::string(queryText); }
};

// The flag starts false, so a default-built response means that branded content is off.
struct ZizoFeatureFlags {
    bool zizoMyDisclosure = false;
    // The defaulted comparisons of the enclosing structs rely on this one; without it theirs would
    // be deleted.
    bool operator==(const ZizoFeatureFlags&) const = default;
};
struct ZizoConfiguration {
    ZizoFeatureFlags featureFlags;
    bool operator==(const ZizoConfiguration&) const = default;
};
// Models the "settings" object, one level above what its name suggests. The flag is read as
// response.settings.country.featureFlags.zizoMyDisclosure, matching the nesting of the query.
struct CountryConfiguration {
    ZizoConfiguration country;
    bool operator==(const CountryConfiguration&) const = default;
};
struct LoadingResponse {
    CountryConfiguration settings;
    bool operator==(const LoadingResponse&) const = default;
};
// The JSON library finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of the structs they fill.
void from_json(const nlohmann::json& json, ZizoFeatureFlags& out);
void from_json(const nlohmann::json& json, ZizoConfiguration& out);
void from_json(const nlohmann::json& json, CountryConfiguration& out);
void from_json(const nlohmann::json& json, LoadingResponse& out);

class LoadingViewing {
public:
    virtual ~LoadingViewing() = default;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void showError(const std::string& title, const std::string& message) = 0;
};

class LoadingCoordinating {
public:
    virtual ~LoadingCoordinating() = default;
    virtual void navigate(LoadingGateDestination destination) = 0;
    // Weak, so the chain from interactor to presenter to coordinator doesn't keep the screen
    // alive. It is empty until assigned and again once the screen is gone, so lock and check it
    // before each use.
    std::weak_ptr<sdk::ViewController> viewController;
};

class LoadingCoordinator final : public LoadingCoordinating {
public:
    // Replaces every gate in the navigation stack by the home, without animation. Without a
    // navigation controller the gate cannot lead anywhere and shows the general error instead.
    void navigate(LoadingGateDestination destination) override;
};

class LoadingPresenting {
public:
    virtual ~LoadingPresenting() = default;
    virtual void present(const sdk::Error& error, bool noInternet) = 0;
    virtual void showLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void navigate(LoadingGateDestination destination) = 0;
    // Set after construction, as the constructor takes only the coordinator. Weak for the same
    // reason as the coordinator's viewController.
    std::weak_ptr<LoadingViewing> view;
};

class LoadingPresenter final : public LoadingPresenting {
public:
    // The parameter hides the member of the same name: code added to the constructor body would
    // see the moved-from, null parameter unless it writes this->coordinator.
    explicit LoadingPresenter(std::shared_ptr<LoadingCoordinating> coordinator) : coordinator(std::move(coordinator)) {}
    void present(const sdk::Error& error, bool noInternet) override;
    void showLoading() override;
    void hideLoading() override;
    void navigate(LoadingGateDestination destination) override;
    const std::shared_ptr<LoadingCoordinating> coordinator;
};

// Both calls report success and failure through one Result. An implementation put in place of
// LoadingWorker should also reply on the main queue, because the replies lead to view changes and
// navigation.
class LoadingWorking : public RovadaCore::Service {
public:
    using ContentCompletion =
        std::function<void(sdk::Result<RovadaCore::NestedDataResponse<LoadingResponse>, RovadaCore::HttpRequestError>)>;
    using TabsCompletion =
        std::function<void(sdk::Result<RovadaCore::NestedDataResponse<ContentResponse>, RovadaCore::HttpRequestError>)>;
    virtual void fetchContent(std::int64_t userId, ContentCompletion completion) = 0;
    virtual void fetchTabs(std::int64_t userId, TabsCompletion completion) = 0;
};

// Each call over a new adapter on the shared session; replies on the main queue.
class LoadingWorker final : public LoadingWorking {
public:
    void fetchContent(std::int64_t userId, ContentCompletion completion) override;
    void fetchTabs(std::int64_t userId, TabsCompletion completion) override;
};

// Nothing is returned and no user is passed: the interactor holds the user id, and outcomes reach
// the screen through the presenter.
class LoadingInteracting {
public:
    virtual ~LoadingInteracting() = default;
    virtual void fetchContent() = 0;
    virtual void fetchTabs() = 0;
};

// Must be owned by a shared_ptr before a fetch starts, since shared_from_this() throws
// std::bad_weak_ptr on an object without such an owner.
class LoadingInteractor final : public LoadingInteracting, public std::enable_shared_from_this<LoadingInteractor> {
public:
    LoadingInteractor(std::shared_ptr<LoadingPresenting> presenter, std::shared_ptr<LoadingWorking> service,
                      std::int64_t userId)
        : presenter(std::move(presenter)), service(std::move(service)), userId(userId) {}
    void fetchContent() override;
    void fetchTabs() override;
    const std::shared_ptr<LoadingPresenting> presenter;
    const std::shared_ptr<LoadingWorking> service;
    const std::int64_t userId;

private:
    // Only the main brand asks; any other goes to the classic home at once.
    bool mainBrandOrLeave();
};

// Plays both ends of the error view: as LoadingViewing it is told to show the error, and as
// ErrorViewDelegate it receives the retry tap.
class LoadingViewController final : public RovadaCore::VIPViewController<LoadingInteracting>,
                                    public LoadingViewing,
                                    public ErrorViewDelegate {
public:
    using RovadaCore::VIPViewController<LoadingInteracting>::VIPViewController;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void showLoading() override;
    void hideLoading() override;
    void showError(const std::string& title, const std::string& message) override;
    void onTryAgainClicked() override;

    std::shared_ptr<ErrorView> errorView();
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView();

private:
    // Null after construction, because the inherited constructors don't set it; code that uses the
    // field directly must allow for that.
    std::shared_ptr<ErrorView> errorView_;
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView_;
};

struct LoadingFactory {
    // The optional worker lets a caller supply its own LoadingWorking, for example one with canned
    // replies.
    static std::shared_ptr<sdk::ViewController> make(std::int64_t userId,
                                                     std::shared_ptr<LoadingWorking> worker = nullptr);
};

}  // namespace Rovada
