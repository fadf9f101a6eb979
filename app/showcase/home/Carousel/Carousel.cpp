// Carousel.cpp — the banner strip's repetition, rotation, swipes, loop correction and cells.
#include "Carousel/Carousel.h"

#include <algorithm>

#include <VizDS/VizDS.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Window.h>

#include "Foundation/AccessibilityIdentifiers.h"
#include "Foundation/HexColor.h"
#include "Foundation/Shimmer.h"
#include "Foundation/ShowcaseImages.h"
#include "State/ShowcaseTheme.h"

namespace VizShowcase {

// Shows banner pictures in a strip that seems endless. update sets the number of banners and, from
// two upwards, lays out three copies of them, so a row turns into a banner index by its remainder
// after division by count_. The timer and the swipe both lead to an animated scroll, and the
// callback at the end of it brings the strip back from the outer rows, sets the page and restarts
// the timer. cellForItemAt takes pictures from imagesCache_ or asks the delegate, and generation_
// tells which set of banners a load belongs to.
CarouselCell::CarouselCell(const std::string& reuseIdentifier) : sdk::CollectionViewCell(reuseIdentifier) {}

std::shared_ptr<CarouselCell> CarouselCell::make(const std::string& reuseIdentifier) {
    auto cell = std::make_shared<CarouselCell>(reuseIdentifier);
    auto& imageView = cell->imageView;
    auto contentView = [&cell] { return cell->contentView(); };
    imageView = std::make_shared<VizDS::ui::VizImage>();
    imageView->translatesAutoresizingMaskIntoConstraints = false;
    imageView->setClipsToBounds(true);
    imageView->setCornerRadius(8);
    imageView->accessibilityIdentifier = std::string(AccessibilityIdentifiers::carouselCell);
    imageView->contentMode = sdk::ContentMode::scaleAspectFill;
    // The placeholder's glyph in the colour the design system's standard icon button draws it in.
    imageView->setTintColor(VizDS::VizIconButton::appearance(VizDS::VizIconButton::Style::standardDefault, 2).tint);
    // The cell starts with the placeholder, so it has a picture to show while its banner is still
    // loading.
    imageView->configureImage(placeholder());
    contentView()->addSubview(imageView);
    sdk::Constraint::activate({
        imageView->topAnchor().constraintEqualTo(contentView()->topAnchor()),
        imageView->bottomAnchor().constraintEqualTo(contentView()->bottomAnchor()),
        imageView->leftAnchor().constraintEqualTo(contentView()->leftAnchor()),
        imageView->rightAnchor().constraintEqualTo(contentView()->rightAnchor()),
    });
    return cell;
}

// The perfumery icon of the module's bundle, drawn as a template in the image view's tint, as the
// icon button draws its glyph. (Picturing the design system's icon button into an image here
// would load the whole drawing stack into the application and block the main queue for about
// 20 ms the first time a banner shows; the bundle's icon is the same picture.)
const sdk::Image& CarouselCell::placeholder() { return ShowcaseImages::productPlaceholderImage(); }

// No image means the placeholder, so a failed load also replaces whatever picture the cell held
// before.
void CarouselCell::setBannerImage(std::optional<sdk::Image> image) { imageView->configureImage(image ? *image : placeholder()); }

// Construction takes two steps because build calls shared_from_this, which needs a shared_ptr that
// already owns the object. Until build has run, the view members are null.
std::shared_ptr<Carousel> Carousel::make(sdk::Size itemSize, double itemSpacing) {
    auto carousel = std::make_shared<Carousel>(itemSize, itemSpacing);
    carousel->build();
    return carousel;
}

Carousel::Carousel(sdk::Size itemSize, double itemSpacing) : itemSize_(itemSize), itemSpacing_(itemSpacing) {}

// The timer's block holds only a weak pointer, so the timer does not keep the carousel alive, and
// it is invalidated here so that it does not go on firing afterwards.
Carousel::~Carousel() { stopTimer(); }

void Carousel::build() {
    contentView = std::make_shared<sdk::StackView>();
    contentView->axis = sdk::StackView::Axis::vertical;
    contentView->distribution = sdk::StackView::Distribution::fill;
    contentView->alignment = sdk::StackView::Alignment::center;
    contentView->spacing = 12;
    contentView->translatesAutoresizingMaskIntoConstraints = false;

    layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
    layout->itemSize = itemSize_;
    layout->minimumLineSpacing = itemSpacing_;
    layout->sectionInset = sdk::EdgeInsets{0, 16, 0, 16};

    collectionViewSkeleton = std::make_shared<sdk::View>();
    collectionViewSkeleton->translatesAutoresizingMaskIntoConstraints = false;
    Shimmer::setShimmerPlaceholder(*collectionViewSkeleton, true);
    collectionViewBackground = std::make_shared<sdk::StackView>();
    collectionViewBackground->axis = sdk::StackView::Axis::vertical;
    collectionViewBackground->alignment = sdk::StackView::Alignment::center;
    collectionViewBackground->addArrangedSubview(collectionViewSkeleton);

    collectionView = std::make_shared<sdk::CollectionView>(sdk::Rect{}, layout);
    collectionView->translatesAutoresizingMaskIntoConstraints = false;
    collectionView->setBackgroundColor(sdk::Color::clear());
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->showsVerticalScrollIndicator = false;
    collectionView->accessibilityIdentifier = std::string(AccessibilityIdentifiers::carousel);
    collectionView->registerCell(cellIdentifier, [](const std::string& id) { return CarouselCell::make(id); });
    // The shimmering skeleton lies behind the cells, one item high, and shows wherever no cell
    // covers it.
    collectionView->backgroundView = collectionViewBackground;
    auto self = std::static_pointer_cast<Carousel>(shared_from_this());
    collectionView->setDataSource(self);
    collectionView->setDelegate(self);

    // The carousel owns the recognizer, so a strong pointer in its block would form a cycle and
    // neither would be freed.
    std::weak_ptr<Carousel> weak = self;
    swipeGesture = std::make_shared<sdk::PanGestureRecognizer>([weak](sdk::GestureRecognizer& g) {
        auto carousel = weak.lock();
        auto* pan = dynamic_cast<sdk::PanGestureRecognizer*>(&g);
        // Only the end of the pan counts, when the translation is the whole travel of the finger.
        if (carousel && pan && pan->state() == sdk::GestureRecognizer::State::ended) carousel->handleSwipe(pan->translation().x);
    });
    collectionView->addGestureRecognizer(swipeGesture);

    pageControl = std::make_shared<sdk::PageControl>();
    pageControl->pageIndicatorTintColor = VizDS::VizColors::lowEmphasis();
    // The page control only reports the position: it follows the strip and takes no touches.
    pageControl->isUserInteractionEnabled = false;
    pageControl->accessibilityIdentifier = "carouselPageControl";
    pageControl->setHidden(true);
    updatePageIndicatorColor();

    addSubview(contentView);
    contentView->addArrangedSubview(collectionView);
    contentView->addArrangedSubview(pageControl);
    // With the page control showing, the height is the item height plus the spacing of 12 and the
    // control's 8: items 150 high give a carousel of 170.
    sdk::Constraint::activate({
        contentView->topAnchor().constraintEqualTo(topAnchor()),
        contentView->bottomAnchor().constraintEqualTo(bottomAnchor()),
        contentView->leftAnchor().constraintEqualTo(leftAnchor()),
        contentView->rightAnchor().constraintEqualTo(rightAnchor()),
        collectionView->widthAnchor().constraintEqualTo(contentView->widthAnchor()),
        collectionView->heightAnchor().constraintEqualToConstant(itemSize_.height),
        pageControl->heightAnchor().constraintEqualToConstant(8),
        collectionViewSkeleton->heightAnchor().constraintEqualToConstant(itemSize_.height),
        collectionViewSkeleton->leadingAnchor().constraintEqualTo(collectionViewBackground->leadingAnchor(), 8),
        collectionViewSkeleton->trailingAnchor().constraintEqualTo(collectionViewBackground->trailingAnchor(), -8),
    });
}

// The theme is read at the moment of the call, so a changed accent colour reaches the indicator
// through another call.
void Carousel::updatePageIndicatorColor() {
    pageControl->currentPageIndicatorTintColor = colorFromHexString(themeAccentColor(showcaseTheme()));
}

void Carousel::update(std::size_t count) {
    count_ = count;
    pageControl->setHidden(true);
    // Cached pictures and waiting cells are keyed by banner index, and the same index may mean
    // another banner after the update.
    imagesCache_.clear();
    loading_.clear();
    // Loads already on their way carry the old number, so their completions are dropped instead of
    // storing an old picture under a new index.
    ++generation_;
    // A single banner is shown once, with no page control and no rotation; zero leaves the strip
    // without rows.
    if (count_ < 2) {
        displayedCount_ = count_;
    } else {
        // Four banners give 12 rows: 0 to 3, 4 to 7 and 8 to 11. Starting at row 4 leaves a full
        // copy to scroll into on either side.
        displayedCount_ = 3 * count_;
        pageControl->setNumberOfPages(static_cast<int>(count_));
        pageControl->setHidden(false);
    }
    // The reload comes after displayedCount_ is set, because numberOfItemsInSection answers from
    // it.
    collectionView->reloadData();
    if (count_ != 0) {
        // The middle copy's first banner, page 0: the row and the page agree from the start.
        std::weak_ptr<Carousel> weak = std::static_pointer_cast<Carousel>(shared_from_this());
        const std::size_t start = count_ < 2 ? 0 : count_;
        sdk::DispatchQueue::main().async([weak, start] {
            auto self = weak.lock();
            // Another update may have run before this block does; a start row beyond the new row
            // count is ignored.
            if (!self || start >= self->displayedCount_) return;
            // Centred by the carousel's width: the screen is laid out first, so a carousel that
            // has just been shown has its width when its first banner is centred.
            if (auto window = self->window()) window->layoutIfNeeded();
            self->collectionView->layoutIfNeeded();
            self->collectionView->scrollToItem({0, static_cast<int>(start)}, sdk::CollectionView::ScrollPosition::centeredHorizontally, false);
            self->pageControl->setCurrentPage(0);
        });
    }
    // The old timer goes first, so repeated updates leave one timer running, and the new set of
    // banners gets a full interval before it moves.
    stopTimer();
    if (count_ > 1) startTimer();
}

// It overwrites timer_ without invalidating the timer there, so callers run stopTimer first.
void Carousel::startTimer() {
    std::weak_ptr<Carousel> weak = std::static_pointer_cast<Carousel>(shared_from_this());
    timer_ = sdk::Timer::scheduledTimer(autoRotateTime, true, [weak](sdk::Timer&) {
        if (auto self = weak.lock()) self->scrollToNextBanner();
    });
}

// May be called with no timer set. Clearing the pointer also makes isRotating report false.
void Carousel::stopTimer() {
    if (timer_) timer_->invalidate();
    timer_.reset();
}

// Sorted by row because the callers read positions in the list as places on screen: front is the
// leftmost item, back the rightmost.
std::vector<sdk::IndexPath> Carousel::visibleItems() const {
    auto items = collectionView->indexPathsForVisibleItems();
    std::sort(items.begin(), items.end(), [](const sdk::IndexPath& a, const sdk::IndexPath& b) { return a.row < b.row; });
    return items;
}

// All copies of a banner share a page: with four banners, rows 2, 6 and 10 give page 2. The check
// on count_ keeps the remainder from dividing by zero.
void Carousel::setPage(std::size_t row) {
    if (count_ > 0) pageControl->setCurrentPage(static_cast<int>(row % count_));
}

// With rows 3, 4 and 5 in view, row 5 is centred and, for four banners, the page becomes 1. The
// page changes as the scroll starts, and the callback at its end sets it again. With nothing in
// view the tick does nothing.
void Carousel::scrollToNextBanner() {
    const auto items = visibleItems();
    if (items.empty()) return;
    const auto last = items.back();
    std::weak_ptr<Carousel> weak = std::static_pointer_cast<Carousel>(shared_from_this());
    sdk::DispatchQueue::main().async([weak, last] {
        auto self = weak.lock();
        if (!self) return;
        self->collectionView->scrollToItem(last, sdk::CollectionView::ScrollPosition::centeredHorizontally, true);
        self->setPage(static_cast<std::size_t>(last.row));
    });
}

// A swipe must pass 50 points to count. With rows 4 and 5 first in view, a travel of 80 goes to
// row 4 and -80 to row 5. Shorter ones settle the strip: -20 goes to row 4, while 20 or 0 goes to
// row 5. The page is left to the callback at the end of the scroll.
void Carousel::handleSwipe(double x) {
    if (count_ <= 1) return;
    const auto items = visibleItems();
    if (items.empty()) return;
    // With one item in view the rule's second item is that item.
    const auto first = items.front();
    const auto second = items.size() > 1 ? items[1] : items.front();
    sdk::IndexPath target = second;
    if (x > swipeThreshold)
        target = first;
    else if (x < -swipeThreshold)
        target = second;
    else if (x < 0)
        target = first;
    collectionView->scrollToItem(target, sdk::CollectionView::ScrollPosition::centeredHorizontally, true);
}

// The second visible item is taken as the current one, as it is the middle one when a neighbour
// shows on each side. With fewer than two in view nothing is corrected and the running timer is
// kept.
void Carousel::scrollViewDidEndScrollingAnimation(sdk::ScrollView&) {
    const auto items = visibleItems();
    if (items.size() < 2 || count_ == 0) return;
    const auto current = items[1];
    const auto row = static_cast<std::size_t>(current.row);
    std::weak_ptr<Carousel> weak = std::static_pointer_cast<Carousel>(shared_from_this());
    // With four banners, row 1 jumps to 5 and row 11 to 7. The jump is exactly count_ rows, so it
    // lands on the same banner in the middle copy.
    std::optional<std::size_t> jump;
    if (row <= 1)
        jump = row + count_;
    else if (row >= displayedCount_ - 1)
        jump = row - count_;
    // The jump is not animated, since both rows show the same banner and the change should go
    // unnoticed. It is queued, so it runs after this callback has returned.
    if (jump)
        sdk::DispatchQueue::main().async([weak, section = current.section, to = *jump] {
            if (auto self = weak.lock())
                self->collectionView->scrollToItem({section, static_cast<int>(to)}, sdk::CollectionView::ScrollPosition::centeredHorizontally,
                                                   false);
        });
    // The row from before the jump serves here, as both rows have the same remainder: 11 and 7
    // both give page 3.
    setPage(row);
    // Restarting gives the banner a full interval on screen, also after a swipe made just before
    // the next tick.
    stopTimer();
    if (count_ > 1) startTimer();
}

// Gives the cell its banner index first, then looks for a cached picture, then for a load under
// way, and only then asks the delegate for a new one.
std::shared_ptr<sdk::CollectionViewCell> Carousel::cellForItemAt(sdk::CollectionView& view, const sdk::IndexPath& indexPath) {
    auto cell = view.dequeueReusableCell<CarouselCell>(cellIdentifier, indexPath);
    if (!cell || count_ == 0) return cell;
    const std::size_t index = static_cast<std::size_t>(indexPath.row) % count_;
    cell->bannerIndex = index;
    if (auto cached = imagesCache_.find(index); cached != imagesCache_.end()) {
        cell->setBannerImage(cached->second);
        return cell;
    }
    auto source = delegate.lock();
    // Without a delegate nothing is entered in loading_, so a later request for this banner can
    // still start a load.
    if (!source) return cell;
    // The copies of a banner ask for its picture together: one load serves them all.
    auto waiting = loading_.find(index);
    if (waiting != loading_.end()) {
        waiting->second.push_back(cell);
        return cell;
    }
    // The cell is entered before loadImage is called, so the completion finds it however soon it
    // runs.
    loading_[index].push_back(cell);
    std::weak_ptr<Carousel> weak = std::static_pointer_cast<Carousel>(shared_from_this());
    source->loadImage(index, [weak, index, generation = generation_](std::optional<sdk::Image> image) {
        auto self = weak.lock();
        if (!self || generation != self->generation_) return;
        // A failed load leaves no cache entry, so the next cell for this banner asks again.
        if (image)
            self->imagesCache_[index] = *image;
        else
            self->imagesCache_.erase(index);
        auto waiting = self->loading_.find(index);
        if (waiting == self->loading_.end()) return;
        // The list is taken out and its entry erased before the cells are updated, which ends this
        // load and lets a later request start a new one.
        const auto cells = std::move(waiting->second);
        self->loading_.erase(waiting);
        // Only a cell still showing this banner takes its picture.
        for (const auto& weakCell : cells) {
            auto target = weakCell.lock();
            if (target && target->bannerIndex == index) target->setBannerImage(image);
        }
    });
    return cell;
}

// A tap on any copy reports the same banner: with four banners, row 9 gives index 1.
void Carousel::didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) {
    if (count_ == 0) return;
    if (auto source = delegate.lock()) source->didSelectItem(*this, static_cast<std::size_t>(indexPath.row) % count_);
}

}  // namespace VizShowcase
