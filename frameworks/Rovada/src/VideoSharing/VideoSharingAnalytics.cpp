// VideoSharingAnalytics.cpp — names, actions, labels and content types of the video events.
#include <Rovada/VideoSharingAnalytics.h>

#include <cctype>

#include <Rovada/RovadaServices.h>

namespace Rovada {

namespace {
// Turns the events of the video screens into analytics events and screen views with fixed wording.
// asAnalyticEvent looks at which alternative the value holds; opening and sharing carry extra
// parameters with the brand and badge, while the others go through plain with an action and a
// label. The texts are data for reports, so a changed space or dash makes a different event.
// screenView stands apart and builds a name from the framework's current brand.
constexpr const char* kCategory = "my disclosure";
const std::string kNoStatus = "no status";

RovadaCore::AnalyticsEventParameters parameters(std::string contentType, const std::optional<std::string>& badge) {
    RovadaCore::AnalyticsEventParameters p;
    p.customDimensions = std::map<std::string, std::string>{};
    p.contentType = std::move(contentType);
    // An item without a badge is reported as "no status" rather than with an empty field.
    p.status = badge.value_or(kNoStatus);
    return p;
}

RovadaCore::AnalyticEvent plain(std::string action, std::string label) {
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, kCategory, std::move(action), std::move(label), 0,
                                     std::nullopt);
}
}  // namespace

// The alternatives are tried one by one and what remains is read as Error by std::get, which
// throws for any other type; a new alternative needs its own branch before that.
RovadaCore::AnalyticEvent VideoSharingAnalytics::asAnalyticEvent() const {
    using Event = RovadaCore::AnalyticEvent;
    if (const auto* e = std::get_if<Open>(&value_)) {
        return Event(std::nullopt, "view_my_disclosure_video", kCategory, "view my disclosure video", e->id, 0,
                     parameters("my disclosure - video - " + e->brand + " - view " + e->id, e->infoBadge));
    }
    if (const auto* e = std::get_if<Play>(&value_)) return plain("play", e->videoId);
    if (const auto* e = std::get_if<ShareEvent>(&value_)) {
        const std::string ds = e->hasDigitalSpace ? "true" : "false";
        std::string name, action, piece;
        // There is no default, so a new kind must be given its three texts here or they stay
        // empty. For a share of video 12 with a digital space, the action is "share - video - DS
        // true" and the content type ends in " - share 12".
        switch (e->kind) {
            case ShareEvent::Kind::share: name = "share"; action = "share - video - DS "; piece = " - share "; break;
            case ShareEvent::Kind::shareLink: name = "share_link"; action = "share link - video - DS "; piece = " - share link "; break;
            case ShareEvent::Kind::shareContent:
                name = "share_content"; action = "share content - video - DS "; piece = " - share content "; break;
        }
        return Event(std::nullopt, name, kCategory, action + ds, e->videoId + " - " + e->brand, 0,
                     parameters("my disclosure - video - " + e->brand + piece + e->videoId, e->infoBadge));
    }
    if (const auto* e = std::get_if<Save>(&value_)) return plain("save - video", e->videoId);
    if (const auto* e = std::get_if<SuccessfullySaved>(&value_)) return plain("saved content - video", e->videoId);
    if (const auto* e = std::get_if<SaveVideoFailed>(&value_)) {
        // The label for causes not known here; the two codes compared below replace it with a more
        // exact one.
        std::string label = "save content - video - unstable system";
        if (e->errorDescription == "NOT_AUTHORIZED") label = "save content - video - permission denied";
        else if (e->errorDescription == "FILE_ERROR") label = "save content - video - no storage space";
        return plain("error", label);
    }
    const auto& e = std::get<Error>(value_);
    return plain("Pop up Erro", e.errorMessage);
}

RovadaCore::AnalyticScreenView VideoSharingAnalytics::screenView(
    const std::string& sectionTitle, const std::string& id, const RovadaCore::AnalyticsCustomDimensionsProvider* dimensions) {
    std::string title(RovadaCore::brand::rawValue(RovadaServices::zizoBrand));
    // Starts at 1 to keep the first letter: "ABC" becomes "Abc". The cast to unsigned char is
    // needed because tolower is undefined for negative values.
    for (std::size_t i = 1; i < title.size(); ++i) title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return RovadaCore::AnalyticScreenView("My Disclosure - " + title + " - " + sectionTitle + " - " + id + " - View",
                                          dimensions ? dimensions->customDimensions() : std::map<std::string, std::string>{},
                                          std::string("VideoSharingViewController"));
}

}  // namespace Rovada
