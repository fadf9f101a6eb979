// ZVHomeViewController.cpp — the home and news screens, built in code, and their scenes.
#include "features/home/ZVHomeViewController.h"

#include <algorithm>

#include <Hovera/HomeNavigationController.h>
#include <Hovera/ShortcutsView.h>
#include <sdk/foundation/UserDefaults.h>
#include <VizDS/Components.h>
#include <VizDS/VizDS.h>
#include <sdk/analytics/Monitoring.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/ImageLoader.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include "features/home/ZVHomePendingViewController.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/CustomAlertRating.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVRouter.h"
#include "platform/shell/ZVServiceProtocol.h"
#include "platform/shell/ZVTabBarController.h"
#include "platform/uikit/AlertExtensions.h"

namespace Zadovov {

// Builds the home and news screens in code and registers the storyboard factories that create
// them. The home screen wires itself to its view model while loading: menu, badge and cache
// results come back through callbacks that hop to the main queue and then touch the header's
// strip, notices or bell. Cards and stories join the same scrolling table when they were attached
// before the view loaded. Calls that leave the screen go through replaceable function members,
// which the constructor fills with defaults and the registration may override from one shared
// environment.
void presentHomeUpdateAlert(sdk::ViewController& presenter);

namespace {
std::shared_ptr<sdk::Label> label(std::string_view identifier) {
    auto view = std::make_shared<sdk::Label>();
    view->accessibilityIdentifier = std::string(identifier);
    return view;
}
std::shared_ptr<sdk::Button> button(std::string_view identifier, std::string title) {
    auto view = sdk::Button::make();
    view->accessibilityIdentifier = std::string(identifier);
    view->setTitle(std::move(title));
    return view;
}
}  // namespace

namespace zv_home_view_controller {
namespace {
// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a country is added. The return after it covers a value outside the enumeration.
VizCommon::Country vizCountry(ZVCountryType country) {
    switch (country) {
        case ZVCountryType::none: return VizCommon::Country::none;
        case ZVCountryType::argentina: return VizCommon::Country::argentina;
        case ZVCountryType::chile: return VizCommon::Country::chile;
        case ZVCountryType::colombia: return VizCommon::Country::colombia;
        case ZVCountryType::mexico: return VizCommon::Country::mexico;
        case ZVCountryType::peru: return VizCommon::Country::peru;
        case ZVCountryType::malaysia: return VizCommon::Country::malaysia;
        case ZVCountryType::brazil: return VizCommon::Country::brazil;
        case ZVCountryType::ecuador: return VizCommon::Country::ecuador;
    }
    return VizCommon::Country::none;
}

// Reads and parses the preference again on each call, so a caller sees the user stored at that
// moment. Without a stored text the result is empty.
std::optional<ZVUser> storedUser() {
    const auto stored = sdk::UserDefaults::standard().string(std::string(ZVSessionKey::userKey));
    return stored ? ZVUser::fromStoredText(*stored) : std::nullopt;
}

// The stored user's profile text; empty without a user or a profile, so the service is asked.
std::string storedProfile() {
    const auto user = storedUser();
    return user && user->userProfileString ? *user->userProfileString : std::string();
}
}  // namespace
}  // namespace zv_home_view_controller

// Flattens the first structure of the user into the record; later structures are ignored. With
// structures A (parent P) and B, the record carries A's code and name and P's name.
ZVHomeAnalyticsUser ZVHomeAnalyticsUser::of(const ZVUser& user, std::string countryCodeISO) {
    // The record starts as that of a user without structures. A null list and an empty list both
    // leave it so, with the code and both names absent.
    ZVHomeAnalyticsUser record{user, std::nullopt, true, std::nullopt, std::nullopt, std::move(countryCodeISO)};
    if (user.structures && !user.structures->empty()) {
        const auto& first = user.structures->front();
        record.structureCode = first.code;
        record.hasNoStructures = false;
        record.structureName = first.name;
        if (first.parent) record.parentStructureName = first.parent->name;
    }
    return record;
}

// Gives the screen working defaults for the steps that reach the session, the tracker, the clock
// and the rating. They are plain function members, so a caller can replace one after construction,
// as configureHomeScreen does for the event log and the country code. The hooks without a default
// here are tested before they are called.
ZVHomeViewController::ZVHomeViewController(std::shared_ptr<ZVHomeViewModel> viewModel)
    : viewModel_(std::move(viewModel)) {
    // The base class holds the same view model object, not a second one.
    baseViewModel = viewModel_;
    setTagType(std::string(homeTag));
    presentUpdateAlert = [](ZVHomeViewController& screen) { presentHomeUpdateAlert(screen); };
    // The result tells viewWillAppear whether to stop: true means the session has just been ended.
    endExpiredSession = [] { return sharedService()->logoutIfSessionExpired(true); };
    refreshUser = [] { sharedService()->fetchUserLogin(nullptr); };
    countryCodeISO = [] { return std::string(countryType::code(countryType::current())); };
    // The tracker is looked up when an event is sent, so one installed after this screen was built
    // is still used. Without a tracker the event is dropped.
    logEvent = [](Metrivo::MetrivoEventsConstants event, const Metrivo::MetrivoParams& parameters) {
        if (const auto& tracker = eventAnalyticsTracker())
            tracker->track(std::string(Metrivo::metrivoEventsConstants::event(event)), parameters);
    };
    isImpersonated = [] { return sharedService()->isImpersonated(); };
    requestRating = [] { return ZVConfig::shared().requestRating(); };
    now = [] { return sdk::Date::now(); };
    // shared_from_this works here because the hook runs after construction, once a shared pointer
    // owns the screen; calling it from the constructor itself would throw.
    presentRatingPrompt = [](ZVHomeViewController& screen) {
        presentRatingStep(RatingViewStepType::ratingStepOne, screen.shared_from_this());
    };
    // Country and profile are read when the strip is built, not when the screen is constructed. A
    // later change of either does not reach a strip that already exists.
    makeShortcutsView = [] {
        return Hovera::ShortcutsView::make({}, Hovera::Brand::zodod,
                                           zv_home_view_controller::vizCountry(countryType::current()),
                                           zv_home_view_controller::storedProfile());
    };
}

// Builds the strip on first use and keeps it, so viewDidLoad and reloadShortcuts work on the same
// view. The result is null when there is no maker or the maker returns nothing, and callers must
// test it.
const std::shared_ptr<Hovera::ShortcutsView>& ZVHomeViewController::shortcutsView() {
    if (!shortcutsView_ && makeShortcutsView) shortcutsView_ = makeShortcutsView();
    return shortcutsView_;
}

// Needs no screen instance, so the scene factory can title the tab before the home's view has
// loaded. When the lookup hands back the key itself, the title is "Inicio".
std::string ZVHomeViewController::tabTitle() {
    auto title = localizedForStoredCountry(tabTitleKey);
    return title == tabTitleKey ? std::string("Inicio") : title;
}

// Builds the table and its header from top to bottom, then connects the data. The order matters:
// the notices must exist before bindViewModel, whose callbacks write to them, and the header must
// exist before setUpStories adds to it. The cards come last because they load into the table made
// here.
void ZVHomeViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(HomeIdentifiers::screen);
    // One table fills the screen between its bars: the card kit's, whose rows are the cards (a
    // table of no rows without them). Its header is the stack of the shortcuts strip and what
    // follows it, 0.912 of the table's width, centred, from the table's top: it scrolls with
    // the cards.
    if (cardSettings_) cardsTable_ = std::make_shared<sdk::cards::JXTableViewController>();
    // Both pointers name the same object when there are cards: layout goes through tableView_ and
    // the card kit is driven through cardsTable_. The choice is made here, once, so card settings
    // must be attached before the view loads.
    tableView_ = cardsTable_ ? std::static_pointer_cast<sdk::TableView>(cardsTable_) : std::make_shared<sdk::TableView>();
    tableView_->accessibilityIdentifier = std::string(HomeIdentifiers::table);
    tableView_->separatorStyle = sdk::TableView::SeparatorStyle::none;
    tableView_->translatesAutoresizingMaskIntoConstraints = false;
    // The table joins the view before its constraints are activated, since a constraint needs its
    // two ends in one view tree.
    view()->addSubview(tableView_);
    auto safe = view()->safeAreaLayoutGuide();
    sdk::Constraint::activate({tableView_->topAnchor().constraintEqualTo(safe->topAnchor()),
                               tableView_->leadingAnchor().constraintEqualTo(safe->leadingAnchor()),
                               tableView_->trailingAnchor().constraintEqualTo(safe->trailingAnchor()),
                               tableView_->bottomAnchor().constraintEqualTo(safe->bottomAnchor())});
    header_ = std::make_shared<sdk::StackView>();
    header_->axis = sdk::StackView::Axis::vertical;
    header_->spacing = 0;
    header_->translatesAutoresizingMaskIntoConstraints = false;
    // The header is installed before its constraints for the same reason. On a table 375 points
    // wide it becomes 342 wide, which leaves 16.5 points on each side.
    tableView_->setTableHeaderView(header_);
    // Seen from what scrolls, the table's top is its content's top; its centre is taken from the
    // safe area it fills, the table's own frame.
    sdk::Constraint::activate({header_->widthAnchor().constraintEqualTo(tableView_->widthAnchor(), headerWidthRatio, 0),
                               header_->topAnchor().constraintEqualTo(tableView_->topAnchor()),
                               header_->centerXAnchor().constraintEqualTo(safe->centerXAnchor())});

    // The shortcuts strip stands 16 points under the header's top, at least 100 high, with 8
    // points under it; it shows its indicator until the first shortcuts arrive.
    auto spacer = [](double height) {
        auto view = std::make_shared<sdk::View>();
        view->translatesAutoresizingMaskIntoConstraints = false;
        view->heightAnchor().constraintEqualToConstant(height)->setActive(true);
        return view;
    };
    // A weak pointer, because the screen keeps the strip and the strip keeps this action; a strong
    // one would form a cycle and neither would be freed. shared_from_this also requires that the
    // screen is already owned by a shared pointer.
    std::weak_ptr<ZVHomeViewController> screen = std::static_pointer_cast<ZVHomeViewController>(shared_from_this());
    header_->addArrangedSubview(spacer(16));
    if (const auto& strip = shortcutsView()) {
        // The strip fills its row of the header, which answers to the home's own name.
        auto row = std::make_shared<sdk::View>();
        row->accessibilityIdentifier = std::string(HomeIdentifiers::shortcuts);
        row->translatesAutoresizingMaskIntoConstraints = false;
        row->addSubview(strip);
        sdk::Constraint::activate({strip->topAnchor().constraintEqualTo(row->topAnchor()),
                                   strip->bottomAnchor().constraintEqualTo(row->bottomAnchor()),
                                   strip->leadingAnchor().constraintEqualTo(row->leadingAnchor()),
                                   strip->trailingAnchor().constraintEqualTo(row->trailingAnchor()),
                                   row->heightAnchor().constraintGreaterThanOrEqualToConstant(100)});
        header_->addArrangedSubview(row);
        // The strip reports the tapped entry as a list of ids, which goes on unchanged to the menu
        // source through openShortcut.
        strip->configureAction([screen](const std::vector<std::string>& ids) {
            if (auto self = screen.lock()) self->openShortcut(ids);
        });
        header_->addArrangedSubview(spacer(8));
        strip->startLoading();
    }

    // The menu's error, the cached-content notice and the retry button stand in the screen's margins.
    auto notices = std::make_shared<sdk::StackView>();
    notices->axis = sdk::StackView::Axis::vertical;
    notices->spacing = 4;
    notices->isLayoutMarginsRelativeArrangement = true;
    notices->layoutMargins = sdk::EdgeInsets{0, 16, 0, 16};
    header_->addArrangedSubview(notices);
    // The three notices start hidden. showMenuError and showCachedNotice reveal them, and
    // reloadShortcuts or a tap on retry hides them again.
    menuError_ = label(HomeIdentifiers::menuError);
    menuError_->numberOfLines = 0;
    menuError_->setHidden(true);
    notices->addArrangedSubview(menuError_);
    cachedNotice_ = label(HomeIdentifiers::cachedNotice);
    cachedNotice_->numberOfLines = 0;
    cachedNotice_->font = sdk::Font::systemFont(14);
    cachedNotice_->textColor = sdk::Color::secondaryLabel();
    cachedNotice_->setHidden(true);
    notices->addArrangedSubview(cachedNotice_);
    menuRetry_ = button(HomeIdentifiers::menuRetry, localizedForStoredCountry(retryKey));
    menuRetry_->setHidden(true);
    std::weak_ptr<ZVHomeViewController> weak = std::static_pointer_cast<ZVHomeViewController>(shared_from_this());
    // A retry first clears the old messages and then asks for the menu again. The answer comes
    // through the callbacks set in bindViewModel, so a second failure shows the error and the
    // button anew.
    menuRetry_->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) {
                self->menuError_->setHidden(true);
                self->menuRetry_->setHidden(true);
                self->cachedNotice_->setHidden(true);
                self->viewModel_->loadMenu();
            }
        },
        sdk::ControlEvent::touchUpInside);
    notices->addArrangedSubview(menuRetry_);

    // The results of the load started here are queued on the main queue. Even an immediate answer
    // is therefore handled after this method has finished, when stories and cards are in place.
    bindViewModel();
    setUpAnalyticsUser();
    setUpStories();
    setUpCards();
    // The titles are set on a later turn of the main queue, when the navigation controller is
    // looked up. Both its tab item and the screen's own item get the text, so they agree whichever
    // one the tab bar shows.
    sdk::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        const std::string title = tabTitle();
        if (auto navigation = self->navigationController()) navigation->tabBarItem().title = title;
        self->tabBarItem().title = title;
    });
}

// Connects the view model's results to the screen and then starts the menu load. The view model
// may answer from another thread, so each callback moves to the main queue before it touches a
// view.
void ZVHomeViewController::bindViewModel() {
    std::weak_ptr<ZVHomeViewController> weak = std::static_pointer_cast<ZVHomeViewController>(shared_from_this());
    viewModel_->onUnreadNotificationsDidLoad = [weak](int64_t count) {
        // The weak pointer is passed on and locked a second time on the main queue. A screen
        // released between the two steps is skipped rather than kept alive by the pending work.
        sdk::DispatchQueue::main().async([weak, count] {
            if (auto self = weak.lock()) self->showBadge(count);
        });
    };
    viewModel_->didSetShortcutPaths = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->reloadShortcuts();
        });
    };
    viewModel_->onMenuFailed = [weak](const std::string& message) {
        sdk::DispatchQueue::main().async([weak, message] {
            if (auto self = weak.lock()) self->showMenuError(message);
        });
    };
    viewModel_->onMenuShownFromCache = [weak] {
        sdk::DispatchQueue::main().async([weak] {
            if (auto self = weak.lock()) self->showCachedNotice();
        });
    };
    // The signed-in user is fetched again (nothing waits for her).
    if (viewModel_->homeSettings().loadUser && refreshUser) refreshUser();
    // Comes after the callbacks are set, because a load that answers at once would otherwise find
    // no one listening.
    viewModel_->loadMenu();
}

// Without a readable stored user nothing is reported and the monitor keeps the identity it had.
// The record for the analytics hook takes an empty country code when no source for it is set.
void ZVHomeViewController::setUpAnalyticsUser() {
    const auto user = zv_home_view_controller::storedUser();
    if (!user) return;
    if (updateAnalyticsUser) updateAnalyticsUser(ZVHomeAnalyticsUser::of(*user, countryCodeISO ? countryCodeISO() : std::string()));
    // The monitor receives the user's code as decimal text, so code 1234 becomes "1234". It is
    // told even when no analytics hook is set.
    sdk::analytics::UserActionMonitor::shared().identifyUser(std::to_string(user->code));
}

// Runs at every appearance, so whatever it starts must bear repeating: the bell guards itself,
// while the notifications and the version check are requested again. The session test stands
// before the kept link, so a session that has just ended gets no offer.
void ZVHomeViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    // The settings say whether the bar is visible and the view asks whether it is hidden, hence
    // the negation. It is set again here because the tab bar is shared with the other tabs.
    if (auto tabs = tabBarController()) tabs->tabBar()->setHidden(!viewModel_->homeSettings().isTabBarVisible);
    // The home tab's bar in its own colours on every appearance: a screen pushed over the home
    // paints the shared bar its way, and the home comes back as it was (its logo reads on it).
    if (auto home = Hovera::homeNavigationController(*this)) {
        VizDS::ui::configureAppBar(*home, VizDS::AppBarColor::primary, VizDS::ui::AppBarContentType::ofText(""));
        VizDS::ui::configureAppBarElevation(*home, true);
    }
    // The bell is set up before the count is requested, so that showBadge finds something to put
    // the number on.
    setUpNotificationsItem();
    viewModel_->loadNotifications();
    std::weak_ptr<ZVHomeViewController> weak = std::static_pointer_cast<ZVHomeViewController>(shared_from_this());
    // The answer may come after the screen has gone or from another thread, so it goes through a
    // weak pointer and the main queue. A negative answer ends at once and queues nothing.
    viewModel_->checkAppVersion([weak](bool show) {
        if (!show) return;
        sdk::DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (self && self->presentUpdateAlert) self->presentUpdateAlert(*self);
        });
    });
    // A session past its age ends here, and nothing is offered to her any more.
    if (endExpiredSession && endExpiredSession()) return;
    // The link kept while she was not signed in is offered as the home appears.
    if (deeplink) {
        // The root is set before the alert is requested, and again at each appearance that gets
        // this far, so the link does not rely on an earlier tab bar. No alert means there is
        // nothing to offer.
        deeplink->rootViewController = tabBarController();
        if (auto alert = deeplink->showPendingAlert()) present(alert, true);
    }
}

// Logs the screen view and asks the rating question here rather than in viewWillAppear, since a
// link alert presented there can now be seen as the presented controller.
void ZVHomeViewController::viewDidAppear(bool animated) {
    ZVViewController::viewDidAppear(animated);
    if (logScreenView) logScreenView(std::string(homeTag), "ZVHomeViewController");
    std::weak_ptr<ZVHomeViewController> weak = std::static_pointer_cast<ZVHomeViewController>(shared_from_this());
    // The rating question needs the home free: over the kept link's offer it could not show, yet
    // would count as asked for four months. It is then asked at the next appearance.
    const bool homeIsFree = !presentedViewController();
    // The third argument is evaluated from left to right: with something already presented,
    // requestRating is not called at all. A missing clock hook falls back to the current time.
    presentRatingIfDue(sdk::UserDefaults::standard(), now ? now() : sdk::Date::now(),
                       homeIsFree && requestRating && requestRating(),
                       [weak](int) {
                           // The number passed in is not used; the prompt hook receives just the
                           // screen, and the default one opens the first rating step.
                           if (auto self = weak.lock(); self && self->presentRatingPrompt) self->presentRatingPrompt(*self);
                       });
}

// Places the bell in one of two ways, depending on the navigation controller around the screen.
// showBadge makes the same distinction, so a change to one must be matched in the other.
void ZVHomeViewController::setUpNotificationsItem() {
    // The bell is added once: a navigation item that already has right-hand buttons keeps them.
    if (!navigationItem().rightBarButtonItems.empty() || !viewModel_->homeSettings().loadNotifications) return;
    std::weak_ptr<ZVHomeViewController> weak = std::static_pointer_cast<ZVHomeViewController>(shared_from_this());
    // Within the home's own navigation the controller draws the bell from this description, and
    // bell_ stays null. The action holds a weak pointer, so the bar does not keep the screen
    // alive.
    if (auto home = std::dynamic_pointer_cast<Hovera::HomeNavigationController>(navigationController())) {
        home->configureNavigationItems({Hovera::HomeNavigationItem(Hovera::HomeItem::notifications, [weak] {
            if (auto self = weak.lock()) {
                self->openNotifications();
                self->trackTopBarClick(std::string(notificationsLabel));
            }
        })});
        return;
    }
    // Outside the home tab's own navigation the screen puts the same bell into its bar itself.
    bell_ = std::make_shared<VizDS::ui::IconBarButtonItem>(VizDSIcons::getIcon("outlined-alert-notification"), [weak] {
        if (auto self = weak.lock()) {
            self->openNotifications();
            self->trackTopBarClick(std::string(notificationsLabel));
        }
    });
    // bell_ is kept as a member so that showBadge can reach the button later.
    bell_->accessibilityIdentifier = std::string(HomeIdentifiers::notifications);
    navigationItem().rightBarButtonItems = {bell_};
}

// Sends one selectContent event in which content type and category are both "top_bar" and the
// label names the button. The impersonation flag travels as the text "true" or "false", not as a
// boolean, and counts as false when no hook is set.
void ZVHomeViewController::trackTopBarClick(const std::string& label) {
    if (!logEvent) return;
    using Metrivo::MetrivoParamsKeysConstants;
    namespace keys = Metrivo::metrivoParamsKeysConstants;
    const bool impersonated = isImpersonated && isImpersonated();
    logEvent(Metrivo::MetrivoEventsConstants::selectContent,
             {{std::string(keys::rawValue(MetrivoParamsKeysConstants::contentType)), std::string("top_bar")},
              {std::string(keys::rawValue(MetrivoParamsKeysConstants::category)), std::string("top_bar")},
              {std::string(keys::rawValue(MetrivoParamsKeysConstants::action)), std::string("click")},
              {std::string(keys::rawValue(MetrivoParamsKeysConstants::label)), label},
              {std::string(keys::rawValue(MetrivoParamsKeysConstants::impersonated)), std::string(impersonated ? "true" : "false")}});
}

// The count goes to the home navigation when there is one and otherwise to the screen's own bell.
// With neither, as when the settings leave the bell out, it is dropped.
void ZVHomeViewController::showBadge(int64_t count) {
    if (auto home = std::dynamic_pointer_cast<Hovera::HomeNavigationController>(navigationController())) {
        home->configureNotificationsBadge(static_cast<int>(count));
        return;
    }
    if (bell_) bell_->setBadgeValue(static_cast<int>(count));
}

// Shows the message as the view model gives it and offers the retry with it. Shortcuts that are
// already on screen stay there.
void ZVHomeViewController::showMenuError(const std::string& message) {
    menuError_->setText(message);
    menuError_->setHidden(false);
    menuRetry_->setHidden(false);
}

// The retry button appears here too, so a user who sees saved content can ask for a fresh menu. As
// elsewhere, a text equal to its key means the built-in sentence is used.
void ZVHomeViewController::showCachedNotice() {
    const auto text = localizedForStoredCountry(cachedNoticeKey);
    cachedNotice_->setText(text == cachedNoticeKey ? std::string("Sin conexión: estás viendo la última información guardada.") : text);
    cachedNotice_->setHidden(false);
    menuRetry_->setHidden(false);
}

// Runs when the view model has new shortcut paths: hands them to the strip and makes it load them.
void ZVHomeViewController::reloadShortcuts() {
    if (const auto& strip = shortcutsView()) {
        // The paths go in before the load, which works from them.
        strip->configurePaths(viewModel_->shortcutsPaths());
        strip->loadShortcuts();
    }
    // New paths clear the error, the retry button and the cached notice. The callbacks run in the
    // order they were queued, so a cached notice stays visible when it is reported after the paths
    // and is wiped when it is reported before them.
    menuError_->setHidden(true);
    menuRetry_->setHidden(true);
    cachedNotice_->setHidden(true);
}

// Without a menu source the tap does nothing. The source gets a weak pointer to this screen, so
// passing it does not extend the screen's life.
void ZVHomeViewController::openShortcut(const std::vector<std::string>& ids) {
    if (const auto& menu = viewModel_->menuSource()) menu->openShortcut(ids, weak_from_this());
}

// Adds the stories as a child controller under the notices; without a stories view model the
// header simply ends there.
void ZVHomeViewController::setUpStories() {
    if (!storiesViewModel_) return;
    stories_ = std::make_shared<ZVStoriesHighlightViewController>(storiesViewModel_);
    // The configuration runs before the child's view is first used in this method, so the view can
    // be built with it applied.
    if (configureStories_) configureStories_(*stories_);
    // The calls keep the usual order for containment: add the child, place its view, then tell it
    // that the move is complete.
    addChild(stories_);
    stories_->view()->accessibilityIdentifier = std::string(HomeIdentifiers::stories);
    stories_->view()->translatesAutoresizingMaskIntoConstraints = false;
    header_->addArrangedSubview(stories_->view());
    stories_->didMoveToParent(shared_from_this());
}

// Connects the card kit to this screen: handler, delegates, manager, then load. It needs both the
// settings and the card table, which viewDidLoad creates from those same settings.
void ZVHomeViewController::setUpCards() {
    if (!cardSettings_ || !cardsTable_) return;
    // The screen must own the handler through this member, because configureCardManager is given a
    // weak pointer to it. With a local variable the callbacks would stop when this method
    // returned.
    cardsHandler_ = std::make_shared<ZVHomeCardsHandler>();
    // The tracker is copied now, unlike the event hooks below, which are looked up at each event.
    // A tracker set after the view has loaded does not reach the cards.
    cardsHandler_->trackCardEvent = cardEventTracker_;
    std::weak_ptr<ZVHomeViewController> screen = std::static_pointer_cast<ZVHomeViewController>(shared_from_this());
    // The cards' named events and hits go where the home's own go, read when they are sent.
    cardsHandler_->logEvent = [screen](Metrivo::MetrivoEventsConstants event, const Metrivo::MetrivoParams& parameters) {
        if (auto self = screen.lock(); self && self->logEvent) self->logEvent(event, parameters);
    };
    cardsHandler_->sendEvent = [screen](const std::string& category, const std::string& action) {
        if (auto self = screen.lock(); self && self->sendEvent) self->sendEvent(category, action, "");
    };
    // A screen that has gone, or one without the hook, counts as not impersonated.
    cardsHandler_->isImpersonated = [screen] {
        auto self = screen.lock();
        return self && self->isImpersonated && self->isImpersonated();
    };
    // A card's link opens in the in-app browser from the screen the kit hands over, or from the
    // key window's root screen when it hands none.
    cardsHandler_->openURL = [](const std::string& url, sdk::ViewController* from) {
        // The raw pointer is turned into an owning one for the time of the presentation. If no
        // shared pointer owns that controller, the lock gives null and the root screen is used.
        std::shared_ptr<sdk::ViewController> presenter = from ? from->weak_from_this().lock() : nullptr;
        if (!presenter) {
            auto window = sdk::Window::keyWindow();
            presenter = window ? window->rootViewController() : nullptr;
        }
        // With neither a usable screen nor a key window that has a root, the link is not opened.
        if (!presenter) return;
        auto browser = std::make_shared<sdk::SafariViewController>(url);
        browser->view()->accessibilityIdentifier = std::string(HomeIdentifiers::webPage);
        presenter->present(browser, true);
    };
    // One handler fills both delegate roles. Delegates and manager are in place before the load,
    // so its first callbacks are not missed.
    cardsTable_->setDelegates(cardsHandler_, cardsHandler_);
    auto manager = std::make_shared<sdk::cards::JXTableViewManager>();
    configureCardManager(*manager, *cardSettings_, cardsHandler_);
    cardsTable_->setManager(manager);
    // The kit asks for two text conversions, and both return their input unchanged.
    const auto passThrough = [](const std::string& text) { return text; };
    // Without a user code no load is started, so the table shows its header and no cards.
    if (cardSettings_->userCode) cardsTable_->load(std::to_string(*cardSettings_->userCode), passThrough, passThrough);
}

// Tries three sources in turn: the screen made by the hook, the registered scene, then the pending
// page. Outside a navigation controller there is nowhere to push, so the tap has no effect.
void ZVHomeViewController::openNotifications() {
    auto navigation = navigationController();
    if (!navigation) return;
    // The inbox is the notifications feature's scene; until it is registered the bell opens the
    // pending page, not nothing.
    // The inbox opens over the notifications the home loaded last.
    std::shared_ptr<sdk::ViewController> inbox =
        makeNotificationsScreen ? makeNotificationsScreen(viewModel_ ? viewModel_->notifications() : std::vector<ZVNotification>{}) : nullptr;
    // Also reached when the hook exists but returns null, so a hook may decline and leave the
    // choice to the scene lookup.
    if (!inbox) {
        const auto title = localizedForStoredCountry(notificationsTitleKey);
        inbox = homeSceneOrPending(kStoryboardName, notificationsScene, HomePendingIdentifiers::notifications,
                                   title == notificationsTitleKey ? std::string("Notificaciones") : title);
    }
    navigation->pushViewController(inbox, true);
}

// Sets the way out of the news page, used both after the button and when there is no page to show.
// It is a function member, so it can be replaced after construction.
ZVNewsViewController::ZVNewsViewController(std::shared_ptr<ZVNewsViewModel> viewModel) : viewModel_(std::move(viewModel)) {
    baseViewModel = viewModel_;
    goHome = [] {
        auto& router = ZVRouter::shared();
        // The state is changed before the root is replaced, so code that runs while the new root
        // is being built already reads home.
        router.currentState = ZVAppState::home;
        router.setRootViewController(std::string(RootScenes::home), std::string(RootScenes::mainStoryboard));
    };
}

// Builds the page once and leaves its texts empty; showNews fills them. The request itself is made
// in viewWillAppear, after the callback at the end of this method has been set.
void ZVNewsViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(HomeIdentifiers::newsScreen);
    view()->setBackgroundColor(sdk::Color::whiteColor());
    // The picture, the title and the text from the top of the safe area; the button at its foot.
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::vertical;
    stack->spacing = 16;
    stack->translatesAutoresizingMaskIntoConstraints = false;
    view()->addSubview(stack);
    newsImageView_ = std::make_shared<sdk::ImageView>();
    newsImageView_->contentMode = sdk::ContentMode::scaleAspectFill;
    // Tinted while the picture loads, or when it cannot.
    newsImageView_->setBackgroundColor(sdk::Color::rgb255(247, 240, 229));
    newsImageView_->layer()->cornerRadius = 5;
    // The picture fills its frame and may overflow it, so it must be clipped; without this the
    // rounded corners would not show on it.
    newsImageView_->layer()->masksToBounds = true;
    newsImageView_->translatesAutoresizingMaskIntoConstraints = false;
    titleLabel_ = label(HomeIdentifiers::newsTitle);
    titleLabel_->font = sdk::Font::systemFont(22, sdk::Font::Weight::bold);
    titleLabel_->numberOfLines = 0;
    descriptionLabel_ = label(HomeIdentifiers::newsDescription);
    descriptionLabel_->font = sdk::Font::systemFont(16);
    descriptionLabel_->numberOfLines = 0;
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{newsImageView_, titleLabel_, descriptionLabel_})
        stack->addArrangedSubview(v);
    continueButton_ = std::make_shared<JXButton>();
    continueButton_->typeButton = TypeButton::zodod;
    continueButton_->applyTypeStyle();
    continueButton_->setTitle(std::string(continueTitle), sdk::normal);
    continueButton_->accessibilityIdentifier = std::string(HomeIdentifiers::newsContinue);
    continueButton_->translatesAutoresizingMaskIntoConstraints = false;
    view()->addSubview(continueButton_);
    auto safe = view()->safeAreaLayoutGuide();
    // The stack hangs from the top and may not come closer to the button than the margin, so long
    // text cannot run under it. The picture's height is 0.6 of its width: 300 wide gives 180 high.
    sdk::Constraint::activate({stack->topAnchor().constraintEqualTo(safe->topAnchor(), margin),
                               stack->leadingAnchor().constraintEqualTo(safe->leadingAnchor(), margin),
                               stack->trailingAnchor().constraintEqualTo(safe->trailingAnchor(), -margin),
                               stack->bottomAnchor().constraintLessThanOrEqualTo(continueButton_->topAnchor(), -margin),
                               newsImageView_->heightAnchor().constraintEqualTo(newsImageView_->widthAnchor(), 0.6, 0),
                               continueButton_->leadingAnchor().constraintEqualTo(safe->leadingAnchor(), margin),
                               continueButton_->trailingAnchor().constraintEqualTo(safe->trailingAnchor(), -margin),
                               continueButton_->bottomAnchor().constraintEqualTo(safe->bottomAnchor(), -margin),
                               continueButton_->heightAnchor().constraintEqualToConstant(continueHeight)});
    loadingView_->accessibilityIdentifier = std::string(HomeIdentifiers::newsLoading);
    std::weak_ptr<ZVNewsViewController> weak = std::static_pointer_cast<ZVNewsViewController>(shared_from_this());
    // The screen owns the button and the button owns this action, so the action holds the screen
    // weakly.
    continueButton_->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->didTouchContinue();
        },
        sdk::ControlEvent::touchUpInside);
    viewModel_->didLoadNews = [weak](const std::optional<ZVNews>& news) {
        if (auto self = weak.lock()) self->showNews(news);
    };
}

// The news is requested at each appearance, with the loading view put up before the request so
// that a quick answer can take it down again. The navigation bar is hidden without animation.
void ZVNewsViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    // The loading view covers the screen until the page arrives.
    startLoading();
    viewModel_->loadNews();
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, false);
}

// There is no separate flag: the loading view counts as active while it sits in some parent view.
bool ZVNewsViewController::isLoading() const { return loadingView_->superview() != nullptr; }

// Fills the page and uncovers it, or leaves for home when there is no news or the news has no
// picture address. A title or text alone is therefore not enough to show the page.
void ZVNewsViewController::showNews(const std::optional<ZVNews>& news) {
    if (!news || !news->url) {
        // The loading view is left up on this path, so the unfilled page is not uncovered before
        // the root changes.
        if (goHome) goHome();
        return;
    }
    titleLabel_->setText(news->title.value_or(""));
    descriptionLabel_->setText(news->_description.value_or(""));
    // The image view is held weakly, so a slow download does not keep it alive. A failed one
    // leaves the tinted background.
    std::weak_ptr<sdk::ImageView> image = newsImageView_;
    sdk::ImageLoader::shared().load(*news->url, [image](const sdk::Result<sdk::Image, sdk::Error>& result) {
        if (auto view = image.lock(); view && result.isSuccess()) view->setImage(result.value());
    });
    // Does not wait for the picture: the texts become readable at once and the image appears when
    // it arrives.
    stopLoading();
}

// The seen version is saved before leaving, because goHome replaces the root and may release this
// screen. Going home from showNews saves nothing.
void ZVNewsViewController::didTouchContinue() {
    viewModel_->saveSeenVersion();
    if (goHome) goHome();
}

namespace {
// The home's link object over the standard preferences, and its screen view.
void configureHomeScreen(ZVHomeViewController& screen, const ZVHomeEnvironment& environment) {
    // Without a navigator factory the screen gets no link object here, and viewWillAppear then
    // skips the offer of a kept link.
    if (environment.makeNavigatorFactory)
        screen.deeplink = std::make_shared<Deeplink>(
            environment.makeNavigatorFactory(), nullptr,
            std::make_shared<VizCommon::VizPersistenceManager>(VizCommon::UserDefaultsPersistenceProvider::standard()));
    screen.logScreenView = environment.logScreenView;
    // The event log and the country code have defaults from the constructor, so they are replaced
    // when the environment provides them and kept otherwise. The hooks copied without a test have
    // no such default.
    if (environment.logEvent) screen.logEvent = environment.logEvent;
    screen.sendEvent = environment.sendEvent;
    screen.makeNotificationsScreen = environment.makeNotificationsScreen;
    screen.updateAnalyticsUser = environment.updateAnalyticsUser;
    if (environment.countryCodeISO) screen.countryCodeISO = environment.countryCodeISO;
}
}  // namespace

// Registers three scenes: the tab bar with the home in it, the home on its own, and the news page.
// The factories run when a scene is requested, so registering creates no screen, and a later
// request makes new view models.
void registerHomeScenes(ZVHomeEnvironment environment) {
    // The three factories share one environment. Their captured pointers keep it alive after this
    // function returns, for as long as the factories stay registered.
    auto shared = std::make_shared<ZVHomeEnvironment>(std::move(environment));
    sdk::Storyboard::registerFactory(std::string(RootScenes::mainStoryboard), std::string(RootScenes::home), [shared] {
        auto tabs = std::make_shared<ZVTabBarController>();
        std::vector<std::shared_ptr<sdk::ViewController>> controllers;
        if (shared->makeViewModel) {
            // Cards, tracker and stories are attached right after construction, because
            // viewDidLoad reads them once and does not look again.
            auto screen = std::make_shared<ZVHomeViewController>(shared->makeViewModel());
            if (shared->makeCardSettings)
                if (auto settings = shared->makeCardSettings()) screen->attachCards(std::move(*settings));
            if (shared->trackCardEvent) screen->setCardEventTracker(shared->trackCardEvent);
            if (shared->makeStoriesViewModel) screen->attachStories(shared->makeStoriesViewModel(), shared->configureStories);
            configureHomeScreen(*screen, *shared);
            auto home = std::make_shared<Hovera::HomeNavigationController>(screen);
            home->setTabBarItem(sdk::TabBarItem(ZVHomeViewController::tabTitle(),
                                                sdk::Image::named(std::string(ZVTabBarController::homeImage))));
            // The home goes in first, so it takes the leftmost tab and the others follow in the
            // order they are given. Without a view model maker there is no home tab and the others
            // move up.
            controllers.push_back(home);
        }
        if (shared->makeOtherTabs)
            for (auto& tab : shared->makeOtherTabs()) controllers.push_back(std::move(tab));
        tabs->setViewControllers(controllers);
        return tabs;
    });
    sdk::Storyboard::registerFactory(std::string(RootScenes::mainStoryboard),
                                     std::string(ZVTabBarController::homeViewControllerIdentifier), [shared] {
                                         auto screen = std::make_shared<ZVHomeViewController>(
                                             shared->makeViewModel ? shared->makeViewModel() : nullptr);
                                         // This scene gets the same hooks as the tabbed home but
                                         // no cards or stories, so its table has a header and no
                                         // rows.
                                         configureHomeScreen(*screen, *shared);
                                         return screen;
                                     });
    sdk::Storyboard::registerFactory(std::string(RootScenes::newsStoryboard), std::string(RootScenes::news), [shared] {
        return std::make_shared<ZVNewsViewController>(shared->makeNewsViewModel ? shared->makeNewsViewModel() : nullptr);
    });
}

}  // namespace Zadovov
