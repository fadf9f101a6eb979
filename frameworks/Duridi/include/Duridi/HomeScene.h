// HomeScene.h — the standard magazine home's scene: where a tap leads (HomeGate), what the
// screen asks of its interactor and what the interactor tells its presenter, and the
// interactor, which holds every decision of the screen: cache, rows, shortcuts, analytics,
// user actions and performance tasks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/Error.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Lists.h>

#include <RovadaCore/Brand.h>

#include <Duridi/DependencyContainer.h>
#include <Duridi/HomeAnalytics.h>
#include <Duridi/HomeService.h>
#include <Duridi/Magazine.h>
#include <Duridi/Settings.h>

namespace Duridi {

// A web page to show.
struct WebContent {
    std::string title;
    sdk::URL url;
    bool operator==(const WebContent& other) const {
        return title == other.title && url.absoluteString() == other.url.absoluteString();
    }
};

// The two colours of the branded palette the homes pick from.
enum class ZizoColorName { orange, purple, gold };

// What the cycle card shows.
struct MagazineCycleContent {
    enum class DateFormat { american, notAmerican };
    sdk::Date startDate;
    sdk::Date endDate;
    std::int64_t cycle = 0;
    ZizoColorName color = ZizoColorName::orange;
    std::optional<std::string> preposition;
    std::optional<std::string> finishText;
    RovadaCore::Brand brand = RovadaCore::Brand::zodod;
    std::string localeIdentifier;  // "pt-br", "en-my", ...
    DateFormat dateFormat = DateFormat::notAmerican;
    bool operator==(const MagazineCycleContent& other) const {
        return startDate.timeIntervalSince1970 == other.startDate.timeIntervalSince1970 &&
               endDate.timeIntervalSince1970 == other.endDate.timeIntervalSince1970 && cycle == other.cycle &&
               color == other.color && brand == other.brand && localeIdentifier == other.localeIdentifier &&
               dateFormat == other.dateFormat;
    }
};

// Where a home sends the consultant.
struct HomeGate {
    enum class Kind { seeAll, details, share, download, open, preferences, leave };
    Kind kind = Kind::leave;
    std::optional<MagazineSection> section;
    std::optional<BrandMagazineSection> brandSection;
    std::optional<Magazine> magazine;
    std::optional<RovadaCore::Brand> brand;
    std::optional<WebContent> content;

    static HomeGate seeAll(MagazineSection section, std::optional<BrandMagazineSection> brandSection) {
        return {Kind::seeAll, std::move(section), std::move(brandSection), std::nullopt, std::nullopt, std::nullopt};
    }
    static HomeGate details(Magazine magazine, MagazineSection section, std::optional<BrandMagazineSection> brandSection) {
        return {Kind::details, std::move(section), std::move(brandSection), std::move(magazine), std::nullopt, std::nullopt};
    }
    static HomeGate share(Magazine magazine, MagazineSection section, RovadaCore::Brand brand) {
        return {Kind::share, std::move(section), std::nullopt, std::move(magazine), brand, std::nullopt};
    }
    static HomeGate download(Magazine magazine, MagazineSection section, RovadaCore::Brand brand) {
        return {Kind::download, std::move(section), std::nullopt, std::move(magazine), brand, std::nullopt};
    }
    static HomeGate open(WebContent content) {
        return {Kind::open, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::move(content)};
    }
    static HomeGate preferences() { return {Kind::preferences, {}, {}, {}, {}, {}}; }
    static HomeGate leave() { return {Kind::leave, {}, {}, {}, {}, {}}; }

    bool operator==(const HomeGate&) const = default;
};

// The home's errors; their text is chosen by the configured language when read.
enum class HomeError { missingConfiguration, shortcutNotEnabled };
std::string errorDescription(HomeError error);

class HomeInteracting {
public:
    virtual ~HomeInteracting() = default;
    virtual void fetchMagazines() = 0;
    virtual void showAllMagazines(int section) = 0;
    virtual void showMagazine(sdk::IndexPath indexPath) = 0;
    virtual void showGlobalMagazine(sdk::IndexPath indexPath) = 0;
    virtual void shareMagazine(sdk::IndexPath indexPath) = 0;
    virtual void downloadMagazine(sdk::IndexPath indexPath) = 0;
    virtual void openShortcut(int index) = 0;
    virtual void openMenu(const Shortcut& shortcut) = 0;
    virtual void openPreferences() = 0;
    virtual void clickHelpMenuItem() = 0;
};

class HomePresenting {
public:
    virtual ~HomePresenting() = default;
    virtual void present(const std::vector<MagazineSection>& sections, std::optional<std::string> brandColor,
                         std::optional<MagazineCycleContent> cycle) = 0;
    virtual void present(const std::vector<BrandMagazineSection>& sections,
                         std::optional<MagazineCycleContent> cycle) = 0;
    virtual void present(const std::vector<Shortcut>& shortcuts) = 0;
    virtual void present(const std::vector<Shortcut>& helpMenuItems, bool shouldPresentPreferencesButton) = 0;
    // The error's text goes to the view.
    virtual void present(const std::string& errorText) = 0;
    virtual void startLoading() = 0;
    virtual void stopLoading() = 0;
    // Hands the gate to the scene's coordinator.
    virtual void navigate(const HomeGate& gate) = 0;
};

// Which home is shown: the standard or the branded one.
enum class HomeVariant { standard, branded };

// The cache of a home's reply, per user. Both homes use the same keys, so they share one cache.
class HomeContentCache {
public:
    static constexpr std::string_view contentKey = "ri_home_content";
    static constexpr std::string_view dateKey = "ri_content_date_cache";
    static constexpr std::string_view userIdKey = "ri_home_userId_cached";

    HomeContentCache(std::shared_ptr<RovadaCore::CacheStorageProtocol> storage,
                     std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggles)
        : storage_(std::move(storage)), toggles_(std::move(toggles)) {}

    // The stored reply when it has not expired (the remote minutes "ri_home_content_cache_time")
    // and was stored for this user, whichever home stored it.
    std::optional<HomeContentResponse> content(std::int64_t userId) const;
    void store(const HomeContentResponse& content, std::int64_t userId);
    bool isExpired() const;

private:
    std::shared_ptr<RovadaCore::CacheStorageProtocol> storage_;
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggles_;
};

// The cycle card's content for the configuration, or nothing without both cycle dates: orange,
// or purple for Vivozi and Home, on the standard home; gold on the branded home.
std::optional<MagazineCycleContent> cycleContent(const std::optional<DuridiConfiguration>& configuration,
                                                HomeVariant variant);
// The remote lifetime of a home's cache in minutes; 0 when empty or not a whole number.
int homeCacheMinutes(const std::shared_ptr<RovadaCore::ToggleSettingsProtocol>& toggles);

class HomeInteractor final : public HomeInteracting, public std::enable_shared_from_this<HomeInteractor> {
public:
    static std::shared_ptr<HomeInteractor> make(std::shared_ptr<HomePresenting> presenter,
                                                std::shared_ptr<HomeServicing> service,
                                                std::shared_ptr<SettingsInteracting> settingsInteractor,
                                                std::shared_ptr<DependencyContainer> dependencies);
    // Sends the exit user action.
    ~HomeInteractor() override;

    void fetchMagazines() override;
    void showAllMagazines(int section) override;
    void showMagazine(sdk::IndexPath indexPath) override;
    void showGlobalMagazine(sdk::IndexPath indexPath) override { showMagazine(indexPath); }
    void shareMagazine(sdk::IndexPath indexPath) override;
    void downloadMagazine(sdk::IndexPath indexPath) override;
    void openShortcut(int index) override;
    void openMenu(const Shortcut& shortcut) override;
    void openPreferences() override;
    void clickHelpMenuItem() override {}

    const std::vector<MagazineSection>& sections() const { return sections_; }
    const std::optional<std::vector<Shortcut>>& shortcuts() const { return shortcuts_; }

private:
    HomeInteractor(std::shared_ptr<HomePresenting> presenter, std::shared_ptr<HomeServicing> service,
                   std::shared_ptr<SettingsInteracting> settingsInteractor,
                   std::shared_ptr<DependencyContainer> dependencies);
    void fetchMagazines(const DuridiConfiguration& configuration);
    void didFetch(const HomeContentResponse& response);
    void sendUserAction(HomeTransactionalEvent::Case action);
    std::optional<Magazine> magazine(sdk::IndexPath indexPath) const;

    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<HomePresenting> presenter_;
    std::shared_ptr<HomeServicing> service_;
    std::shared_ptr<SettingsInteracting> settingsInteractor_;
    HomeContentCache cache_;
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggles_;
    std::vector<MagazineSection> sections_;
    std::optional<std::vector<Shortcut>> shortcuts_;
};

// The branded home: one row per brand group and the consultant magazines.
class HomeZIZOInteractor final : public HomeInteracting, public std::enable_shared_from_this<HomeZIZOInteractor> {
public:
    static std::shared_ptr<HomeZIZOInteractor> make(std::shared_ptr<HomePresenting> presenter,
                                                    std::shared_ptr<HomeServicing> service,
                                                    std::shared_ptr<SettingsInteracting> settingsInteractor,
                                                    std::shared_ptr<DependencyContainer> dependencies);
    ~HomeZIZOInteractor() override;

    void fetchMagazines() override;
    void showAllMagazines(int section) override;
    void showMagazine(sdk::IndexPath indexPath) override { showGlobalMagazine(indexPath); }
    void showGlobalMagazine(sdk::IndexPath indexPath) override;
    void shareMagazine(sdk::IndexPath indexPath) override;
    void downloadMagazine(sdk::IndexPath indexPath) override;
    void openShortcut(int index) override;
    void openMenu(const Shortcut& shortcut) override;
    void openPreferences() override;
    void clickHelpMenuItem() override;

    // The brand list of the remote value "ri_brand_sections" (a JSON array of texts), or nothing.
    std::optional<std::vector<std::string>> brands() const;
    const std::vector<BrandMagazineSection>& sections() const { return sections_; }

private:
    HomeZIZOInteractor(std::shared_ptr<HomePresenting> presenter, std::shared_ptr<HomeServicing> service,
                       std::shared_ptr<SettingsInteracting> settingsInteractor,
                       std::shared_ptr<DependencyContainer> dependencies);
    void fetchGlobalMagazines(const DuridiConfiguration& configuration);
    void didFetch(const HomeContentResponse& response);
    void sendUserAction(HomeTransactionalEvent::Case action);
    const BrandMagazineSection* row(int index) const;
    std::optional<Magazine> magazine(sdk::IndexPath indexPath) const;
    static MagazineSection sectionOf(const BrandMagazineSection& row);
    static RovadaCore::Brand brandOf(const BrandMagazineSection& row);

    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<HomePresenting> presenter_;
    std::shared_ptr<HomeServicing> service_;
    std::shared_ptr<SettingsInteracting> settingsInteractor_;
    HomeContentCache cache_;
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggles_;
    std::vector<BrandMagazineSection> sections_;
    std::optional<std::vector<Shortcut>> shortcuts_;
};

}  // namespace Duridi
