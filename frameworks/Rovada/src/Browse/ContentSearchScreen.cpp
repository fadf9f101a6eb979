// ContentSearchScreen.cpp — the content search screen, its presenter, the grid layout and the
// scene's factory.
#include <Rovada/ContentSearchScreen.h>

#include <algorithm>

#include <sdk/ui/Screen.h>

#include <VizDS/VizDS.h>

#include <Rovada/ViewExtensions.h>

#include "Browse/ContentItemGrid.h"
#include "PostEditor/SmallViews.h"

namespace Rovada {

namespace {
using VizDS::VizSpacing::small;
using VizDS::VizSpacing::tiny;

// Shows the content search: a bar with a back button and search field, two filter chips, a
// two-column grid, an empty state, a tooltip and a spinner. User actions go from the view
// controller to the interactor, which answers through the presenter, and the presenter turns items
// and errors into what the controller displays. The presenter holds the controller weakly, so
// calls that arrive after the screen is gone do nothing. The factory builds the chain and has to
// link the presenter back to the controller last, because the controller's constructor needs the
// interactor.
constexpr double chipRowHeight = tiny + VizDS::VizSizes::semi + tiny;
}  // namespace

// --- Grid layout -----------------------------------------------------------------------------

void ContentSearchCollectionViewLayout::prepare() {
    auto list = collectionView();
    // Without a list there is no width to measure, so the base class prepares with whatever sizes
    // are already set.
    if (!list) {
        sdk::CollectionViewFlowLayout::prepare();
        return;
    }
    const auto safeArea = list->safeAreaInsets();
    // Before the list has been given a frame its width is 0; the screen width stands in so that
    // the first pass does not produce cells of no width.
    const double frameWidth = list->frame().size.width > 0 ? list->frame().size.width : sdk::Screen::main().bounds().width();
    const double width = frameWidth - safeArea.left - safeArea.right;
    minimumInteritemSpacing = small;
    minimumLineSpacing = small;
    sectionInset = sdk::EdgeInsets{small, small, small, small};
    // Were small 16 and the usable width 375, each cell would be (375 - 16 - 16 - 16) / 2 = 163.5
    // wide. On a width smaller than the gaps the result would be negative, so it is held at 0.
    const double itemWidth = std::max((width - minimumInteritemSpacing - sectionInset.left - sectionInset.right) * 0.5, 0.0);
    // The item is a square with room below it, tiny plus semiX high, so the height follows the
    // width.
    itemSize = sdk::Size{itemWidth, itemWidth + tiny + VizDS::VizSizes::semiX};
    // Runs after the spacing, insets and item size are set, so that the base layout works from the
    // new values and not from those of the previous pass.
    sdk::CollectionViewFlowLayout::prepare();
}

// --- Presenter -------------------------------------------------------------------------------

void ContentSearchPresenter::present(const std::vector<ContentItem>& items) {
    if (auto shown = view.lock()) shown->display(ContentItemViewModel::from(items));
}

void ContentSearchPresenter::presentEmptyState() {
    if (auto shown = view.lock()) shown->display(ContentSearchTexts::notFound());
}

void ContentSearchPresenter::present(const RovadaCore::HttpRequestError& error) {
    auto shown = view.lock();
    if (!shown) return;
    // The connection text needs an adapter error of the noInternet kind; an error without an
    // adapter error, or with another kind, gets the general text. The null test has to come first,
    // since kind() is read through the same value.
    const bool noInternet = error.adapterError() && error.adapterError()->kind() == RovadaCore::HttpAdapterError::Case::noInternet;
    shown->display(ContentSearchTexts::failure(noInternet));
}

void ContentSearchPresenter::presentPicker(const FilterOptionPickerData& data) {
    auto shown = view.lock();
    if (!shown) return;
    auto picker = FilterOptionPickerFactory::make(data);
    // The controller is made the delegate before the picker goes on screen, since the chosen
    // positions return through filterOptionPickerController.
    picker->delegate = shown;
    shown->presentPicker(picker);
}

void ContentSearchPresenter::startLoading() {
    if (auto shown = view.lock()) shown->displayLoading();
}

void ContentSearchPresenter::stopLoading() {
    if (auto shown = view.lock()) shown->hideLoading();
}

void ContentSearchPresenter::presentValidationMessage(const std::string& message) {
    if (auto shown = view.lock()) shown->displayValidationMessage(message);
}

// Goes through the same display call as real results, with an empty list. That empties the grid,
// hides the empty state and lets the next displayLoading show the spinner.
void ContentSearchPresenter::clearResults() {
    if (auto shown = view.lock()) shown->display(std::vector<ContentItemViewModel>{});
}

void ContentSearchPresenter::dismissKeyboard() {
    if (auto shown = view.lock()) shown->dismissKeyboard();
}

void ContentSearchPresenter::focusSearchField() {
    if (auto shown = view.lock()) shown->focusSearchField();
}

void ContentSearchPresenter::setFilterOptionsHidden(bool hidden) {
    if (auto shown = view.lock()) shown->setFilterOptionsHidden(hidden);
}

void ContentSearchPresenter::setSubBrandsFilterSelected(bool selected) {
    if (auto shown = view.lock()) shown->setSubBrandsFilterSelected(selected);
}

void ContentSearchPresenter::setCategoriesFilterSelected(bool selected) {
    if (auto shown = view.lock()) shown->setCategoriesFilterSelected(selected);
}

// --- Screen ----------------------------------------------------------------------------------

ContentSearchViewController::ContentSearchViewController(std::shared_ptr<ContentSearchInteractor> interactor,
                                                         std::shared_ptr<HasToggleSettings> dependencies)
    : VIPViewController(std::move(interactor)),
      dependencies(std::move(dependencies)),
      validationTooltip(makeView<TooltipView>()),
      subBrandsFilterButton(ChipButton::make()),
      categoriesFilterButton(ChipButton::make()),
      collectionView(std::make_shared<sdk::CollectionView>(sdk::Rect{}, collectionViewLayout)),
      emptyStateView(makeView<EmptyStateView>()) {}

// Needs a shared_ptr that already owns the controller, so it can be used from the view callbacks
// but not from the constructor.
std::shared_ptr<ContentSearchViewController> ContentSearchViewController::self() {
    return std::static_pointer_cast<ContentSearchViewController>(shared_from_this());
}

// The filter options are requested as soon as the view is loaded, independently of any search, so
// they can be there by the time the chips are shown.
void ContentSearchViewController::viewDidLoad() {
    VIPViewController::viewDidLoad();
    interactor()->fetchFilters();
}

// Runs on each appearance, so coming back to the screen focuses the field and tracks the screen
// view again.
void ContentSearchViewController::viewDidAppear(bool animated) {
    VIPViewController::viewDidAppear(animated);
    interactor()->viewDidAppear();
}

// The order sets the stacking: later subviews lie above earlier ones, which keeps the tooltip over
// the grid and the spinner over both.
void ContentSearchViewController::buildViewHierarchy() {
    auto root = view();
    root->addSubview(navigationBar);
    navigationBar->addSubview(navigationBarStackView);
    navigationBar->addSubview(navigationBarSeparator);
    navigationBarStackView->addArrangedSubview(backButton);
    navigationBarStackView->addArrangedSubview(searchTextField);
    filterOptionsStackView->addArrangedSubview(subBrandsFilterButton);
    filterOptionsStackView->addArrangedSubview(categoriesFilterButton);
    root->addSubview(emptyStateView);
    root->addSubview(filterOptionsStackView);
    root->addSubview(collectionView);
    root->addSubview(validationTooltip);
    root->addSubview(activityIndicatorView);
}

void ContentSearchViewController::setupConstraints() {
    auto root = view();
    auto margins = root->layoutMarginsGuide();
    // Read once and kept, so that the constraint below and the frames in viewDidLayoutSubviews
    // agree even if the flag changes later. This method therefore has to run before the first
    // layout pass.
    gridBelowFilters_ = dependencies->toggleSettings()->isEnable(RovadaCore::FeatureToggle::Flag::searchCategorySubBrands);
    // With the flag on, the grid starts under the filter row even while that row is hidden, so
    // showing the chips does not move the grid. With the flag off it starts right under the bar.
    collectionViewTopConstraint = collectionView->topAnchor().constraintEqualTo(
        gridBelowFilters_ ? filterOptionsStackView->bottomAnchor() : navigationBar->bottomAnchor());
    auto constraints = contentItemGrid::navigationBarConstraints(root, navigationBar, navigationBarStackView, backButton);
    constraints.insert(constraints.end(), {
        navigationBarSeparator->bottomAnchor().constraintEqualTo(navigationBar->bottomAnchor()),
        navigationBarSeparator->leadingAnchor().constraintEqualTo(navigationBar->leadingAnchor()),
        navigationBarSeparator->trailingAnchor().constraintEqualTo(navigationBar->trailingAnchor()),
        navigationBarSeparator->heightAnchor().constraintEqualToConstant(1),
        searchTextField->heightAnchor().constraintEqualToConstant(VizDS::VizSizes::standard),
        filterOptionsStackView->topAnchor().constraintEqualTo(navigationBar->bottomAnchor()),
        filterOptionsStackView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        collectionViewTopConstraint,
        collectionView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        collectionView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        collectionView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        emptyStateView->topAnchor().constraintEqualTo(navigationBar->bottomAnchor()),
        emptyStateView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        emptyStateView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        emptyStateView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        validationTooltip->topAnchor().constraintEqualTo(navigationBar->bottomAnchor(), tiny),
        validationTooltip->leadingAnchor().constraintGreaterThanOrEqualTo(margins->leadingAnchor()),
        validationTooltip->centerXAnchor().constraintEqualTo(margins->centerXAnchor()),
        activityIndicatorView->centerYAnchor().constraintEqualTo(margins->centerYAnchor()),
        activityIndicatorView->centerXAnchor().constraintEqualTo(margins->centerXAnchor()),
    });
    sdk::Constraint::activate(constraints);
}

void ContentSearchViewController::setupAdditionalConfiguration() {
    auto root = view();
    root->setBackgroundColor(sdk::Color::whiteColor());
    root->setTintColor(VizDS::VizColors::primary());
    // The button actions capture this weak pointer. The controller owns the buttons and the
    // buttons own their actions, so a strong capture would form a cycle and keep the screen alive.
    std::weak_ptr<ContentSearchViewController> weakSelf = self();

    navigationBar->setBackgroundColor(sdk::Color::whiteColor());
    navigationBarSeparator->setBackgroundColor(sdk::Color{0, 0, 0, 0.1});

    contentItemGrid::setUpBackButton(*backButton, localized("Voltar", "Back", "Vuelve"), [weakSelf] {
        if (auto strong = weakSelf.lock()) strong->backButtonTapped();
    });

    searchTextField->placeholder = localized("Busque pelo código ou nome do produto", "Search by the product code or name",
                                             "Buscar por código de producto o nombre");
    searchTextField->accessibilityIdentifier = "searchField";
    searchTextField->isAccessibilityElement = true;
    searchTextField->returnKeyType = sdk::ReturnKeyType::search;
    // The cast picks the text field delegate base of the controller; return key presses then
    // arrive in textFieldShouldReturn.
    searchTextField->delegate = std::static_pointer_cast<sdk::TextFieldDelegate>(self());
    searchTextField->clearButtonMode = sdk::TextField::ViewMode::always;

    activityIndicatorView->style = sdk::ActivityIndicatorView::Style::medium;
    // Because of this, hideLoading only has to stop the animation and needs no separate step to
    // hide the spinner.
    activityIndicatorView->hidesWhenStopped = true;
    activityIndicatorView->accessibilityIdentifier = "activityIndicatorView";

    navigationBarStackView->spacing = small;
    navigationBarStackView->directionalLayoutMargins = sdk::EdgeInsets{small, small, small, small};
    navigationBarStackView->layoutMargins = navigationBarStackView->directionalLayoutMargins;
    navigationBarStackView->isLayoutMarginsRelativeArrangement = true;
    navigationBarStackView->alignment = sdk::StackView::Alignment::center;

    // Starts transparent, not hidden; displayValidationMessage brings it up through the tooltip's
    // own animation.
    validationTooltip->setAlpha(0);
    validationTooltip->accessibilityIdentifier = "validationTooltip";

    subBrandsFilterButton->setTitle(localized("Marcas", "Brands", "Marcas"));
    subBrandsFilterButton->accessibilityIdentifier = "subBrandsFilterButton";
    subBrandsFilterButton->addAction([weakSelf](sdk::Control&) {
        if (auto strong = weakSelf.lock()) strong->subBrandsFilterButtonTapped();
    }, sdk::ControlEvent::touchUpInside);
    categoriesFilterButton->setTitle(localized("Categorias", "Categories", "Categorías"));
    categoriesFilterButton->accessibilityIdentifier = "categoriesFilterButton";
    categoriesFilterButton->addAction([weakSelf](sdk::Control&) {
        if (auto strong = weakSelf.lock()) strong->categoriesFilterButtonTapped();
    }, sdk::ControlEvent::touchUpInside);

    filterOptionsStackView->spacing = tiny;
    filterOptionsStackView->preservesSuperviewLayoutMargins = true;
    filterOptionsStackView->directionalLayoutMargins = sdk::EdgeInsets{tiny, small, tiny, small};
    filterOptionsStackView->layoutMargins = filterOptionsStackView->directionalLayoutMargins;
    filterOptionsStackView->isLayoutMarginsRelativeArrangement = true;
    filterOptionsStackView->accessibilityIdentifier = "filterOptionsStackView";
    // The chips stay hidden until a search has returned items and the interactor finds the filters
    // enabled.
    filterOptionsStackView->setHidden(true);

    // The controller is passed twice because it fills two roles for the grid: it supplies the
    // cells and it handles their display and selection.
    contentItemGrid::setUpGrid(*collectionView, self(), self());

    emptyStateView->setHidden(true);
    emptyStateView->accessibilityIdentifier = "emptyStateView";

    // The explicit element type lets the different view classes share one loop. A new subview
    // placed by constraints in setupConstraints has to be added to this list as well.
    for (const auto& subview : std::initializer_list<std::shared_ptr<sdk::View>>{
             navigationBar, navigationBarSeparator, backButton, searchTextField, activityIndicatorView,
             navigationBarStackView, validationTooltip, subBrandsFilterButton, categoriesFilterButton,
             filterOptionsStackView, collectionView, emptyStateView}) {
        subview->translatesAutoresizingMaskIntoConstraints = false;
    }
}

// The frames the constraints describe, placed by hand.
void ContentSearchViewController::viewDidLayoutSubviews() {
    VIPViewController::viewDidLayoutSubviews();
    const auto bounds = view()->bounds().size;
    const double width = bounds.width, height = bounds.height;
    // The field's height with a small margin above and below, matching the margins given to the
    // bar's stack view.
    const double barHeight = small + VizDS::VizSizes::standard + small;
    const double fieldX = contentItemGrid::layOutNavigationBar(*navigationBar, *navigationBarStackView, *backButton, width, barHeight);
    navigationBarSeparator->setFrame(sdk::Rect{sdk::Point{0, barHeight - 1}, sdk::Size{width, 1}});
    // The field takes what is left between the x position returned for it and the right margin; on
    // a very narrow view the width stops at 0 instead of going negative.
    searchTextField->setFrame(
        sdk::Rect{sdk::Point{fieldX, small}, sdk::Size{std::max(width - fieldX - small, 0.0), VizDS::VizSizes::standard}});

    // The row's height is the chip height plus a tiny gap above and below, which is why each chip
    // below is placed at y = tiny.
    filterOptionsStackView->setFrame(sdk::Rect{sdk::Point{0, barHeight}, sdk::Size{width, chipRowHeight}});
    double chipX = small;
    for (const auto& chip : {subBrandsFilterButton, categoriesFilterButton}) {
        // A negative intrinsic width counts as 0, so a chip is never narrower than its two small
        // side paddings.
        const double chipWidth = std::max(chip->intrinsicContentSize().width, 0.0) + 2 * small;
        chip->setFrame(sdk::Rect{sdk::Point{chipX, tiny}, sdk::Size{chipWidth, VizDS::VizSizes::semi}});
        // Moves the start of the next chip. Were small 16 and tiny 8, a first chip 80 wide at x =
        // 16 would put the second at 16 + 80 + 8 = 104.
        chipX += chipWidth + tiny;
    }

    // Uses the choice stored by setupConstraints, not the row's current visibility, so the grid's
    // top is the same whether the chips are hidden or shown.
    const double gridTop = gridBelowFilters_ ? barHeight + chipRowHeight : barHeight;
    collectionView->setFrame(sdk::Rect{sdk::Point{0, gridTop}, sdk::Size{width, std::max(height - gridTop, 0.0)}});
    emptyStateView->setFrame(sdk::Rect{sdk::Point{0, barHeight}, sdk::Size{width, std::max(height - barHeight, 0.0)}});
    const auto tooltip = validationTooltip->textLabel->intrinsicContentSize();
    // As wide as its text plus padding, but capped to leave a small margin on both sides. On a
    // view 375 wide with small at 16, the cap would be 343.
    const double tooltipWidth = std::min(tooltip.width + 2 * tiny, std::max(width - 2 * small, 0.0));
    validationTooltip->setFrame(sdk::Rect{sdk::Point{(width - tooltipWidth) / 2, barHeight + tiny},
                                          sdk::Size{tooltipWidth, tooltip.height + 2 * tiny}});
    // The spinner is 20 by 20, so taking 10 off the middle of each axis centres it.
    activityIndicatorView->setFrame(sdk::Rect{sdk::Point{width / 2 - 10, height / 2 - 10}, sdk::Size{20, 20}});
}

void ContentSearchViewController::display(const std::vector<ContentItemViewModel>& items) {
    // Stored before reloadData, because the grid reads its item count and its cells from items_.
    items_ = items;
    collectionView->reloadData();
    // Also runs for an empty list, so clearing the results takes away an earlier "not found" or
    // error message.
    emptyStateView->setHidden(true);
}

void ContentSearchViewController::displayLoading() {
    // The spinner is for a first page. While a further page loads the grid already has items, and
    // they stay undisturbed.
    if (items_.empty()) activityIndicatorView->startAnimating();
}

void ContentSearchViewController::hideLoading() { activityIndicatorView->stopAnimating(); }

void ContentSearchViewController::displayValidationMessage(const std::string& message) {
    // The text is set before the tooltip is shown, and its frame is measured from this label, so a
    // longer message needs a new layout pass to get a wider frame.
    validationTooltip->textLabel->setText(message);
    validationTooltip->displayAnimated(validationMessageSeconds);
}

void ContentSearchViewController::display(const std::vector<EmptyStateMessageBlockViewModel>& messageBlocks) {
    emptyStateView->setHidden(false);
    emptyStateView->set(messageBlocks);
}

void ContentSearchViewController::setFilterOptionsHidden(bool hidden) { filterOptionsStackView->setHidden(hidden); }

void ContentSearchViewController::setSubBrandsFilterSelected(bool selected) { subBrandsFilterButton->setSelected(selected); }

void ContentSearchViewController::setCategoriesFilterSelected(bool selected) { categoriesFilterButton->setSelected(selected); }

void ContentSearchViewController::focusSearchField() { searchTextField->becomeFirstResponder(); }

void ContentSearchViewController::dismissKeyboard() { searchTextField->resignFirstResponder(); }

void ContentSearchViewController::presentPicker(const std::shared_ptr<FilterOptionPickerViewController>& picker) {
    picker->presentAsBottomSheet(self(), true);
}

// The identifiers have to match those given to the picker data. A picker with any other identifier
// is ignored and no search is started.
void ContentSearchViewController::filterOptionPickerController(FilterOptionPickerViewController& controller,
                                                               const std::vector<int>& selectedOptions) {
    if (controller.identifier() == "categories") {
        interactor()->updateSelectedCategories(selectedOptions);
    } else if (controller.identifier() == "subBrands") {
        interactor()->updateSelectedSubBrands(selectedOptions);
    }
}

bool ContentSearchViewController::textFieldShouldReturn(sdk::TextField& textField) {
    // The text is passed on as it is; the checks for a missing, empty or short term are made in
    // fetchResults.
    interactor()->fetchResults(textField.text());
    return true;
}

int ContentSearchViewController::numberOfItemsInSection(sdk::CollectionView&, int) {
    return static_cast<int>(items_.size());
}

std::shared_ptr<sdk::CollectionViewCell> ContentSearchViewController::cellForItemAt(sdk::CollectionView& list,
                                                                                  const sdk::IndexPath& indexPath) {
    return contentItemGrid::cell(list, indexPath, items_);
}

// The row is used as an index into the interactor's own list, so the view models must keep that
// list's order and length. The same holds for selection below.
void ContentSearchViewController::willDisplayCell(sdk::CollectionView&, const std::shared_ptr<sdk::CollectionViewCell>&,
                                                  const sdk::IndexPath& indexPath) {
    interactor()->loadNextPageIfNeeded(static_cast<std::size_t>(indexPath.item()));
}

void ContentSearchViewController::didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) {
    interactor()->selectItem(static_cast<std::size_t>(indexPath.item()));
}

void ContentSearchViewController::backButtonTapped() { interactor()->close(); }

void ContentSearchViewController::subBrandsFilterButtonTapped() { interactor()->showSubBrandsPicker(); }

void ContentSearchViewController::categoriesFilterButtonTapped() { interactor()->showCategoriesPicker(); }

// --- Factory ---------------------------------------------------------------------------------

std::shared_ptr<sdk::ViewController> ContentSearchFactory::make() { return make(std::make_shared<ContentSearchService>()); }

std::shared_ptr<sdk::ViewController> ContentSearchFactory::make(std::shared_ptr<ContentSearchServicing> service) {
    // One container is shared by the coordinator, interactor and controller, so they read the same
    // toggles, tracker and user data.
    auto dependencies = std::make_shared<DependencyContainer>();
    auto coordinator = std::make_shared<ContentItemCoordinator>(dependencies);
    auto presenter = std::make_shared<ContentSearchPresenter>(coordinator);
    auto interactor = std::make_shared<ContentSearchInteractor>(presenter, std::move(service), dependencies);
    auto controller = std::make_shared<ContentSearchViewController>(interactor, dependencies);
    // Until this link is set the presenter's calls have no view to reach and are dropped. It is
    // weak, because the controller already keeps the interactor and, through it, the presenter
    // alive.
    presenter->view = controller;
    coordinator->viewController = controller;
    return controller;
}

}  // namespace Rovada
