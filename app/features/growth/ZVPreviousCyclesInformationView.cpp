// ZVPreviousCyclesInformationView.cpp — the previous cycles' strip, cards and value blocks.
#include "features/growth/ZVPreviousCyclesInformationView.h"

#include <cmath>

#include <VizDS/VizDS.h>

#include "features/growth/ZVGrowthStyle.h"
#include "platform/uikit/TextFormatting.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace zv_previous_cycles_information_view {
namespace {

// Builds a titled strip of swipeable cards, one per past cycle, with a page control below. make
// creates the view and then build adds the collection view, whose Cards adapter reads the cycles,
// level and module type from the strip. Each card, when dequeued, is configured through a cell
// view model that supplies its texts and colours, and is rebuilt from nothing. When a swipe comes
// to rest, the adapter calls snapToCentre to align a card and update the page control.
const sdk::Color& blockGray() {
    static const sdk::Color gray = sdk::Color::hex("#777777");
    return gray;
}

constexpr int onlineIcon = 233;
constexpr int offlineIcon = 191;

}  // namespace
}  // namespace zv_previous_cycles_information_view

// Takes the previous view out before adding the new one, so repeated calls leave a single icon.
// image starts as an empty view, which lets layoutSubviews place it without a null test.
void ZVPreviousCyclesValueView::setIcon(int iconNumber) {
    image->removeFromSuperview();
    auto icon = std::make_shared<VizDS::ui::IconView>(20, VizDSIcons::getIcon(iconNumber));
    icon->setTintColor(zv_previous_cycles_information_view::blockGray());
    image = icon;
    addSubview(image);
}

// Each call adds another label and leaves any earlier one in the view, so call it once per block;
// configure makes new blocks for every card. setValue works the same way.
void ZVPreviousCyclesValueView::setTitle(const std::string& title) {
    titleLabel = std::make_shared<sdk::Label>();
    titleLabel->font = sdk::Font::boldSystemFont(12);
    titleLabel->textColor = zv_previous_cycles_information_view::blockGray();
    titleLabel->setText(title);
    addSubview(titleLabel);
}

void ZVPreviousCyclesValueView::setValue(const std::string& value, sdk::Color color) {
    valueLabel = std::make_shared<sdk::Label>();
    valueLabel->font = sdk::Font::boldSystemFont(14);
    valueLabel->textColor = color;
    valueLabel->setText(value);
    addSubview(valueLabel);
}

void ZVPreviousCyclesValueView::layoutSubviews() {
    sdk::View::layoutSubviews();
    const double w = bounds().width(), h = bounds().height();
    image->setFrame(sdk::Rect(0, 16, 20, 20));
    // The title is as wide as its text, as its icon alone places it: a long channel name such as
    // "Ventas presenciales" reads whole past the half of the card its block takes.
    if (titleLabel) titleLabel->setFrame(sdk::Rect(20, 18, titleLabel->intrinsicContentSize().width, 16));
    // Leaves 14 under the value. In a card 170 high the block gets 70, so the value starts at 70 -
    // 14 - 18 = 38; the max keeps a block that is too low from giving a negative position.
    if (valueLabel) valueLabel->setFrame(sdk::Rect(2, std::max(0.0, h - 14 - 18), std::max(0.0, w - 2), 18));
}

ZVPreviousCyclesInformationCollectionViewCell::ZVPreviousCyclesInformationCollectionViewCell(std::string id)
    : sdk::CollectionViewCell(std::move(id)) {}

void ZVPreviousCyclesInformationCollectionViewCell::configure(const UserGrowthCycleRequirement& cycle, ZVUserLevelType level,
                                                              ZVGrowthModuleType type) {
    viewModel = std::make_shared<ZVPreviousCyclesInformationCellViewModel>(cycle, level, type);
    auto content = contentView();
    // A dequeued cell may still carry the views of an earlier cycle. They go first, or the old and
    // new texts would be drawn on top of each other.
    for (const auto& v : content->subviews()) v->removeFromSuperview();
    setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*this, 5);
    titleLabel = std::make_shared<sdk::Label>();
    titleLabel->font = sdk::Font::boldSystemFont(16);
    titleLabel->textColor = sdk::Color::hex("#333333");
    titleLabel->setText(viewModel->title());
    topLineView = std::make_shared<sdk::View>();
    topLineView->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    bottomLineView = std::make_shared<sdk::View>();
    bottomLineView->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    onlineBlock = std::make_shared<ZVPreviousCyclesValueView>();
    onlineBlock->setIcon(zv_previous_cycles_information_view::onlineIcon);
    onlineBlock->setTitle(growthText("profile.user-growth.online-sales"));
    onlineBlock->setValue(viewModel->onlineValueText(), viewModel->onlineValueColor());
    offlineBlock = std::make_shared<ZVPreviousCyclesValueView>();
    offlineBlock->setIcon(zv_previous_cycles_information_view::offlineIcon);
    offlineBlock->setTitle(growthText("profile.user-growth.offline-sales"));
    offlineBlock->setValue(viewModel->offlineValueText(), viewModel->offlineValueColor());
    totalValueLabel = std::make_shared<sdk::Label>();
    totalValueLabel->font = sdk::Font::boldSystemFont(14);
    totalValueLabel->textColor = sdk::Color::hex("#333333");
    totalValueLabel->textAlignment = sdk::TextAlignment::center;
    setText(*totalValueLabel, growthText("profile.user-growth.total") + ": ", viewModel->totalValueText());
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{titleLabel, topLineView, onlineBlock, offlineBlock,
                                                                            totalValueLabel, bottomLineView})
        content->addSubview(v);
    // The new subviews have no frames yet; this asks for the layout pass that places them, which a
    // reused cell of unchanged size might not get otherwise.
    setNeedsLayout();
}

void ZVPreviousCyclesInformationCollectionViewCell::layoutSubviews() {
    sdk::CollectionViewCell::layoutSubviews();
    // A cell can be laid out before its first configure. The title stands for the other views, as
    // configure creates them together.
    if (!titleLabel) return;
    const double w = bounds().width(), h = bounds().height();
    titleLabel->setFrame(sdk::Rect(16, 16, w - 32, 20));
    topLineView->setFrame(sdk::Rect(0, 52, w, 1));
    // Keeps 16 free on the left and 20 on the right and halves the rest. A card 301 wide gives
    // blocks of 132.5, at 16 and at 148.5, the second ending at 281.
    const double blockWidth = (w - 16 - 20) / 2;
    // Taking 100 off the height leaves 50 above and 50 below, so the blocks end exactly at the
    // bottom line: in a card 170 high they run from 50 to 120.
    onlineBlock->setFrame(sdk::Rect(16, 50, blockWidth, std::max(0.0, h - 100)));
    offlineBlock->setFrame(sdk::Rect(16 + blockWidth, 50, blockWidth, std::max(0.0, h - 100)));
    bottomLineView->setFrame(sdk::Rect(0, h - 50, w, 1));
    totalValueLabel->setFrame(sdk::Rect(0, h - 16 - 20, w, 20));
}

// Kept apart from the view and holding it weakly, because the view owns this object through
// cards_. Once the view is gone it reports no items.
class ZVPreviousCyclesInformationView::Cards final : public sdk::CollectionViewDataSource, public sdk::CollectionViewDelegate {
public:
    explicit Cards(std::weak_ptr<ZVPreviousCyclesInformationView> owner) : owner_(std::move(owner)) {}
    int numberOfItemsInSection(sdk::CollectionView&, int) override {
        auto owner = owner_.lock();
        return owner ? static_cast<int>(owner->cycles.size()) : 0;
    }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) override {
        auto owner = owner_.lock();
        auto cell = std::dynamic_pointer_cast<ZVPreviousCyclesInformationCollectionViewCell>(
            view.dequeueReusableCell(std::string(ZVPreviousCyclesInformationCollectionViewCell::reuseIdentifier), path));
        // A cell must be returned in every case, so a plain empty one stands in when the view is
        // gone or the dequeued cell has another type.
        if (!cell || !owner) return std::make_shared<sdk::CollectionViewCell>();
        cell->accessibilityIdentifier = "previousCycles.card." + std::to_string(path.row);
        // The row is used as an index without a range test. It relies on numberOfItemsInSection
        // counting the same vector, which is const and so cannot shrink between the two calls.
        cell->configure(owner->cycles[static_cast<std::size_t>(path.row)], owner->userLevelType, owner->growthModuleType);
        return cell;
    }
    void scrollViewDidEndDecelerating(sdk::ScrollView&) override {
        if (auto owner = owner_.lock()) owner->snapToCentre();
    }

private:
    std::weak_ptr<ZVPreviousCyclesInformationView> owner_;
};

std::shared_ptr<ZVPreviousCyclesInformationView> ZVPreviousCyclesInformationView::make(std::vector<UserGrowthCycleRequirement> cycles,
                                                                                       ZVUserLevelType level, ZVGrowthModuleType type,
                                                                                       sdk::Rect frame) {
    auto view = std::make_shared<ZVPreviousCyclesInformationView>(std::move(cycles), level, type, frame);
    // A separate step because build calls shared_from_this, which works only once a shared_ptr
    // owns the view, not inside the constructor. A view constructed directly, without make, stays
    // empty.
    view->build();
    return view;
}

ZVPreviousCyclesInformationView::ZVPreviousCyclesInformationView(std::vector<UserGrowthCycleRequirement> list, ZVUserLevelType level,
                                                                 ZVGrowthModuleType type, sdk::Rect frame)
    : sdk::View(frame), cycles(std::move(list)), userLevelType(level), growthModuleType(type) {}

void ZVPreviousCyclesInformationView::build() {
    accessibilityIdentifier = "previousCycles";
    titleLabel = std::make_shared<sdk::Label>();
    titleLabel->font = sdk::Font::boldSystemFont(16);
    titleLabel->textColor = sdk::Color::hex("#333333");
    titleLabel->setText(growthText("profile.user-growth.previous-cycles"));
    addSubview(titleLabel);
    pageControl = std::make_shared<sdk::PageControl>();
    pageControl->currentPageIndicatorTintColor = sdk::Color::hex("#f4ab34");
    pageControl->pageIndicatorTintColor = sdk::Color::hex("#EEEEEE");
    pageControl->setNumberOfPages(static_cast<int>(cycles.size()));
    pageControl->setCurrentPage(0);
    addSubview(pageControl);
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
    layout->sectionInset = sdk::EdgeInsets{1, 40, 1, 40};
    // The card width is fixed here from the frame given to make, and layoutSubviews does not
    // recompute it, so that frame needs its real width. A width of 375 gives cards of 301; a frame
    // narrower than 74 gives 0.
    layout->itemSize = sdk::Size{std::max(0.0, frame().width() - 74), cardHeight};
    layout->minimumInteritemSpacing = 14;
    // The strip reaches 16 past the view on both sides, so with the inset of 40 the first card
    // starts at 24, in line with the title. The height of 172 is the card's 170 plus the insets of
    // 1 above and below. layoutSubviews later sets the final frame.
    cyclesCollectionView = std::make_shared<sdk::CollectionView>(sdk::Rect(-16, 64, frame().width() + 32, 172), layout);
    cyclesCollectionView->isPagingEnabled = true;
    cyclesCollectionView->showsHorizontalScrollIndicator = false;
    cyclesCollectionView->accessibilityIdentifier = "previousCycles.cards";
    cyclesCollectionView->registerCell<ZVPreviousCyclesInformationCollectionViewCell>(
        std::string(ZVPreviousCyclesInformationCollectionViewCell::reuseIdentifier));
    cards_ = std::make_shared<Cards>(std::static_pointer_cast<ZVPreviousCyclesInformationView>(shared_from_this()));
    cyclesCollectionView->setDataSource(cards_);
    cyclesCollectionView->setDelegate(cards_);
    addSubview(cyclesCollectionView);
}

void ZVPreviousCyclesInformationView::layoutSubviews() {
    sdk::View::layoutSubviews();
    // Layout may run before build, when none of the subviews exist.
    if (!titleLabel) return;
    const double w = bounds().width();
    titleLabel->setFrame(sdk::Rect(24, 24, w - 48, 20));
    cyclesCollectionView->setFrame(sdk::Rect(-16, 68, w + 32, 172));
    pageControl->setFrame(sdk::Rect(0, bounds().height() - 8 - 20, w, 20));
}

void ZVPreviousCyclesInformationView::snapToCentre() {
    auto& view = *cyclesCollectionView;
    view.isPagingEnabled = false;
    // The visible centre in content coordinates, the system the item frames use. An offset of 400
    // in a strip 407 wide gives 603.5.
    const double centre = view.contentOffset().x + view.frame().width() / 2;
    for (int i = 0; i < view.numberOfItems(0); ++i) {
        auto attributes = view.layoutAttributesForItem(sdk::IndexPath{0, i});
        // Both edges count as inside, and the break keeps the first match. When the centre falls
        // in a gap between cards nothing matches and no scroll is started.
        if (attributes && attributes->frame.minX() <= centre && centre <= attributes->frame.maxX()) {
            view.scrollToItem(sdk::IndexPath{0, i}, sdk::CollectionView::ScrollPosition::centeredHorizontally, true);
            break;
        }
    }
    view.isPagingEnabled = true;
    const double width = view.frame().width();
    // A strip that has no width yet yields page 0 instead of a division by zero.
    pageControl->setCurrentPage(width > 0 ? static_cast<int>(std::round(view.contentOffset().x / width)) : 0);
}

}  // namespace Zadovov
