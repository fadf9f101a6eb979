// ShareTypes.cpp — the image events' actions and the shareable-link reply's JSON form.
#include <Rovada/ShareTypes.h>

#include <sdk/foundation/JSON.h>

#include <Rovada/ContentItem.h>

namespace Rovada {

// Copies the item's values into a new object. Optional texts that are absent become empty strings,
// so an item without imageFull gets the path "" and readers must test for empty, not for a missing
// value.
std::shared_ptr<ImageShareableData> ImageShareableData::make(const ContentItem& item) {
    auto data = std::make_shared<ImageShareableData>();
    data->id = item.id;
    data->name = item.name;
    data->path = item.imageFull.value_or("");
    data->sectionTitle = item.sectionTitle.value_or("");
    data->productCustomText = item.productCustomText.value_or("");
    data->productCustomLink = item.productCustomLink.value_or("");
    data->customLinkType = item.customLinkType.value_or("");
    if (item.skus) {
        // Keeps the item's order and adds one entry per sku, without merging repeats.
        for (const auto& product : *item.skus) data->shareableProducts.push_back({product.product, product.amount});
    }
    // Both the badge and its text must be present; a badge without text is treated like no badge.
    if (item.badge && item.badge->text) data->badge = ShareBadge{*item.badge->text};
    return data;
}

namespace {
// Joins several lambdas into one callable by inheriting from each and exposing every operator(),
// so that std::visit picks the lambda by the held type.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets the compiler deduce the lambda types, which cannot be written out by name.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
}  // namespace

RovadaCore::ContentTransactionalDataEvent ShareViewTransactionalEvent::contentEvent() const {
    using Event = RovadaCore::ContentTransactionalDataEvent;
    return std::visit(
        Overloaded{
            [](const Open& e) { return Event("MD_OPEN_IMAGE", e.id, std::nullopt, std::nullopt); },
            [](const Download& e) {
                // Creation outranks editing: an edited existing picture gives
                // MD_EDIT_DOWNLOAD_IMAGE, but an edited creation gives MD_DOWNLOAD_CUSTOM_IMAGE.
                std::string action = (e.isEdited && !e.isCreation) ? "MD_EDIT" : "MD";
                action += "_DOWNLOAD_";
                action += e.isCreation ? "CUSTOM_IMAGE" : "IMAGE";
                // A created picture is reported without an id; the action's CUSTOM_IMAGE ending
                // tells it apart.
                return Event(action, e.isCreation ? std::nullopt : std::optional<std::string>(e.id), std::nullopt,
                             std::nullopt);
            },
            [](const Share& e) {
                // The same precedence as for downloads. An edited, non-custom picture with a
                // digital space gives MD_EDIT_SHARE_WITH_DS_IMAGE; an edited custom one without
                // gives MD_SHARE_WITHOUT_DS_CUSTOM_IMAGE.
                std::string action = (e.isEdited && !e.isCustom) ? "MD_EDIT" : "MD";
                action += e.hasDigitalSpace ? "_SHARE_WITH_DS_" : "_SHARE_WITHOUT_DS_";
                action += e.isCustom ? "CUSTOM_IMAGE" : "IMAGE";
                return Event(action, e.isCustom ? std::nullopt : std::optional<std::string>(e.id), std::nullopt,
                             std::nullopt);
            },
            [](const ShareCustomLink& e) {
                return Event(e.hasCustomLink ? "MD_SHARE_IMAGE_WITH_CUSTOM_LINK" : "MD_SHARE_IMAGE_WITHOUT_CUSTOM_LINK",
                             e.id, std::nullopt, std::nullopt);
            },
        },
        value_);
}

}  // namespace Rovada
