// SharingRoutes.cpp — the sharing screens of the content items and the stories camera.
#include "Routing/SharingRoutes.h"

#include <RovadaCore/HttpAdapter.h>

#include <Rovada/HomeContent.h>
#include <Rovada/MediaProcessing.h>
#include <Rovada/RovadaAnalytics.h>
#include <Rovada/RovadaServices.h>
#include <Rovada/UserData.h>

#include "Routing/EditorRoutes.h"
#include "Stories/StoriesCaptureScene.h"

namespace Rovada {

// Builds the sharing screens and the stories camera out of the framework's published properties
// and the collaborators of a DependencyContainer. An opener's request goes through a screen
// function, which turns the content item into the record its scene reads, collects the trackers
// and the share sheet, and hands all of it to the scene's factory. The properties object holds no
// state and reads RovadaServices at the moment of the call. The content-item coordinator reaches
// the screens through the builders registered during static initialisation, before any opener can
// ask for one.
std::optional<std::string> FrameworkShareProperties::shopId() const { return RovadaServices::properties().shopId(); }

std::optional<std::string> FrameworkShareProperties::configurationId() const {
    const auto& dictionary = RovadaServices::properties().dictionary;
    if (!dictionary || !dictionary->is_object()) return std::nullopt;
    auto id = dictionary->find("id");
    // Asking a number for its string would throw, so an id such as 12 counts as absent, just like
    // a missing key.
    if (id == dictionary->end() || !id->is_string()) return std::nullopt;
    return id->get<std::string>();
}

std::string FrameworkShareProperties::homeSharingMessage() const {
    return RovadaServices::properties().homeSharingMessage();
}

std::string FrameworkShareProperties::cartSharingMessage() const {
    return RovadaServices::properties().cartSharingMessage();
}

bool FrameworkShareProperties::hasDigitalSpace() const { return RovadaServices::properties().hasDigitalSpace(); }

namespace sharingRoutes {

// The properties object given to the sheet looks its values up when asked, while the sharing
// dictionary is taken here, when the sheet is built.
ShareSheetEnvironment sheetEnvironment(DependencyContainer& dependencies) {
    ShareSheetEnvironment sheet;
    sheet.performanceTracker = dependencies.performanceTracker();
    sheet.toggleSettings = dependencies.toggleSettings();
    sheet.properties = std::make_shared<FrameworkShareProperties>();
    sheet.sharingProperties = RovadaServices::sharingProperties().dictionary;
    sheet.texts = std::make_shared<FrameworkShareTexts>(dependencies.textManager());
    return sheet;
}

// The sheet and the scene draw on the same container. The factory decides where the edit action
// leads, so the caller picks the editor and this function stays the same for all of them.
ShareSceneDependencies shareDependencies(DependencyContainer& dependencies, ShareEditorFactory editorFactory) {
    ShareSceneDependencies scene;
    scene.analyticsTracker = dependencies.analyticsTracker();
    scene.transactionalDataTracker = dependencies.transactionalDataTracker();
    scene.sheet = sheetEnvironment(dependencies);
    scene.photoLibrary = PhotoLibrary::make();
    scene.editorFactory = std::move(editorFactory);
    scene.dimensions = RovadaServices::dimensionsProvider.get().get();
    return scene;
}

std::shared_ptr<ImageShareableData> shareableData(const ContentItem& item, const std::string& sectionTitle) {
    auto data = ImageShareableData::make(item);
    data->sectionTitle = sectionTitle;
    return data;
}

// A custom link wins over the digital space: a record with a link gives customLink even when the
// consultant has a space. The space is looked up on the call, so the answer can change between two
// calls for the same record.
LinkType linkType(const ImageShareableData& record) {
    if (!record.productCustomLink.empty()) return LinkType::customLink;
    return RovadaServices::properties().hasDigitalSpace() ? LinkType::digitalSpace : LinkType::none;
}

std::shared_ptr<ShareViewController> contentShareScreen(const ImageShareRequest& request) {
    DependencyContainer dependencies;
    auto data = shareableData(request.item, request.sectionTitle);
    // The link kind is settled here, when the screen opens, and stays as it was for the analytics
    // of this screen.
    auto analytics = std::make_shared<ImageShareDigitalSpaceLinkAnalytics>(
        request.analyticsBrand, request.infoBadge,
        linkTypeFor(request.item.productCustomLink, RovadaServices::properties().hasDigitalSpace()),
        LabelType{LabelType::Identifier{request.id, request.analyticsBrand}}, false, request.tracker);

    ShareViewController::Arguments arguments;
    arguments.brand = request.brand;
    arguments.itemPath = request.itemPath;
    arguments.id = request.id;
    arguments.canEdit = request.canEdit;
    arguments.canDownload = request.canDownload;
    // The badge is drawn only when the opener asks for it and a text exists. The analytics above
    // receive infoBadge in either case, so a hidden badge is still reported.
    if (request.showsBadge && request.infoBadge) arguments.infoBadge = ShareBadge{*request.infoBadge};
    arguments.imageData = data;
    arguments.shareDigitalSpaceLinkAnalytics = std::move(analytics);
    return ShareViewController::make(std::move(arguments), shareDependencies(dependencies, editorRoutes::imageEditorFactory()));
}

VideoContentItem videoContentItem(const ContentItem& item) {
    VideoContentItem video;
    video.id = item.id;
    video.name = item.name;
    video.imageFull = item.imageFull;
    video.fileUrl = item.fileUrl;
    video.productCustomLink = item.productCustomLink;
    video.productCustomText = item.productCustomText;
    video.customLinkType = item.customLinkType;
    // An item without products leaves video.skus unset, while an item with an empty list gives an
    // empty list; the two cases stay distinct.
    if (item.skus) {
        std::vector<VideoContentItem::Product> products;
        for (const auto& product : *item.skus) products.push_back({product.product, product.amount});
        video.skus = std::move(products);
    }
    // A badge without text is dropped, since ShareBadge is built from the text.
    if (item.badge && item.badge->text) video.badge = ShareBadge{*item.badge->text};
    return video;
}

std::shared_ptr<VideoSharingViewController> videoSharingScreen(const VideoShareRequest& request) {
    DependencyContainer dependencies;
    VideoSharingDependencies video;
    video.analyticsTracker = dependencies.analyticsTracker();
    video.performanceTracker = dependencies.performanceTracker();
    video.transactionalDataTracker = dependencies.transactionalDataTracker();
    // Passed as a function, so the scene gets the answer of the moment it asks, from a new
    // provider on each call.
    video.hasDigitalSpace = [] { return UserInformationProvider().hasDigitalSpace(); };
    video.dimensions = RovadaServices::dimensionsProvider.get().get();
    video.sheet = sheetEnvironment(dependencies);
    return VideoSharingFactory::make(videoContentItem(request.item), request.sectionTitle, request.brand, std::move(video));
}

// For openers that have no container of their own; the new one lives until the screen has been
// built.
std::shared_ptr<sdk::ViewController> storiesCaptureScreen() {
    DependencyContainer dependencies;
    return storiesCaptureScreen(dependencies);
}

std::shared_ptr<sdk::ViewController> storiesCaptureScreen(DependencyContainer& dependencies) {
    StoriesDependencies stories;
    stories.analyticsTracker = dependencies.analyticsTracker();
    stories.performanceTracker = dependencies.performanceTracker();
    stories.transactionalDataTracker = dependencies.transactionalDataTracker();
    stories.brand = currentBrand();
    stories.dimensions = RovadaServices::dimensionsProvider.get().get();
    auto adapter = std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault());
    return StoriesCaptureViewController::make(std::make_shared<MoldureContentProvider>(adapter), std::move(stories), nullptr);
}

// The lambdas capture nothing and widen the concrete screens to the general view controller that
// the coordinator's factories return.
void registerBuilders() {
    ContentItemCoordinator::setShareScreenFactory(
        [](const ImageShareRequest& request) -> std::shared_ptr<sdk::ViewController> { return contentShareScreen(request); });
    ContentItemCoordinator::setVideoSharingFactory(
        [](const VideoShareRequest& request) -> std::shared_ptr<sdk::ViewController> { return videoSharingScreen(request); });
}

namespace {
// The sharing screens are in place once the library is loaded.
[[maybe_unused]] const bool registered = [] {
    // Runs among the static initialisers, whose order across source files is not fixed, so
    // registerBuilders must not come to rely on another file's dynamically initialised globals.
    registerBuilders();
    return true;
}();
}  // namespace

}  // namespace sharingRoutes

}  // namespace Rovada
