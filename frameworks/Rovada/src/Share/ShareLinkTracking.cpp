// ShareLinkTracking.cpp — the share-link user-action events and analytics events.
#include <Rovada/ShareLinkTracking.h>

#include <sdk/foundation/AsciiCase.h>

#include <algorithm>
#include <cctype>

#include <Rovada/RovadaTaskPerformance.h>
#include <Rovada/ShareTypes.h>
#include <Rovada/VideoSharingAnalytics.h>
#include <Rovada/VideoTransactionalEvent.h>

namespace Rovada {

namespace {
// Serves only the comparisons against "kit" below; the texts that are sent keep the case they came
// in.
std::string lower(std::string text) { return sdk::ascii::lowercased(text); }
}  // namespace

// Turns the two values into an event and hands it to sendTransactionalEvent with both trackers.
// The brand goes on as it came, so an empty optional is not replaced by a default here.
void ImageShareCustomLinkTransacionalDataTracker::trackShare(const std::string& id, bool hasCustomLink,
                                                              std::optional<RovadaCore::Brand> brand) {
    sendTransactionalEvent(trackers_.transactionalDataTracker, trackers_.performanceTracker,
                           ShareViewTransactionalEvent::shareCustomLink(id, hasCustomLink), brand);
}

void VideoShareCustomLinkTransacionalDataTracker::trackShare(const std::string& id, bool hasCustomLink,
                                                              std::optional<RovadaCore::Brand> brand) {
    sendTransactionalEvent(trackers_.transactionalDataTracker, trackers_.performanceTracker,
                           VideoTransactionalEvent::shareCustomLink(id, hasCustomLink), brand);
}

void ImageShareDigitalSpaceLinkTransacionalDataTracker::trackShare(const std::string& id, bool isSharingDigitalSpace,
                                                                    bool isEdited, bool isCustom,
                                                                    std::optional<RovadaCore::Brand> brand) {
    sendTransactionalEvent(trackers_.transactionalDataTracker, trackers_.performanceTracker,
                           ShareViewTransactionalEvent::share(isSharingDigitalSpace, id, isEdited, isCustom), brand);
}

// Keeps the same parameter list as the image tracker above, but the video event is built from the
// flag and the id alone, so the edited and custom flags are left unnamed and go no further.
void VideoShareDigitalSpaceLinkTransacionalDataTracker::trackShare(const std::string& id, bool isSharingDigitalSpace,
                                                                    bool /*isEdited*/, bool /*isCustom*/,
                                                                    std::optional<RovadaCore::Brand> brand) {
    sendTransactionalEvent(trackers_.transactionalDataTracker, trackers_.performanceTracker,
                           VideoTransactionalEvent::share(isSharingDigitalSpace, id), brand);
}

// The returned text becomes the middle of the action string that send() builds, so a change of
// wording here changes the reported action as well.
std::string_view linkTypeText(LinkType type) {
    switch (type) {
        case LinkType::none: return "DS false";
        case LinkType::digitalSpace: return "DS true";
        case LinkType::customLink: return "Special Content";
    }
    // Reached only by a value outside the three enumerators, which then adds nothing to the
    // action.
    return {};
}

LinkType linkTypeFor(const std::optional<std::string>& productCustomLink, bool hasDigitalSpace) {
    if (!productCustomLink || !productCustomLink->empty()) return LinkType::customLink;
    // The digital space has a say only once a custom link has been ruled out.
    return hasDigitalSpace ? LinkType::digitalSpace : LinkType::none;
}

// Kit is tested first, and std::get then relies on the value being an Identifier; it throws if the
// variant holds anything else. Kit text "abc" gives "kit - abc", id "Kit" gives "KIT" whatever its
// brand, and id "55" with brand "b" gives "55 - b".
std::string LabelType::stringValue() const {
    if (const auto* kit = std::get_if<Kit>(&value)) return "kit - " + kit->text;
    const auto& identifier = std::get<Identifier>(value);
    if (lower(identifier.id) == "kit") return "KIT";
    return identifier.id + " - " + identifier.brand;
}

// Searches the whole label, brand included, not just the kind of label. An Identifier with id
// "Kit-7" therefore also falls in the custom category.
std::string ImageShareDigitalSpaceLinkAnalytics::category() const {
    return lower(labelType.stringValue()).find("kit") != std::string::npos ? "my disclosure - custom" : "my disclosure";
}

// With id "55" and brand "b", where the label holds no "kit", the result is "my disclosure - b -
// share link 55".
std::string ImageShareDigitalSpaceLinkAnalytics::linkContentType() const {
    std::string text = category() + " - " + brand;
    if (const auto* identifier = std::get_if<LabelType::Identifier>(&labelType.value)) {
        return text + " - share link " + identifier->id;
    }
    return text + " - share link kit";
}

std::string ImageShareDigitalSpaceLinkAnalytics::shareContentType() const {
    std::string text = category() + " - " + brand;
    if (const auto* identifier = std::get_if<LabelType::Identifier>(&labelType.value)) {
        return text + " - share content " + identifier->id;
    }
    return text + " - share content link";
}

// The one place where both image events are put together. With prefix "share link - ", a digital
// space link and no edit, the action reads "share link - DS true - Edited false". Category and
// label both come from labelType, so they agree with each other.
void ImageShareDigitalSpaceLinkAnalytics::send(const std::string& name, const std::string& actionPrefix,
                                               const std::string& contentType) {
    if (!tracker) return;
    RovadaCore::AnalyticsEventParameters parameters;
    // Sets a present but empty map, which is not the same as leaving the optional dimensions
    // unset.
    parameters.customDimensions = std::map<std::string, std::string>{};
    parameters.contentType = contentType;
    parameters.status = infoBadge.value_or("no status");
    const std::string action =
        actionPrefix + std::string(linkTypeText(linkType)) + " - Edited " + (isEdited ? "true" : "false");
    tracker->track(RovadaCore::AnalyticEvent(std::nullopt, name, category(), action, labelType.stringValue(), 0, parameters));
}

void ImageShareDigitalSpaceLinkAnalytics::shareLink() { send("share_link", "share link - ", linkContentType()); }
void ImageShareDigitalSpaceLinkAnalytics::shareContent() {
    send("share_content", "share content - ", shareContentType());
}

// Differs from shareContent() in the Kind alone; the event itself is built by
// VideoSharingAnalytics::share.
void VideoShareDigitalSpaceLinkAnalytics::shareLink() {
    if (!tracker) return;
    tracker->track(VideoSharingAnalytics::share(brand, videoId, hasDigitalSpace, infoBadge,
                                                VideoSharingAnalytics::ShareEvent::Kind::shareLink));
}

void VideoShareDigitalSpaceLinkAnalytics::shareContent() {
    if (!tracker) return;
    tracker->track(VideoSharingAnalytics::share(brand, videoId, hasDigitalSpace, infoBadge,
                                                VideoSharingAnalytics::ShareEvent::Kind::shareContent));
}

}  // namespace Rovada
