// MagazineDetailScene.cpp — the magazine detail screen's scene.
#include <Duridi/MagazineDetailScene.h>

#include <cctype>

#include <VizDS/VizDS.h>

#include <Duridi/HomeAnalytics.h>
#include <Duridi/HomeViewController.h>
#include <Duridi/HomeViews.h>
#include <Duridi/Localize.h>
#include <Duridi/MagazineShareManager.h>
#include <Duridi/Settings.h>

#include "../Home/HomeSupport.h"

namespace Duridi {

namespace {
using Task = DuridiPerformanceTaskIdentifier::Case;
// Puts together the magazine detail screen and runs it. When the view loads, the interactor sends
// the magazine and the feature toggles through the presenter to the screen; taps on share or
// download go from the screen to the interactor, the presenter and then the coordinator, which
// calls the matching manager. Ownership runs in that same direction, and the links back to the
// screen are weak. The shared configuration decides, through its shop id, which page is shown.
bool hasShopId() {
    const auto& configuration = DuridiSettings::shared().configuration;
    return configuration && configuration->shopId && !configuration->shopId->empty();
}
// A shop address alone is not enough: without a non-empty shop id in the configuration the
// magazine's shop page is passed over.
std::optional<sdk::URL> shopPage(const Magazine& magazine) {
    if (!hasShopId()) return std::nullopt;
    return detail::validURL(magazine.viewShopUrl);
}
}  // namespace

// Prefers the shop page and falls back to the ordinary one, also when the shop address is present
// but not valid. The result is empty if neither can be used.
std::optional<sdk::URL> magazinePage(const Magazine& magazine) {
    if (auto shop = shopPage(magazine)) return shop;
    return detail::validURL(magazine.viewUrl);
}

std::string MagazineDetailTransactionalEvent::action() const {
    // The event says whether the magazine comes with a shop address at all (even an empty one),
    // whichever page the screen then shows.
    return magazine_.viewShopUrl ? "RI_OPEN_MAGAZINE_WITH_DS" : "RI_OPEN_MAGAZINE_WITHOUT_DS";
}

std::shared_ptr<const RovadaCore::DictionaryConvertible> MagazineDetailTransactionalEvent::asTransactionalDataEvent() const {
    return std::make_shared<RovadaCore::ActionTransactionalDataEvent>(action());
}

// Does nothing once the screen is gone, since both managers are handed the screen to work from.
void MagazineDetailCoordinator::navigate(const MagazineDetailGate& gate) {
    auto screen = viewController.lock();
    if (!screen) return;
    if (gate.kind == MagazineDetailGate::Kind::share) {
        // The flag is false for a share asked for directly and true for one started from the
        // download manager's share action below.
        if (magazineShareManager) magazineShareManager->share(gate.magazine, gate.section, false, gate.brand, screen);
        return;
    }
    if (!magazineDownloadManager) return;
    // Needs a coordinator that is owned by a shared_ptr, as the factory makes it; otherwise
    // shared_from_this throws.
    std::weak_ptr<MagazineDetailCoordinator> weak = shared_from_this();
    // The screen is held weakly too: the manager's stored action would otherwise keep the whole scene alive.
    std::weak_ptr<sdk::ViewController> weakScreen = screen;
    // Set before the download starts, so the action is in place for it. Magazine, section and
    // brand are copied because the gate is only a reference and may be gone when the action runs.
    // Each download replaces the action of the one before.
    magazineDownloadManager->callShareAction = [weak, weakScreen, magazine = gate.magazine, section = gate.section,
                                                brand = gate.brand] {
        auto self = weak.lock();
        auto from = weakScreen.lock();
        if (!self || !from || !self->magazineShareManager) return;
        self->magazineShareManager->share(magazine, section, true, brand, from);
    };
    magazineDownloadManager->download(gate.magazine, gate.section, gate.brand, screen);
}

// Page and title go together: without a usable address neither is set, and the screen stays as it
// was.
void MagazineDetailPresenter::present(const Magazine& magazine) {
    auto page = magazinePage(magazine);
    auto screen = view.lock();
    if (!page || !screen) return;
    sdk::URLRequest request(*page);
    // In seconds.
    request.timeoutInterval = 60;
    screen->loadPage(request);
    screen->display(magazine.name);
}

void MagazineDetailPresenter::presentToggles(bool download, bool share) {
    if (auto screen = view.lock()) screen->display(download, share);
}

void MagazineDetailPresenter::presentShare(const Magazine& magazine, const MagazineSection& section, RovadaCore::Brand brand) {
    coordinator->navigate({MagazineDetailGate::Kind::share, magazine, section, brand, nullptr});
}

void MagazineDetailPresenter::presentDownload(const Magazine& magazine, const MagazineSection& section, RovadaCore::Brand brand) {
    coordinator->navigate({MagazineDetailGate::Kind::download, magazine, section, brand, nullptr});
}

// A missing brand is stored as zodod, so isZIZO_ records whether one was given. Passing zodod
// explicitly yields the same brand_ as passing none, but a different set of analytics records.
MagazineDetailInteractor::MagazineDetailInteractor(std::shared_ptr<MagazineDetailPresenting> presenter, Magazine magazine,
                                                   MagazineSection section, std::string titleSection,
                                                   std::shared_ptr<DependencyContainer> dependencies,
                                                   std::optional<RovadaCore::Brand> brand)
    : dependencies_(dependencies ? std::move(dependencies) : std::make_shared<DependencyContainer>()),
      presenter_(std::move(presenter)), magazine_(std::move(magazine)), titleSection_(std::move(titleSection)),
      section_(std::move(section)), brand_(brand.value_or(RovadaCore::Brand::zodod)), isZIZO_(brand.has_value()) {}

// Shows the magazine first, then starts the load trace that didFinishLoadingMagazine() ends, and
// last reports the opening to whichever trackers exist.
void MagazineDetailInteractor::fetchMagazine() {
    presenter_->present(magazine_);
    auto performance = dependencies_->performanceTracker();
    loadMagazineAction_ = detail::startTask(performance, DuridiPerformanceTaskIdentifier(Task::loadingDetailsMagazine));
    // The trace measures the send: with no user-action tracker there is none, and no trace is left open.
    if (auto tracker = dependencies_->transactionalDataTracker()) {
        auto sending = detail::startTask(performance, DuridiPerformanceTaskIdentifier(Task::sendTransactionalEvents));
        // The callback captures the trace and not the interactor, so it can still end the trace
        // after the screen has closed. An error is reported before leave(), which runs for success
        // and failure alike.
        tracker->track(MagazineDetailTransactionalEvent::open(magazine_), brand_, [sending](auto error) {
            if (!sending) return;
            if (error) sending->reportError(RovadaCore::asError(*error), "transactionalDataTracker");
            sending->leave();
        });
    }
    if (auto analytics = dependencies_->analyticsTracker()) {
        // Each side sends one screen view and one view event. Only the branded side passes the
        // brand along.
        if (isZIZO_) {
            analytics->track(MagazineDetail::Analytics::screenView(magazine_, titleSection_));
            analytics->track(MagazineDetailAnalytics::viewMagazine(brand_, magazine_, titleSection_));
        } else {
            analytics->track(MagazineDetailAnalytics::screenView(magazine_, titleSection_));
            analytics->track(MagazineDetailAnalytics::view(magazine_, titleSection_));
        }
    }
}

// Without a toggle source both features are off. The toggles are asked for the screen's own brand,
// so a consultant screen is not treated as zodod here.
void MagazineDetailInteractor::fetchToggles() {
    auto toggles = dependencies_->toggles();
    const bool download = toggles && toggles->isEnable(RovadaCore::FeatureToggle::Brand::Flag::showMagazineDetailDownload,
                                                       RovadaCore::brand::rawValue(brand_));
    const bool share = toggles && toggles->isEnable(RIFeatureToggle(RIFeatureToggle::Case::buttonShareMagazine), brand_);
    presenter_->presentToggles(download, share);
}

// The managers receive zodod in place of consultant, and other brands unchanged. Analytics and
// toggles keep using brand_ itself.
RovadaCore::Brand MagazineDetailInteractor::handedBrand() const {
    return brand_ == RovadaCore::Brand::consultant ? RovadaCore::Brand::zodod : brand_;
}

void MagazineDetailInteractor::shareMagazine() { presenter_->presentShare(magazine_, section_, handedBrand()); }

// The event is tracked before the download is handed over, so it counts requests, not finished
// downloads.
void MagazineDetailInteractor::downloadMagazine() {
    if (auto analytics = dependencies_->analyticsTracker()) {
        analytics->track(MagazineDetail::Analytics::download(magazine_, titleSection_));
    }
    presenter_->presentDownload(magazine_, section_, handedBrand());
}

void MagazineDetailInteractor::didFinishLoadingMagazine() {
    // The trace stays held: every finished load inside the page ends it again; a failed load
    // leaves it open.
    if (loadMagazineAction_) loadMagazineAction_->leave();
}

MagazineDetailViewController::MagazineDetailViewController(std::shared_ptr<MagazineDetailInteracting> interactor)
    : RovadaCore::VIPViewController<MagazineDetailInteracting>(std::move(interactor)) {}

// Created on first use and then kept, even though the method is const. The hierarchy, the
// constraints and the toggles must all get the same button, or they would act on one that is not
// on screen.
std::shared_ptr<VizDS::ui::VizButton> MagazineDetailViewController::shareButton() const {
    if (!shareButton_) {
        shareButton_ = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::medium);
        // Turned off so that the constraints alone place the button.
        shareButton_->translatesAutoresizingMaskIntoConstraints = false;
        shareButton_->accessibilityIdentifier = "shareMagazineButton";
    }
    return shareButton_;
}

// Also created once and kept, so display() can take the item off the bar and put it back. It
// relies on shared_from_this, so it cannot be called from the constructor.
std::shared_ptr<sdk::BarButtonItem> MagazineDetailViewController::downloadButtonItem() {
    if (!downloadButtonItem_) {
        // The screen holds the item and the item holds this action; a strong pointer here would
        // keep both alive for good.
        std::weak_ptr<MagazineDetailViewController> weak =
            std::static_pointer_cast<MagazineDetailViewController>(shared_from_this());
        downloadButtonItem_ = sdk::BarButtonItem::make("", [weak] {
            if (auto self = weak.lock()) self->interactor()->downloadMagazine();
        });
        downloadButtonItem_->image = sdk::Image::named("arrow.down.circle");
        downloadButtonItem_->accessibilityLabel = Localize::choose("Baixar", "Download", "Descargar");
    }
    return downloadButtonItem_;
}

// Both fetches answer through the presenter's weak link to this screen, which the factory sets
// before handing the screen out.
void MagazineDetailViewController::viewDidLoad() {
    RovadaCore::VIPViewController<MagazineDetailInteracting>::viewDidLoad();
    interactor()->fetchMagazine();
    interactor()->fetchToggles();
}

// Both views must be under the root before setupConstraints ties them to it and to each other.
void MagazineDetailViewController::buildViewHierarchy() {
    view()->addSubview(webView);
    view()->addSubview(shareButton());
}

void MagazineDetailViewController::setupConstraints() {
    auto root = view();
    auto margins = root->layoutMarginsGuide();
    webView->translatesAutoresizingMaskIntoConstraints = false;
    auto button = shareButton();
    // The page runs from edge to edge, while the button keeps to the margins. The negative
    // constant lifts the page's bottom edge above the button's top by the small spacing.
    sdk::Constraint::activate({
        webView->topAnchor().constraintEqualTo(margins->topAnchor()),
        webView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        webView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        webView->bottomAnchor().constraintEqualTo(button->topAnchor(), -VizDS::VizSpacing::small),
        button->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
        button->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
        button->bottomAnchor().constraintEqualTo(margins->bottomAnchor()),
    });
}

void MagazineDetailViewController::setupAdditionalConfiguration() {
    auto root = view();
    root->setBackgroundColor(VizDS::VizColors::background());
    navigationItem().largeTitleDisplayMode = sdk::NavigationItem::LargeTitleDisplayMode::never;
    // The bar starts with the download button; display() removes it if the toggle turns out to be
    // off.
    navigationItem().setRightBarButtonItem(downloadButtonItem());
    root->directionalLayoutMargins.bottom = VizDS::VizSpacing::small;
    // Through this link the web view's finished loads reach didFinish and so end the load trace.
    webView->navigationDelegate = std::dynamic_pointer_cast<MagazineDetailViewController>(shared_from_this());
    auto button = shareButton();
    const auto title = Localize::choose("Compartilhar Revista", "Share Magazine", "Compartir Revista");
    // Set only for a screen made with a brand, which gets its own capitals, font size and colours;
    // other screens take the button's standard look.
    if (zizoBrand) {
        std::string upper = title;
        for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        button->setTitle(upper);
        button->setTitleColor(sdk::Color::whiteColor());
        button->titleLabel()->font = button->titleLabel()->font.withSize(14);
        // vivozi and home get purple, and every other brand orange.
        const bool purple = *zizoBrand == RovadaCore::Brand::vivozi || *zizoBrand == RovadaCore::Brand::home;
        button->setBackgroundColor(purple ? ZizoColors::purple() : ZizoColors::orange());
    } else {
        button->configure(title);
    }
    // The button belongs to this screen, so its action holds the screen weakly to avoid a cycle.
    std::weak_ptr<MagazineDetailViewController> weak = std::static_pointer_cast<MagazineDetailViewController>(shared_from_this());
    button->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->interactor()->shareMagazine();
        },
        sdk::ControlEvent::touchUpInside);
}

// A null item clears the right side of the bar. Hiding the button leaves the constraints
// untouched, so the page is not re-anchored to fill its place.
void MagazineDetailViewController::display(bool download, bool share) {
    navigationItem().setRightBarButtonItem(download ? downloadButtonItem() : nullptr);
    shareButton()->setHidden(!share);
}

void MagazineDetailViewController::loadPage(const sdk::URLRequest& request) { webView->load(request); }
void MagazineDetailViewController::display(const std::string& title) { setTitle(title); }

// Runs for later loads inside the page as well, not just the first.
void MagazineDetailViewController::didFinish(const std::shared_ptr<sdk::WebView>&, const std::shared_ptr<sdk::Navigation>&) {
    interactor()->didFinishLoadingMagazine();
}
// A page that fails to load shows nothing to the consultant, and its load trace stays open.
void MagazineDetailViewController::didFail(const std::shared_ptr<sdk::WebView>&, const std::shared_ptr<sdk::Navigation>&,
                                           const sdk::Error&) {}
void MagazineDetailViewController::didFailProvisionalNavigation(const std::shared_ptr<sdk::WebView>&,
                                                                const std::shared_ptr<sdk::Navigation>&, const sdk::Error&) {}

// Wires the scene and returns the screen, whose ownership keeps the other parts alive. Managers
// left null are replaced by default ones.
std::shared_ptr<MagazineDetailViewController> MagazineDetailFactory::make(
    const Magazine& magazine, const MagazineSection& section, const std::string& titleSection,
    std::optional<RovadaCore::Brand> brand, std::shared_ptr<MagazineShareManagerProtocol> shareManager,
    std::shared_ptr<MagazineDownloadManagerProtocol> downloadManager) {
    auto dependencies = std::make_shared<DependencyContainer>();
    auto coordinator = std::make_shared<MagazineDetailCoordinator>(shareManager ? shareManager : makeMagazineShareManager(),
                                                                   downloadManager ? downloadManager : makeMagazineDownloadManager());
    auto presenter = std::make_shared<MagazineDetailPresenter>(coordinator);
    auto interactor = std::make_shared<MagazineDetailInteractor>(presenter, magazine, section, titleSection, dependencies, brand);
    auto screen = std::make_shared<MagazineDetailViewController>(interactor);
    // The same optional brand goes to the interactor and the screen, so the analytics and the
    // button style agree on whether the screen is branded.
    screen->zizoBrand = brand;
    // The back links can be set only now that the screen exists. Without them present() and
    // navigate() would return early and nothing would be shown, shared or downloaded.
    presenter->view = screen;
    coordinator->viewController = screen;
    return screen;
}

}  // namespace Duridi
