// Carousel.h — the endless strip of banner pictures of the showcase home: three copies of the
// banners side by side, a move on every 6.5 seconds of the clock, a snap to a whole banner
// after a swipe, the jump back into the middle copy after each move, and a page indicator in
// the showcase theme's accent colour.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <VizDS/Feedback.h>
#include <sdk/foundation/Image.h>
#include <sdk/foundation/Timer.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Lists.h>

namespace VizShowcase {

class Carousel;

class CarouselDelegate {
public:
    virtual ~CarouselDelegate() = default;
    // Completes once, on the main queue, with the banner's picture or none.
    virtual void loadImage(std::size_t index, std::function<void(std::optional<sdk::Image>)> completion) = 0;
    virtual void didSelectItem(Carousel& carousel, std::size_t index) = 0;
};

class CarouselCell final : public sdk::CollectionViewCell {
public:
    explicit CarouselCell(const std::string& reuseIdentifier);
    // Built once owned.
    static std::shared_ptr<CarouselCell> make(const std::string& reuseIdentifier);
    std::shared_ptr<VizDS::ui::VizImage> imageView;
    // The banner the cell shows now; a late picture for another banner is not set.
    std::optional<std::size_t> bannerIndex;
    void setBannerImage(std::optional<sdk::Image> image);
    static const sdk::Image& placeholder();
};

class Carousel final : public sdk::View, public sdk::CollectionViewDataSource, public sdk::CollectionViewDelegate {
public:
    static constexpr double swipeThreshold = 50;
    static constexpr const char* cellIdentifier = "cell";
    static constexpr double autoRotateTime = 6.5;

    // Built and wired once owned.
    static std::shared_ptr<Carousel> make(sdk::Size itemSize, double itemSpacing);
    Carousel(sdk::Size itemSize, double itemSpacing);
    ~Carousel() override;

    std::size_t count() const { return count_; }
    std::size_t displayedCount() const { return displayedCount_; }
    sdk::Size itemSize() const { return itemSize_; }
    double itemSpacing() const { return itemSpacing_; }
    bool isRotating() const { return timer_ && timer_->isValid(); }
    const std::map<std::size_t, sdk::Image>& imagesCache() const { return imagesCache_; }

    std::shared_ptr<sdk::StackView> contentView;
    std::shared_ptr<sdk::CollectionView> collectionView;
    std::shared_ptr<sdk::CollectionViewFlowLayout> layout;
    std::shared_ptr<sdk::StackView> collectionViewBackground;
    std::shared_ptr<sdk::View> collectionViewSkeleton;
    std::shared_ptr<sdk::PanGestureRecognizer> swipeGesture;
    std::shared_ptr<sdk::PageControl> pageControl;
    std::weak_ptr<CarouselDelegate> delegate;

    // A new number of banners: the strip starts again on the middle copy's first banner.
    void update(std::size_t count);
    void updatePageIndicatorColor();
    // The timer's step: on to the last visible banner.
    void scrollToNextBanner();
    // The swipe rule, with the finger's horizontal travel at its end.
    void handleSwipe(double translationX);

    int numberOfItemsInSection(sdk::CollectionView&, int) override { return static_cast<int>(displayedCount_); }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& view, const sdk::IndexPath& indexPath) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& indexPath) override;
    void scrollViewDidEndScrollingAnimation(sdk::ScrollView&) override;

private:
    void build();
    void startTimer();
    void stopTimer();
    std::vector<sdk::IndexPath> visibleItems() const;
    void setPage(std::size_t row);

    sdk::Size itemSize_;
    double itemSpacing_;
    std::size_t count_ = 0;
    std::size_t displayedCount_ = 0;
    std::shared_ptr<sdk::Timer> timer_;
    std::map<std::size_t, sdk::Image> imagesCache_;
    // The cells waiting for a banner's picture while it is on its way: they share the one load
    // (and its pixels), and a load asked for before the banners changed is not taken.
    std::map<std::size_t, std::vector<std::weak_ptr<CarouselCell>>> loading_;
    std::uint64_t generation_ = 0;
};

}  // namespace VizShowcase
