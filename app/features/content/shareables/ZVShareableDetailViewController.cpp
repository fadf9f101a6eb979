// ZVShareableDetailViewController.cpp — the shareable detail screen.
#include "features/content/shareables/ZVShareableDetailViewController.h"

#include <VizCommon/VizConfigWrapper.h>
#include <sdk/analytics/BugReporter.h>
#include <sdk/foundation/UserDefaults.h>

#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVFeature.h"

#include <algorithm>
#include <cctype>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Alerts.h>
#include "features/content/media/ZVContentImageLoader.h"
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>

#include "features/content/ZVContentEnvironment.h"
#include "platform/uikit/PageControlViewController.h"
#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// The single instance is a function-local static, so it is built on the first call, and the
// language initialises it once even if first calls overlap. It is returned by reference: what one
// caller changes on it is seen by the others.
ZVShareableScreens& ZVShareableScreens::shared() {
    static ZVShareableScreens screens;
    return screens;
}

namespace zv_shareable_detail {
namespace {

// Turns an id into something that can stand as part of a file name: ASCII letters and digits, '-'
// and '_' pass, other characters are dropped rather than replaced. "../Ab 1" becomes "Ab1". An id
// that is absent, or of which nothing is left, gives "shareable", so the result is not empty.
std::string safeComponent(const std::optional<std::string>& id) {
    std::string out;
    // The cast in the test below matters: std::isalnum is undefined for negative values, and a
    // plain char holding a byte of a UTF-8 sequence can be negative.
    for (char c : id.value_or(""))
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') out += c;
    // The cap keeps a long id from making a file name the file system would refuse once the index
    // and extension are added.
    if (out.size() > 64) out.resize(64);
    return out.empty() ? std::string("shareable") : out;
}

double screenWidth() { return sdk::Screen::main().bounds().width(); }
double screenHeight() { return sdk::Screen::main().bounds().height(); }

}  // namespace
}  // namespace zv_shareable_detail

// A null shareable is replaced by an empty one, because the screen and this model dereference
// `shareable` without a test. In the initialiser the name inside the parentheses is the parameter,
// not the member, so it is the argument that is tested and moved.
ZVShareableDetailViewModel::ZVShareableDetailViewModel(std::shared_ptr<ZVShareable> shareable)
    : shareable(shareable ? std::move(shareable) : std::make_shared<ZVShareable>()) {}

// The edited-image form. The shareable stays empty, so it has no details and no id, and a set
// `image` is what the screen tests to choose its single-picture behaviour.
ZVShareableDetailViewModel::ZVShareableDetailViewModel(sdk::Image image)
    : shareable(std::make_shared<ZVShareable>()), image(std::move(image)) {}

// Downloaded movies live as long as this model: when its last owner lets go, the files it recorded
// are deleted. A movie still being written at that moment is not recorded yet, so the download's
// own callback deletes that one.
ZVShareableDetailViewModel::~ZVShareableDetailViewModel() { removeDownloadedVideos(); }

std::string ZVShareableDetailViewModel::videoFolder() { return sdk::FileManager::documentsDirectory(); }

// Mend: a video's file is named by the shareable's id, cleaned, and the detail's place, never by
// its title, so no title can lead a file out of the folder and each video shares its own file
// rather than the latest download's.
std::string ZVShareableDetailViewModel::localVideoPath(std::size_t index) const {
    // The index is the detail's position in the carousel. Id "Ab1" with index 2 gives "Ab1-2.mp4"
    // and a shareable without an id gives "shareable-0.mp4" for its first detail. Downloading,
    // sharing and clean-up meet through this path, so a change to its form must reach them all at
    // once.
    return videoFolder() + "/" + zv_shareable_detail::safeComponent(shareable->id) + "-" + std::to_string(index) + ".mp4";
}

// Replaces the placeholder shareable by the full one a story points to, in two requests: first the
// master reference, then a search filtered by it. The completion gets true only when the story's
// id was found; each other way out reports false. Without a story or a service it answers before
// this method returns.
void ZVShareableDetailViewModel::loadStory(std::function<void(bool)> completion) {
    auto service = ZVContentEnvironment::shared().contentService ? ZVContentEnvironment::shared().contentService() : nullptr;
    if (!story || !service) return completion(false);
    // The story is copied because the callbacks run later and must not read the model's field,
    // which may be gone by then.
    const auto lookup = *story;
    // The callbacks hold the model weakly so that a slow request doesn't keep a closed screen's
    // model, and its movie files, alive. weak_from_this needs the model to be owned by a
    // shared_ptr, otherwise this pointer is empty and the lookup ends in false.
    std::weak_ptr<ZVShareableDetailViewModel> weak = weak_from_this();
    // `service` is captured by value although it is also the object called: the capture keeps it
    // there for the second request, made from inside the first one's answer.
    service->fetchMasterRef([weak, service, lookup, completion](std::optional<ZVPrismicMaster> master, std::optional<ZVNetworkError>) {
        if (!weak.lock()) return completion(false);
        const auto ref = master ? zvFirstRef(*master) : std::nullopt;
        if (!ref) return completion(false);
        ZVPrismicRequestFilter filter;
        filter.masterRef = ref;
        filter.cycle = lookup.cycle;
        filter.subCycleCalendar = lookup.subCycleCalendar;
        // One page of up to 100 results is requested and searched; no further page is asked for,
        // and an id outside it is reported as not found.
        filter.page = 1;
        filter.pageSize = 100;
        service->search(ZVEndpoint::shareablesSearch(), filter,
                        [weak, lookup, completion](std::optional<nlohmann::json> reply, std::optional<ZVNetworkError> error) {
                            auto self = weak.lock();
                            if (!self || error || !reply) return completion(false);
                            ZVShareableBuilder builder;
                            builder.build(ZVShareableResponse::fromJSON(*reply));
                            // The first shareable with the story's id wins, and its position in
                            // the built list becomes its currentIndex. The whole object is
                            // swapped, so whoever shows the details has to read them again after a
                            // true answer.
                            for (std::size_t i = 0; i < builder.shareables.size(); ++i) {
                                if (builder.shareables[i]->id != lookup.id) continue;
                                self->shareable = builder.shareables[i];
                                self->shareable->currentIndex = static_cast<int>(i);
                                return completion(true);
                            }
                            completion(false);
                        });
    });
}

// Deletes the recorded files, last recorded first. The result of each removal is ignored, so a
// file already gone does no harm, and clearing the list makes a second call do nothing.
void ZVShareableDetailViewModel::removeDownloadedVideos() {
    for (auto it = downloaded.rbegin(); it != downloaded.rend(); ++it) (void)sdk::FileManager::removeItem(*it);
    downloaded.clear();
}

// The largest picture a cell shows is 85% of the screen's width by 65% of its height, taken when
// the cell is made. On a 400 by 800 screen that is 340 by 520.
ZVShareableImageCollectionCell::ZVShareableImageCollectionCell(std::string reuseIdentifier)
    : sdk::CollectionViewCell(std::move(reuseIdentifier)),
      imageHeight(0.65 * zv_shareable_detail::screenHeight()),
      imageWidth(0.85 * zv_shareable_detail::screenWidth()) {}

// Creates the views once. Both the registration and the methods that show a picture call it, and
// the flag keeps a second call from stacking another set of views over the first. The loader is
// added last so that it lies above the picture.
void ZVShareableImageCollectionCell::build() {
    if (built_) return;
    built_ = true;
    imageContainer = sdk::View::make();
    shareableImage = sdk::View::make<sdk::ImageView>();
    shareableImage->contentMode = sdk::ContentMode::scaleAspectFit;
    loader = sdk::View::make<sdk::ActivityIndicatorView>();
    imageContainer->addSubview(shareableImage);
    contentView()->addSubview(imageContainer);
    contentView()->addSubview(loader);
    imageContainer->setFrame({0, 0, imageWidth, imageHeight});
    shareableImage->setFrame(imageContainer->bounds());
    loader->setHidden(true);
}

// The old picture is cleared at once so that a recycled cell doesn't show the previous item's
// image while its own is on the way.
void ZVShareableImageCollectionCell::prepareForReuse() {
    sdk::CollectionViewCell::prepareForReuse();
    if (!built_) return;
    shareableImage->setImage(std::nullopt);
    loader->setHidden(true);
}

// Finds the size a picture takes within imageWidth by imageHeight while keeping its proportions.
// With limits of 300 by 500, a wide 800 by 400 picture gets the full width, 300 by 150, and a tall
// 400 by 800 one gets the full height, 250 by 500. A picture without a positive width and height
// gets the limits themselves.
sdk::Size ZVShareableImageCollectionCell::containerSize(sdk::Size image, double imageWidth, double imageHeight) {
    const double w = image.width, h = image.height;
    if (w <= 0 || h <= 0) return {imageWidth, imageHeight};
    if (w >= h) return {imageWidth, h * imageWidth / w};
    // The width the picture would have at full height. A 900 by 1000 picture under limits of 300
    // by 500 gives 450, too wide, so the height is cut in the same ratio as the width: 500 - 500 /
    // 450 * 150, about 333.
    const double fullHeightWidth = w * imageHeight / h;
    if (imageWidth < fullHeightWidth)
        return {imageWidth, imageHeight - imageHeight / fullHeightWidth * (fullHeightWidth - imageWidth)};
    return {fullHeightWidth, imageHeight};
}

// Shrinks a size to fit the cell, and doesn't enlarge it because the scale stops at 1. A 300 by
// 500 container in a 300 by 400 cell has scales 1, 1 and 0.8, giving 240 by 400. A cell not laid
// out yet gives zero rather than a negative size, and the early return avoids dividing by zero.
sdk::Size ZVShareableImageCollectionCell::fitted(sdk::Size container, sdk::Size cell) {
    if (container.width <= 0 || container.height <= 0) return {0, 0};
    const double scale = std::min({1.0, std::max(0.0, cell.width) / container.width, std::max(0.0, cell.height) / container.height});
    return {container.width * scale, container.height * scale};
}

// Centres the picture in whatever size the carousel gave the cell. Until a picture has reported
// its own size the container takes the cell's limits, so the frames are defined from the first
// pass on.
void ZVShareableImageCollectionCell::layoutSubviews() {
    sdk::CollectionViewCell::layoutSubviews();
    if (!built_) return;
    const auto b = contentView()->bounds();
    const auto c = fitted(container_.value_or(sdk::Size{imageWidth, imageHeight}), b.size);
    imageContainer->setFrame({(b.width() - c.width) / 2, (b.height() - c.height) / 2, c.width, c.height});
    shareableImage->setFrame({0, 0, c.width, c.height});
    // The shadow follows the picture once it stands at its size.
    if (container_) applyShadow();
    loader->setFrame({b.width() / 2 - 10, b.height() / 2 - 10, 20, 20});
}

// For a picture already in memory. Unlike loadImage it doesn't need a view model, and it goes
// straight on to measuring.
void ZVShareableImageCollectionCell::configure(const sdk::Image& image) {
    build();
    shareableImage->setImage(image);
    layout(image);
}

// For a detail's picture that has to be fetched by address. The caller must set viewModel first,
// since the address and the media type come from there; the size is known only when the loader
// answers, and layout then runs.
void ZVShareableImageCollectionCell::loadImage() {
    build();
    shareableImage->setImage(std::nullopt);
    if (viewModel && viewModel->mediaType == ZVShareableMediaType::image) {
        const auto address = viewModel->imageUrl.value_or("");
        // The loader's callback may come after the cell is gone, so it holds the cell weakly. An
        // answer without an image leaves the measurements as they are.
        std::weak_ptr<ZVShareableImageCollectionCell> weak = std::static_pointer_cast<ZVShareableImageCollectionCell>(shared_from_this());
        if (sdk::URL::fromString(address))
            ZVContentImageLoader::shared().setImage(shareableImage, address, [weak](std::optional<sdk::Image> image) {
                auto self = weak.lock();
                if (self && image) self->layout(*image);
            });
    }
    loader->stopAnimating();
    loader->setHidden(true);
}

// Runs once the picture's real size is known and passes it on to the carousel: the size goes into
// the detail's view model, then onReload invalidates the layout, and the screen's sizeForItemAt
// reads the stored value. onReload has to stay last, or the carousel would ask for a size not yet
// stored.
void ZVShareableImageCollectionCell::layout(const sdk::Image& image) {
    const auto container = containerSize(image.size(), imageWidth, imageHeight);
    // The item is 15 points larger than the picture on both axes. Across, that leaves 7.5 points
    // on either side, enough for a shadow of radius 4 that would otherwise meet the neighbouring
    // item.
    size = sdk::Size{container.width + 15, container.height + 15};
    container_ = container;
    // The picture's identifier is derived from the cell's, so the cell's own must be set before
    // configure or loadImage is called.
    shareableImage->accessibilityIdentifier = accessibilityIdentifier + ".image";
    setNeedsLayout();
    // The picture's frame is not recomputed until the next layout pass, so this shadow still
    // follows the earlier bounds; layoutSubviews applies it again with the new ones.
    applyShadow();
    if (viewModel) viewModel->size = size;
    if (onReload) onReload();
}

// Two views share the work because clipping and a shadow exclude each other: the container is left
// unclipped so the shadow can fall outside it, while the image view inside clips to get its
// rounded corners. The shadow's path uses the same radius of 4 so that both outlines match.
// Repeated calls only set the same properties again.
void ZVShareableImageCollectionCell::applyShadow() {
    imageContainer->setClipsToBounds(false);
    auto shade = imageContainer->layer();
    shade->shadowColor = sdk::Color::black();
    shade->shadowOpacity = 0.5;
    shade->shadowOffset = {0, 1};
    shade->shadowRadius = 4;
    shade->shadowPath = sdk::BezierPath::roundedRect(shareableImage->bounds(), 4);
    imageContainer->setBackgroundColor(sdk::Color::clear());
    shareableImage->setClipsToBounds(true);
    shareableImage->layer()->cornerRadius = 4;
}

ZVShareableVideoCollectionCell::ZVShareableVideoCollectionCell(std::string reuseIdentifier)
    : sdk::CollectionViewCell(std::move(reuseIdentifier)) {}

// The player view is an empty black surface until setupPlayer puts a movie layer into it. The play
// mark starts hidden because there is nothing to play before the file has arrived.
void ZVShareableVideoCollectionCell::build() {
    if (built_) return;
    built_ = true;
    playerView = sdk::View::make();
    playerView->setBackgroundColor(sdk::Color::black());
    playImage = sdk::View::make<sdk::ImageView>();
    playImage->setImage(sdk::Image::named("content-play"));
    playImage->accessibilityLabel = "play";
    playImage->setHidden(true);
    loader = sdk::View::make<sdk::ActivityIndicatorView>();
    contentView()->addSubview(playerView);
    contentView()->addSubview(playImage);
    contentView()->addSubview(loader);
}

void ZVShareableVideoCollectionCell::layoutSubviews() {
    sdk::CollectionViewCell::layoutSubviews();
    if (!built_) return;
    const auto b = contentView()->bounds();
    playerView->setFrame(b);
    // The movie layer is a sublayer, not a view, so it has to be resized by hand whenever the
    // cell's bounds change.
    if (videoPlayerLayer) videoPlayerLayer->setFrame(playerView->bounds());
    playImage->setFrame({b.width() / 2 - 24, b.height() / 2 - 24, 48, 48});
    loader->setFrame({b.width() / 2 - 10, b.height() / 2 - 10, 20, 20});
}

void ZVShareableVideoCollectionCell::prepareForReuse() {
    sdk::CollectionViewCell::prepareForReuse();
    if (!built_) return;
    // The movie is paused before the cell lets go of it, so that its sound doesn't run on if
    // something else still holds the player. Layer and player are both dropped; a recycled cell
    // has no movie until setupPlayer runs again.
    if (videoPlayer) videoPlayer->pause();
    if (videoPlayerLayer) videoPlayerLayer->removeFromSuperlayer();
    videoPlayerLayer.reset();
    videoPlayer.reset();
    playImage->setHidden(true);
}

// Shows a movie from a local file that must already be fully written; downloadVideo calls it on
// the main queue after the write. It may run again on the same cell: the former layer is taken out
// first, so layers don't pile up.
void ZVShareableVideoCollectionCell::setupPlayer(const std::string& path) {
    build();
    if (videoPlayerLayer) videoPlayerLayer->removeFromSuperlayer();
    videoPlayer = sdk::Player::make("file://" + path);
    // The layer shows the movie's frame where the player stands: its first one until it plays.
    videoPlayerLayer = sdk::PlayerLayer::make(videoPlayer);
    videoPlayerLayer->setFrame(playerView->bounds());
    videoPlayerLayer->setVideoGravity(sdk::PlayerLayer::resizeAspect);
    playerView->layer()->addSublayer(videoPlayerLayer);
    // The movie layer is added to a view below the play mark; raising the mark's zPosition above
    // the layer's keeps it visible whatever the order of the layers.
    playImage->layer()->zPosition = videoPlayerLayer->zPosition + 1;
    loader->stopAnimating();
    loader->setHidden(true);
    playImage->setHidden(false);
    accessibilityValue = "ready";
}

// A tap before the movie is there does nothing. The player's rate decides between the two cases,
// so no separate flag can fall out of step with it. Playing goes back to the start each time, also
// after a pause.
void ZVShareableVideoCollectionCell::togglePlayback() {
    if (!videoPlayer) return;
    if (videoPlayer->rate() > 0) {
        videoPlayer->pause();
        playImage->setHidden(false);
        accessibilityValue = "paused";
    } else {
        videoPlayer->seek(0);
        videoPlayer->play();
        playImage->setHidden(true);
        accessibilityValue = "playing";
    }
}

// The view model is set after construction, so the constructor cannot use it. The methods that
// read it test for null, and a screen made without one shows an empty carousel.
std::shared_ptr<ZVShareableDetailViewController> ZVShareableDetailViewController::make(
    std::shared_ptr<ZVShareableDetailViewModel> viewModel) {
    auto screen = std::make_shared<ZVShareableDetailViewController>();
    screen->baseViewModel = std::move(viewModel);
    screen->completion = nullptr;
    return screen;
}

// Members are initialised in the order in which the class declares them, so cellWidth has to be
// declared before collectionSideInset, which reads it. On a 400 by 800 screen this gives a height
// of 560, a cell width of 360 and a side inset of 20, which centres one cell.
ZVShareableDetailViewController::ZVShareableDetailViewController()
    : tableHeight(0.7 * zv_shareable_detail::screenHeight()),
      cellWidth(0.9 * zv_shareable_detail::screenWidth()),
      collectionSideInset((zv_shareable_detail::screenWidth() - cellWidth) * 0.5) {}

bool ZVShareableDetailViewController::isEditedImage() const {
    auto model = viewModel();
    return model && model->image.has_value();
}

// Created on first use and then kept, so later calls return the same button. It is returned
// without a parent view or an action; setupShareButton adds both.
std::shared_ptr<sdk::Button> ZVShareableDetailViewController::shareButton() {
    if (!shareButton_) {
        shareButton_ = sdk::Button::make();
        shareButton_->setBackgroundColor(sdk::Color::hex("#f4ac34"));
        shareButton_->layer()->cornerRadius = 8;
        shareButton_->setTitle(localized("shareables.shareButton"));
        shareButton_->setTitleColor(sdk::Color::whiteColor());
        shareButton_->accessibilityIdentifier = "shareable.share";
        shareButton_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return shareButton_;
}

void ZVShareableDetailViewController::setupNavigationBarFont() { setTitle(localized("shareables.shareable")); }

// Needs the screen to be owned by a shared_ptr, because it calls shared_from_this; that rules out
// calling it from the constructor. Both cell types are registered here under the identifiers
// cellForItemAt dequeues.
void ZVShareableDetailViewController::setupCollectionView() {
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    layout->scrollDirection = sdk::CollectionViewFlowLayout::ScrollDirection::horizontal;
    collectionView = std::make_shared<sdk::CollectionView>(sdk::Rect{}, layout);
    collectionView->setBackgroundColor(sdk::Color::clear());
    collectionView->showsHorizontalScrollIndicator = false;
    collectionView->accessibilityIdentifier = "shareable.carousel";
    auto self = std::static_pointer_cast<ZVShareableDetailViewController>(shared_from_this());
    collectionView->setDataSource(self);
    collectionView->setDelegate(self);
    collectionView->registerCell(ZVShareableImageCollectionCell::identifier, [](const std::string& id) {
        auto cell = std::make_shared<ZVShareableImageCollectionCell>(id);
        // The views are built after make_shared has returned, when the cell has an owner, rather
        // than in its constructor.
        cell->build();
        return cell;
    });
    collectionView->registerCell(ZVShareableVideoCollectionCell::identifier, [](const std::string& id) {
        auto cell = std::make_shared<ZVShareableVideoCollectionCell>(id);
        cell->build();
        return cell;
    });
    view()->addSubview(collectionView);
}

// Must follow setupCollectionView: a constraint needs both views in one hierarchy. The height is
// the constant tableHeight, which the size calculations also use as the page's height while the
// view has no bounds.
void ZVShareableDetailViewController::setupCollectionViewConstraints() {
    collectionView->translatesAutoresizingMaskIntoConstraints = false;
    collectionView->heightAnchor().constraintEqualToConstant(tableHeight)->setActive(true);
    // Below the navigation bar, which the screen's view runs under.
    collectionView->topAnchor().constraintEqualTo(view()->safeAreaLayoutGuide()->topAnchor())->setActive(true);
    collectionView->leadingAnchor().constraintEqualTo(view()->leadingAnchor())->setActive(true);
    collectionView->trailingAnchor().constraintEqualTo(view()->trailingAnchor())->setActive(true);
}

void ZVShareableDetailViewController::setupShareButton() {
    auto button = shareButton();
    view()->addSubview(button);
    button->heightAnchor().constraintEqualToConstant(40)->setActive(true);
    button->bottomAnchor().constraintEqualTo(view()->safeAreaLayoutGuide()->bottomAnchor(), -25)->setActive(true);
    button->leadingAnchor().constraintEqualTo(view()->safeAreaLayoutGuide()->leadingAnchor(), 20)->setActive(true);
    button->trailingAnchor().constraintEqualTo(view()->safeAreaLayoutGuide()->trailingAnchor(), -20)->setActive(true);
    // The screen owns the button and the button owns its action, so a strong capture here would
    // form a cycle and neither would be released.
    std::weak_ptr<ZVShareableDetailViewController> weak = std::static_pointer_cast<ZVShareableDetailViewController>(shared_from_this());
    button->addAction(
        [weak](sdk::Control&) {
            if (auto s = weak.lock()) s->pressShareButton();
        },
        sdk::ControlEvent::touchUpInside);
}

// The carousel is created and added before it is constrained. The model's height is set from
// tableHeight here, and sizeForItemAt reads it in place of the screen's own value.
void ZVShareableDetailViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = "shareable.detail";
    setupCollectionView();
    setupCollectionViewConstraints();
    view()->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    if (isEditedImage()) setupButtons();
    if (auto model = viewModel()) model->height = tableHeight;
    identifyUserForBugReports();
    setupShareButton();
    auto self = std::static_pointer_cast<ZVShareableDetailViewController>(shared_from_this());
    // A screen opened from a story starts with the shareable it was given and loads the right one
    // now. When it is found the whole carousel is reloaded, since the number of items and their
    // kinds may differ.
    if (auto model = viewModel(); model && model->story) {
        std::weak_ptr<ZVShareableDetailViewModel> weakModel = model;
        std::weak_ptr<ZVShareableDetailViewController> weakScreen = self;
        // The screen holds the view model: the lookup answers only while the screen is there.
        model->loadStory([weakModel, weakScreen](bool found) {
            auto screen = weakScreen.lock();
            if (!screen || !weakModel.lock()) return;
            if (found && screen->collectionView) screen->collectionView->reloadData();
        });
    }
    if (auto model = viewModel(); model && ZVContentEnvironment::shared().sendEvent)
        ZVContentEnvironment::shared().sendEvent("Shareable", "Impression",
                                                 model->shareable->id.value_or("") + model->shareable->title.value_or(""));
}

void ZVShareableDetailViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    auto navigation = navigationController();
    if (!navigation) return;
    navigation->setNavigationBarHidden(false, animated);
    navigation->view()->setBackgroundColor(sdk::Color::whiteColor());
    // Inside a pager that holds two or more screens the bar's shadow is turned off; on its own, or
    // as a pager's single screen, it is turned on.
    auto pager = std::dynamic_pointer_cast<ZVPageControlViewController>(parent());
    setNavigationBarShadow(*navigation, !(pager && pager->viewControllers.size() >= 2));
}

void ZVShareableDetailViewController::viewDidAppear(bool animated) {
    ZVViewController::viewDidAppear(animated);
    if (VizCommon::VizConfigWrapper::shared().isOn(ZVFeature::bugReporter, true))
        sdk::analytics::BugReporter::shared().logUserEvent("screen_view_shareable");
}

// Attaches the signed-in user to the bug reporter and chooses how it is invoked. With the feature
// off, invocation is disabled and the method leaves before any user data is handed over.
void ZVShareableDetailViewController::identifyUserForBugReports() {
    auto& reporter = sdk::analytics::BugReporter::shared();
    if (!VizCommon::VizConfigWrapper::shared().isOn(ZVFeature::bugReporter, true)) {
        reporter.setInvocationEvents(sdk::analytics::BugReporter::invocationEventNone);
        return;
    }
    auto& environment = ZVContentEnvironment::shared();
    // The environment's signedInUser function may be unset, and it may answer with no user. Email
    // then becomes empty and the account "0", so that values of an earlier user are overwritten.
    const auto user = environment.signedInUser ? environment.signedInUser() : std::nullopt;
    reporter.identifyUser(user ? user->mainEmail.value_or("") : std::string(), user ? user->name : std::nullopt);
    reporter.setUserAttribute(countryType::title(countryType::current()), "Country");
    reporter.setUserAttribute(std::to_string(user ? user->code : 0), "Account");
    reporter.setUserAttribute(user && user->roleName ? *user->roleName : std::string("No se encontró el perfil"), "Profile");
    reporter.setUserAttribute("Si", "Loggedin");
    reporter.removeExtraReportFields();
    // The consultant may have switched shake-to-report off in the settings.
    const bool shakeOff = sdk::UserDefaults::standard().boolean("shake");
    reporter.setInvocationEvents(shakeOff ? sdk::analytics::BugReporter::invocationEventNone
                                          : sdk::analytics::BugReporter::invocationEventShake);
}

// Used for an edited image alone. The back button belongs in the navigation item of the containing
// controller, not in this screen's own, because that is the one the bar shows; without a container
// nothing is set.
void ZVShareableDetailViewController::setupButtons() {
    auto back = sdk::Button::make(sdk::Button::Type::system);
    back->setImage(sdk::Image::named("back"));
    back->setTitle(localized("histories-edition-back"));
    back->titleEdgeInsets.left = 4;
    back->setFrame({0, 0, 60, 40});
    back->accessibilityIdentifier = "shareable.back";
    std::weak_ptr<ZVShareableDetailViewController> weak = std::static_pointer_cast<ZVShareableDetailViewController>(shared_from_this());
    back->addAction(
        [weak](sdk::Control&) {
            if (auto s = weak.lock()) s->backAction();
        },
        sdk::ControlEvent::touchUpInside);
    auto container = ContainerSetupButtonsProtocol::containerViewController(shared_from_this());
    if (!container) return;
    container->navigationItem().setLeftBarButtonItem(sdk::BarButtonItem::withCustomView(back));
    container->setTitle(localized("histories-edition-title"));
}

// Finds this screen in the navigation stack and goes back from there. In a stack of list, visor
// and detail it stands at position 2 and returns to the list at position 0; at position 1 it goes
// one step back. If the screen isn't itself in the stack, nothing happens.
void ZVShareableDetailViewController::backAction() {
    auto navigation = navigationController();
    if (!navigation) return;
    const auto stack = navigation->viewControllers();
    const auto it = std::find(stack.begin(), stack.end(), shared_from_this());
    if (it == stack.end()) return;
    const auto position = static_cast<std::size_t>(it - stack.begin());
    // Two below skips the image visor; with fewer below, one step back.
    if (position >= 2) navigation->popToViewController(stack[position - 2], true);
    else navigation->popViewController(true);
}

// An edited image counts as one item whatever the shareable holds. The other item methods test for
// the image first too, and have to agree with this count.
int ZVShareableDetailViewController::numberOfItemsInSection(sdk::CollectionView&, int) {
    auto model = viewModel();
    if (!model) return 0;
    if (model->image) return 1;
    return static_cast<int>(model->shareable->shareableDetails.size());
}

// Picks the cell by what is shown: the edited image, a fetched picture or a downloaded movie.
// Whatever a cell reads while loading (callback, view model, identifier) is set before the load
// starts, since a picture may be measured during that call.
std::shared_ptr<sdk::CollectionViewCell> ZVShareableDetailViewController::cellForItemAt(sdk::CollectionView& view,
                                                                                       const sdk::IndexPath& path) {
    auto model = viewModel();
    std::weak_ptr<ZVShareableDetailViewController> weak = std::static_pointer_cast<ZVShareableDetailViewController>(shared_from_this());
    // Only the layout is invalidated, so sizes are asked for again while the cells stay. Reloading
    // the data here would dequeue the cells anew, each would load its picture and report its size,
    // and the reload would start over.
    auto reload = [weak] {
        if (auto self = weak.lock(); self && self->collectionView) self->collectionView->collectionViewLayout()->invalidateLayout();
    };
    if (model && model->image) {
        auto cell = std::dynamic_pointer_cast<ZVShareableImageCollectionCell>(
            view.dequeueReusableCell(ZVShareableImageCollectionCell::identifier, path));
        cell->onReload = reload;
        cell->accessibilityIdentifier = "shareable.item.0";
        cell->configure(*model->image);
        return cell;
    }
    const auto index = static_cast<std::size_t>(path.item());
    // The carousel must be given a cell for each path it asks about, so an index past the details
    // gets an unfilled image cell instead of null.
    if (!model || index >= model->shareable->shareableDetails.size())
        return view.dequeueReusableCell(ZVShareableImageCollectionCell::identifier, path);
    auto detail = model->shareable->shareableDetails[index];
    if (detail->mediaType == ZVShareableMediaType::image) {
        auto cell = std::dynamic_pointer_cast<ZVShareableImageCollectionCell>(
            view.dequeueReusableCell(ZVShareableImageCollectionCell::identifier, path));
        cell->onReload = reload;
        cell->viewModel = detail;
        cell->loader->setHidden(false);
        cell->loader->startAnimating();
        cell->accessibilityIdentifier = "shareable.item." + std::to_string(index);
        cell->loadImage();
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<ZVShareableVideoCollectionCell>(
        view.dequeueReusableCell(ZVShareableVideoCollectionCell::identifier, path));
    cell->viewModel = detail;
    cell->loader->startAnimating();
    cell->accessibilityIdentifier = "shareable.item." + std::to_string(index);
    // The movie is requested each time its cell is handed out, and the player appears when the
    // file has been written.
    downloadVideo(index, cell);
    return cell;
}

// Fetches one detail's movie into its local file and, when a cell is given, shows it there. The
// call returns at once; its outcome is kept in the model's videoDownloads, where share looks it
// up. A finished download has no entry: the file itself is the sign. Called without a cell, it
// takes the detail from the index and just prepares the file for a later share.
void ZVShareableDetailViewController::downloadVideo(std::size_t index, const std::shared_ptr<ZVShareableVideoCollectionCell>& cell) {
    auto model = viewModel();
    if (!model) return;
    const auto& details = model->shareable->shareableDetails;
    const auto detail = cell ? cell->viewModel : index < details.size() ? details[index] : nullptr;
    if (!detail) return;
    const auto address = detail->videoUrl.value_or("");
    auto& environment = ZVContentEnvironment::shared();
    if (!sdk::URL::fromString(address) || !environment.downloadFile) {
        // No download starts (the loader keeps turning): a share says the video cannot be had.
        if (!sdk::FileManager::fileExists(model->localVideoPath(index)))
            model->videoDownloads[index] = {ZVShareableDetailViewModel::VideoDownload::failed, model->cantVideos};
        return;
    }
    model->cantVideos += 1;
    // The player that shows the movie needs the movie library: it loads on a background queue
    // while the movie downloads.
    sdk::DispatchQueue::global().async([] { (void)sdk::video::loadLibraryAhead(); });
    const auto path = model->localVideoPath(index);
    // The download's outcome is kept only while the file is not there (one written by an earlier
    // download is shared meanwhile); each download is told from those before by its number.
    const int number = model->cantVideos;
    // The number tells apart two requests for the same movie. If request 1 is still running when
    // request 2 starts, the entry carries 2, and a late failure of request 1 finds a different
    // number and leaves the entry alone.
    if (!sdk::FileManager::fileExists(path)) model->videoDownloads[index] = {ZVShareableDetailViewModel::VideoDownload::downloading, number};
    std::weak_ptr<ZVShareableDetailViewModel> weakModel = model;
    std::weak_ptr<ZVShareableVideoCollectionCell> weakCell = cell;
    // A download that ends without a file is told to a share, which says so (the loader keeps turning).
    auto failed = [weakModel, index, number, path] {
        auto model = weakModel.lock();
        if (!model) return;
        const auto it = model->videoDownloads.find(index);
        if (it == model->videoDownloads.end() || it->second.number != number || sdk::FileManager::fileExists(path)) return;
        it->second.state = ZVShareableDetailViewModel::VideoDownload::failed;
    };
    environment.downloadFile(address, [weakModel, weakCell, path, index, failed](std::optional<sdk::Data> data) {
        // If the screen has closed, the bytes are dropped here, before anything is written to
        // disk.
        if (weakModel.expired()) return;
        if (!data) return failed();
        // A movie is written to its file off the main queue (a write of megabytes held the screen
        // for tens of milliseconds); only the written file's path comes back to the screen.
        sdk::DispatchQueue::global().async([weakModel, weakCell, path, index, failed, data = std::move(*data)] {
            (void)sdk::FileManager::createDirectory(ZVShareableDetailViewModel::videoFolder());
            const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
            // The atomic write puts the file in place complete or not at all, so a test for the
            // file's existence doesn't come upon a half-written movie. Mode 0600 gives reading and
            // writing to the owner alone.
            if (!sdk::FileManager::writeAtomically(path, bytes, 0600)) {
                sdk::DispatchQueue::main().async(failed);
                return;
            }
            sdk::DispatchQueue::main().async([weakModel, weakCell, path, index] {
                auto model = weakModel.lock();
                if (!model) {
                    // The screen went while the movie was written: its file goes too.
                    (void)sdk::FileManager::removeItem(path);
                    return;
                }
                // A cell shown again downloads the same path again, so the path is listed once
                // however often it is written.
                if (std::find(model->downloaded.begin(), model->downloaded.end(), path) == model->downloaded.end())
                    model->downloaded.push_back(path);
                // The entry goes now that the file exists. From here on a share finds the file
                // first and doesn't look at the map.
                model->videoDownloads.erase(index);
                // The cell may have been released during the download; the file is still kept and
                // recorded for sharing.
                if (auto cell = weakCell.lock()) cell->setupPlayer(path);
            });
        });
    });
}

// On an edited image a tap goes back one screen. Otherwise a tap plays or pauses a movie; for a
// picture's cell, or one no longer on screen, the cast gives null and nothing happens.
void ZVShareableDetailViewController::didSelectItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) {
    if (isEditedImage()) {
        if (auto navigation = navigationController()) navigation->popViewController(true);
        return;
    }
    if (auto cell = std::dynamic_pointer_cast<ZVShareableVideoCollectionCell>(view.cellForItem(path))) cell->togglePlayback();
}

// An item's width comes from its measured picture, or from cellWidth while that is unknown; its
// height is settled in pageItemSize. This method also changes state: it updates the side inset
// that sectionInsets hands out.
std::optional<sdk::Size> ZVShareableDetailViewController::sizeForItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) {
    auto model = viewModel();
    const double height = model && model->height ? *model->height : tableHeight;
    if (!model || model->image) return pageItemSize(view, {cellWidth, height});
    const auto index = static_cast<std::size_t>(path.item());
    if (index < model->shareable->shareableDetails.size()) {
        if (const auto size = model->shareable->shareableDetails[index]->size) {
            // Centres an item of this width: on a 400-point screen a 315-point item gets 42.5 on
            // either side. The inset belongs to the section, so the item measured last sets it.
            collectionSideInset = (zv_shareable_detail::screenWidth() - size->width) * 0.5;
            return pageItemSize(view, *size);
        }
    }
    return pageItemSize(view, {cellWidth, height});
}

// The room above and below the carousel's items is the section's, one for every item. Taken from
// the last image to report its size, a tall image beside a wide one would stand below the wide
// one's room and run past the page's bottom: it is taken from the tallest image known, so that
// every image fits the page.
sdk::EdgeInsets ZVShareableDetailViewController::sectionInsets() {
    auto model = viewModel();
    std::optional<double> tallest;
    if (model && !model->image)
        for (const auto& detail : model->shareable->shareableDetails)
            if (detail && detail->size) tallest = std::max(tallest.value_or(0.0), detail->size->height);
    // With a tableHeight of 560 and a tallest item of 400, the room is 80 above and below. An item
    // taller than the page gives zero, not a negative inset. While no size is known, an inset
    // found earlier is kept, and before there is one the values are 30 above and 10 below.
    if (tallest) collectionTopInset = std::max(0.0, (tableHeight - *tallest) * 0.5);
    return sdk::EdgeInsets{collectionTopInset.value_or(30), collectionSideInset, collectionTopInset.value_or(10), collectionSideInset};
}

// The carousel is one page high. Every item takes the page's height less the section's room above
// and below: an item asked for at the carousel's full height (the edited image, an image before
// its size is known) would otherwise run past the page's bottom and be cut there, and a shorter
// image stands in the middle of the page as the tallest does. The picture keeps its proportions,
// centred in its item.
sdk::Size ZVShareableDetailViewController::pageItemSize(const sdk::CollectionView& view, sdk::Size item) {
    // Before the first layout pass the view has no height, so tableHeight stands in for it. With
    // 560 and insets of 80 and 80 each item is 400 high; with the starting insets of 30 and 10 it
    // is 520.
    const double page = view.bounds().height() > 0 ? view.bounds().height() : tableHeight;
    const auto insets = sectionInsets();
    const double room = std::max(0.0, page - insets.top - insets.bottom);
    return {item.width, room};
}

std::optional<sdk::EdgeInsets> ZVShareableDetailViewController::insetForSectionAt(sdk::CollectionView&, int) {
    return sectionInsets();
}

// The offset that snapToNearestItem writes is not needed here, since that method does the
// scrolling itself.
void ZVShareableDetailViewController::scrollViewDidEndDragging(sdk::ScrollView&, bool) {
    sdk::Point target;
    snapToNearestItem(target);
}

// Brings the carousel to rest on one item after a drag. The parameter receives the offset as it
// stands when the finger lifts, not the one the scroll will end at; with no collection view it is
// left untouched.
void ZVShareableDetailViewController::snapToNearestItem(sdk::Point& targetContentOffset) {
    if (!collectionView) return;
    targetContentOffset = collectionView->contentOffset();
    auto visible = collectionView->indexPathsForVisibleItems();
    if (visible.empty()) return;
    // Visible paths are not relied on to come in order; after sorting, the first is the leftmost
    // item on screen.
    std::sort(visible.begin(), visible.end());
    auto chosen = visible.front();
    if (const auto attributes = collectionView->layoutAttributesForItem(chosen)) {
        const auto& frame = attributes->frame;
        // The next item is chosen once more than a third of this one has gone past the left edge.
        // With an item starting at 20 and 360 wide, an offset of 150 gives 130 against 120 and
        // moves on, while 100 gives 80 and returns. The last item has no successor and stays.
        const bool pastAThird = collectionView->contentOffset().x - frame.minX() > frame.width() / 3;
        if (pastAThird && chosen.item() + 1 < collectionView->numberOfItems(chosen.section))
            chosen = sdk::IndexPath::forItem(chosen.item() + 1, chosen.section);
    }
    collectionView->scrollToItem(chosen, sdk::CollectionView::ScrollPosition::centeredHorizontally, true);
}

void ZVShareableDetailViewController::pressShareButton() { share(); }

void ZVShareableDetailViewController::share() {
    auto model = viewModel();
    if (!model) return;
    gatherAndPresent();
    // The share is told whether or not its media could be had.
    if (model->shareable->id && model->shareable->title && ZVContentEnvironment::shared().sendEvent)
        ZVContentEnvironment::shared().sendEvent("Shareable", "Share", *model->shareable->id + *model->shareable->title);
}

// Collects one item per detail and opens the share sheet when all are there. Movies are checked
// first, then image addresses, and only then are images fetched, so a share that can't succeed
// ends before any picture is requested.
void ZVShareableDetailViewController::gatherAndPresent() {
    auto model = viewModel();
    if (!model) return;
    // Shared by the image callbacks, which outlive this call. `items` has one slot per detail, so
    // pictures arriving in any order still reach the sheet in the carousel's order; `waiting`
    // counts the fetches not yet answered.
    struct Gathering {
        std::vector<std::optional<sdk::ActivityItem>> items;
        std::size_t waiting = 0;
        bool failed = false;
    };
    auto gathering = std::make_shared<Gathering>();
    std::weak_ptr<ZVShareableDetailViewController> weak = std::static_pointer_cast<ZVShareableDetailViewController>(shared_from_this());
    // An image that cannot be fetched or decoded abandons the share: no sheet, no message.
    auto present = [weak, gathering] {
        auto self = weak.lock();
        if (!self || gathering->failed) return;
        // The gathered items (pictures among them) move on to the sheet: no copy of their pixels.
        std::vector<sdk::ActivityItem> items;
        for (auto& item : gathering->items)
            if (item) items.push_back(std::move(*item));
        gathering->items.clear();
        // A shareable without media has nothing to hand on: no sheet is opened for nothing.
        if (items.empty()) return;
        auto sheet = std::make_shared<sdk::ActivityViewController>(std::move(items));
        sheet->view()->accessibilityIdentifier = "shareable.sheet";
        sheet->completionWithItemsHandler = [weak](std::optional<std::string> activity, bool completed, std::optional<sdk::Error> error) {
            if (auto self = weak.lock()) self->shareCompleted(std::move(activity), completed, std::move(error));
        };
        self->ZVViewController::present(sheet, true);
    };
    // An edited image is shared by itself and at once; the shareable's details are not consulted.
    if (model->image) {
        gathering->items.push_back(sdk::ActivityItem::makeImage(*model->image));
        return present();
    }
    const auto& details = model->shareable->shareableDetails;
    gathering->items.resize(details.size());
    // A video is shared from its downloaded file: while it is not there (still on its way, or its
    // download failed) the alert says so, and no sheet offers a file that does not exist.
    for (std::size_t i = 0; i < details.size(); ++i) {
        if (details[i]->mediaType == ZVShareableMediaType::image) continue;
        const auto path = model->localVideoPath(i);
        if (sdk::FileManager::fileExists(path)) {
            gathering->items[i] = sdk::ActivityItem::makeFile(path);
            continue;
        }
        // A video whose cell was never shown (further along the carousel) has not been asked
        // for yet: its download starts now.
        if (model->videoDownloads.find(i) == model->videoDownloads.end()) downloadVideo(i, nullptr);
        // Looked up again because downloadVideo may just have added the entry: as downloading if
        // the request started, or as failed if the address is no URL.
        const auto state = model->videoDownloads.find(i);
        const bool downloading =
            state != model->videoDownloads.end() && state->second.state == ZVShareableDetailViewModel::VideoDownload::downloading;
        return showAlert(localized(downloading ? "shareable.videoDownloading" : "shareable.videoFailed"));
    }
    // Every image's address is judged before any is fetched: one that is none abandons the share at once.
    for (const auto& detail : details)
        if (detail->mediaType == ZVShareableMediaType::image && !sdk::URL::fromString(detail->imageUrl.value_or("")))
            return;
    for (std::size_t i = 0; i < details.size(); ++i) {
        const auto& detail = *details[i];
        if (detail.mediaType != ZVShareableMediaType::image) continue;
        const auto address = detail.imageUrl.value_or("");
        gathering->waiting += 1;
        // The loader fetches and decodes off the main queue and answers on it.
        ZVContentImageLoader::shared().load(address, [gathering, i, present](std::optional<sdk::Image> image) {
            // One failure marks the whole gathering, but the other answers still count down; the
            // last of them calls present, which sees the mark and opens nothing.
            if (!image) gathering->failed = true;
            else gathering->items[i] = sdk::ActivityItem::makeImage(*image);
            if (--gathering->waiting == 0) present();
        });
    }
    // With no image among the details no callback will bring the count down to zero, so the sheet
    // is opened from here.
    if (gathering->waiting == 0) present();
}

// Called when the sheet closes. A cancelled share stays silent and an error shows its own text. Of
// the successful activities only saving to the camera roll is confirmed; an absent activity type
// compares unequal and shows nothing.
void ZVShareableDetailViewController::shareCompleted(std::optional<std::string> activityType, bool completed,
                                                     std::optional<sdk::Error> error) {
    if (!completed) return;
    if (error) return showAlert(error->localizedDescription);
    if (activityType == sdk::ActivityType::saveToCameraRoll) showAlert(localized("shareable.saveToCameraRoll"));
}

void ZVShareableDetailViewController::showAlert(const std::string& message) {
    auto alert = sdk::AlertController::make("Zodod", message);
    alert->addAction(std::make_shared<sdk::AlertAction>("Ok", sdk::AlertAction::Style::defaultStyle, nullptr));
    ZVViewController::present(alert, true);
}

}  // namespace Zadovov
