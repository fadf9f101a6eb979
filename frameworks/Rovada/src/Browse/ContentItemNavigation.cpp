// ContentItemNavigation.cpp — the content-item destinations.
#include <Rovada/ContentItemNavigation.h>

#include <sdk/ui/Application.h>

#include <Rovada/RovadaAnalytics.h>
#include <Rovada/URLOpener.h>

namespace Rovada {

namespace {
// Turns a content item gate into what the user sees next: a share screen, a video screen, an
// address opened outside the application, or the dismissal of the current screen. The two screens
// come from factories registered in process-wide slots, so registration has to precede navigation;
// with an empty slot no screen appears. `navigate` picks the route, builds the request from the
// gate and the brand's feature toggles, and presents on the weakly held view controller if it
// still exists.
ContentItemCoordinator::ShareScreenMaker& shareMaker() {
    static ContentItemCoordinator::ShareScreenMaker make;
    return make;
}
// A function-local static is built at first use, so a factory can be registered even while other
// globals are still being initialised.
ContentItemCoordinator::VideoScreenMaker& videoMaker() {
    static ContentItemCoordinator::VideoScreenMaker make;
    return make;
}
}  // namespace

// Replaces any earlier factory; passing an empty one makes `shareScreen` return null again. The
// slot has no lock of its own.
void ContentItemCoordinator::setShareScreenFactory(ShareScreenMaker make) { shareMaker() = std::move(make); }
void ContentItemCoordinator::setVideoSharingFactory(VideoScreenMaker make) { videoMaker() = std::move(make); }

std::shared_ptr<sdk::ViewController> ContentItemCoordinator::shareScreen(const ImageShareRequest& request) {
    return shareMaker() ? shareMaker()(request) : nullptr;
}
std::shared_ptr<sdk::ViewController> ContentItemCoordinator::videoSharingScreen(const VideoShareRequest& request) {
    return videoMaker() ? videoMaker()(request) : nullptr;
}

// The gate must carry an item, as it is dereferenced without a check; `navigate` tests for it
// first.
ImageShareRequest ContentItemCoordinator::shareRequest(const ContentItemGate& gate) const {
    ImageShareRequest request;
    const auto& item = *gate.item;
    request.item = item;
    request.brand = gate.brand;
    request.itemPath = item.imageFull.value_or("");
    request.id = item.id;
    request.sectionTitle = gate.sectionTitle;
    // Without a brand the toggles are asked with an empty key.
    const std::string brandKey = gate.brand ? std::string(RovadaCore::brand::rawValue(*gate.brand)) : std::string();
    auto toggles = dependencies->toggleSettings();
    request.canEdit = toggles->isEnable(RovadaCore::FeatureToggle::Brand::Flag::showEditEditOption, brandKey);
    request.canDownload = toggles->isEnable(RovadaCore::FeatureToggle::Brand::Flag::showDownloadImageOption, brandKey);
    // Analytics takes the item's own section title here, while `sectionTitle` above comes from the
    // gate.
    request.analyticsBrand = item.sectionTitle.value_or("zodod");
    request.infoBadge = item.badge ? item.badge->text : std::nullopt;
    // The tracker is left unset when the analytics host has gone, so users of the request must
    // allow for that.
    if (auto host = RovadaServices::analyticsTracker.get().lock()) request.tracker = std::make_shared<AnalyticsTrackerMiddleware>(host);
    return request;
}

void ContentItemCoordinator::navigate(const ContentItemGate& gate) {
    // Locked once for the whole call, so the presenter stays alive until the switch is done.
    auto presenting = viewController.lock();
    switch (gate.kind) {
        case ContentItemGate::Kind::image:
        case ContentItemGate::Kind::gif: {
            if (!gate.item) return;
            auto screen = shareScreen(shareRequest(gate));
            if (!screen || !presenting) return;
            // The style is set before `present`, which reads it when the presentation starts.
            screen->modalPresentationStyle = sdk::ModalPresentationStyle::custom;
            presenting->present(screen, true);
            return;
        }
        case ContentItemGate::Kind::video: {
            if (!gate.item) return;
            auto screen = videoSharingScreen(VideoShareRequest{*gate.item, gate.sectionTitle, gate.brand});
            if (!screen || !presenting) return;
            screen->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
            presenting->present(screen, true);
            return;
        }
        // This route needs no presenter, so it works even after the view controller has gone.
        case ContentItemGate::Kind::webView:
            // Only http and https addresses with a host leave the application: a server's
            // "javascript:" or "file:" link would otherwise be opened by the system.
            if (gate.url && isExternallyOpenable(*gate.url)) sdk::Application::shared().open(gate.url->absoluteString());
            return;
        case ContentItemGate::Kind::exit:
            if (presenting) presenting->dismiss(true);
            return;
    }
}

}  // namespace Rovada
