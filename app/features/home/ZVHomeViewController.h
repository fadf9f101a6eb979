// ZVHomeViewController.h — the consultant's home: the shortcuts strip fed by the menu, the
// notifications bell with its unread count, the once-per-sign-in update alert, and the error
// with a retry when no menu can be shown. Also the home's root scenes and the version news.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <Metrivo/Metrivo.h>
#include <Metrivo/MetrivoConstants.h>
#include <sdk/foundation/Date.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

namespace VizDS::ui {
class IconBarButtonItem;
}
namespace Hovera {
class ShortcutsView;
}

#include "features/home/ZVHomeCards.h"
#include "features/home/ZVHomeViewModel.h"
#include "features/home/ZVNews.h"
#include "features/home/ZVStoriesHighlight.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/Deeplink.h"
#include "platform/shell/ZVTabBarController.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

namespace HomeIdentifiers {
inline constexpr std::string_view screen = "homeScreen";
inline constexpr std::string_view shortcuts = "home.shortcuts";
inline constexpr std::string_view shortcutPrefix = "home.shortcut.";
inline constexpr std::string_view notifications = "home.notifications";
inline constexpr std::string_view menuError = "home.menu.error";
inline constexpr std::string_view menuRetry = "home.menu.retry";
inline constexpr std::string_view cachedNotice = "home.cached";
inline constexpr std::string_view cards = "home.cards";
inline constexpr std::string_view table = "home.table";
inline constexpr std::string_view stories = "home.stories";
inline constexpr std::string_view webPage = "home.webPage";
inline constexpr std::string_view newsScreen = "newsScreen";
inline constexpr std::string_view newsTitle = "news.title";
inline constexpr std::string_view newsDescription = "news.description";
inline constexpr std::string_view newsContinue = "news.continue";
inline constexpr std::string_view newsLoading = "news.loading";
}  // namespace HomeIdentifiers

// What the home hands the hit stream about the signed-in consultant when it loads: her record,
// her first commercial structure (its code and name, its parent's name), whether she has no
// structures (also when the list is absent), and the session country's ISO code.
struct ZVHomeAnalyticsUser {
    ZVUser user;
    std::optional<std::int64_t> structureCode;
    bool hasNoStructures = true;
    std::optional<std::string> structureName;
    std::optional<std::string> parentStructureName;
    std::string countryCodeISO;
    // The record for a stored user.
    static ZVHomeAnalyticsUser of(const ZVUser& user, std::string countryCodeISO);
};

class ZVHomeViewController final : public ZVViewController, public ZVTabRootKindProviding {
public:
    static constexpr std::string_view homeTag = "Home";
    // The table header's width, as a share of the table's.
    static constexpr double headerWidthRatio = 0.912;
    static constexpr std::string_view tabTitleKey = "tab_bar.home";
    static constexpr std::string_view retryKey = "general.retry";
    // The notice over shortcuts that come from the menu kept from before.
    static constexpr std::string_view cachedNoticeKey = "home.cached_notice";
    // The inbox scene pushed by the bell, when an area registered it.
    static constexpr std::string_view notificationsScene = "ZVNotificationsHistoryViewController";
    static constexpr std::string_view notificationsTitleKey = "notifications.title";

    explicit ZVHomeViewController(std::shared_ptr<ZVHomeViewModel> viewModel);
    // The tab's title for the stored country ("Inicio" when no table has it).
    static std::string tabTitle();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    ZVTabRootKind tabRootKind() const override { return ZVTabRootKind::home; }

    // A tapped shortcut: the menu entry behind one of its identifiers opens.
    void openShortcut(const std::vector<std::string>& ids);
    void openNotifications();
    // The bar's taps on the event channel: "select_content" of the top bar with the tapped item.
    void trackTopBarClick(const std::string& label);
    static constexpr std::string_view notificationsLabel = "notifications";
    // The menu's paths handed to the shortcuts strip, which loads its shortcuts for them.
    void reloadShortcuts();
    // The home bar's shortcuts strip, made on first use by `makeShortcutsView`.
    const std::shared_ptr<Hovera::ShortcutsView>& shortcutsView();
    // How the strip is made (set before the view loads): by default for the zodod brand, the
    // stored country and the stored user's profile text (empty without one).
    std::function<std::shared_ptr<Hovera::ShortcutsView>()> makeShortcutsView;

    const std::shared_ptr<ZVHomeViewModel>& homeViewModel() const { return viewModel_; }
    // The card kit's table, configured from `settings` when the home loads its view; the kit
    // fetches and draws the consultant's cards.
    void attachCards(ZVHomeCardSettings settings) { cardSettings_ = std::move(settings); }
    // Where the cards' view, click and link hits go (none: they are not sent).
    void setCardEventTracker(std::function<void(std::string_view, const std::string&, const sdk::cards::Card&)> tracker) {
        cardEventTracker_ = std::move(tracker);
    }
    const std::shared_ptr<sdk::cards::JXTableViewController>& cardsTable() const { return cardsTable_; }
    // The screen's table (the card table when the cards are attached) and its header.
    const std::shared_ptr<sdk::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<sdk::StackView>& tableViewHeaderView() const { return header_; }
    // The stories strip, embedded under the shortcuts when the home loads its view.
    // `configure` sets what the strip's cells open, once the strip is made.
    void attachStories(std::shared_ptr<ZVStoriesHighlightViewModel> stories,
                       std::function<void(ZVStoriesHighlightViewController&)> configure = nullptr) {
        storiesViewModel_ = std::move(stories);
        configureStories_ = std::move(configure);
    }
    const std::shared_ptr<ZVStoriesHighlightViewController>& storiesHighlight() const { return stories_; }
    const std::shared_ptr<ZVHomeCardsHandler>& cardsHandler() const { return cardsHandler_; }
    // Where the update alert goes (the version gate's alert unless replaced).
    std::function<void(ZVHomeViewController&)> presentUpdateAlert;

    // On each appearance: a session older than its limit is ended (true: ended, and the
    // appearance goes no further); the shared service's check unless replaced.
    std::function<bool()> endExpiredSession;
    // When the view loads: the signed-in user is fetched again and becomes the current user (the
    // shared service's fetch unless replaced); her analytics dimensions go to the hit stream
    // (none: not sent) and the monitoring service learns who she is.
    std::function<void()> refreshUser;
    std::function<void(const ZVHomeAnalyticsUser&)> updateAnalyticsUser;
    // The session country's ISO code (the stored country's two letters unless replaced).
    std::function<std::string()> countryCodeISO;
    // A named event with its parameters on the event channel (the application's tracker unless
    // replaced), and whether a leader is acting as the consultant (the shared service's flag).
    std::function<void(Metrivo::MetrivoEventsConstants, const Metrivo::MetrivoParams&)> logEvent;
    std::function<bool()> isImpersonated;
    // An event of the hit stream (category, action, label); none: not sent.
    std::function<void(const std::string&, const std::string&, const std::string&)> sendEvent;
    // The inbox the bell opens, over the notifications the home loaded last (none: the inbox's
    // scene as registered, or the pending page).
    std::function<std::shared_ptr<sdk::ViewController>(const std::vector<ZVNotification>&)> makeNotificationsScreen;
    // The link kept while she was not signed in, offered from the tab bar on each appearance
    // (none: nothing is offered).
    std::shared_ptr<Deeplink> deeplink;
    // The screen view sent once the home has appeared (name, screen class); none: not sent.
    std::function<void(const std::string&, const std::string&)> logScreenView;
    // The rating schedule's inputs: whether the prompt is switched on (the remote switch unless
    // replaced), the time now (the sdk clock unless replaced) and how its first question is shown
    // (over the home unless replaced).
    std::function<bool()> requestRating;
    std::function<sdk::Date()> now;
    std::function<void(ZVHomeViewController&)> presentRatingPrompt;

private:
    void bindViewModel();
    void setUpAnalyticsUser();
    void setUpNotificationsItem();
    void showBadge(int64_t count);
    void showMenuError(const std::string& message);
    void showCachedNotice();
    void setUpCards();
    void setUpStories();

    std::shared_ptr<ZVHomeViewModel> viewModel_;
    std::shared_ptr<sdk::TableView> tableView_;
    std::shared_ptr<sdk::StackView> header_;
    std::shared_ptr<Hovera::ShortcutsView> shortcutsView_;
    std::shared_ptr<VizDS::ui::IconBarButtonItem> bell_;  // the bar's bell outside the home tab's own navigation
    std::shared_ptr<sdk::Label> menuError_;
    std::shared_ptr<sdk::Button> menuRetry_;
    std::shared_ptr<sdk::Label> cachedNotice_;
    std::optional<ZVHomeCardSettings> cardSettings_;
    std::function<void(std::string_view, const std::string&, const sdk::cards::Card&)> cardEventTracker_;
    std::shared_ptr<sdk::cards::JXTableViewController> cardsTable_;
    std::shared_ptr<ZVHomeCardsHandler> cardsHandler_;
    std::shared_ptr<ZVStoriesHighlightViewModel> storiesViewModel_;
    std::shared_ptr<ZVStoriesHighlightViewController> stories_;
    std::function<void(ZVStoriesHighlightViewController&)> configureStories_;
};

class ZVNewsViewController final : public ZVViewController, public LoadingState {
public:
    static constexpr std::string_view kStoryboardName = "News";
    static constexpr std::string_view continueTitle = "CONTINUAR";
    // The page's margins and its button's height.
    static constexpr double margin = 24;
    static constexpr double continueHeight = 48;

    explicit ZVNewsViewController(std::shared_ptr<ZVNewsViewModel> viewModel);
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void showNews(const std::optional<ZVNews>& news);
    void didTouchContinue();
    // Where the screen goes on: the home root (the router's unless replaced).
    std::function<void()> goHome;

    // Whether the loading view covers the screen.
    bool isLoading() const;
    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    const std::shared_ptr<JXButton>& continueButton() const { return continueButton_; }

private:
    std::shared_ptr<ZVNewsViewModel> viewModel_;
    std::shared_ptr<LoadingView> loadingView_ = LoadingView::make();
    std::shared_ptr<sdk::Label> titleLabel_, descriptionLabel_;
    std::shared_ptr<sdk::ImageView> newsImageView_;
    std::shared_ptr<JXButton> continueButton_;
};

// What the home's scenes are made from (the application wires the menu in).
struct ZVHomeEnvironment {
    std::function<std::shared_ptr<ZVHomeViewModel>()> makeViewModel;
    std::function<std::shared_ptr<ZVNewsViewModel>()> makeNewsViewModel;
    // The other tabs after the home (the More tab); none when not given.
    std::function<std::vector<std::shared_ptr<sdk::ViewController>>()> makeOtherTabs;
    // How the card kit is configured for the signed-in consultant; none: the home shows no cards.
    std::function<std::optional<ZVHomeCardSettings>()> makeCardSettings;
    // The hit of a card's view, click or link ("view", "click", "link"), with its label.
    std::function<void(std::string_view action, const std::string& label, const sdk::cards::Card&)> trackCardEvent;
    // The stories strip's view model; none: the home shows no stories.
    std::function<std::shared_ptr<ZVStoriesHighlightViewModel>()> makeStoriesViewModel;
    // What the stories strip's cells open (the content area's screens), set on each new strip.
    std::function<void(ZVStoriesHighlightViewController&)> configureStories;
    // The navigators of the links the home offers (the frameworks' screens); none: the home keeps
    // no link object and offers none.
    std::function<std::shared_ptr<NavigatorFactory>()> makeNavigatorFactory;
    // The home's screen view (name, screen class) on the event-analytics channel.
    std::function<void(const std::string&, const std::string&)> logScreenView;
    // The home's other events on that channel, and the consultant's dimensions of the hit stream
    // when the home loads (none: the screen's own defaults, and no dimensions).
    decltype(ZVHomeViewController::logEvent) logEvent;
    decltype(ZVHomeViewController::sendEvent) sendEvent;
    decltype(ZVHomeViewController::makeNotificationsScreen) makeNotificationsScreen;
    decltype(ZVHomeViewController::updateAnalyticsUser) updateAnalyticsUser;
    decltype(ZVHomeViewController::countryCodeISO) countryCodeISO;
};

// Registers "ZVHomeNavigationController" of "Main" (the tab bar with the home first, in the home
// bar's navigation controller), "ZVHomeViewController" of "Main" and "ZVNewsViewController" of "News".
void registerHomeScenes(ZVHomeEnvironment environment);

}  // namespace Zadovov
