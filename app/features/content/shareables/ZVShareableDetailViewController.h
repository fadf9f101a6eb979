// ZVShareableDetailViewController.h — a shareable's media in a horizontal carousel, its videos
// downloaded into the documents directory and played, and the share button that hands the media to
// the share sheet; in the edited-image mode, the one image the image visor drew.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/media/Player.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Lists.h>

#include "features/content/shareables/ZVShareable.h"
#include "features/content/shareables/ZVShareableScreens.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVShareableDetailViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVShareableDetailViewModel> {
public:
    explicit ZVShareableDetailViewModel(std::shared_ptr<ZVShareable> shareable);
    explicit ZVShareableDetailViewModel(sdk::Image image);
    ~ZVShareableDetailViewModel() override;

    std::shared_ptr<ZVShareable> shareable;
    std::optional<sdk::Image> image;
    std::optional<double> height;
    int cantVideos = 0;

    // The folder of downloaded videos: the documents directory.
    static std::string videoFolder();
    // The file of the video of detail `index`: one path component made only of the shareable's
    // id's letters, digits, '-' and '_' (never its title), in the documents directory.
    std::string localVideoPath(std::size_t index) const;
    // Every video file this screen downloaded goes with it.
    void removeDownloadedVideos();

    std::vector<std::string> downloaded;

    // How the latest download of a video detail stands while its file is not there: on its way,
    // or failed (no answer, an error, a dropped connection, a file that could not be written, an
    // address that is none). A detail whose file was written has no entry.
    enum class VideoDownload { downloading, failed };
    struct VideoDownloadState {
        VideoDownload state;
        int number;  // `cantVideos` as the download started: a later download of the detail outranks it
    };
    std::map<std::size_t, VideoDownloadState> videoDownloads;

    // A story of the home's strip: the shareable of that id is looked up in the shareables of
    // the cycle and subcycle when the screen loads.
    struct StoryLookup {
        std::string id;
        std::optional<std::int64_t> cycle;
        std::optional<std::string> subCycleCalendar;
    };
    std::optional<StoryLookup> story;
    // Looks the story's shareable up; `completion` runs once on the main queue, with whether it was found.
    void loadStory(std::function<void(bool)> completion);
};

class ZVShareableImageCollectionCell final : public sdk::CollectionViewCell {
public:
    static constexpr const char* identifier = "ZVShareableImageCollectionCell";
    explicit ZVShareableImageCollectionCell(std::string reuseIdentifier = identifier);
    void build();
    std::shared_ptr<sdk::ActivityIndicatorView> loader;
    std::shared_ptr<sdk::ImageView> shareableImage;
    std::shared_ptr<sdk::View> imageContainer;
    double imageHeight;
    double imageWidth;
    std::optional<sdk::Size> size;
    std::function<void()> onReload;
    std::shared_ptr<ZVShareableDetail> viewModel;

    void configure(const sdk::Image& image);
    void loadImage();
    void layout(const sdk::Image& image);
    void applyShadow();
    void prepareForReuse() override;
    void layoutSubviews() override;
    // The container's size for an image of that size.
    static sdk::Size containerSize(sdk::Size image, double imageWidth, double imageHeight);
    // The container as it stands in a cell of that size: scaled down, proportions kept, when the
    // cell is smaller than it.
    static sdk::Size fitted(sdk::Size container, sdk::Size cell);

private:
    std::optional<sdk::Size> container_;
    bool built_ = false;
};

class ZVShareableVideoCollectionCell final : public sdk::CollectionViewCell {
public:
    static constexpr const char* identifier = "ZVShareableVideoCollectionCell";
    explicit ZVShareableVideoCollectionCell(std::string reuseIdentifier = identifier);
    void build();
    std::shared_ptr<sdk::ActivityIndicatorView> loader;
    std::shared_ptr<sdk::View> playerView;
    std::shared_ptr<sdk::ImageView> playImage;
    std::shared_ptr<sdk::PlayerLayer> videoPlayerLayer;
    std::shared_ptr<sdk::Player> videoPlayer;
    std::shared_ptr<ZVShareableDetail> viewModel;
    void setupPlayer(const std::string& path);
    void togglePlayback();
    void prepareForReuse() override;
    void layoutSubviews() override;

private:
    bool built_ = false;
};

class ZVShareableDetailViewController final : public ZVViewController,
                                              public ContainerSetupButtonsProtocol,
                                              public sdk::CollectionViewDataSource,
                                              public sdk::CollectionViewDelegate,
                                              public sdk::CollectionViewDelegateFlowLayout {
public:
    static constexpr std::string_view kStoryboardName = "ShareableDetail";
    static std::shared_ptr<ZVShareableDetailViewController> make(std::shared_ptr<ZVShareableDetailViewModel> viewModel);

    ZVShareableDetailViewController();
    std::shared_ptr<sdk::CollectionView> collectionView;
    std::shared_ptr<sdk::Button> shareButton();
    std::shared_ptr<ZVShareableDetailViewModel> viewModel() const { return ZVViewController::viewModel<ZVShareableDetailViewModel>(); }
    double tableHeight;
    double cellWidth;
    double collectionSideInset;
    std::optional<double> collectionTopInset;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void setupNavigationBarFont() override;
    // The steps of loading: the carousel, its place, the share button.
    void setupCollectionView();
    void setupCollectionViewConstraints();
    void setupShareButton();
    // Tells the bug reporter who is signed in, or switches its invocation off with the feature.
    void identifyUserForBugReports();
    void setupButtons() override;
    void pressShareButton();
    void backAction();
    // Gathers the media (images fetched off the main queue) and shows the share sheet once all
    // are in hand; when one cannot be had (a video not downloaded, an image that cannot be
    // fetched), the "Zodod" alert says which instead. The "Share" event goes either way.
    void share();
    void shareCompleted(std::optional<std::string> activityType, bool completed, std::optional<sdk::Error> error);
    // Downloads the video of detail `index` into its file; its cell, when there is one, then
    // plays it.
    void downloadVideo(std::size_t index, const std::shared_ptr<ZVShareableVideoCollectionCell>& cell);

    int numberOfItemsInSection(sdk::CollectionView&, int) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    std::optional<double> minimumLineSpacingForSectionAt(sdk::CollectionView&, int) override { return 1; }
    std::optional<sdk::EdgeInsets> insetForSectionAt(sdk::CollectionView&, int) override;
    // The end of a drag: the scroll view here tells it once the finger has lifted, with the
    // offset where the finger left it.
    void scrollViewDidEndDragging(sdk::ScrollView&, bool willDecelerate) override;
    // Stops the drag where the finger left it and centres the nearest item: the next one once the
    // offset is more than a third of the first visible item past its left edge.
    void snapToNearestItem(sdk::Point& targetContentOffset);

    // The section's room around the items: what the tallest known image leaves of the page, or 30
    // above and 10 below while no image's size is known.
    sdk::EdgeInsets sectionInsets();
    // An item's size within one page of the carousel.
    sdk::Size pageItemSize(const sdk::CollectionView& view, sdk::Size item);

private:
    bool isEditedImage() const;
    // Steps 1 and 2 of a share: the items gathered and the sheet shown, or the alert saying what
    // could not be had.
    void gatherAndPresent();
    void showAlert(const std::string& message);
    std::shared_ptr<sdk::Button> shareButton_;
    std::vector<std::shared_ptr<ZVShareableVideoCollectionCell>> videoCells_;
};

}  // namespace Zadovov
