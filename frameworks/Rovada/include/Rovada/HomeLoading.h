// HomeLoading.h — the loading half of the classic content home: the consultant's settings are
// brought up to date, then the content (from the home cache or the content gateway), the
// content-management banners and the chatbot address are fetched side by side and joined on
// the main thread, where the banners, the brand's configuration, the per-brand switches, the
// content, the greeting and the cache are handled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>
#include <sdk/net/URL.h>

#include <RovadaCore/HttpAdapter.h>
#include <RovadaCore/TransactionalDataEvent.h>

#include <Duridi/HomeScene.h>

#include <Rovada/ConsultantSettings.h>
#include <Rovada/DependencyContainer.h>
#include <Rovada/HomeContent.h>

namespace Rovada {

// A see-all target: the section's id and its shown title.
struct ContentSectionRef {
    std::string identifier;
    std::string title;
    bool operator==(const ContentSectionRef&) const = default;
};

struct HomeBannerIdentifier {
    enum class Kind { webView, createYourPosts, keyboardOnboarding, chatbot, deepLink };
    Kind kind = Kind::deepLink;
    std::string address;  // webView only
    bool operator==(const HomeBannerIdentifier&) const = default;
};

struct HomeBanner {
    HomeBannerIdentifier id;
    std::string label;
    sdk::URL bannerURL;
    bool operator==(const HomeBanner& other) const {
        return id == other.id && label == other.label && bannerURL.absoluteString() == other.bannerURL.absoluteString();
    }
};

// The user-action events of the content homes; the receiver gets {"action": raw value}.
class HomeTransactionalEvent final : public RovadaCore::TransactionalDataEventConvertible {
public:
    enum class Case { openModule, tapLiveShoppingBanner };
    explicit HomeTransactionalEvent(Case value) : value(value) {}
    // "MD_START_APP", "MD_LIVESHOPPING_TAP_BANNER"; any other text gives nothing.
    static std::optional<HomeTransactionalEvent> fromRawValue(std::string_view text);
    std::string_view rawValue() const;
    std::shared_ptr<const RovadaCore::DictionaryConvertible> asTransactionalDataEvent() const override;
    bool operator==(const HomeTransactionalEvent& other) const { return value == other.value; }
    Case value;

    // The event of a load whose configuration is applied.
    static RovadaCore::ActionTransactionalDataEvent openModule() {
        return RovadaCore::ActionTransactionalDataEvent(std::string(HomeTransactionalEvent(Case::openModule).rawValue()));
    }
};

// What the live-shopping screens are opened with.
struct HomeLiveshoppingModel {
    std::optional<std::string> image, titleText, shareText, shopId, link;
    bool operator==(const HomeLiveshoppingModel&) const = default;
};

// Where a tap on the home leads. Two gates are equal when their kind and every payload are.
struct HomeGate {
    enum class Kind { webView, createYourPosts, keyboardOnboarding, chatbot, stories, magazineSection, contentSection,
                      image, gif, video, magazine, search, featureFlagManager, liveshopping, liveshoppingRulesToShare };
    Kind kind = Kind::stories;
    std::optional<sdk::URL> url;
    std::string chatbotURL;
    std::optional<ContentItem> item;
    std::string sectionTitle;
    std::optional<ContentSectionRef> section;
    std::optional<RovadaCore::Brand> brand;
    std::optional<HomeLiveshoppingModel> liveshopping;
    bool operator==(const HomeGate&) const = default;

    static HomeGate of(Kind kind) {
        HomeGate gate;
        gate.kind = kind;
        return gate;
    }
};

// What the home screen is told.
class HomePresenting {
public:
    virtual ~HomePresenting() = default;
    virtual void navigate(const HomeGate& /*gate*/) {}
    virtual void startLoading() = 0;
    virtual void present(const sdk::Error& error, bool noInternet) = 0;
    virtual void present(const std::vector<HomeBanner>& banners) = 0;
    virtual void present(const std::vector<HomeContentSection>& content) = 0;
    // The cycle row: the first element, or none when the list is empty.
    virtual void present(const std::vector<Duridi::MagazineCycleContent>& /*cycle*/) {}
    virtual void presentSearchButton() = 0;
    virtual void presentStoriesButton() = 0;
    virtual void presentModuleGreetings() = 0;
};

class HomeServicing {
public:
    using ContentCompletion =
        std::function<void(sdk::Result<RovadaCore::NestedDataResponse<HomeContentResponse>, RovadaCore::HttpRequestError>)>;
    using BannersCompletion = std::function<void(std::optional<std::vector<HomeBanner>>)>;
    using ChatbotCompletion = std::function<void(std::optional<std::string>)>;
    virtual ~HomeServicing() = default;
    virtual void fetchContent(std::int64_t userId, const std::string& cycle, ContentCompletion completion) = 0;
    // The content-management banners of the brand; nothing on failure.
    virtual void fetchHomeBanners(const std::string& brand, const std::string& country, BannersCompletion completion) = 0;
    // The consultant's catalogue chatbot address; nothing when there is none.
    virtual void fetchChatbotBanner(RovadaEnvironment environment, const std::string& country, const std::string& cbId,
                                    const std::string& shopID, ChatbotCompletion completion) = 0;
};

// Each call over a new adapter on the shared session; banners from the components gateway.
// The chatbot address belongs to the catalogue-share service, which registers its fetch here;
// without one there is no address.
class HomeService final : public HomeServicing, public RovadaCore::Service {
public:
    using ChatbotFetch = std::function<void(RovadaEnvironment, const std::string&, const std::string&, const std::string&,
                                            ChatbotCompletion)>;
    using BannersFetch = std::function<void(const std::string&, const std::string&, BannersCompletion)>;
    static void setChatbotFetch(ChatbotFetch fetch);
    static void setBannersFetch(BannersFetch fetch);

    void fetchContent(std::int64_t userId, const std::string& cycle, ContentCompletion completion) override;
    void fetchHomeBanners(const std::string& brand, const std::string& country, BannersCompletion completion) override;
    void fetchChatbotBanner(RovadaEnvironment environment, const std::string& country, const std::string& cbId,
                            const std::string& shopID, ChatbotCompletion completion) override;
};

struct HomeComponents {
    std::optional<HomeContentResponse> homeContent;
    std::optional<std::string> chatbotURL;
    // Whether the content came from the gateway (not from the cache).
    bool fromGateway = false;
};

// What the home screen asks of its interactor, on the main thread.
class HomeInteracting {
public:
    virtual ~HomeInteracting() = default;
    virtual void fetchContent() = 0;
    virtual void trackEvent(const HomeAnalytics& event) = 0;
    virtual void setCycleContent() = 0;
    virtual void selectBanner(std::size_t row) = 0;
    virtual void showContentSection(std::size_t index) = 0;
    // The item at `row` of the section at `section` of the last answer.
    virtual void showContentItem(std::size_t section, std::size_t row) = 0;
    virtual void showStories() = 0;
    // The presenter the screen hands its own destinations (search) to.
    virtual std::shared_ptr<HomePresenting> homePresenter() const = 0;
};

class HomeInteractor : public HomeInteracting, public std::enable_shared_from_this<HomeInteractor> {
public:
    HomeInteractor(std::shared_ptr<HomePresenting> presenter, std::shared_ptr<HomeServicing> service,
                   std::shared_ptr<HomeConfigurationRepository> configurationRepository,
                   std::shared_ptr<DependencyContainer> dependencies, std::int64_t userId,
                   std::shared_ptr<SettingsInteractorProtocol> settingsInteractor = nullptr);
    virtual ~HomeInteractor() = default;

    // One whole load; call on the main thread.
    void fetchContent() override;

    // Taps on what the last load showed. Web addresses go out only over http or https.
    void selectBanner(std::size_t row) override;
    void showStories() override;
    void showContentSection(std::size_t index) override;
    void showContentItem(std::size_t section, std::size_t row) override;
    void trackEvent(const HomeAnalytics& event) override;
    // The cycle row from the configured cycle; nothing when its start or end date is unknown.
    void setCycleContent() override;
    std::shared_ptr<HomePresenting> homePresenter() const override { return presenter; }
    // The cycle row's day-month order: the American one for Malaysia.
    static Duridi::MagazineCycleContent::DateFormat dateFormat(RovadaCore::Language language);

    std::string keyHomeContent() const;
    std::string keyHomeContentLastUpdate() const;
    bool contentCacheIsExpired() const;

    const std::optional<HomeContentResponse>& response() const { return response_; }
    const std::vector<HomeBanner>& banners() const { return banners_; }
    const std::string& chatbotURL() const { return chatbotURL_; }
    bool shouldShowChatbot() const { return shouldShowChatbot_; }

    const std::shared_ptr<HomePresenting> presenter;
    const std::shared_ptr<HomeServicing> service;
    const std::shared_ptr<HomeConfigurationRepository> configurationRepository;
    const std::shared_ptr<DependencyContainer> dependencies;
    const std::int64_t userId;
    const std::shared_ptr<SettingsInteractorProtocol> settingsInteractor;

protected:
    std::optional<HomeContentResponse> response_;
    std::vector<HomeBanner> banners_;
    std::string chatbotURL_;
    bool shouldShowChatbot_ = false;

private:
    struct Load;
    void fetchAllComponents(RovadaEnvironment environment, const std::string& country,
                            std::function<void(std::optional<HomeComponents>, std::optional<sdk::Error>, bool)> completion);
    void handlerFetchContent(const HomeContentResponse& content, bool fromGateway);
    void setupStoreConfiguration(const ShareableLink& link);
    void featureFlagManagedFeatures(const HomeConfiguration& configuration);
    void presentBanners(const HomeConfiguration& configuration, bool hasChatbot);
    void didFetchContent(const HomeContentResponse& content);
    void setHomeContentCache(const HomeContentResponse& content, bool fromGateway);

    std::shared_ptr<RovadaCore::CacheStorageProtocol> cacheStorage_;
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggles_;
};

// The fixed banners' labels per market.
std::string keyboardBannerLabel();
std::string createYourPostsBannerLabel();

}  // namespace Rovada
