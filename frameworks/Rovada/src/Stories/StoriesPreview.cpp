// StoriesPreview.cpp — stories events, the stories bar and the photo and video previews.
#include "Stories/StoriesPreview.h"

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Application.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/RovadaTaskPerformance.h>
#include <Rovada/ViewExtensions.h>

#include "Share/DesignSystem.h"

namespace Rovada {

namespace {
// Builds the stories bar and the two preview screens, and turns what the user does there into
// analytics and user-action events. The photo and video screens share one base: loadPreview
// assembles the content, the bar and the share button, and the base's leave dialog and share
// action call back into the subclass through leaveBody and pressShareButton. Taps on the bar reach
// the screen through a weak delegate. The video screen also owns a player whose layer is dropped
// in the background and rebuilt in the foreground, while the player itself lives on. Closures that
// outlast a call hold the screen weakly, so the screens must be owned by a shared_ptr, as their
// make functions arrange.
std::string say(const char* pt, const char* en, const char* es) { return ds::byLanguage(RovadaServices::language, pt, en, es); }
}  // namespace

// Only the two share kinds replace the action and carry the frame's identifier as label; the rest
// keep "click" and name the choice. For example, shareImage with id "12" gives action "share
// image" and label "12", while exit gives "click" and "exit". A share without an identifier gets
// an empty label.
RovadaCore::AnalyticEvent StoriesCaptureAnalytics::asAnalyticEvent() const {
    std::string action = "click", label;
    switch (kind_) {
        case Kind::shareImage: action = "share image"; label = id_.value_or(""); break;
        case Kind::shareVideo: action = "share video"; label = id_.value_or(""); break;
        case Kind::goBack: label = "go back"; break;
        case Kind::exit: label = "exit"; break;
        case Kind::stay: label = "stay"; break;
        case Kind::allowCameraAccess: label = "allow camera"; break;
        case Kind::denyCameraAccess: label = "deny camera"; break;
    }
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "my disclosure - filters", action, label, 0, std::nullopt);
}

std::string_view rawValue(FilterPreviewTransactionalEvent event) {
    switch (event) {
        case FilterPreviewTransactionalEvent::openFilter: return "MD_OPEN_FILTER";
        case FilterPreviewTransactionalEvent::createFilter: return "MD_CREATE_FROM_FILTER";
        case FilterPreviewTransactionalEvent::shareFilter: return "MD_SHARE_FROM_FILTER";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new event is added without its name here.
    return {};
}

// ---- The stories bar ----

std::shared_ptr<StoriesNavigationView> StoriesNavigationView::make(bool showChangeCameraButton) {
    auto bar = std::make_shared<StoriesNavigationView>();
    bar->setBackgroundColor(sdk::Color::black().withAlphaComponent(0.48));
    bar->accessibilityIdentifier = "storiesNavigation";
    std::weak_ptr<StoriesNavigationView> weak = bar;
    // Builds one icon button and adds it to the bar; `tap` selects which delegate method the
    // button calls.
    const auto button = [&](int icon, std::function<void(StoriesNavigationDelegate&)> tap) {
        // The bar owns its buttons, so a strong capture of the bar here would form a cycle that is
        // never freed. The delegate is looked up at tap time, which lets it be assigned after make
        // returns and turns a tap into nothing once the delegate is gone.
        auto made = ds::makeIconButton(ds::icon(icon), [weak, tap] {
            auto self = weak.lock();
            if (!self) return;
            if (auto target = self->delegate.lock()) tap(*target);
        });
        made->setTintColor(sdk::Color::whiteColor());
        made->accessibilityIdentifier = std::string(buttonLabel);
        made->accessibilityLabel = std::string(buttonLabel);
        bar->addSubview(made);
        return made;
    };
    bar->returnButton = button(245, [](StoriesNavigationDelegate& d) { d.didButtonBack(); });
    // Left null when the switch isn't wanted, so every later use of changeCameraButton has to test
    // it first, as the anchors below and layoutSubviews do.
    if (showChangeCameraButton) bar->changeCameraButton = button(70, [](StoriesNavigationDelegate& d) { d.didButtonChangeCamera(); });
    anchor(*bar, height, std::nullopt);
    anchor(*bar->returnButton, bar->topAnchor(), bar->leadingAnchor(), bar->bottomAnchor(), std::nullopt,
           sdk::EdgeInsets{0, ds::VizSizes::small, 0, 0});
    anchor(*bar->returnButton, ds::VizSizes::standard, ds::VizSizes::standard);
    if (bar->changeCameraButton) {
        anchor(*bar->changeCameraButton, bar->topAnchor(), std::nullopt, bar->bottomAnchor(), bar->trailingAnchor(),
               sdk::EdgeInsets{0, 0, 0, ds::VizSizes::small});
        anchor(*bar->changeCameraButton, ds::VizSizes::standard, ds::VizSizes::standard);
    }
    return bar;
}

// Sets the button frames directly from the current bounds, centred vertically. If the side were 40
// in a bar 56 high, y would be (56 - 40) / 2 = 8. The camera switch is measured back from the
// right edge, so it follows the bar's width.
void StoriesNavigationView::layoutSubviews() {
    const double side = ds::VizSizes::standard;
    const double y = (bounds().height() - side) / 2;
    returnButton->setFrame(sdk::Rect{ds::VizSizes::small, y, side, side});
    if (changeCameraButton) changeCameraButton->setFrame(sdk::Rect{bounds().width() - ds::VizSizes::small - side, y, side, side});
}

// ---- What both previews share ----

void StoriesPreviewViewController::loadPreview(std::shared_ptr<sdk::View> content) {
    // Subclasses call this from loadView, and it must run before they touch view(), because the
    // root is installed here.
    auto root = std::make_shared<sdk::View>();
    shareButton->configure(say("COMPARTILHAR", "SHARE", "COMPARTIR"));
    shareButton->accessibilityIdentifier = "shareButton";
    // Added first so that the bar and the share button, added after it, are drawn over the content
    // where they overlap.
    if (content) root->addSubview(content);
    root->addSubview(navigationView);
    root->addSubview(shareButton);
    std::weak_ptr<StoriesPreviewViewController> weak = std::static_pointer_cast<StoriesPreviewViewController>(shared_from_this());
    // The bar keeps only a weak reference to its delegate, so the screen can own the bar without a
    // cycle.
    navigationView->delegate = std::static_pointer_cast<StoriesNavigationDelegate>(weak.lock());
    // Calls the virtual pressShareButton, so each preview shares its own kind of content through
    // the same button.
    shareButton->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->pressShareButton(); }, sdk::ControlEvent::touchUpInside);
    setView(root);
    // The bar along the safe top, the picture from the bar's top at the width's 9:16 under it, and
    // the share button 15 points above the safe bottom, 20 points inside the sides.
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{navigationView, shareButton})
        v->translatesAutoresizingMaskIntoConstraints = false;
    anchor(*navigationView, root->safeAreaLayoutGuide()->topAnchor(), root->leadingAnchor(), std::nullopt, root->trailingAnchor());
    anchor(*shareButton, std::nullopt, root->leadingAnchor(), root->safeAreaLayoutGuide()->bottomAnchor(), root->trailingAnchor(),
           sdk::EdgeInsets{0, 20, 15, 20});
    // Only the height is fixed; the width follows from the leading and trailing anchors.
    anchor(*shareButton, 44.0, std::nullopt);
    if (content) {
        content->translatesAutoresizingMaskIntoConstraints = false;
        anchor(*content, navigationView->topAnchor(), root->leadingAnchor(), std::nullopt, root->trailingAnchor());
        // The height is derived from the width, 1.77 standing in for 16/9: a width of 400 gives a
        // height of 708. No bottom anchor is set, so the content's height does not depend on the
        // share button's position.
        sdk::Constraint::activate({content->heightAnchor().constraintEqualTo(content->widthAnchor(), 1.77, 0)});
    }
}

void StoriesPreviewViewController::trackScreenView() {
    if (!d_.analyticsTracker) return;
    // The dimensions provider is an optional raw pointer that this screen does not own; without
    // one the screen view is sent with an empty map.
    d_.analyticsTracker->track(RovadaCore::AnalyticScreenView(
        "my disclosure - filters - view", d_.dimensions ? d_.dimensions->customDimensions() : std::map<std::string, std::string>{},
        std::string("StoriesCaptureViewController")));
}

void StoriesPreviewViewController::track(const RovadaCore::AnalyticEventConvertible& event) {
    if (d_.analyticsTracker) d_.analyticsTracker->track(event);
}

void StoriesPreviewViewController::send(FilterPreviewTransactionalEvent event) {
    sendTransactionalEvent(d_.transactionalDataTracker, d_.performanceTracker,
                           RovadaCore::ActionTransactionalDataEvent(std::string(rawValue(event))), d_.brand);
}

// Nothing is discarded until the user confirms. Both buttons first close the dialog and do their
// work in the completion; only the exit choice goes on to dismiss the screen itself.
void StoriesPreviewViewController::didButtonBack() {
    std::weak_ptr<StoriesPreviewViewController> weak = std::static_pointer_cast<StoriesPreviewViewController>(shared_from_this());
    present(ds::VizDialogController::standardStyleBuilder()
                .configureTitle(say("Sair", "Exit", "Salir"))
                .configureBody(leaveBody())
                .configurePrimaryButtonTitle(say("FICAR", "STAY", "QUEDARME"), ds::ButtonTheme::standard,
                                             [weak] {
                                                 auto s = weak.lock();
                                                 if (!s) return;
                                                 // The weak pointer is locked again in the completion
                                                 // because the screen may have gone away while the
                                                 // dismissal was animating.
                                                 s->dismiss(true, [weak] {
                                                     if (auto s2 = weak.lock()) s2->track(StoriesCaptureAnalytics(StoriesCaptureAnalytics::Kind::stay));
                                                 });
                                             })
                .configureSecondaryButtonTitle(say("SAIR", "EXIT", "SALIR"), ds::ButtonTheme::standard,
                                               [weak] {
                                                   auto s = weak.lock();
                                                   if (!s) return;
                                                   s->dismiss(true, [weak] {
                                                       auto s2 = weak.lock();
                                                       if (!s2) return;
                                                       s2->track(StoriesCaptureAnalytics(StoriesCaptureAnalytics::Kind::exit));
                                                       // This second dismiss removes the preview. It waits
                                                       // for the first one's completion so that the dialog
                                                       // is already closed by then.
                                                       s2->dismiss(true);
                                                   });
                                               })
                .build(),
            true);
}

// ---- Photo preview ----

std::shared_ptr<PhotoPreviewViewController> PhotoPreviewViewController::make(std::optional<sdk::Image> photo,
                                                                            std::optional<std::string> moldureIdentifier,
                                                                            StoriesDependencies dependencies) {
    // The constructor is private, so std::make_shared can't reach it and the object is created
    // with new inside the class's own factory.
    std::shared_ptr<PhotoPreviewViewController> screen(new PhotoPreviewViewController());
    screen->photoView->setImage(std::move(photo));
    screen->photoView->contentMode = sdk::ContentMode::scaleAspectFill;
    screen->moldureIdentifier = std::move(moldureIdentifier);
    screen->d_ = std::move(dependencies);
    screen->modalPresentationStyle = sdk::ModalPresentationStyle::overFullScreen;
    return screen;
}

void PhotoPreviewViewController::loadView() {
    loadPreview(photoView);
    // loadPreview sets no background, so the black around the photo is chosen here, after the root
    // view exists.
    view()->setBackgroundColor(sdk::Color::black());
}

void PhotoPreviewViewController::viewDidAppear(bool animated) {
    sdk::ViewController::viewDidAppear(animated);
    view()->setBackgroundColor(sdk::Color::black());
    statusBarBackground = setStatusBarBackgroundColor(*this, sdk::Color::whiteColor());
    trackScreenView();
    send(FilterPreviewTransactionalEvent::createFilter);
}

void PhotoPreviewViewController::pressShareButton() {
    track(StoriesCaptureAnalytics(StoriesCaptureAnalytics::Kind::shareImage, moldureIdentifier));
    send(FilterPreviewTransactionalEvent::shareFilter);
    // The optional is tested before it is dereferenced; with no photo or an empty one, no share
    // sheet opens.
    if (!photoView->image() || photoView->image()->isEmpty()) return;
    present(std::make_shared<sdk::ActivityViewController>(std::vector<sdk::ActivityItem>{sdk::ActivityItem::makeImage(*photoView->image())}),
            true);
}

std::string PhotoPreviewViewController::leaveBody() const {
    return say("Ao sair você perderá sua foto.\nVocê tem certeza?", "When you leave, you will lose your picture. Are you sure?",
               "Al salir perderás tu foto. ¿Seguro deseas hacerlo?");
}

// ---- Video preview ----

std::shared_ptr<VideoPreviewViewController> VideoPreviewViewController::make(std::optional<sdk::URL> videoURL,
                                                                            std::optional<std::string> moldureIdentifier,
                                                                            StoriesDependencies dependencies) {
    std::shared_ptr<VideoPreviewViewController> screen(new VideoPreviewViewController());
    // May be empty. In that case no player or layer is ever created, and the methods that use them
    // return early or skip that step.
    screen->videoURL_ = std::move(videoURL);
    screen->moldureIdentifier = std::move(moldureIdentifier);
    screen->d_ = std::move(dependencies);
    return screen;
}

VideoPreviewViewController::~VideoPreviewViewController() {
    // The notification observers were registered with `this` as their key, so they are removed
    // before the address becomes invalid.
    sdk::NotificationCenter::defaultCenter().removeObserver(this);
    if (player_) player_->removeAllObservers();
}

void VideoPreviewViewController::loadView() {
    movieView->accessibilityIdentifier = "storiesVideo";
    movieView->contentMode = sdk::ContentMode::scaleAspectFit;
    loadPreview(movieView);
}

void VideoPreviewViewController::viewDidLayoutSubviews() {
    sdk::ViewController::viewDidLayoutSubviews();
    // The layer's frame is set by hand, so it is matched to the movie view after each layout pass;
    // viewDidLoad can run before the final size is known. The layer is null without a video or
    // while in the background.
    if (playerLayer_) playerLayer_->setFrame(movieView->bounds());
}

// Runs from the player's end observer: rewinds to the start and plays again, which makes the movie
// repeat until the screen goes away or playback is paused.
void VideoPreviewViewController::loop() {
    if (!player_) return;
    player_->seek(0);
    player_->play();
}

void VideoPreviewViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    std::weak_ptr<VideoPreviewViewController> weak = std::static_pointer_cast<VideoPreviewViewController>(shared_from_this());
    auto& center = sdk::NotificationCenter::defaultCenter();
    center.addObserver(this, std::string(sdk::Application::didEnterBackgroundNotification), [weak](const sdk::Notification&) {
        if (auto self = weak.lock()) self->setPlayerLayerToNil();
    });
    center.addObserver(this, std::string(sdk::Application::willEnterForegroundNotification), [weak](const sdk::Notification&) {
        if (auto self = weak.lock()) self->reinitializePlayerLayer();
    });
    if (videoURL_) {
        player_ = sdk::Player::make(videoURL_->absoluteString());
        playerLayer_ = sdk::PlayerLayer::make(player_);
        // Stretches the picture to fill the layer without keeping its proportions, so the layer's
        // shape decides how the movie looks.
        playerLayer_->setVideoGravity(sdk::PlayerLayer::resize);
        playerLayer_->setFrame(movieView->bounds());
        // Index 0 puts the movie beneath any other sublayers of the view.
        movieView->layer()->insertSublayer(playerLayer_, 0);
        // The observer is stored in the player, which this screen owns, so a strong capture would
        // keep both alive.
        player_->addEndObserver([weak] {
            if (auto self = weak.lock()) self->loop();
        });
        player_->play();
    }
    // Sent when the view loads rather than when it appears, so showing the screen again after
    // covering it does not repeat the event.
    send(FilterPreviewTransactionalEvent::createFilter);
}

// Only the layer is released. The player is kept, so reinitializePlayerLayer can attach a new
// layer to the same movie.
void VideoPreviewViewController::setPlayerLayerToNil() {
    if (player_) player_->pause();
    if (playerLayer_) playerLayer_->removeFromSuperlayer();
    playerLayer_.reset();
}

void VideoPreviewViewController::reinitializePlayerLayer() {
    if (!player_) return;
    playerLayer_ = sdk::PlayerLayer::make(player_);
    playerLayer_->setVideoGravity(sdk::PlayerLayer::resize);
    playerLayer_->setFrame(movieView->bounds());
    movieView->layer()->insertSublayer(playerLayer_, 0);
    // A rate of 0 means the player is paused, as setPlayerLayerToNil leaves it. There is no seek
    // here, so playback continues from where it stopped instead of restarting.
    if (player_->rate() == 0) player_->play();
}

void VideoPreviewViewController::viewDidAppear(bool animated) {
    sdk::ViewController::viewDidAppear(animated);
    statusBarBackground = setStatusBarBackgroundColor(*this, sdk::Color::whiteColor());
    trackScreenView();
}

void VideoPreviewViewController::pressShareButton() {
    // Without a movie there is nothing to share, so the press is neither reported nor answered
    // with a sheet.
    if (!videoURL_) return;
    track(StoriesCaptureAnalytics(StoriesCaptureAnalytics::Kind::shareVideo, moldureIdentifier));
    send(FilterPreviewTransactionalEvent::shareFilter);
    present(std::make_shared<sdk::ActivityViewController>(
                std::vector<sdk::ActivityItem>{sdk::ActivityItem::makeFile(videoURL_->isFileURL() ? videoURL_->path() : videoURL_->absoluteString())}),
            true);
}

std::string VideoPreviewViewController::leaveBody() const {
    return say("Ao sair você perderá seu vídeo.\nVocê tem certeza?", "When you leave, you will lose your video. Are you sure?",
               "Al salir perderás tu video. ¿Seguro deseas hacerlo?");
}

}  // namespace Rovada
