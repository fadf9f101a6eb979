// ZVHomeViewController.cpp — the home and news screens, built in code, and their scenes.
#include "features/home/ZVHomeViewController.h"

#include <algorithm>

#include <Hovera/HomeNavigationController.h>
#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/ImageLoader.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/home/ZVHomePendingViewController.h"
#include "features/home/ZVHomeShortcutButton.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVRouter.h"
#include "platform/shell/ZVTabBarController.h"

namespace Zadovov {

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

ZVHomeViewController::ZVHomeViewController(std::shared_ptr<ZVHomeViewModel> viewModel)
    : viewModel_(std::move(viewModel)) {
    baseViewModel = viewModel_;
    setTagType(std::string(homeTag));
    presentUpdateAlert = [](ZVHomeViewController& screen) { presentHomeUpdateAlert(screen); };
}

std::string ZVHomeViewController::tabTitle() {
    auto title = localizedForStoredCountry(tabTitleKey);
    return title == tabTitleKey ? std::string("Inicio") : title;
}

void ZVHomeViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(HomeIdentifiers::screen);
    header_ = std::make_shared<sdk::StackView>();
    header_->axis = sdk::StackView::Axis::vertical;
    header_->translatesAutoresizingMaskIntoConstraints = false;
    view()->addSubview(header_);
    // The header fills the screen between its bars.
    auto safe = view()->safeAreaLayoutGuide();
    sdk::Constraint::activate({header_->topAnchor().constraintEqualTo(safe->topAnchor()),
                               header_->leadingAnchor().constraintEqualTo(safe->leadingAnchor()),
                               header_->trailingAnchor().constraintEqualTo(safe->trailingAnchor()),
                               header_->bottomAnchor().constraintEqualTo(safe->bottomAnchor())});

    shortcutsView_ = std::make_shared<sdk::StackView>();
    shortcutsView_->accessibilityIdentifier = std::string(HomeIdentifiers::shortcuts);
    shortcutsView_->spacing = 8;
    // The shortcuts scroll sideways when there are more than the screen's width holds.
    auto shortcutsRow = std::make_shared<sdk::ScrollView>();
    shortcutsRow->showsHorizontalScrollIndicator = false;
    // The row stands 16 points under the header's top, at least 100 high, with 8 points under it.
    auto spacer = [](double height) {
        auto view = std::make_shared<sdk::View>();
        view->translatesAutoresizingMaskIntoConstraints = false;
        view->heightAnchor().constraintEqualToConstant(height)->setActive(true);
        return view;
    };
    header_->addArrangedSubview(spacer(16));
    header_->addArrangedSubview(shortcutsRow);
    shortcutsRow->heightAnchor().constraintGreaterThanOrEqualToConstant(100)->setActive(true);
    header_->addArrangedSubview(spacer(8));
    shortcutsView_->translatesAutoresizingMaskIntoConstraints = false;
    shortcutsRow->addSubview(shortcutsView_);
    sdk::Constraint::activate({shortcutsView_->topAnchor().constraintEqualTo(shortcutsRow->topAnchor()),
                               shortcutsView_->leadingAnchor().constraintEqualTo(shortcutsRow->leadingAnchor(), 16),
                               shortcutsView_->trailingAnchor().constraintEqualTo(shortcutsRow->trailingAnchor(), -16),
                               shortcutsView_->bottomAnchor().constraintEqualTo(shortcutsRow->bottomAnchor()),
                               shortcutsView_->heightAnchor().constraintEqualTo(shortcutsRow->heightAnchor())});

    // The menu's error, the cached-content notice and the retry button stand in the screen's margins.
    auto notices = std::make_shared<sdk::StackView>();
    notices->axis = sdk::StackView::Axis::vertical;
    notices->spacing = 4;
    notices->isLayoutMarginsRelativeArrangement = true;
    notices->layoutMargins = sdk::EdgeInsets{0, 16, 0, 16};
    header_->addArrangedSubview(notices);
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

    bindViewModel();
    setUpStories();
    setUpCards();
    sdk::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        const std::string title = tabTitle();
        if (auto navigation = self->navigationController()) navigation->tabBarItem().title = title;
        self->tabBarItem().title = title;
    });
}

void ZVHomeViewController::bindViewModel() {
    std::weak_ptr<ZVHomeViewController> weak = std::static_pointer_cast<ZVHomeViewController>(shared_from_this());
    viewModel_->onUnreadNotificationsDidLoad = [weak](int64_t count) {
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
    viewModel_->loadMenu();
}

void ZVHomeViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (auto tabs = tabBarController()) tabs->tabBar()->setHidden(!viewModel_->homeSettings().isTabBarVisible);
    setUpNotificationsItem();
    viewModel_->loadNotifications();
    std::weak_ptr<ZVHomeViewController> weak = std::static_pointer_cast<ZVHomeViewController>(shared_from_this());
    viewModel_->checkAppVersion([weak](bool show) {
        if (!show) return;
        sdk::DispatchQueue::main().async([weak] {
            auto self = weak.lock();
            if (self && self->presentUpdateAlert) self->presentUpdateAlert(*self);
        });
    });
}

void ZVHomeViewController::setUpNotificationsItem() {
    // The bell is added once: a navigation item that already has right-hand buttons keeps them.
    if (!navigationItem().rightBarButtonItems.empty() || !viewModel_->homeSettings().loadNotifications) return;
    std::weak_ptr<ZVHomeViewController> weak = std::static_pointer_cast<ZVHomeViewController>(shared_from_this());
    if (auto home = std::dynamic_pointer_cast<Hovera::HomeNavigationController>(navigationController())) {
        home->configureNavigationItems({Hovera::HomeNavigationItem(Hovera::HomeItem::notifications, [weak] {
            if (auto self = weak.lock()) self->openNotifications();
        })});
        return;
    }
    // Outside the home tab's own navigation the screen puts the same bell into its bar itself.
    bell_ = std::make_shared<VizDS::ui::IconBarButtonItem>(VizDSIcons::getIcon("outlined-alert-notification"), [weak] {
        if (auto self = weak.lock()) self->openNotifications();
    });
    bell_->accessibilityIdentifier = std::string(HomeIdentifiers::notifications);
    navigationItem().rightBarButtonItems = {bell_};
}

void ZVHomeViewController::showBadge(int64_t count) {
    if (auto home = std::dynamic_pointer_cast<Hovera::HomeNavigationController>(navigationController())) {
        home->configureNotificationsBadge(static_cast<int>(count));
        return;
    }
    if (bell_) bell_->setBadgeValue(static_cast<int>(count));
}

void ZVHomeViewController::showMenuError(const std::string& message) {
    menuError_->setText(message);
    menuError_->setHidden(false);
    menuRetry_->setHidden(false);
}

void ZVHomeViewController::showCachedNotice() {
    const auto text = localizedForStoredCountry(cachedNoticeKey);
    cachedNotice_->setText(text == cachedNoticeKey ? std::string("Sin conexión: estás viendo la última información guardada.") : text);
    cachedNotice_->setHidden(false);
    menuRetry_->setHidden(false);
}

void ZVHomeViewController::reloadShortcuts() {
    for (const auto& old : shortcutsView_->arrangedSubviews()) shortcutsView_->removeArrangedSubview(old), old->removeFromSuperview();
    const auto& menu = viewModel_->menuSource();
    std::weak_ptr<ZVHomeViewController> weak = std::static_pointer_cast<ZVHomeViewController>(shared_from_this());
    std::vector<std::string> shown;
    for (const auto& path : viewModel_->shortcutsPaths()) {
        // One button per entry, also when the menu names it twice.
        if (std::find(shown.begin(), shown.end(), path) != shown.end()) continue;
        shown.push_back(path);
        const auto title = menu ? menu->shortcutTitle(path) : std::nullopt;
        if (!title || title->empty()) continue;
        std::optional<std::string> glyph;
        if (const auto icon = menu->shortcutIcon(path)) glyph = VizDSIcons::getIcon(*icon);
        auto shortcut = ZVHomeShortcutButton::make(*title, glyph);
        shortcut->accessibilityIdentifier = std::string(HomeIdentifiers::shortcutPrefix) + path;
        shortcut->addAction(
            [weak, path](sdk::Control&) {
                if (auto self = weak.lock()) self->openShortcut({path});
            },
            sdk::ControlEvent::touchUpInside);
        shortcutsView_->addArrangedSubview(shortcut);
    }
    menuError_->setHidden(true);
    menuRetry_->setHidden(true);
    cachedNotice_->setHidden(true);
}

void ZVHomeViewController::openShortcut(const std::vector<std::string>& ids) {
    if (const auto& menu = viewModel_->menuSource()) menu->openShortcut(ids, weak_from_this());
}

void ZVHomeViewController::setUpStories() {
    if (!storiesViewModel_) return;
    stories_ = std::make_shared<ZVStoriesHighlightViewController>(storiesViewModel_);
    if (configureStories_) configureStories_(*stories_);
    addChild(stories_);
    stories_->view()->accessibilityIdentifier = std::string(HomeIdentifiers::stories);
    header_->addArrangedSubview(stories_->view());
    stories_->didMoveToParent(shared_from_this());
}

void ZVHomeViewController::setUpCards() {
    if (!cardSettings_) return;
    cardsTable_ = std::make_shared<sdk::cards::JXTableViewController>();
    cardsTable_->accessibilityIdentifier = std::string(HomeIdentifiers::cards);
    cardsHandler_ = std::make_shared<ZVHomeCardsHandler>();
    cardsHandler_->trackCardEvent = cardEventTracker_;
    std::weak_ptr<ZVHomeViewController> screen = std::static_pointer_cast<ZVHomeViewController>(shared_from_this());
    // A card's link opens in the in-app browser over the home.
    cardsHandler_->openURL = [screen](const std::string& url, sdk::ViewController*) {
        auto self = screen.lock();
        if (!self) return;
        auto browser = std::make_shared<sdk::SafariViewController>(url);
        browser->view()->accessibilityIdentifier = std::string(HomeIdentifiers::webPage);
        self->present(browser, true);
    };
    cardsTable_->setDelegates(cardsHandler_, cardsHandler_);
    auto manager = std::make_shared<sdk::cards::JXTableViewManager>();
    configureCardManager(*manager, *cardSettings_, cardsHandler_);
    cardsTable_->setManager(manager);
    header_->addArrangedSubview(cardsTable_);
    const auto passThrough = [](const std::string& text) { return text; };
    if (cardSettings_->userCode) cardsTable_->load(std::to_string(*cardSettings_->userCode), passThrough, passThrough);
}

void ZVHomeViewController::openNotifications() {
    auto navigation = navigationController();
    if (!navigation) return;
    // The inbox is the notifications feature's scene; until it is registered the bell opens the
    // pending page, not nothing.
    const auto title = localizedForStoredCountry(notificationsTitleKey);
    navigation->pushViewController(homeSceneOrPending(kStoryboardName, notificationsScene, HomePendingIdentifiers::notifications,
                                                      title == notificationsTitleKey ? std::string("Notificaciones") : title),
                                   true);
}

ZVNewsViewController::ZVNewsViewController(std::shared_ptr<ZVNewsViewModel> viewModel) : viewModel_(std::move(viewModel)) {
    baseViewModel = viewModel_;
    goHome = [] {
        auto& router = ZVRouter::shared();
        router.currentState = ZVAppState::home;
        router.setRootViewController(std::string(RootScenes::home), std::string(RootScenes::mainStoryboard));
    };
}

void ZVNewsViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(HomeIdentifiers::newsScreen);
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::vertical;
    stack->setFrame(view()->bounds());
    view()->addSubview(stack);
    titleLabel_ = label(HomeIdentifiers::newsTitle);
    descriptionLabel_ = label(HomeIdentifiers::newsDescription);
    newsImageView_ = std::make_shared<sdk::ImageView>();
    newsImageView_->layer()->cornerRadius = 5;
    newsImageView_->layer()->masksToBounds = true;
    continueButton_ = button(HomeIdentifiers::newsContinue, std::string(continueTitle));
    loading_ = label(HomeIdentifiers::newsLoading);
    loading_->setText("…");
    std::weak_ptr<ZVNewsViewController> weak = std::static_pointer_cast<ZVNewsViewController>(shared_from_this());
    continueButton_->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->didTouchContinue();
        },
        sdk::ControlEvent::touchUpInside);
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{titleLabel_, descriptionLabel_, newsImageView_, continueButton_, loading_})
        stack->addArrangedSubview(v);
    viewModel_->didLoadNews = [weak](const std::optional<ZVNews>& news) {
        if (auto self = weak.lock()) self->showNews(news);
    };
}

void ZVNewsViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    loading_->setHidden(false);
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, false);
    viewModel_->loadNews();
}

bool ZVNewsViewController::isLoading() const { return loading_ && !loading_->isHidden(); }

void ZVNewsViewController::showNews(const std::optional<ZVNews>& news) {
    if (!news || !news->url) {
        if (goHome) goHome();
        return;
    }
    titleLabel_->setText(news->title.value_or(""));
    descriptionLabel_->setText(news->_description.value_or(""));
    std::weak_ptr<sdk::ImageView> image = newsImageView_;
    sdk::ImageLoader::shared().load(*news->url, [image](const sdk::Result<sdk::Image, sdk::Error>& result) {
        if (auto view = image.lock(); view && result.isSuccess()) view->setImage(result.value());
    });
    loading_->setHidden(true);
}

void ZVNewsViewController::didTouchContinue() {
    viewModel_->saveSeenVersion();
    if (goHome) goHome();
}

void registerHomeScenes(ZVHomeEnvironment environment) {
    auto shared = std::make_shared<ZVHomeEnvironment>(std::move(environment));
    sdk::Storyboard::registerFactory(std::string(RootScenes::mainStoryboard), std::string(RootScenes::home), [shared] {
        auto tabs = std::make_shared<ZVTabBarController>();
        std::vector<std::shared_ptr<sdk::ViewController>> controllers;
        if (shared->makeViewModel) {
            auto screen = std::make_shared<ZVHomeViewController>(shared->makeViewModel());
            if (shared->makeCardSettings)
                if (auto settings = shared->makeCardSettings()) screen->attachCards(std::move(*settings));
            if (shared->trackCardEvent) screen->setCardEventTracker(shared->trackCardEvent);
            if (shared->makeStoriesViewModel) screen->attachStories(shared->makeStoriesViewModel(), shared->configureStories);
            auto home = std::make_shared<Hovera::HomeNavigationController>(screen);
            home->setTabBarItem(sdk::TabBarItem(ZVHomeViewController::tabTitle(),
                                                sdk::Image::named(std::string(ZVTabBarController::homeImage))));
            controllers.push_back(home);
        }
        if (shared->makeOtherTabs)
            for (auto& tab : shared->makeOtherTabs()) controllers.push_back(std::move(tab));
        tabs->setViewControllers(controllers);
        return tabs;
    });
    sdk::Storyboard::registerFactory(std::string(RootScenes::mainStoryboard),
                                     std::string(ZVTabBarController::homeViewControllerIdentifier), [shared] {
                                         return std::make_shared<ZVHomeViewController>(
                                             shared->makeViewModel ? shared->makeViewModel() : nullptr);
                                     });
    sdk::Storyboard::registerFactory(std::string(RootScenes::newsStoryboard), std::string(RootScenes::news), [shared] {
        return std::make_shared<ZVNewsViewController>(shared->makeNewsViewModel ? shared->makeNewsViewModel() : nullptr);
    });
}

}  // namespace Zadovov
