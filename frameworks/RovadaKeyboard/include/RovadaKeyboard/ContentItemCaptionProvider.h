// ContentItemCaptionProvider.h — the text a content item types into the host's field (its
// text, its video link, or a magazine's sharing text and short link) and the consultant's
// digital-space home link.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Result.h>

#include <RovadaCore/DigitalSpaceLink.h>

#include <RovadaKeyboard/ContentItem.h>
#include <RovadaKeyboard/HomeContent.h>
#include <RovadaKeyboard/KeyboardServices.h>

namespace RovadaKeyboard {

enum class ContentItemCaptionProviderError { invalidContentItemType, unableToGenerateLink, invalidVideoLink, emptyText };

// Where the provider reads the digital-space data, at every call.
class HasDigitalSpace {
public:
    virtual ~HasDigitalSpace() = default;
    virtual std::optional<DigitalSpaceConfiguration> digitalSpaceConfiguration() const = 0;
    virtual std::optional<DigitalSpaceShop> digitalSpaceShop() const = 0;
};

// The keyboard's store.
class StoreDigitalSpace final : public HasDigitalSpace {
public:
    std::optional<DigitalSpaceConfiguration> digitalSpaceConfiguration() const override;
    std::optional<DigitalSpaceShop> digitalSpaceShop() const override;
};

class ContentItemCaptionProviderProtocol {
public:
    using CaptionCompletion = std::function<void(sdk::Result<std::string, ContentItemCaptionProviderError>)>;
    using LinkCompletion = std::function<void(std::string)>;
    virtual ~ContentItemCaptionProviderProtocol() = default;
    // Synchronous for texts, videos and every error; on the main queue after the short link
    // for magazines.
    virtual void caption(const ContentItem& item, CaptionCompletion completion) = 0;
    // The short home link (the long one when shortening fails), on the main queue; never
    // called without a shop id, a template, or with an empty shop id.
    virtual void digitalSpaceHomeURL(LinkCompletion completion) = 0;
};

class ContentItemCaptionProvider final : public ContentItemCaptionProviderProtocol {
public:
    static constexpr std::string_view placeholder = RovadaCore::DigitalSpaceLink::placeholder;
    static constexpr std::string_view trackingSuffix =
        "&utm_source=rovada&utm_medium=compartilhamento_teclado&utm_term=";

    ContentItemCaptionProvider(std::shared_ptr<HasDigitalSpace> dependencies, std::shared_ptr<ShortenLinkServicing> service)
        : dependencies_(std::move(dependencies)), service_(std::move(service)) {}

    void caption(const ContentItem& item, CaptionCompletion completion) override;
    void digitalSpaceHomeURL(LinkCompletion completion) override;

    // The template with the shop id in place of the placeholder, then the tracking suffix and
    // the id again; the id is percent-encoded wherever it is put. Nothing without a template or id.
    std::optional<std::string> homeDigitalSpaceLink() const;

private:
    void magazineCaption(const ContentItem& item, CaptionCompletion completion);

    std::shared_ptr<HasDigitalSpace> dependencies_;
    std::shared_ptr<ShortenLinkServicing> service_;
};

}  // namespace RovadaKeyboard
