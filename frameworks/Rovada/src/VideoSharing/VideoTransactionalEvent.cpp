// VideoTransactionalEvent.cpp — each video action's name.
#include <Rovada/VideoTransactionalEvent.h>

namespace Rovada {

// Turns the held video action into a transactional event: std::get_if tests one alternative at a
// time, and the match supplies the action name and the video id.
RovadaCore::ContentTransactionalDataEvent VideoTransactionalEvent::contentEvent() const {
    std::string action;
    std::string id;
    if (const auto* e = std::get_if<Open>(&value_)) {
        action = "MD_OPEN_VIDEO";
        id = e->id;
    } else if (const auto* e = std::get_if<Download>(&value_)) {
        action = "MD_DOWNLOAD_VIDEO";
        id = e->id;
    } else if (const auto* e = std::get_if<Share>(&value_)) {
        // The flag picks the name: hasDigitalSpace true gives MD_SHARE_WITH_DS_VIDEO, false gives
        // MD_SHARE_WITHOUT_DS_VIDEO.
        action = e->hasDigitalSpace ? "MD_SHARE_WITH_DS_VIDEO" : "MD_SHARE_WITHOUT_DS_VIDEO";
        id = e->id;
    } else if (const auto* e = std::get_if<ShareCustomLink>(&value_)) {
        action = e->hasCustomLink ? "MD_SHARE_VIDEO_WITH_CUSTOM_LINK" : "MD_SHARE_VIDEO_WITHOUT_CUSTOM_LINK";
        id = e->id;
    }
    return RovadaCore::ContentTransactionalDataEvent(action, id, std::nullopt, std::nullopt);
}

}  // namespace Rovada
