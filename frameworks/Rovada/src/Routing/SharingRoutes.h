// SharingRoutes.h — how the framework's openers reach the sharing screens: the share screen of a
// content image or GIF, the video sharing screen of a content video and the stories camera, each
// built over a new dependency container and the framework's stored share properties. The
// content-item coordinator's builders are registered when the library is loaded.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/ViewController.h>

#include <Rovada/ContentItemNavigation.h>
#include <Rovada/DependencyContainer.h>

#include "Share/ShareEnvironment.h"
#include "Share/ShareScene.h"
#include "VideoSharing/VideoSharingScene.h"

namespace Rovada {

// The share properties of the moment: the shop id, texts and digital space of the framework's
// published properties, and the home configuration's id.
class FrameworkShareProperties final : public SharePropertiesProtocol {
public:
    std::optional<std::string> shopId() const override;
    std::optional<std::string> configurationId() const override;
    std::string homeSharingMessage() const override;
    std::string cartSharingMessage() const override;
    bool hasDigitalSpace() const override;
};

// The framework's remote texts as the sharing flows ask for them.
class FrameworkShareTexts final : public ShareTextProviding {
public:
    explicit FrameworkShareTexts(std::shared_ptr<TextManager> texts) : texts_(std::move(texts)) {}
    std::string getText(std::string_view key) const override { return texts_ ? texts_->getText(key) : std::string(); }

private:
    std::shared_ptr<TextManager> texts_;
};

namespace sharingRoutes {

// The share sheet's collaborators over the container.
ShareSheetEnvironment sheetEnvironment(DependencyContainer& dependencies);
// Everything a share screen takes, with the given way back into an editor.
ShareSceneDependencies shareDependencies(DependencyContainer& dependencies, ShareEditorFactory editorFactory);

// A shareable record of a content item, with the opener's section title.
std::shared_ptr<ImageShareableData> shareableData(const ContentItem& item, const std::string& sectionTitle);
// The link kind of a record: its custom link, else the consultant's digital space, else none.
LinkType linkType(const ImageShareableData& record);

// The share screen of a content image or GIF; its edit action opens the image editor on the
// picture it shows.
std::shared_ptr<ShareViewController> contentShareScreen(const ImageShareRequest& request);
// The video sharing screen of a content video.
std::shared_ptr<VideoSharingViewController> videoSharingScreen(const VideoShareRequest& request);
// What the video sharing scene reads of a content item.
VideoContentItem videoContentItem(const ContentItem& item);
// The stories camera of the framework's brand.
std::shared_ptr<sdk::ViewController> storiesCaptureScreen();
// The same over the opener's own container.
std::shared_ptr<sdk::ViewController> storiesCaptureScreen(DependencyContainer& dependencies);

// Gives the content-item coordinator the builders above (done once when the library loads).
void registerBuilders();

}  // namespace sharingRoutes

}  // namespace Rovada
