// VideoSharingScene.h — the video sharing screen of a catalogue video: its download service and
// errors, interactor, presenter and coordinator, the screen and its factory.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/TransactionalDataTracker.h>

#include <Rovada/PhotoLibrary.h>
#include <Rovada/ShareTypes.h>
#include <Rovada/VideoHosting.h>

#include "Share/RNUtils.h"

#include "Share/LanguageProvider.h"

namespace Rovada {

// What the scene reads of a content item.
struct VideoContentItem {
    // The amount starts at 0, so a product built from its name alone never carries an
    // indeterminate number.
    struct Product { std::string product; std::int64_t amount = 0; };
    std::string id, name;
    // Absent and empty are different states here. VideoSharingViewModel keeps the three custom
    // fields as plain strings, so the difference between them is gone once a view model exists.
    std::optional<std::string> imageFull, fileUrl, productCustomLink, productCustomText, customLinkType;
    std::optional<std::vector<Product>> skus;
    std::optional<ShareBadge> badge;
};

// Holds one case at a time and has no default constructor, so an error can't exist without a
// reason being chosen. After adding a case to the variant, a std::visit without a catch-all branch
// stops compiling until it handles the new one.
class VideoSharingError {
public:
    struct Generic { sdk::Error error; };
    struct FileDoesNotExist {};
    struct InvalidVideoLink {};
    struct Unknown {};
    using Case = std::variant<Generic, FileDoesNotExist, InvalidVideoLink, Unknown>;
    // Lets a bare case stand where an error is expected:
    // present(VideoSharingError::FileDoesNotExist{}) compiles and stores the second alternative,
    // index 1. The constraint takes unrelated types out of overload resolution, so they are
    // rejected at the call instead of failing inside the initialiser.
    template <class T, class = std::enable_if_t<std::is_constructible_v<Case, T>>>
    VideoSharingError(T value) : value_(std::move(value)) {}  // NOLINT: implicit by design

    // The reference points into this error, so it must not be kept longer than the error itself.
    const Case& value() const { return value_; }
    // The dialog's title and body in the market's language.
    std::string failureReason() const;
    std::string errorDescription() const;

private:
    Case value_;
};

using VideoDownloadResult = sdk::Result<sdk::URL, VideoSharingError>;

class VideoSharingServicing : public RovadaCore::Service {
public:
    // The link and the name are references that are good for the duration of the call, so an
    // implementation that finishes later has to copy them first. The completion comes by value and
    // can be stored past the return.
    virtual void downloadVideo(const sdk::URL& videoLink, const std::string& fileName,
                               std::function<void(VideoDownloadResult)> completion) = 0;
};

// Saves "<one safe name component>.mp4" in the caches folder; only a 2xx answer is a video.
class VideoSharingService final : public VideoSharingServicing {
public:
    void downloadVideo(const sdk::URL& videoLink, const std::string& fileName,
                       std::function<void(VideoDownloadResult)> completion) override;
    // The name as one path component: separators and control characters become "_", and a
    // name of dots only (or none) becomes "video", so a name from the back end never writes
    // outside the caches folder.
    static std::string safeFileName(const std::string& name);
};

struct VideoSharingViewModel {
    // Same type as the success value of VideoDownloadResult, so a downloaded file's URL fits here
    // without conversion.
    sdk::URL videoPath;
    std::string id;
    std::vector<ShareableProductViewModel> skus;
    std::string productCustomLink, productCustomText, customLinkType;
    std::optional<ShareBadge> badge;
    // Takes the URL by value, so a caller that is done with it can move it in. The item is a const
    // reference and stays unchanged.
    static VideoSharingViewModel make(sdk::URL videoPath, const VideoContentItem& item);
};

class VideoSharingViewing {
public:
    virtual ~VideoSharingViewing() = default;
    virtual void displayThumbnail(const std::string& address, bool shouldDisplayDigitalSpaceBanner) = 0;
    virtual void displayShareSheet(const VideoSharingViewModel& viewModel) = 0;
    virtual void displayDismissableDialog(const std::string& title, const std::string& body, const std::string& primary) = 0;
    virtual void startLoadingVideo() = 0;
    virtual void stopLoadingVideo() = 0;
};

// The framework's collaborators of the scene.
struct VideoSharingDependencies {
    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker;
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker;
    std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker;
    // Empty until assigned, and calling an empty std::function throws std::bad_function_call.
    std::function<bool()> hasDigitalSpace;
    // Not owned, and null by default. The interactor and the screen each keep a copy of this
    // struct, so the object pointed to must outlive both.
    const RovadaCore::AnalyticsCustomDimensionsProvider* dimensions = nullptr;
    ShareSheetEnvironment sheet;
    std::shared_ptr<VideoSharingServicing> service;
    std::shared_ptr<PhotoLibraryProtocol> photoLibrary;
    std::shared_ptr<VideoDownloadLinkRepository> repository;
    // Builds the player for a link.
    std::function<std::shared_ptr<sdk::ViewController>(const std::string& link)> playerFactory;
};

class VideoSharingViewController;

// The scene's navigation: the player over the screen, and the screen's own dismissal.
class VideoSharingCoordinating {
public:
    virtual ~VideoSharingCoordinating() = default;
    // Weak because the screen owns the interactor, which owns the presenter, which owns this
    // coordinator. A strong pointer back would close that ring and none of the four would be
    // freed. Lock it at each use, since it is null before it is set and after the screen is gone.
    std::weak_ptr<sdk::ViewController> viewController;
    virtual void presentVideo(const std::string& link) = 0;
    virtual void dismissScreen() = 0;
};

class VideoSharingCoordinator final : public VideoSharingCoordinating {
public:
    // Has the same signature as VideoSharingDependencies::playerFactory, so that function can be
    // passed straight in.
    explicit VideoSharingCoordinator(std::function<std::shared_ptr<sdk::ViewController>(const std::string&)> playerFactory)
        : playerFactory_(std::move(playerFactory)) {}
    // The player over the screen, over full screen, animated.
    void presentVideo(const std::string& link) override;
    void dismissScreen() override;

private:
    std::function<std::shared_ptr<sdk::ViewController>(const std::string&)> playerFactory_;
};

class VideoSharingPresenter {
public:
    // The default provider is built anew for each presenter created without one. The parameters
    // share their names with the members and are moved from in the initialiser list, so code added
    // to the body must write this->coordinator to reach the live member.
    explicit VideoSharingPresenter(std::shared_ptr<VideoSharingCoordinating> coordinator,
                                   std::shared_ptr<LanguageProviderProtocol> languageProvider = std::make_shared<LanguageProvider>())
        : coordinator(std::move(coordinator)), languageProvider(std::move(languageProvider)) {}
    // Weak for the same reason as the coordinator's link to the screen: the view owns this
    // presenter through its interactor.
    std::weak_ptr<VideoSharingViewing> view;
    std::shared_ptr<VideoSharingCoordinating> coordinator;
    std::shared_ptr<LanguageProviderProtocol> languageProvider;
    // Not a constructor argument, so whoever assembles the scene has to set it separately.
    std::function<bool()> hasDigitalSpace;

    void startLoading();
    void stopLoading();
    void presentThumbnail(const VideoContentItem& item);
    void presentShareSheet(const VideoSharingViewModel& viewModel);
    void presentVideo(const std::string& link);
    void presentSaveFeedback();
    void present(const VideoSharingError& error);
    void dismissScreen();
};

// An instance must be owned by a std::shared_ptr before shared_from_this is called on it;
// otherwise, as inside the constructor, the call throws std::bad_weak_ptr.
class VideoSharingInteractor final : public std::enable_shared_from_this<VideoSharingInteractor> {
public:
    VideoSharingInteractor(std::shared_ptr<VideoSharingPresenter> presenter, VideoContentItem item, std::string sectionTitle,
                           VideoSharingDependencies dependencies)
        : presenter_(std::move(presenter)), item_(std::move(item)), sectionTitle_(std::move(sectionTitle)),
          d_(std::move(dependencies)) {}

    void fetchThumbnail();
    void showVideo();
    void shareVideo();
    void saveVideo();
    void dismissScreen();

    const std::optional<std::string>& videoLink() const { return videoLink_; }
    const std::shared_ptr<VideoSharingPresenter>& presenter() const { return presenter_; }
    // The brand of the events: the framework's brand upper-cased, zodod when unknown.
    static RovadaCore::Brand eventBrand();

private:
    // Hands over the link as a string, while the service takes an sdk::URL, so a conversion
    // belongs between the two steps. Both results share one error type, which lets a failed link
    // be passed on as a failed download unchanged.
    void fetchVideoLinkIfNeeded(std::function<void(sdk::Result<std::string, VideoSharingError>)> completion);
    void downloadVideo(std::function<void(VideoDownloadResult)> completion);
    // Overload of the public saveVideo that works on a file already at hand.
    void saveVideo(const sdk::URL& file);
    void track(const RovadaCore::AnalyticEventConvertible& event);

    std::shared_ptr<VideoSharingPresenter> presenter_;
    VideoContentItem item_;
    std::string sectionTitle_;
    VideoSharingDependencies d_;
    // Empty until a link has been stored.
    std::optional<std::string> videoLink_;
};

class VideoSharingViewController final : public sdk::ViewController,
                                         public VideoSharingViewing,
                                         public ShareViewSourceProvider {
public:
    VideoSharingViewController();

    std::optional<RovadaCore::Brand> brand;

    // The bar (back arrow, title, spinner) over a scrolling column of the digital-space banner,
    // the video's square still and the share and save buttons of the design system.
    std::shared_ptr<sdk::View> navigationBar = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::StackView> navigationBarStackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::Button> backButton = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::Label> textNavigationTitle = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView = std::make_shared<sdk::ActivityIndicatorView>();
    std::shared_ptr<sdk::View> bannerContainerView = std::make_shared<sdk::View>();
    // Starts null, unlike the container above it, so check it before use.
    std::shared_ptr<sdk::View> bannerView;
    std::shared_ptr<sdk::ImageView> thumbnailImageView = std::make_shared<sdk::ImageView>();
    std::shared_ptr<sdk::StackView> headerStackView = std::make_shared<sdk::StackView>();
    // Null until assigned, and shareViewSource hands out this pointer as it stands at that moment,
    // so the button has to exist before a share sheet asks for its source.
    std::shared_ptr<sdk::Button> shareVideoButton;
    std::shared_ptr<sdk::Button> saveVideoButton;
    std::shared_ptr<sdk::StackView> footerStackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::StackView> contentStackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::ScrollView> scrollView = std::make_shared<sdk::ScrollView>();
    std::optional<std::string> thumbnailAddress;

    void loadView() override;
    void viewDidLoad() override;

    void displayThumbnail(const std::string& address, bool shouldDisplayDigitalSpaceBanner) override;
    void displayShareSheet(const VideoSharingViewModel& viewModel) override;
    void displayDismissableDialog(const std::string& title, const std::string& body, const std::string& primary) override;
    void startLoadingVideo() override;
    void stopLoadingVideo() override;
    ShareViewSource shareViewSource() const override { return {ShareViewSource::View{shareVideoButton}}; }

    const std::shared_ptr<VideoSharingInteractor>& interactor() const { return interactor_; }
    // The label of the screen's brand in the link analytics.
    std::string brandLabel() const;

private:
    void paintBrand();
    // The constructor takes no arguments and the interactor has no setter, so friendship is what
    // lets the factory fill the private fields.
    friend struct VideoSharingFactory;
    // The strong end of the ownership chain: releasing the screen releases its share of the
    // interactor, and through it the presenter and coordinator.
    std::shared_ptr<VideoSharingInteractor> interactor_;
    VideoSharingDependencies dependencies_;
};

struct VideoSharingFactory {
    // The constructors fix the order of assembly: the coordinator comes before the presenter, and
    // the presenter before the interactor. The weak links back to the screen need the finished
    // controller, held by a shared_ptr.
    static std::shared_ptr<VideoSharingViewController> make(VideoContentItem item, std::string sectionTitle,
                                                            std::optional<RovadaCore::Brand> brand,
                                                            VideoSharingDependencies dependencies);
};

}  // namespace Rovada
