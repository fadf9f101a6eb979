// ContentItemCaptionProvider.cpp — captions of content items and the digital-space home link.
#include <RovadaKeyboard/ContentItemCaptionProvider.h>

#include <RovadaCore/DigitalSpaceLink.h>

#include <RovadaKeyboard/RovadaKeyboard.h>

namespace RovadaKeyboard {
// Turns a content item into the text that gets typed for it, and builds the shop's home link. The
// configuration and the shop are read through the dependencies on each call, and StoreDigitalSpace
// answers from namespace-level values. Text and video captions are answered at once, while
// magazine captions and the home link first ask the service for a short link and fall back to the
// long one if that fails.
std::optional<DigitalSpaceConfiguration> StoreDigitalSpace::digitalSpaceConfiguration() const {
    // The namespace qualifier is needed: inside this method the bare name would find the method
    // itself, not the stored value.
    return RovadaKeyboard::digitalSpaceConfiguration;
}
std::optional<DigitalSpaceShop> StoreDigitalSpace::digitalSpaceShop() const { return RovadaKeyboard::digitalSpaceShop; }

// Each path answers completion once, either here or through magazineCaption. A text item "Hi" is
// answered as "Hi" plus a line break, a video as its bare fileUrl.
void ContentItemCaptionProvider::caption(const ContentItem& item, CaptionCompletion completion) {
    if (!item.type) {
        completion(sdk::failure(ContentItemCaptionProviderError::invalidContentItemType));
        return;
    }
    switch (*item.type) {
        case ContentItemType::text:
            if (!item.text) return completion(sdk::failure(ContentItemCaptionProviderError::emptyText));
            return completion(*item.text + "\n");
        case ContentItemType::video:
            if (!item.fileUrl) return completion(sdk::failure(ContentItemCaptionProviderError::invalidVideoLink));
            return completion(*item.fileUrl);
        case ContentItemType::magazine:
            return magazineCaption(item, std::move(completion));
        // Pictures have no caption, so both kinds leave the switch and share the
        // invalidContentItemType failure with items that lack a type.
        case ContentItemType::image:
        case ContentItemType::gif:
            break;
    }
    completion(sdk::failure(ContentItemCaptionProviderError::invalidContentItemType));
}

void ContentItemCaptionProvider::magazineCaption(const ContentItem& item, CaptionCompletion completion) {
    auto shop = dependencies_->digitalSpaceShop();
    auto configuration = dependencies_->digitalSpaceConfiguration();
    std::string nickname = shop && shop->id ? *shop->id : std::string();
    std::optional<std::string> text;
    std::string link;
    // The shop's own magazine link needs both a non-empty viewShopUrl and a shop id. If either is
    // missing, the general viewUrl is used with the social text, and without a viewUrl there is
    // nothing to share.
    if (item.viewShopUrl && !item.viewShopUrl->empty() && !nickname.empty()) {
        link = *item.viewShopUrl;
        if (configuration) text = configuration->texts.shareLinkMagazineText;
    } else {
        if (configuration) text = configuration->texts.shareSocialMagazineText;
        if (!item.viewUrl) {
            completion(sdk::failure(ContentItemCaptionProviderError::unableToGenerateLink));
            return;
        }
        link = *item.viewUrl;
    }
    // The lambda holds copies because the answer may come after this method has returned. The text
    // and link are joined with no separator, so any space between them must be part of the
    // configured text; without a configuration the caption is the link alone.
    service_->fetchShortenLink(item, nickname, [text, link, completion](auto result) {
        std::string linkPart = result.isSuccess() ? result.value().link : link;
        completion(text.value_or("") + linkPart);
    });
}

std::optional<std::string> ContentItemCaptionProvider::homeDigitalSpaceLink() const {
    auto configuration = dependencies_->digitalSpaceConfiguration();
    // A missing configuration, a missing base link and an empty one all mean there is no home
    // link.
    if (!configuration || !configuration->links.homeDigitalSpace || configuration->links.homeDigitalSpace->empty())
        return std::nullopt;
    auto shop = dependencies_->digitalSpaceShop();
    if (!shop || !shop->id) return std::nullopt;
    // The shop id goes in percent-encoded: an id from the back end can neither end the address's
    // value nor add a parameter or a path of its own.
    return RovadaCore::DigitalSpaceLink::link(*configuration->links.homeDigitalSpace, *shop->id) +
           std::string(trackingSuffix) + RovadaCore::DigitalSpaceLink::encodedShopId(*shop->id);
}

void ContentItemCaptionProvider::digitalSpaceHomeURL(LinkCompletion completion) {
    auto shop = dependencies_->digitalSpaceShop();
    if (!shop || !shop->id) return;
    auto link = homeDigitalSpaceLink();
    // homeDigitalSpaceLink accepts a shop id that is present but empty, so that case is stopped
    // here before a link is requested. The completion runs only once a long link exists.
    if (!link || shop->id->empty()) return;
    service_->fetchShortenLink(*link, *shop->id, [link = *link, completion](auto result) {
        completion(result.isSuccess() ? result.value().link : link);
    });
}

}  // namespace RovadaKeyboard
