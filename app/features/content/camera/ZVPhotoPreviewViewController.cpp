// ZVPhotoPreviewViewController.cpp — the photo preview.
#include "features/content/camera/ZVPhotoPreviewViewController.h"

namespace Zadovov {

// Shows one still picture under a top bar and hands that same picture to the share sheet. The
// picture view and the button are created on first request and then cached, so a picture can be
// set before the screen's view loads. viewDidLoad places picture, bar and button, and share()
// later reads the image back from the picture view.
std::shared_ptr<sdk::ImageView> ZVPhotoPreviewViewController::photoView() {
    if (!photoView_) {
        photoView_ = sdk::View::make<sdk::ImageView>();
        photoView_->accessibilityIdentifier = "camera.photoPreview.picture";
    }
    return photoView_;
}

std::shared_ptr<sdk::Button> ZVPhotoPreviewViewController::shareButton() {
    if (!shareButton_) shareButton_ = zvPreviewShareButton();
    return shareButton_;
}

void ZVPhotoPreviewViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = "camera.photoPreview";
    view()->setBackgroundColor(sdk::Color::black());
    zvPreviewLayoutMedia(*this, photoView(), format);
    // The button and the bar keep these closures while the screen keeps both of them, so a strong
    // pointer here would form a cycle and the screen would never be freed.
    std::weak_ptr<ZVPhotoPreviewViewController> weak = std::static_pointer_cast<ZVPhotoPreviewViewController>(shared_from_this());
    topBar = zvPreviewEmbedTopBar(*this, [weak] {
        if (auto s = weak.lock()) s->showBackAlert();
    });
    // Runs after the picture is in the view tree, because the button is pinned to the picture's
    // foot and has to lie above it.
    zvPreviewLayoutShareButton(*this, shareButton(), photoView());
    shareButton()->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->pressShareButton(); },
                             sdk::ControlEvent::touchUpInside);
}

void ZVPhotoPreviewViewController::share() {
    std::vector<sdk::ActivityItem> items;
    // One copy of the photo, the sheet's own (not a copy of a copy).
    if (const auto& photo = photoView()->image()) items.push_back(sdk::ActivityItem::makeImage(*photo));
    zvPreviewShare(*this, std::move(items), "share-photo", idOverlay);
}

void ZVPhotoPreviewViewController::showBackAlert() { zvPreviewShowBackAlert(*this); }

}  // namespace Zadovov
