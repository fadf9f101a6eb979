// Tabs.cpp — table structure, stacked data sources, tab containers and the sliding tab strip.
#include "platform/uikit/Tabs.h"

#include <array>
#include <cmath>

#include <VizDS/VizDS.h>
#include <sdk/ui/Screen.h>

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/TextFormatting.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {
namespace {
// Maps cell kinds to raw strings, joins one-section data sources into one table, turns a menu
// entry into tabs, and runs a horizontal strip of tab titles with a moving indicator. In the
// strip, loadView() creates the collection view, then viewDidLoad() wires it up and builds the
// indicator's two adjustable constraints. Cell sizes and the indicator both take their widths from
// widthForTab(), so they agree. Taps enter through didSelectItemAt(), which tells the delegate;
// code outside uses selectTab() for the highlight and moveIndicator() for the bar.
constexpr std::array<std::pair<TypeOfCell, std::string_view>, 4> kTypes{{{TypeOfCell::payReference, "payReference"},
                                                                         {TypeOfCell::cardPayment, "cardPayment"},
                                                                         {TypeOfCell::order, "order"},
                                                                         {TypeOfCell::payment, "payment"}}};
}  // namespace

// The returned view points at a string literal, so it never dangles. A value absent from the table
// gives an empty view.
std::string_view rawValue(TypeOfCell type) {
    for (const auto& [t, raw] : kTypes) {
        if (t == type) return raw;
    }
    return {};
}

// Searches the same table as rawValue(), so the two stay inverse. The match is exact and
// case-sensitive: "order" is found, "Order" gives nullopt.
std::optional<TypeOfCell> typeOfCellFromRawValue(std::string_view raw) {
    for (const auto& [t, text] : kTypes) {
        if (text == raw) return t;
    }
    return std::nullopt;
}

int ZVSectionedTableViewDataSource::numberOfRowsInSection(sdk::TableView& table, int section) {
    if (section < 0 || static_cast<std::size_t>(section) >= dataSources.size()) return 0;
    // The table's section picks the source, and the source is then asked about its own section 0,
    // since it knows nothing of its place in the stack.
    return dataSources[static_cast<std::size_t>(section)]->numberOfRowsInSection(table, 0);
}

// Translates the path before forwarding: section 2, row 3 becomes section 0, row 3 of the third
// source. A section outside the stack gets a blank cell instead of null.
std::shared_ptr<sdk::TableViewCell> ZVSectionedTableViewDataSource::cellForRowAt(sdk::TableView& table,
                                                                                const sdk::IndexPath& path) {
    if (path.section < 0 || static_cast<std::size_t>(path.section) >= dataSources.size()) {
        return std::make_shared<sdk::TableViewCell>();
    }
    return dataSources[static_cast<std::size_t>(path.section)]->cellForRowAt(table, {0, path.row});
}

void ZVSectionTableViewCell::awakeFromNib() {
    separatorInset = sdk::EdgeInsets{};
    selectionStyle = SelectionStyle::none;
}

// Held weakly, so the view must be owned elsewhere, usually by its superview. The hairline is set
// through the frame once, using the width at the time of the call; null just clears the reference.
void ZVTableViewHeaderFooterView::setSeparatorView(const std::shared_ptr<sdk::View>& view) {
    separator_ = view;
    if (!view) return;
    const auto f = view->frame();
    view->setFrame({f.x(), f.y(), f.width(), 0.5});
    view->setBackgroundColor(colorFromHex("#e0e0e0"));
}

// The entry must not be null. Expansion goes one level deep and keeps the order of the children: a
// child with screens of its own is still one tab, and carries its item so they can be reached
// later.
std::shared_ptr<ZVTabsContainer> ZVTabsContainer::make(const std::shared_ptr<ZVTabMenuItem>& item) {
    auto container = std::make_shared<ZVTabsContainer>(item->title(), item->startingMenuId(),
                                                       std::vector<std::shared_ptr<ZVTabProtocol>>{});
    const auto children = item->screens();
    // The option text counts here only for a native option; another kind of option with the same
    // text is still split into its children.
    if (children.empty() || (item->isNativeOption() && item->optionRawText() == "caminoCrecimiento") ||
        item->id() == "shareables") {
        container->tabs.push_back(std::make_shared<ZVTab>(item->title(), item->optionRawText(), item));
        return container;
    }
    for (const auto& child : children) {
        container->tabs.push_back(std::make_shared<ZVTab>(child->title(), child->optionRawText(), child));
    }
    return container;
}

ZVSlidingTabBarCollectionViewCell::ZVSlidingTabBarCollectionViewCell(std::string reuseIdentifier)
    : sdk::CollectionViewCell(std::move(reuseIdentifier)) {
    titleLabel->font = sdk::Font::boldSystemFont(15);
    titleLabel->textAlignment = sdk::TextAlignment::center;
}

void ZVSlidingTabBarCollectionViewCell::layoutSubviews() {
    sdk::CollectionViewCell::layoutSubviews();
    // The label has no superview until cellForItemAt() adds it, and a layout pass may come before
    // that.
    if (titleLabel->superview()) titleLabel->setFrame(titleLabel->superview()->bounds());
}

// Starts with the first tab selected, whereas the default constructor leaves both the tabs and the
// selection unset.
ZVSlidingTabBarViewController::ZVSlidingTabBarViewController(std::vector<std::shared_ptr<ZVTabProtocol>> t)
    : tabs(std::move(t)), indexPathOfSelected(sdk::IndexPath::forItem(0, 0)) {}

// Created on first use and then reused, so every caller gets the same indicator. Autoresizing is
// turned off because constraints position it.
std::shared_ptr<sdk::View> ZVSlidingTabBarViewController::slidingView() {
    if (!sliding_) {
        sliding_ = std::make_shared<sdk::View>();
        sliding_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return sliding_;
}

void ZVSlidingTabBarViewController::loadView() {
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, sdk::Screen::main().bounds().width(), kStripHeight});
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
    collectionView = std::make_shared<sdk::CollectionView>(root->bounds(), layout);
    root->addSubview(collectionView);
    setView(root);
}

void ZVSlidingTabBarViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    auto self = std::static_pointer_cast<ZVSlidingTabBarViewController>(shared_from_this());
    collectionView->setDelegate(self);
    collectionView->setDataSource(self);
    // Must use the identifier that cellForItemAt() dequeues with, and must happen before the first
    // cell is requested.
    collectionView->registerCell<ZVSlidingTabBarCollectionViewCell>(kCellIdentifier);
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->alwaysBounceHorizontal = false;
    collectionView->bounces = false;

    auto indicator = slidingView();
    // As a subview of the collection view, the indicator scrolls along with the titles.
    collectionView->addSubview(indicator);
    // Both constraints are kept as members because moveIndicator() later edits their constants.
    leadingConstraint = indicator->leadingAnchor().constraintEqualTo(collectionView->leadingAnchor());
    widthConstraint = indicator->widthAnchor().constraintEqualToConstant(tabs && !tabs->empty() ? widthForTab(0) : 0);
    sdk::Constraint::activate({leadingConstraint,
                               indicator->bottomAnchor().constraintEqualTo(collectionView->bottomAnchor(),
                                                                           collectionView->frame().height() - 4),
                               indicator->heightAnchor().constraintEqualToConstant(3), widthConstraint});
    indicator->setBackgroundColor(VizDS::VizColors::primary());
    addShadow(*collectionView, 0);
}

// Adds 32 points to the measured text and caps the result at 80% of the screen. On a 400-point
// screen, text of 100 gives 132, while text of 300 gives 320 instead of 332.
double ZVSlidingTabBarViewController::preferredWidth(const std::string& title) {
    const double measured = width(title, 20, sdk::Font::boldSystemFont(15)) + 32;
    const double limit = sdk::Screen::main().bounds().width() * 0.8;
    return measured > limit ? limit : measured;
}

// Tabs that fit together are stretched in proportion to fill the screen: preferred widths 100, 60
// and 40 on a 400-point screen become 200, 120 and 80. When the sum exceeds the screen, each keeps
// its preferred width and the strip scrolls. An index out of range gives 0. Nothing is cached, so
// a change to tabs takes effect on the next call.
double ZVSlidingTabBarViewController::widthForTab(int at) const {
    if (!tabs || at < 0 || static_cast<std::size_t>(at) >= tabs->size()) return 0;
    double sum = 0;
    for (const auto& tab : *tabs) sum += preferredWidth(tab ? tab->title() : "");
    const double own = preferredWidth((*tabs)[static_cast<std::size_t>(at)]->title());
    const double screen = sdk::Screen::main().bounds().width();
    if (sum > screen) return own;
    return own * screen / sum;
}

int ZVSlidingTabBarViewController::numberOfItemsInSection(sdk::CollectionView&, int) {
    return tabs ? static_cast<int>(tabs->size()) : 0;
}

std::optional<sdk::Size> ZVSlidingTabBarViewController::sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath& path) {
    return sdk::Size{widthForTab(path.row), collectionView ? collectionView->frame().height() : kStripHeight};
}

std::shared_ptr<sdk::CollectionViewCell> ZVSlidingTabBarViewController::cellForItemAt(sdk::CollectionView& view,
                                                                                     const sdk::IndexPath& path) {
    auto cell = view.dequeueReusableCell<ZVSlidingTabBarCollectionViewCell>(kCellIdentifier, path);
    if (!cell) return std::make_shared<sdk::CollectionViewCell>();
    // Dequeued cells are reused, so the label is added only the first time.
    if (!cell->titleLabel->superview()) cell->contentView()->addSubview(cell->titleLabel);
    std::string title;
    if (tabs && path.row >= 0 && static_cast<std::size_t>(path.row) < tabs->size()) {
        title = (*tabs)[static_cast<std::size_t>(path.row)]->title();
    }
    cell->titleLabel->setText(uppercased(title));
    // The colour is set in both cases because a reused cell keeps the one from its previous tab.
    cell->titleLabel->textColor = indexPathOfSelected == path ? sdk::Color::black() : colorFromHex("#bbbbbb");
    return cell;
}

void ZVSlidingTabBarViewController::didSelectItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) {
    view.deselectItem(path, false);
    // Stored before the reload, because cellForItemAt() compares against it to choose the title
    // colour.
    indexPathOfSelected = path;
    view.reloadData();
    // The delegate is held weakly; once it is gone, the tap still updates the strip.
    if (auto d = delegate.lock()) d->slidingTabBar(*this, indexPathOfSelected ? indexPathOfSelected->row : 0);
    view.scrollToItem(path, sdk::CollectionView::ScrollPosition::right, true);
}

// Selects from code without calling the delegate, so a delegate can call it without causing
// another callback. Before the view is loaded it just records the index, which the cells read when
// they are first built.
void ZVSlidingTabBarViewController::selectTab(int at) {
    indexPathOfSelected = sdk::IndexPath::forItem(at, 0);
    if (!collectionView) return;
    collectionView->reloadData();
    collectionView->scrollToItem(*indexPathOfSelected, sdk::CollectionView::ScrollPosition::right, true);
}

void ZVSlidingTabBarViewController::moveIndicator(const std::vector<std::pair<int, double>>& progress,
                                                  double contentOffsetX) {
    double movement = 0;
    // Turns page fractions into strip points: a quarter page on a tab 200 wide moves the bar by
    // 50, and a negative fraction moves it back.
    for (const auto& [index, fraction] : progress) movement += fraction * widthForTab(index);
    int target = progress.empty() ? 0 : progress.front().first;
    const int last = tabs ? static_cast<int>(tabs->size()) - 1 : -1;
    // While moving forward, the bar already takes the width of the next tab; on the last tab it
    // keeps its own. With tabs unset, last is -1 and the target does not advance.
    if (contentOffsetX > 0 && movement >= 0 && target < last) target += 1;
    if (widthConstraint) widthConstraint->constant = widthForTab(target);
    // The movement is added to the current position, so each scroll report must be passed in
    // exactly once.
    if (leadingConstraint) leadingConstraint->constant += movement;
    std::weak_ptr<sdk::ViewController> weak = shared_from_this();
    // The constants are already changed; running the layout inside the animation block is what
    // makes the bar glide. The weak pointer lets the strip be destroyed in the meantime.
    sdk::View::animate(0.1, [weak] {
        auto self = std::dynamic_pointer_cast<ZVSlidingTabBarViewController>(weak.lock());
        if (self && self->collectionView) self->collectionView->layoutIfNeeded();
    });
}

}  // namespace Zadovov
