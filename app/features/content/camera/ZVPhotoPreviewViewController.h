// ZVPhotoPreviewViewController.h — the finished photo (its frame drawn in) with the camera's top
// bar, whose back asks before the photo is thrown away, and the button that shares it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>

#include "features/content/camera/ZVCameraButton.h"
#include "features/content/camera/ZVPreviewParts.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVPhotoPreviewViewController final : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "Shareable";
    std::shared_ptr<sdk::ImageView> photoView();
    std::shared_ptr<sdk::Button> shareButton();
    double format = 16.0 / 9.0;
    std::optional<std::string> idOverlay;
    std::shared_ptr<ZVCameraTopBarViewController> topBar;

    void viewDidLoad() override;
    bool prefersStatusBarHidden() const override { return true; }
    void pressShareButton() { share(); }
    void share();
    // Asks whether to keep the photo or go back to the camera without it.
    void showBackAlert();

private:
    std::shared_ptr<sdk::ImageView> photoView_;
    std::shared_ptr<sdk::Button> shareButton_;
};

}  // namespace Zadovov
