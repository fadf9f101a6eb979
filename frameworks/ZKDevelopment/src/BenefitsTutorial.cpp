// BenefitsTutorial.cpp — the benefits tab's coordinator, the seen-tutorial marks and the tutorial.
#include "BenefitsTutorial.h"

#include <algorithm>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/ImageData.h>
#include <VizDS/VizDS.h>
#include <ZKDevelopment/Benefits.h>
#include <ZKDevelopment/ZKDevelopmentConfig.h>

#include "Localized.h"

namespace ZKDevelopment {

namespace C = VizDS::VizColors;
namespace S = VizDS::VizSpacing;

namespace {

// A key that was never written gives an empty list. Elements that are not strings are dropped, and
// so disappear from storage at the next write.
std::vector<std::string> viewedList() {
    std::vector<std::string> out;
    if (auto array = sdk::UserDefaults::standard().array(BenefitsTutorialService::viewedKey)) {
        for (const auto& v : *array) {
            if (const auto* s = v.string()) out.push_back(*s);
        }
    }
    return out;
}

// Replaces the whole stored array, so callers read the list first, change it and pass it back
// complete.
void storeViewedList(const std::vector<std::string>& list) {
    sdk::PropertyArray array(list.begin(), list.end());
    sdk::UserDefaults::standard().set(sdk::PropertyValue(array), BenefitsTutorialService::viewedKey);
}

// Reads the session on each call, so a change of user takes effect at once. Ids are kept as text
// because the stored list holds strings.
std::optional<std::string> sessionUserId() {
    const auto& session = ZKDevelopmentConfig::shared().userSession;
    if (!session) return std::nullopt;
    return std::to_string(session->userId);
}

}  // namespace

// MARK: service

bool BenefitsTutorialService::shouldShowTutorial() {
    const auto id = sessionUserId();
    // With nobody signed in there is no mark to look up, so the tutorial is shown.
    if (!id) return true;
    const auto list = viewedList();
    const bool show = std::find(list.begin(), list.end(), *id) == list.end();
    sdk::UserDefaults::standard().synchronize();
    return show;
}

// Adds the id at most once, so repeated calls leave the stored list as it is. Without a session
// nothing is stored, and the tutorial will show again.
void BenefitsTutorialService::setViewedTutorial() {
    const auto id = sessionUserId();
    if (!id) return;
    auto list = viewedList();
    if (std::find(list.begin(), list.end(), *id) != list.end()) return;
    list.push_back(*id);
    storeViewedList(list);
}

void BenefitsTutorialService::resetTutorial() {
    const auto id = sessionUserId();
    if (!id) return;
    auto list = viewedList();
    // std::remove only shifts the kept ids forward and returns their new end; the erase below cuts
    // off the rest. For id 7, the list 7, 9 becomes 9. If nothing matched, the returned end is the
    // old one and no write is needed.
    const auto end = std::remove(list.begin(), list.end(), *id);
    if (end == list.end()) return;
    list.erase(end, list.end());
    storeViewedList(list);
}

// MARK: coordinator

BenefitsCoordinator::BenefitsCoordinator(std::shared_ptr<BenefitsTutorialServiceContract> s)
    : service(std::move(s)), root_(std::make_shared<sdk::ViewController>()) {}

// Chooses the first screen and replaces the placeholder controller made in the constructor. It
// cannot happen in the constructor, because weak_from_this yields an empty pointer until a
// shared_ptr owns the coordinator.
void BenefitsCoordinator::start() {
    if (service->shouldShowTutorial()) {
        root_ = std::make_shared<BenefitsTutorialPageViewController>(weak_from_this());
    } else {
        root_ = BenefitsFactory::make();
    }
}

// Reached by finishing the tutorial and also by cancelling it, so both count as seen.
void BenefitsCoordinator::goFromTutorialToHome() {
    // The root is swapped before the callback runs, so a callback that asks for rootViewController
    // gets the benefits screen and not the tutorial.
    root_ = BenefitsFactory::make();
    service->setViewedTutorial();
    if (goToHomeCompletion) goToHomeCompletion();
}

// MARK: page

BenefitsTutorialViewController::BenefitsTutorialViewController(sdk::Image image, std::string titleText,
                                                               std::string descriptionText)
    : contentView(std::make_shared<sdk::View>()), centeringView(std::make_shared<sdk::View>()),
      infoCard(std::make_shared<VizDS::VizCard>()), imageView(std::make_shared<sdk::ImageView>()),
      titleLabel(std::make_shared<sdk::Label>()), descriptionLabel(std::make_shared<sdk::Label>()) {
    infoCard->setBackgroundColor(C::background());
    infoCard->layer()->shadowRadius = 16;
    infoCard->layer()->shadowOpacity = 0.3;
    infoCard->setCornerRadius(4);
    imageView->contentMode = sdk::ContentMode::scaleAspectFit;
    for (auto* l : {titleLabel.get(), descriptionLabel.get()}) {
        l->textAlignment = sdk::TextAlignment::center;
        // Zero means no line limit, so long translations wrap and grow the card instead of being
        // cut.
        l->numberOfLines = 0;
        l->lineBreakMode = sdk::LineBreakMode::byWordWrapping;
        l->textColor = C::highEmphasis();
    }
    titleLabel->font = sdk::Font::systemFont(24);
    descriptionLabel->font = ds::font(8, 0);
    imageView->setImage(std::move(image));
    titleLabel->setText(std::move(titleText));
    descriptionLabel->setText(std::move(descriptionText));
}

// The views exist since the constructor, but they are attached here, once the controller's own
// view has loaded.
void BenefitsTutorialViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    setup();
}

// The hierarchy has to stand before the constraints are activated, since constraints need views
// with a common ancestor.
void BenefitsTutorialViewController::buildViewHierarchy() {
    view()->addSubview(contentView);
    contentView->addSubview(centeringView);
    centeringView->addSubview(titleLabel);
    centeringView->addSubview(infoCard);
    infoCard->addSubview(imageView);
    infoCard->addSubview(descriptionLabel);
}

void BenefitsTutorialViewController::setupConstraints() {
    auto safe = view()->safeAreaLayoutGuide();
    anchor(*contentView, {.top = safe->topAnchor(), .bottom = safe->bottomAnchor(), .paddingBottom = 50,
                          .leading = safe->leadingAnchor(), .trailing = safe->trailingAnchor()});
    // Sets only the sides. The height follows from the title's top and the card's bottom, tied
    // further down, so the block is as tall as its content and can be centred.
    anchor(*centeringView, {.leading = contentView->leadingAnchor(), .paddingLeft = S::standard,
                            .trailing = contentView->trailingAnchor(), .paddingRight = S::standard});
    anchorCenter(*centeringView, {.centerY = contentView->centerYAnchor()});
    auto top = centeringView->topAnchor().constraintGreaterThanOrEqualTo(contentView->topAnchor(), S::small);
    auto bottom = centeringView->bottomAnchor().constraintLessThanOrEqualTo(contentView->bottomAnchor(), -S::tiny);
    // Below required priority, so when a long text makes the block taller than the space, these
    // limits give way instead of conflicting with the required constraints.
    top->priority = bottom->priority = sdk::LayoutPriority::defaultHigh;
    activate({top, bottom, centeringView->topAnchor().constraintEqualTo(titleLabel->topAnchor()),
              centeringView->bottomAnchor().constraintEqualTo(infoCard->bottomAnchor())});
    anchor(*titleLabel, {.top = centeringView->topAnchor(), .leading = centeringView->leadingAnchor(),
                         .trailing = centeringView->trailingAnchor()});
    // The card's bottom hangs on the description, so the card grows with the text. The negative
    // padding moves the edge outwards and leaves room below the last line.
    anchor(*infoCard, {.top = titleLabel->bottomAnchor(), .paddingTop = S::standard,
                       .bottom = descriptionLabel->bottomAnchor(), .paddingBottom = -S::standard,
                       .leading = centeringView->leadingAnchor(), .paddingLeft = S::small,
                       .trailing = centeringView->trailingAnchor(), .paddingRight = S::small});
    anchor(*imageView, {.top = infoCard->topAnchor(), .paddingTop = S::small});
    anchorCenter(*imageView, {.centerX = infoCard->centerXAnchor()});
    // The picture's own proportions: a named picture's size is its bundled file's.
    const auto image = imageView->image();
    sdk::Size natural = image ? image->size() : sdk::Size{};
    if (image && (natural.width <= 0 || natural.height <= 0))
        natural = sdk::image::bundledSize(image->assetName).value_or(sdk::Size{});
    // Height over width: a picture of 300 by 200 gives about 0.67, so at a width of 270 it is 180
    // high. Without a usable size the view is square, which also avoids dividing by zero.
    const double ratio = natural.width > 0 && natural.height > 0 ? natural.height / natural.width : 1;
    activate({imageView->widthAnchor().constraintEqualTo(infoCard->widthAnchor(), 1, -S::large),
              imageView->heightAnchor().constraintEqualTo(imageView->widthAnchor(), ratio, 0)});
    anchor(*descriptionLabel, {.top = imageView->bottomAnchor(), .paddingTop = S::small,
                               .leading = infoCard->leadingAnchor(), .paddingLeft = S::small,
                               .trailing = infoCard->trailingAnchor(), .paddingRight = S::small});
}

// MARK: paging

BenefitsTutorialPageViewController::BenefitsTutorialPageViewController(std::weak_ptr<BenefitsCoordinator> c)
    : sdk::PageViewController(TransitionStyle::scroll, NavigationOrientation::horizontal),
      coordinator(std::move(c)),
      nextButton(std::make_shared<VizDS::VizButtonView>(VizDS::VizButtonView::Style::contained, 1, ds::kTheme, 0)),
      backButton(std::make_shared<VizDS::VizButtonView>(VizDS::VizButtonView::Style::text, 1, ds::kTheme, 0)),
      pageControl(std::make_shared<sdk::PageControl>()) {
    nextButton->configure_title(localized("benefits.tutorial.nextButton", "SEGUIENDO"));
    backButton->configure_title(localized("benefits.tutorial.cancelButton", "CANCELAR"));
}

// The order matters: the data source and delegate are set before the first page is shown, and the
// pages are created before the hierarchy, which takes the page count from them.
void BenefitsTutorialPageViewController::viewDidLoad() {
    sdk::PageViewController::viewDidLoad();
    // shared_from_this returns the base controller type, so a cast is needed to reach the paging
    // interfaces. The controller must already be owned by a shared_ptr.
    auto self = std::dynamic_pointer_cast<BenefitsTutorialPageViewController>(shared_from_this());
    dataSource = std::static_pointer_cast<sdk::PageViewControllerDataSource>(self);
    delegate = std::static_pointer_cast<sdk::PageViewControllerDelegate>(self);
    setupPages();
    buildViewHierarchy();
    setupConstraints();
    pageControl->pageIndicatorTintColor = C::lowEmphasis();
    pageControl->currentPageIndicatorTintColor = C::primary();
}

void BenefitsTutorialPageViewController::setupPages() {
    // The controls belong to this controller, so actions holding it strongly would keep it alive
    // through its own buttons. A weak pointer avoids the cycle, and an action after release does
    // nothing.
    std::weak_ptr<sdk::ViewController> weak = weak_from_this();
    auto me = [weak] { return std::static_pointer_cast<BenefitsTutorialPageViewController>(weak.lock()); };
    nextButton->addAction([me](sdk::Control&) { if (auto s = me()) s->nextTapped(); }, sdk::ControlEvent::touchUpInside);
    backButton->addAction([me](sdk::Control&) { if (auto s = me()) s->backTapped(); }, sdk::ControlEvent::touchUpInside);
    pageControl->addAction([me](sdk::Control&) { if (auto s = me()) s->pageControlTapped(); },
                           sdk::ControlEvent::valueChanged);
    // Selects the picture set by country: page 2 uses tutorial2br for Brazil and tutorial2es
    // otherwise.
    const std::string suffix = storedCountryIsBrazil() ? "br" : "es";
    struct Page { const char* titleKey; const char* title; const char* descriptionKey; const char* description; };
    const Page kPages[] = {
        {"benefits.tutorial.page1.title", "Ahora puedes analizar los beneficios y comparar los niveles",
         "benefits.tutorial.page1.description", "Ahora puedes analizar los beneficios y comparar los niveles :)"},
        {"benefits.tutorial.page2.title", "Selección de nivel", "benefits.tutorial.page2.description",
         "Su nivel ya está seleccionado y, para comparar, simplemente haga clic en el nivel deseado."},
        {"benefits.tutorial.page3.title", "Puedes borrar la selección y elegir lo que quieras",
         "benefits.tutorial.page3.description", "Para borrar la selección, haga clic en el botón Eliminar."},
    };
    int n = 1;
    for (const auto& p : kPages) {
        pages.push_back(std::make_shared<BenefitsTutorialViewController>(
            asset("tutorial" + std::to_string(n++) + suffix), localized(p.titleKey, p.title),
            localized(p.descriptionKey, p.description)));
    }
    // Takes the front page without a check, which holds because the table above is never empty.
    setViewControllers({pages.front()}, NavigationDirection::forward, true);
}

void BenefitsTutorialPageViewController::buildViewHierarchy() {
    pageControl->setNumberOfPages(static_cast<int>(pages.size()));
    pageControl->setCurrentPage(0);
    // Added before the buttons, so they lie above it. The control is as wide as the whole view and
    // shares their vertical centre, and would otherwise cover them.
    view()->addSubview(pageControl);
    view()->addSubview(nextButton);
    view()->addSubview(backButton);
}

void BenefitsTutorialPageViewController::setupConstraints() {
    auto root = view();
    constexpr double systemSpacing = 8;
    anchor(*pageControl, {.height = 20});
    // The back button anchors the bottom row: the page control and the next button take their
    // vertical position from it, so moving it moves the three together.
    anchorCenter(*pageControl, {.centerX = root->centerXAnchor(), .centerY = backButton->centerYAnchor()});
    activate({pageControl->widthAnchor().constraintEqualTo(root->widthAnchor())});
    anchor(*backButton, {.bottom = root->safeAreaLayoutGuide()->bottomAnchor(), .paddingBottom = 16,
                         .leading = root->leadingAnchor(), .paddingLeft = 2 * systemSpacing});
    anchor(*nextButton, {.trailing = root->trailingAnchor(), .paddingRight = 2 * systemSpacing});
    anchorCenter(*nextButton, {.centerY = backButton->centerYAnchor()});
}

// Compares by pointer identity and gives -1 for a controller that is not one of the pages.
int BenefitsTutorialPageViewController::indexOf(const std::shared_ptr<sdk::ViewController>& page) const {
    const auto it = std::find(pages.begin(), pages.end(), page);
    return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

// The page control's index decides what a tap does. With three pages, taps at 0 and 1 move on, and
// a tap at 2 leaves the tutorial.
void BenefitsTutorialPageViewController::nextTapped() {
    if (pageControl->currentPage() < static_cast<int>(pages.size()) - 1) {
        pageControl->setCurrentPage(pageControl->currentPage() + 1);
        goToNextPage(true);
        // Has to follow the index change, because the button titles are derived from the current
        // index.
        animateControlsIfNeeded();
    } else if (auto c = coordinator.lock()) {
        c->goFromTutorialToHome();
    }
}

// Mirror of nextTapped: on the first page the button reads as cancel and leaves the tutorial,
// which also records it as seen.
void BenefitsTutorialPageViewController::backTapped() {
    if (pageControl->currentPage() > 0) {
        pageControl->setCurrentPage(pageControl->currentPage() - 1);
        goToPreviousPage(true);
        animateControlsIfNeeded();
    } else if (auto c = coordinator.lock()) {
        c->goFromTutorialToHome();
    }
}

void BenefitsTutorialPageViewController::pageControlTapped() {
    // The control has already changed its index when valueChanged fires, so this is the target
    // page and not the one still shown.
    const int i = pageControl->currentPage();
    if (i >= 0 && i < static_cast<int>(pages.size())) {
        setViewControllers({pages[static_cast<std::size_t>(i)]}, NavigationDirection::forward, true);
    }
    animateControlsIfNeeded();
}

// Ignores the finished and completed flags and looks up the page actually on screen. After a swipe
// that was given up this is the old page, so the indicator stays right.
void BenefitsTutorialPageViewController::didFinishAnimating(sdk::PageViewController&, bool,
                                                            const std::vector<std::shared_ptr<sdk::ViewController>>&,
                                                            bool) {
    const auto shown = viewControllers();
    if (shown.empty()) return;
    const int i = indexOf(shown.front());
    if (i < 0) return;
    pageControl->setCurrentPage(i);
    animateControlsIfNeeded();
}

// Derives both titles from the index. With three pages: 0 gives cancel and next, 1 gives back and
// next, 2 gives back and understood.
void BenefitsTutorialPageViewController::animateControlsIfNeeded() {
    const bool last = pageControl->currentPage() == static_cast<int>(pages.size()) - 1;
    const bool first = pageControl->currentPage() == 0;
    nextButton->configure_title(last ? localized("benefits.tutorial.understand", "ENTENDÍ")
                                     : localized("benefits.tutorial.nextButton", "SEGUIENDO"));
    backButton->configure_title(first ? localized("benefits.tutorial.cancelButton", "CANCELAR")
                                      : localized("benefits.tutorial.backbutton", "REGRESAR"));
    std::weak_ptr<sdk::View> root = view();
    // New titles can change the button widths; running the layout pass inside the animation makes
    // the controls glide to their new places. The weak pointer keeps the block from extending the
    // view's life.
    sdk::View::animate(0.5, 0, sdk::curveEaseOut, [root] {
        if (auto v = root.lock()) v->layoutIfNeeded();
    });
}

// Starts from the controller on screen, not from the page control, whose index nextTapped has
// already advanced. Starting from that index would skip a page.
void BenefitsTutorialPageViewController::goToNextPage(bool animated, std::function<void(bool)> completion) {
    const auto shown = viewControllers();
    if (shown.empty()) return;
    if (auto next = viewControllerAfter(*this, shown.front())) {
        setViewControllers({next}, NavigationDirection::forward, animated, std::move(completion));
    }
}

void BenefitsTutorialPageViewController::goToPreviousPage(bool animated, std::function<void(bool)> completion) {
    const auto shown = viewControllers();
    if (shown.empty()) return;
    if (auto previous = viewControllerBefore(*this, shown.front())) {
        setViewControllers({previous}, NavigationDirection::reverse, animated, std::move(completion));
    }
}

std::shared_ptr<sdk::ViewController> BenefitsTutorialPageViewController::viewControllerBefore(
    sdk::PageViewController&, const std::shared_ptr<sdk::ViewController>& page) {
    const int i = indexOf(page);
    // One test covers both the first page and an unknown controller, whose index is -1.
    return i <= 0 ? nullptr : pages[static_cast<std::size_t>(i - 1)];
}

std::shared_ptr<sdk::ViewController> BenefitsTutorialPageViewController::viewControllerAfter(
    sdk::PageViewController&, const std::shared_ptr<sdk::ViewController>& page) {
    const int i = indexOf(page);
    // The check for a negative index is needed: an unknown controller gives -1, and -1 + 1 would
    // otherwise return the first page.
    return i < 0 || i + 1 >= static_cast<int>(pages.size()) ? nullptr : pages[static_cast<std::size_t>(i + 1)];
}

}  // namespace ZKDevelopment
