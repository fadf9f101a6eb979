// ShareTypes.h — what every sharing flow passes around: the product entry of a share, the anchor
// a share sheet opens from, the user-action events about images, the shareable-link reply, and
// the record of the content being shared.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/ui/Geometry.h>

#include <Rovada/ShareableLink.h>
#include <RovadaCore/TransactionalDataEvent.h>

namespace sdk {
class View;
class BarButtonItem;
}  // namespace sdk

namespace Rovada {

// One product of a share: its code and how many of it.
struct ShareableProductViewModel {
    std::string sku;
    std::int64_t quantity = 0;
    bool operator==(const ShareableProductViewModel&) const = default;
};

// The anchor of a share sheet's popover on large screens.
struct ShareViewSource {
    struct View { std::shared_ptr<sdk::View> view; };
    struct BarButtonItem { std::shared_ptr<sdk::BarButtonItem> item; };
    struct Rect { sdk::Rect rect; };
    std::variant<View, BarButtonItem, Rect> anchor;
};

class ShareViewSourceProvider {
public:
    virtual ~ShareViewSourceProvider() = default;
    virtual ShareViewSource shareViewSource() const = 0;
};

// The user actions about images, as content events of the user-action receiver.
class ShareViewTransactionalEvent final : public RovadaCore::TransactionalDataEventConvertible {
public:
    struct Open { std::string id; bool operator==(const Open&) const = default; };
    struct Download {
        std::string id;
        bool isEdited = false;
        bool isCreation = false;
        bool operator==(const Download&) const = default;
    };
    struct Share {
        bool hasDigitalSpace = false;
        std::string id;
        bool isEdited = false;
        bool isCustom = false;
        bool operator==(const Share&) const = default;
    };
    struct ShareCustomLink {
        std::string id;
        bool hasCustomLink = false;
        bool operator==(const ShareCustomLink&) const = default;
    };
    using Case = std::variant<Open, Download, Share, ShareCustomLink>;

    template <class T, class = std::enable_if_t<std::is_constructible_v<Case, T>>>
    ShareViewTransactionalEvent(T value) : value_(std::move(value)) {}  // NOLINT: implicit by design
    static ShareViewTransactionalEvent open(std::string id) { return ShareViewTransactionalEvent(Case(Open{std::move(id)})); }
    static ShareViewTransactionalEvent download(std::string id, bool isEdited, bool isCreation) {
        return ShareViewTransactionalEvent(Case(Download{std::move(id), isEdited, isCreation}));
    }
    static ShareViewTransactionalEvent share(bool hasDigitalSpace, std::string id, bool isEdited, bool isCustom) {
        return ShareViewTransactionalEvent(Case(Share{hasDigitalSpace, std::move(id), isEdited, isCustom}));
    }
    static ShareViewTransactionalEvent shareCustomLink(std::string id, bool hasCustomLink) {
        return ShareViewTransactionalEvent(Case(ShareCustomLink{std::move(id), hasCustomLink}));
    }

    const Case& value() const { return value_; }
    // The content event this action is sent as.
    RovadaCore::ContentTransactionalDataEvent contentEvent() const;
    std::shared_ptr<const RovadaCore::DictionaryConvertible> asTransactionalDataEvent() const override {
        return std::make_shared<RovadaCore::ContentTransactionalDataEvent>(contentEvent());
    }
    bool operator==(const ShareViewTransactionalEvent& other) const { return value_ == other.value_; }

private:
    Case value_;
};

struct ContentItem;

// The content's badge.
struct ShareBadge {
    std::string text;
    bool operator==(const ShareBadge&) const = default;
};

// The record of one piece of content about to be shared. Shared by reference between the
// screens and flows that handle it; every field may be overwritten.
class ImageShareableData {
public:
    ImageShareableData() = default;

    // From a content item of the content back end: absent texts become empty texts, the
    // products keep their order, and the badge comes only with a text.
    static std::shared_ptr<ImageShareableData> make(const ContentItem& item);

    std::string id = "kit";
    std::string name;
    std::string path;
    std::vector<ShareableProductViewModel> shareableProducts;
    std::string sectionTitle = "kit";
    bool isCheckoutAllowed = false;
    std::string productCustomLink;
    std::string productCustomText;
    std::string link;
    std::string customLinkType;
    std::optional<ShareBadge> badge;
};

}  // namespace Rovada
