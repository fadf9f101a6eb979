// RNUtils.cpp — the share sheet and its follow-up offer.
#include "Share/RNUtils.h"

#include <sdk/foundation/DispatchQueue.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/RovadaTaskPerformance.h>

namespace Rovada {

namespace {
bool nonEmpty(const std::optional<std::string>& text) { return text && !text->empty(); }
}  // namespace

// The sources are tried in turn and the first usable one settles it: the sharing properties, the
// environment's properties, then the product link. A shopId that is a number or an empty string
// does not fail the check; it only moves on to the next source.
bool RNUtils::hasValidShareParameters(const ImageShareableData& imageData, const ShareSheetEnvironment& environment) {
    const auto& sharing = environment.sharingProperties;
    if (sharing.is_object()) {
        auto it = sharing.find("shopId");
        if (it != sharing.end() && it->is_string() && !it->get<std::string>().empty()) return true;
    }
    if (environment.properties && nonEmpty(environment.properties->shopId())) return true;
    return !imageData.productCustomLink.empty();
}

// WhatsApp is matched as a case-sensitive part of the identifier, so any type containing it
// counts, while the other three must match whole. A missing type gives false.
bool RNUtils::isPopularApp(const std::optional<std::string>& type) {
    if (!type) return false;
    if (type->find("WhatsApp") != std::string::npos) return true;
    return *type == sdk::ActivityType::postToFacebook || *type == sdk::ActivityType::copyToPasteboard ||
           *type == sdk::ActivityType::saveToCameraRoll;
}

// Returns the sheet before it is on screen, since presenting is queued on the main queue. The
// completion handler set here later opens at most one follow-up dialog, the custom link one or the
// digital space one.
std::shared_ptr<sdk::ActivityViewController> RNUtils::shareFile(
    const sdk::URL& file, const std::shared_ptr<sdk::ViewController>& controller,
    const std::shared_ptr<ImageShareableData>& imagedata,
    std::shared_ptr<ShareDigitalSpaceLinkAnalyticsProtocol> shareDigitalSpaceLinkAnalytics, bool isEdited, bool isCreation,
    std::shared_ptr<ShareDigitalSpaceLinkTransacionalDataTracker> transactionalDataTracker,
    std::shared_ptr<ShareCustomLinkTransacionalDataTracker> customLinktransactionalDataTracker,
    std::optional<RovadaCore::Brand> brand, ShareSheetEnvironment environment) {
    auto sheet = std::make_shared<sdk::ActivityViewController>(
        std::vector<sdk::ActivityItem>{sdk::ActivityItem::makeFile(file.isFileURL() ? file.path() : file.absoluteString())});
    std::shared_ptr<RovadaCore::PerformanceTask> trace;
    if (environment.performanceTracker) {
        trace = environment.performanceTracker->startTask(RovadaTaskPerformance::Touch(RovadaTaskPerformance::Touch::shareImage));
    }
    // The default service must be set before the handler is created: the handler copies
    // `environment`, so a later change would not reach the interactors.
    if (!environment.linkService) environment.linkService = std::make_shared<ShareCustomLinkService>();
    // The handler uses this weak reference and not `controller`, so a sheet that is kept for long
    // does not keep the screen alive.
    std::weak_ptr<sdk::ViewController> weakController = controller;
    sheet->completionWithItemsHandler = [=](std::optional<std::string> activityType, bool completed,
                                            std::optional<sdk::Error> error) {
        auto screen = weakController.lock();
        // The order matters: `imagedata` is tested for null before it is dereferenced for the
        // parameter check. A cancelled share, an error or an app outside the popular list ends
        // here without a dialog.
        if (!screen || !imagedata || error || !completed || !hasValidShareParameters(*imagedata, environment) ||
            !isPopularApp(activityType)) {
            return;
        }
        const bool customLinkOn =
            environment.toggleSettings && environment.toggleSettings->isEnable(RovadaCore::FeatureToggle::Flag::customLink);
        // The custom link wins when both offers are possible. With the flag off, or with an empty
        // link, control goes on to the shop check below.
        if (customLinkOn && !imagedata->productCustomLink.empty()) {
            auto interactor = std::make_shared<ShareCustomLinkInteractor>(
                environment.linkService, shareDigitalSpaceLinkAnalytics, customLinktransactionalDataTracker, environment.properties);
            screen->present(ShareCustomLinkDialogBuilder(interactor).build(screen, imagedata, brand), true);
            return;
        }
        const auto shopId = environment.properties ? environment.properties->shopId() : std::nullopt;
        // The id comes from `properties` alone here, and the brand from the shared services at the
        // time the handler runs; the `brand` argument is only passed on to the interactor.
        if (nonEmpty(shopId) && RovadaServices::zizoBrand == RovadaCore::Brand::zodod) {
            auto interactor = std::make_shared<ShareDigitalSpaceLinkInteractor>(
                environment.properties, shareDigitalSpaceLinkAnalytics, transactionalDataTracker, environment.linkService,
                brand, isEdited, isCreation);
            screen->present(ShareDigitalSpaceLinkDialogBuilder(interactor, environment.texts).build(screen, imagedata), true);
        }
    };
    // The block holds the sheet strongly until it runs. The trace is left before the screen is
    // looked up, so it ends even when the screen is already gone, and it covers the wait for the
    // main queue but not the presentation.
    sdk::DispatchQueue::main().async([weakController, sheet, trace] {
        if (trace) trace->leave();
        if (auto screen = weakController.lock()) screen->present(sheet, true);
    });
    return sheet;
}

}  // namespace Rovada
