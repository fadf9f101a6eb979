// ZizoHomeInteractor.h — the branded home's decisions: where a brand's content comes from (the
// per-brand cache or the gateway), the banners and the catalogue link loaded beside it, the
// brand's configuration for the other screens, the cycle component, the greeting, and where
// each tap leads with its analytics.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <Rovada/ConsultantSettings.h>
#include <Rovada/DependencyContainer.h>
#include <Rovada/LoadingGate.h>
#include <Rovada/RovadaTaskPerformance.h>
#include <Rovada/UserData.h>

#include "ZizoHomeContracts.h"

namespace Rovada {

// Must be owned by a shared_ptr: loads capture weak_from_this, which is empty for an object held
// any other way, and the worker would then stop before requesting anything.
class ZizoHomeInteractor final : public ZizoHomeInteracting, public std::enable_shared_from_this<ZizoHomeInteractor> {
public:
    // Part of the stored keys, as is the prefix below. Changing either one makes entries already
    // in the cache unreachable, and the next load goes to the gateway.
    static constexpr std::string_view contentKeyPrefix = "home_content_response_";
    static constexpr std::string_view contentLastUpdateKeyPrefix = "home_content_response_las_update_";
    static constexpr std::string_view openModuleAction = "MD_START_APP";
    static constexpr std::string_view transactionalErrorPrefix = "transactionalDataTrackerMD_";

    ZizoHomeInteractor(std::shared_ptr<ZizoHomePresenting> presenter, std::shared_ptr<ZizoHomeWorking> service,
                       std::shared_ptr<HomeConfigurationRepository> configurationRepository,
                       std::shared_ptr<DependencyContainer> dependencies,
                       std::shared_ptr<SettingsInteractorProtocol> settingsInteractor, std::int64_t userId);

    void fetchBrands() override;
    void fetchContent(RovadaCore::Brand brand) override;
    void didUpdate(RovadaCore::Brand brand) override;
    void setCycleContent(std::optional<RovadaCore::Brand> brand) override;
    void selectBanner(std::size_t index) override;
    void showStories() override;
    void showContentSection(std::size_t index, SeeAllClickOrigin origin, RovadaCore::Brand brand) override;
    void showContentItem(IndexPath indexPath, RovadaCore::Brand brand) override;
    void trackEvent(const ZizoHomeAnalytics& event) override;
    std::shared_ptr<ZizoHomePresenting> presenter() const override { return presenter_; }

    // State, for the screen and tests.
    RovadaCore::Brand currentBrand() const { return currentBrand_; }
    // A reference to the live member, not a copy as banners() gives. The next successful load
    // overwrites what it refers to, so copy it to keep it.
    const std::optional<HomeContentResponse>& response() const { return response_; }
    std::vector<HomeBanner> banners() const;
    const std::string& chatbotURL() const { return chatbotURL_; }
    bool shouldShowChatbot() const { return shouldShowChatbot_; }

    std::string keyHomeContent() const;
    std::string keyHomeContentLastUpdate() const;
    // Judges the entry of currentBrand_ and this consultant only; other brands age separately.
    bool contentCacheIsExpired() const;
    // The tab of the host's brand, used when no tabs are configured.
    BrandTheme defaultBrand() const;
    static DateFormat getDateFormat(RovadaCore::Language language);

private:
    using ComponentsCompletion =
        std::function<void(std::optional<HomeComponents>, std::optional<RovadaCore::HttpRequestError>)>;

    // Blocks the calling thread during the settings request; call it from a background queue.
    void fetchAllComponents(RovadaEnvironment environment, const std::string& country, RovadaCore::Brand brand,
                            ComponentsCompletion completion);
    void fetchHomeContent(RovadaCore::Brand brand,
                          std::function<void(std::optional<HomeContentResponse>,
                                             std::optional<RovadaCore::HttpRequestError>)> completion);
    void fetchBanners(std::function<void(std::vector<HomeBanner>)> completion);
    void handlerFetchContent(const HomeContentResponse& content, RovadaCore::Brand brand, bool fromGateway);
    void didFetchContent(const HomeContentResponse& response);
    void didFetchStoreConfiguration(const ShareableLink& link, RovadaCore::Brand brand);
    void featureFlagManagedFeatures(const HomeConfiguration& configuration);
    void presentBanners(const HomeConfiguration& configuration);
    std::optional<HomeBanner> getChatbotBanner() const;
    // Meant for a gateway answer only, since it renews the time stamp along with the content.
    void setHomeContentCache(const HomeContentResponse& response);
    bool brandSwitch(MDFeatureToggle toggle, RovadaCore::Brand brand) const;
    bool brandFlag(RovadaCore::FeatureToggle::Brand::Flag flag, RovadaCore::Brand brand) const;
    // Every change of the banners goes through here to take the lock. Present the same list
    // afterwards, because selectBanner trusts the stored order.
    void setBanners(std::vector<HomeBanner> banners);

    std::shared_ptr<ZizoHomePresenting> presenter_;
    std::shared_ptr<ZizoHomeWorking> service_;
    std::shared_ptr<SettingsInteractorProtocol> settingsInteractor_;
    std::shared_ptr<HomeConfigurationRepository> configurationRepository_;
    std::shared_ptr<DependencyContainer> dependencies_;
    std::int64_t userId_;
    // Written on the main queue when a load completes, with no lock, as are chatbotURL_ and
    // shouldShowChatbot_. Read them on that queue.
    std::optional<HomeContentResponse> response_;
    // Guards banners_, which the banner request's callback may replace on another thread while the
    // screen reads it. Mutable so that the const banners() can lock it.
    mutable std::mutex bannersMutex_;
    std::vector<HomeBanner> banners_;
    // Atomic because fetchContent sets it on the caller's thread while the background worker reads
    // it for cache keys and switches. Holds zodod until the first load.
    std::atomic<RovadaCore::Brand> currentBrand_{RovadaCore::Brand::zodod};
    // Declared after dependencies_ because members are initialised in declaration order and this
    // one is obtained from it. May be null, in which case switches and flags read as off and
    // cached content as expired.
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> togglesSettings_;
    std::string chatbotURL_;
    // True only when the last successful load brought a link that is not empty. Both ways of
    // building the banners consult it.
    bool shouldShowChatbot_ = false;
};

}  // namespace Rovada
