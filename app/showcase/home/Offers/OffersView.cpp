// OffersView.cpp — the offer-card table's states, pages, cells and pictures.
#include "Offers/OffersView.h"

#include <VirazEdad/AnalyticsProvider.h>
#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Screen.h>

#include <algorithm>

#include "Analytics/AnalyticsSingleton.h"
#include "Foundation/Localization.h"
#include "Foundation/ShowcaseImages.h"
#include "State/ShowcaseTheme.h"

namespace VizShowcase {
namespace zv_offers_view {
namespace {

// Shows offer cards in a table that does not scroll by itself, swapping one child view at a time
// for the loading, cards, error and empty states. configure() merges a page into the stored model
// and the table's rows are then read from that model in cellForRowAt(). Pictures are asked of the
// delegate and kept by address, while taps and quantity changes come back from the cells to this
// view. After the cards are in, layoutSubviews() raises or lowers the table's height constraint
// until it matches the content. Objects are made through make(), which builds the children and
// starts with the skeleton.
std::vector<std::shared_ptr<sdk::Constraint>> pin(sdk::View& view, sdk::View& in) {
    return {view.topAnchor().constraintEqualTo(in.topAnchor()), view.bottomAnchor().constraintEqualTo(in.bottomAnchor()),
            view.leftAnchor().constraintEqualTo(in.leftAnchor()), view.rightAnchor().constraintEqualTo(in.rightAnchor())};
}

// Shared by the error state and the empty state, so a list that ends up with no cards is logged
// under the same two events as a failed load.
void logLoadError() {
    AnalyticsSingleton::shared().logShowcaseErrorView("load_product_cards");
    VirazEdad::AnalyticsProvider::shared().logEvent("screen_view", {{"screen_name", "Showcase - error product"}});
}

}  // namespace
}  // namespace zv_offers_view

// build() calls shared_from_this(), which works only once a shared_ptr owns the view, so the
// children are made here and not in a constructor.
std::shared_ptr<OffersView> OffersView::make() {
    auto view = std::make_shared<OffersView>();
    view->build();
    view->showSkeleton();
    return view;
}

// Creates the children of all the states once but attaches none of them; showSkeleton(),
// setupLayout(), emptyState() and showError() do that. The load-more button is the exception:
// configure() makes it.
void OffersView::build() {
    contentStackView = std::make_shared<sdk::StackView>();
    contentStackView->axis = sdk::StackView::Axis::vertical;
    contentStackView->alignment = sdk::StackView::Alignment::center;
    contentStackView->distribution = sdk::StackView::Distribution::fill;
    contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    offersTableView = std::make_shared<sdk::TableView>(sdk::Rect{}, sdk::TableView::Style::plain);
    offersTableView->translatesAutoresizingMaskIntoConstraints = false;
    offersTableView->setBackgroundColor(sdk::Color::clear());
    offersTableView->registerCell(simpleCellIdentifier, [](const std::string& id) { return OffersCardCell::make(id); });
    offersTableView->registerCell(listCellIdentifier, [](const std::string& id) { return OffersListCardCell::make(id); });
    offersTableView->showsVerticalScrollIndicator = false;
    offersTableView->showsHorizontalScrollIndicator = false;
    offersTableView->separatorStyle = sdk::TableView::SeparatorStyle::none;
    offersTableView->allowsSelection = false;
    offersTableView->bounces = false;
    offersTableView->isScrollEnabled = false;
    // Each row is as tall as its cell's content makes it (a long title takes more lines); the
    // estimate only places the rows not measured yet.
    offersTableView->rowHeight = sdk::TableView::automaticDimension;
    // rowsOfFirstScreenful() reads this estimate too, so changing it also changes how many rows
    // are laid out at once.
    offersTableView->estimatedRowHeight = OffersCardCell::rowHeight;
    offersTableView->accessibilityIdentifier = "offersTableView";
    auto self = std::static_pointer_cast<OffersView>(shared_from_this());
    offersTableView->setDataSource(self);
    offersTableView->setDelegate(self);
    // 220 is a starting height. layoutSubviews() overwrites the constant with the measured height
    // of the rows once there are cards.
    offersTableHeight = offersTableView->heightAnchor().constraintEqualToConstant(220);
    offersTableHeight->setActive(true);
    skeletonView = CardSkeletonView::make();
    skeletonView->translatesAutoresizingMaskIntoConstraints = false;
    // This view owns the error view, so its callbacks hold the view weakly; a strong pointer would
    // keep both alive for good. The delegate is looked up at the tap, so it may be set after
    // make().
    std::weak_ptr<OffersView> weak = self;
    genericErrorView = GenericErrorView::make(ShowcaseImages::named(ShowcaseImages::sadFace), localizedShowcase("errorTitleLabel"),
                                              localizedShowcase("errorDescriptionLabel"), localizedShowcase("tryAgainButton"),
                                              ErrorAnalyticsModel{"click_error", "error showcase", "load_product_cards"}, [weak] {
                                                  if (auto me = weak.lock())
                                                      if (auto target = me->delegate.lock()) target->tryAgain();
                                              });
    genericErrorView->tryAgainExceededAction = [weak] {
        if (auto me = weak.lock())
            if (auto target = me->delegate.lock()) target->tryAgainExceeded();
    };
    genericErrorView->translatesAutoresizingMaskIntoConstraints = false;
    emptyView = GenericEmptyView::make(ShowcaseImages::named("outlined-action-search"), localizedShowcase("emptyTitleLabel1"),
                                       localizedShowcase("emptyDescriptionFilters"), false);
    emptyView->translatesAutoresizingMaskIntoConstraints = false;
}

// Leaves this view with no state attached and no state constraints active. The stored cards and
// pictures stay. configure() takes the missing superview of the content stack as the sign that
// setupLayout() must run again.
void OffersView::removeStates() {
    sdk::Constraint::deactivate(stateConstraints_);
    stateConstraints_.clear();
    contentStackView->removeFromSuperview();
    genericErrorView->removeFromSuperview();
    emptyView->removeFromSuperview();
    skeletonView->removeFromSuperview();
}

// The edge pins tie the skeleton to this view but give no height, so the constant of 200 sets the
// height of both. Stored cards are kept: a later configure() without a reset appends to them.
void OffersView::showSkeleton() {
    removeStates();
    addSubview(skeletonView);
    stateConstraints_ = zv_offers_view::pin(*skeletonView, *this);
    stateConstraints_.push_back(skeletonView->heightAnchor().constraintEqualToConstant(200));
    sdk::Constraint::activate(stateConstraints_);
}

// May be called while the stack is already attached: the old pins are switched off before new ones
// replace them, so they do not pile up.
void OffersView::setupLayout() {
    skeletonView->removeFromSuperview();
    sdk::Constraint::deactivate(stateConstraints_);
    addSubview(contentStackView);
    stateConstraints_ = zv_offers_view::pin(*contentStackView, *this);
    sdk::Constraint::activate(stateConstraints_);
}

// With 8 cards stored, a page of 5 makes 13 and shownBefore is 8; with shouldReset the same page
// leaves 5 and shownBefore is 0.
void OffersView::configure(const OfferCardsModels::ViewModel& page, VizDS::AvailableTheme pageTheme, bool shouldReset) {
    if (shouldReset) viewModel.reset();
    const std::size_t shownBefore = viewModel ? viewModel->cards.size() : 0;
    // A later page adds just its cards to the stored model. Its button title and visibility are
    // therefore read from the page itself further down.
    if (!viewModel)
        viewModel = page;
    else
        viewModel->cards.insert(viewModel->cards.end(), page.cards.begin(), page.cards.end());
    theme = pageTheme;
    // The merged list is tested, not the page, so an empty page after earlier cards leaves those
    // cards on screen.
    if (viewModel->cards.empty()) return emptyState();
    if (!contentStackView->superview()) setupLayout();
    // The table is taken out and put back before the new button is added, which keeps the button
    // below the table.
    offersTableView->removeFromSuperview();
    contentStackView->addArrangedSubview(offersTableView);
    if (loadMoreButton) loadMoreButton->removeFromSuperview();
    loadMoreButton = std::make_shared<VizDS::ui::VizButton>(VizDS::VizButton::Style::outlined, VizDS::VizButton::Height::medium, showcaseTheme(), 0);
    loadMoreButton->accessibilityIdentifier = "loadMoreButton";
    loadMoreButton->translatesAutoresizingMaskIntoConstraints = false;
    // The button belongs to this view, so its action must not own the view in return.
    std::weak_ptr<OffersView> weak = std::static_pointer_cast<OffersView>(shared_from_this());
    loadMoreButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock())
                if (auto target = self->delegate.lock()) target->loadMoreCards();
        },
        sdk::ControlEvent::touchUpInside);
    contentStackView->addArrangedSubview(loadMoreButton);
    sdk::Constraint::activate({
        offersTableView->leftAnchor().constraintEqualTo(contentStackView->leftAnchor(), 8),
        offersTableView->rightAnchor().constraintEqualTo(contentStackView->rightAnchor(), -8),
        loadMoreButton->leftAnchor().constraintEqualTo(contentStackView->leftAnchor(), 8),
        loadMoreButton->rightAnchor().constraintEqualTo(contentStackView->rightAnchor(), -8),
    });
    // The table does not scroll: the screen's scroll view does, over every row of it. The rows
    // of the first screenful (and those of the pages before) are laid out in this turn; the rest,
    // below the screen, on the next turn of the main queue, so that the screen's first layout
    // pass with the cards stays short.
    const std::size_t all = viewModel->cards.size();
    // Rows that were already shown stay in this turn. With a first screenful of 4, 8 rows shown
    // before and 16 in all, max(4, 8) gives 8 now and the other 8 follow on the next turn.
    const std::size_t shownNow = std::min(all, std::max(rowsOfFirstScreenful(), shownBefore));
    // A short list keeps the table's default limit; a longer one raises it to the number of cards.
    const std::size_t everyRow = std::max(sdk::TableView::defaultVisibleCellLimit, all);
    const std::uint64_t configuration = ++configurations_;
    if (shownNow < all) {
        // A screen no taller than the header gives zero rows on a first page, so the limit is held
        // at one or more.
        offersTableView->visibleCellLimit = std::max<std::size_t>(shownNow, 1);
        // Marked first, so that the layout pass with the first rows is due before the rest come.
        offersTableView->setNeedsLayout();
        std::weak_ptr<OffersView> rest = std::static_pointer_cast<OffersView>(shared_from_this());
        sdk::DispatchQueue::main().async([rest, configuration, everyRow] {
            auto self = rest.lock();
            // If configuration 4 runs before the block of configuration 3, the numbers differ and
            // the older block leaves the limit to the newer one.
            if (!self || self->configurations_ != configuration) return;
            self->offersTableView->visibleCellLimit = everyRow;
            self->offersTableView->setNeedsLayout();
        });
    } else {
        // Nothing is left for a later turn. This also lifts a lower limit set by an earlier
        // configuration whose pending block will now do nothing.
        offersTableView->visibleCellLimit = everyRow;
    }
    // The limit is set before the reload, so the reload works with it. The forced layout then runs
    // layoutSubviews(), which fits the table's height within this call.
    offersTableView->reloadData();
    setNeedsLayout();
    layoutIfNeeded();
    loadMoreButton->setTitle(page.loadMoreButton.title);
    loadMoreButton->setHidden(page.loadMoreButton.isHidden);
    AnalyticsSingleton::shared().cards = viewModel->rawCards;
}

void OffersView::emptyState() {
    removeStates();
    zv_offers_view::logLoadError();
    addSubview(emptyView);
    stateConstraints_ = zv_offers_view::pin(*emptyView, *this);
    stateConstraints_.push_back(emptyView->heightAnchor().constraintEqualToConstant(200));
    sdk::Constraint::activate(stateConstraints_);
}

// Adds edge pins but no fixed height, unlike the skeleton and the empty view. The stored cards
// remain, so a retry that should replace them has to pass shouldReset.
void OffersView::showError() {
    removeStates();
    zv_offers_view::logLoadError();
    addSubview(genericErrorView);
    stateConstraints_ = zv_offers_view::pin(*genericErrorView, *this);
    sdk::Constraint::activate(stateConstraints_);
}

// The index counts over the merged list, not within a page: after a first page of 8, the third
// card of the second page is 10. An index outside the stored cards, or a call before the first
// page, is ignored.
void OffersView::reloadCard(std::int64_t index, const OfferCardsModels::CardViewModel& card) {
    if (!viewModel || index < 0 || static_cast<std::size_t>(index) >= viewModel->cards.size()) return;
    viewModel->cards[static_cast<std::size_t>(index)] = card;
    offersTableView->reloadRows({{0, static_cast<int>(index)}}, sdk::TableView::RowAnimation::automatic);
}

// Counts row tops that lie above the screen's lower edge. On a screen 816 high with an estimate of
// 200, the tops are 16, 216, 416 and 616; the next, 816, is not below 816, so the result is 4.
std::size_t OffersView::rowsOfFirstScreenful() const {
    if (!viewModel) return 0;
    // A reload measures the rows afresh: until then each is as tall as the table's estimate.
    const double screen = sdk::Screen::main().bounds().size.height;
    // An estimate of zero or less would not move the top down, and the loop would count all the
    // cards.
    const double estimate = std::max(1.0, offersTableView->estimatedRowHeight);
    std::size_t rows = 0;
    for (double top = headerHeight; rows < viewModel->cards.size() && top < screen; top += estimate) ++rows;
    return rows;
}

int OffersView::numberOfRowsInSection(sdk::TableView&, int) { return viewModel ? static_cast<int>(viewModel->cards.size()) : 0; }

std::shared_ptr<sdk::TableViewCell> OffersView::cellForRowAt(sdk::TableView& table, const sdk::IndexPath& indexPath) {
    if (!viewModel) return std::make_shared<sdk::TableViewCell>();
    const auto& card = viewModel->cards.at(static_cast<std::size_t>(indexPath.row));
    auto self = std::static_pointer_cast<OffersView>(shared_from_this());
    if (card.card.type == CardType::list) {
        auto cell = table.dequeueReusableCell<OffersListCardCell>(listCellIdentifier, indexPath);
        // loadImage() takes the row from the cell and later compares the cell's card, so the cell
        // is configured before the picture is asked for.
        cell->configure(card, indexPath.row, theme);
        loadImage(cell, card.card.image);
        cell->delegate = self;
        return cell;
    }
    auto cell = table.dequeueReusableCell<OffersCardCell>(simpleCellIdentifier, indexPath);
    cell->configure(card, indexPath.row, theme, viewModel->category.label);
    loadImage(cell, card.card.image);
    cell->delegate = self;
    return cell;
}

// The outer optional tells whether the address has been answered, the inner one whether the answer
// held a picture. An address that gave none is found here as an empty picture and is not requested
// again.
std::optional<std::optional<sdk::Image>> OffersView::cachedImage(const std::string& url) const {
    const auto found = imagesCache_.find(url);
    if (found == imagesCache_.end()) return std::nullopt;
    return found->second;
}

void OffersView::storeImage(const std::string& url, std::optional<sdk::Image> image) { imagesCache_[url] = std::move(image); }

void OffersView::loadImage(const std::shared_ptr<OfferCardCellBase>& cell, const std::string& url) {
    if (const auto cached = cachedImage(url)) return cell->setProductImage(*cached);
    auto source = delegate.lock();
    if (!source) return;
    std::weak_ptr<OffersView> weak = std::static_pointer_cast<OffersView>(shared_from_this());
    std::weak_ptr<OfferCardCellBase> weakCell = cell;
    // Copied now, because a reused cell carries another index by the time the picture arrives. The
    // address is copied into the callback as well, since the model it came from may change.
    const auto row = cell->index;
    source->downloadImage(url, [weak, weakCell, url, row](std::optional<sdk::Image> image) {
        // Stored even when the asking cell is gone or reused, so the next cell with this address
        // gets the picture without a download.
        if (auto self = weak.lock()) self->storeImage(url, image);
        // Only while the cell that asked still shows that card: a cell reused for another row
        // before the picture came would otherwise show another product's picture.
        auto target = weakCell.lock();
        // The row alone is not enough: after a reset, row 2 may hold another card, so the address
        // is compared too.
        if (target && target->index == row && target->viewModel && target->viewModel->card.image == url) target->setProductImage(image);
    });
}

// Writes the quantity into the model, because a cell that is reused or reloaded is filled from
// there and would otherwise fall back to the old number.
void OffersView::didChangeQuantity(std::int64_t value, std::int64_t index) {
    if (!viewModel || index < 0 || static_cast<std::size_t>(index) >= viewModel->cards.size()) return;
    viewModel->cards[static_cast<std::size_t>(index)].card.quantity = value;
}

void OffersView::didTapAddButton(const OfferCardsModels::CardViewModel& card, std::optional<std::int64_t> quantity, std::int64_t index) {
    if (auto target = delegate.lock()) target->addToBasket(*this, card, quantity, index);
}

void OffersView::didTapSeeProducts(const OfferCardsModels::CardViewModel& card, std::int64_t index) {
    if (auto target = delegate.lock()) target->showProducts(*this, card, index, true);
}

// Does nothing until there are cards in an attached table. The sizing_ flag turns away the nested
// calls that the forced layouts below make to this same method.
void OffersView::layoutSubviews() {
    sdk::View::layoutSubviews();
    if (sizing_ || !viewModel || viewModel->cards.empty() || !offersTableView->superview()) return;
    // The table is as high as its rows: the screen's scroll view scrolls them. Rows shown for
    // the first time are measured in the pass that shows them, so the height follows them until
    // it settles.
    sizing_ = true;
    layoutIfNeeded();
    bool changed = false;
    // From 220, a first pass may measure 640 and set it; newly shown rows may then bring 700; the
    // third pass measures 700 again and stops. Eight passes are the limit if the height does not
    // settle.
    for (int pass = 0; pass < 8; ++pass) {
        offersTableView->layoutIfNeeded();
        const double height = offersTableView->contentSize().height;
        if (height == offersTableHeight->constant) break;
        offersTableHeight->constant = height;
        changed = true;
        setNeedsLayout();
        layoutIfNeeded();
    }
    offersTableView->setBackgroundView(nullptr);
    sizing_ = false;
    // The parent is asked for a new layout just when the height changed; asking after each pass
    // would make layouts follow one another without end.
    if (changed)
        if (auto parent = superview()) parent->setNeedsLayout();
}

}  // namespace VizShowcase
