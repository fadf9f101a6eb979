// ShareLinkTracking.h — who reports the share-link decisions: the user-action trackers of images
// and videos and the screen-analytics events of the digital-space and custom links.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/TransactionalDataTracker.h>

namespace Rovada {

// Lets sharing code report a share decision through an interface without knowing whether the
// content is an image or a video; each of the three interfaces has one implementation for each
// kind. The two user-action interfaces take the facts of a share as arguments on every call, and
// their implementations hold just the pair of trackers. The analytics interface takes no
// arguments, so its implementations get brand, badge and link facts when they are built, one
// object for one piece of content. LinkType and LabelType carry the image side's link kind and
// label.
class ShareCustomLinkTransacionalDataTracker {
public:
    virtual ~ShareCustomLinkTransacionalDataTracker() = default;
    virtual void trackShare(const std::string& id, bool hasCustomLink, std::optional<RovadaCore::Brand> brand) = 0;
};

class ShareDigitalSpaceLinkTransacionalDataTracker {
public:
    virtual ~ShareDigitalSpaceLinkTransacionalDataTracker() = default;
    // The three flags are adjacent bools, so two swapped arguments still compile and report the
    // wrong facts; keep the order digital space, edited, custom.
    virtual void trackShare(const std::string& id, bool isSharingDigitalSpace, bool isEdited, bool isCustom,
                            std::optional<RovadaCore::Brand> brand) = 0;
};

class ShareDigitalSpaceLinkAnalyticsProtocol {
public:
    virtual ~ShareDigitalSpaceLinkAnalyticsProtocol() = default;
    virtual void shareLink() = 0;
    virtual void shareContent() = 0;
};

// The two fields every user-action tracker of this kind holds.
struct TransactionalTrackers {
    // sendTransactionalEvent takes this same pair: it sends nothing when this one is null, and
    // sends without a trace when only performanceTracker is null.
    std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker;
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker;
};

class ImageShareCustomLinkTransacionalDataTracker final : public ShareCustomLinkTransacionalDataTracker {
public:
    explicit ImageShareCustomLinkTransacionalDataTracker(TransactionalTrackers trackers) : trackers_(std::move(trackers)) {}
    void trackShare(const std::string& id, bool hasCustomLink, std::optional<RovadaCore::Brand> brand) override;

private:
    TransactionalTrackers trackers_;
};

class VideoShareCustomLinkTransacionalDataTracker final : public ShareCustomLinkTransacionalDataTracker {
public:
    explicit VideoShareCustomLinkTransacionalDataTracker(TransactionalTrackers trackers) : trackers_(std::move(trackers)) {}
    void trackShare(const std::string& id, bool hasCustomLink, std::optional<RovadaCore::Brand> brand) override;

private:
    TransactionalTrackers trackers_;
};

class ImageShareDigitalSpaceLinkTransacionalDataTracker final : public ShareDigitalSpaceLinkTransacionalDataTracker {
public:
    explicit ImageShareDigitalSpaceLinkTransacionalDataTracker(TransactionalTrackers trackers)
        : trackers_(std::move(trackers)) {}
    void trackShare(const std::string& id, bool isSharingDigitalSpace, bool isEdited, bool isCustom,
                    std::optional<RovadaCore::Brand> brand) override;

private:
    TransactionalTrackers trackers_;
};

// isEdited and isCustom take no part in a video's event.
class VideoShareDigitalSpaceLinkTransacionalDataTracker final : public ShareDigitalSpaceLinkTransacionalDataTracker {
public:
    // Takes the same arguments as the image tracker and implements the same interface, so the
    // compiler does not notice when the wrong one of the two is built.
    explicit VideoShareDigitalSpaceLinkTransacionalDataTracker(TransactionalTrackers trackers)
        : trackers_(std::move(trackers)) {}
    void trackShare(const std::string& id, bool isSharingDigitalSpace, bool isEdited, bool isCustom,
                    std::optional<RovadaCore::Brand> brand) override;

private:
    TransactionalTrackers trackers_;
};

// For linkTypeFor an absent link and an empty one differ: nullopt gives customLink, while "" gives
// digitalSpace or none. Turning an absent link into "" before the call therefore changes the kind.
enum class LinkType { none, digitalSpace, customLink };
// "DS false", "DS true", "Special Content".
std::string_view linkTypeText(LinkType type);
// A content item's link kind: an absent or non-empty custom link is the custom link; an empty one
// is the digital space when the consultant has one, else none.
LinkType linkTypeFor(const std::optional<std::string>& productCustomLink, bool hasDigitalSpace);

struct LabelType {
    struct Identifier { std::string id, brand; };
    struct Kit { std::string text; };
    // A default-built LabelType holds the first alternative, an Identifier with empty id and
    // brand, not a Kit.
    std::variant<Identifier, Kit> value;
    // "kit - S" for a kit; "KIT" for an identifier whose id is kit in any case, else "A - B".
    std::string stringValue() const;
};

class ImageShareDigitalSpaceLinkAnalytics final : public ShareDigitalSpaceLinkAnalyticsProtocol {
public:
    // The parameters share the members' names and are moved from in the initializer list, so code
    // added to the body must use this->brand and the like to reach the stored values.
    ImageShareDigitalSpaceLinkAnalytics(std::string brand, std::optional<std::string> infoBadge, LinkType linkType,
                                        LabelType labelType, bool isEdited,
                                        std::shared_ptr<RovadaCore::AnalyticsTracker> tracker)
        : brand(std::move(brand)), infoBadge(std::move(infoBadge)), linkType(linkType), labelType(std::move(labelType)),
          isEdited(isEdited), tracker(std::move(tracker)) {}

    void shareLink() override;
    void shareContent() override;
    std::string linkContentType() const;
    std::string shareContentType() const;

    // These fields stay public and writable after construction, and the class has no lock of its
    // own.
    std::string brand;
    std::optional<std::string> infoBadge;
    LinkType linkType;
    LabelType labelType;
    bool isEdited;
    std::shared_ptr<RovadaCore::AnalyticsTracker> tracker;

private:
    std::string category() const;
    void send(const std::string& name, const std::string& actionPrefix, const std::string& contentType);
};

class VideoShareDigitalSpaceLinkAnalytics final : public ShareDigitalSpaceLinkAnalyticsProtocol {
public:
    // videoId and brand are both strings, so swapping them compiles; brand comes after the tracker
    // here, but first in the image class.
    VideoShareDigitalSpaceLinkAnalytics(bool hasDigitalSpace, std::string videoId,
                                        std::shared_ptr<RovadaCore::AnalyticsTracker> tracker, std::string brand,
                                        std::optional<std::string> infoBadge)
        : hasDigitalSpace(hasDigitalSpace), videoId(std::move(videoId)), tracker(std::move(tracker)),
          brand(std::move(brand)), infoBadge(std::move(infoBadge)) {}

    void shareLink() override;
    void shareContent() override;

    // A bool where the image class has a LinkType: it can tell a digital space from none, but has
    // no value for a custom link.
    bool hasDigitalSpace;
    std::string videoId;
    std::shared_ptr<RovadaCore::AnalyticsTracker> tracker;
    std::string brand;
    std::optional<std::string> infoBadge;
};

}  // namespace Rovada
