// ZVPreviewParts.h — what the photo and video previews share: the media box under the camera's
// top bar, the share button over the box's foot, the question before a result is thrown away,
// and the share sheet with its analytics event.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ViewController.h>

#include "features/content/camera/ZVCameraButton.h"

namespace Zadovov {

// The orange share button with its translated title.
std::shared_ptr<sdk::Button> zvPreviewShareButton();
// The top bar (with the camera buttons, the switch hidden) across the screen's top, 54 high.
std::shared_ptr<ZVCameraTopBarViewController> zvPreviewEmbedTopBar(sdk::ViewController& screen, std::function<void()> back);
// The media box on the screen's top, as wide as the safe area and `format` times as high.
void zvPreviewLayoutMedia(sdk::ViewController& screen, const std::shared_ptr<sdk::View>& media, double format);
// The share button 40 high, 25 above the media box's foot, 20 inside the safe area's sides.
void zvPreviewLayoutShareButton(sdk::ViewController& screen, const std::shared_ptr<sdk::Button>& button,
                                const std::shared_ptr<sdk::View>& media);
// "camera.back": continue (keeps the preview) or back (dismisses it, animated).
void zvPreviewShowBackAlert(sdk::ViewController& screen);
// Records the share event labelled with the frame's id, then opens the share sheet.
void zvPreviewShare(sdk::ViewController& from, std::vector<sdk::ActivityItem> items, const std::string& action,
                    const std::optional<std::string>& idOverlay);

}  // namespace Zadovov
