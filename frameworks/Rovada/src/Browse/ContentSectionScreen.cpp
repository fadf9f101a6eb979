// ContentSectionScreen.cpp — the see-all page's screen, presenter and factory, and the image
// editor's screen-view name for an item of a section.
#include <Rovada/ContentSectionScreen.h>

#include <algorithm>


#include <VizDS/VizDS.h>

#include <Rovada/KitViews.h>
#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

#include "Browse/ContentItemGrid.h"
#include "ZizoHome/ZizoDesignSystem.h"
#include "ZizoHome/ZizoPalette.h"

namespace Rovada {

namespace {
using VizDS::VizSpacing::small;
using VizDS::VizSpacing::tiny;
}  // namespace

// Builds the name afresh at each call from the current brand, the section title and the item id.
// With title "Videos" and item "42" it reads "My Disclosure - <brand> - Videos - 42 - Edit".
RovadaCore::AnalyticScreenView ContentSectionScreenViewAnalytics::screenView() const {
    return RovadaCore::AnalyticScreenView(
        "My Disclosure - " + ZizoHomeUtils::setBrandName(RovadaServices::zizoBrand) + " - " + sectionTitle + " - " + itemId +
            " - Edit",
        RovadaServices::customDimensions(),
        std::string("ContentSectionViewController"));
}

// --- Presenter -------------------------------------------------------------------------------

void ContentSectionPresenter::presentTitle(const std::string& title) {
    // The view is held weakly because the factory passes the presenter to the interactor and the
    // interactor to the controller. A strong link back would close that ring. Once the screen is
    // gone, this call and the three below do nothing.
    if (auto shown = view.lock()) shown->displayTitle(title);
}

void ContentSectionPresenter::presentLoading(bool loading) {
    if (auto shown = view.lock()) shown->displayLoading(loading);
}

void ContentSectionPresenter::present(const std::vector<ContentItem>& items) {
    // Items become view models here, so the screen doesn't handle ContentItem itself. The screen
    // adds what it receives to what it already shows, so a batch passed twice would appear twice.
    if (auto shown = view.lock()) shown->append(ContentItemViewModel::from(items));
}

void ContentSectionPresenter::present(const std::string& error) {
    if (auto shown = view.lock()) shown->display(error);
}

// --- Screen ----------------------------------------------------------------------------------

ContentSectionViewController::ContentSectionViewController(std::shared_ptr<ContentSectionInteractor> interactor)
    : VIPViewController(std::move(interactor)),
      collectionView(std::make_shared<sdk::CollectionView>(sdk::Rect{}, collectionViewLayout)) {}

// Needs a controller already owned by a shared_ptr, as the factory's make_shared provides. It
// can't be called from the constructor, where shared_from_this has no owner to share yet.
std::shared_ptr<ContentSectionViewController> ContentSectionViewController::self() {
    return std::static_pointer_cast<ContentSectionViewController>(shared_from_this());
}

void ContentSectionViewController::viewDidLoad() {
    VIPViewController::viewDidLoad();
    // Fetching starts after the base class has finished loading, so the loading state, title and
    // items are delivered to a screen that has already been through that step.
    interactor()->fetchContent();
}

void ContentSectionViewController::buildViewHierarchy() {
    auto root = view();
    root->addSubview(navigationBar);
    root->addSubview(collectionView);
    // The bar holds one stack view, and the order in which views are added to it is their order on
    // screen: back button, title, spinner. viewDidLayoutSubviews computes its frames in that same
    // order.
    navigationBar->addSubview(navigationBarStackView);
    navigationBarStackView->addArrangedSubview(backButton);
    navigationBarStackView->addArrangedSubview(textNavigationTitle);
    navigationBarStackView->addArrangedSubview(activityIndicatorView);
}

void ContentSectionViewController::setupConstraints() {
    auto root = view();
    auto constraints = contentItemGrid::navigationBarConstraints(root, navigationBar, navigationBarStackView, backButton);
    // The shared helper supplies the bar's constraints. These four pin the grid to the space under
    // the bar and are appended so that everything is activated in one call.
    constraints.insert(constraints.end(), {
        collectionView->topAnchor().constraintEqualTo(navigationBar->bottomAnchor()),
        collectionView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        collectionView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        collectionView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
    });
    sdk::Constraint::activate(constraints);
}

void ContentSectionViewController::setupAdditionalConfiguration() {
    view()->setBackgroundColor(sdk::Color::whiteColor());
    // The button belongs to this controller and keeps the tap handler below. Capturing a strong
    // pointer there would have the controller keep itself alive.
    std::weak_ptr<ContentSectionViewController> weakSelf = self();

    navigationBar->setBackgroundColor(VizDS::VizColors::background());

    navigationBarStackView->spacing = small;
    // The same insets go into both margin properties. viewDidLayoutSubviews uses tiny and small
    // again as plain numbers, so a change here has to be repeated there.
    navigationBarStackView->directionalLayoutMargins = sdk::EdgeInsets{tiny, small, tiny, small};
    navigationBarStackView->layoutMargins = navigationBarStackView->directionalLayoutMargins;
    navigationBarStackView->isLayoutMarginsRelativeArrangement = true;
    navigationBarStackView->alignment = sdk::StackView::Alignment::center;

    contentItemGrid::setUpBackButton(*backButton, localized("Voltar", "Back", "Volver"), [weakSelf] {
        if (auto strong = weakSelf.lock()) strong->backButtonTapped();
    });

    textNavigationTitle->textColor = VizDS::VizColors::highEmphasis();
    textNavigationTitle->font = VizDS::VizFonts::font(8, 1);
    textNavigationTitle->accessibilityIdentifier = "textNavigationTitle";

    activityIndicatorView->style = sdk::ActivityIndicatorView::Style::medium;
    // Stopping the spinner also hides it, which is why displayLoading starts and stops it without
    // touching its visibility.
    activityIndicatorView->hidesWhenStopped = true;
    activityIndicatorView->accessibilityIdentifier = "activityIndicatorView";

    // The controller is passed twice because it both supplies the cells and answers the events
    // about them, in the methods further down.
    contentItemGrid::setUpGrid(*collectionView, self(), self());

    // With this flag left on, a view's autoresizing mask turns into constraints that compete with
    // those of setupConstraints. A view added to this screen with constraints of its own belongs
    // in this list too.
    for (const auto& subview : std::initializer_list<std::shared_ptr<sdk::View>>{
             navigationBar, backButton, textNavigationTitle, activityIndicatorView, navigationBarStackView, collectionView}) {
        subview->translatesAutoresizingMaskIntoConstraints = false;
    }
}

// The frames the constraints describe, placed by hand.
void ContentSectionViewController::viewDidLayoutSubviews() {
    VIPViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds().size;
    const double width = bounds.width, height = bounds.height;
    // The row grows with the title font: a 50 point font asks for 60, and the larger of that and
    // the standard size wins.
    const double rowHeight = std::max(VizDS::VizSizes::standard, textNavigationTitle->font.pointSize * 1.2);
    const double barHeight = tiny + rowHeight + tiny;
    // The helper places the bar, the stack and the back button and returns the x position where
    // the title may begin.
    const double titleX = contentItemGrid::layOutNavigationBar(*navigationBar, *navigationBarStackView, *backButton, width, barHeight);
    const double spinner = 20;
    // The title takes what is left once the spinner and a gap on either side of it are set aside.
    // Taking small as 16 for illustration, a width of 375 and titleX of 60 give 375 - 60 - 16 - 20
    // - 16 = 263. The clamp keeps a very narrow view from producing a negative width.
    const double titleWidth = std::max(width - titleX - small - spinner - small, 0.0);
    textNavigationTitle->setFrame(sdk::Rect{sdk::Point{titleX, tiny}, sdk::Size{titleWidth, rowHeight}});
    // Placed after the title because its x depends on titleWidth. Vertically it is centred in the
    // whole bar: a bar 60 high puts it at y 20.
    activityIndicatorView->setFrame(
        sdk::Rect{sdk::Point{titleX + titleWidth + small, (barHeight - spinner) / 2}, sdk::Size{spinner, spinner}});
    collectionView->setFrame(sdk::Rect{sdk::Point{0, barHeight}, sdk::Size{width, std::max(height - barHeight, 0.0)}});
}

void ContentSectionViewController::displayTitle(const std::string& title) { textNavigationTitle->setText(title); }

void ContentSectionViewController::displayLoading(bool loading) {
    if (loading) {
        activityIndicatorView->startAnimating();
    } else {
        activityIndicatorView->stopAnimating();
    }
}

void ContentSectionViewController::append(const std::vector<ContentItemViewModel>& items) {
    // The stored items have to grow before the reload, since the grid reads its count and cells
    // from items_. Adding at the end keeps earlier positions valid: with 20 items shown, 10 more
    // take positions 20 to 29.
    items_.insert(items_.end(), items.begin(), items.end());
    collectionView->reloadData();
}

void ContentSectionViewController::display(const std::string& error) {
    std::weak_ptr<ContentSectionViewController> weakSelf = self();
    auto dialog = ZizoDialogBuilder::standardStyleBuilder()
                      .configure(localized("Ops, tivemos um problema!", "Oops, we had a problem!", "Ups, tuvimos un problema!"))
                      .configureBody(error)
                      .configurePrimary(localized("ENTENDI", "OK", "ENTENDIDO"), standardDialogTheme,
                                        [weakSelf] {
                                            auto strong = weakSelf.lock();
                                            if (!strong) return;
                                            // The dialog is looked up through the controller
                                            // instead of being captured, so its button handler
                                            // holds no pointer to the dialog that owns it. If
                                            // nothing is presented any more, the tap does nothing.
                                            if (auto presented = strong->presentedViewController()) presented->dismiss(true);
                                        })
                      .build();
    present(dialog, true);
}

// The section argument is ignored because all items form a single list.
int ContentSectionViewController::numberOfItemsInSection(sdk::CollectionView&, int) {
    return static_cast<int>(items_.size());
}

std::shared_ptr<sdk::CollectionViewCell> ContentSectionViewController::cellForItemAt(sdk::CollectionView& list,
                                                                                   const sdk::IndexPath& indexPath) {
    return contentItemGrid::cell(list, indexPath, items_);
}

void ContentSectionViewController::willDisplayCell(sdk::CollectionView&, const std::shared_ptr<sdk::CollectionViewCell>&,
                                                   const sdk::IndexPath& indexPath) {
    // The interactor receives a position, not an item. That works as long as items_ keeps the
    // order in which the batches were delivered, which append preserves.
    interactor()->willDisplayItem(static_cast<std::size_t>(indexPath.item()));
}

void ContentSectionViewController::didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) {
    interactor()->selectItem(static_cast<std::size_t>(indexPath.item()));
}

void ContentSectionViewController::backButtonTapped() { interactor()->close(); }

// --- Factory ---------------------------------------------------------------------------------

std::shared_ptr<sdk::ViewController> ContentSectionFactory::make(const ContentSection& section,
                                                                 std::optional<RovadaCore::Brand> brand) {
    // Supplies the standard service. The overload below accepts one from the caller, so the same
    // screen can run on another source of items.
    return make(section, brand, std::make_shared<ContentSectionService>());
}

std::shared_ptr<sdk::ViewController> ContentSectionFactory::make(const ContentSection& section,
                                                                 std::optional<RovadaCore::Brand> brand,
                                                                 std::shared_ptr<ContentSectionServicing> service) {
    auto dependencies = std::make_shared<DependencyContainer>();
    auto coordinator = std::make_shared<ContentItemCoordinator>(dependencies);
    auto presenter = std::make_shared<ContentSectionPresenter>(coordinator);
    auto interactor = std::make_shared<ContentSectionInteractor>(dependencies, presenter, std::move(service), section, brand);
    auto controller = std::make_shared<ContentSectionViewController>(interactor);
    // The two links back to the controller can be set only now, when it exists. Both must be in
    // place before the view loads, because loading starts the fetch and the presenter drops
    // results while it has no view. The caller has to keep the returned pointer, as these links
    // don't keep the screen alive.
    presenter->view = controller;
    coordinator->viewController = controller;
    return controller;
}

}  // namespace Rovada
