// ContentItemUse.cpp — typing captions and copying pictures.
#include <RovadaKeyboard/ContentItemUse.h>

#include <sdk/media/ImageDecoder.h>

namespace RovadaKeyboard {

// Puts one content item to use: pictures are downloaded, checked and placed on the pasteboard,
// while other items become a caption typed into the document. Progress and failures go out through
// optional callbacks that carry the item's position. One download is tracked at a time, and a new
// use cancels the one before it.
void PasteboardProxy::setImageFrom(const sdk::Data& data, PasteboardType type) {
    if (type == PasteboardType::gif) {
        // GIF bytes are stored as received, which preserves the animation that a single decoded
        // image would lose.
        setData(data, std::string(gifTypeIdentifier));
    } else {
        // The pixel limit is the same one isUsablePicture applies, so data that passed that check
        // meets the same bound here.
        setImage(sdk::ImageDecoder::decode(data, ContentItemUse::maxPicturePixelCount));
    }
}

ContentItemUse::ContentItemUse(std::shared_ptr<ContentItemCaptionProviderProtocol> captionProvider,
                               std::shared_ptr<ContentSectionServicing> service, std::shared_ptr<PasteboardProxy> pasteboard,
                               std::shared_ptr<TextDocumentProxy> textDocumentProxy)
    : captionProvider_(std::move(captionProvider)), service_(std::move(service)), pasteboard_(std::move(pasteboard)),
      textDocumentProxy_(std::move(textDocumentProxy)) {}

// Pending callbacks hold a weak pointer to alive_ and test whether it has expired, because they
// also capture a raw this that must not be used after destruction.
ContentItemUse::~ContentItemUse() {
    *alive_ = false;
    if (dataTask_) dataTask_->cancel();
}

// The status is tested first, so the body of a failed response is not decoded at all. The decoded
// picture is thrown away; this just answers yes or no.
bool ContentItemUse::isUsablePicture(const DownloadedData& downloaded, PasteboardType type) {
    if (!downloaded.isSuccessfulStatus()) return false;
    if (type == PasteboardType::gif) return sdk::ImageDecoder::decodeGIF(downloaded.data, maxPicturePixelCount).has_value();
    return sdk::ImageDecoder::decode(downloaded.data, maxPicturePixelCount).has_value();
}

void ContentItemUse::use(const ContentItem& item, int position) {
    // Cancelling comes before the type is looked at, so choosing a text item also stops a picture
    // download still in progress.
    if (dataTask_) dataTask_->cancel();
    dataTask_.reset();
    if (item.type == ContentItemType::image || item.type == ContentItemType::gif) {
        downloadImage(item, position);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    captionProvider_->caption(item, [this, alive](sdk::Result<std::string, ContentItemCaptionProviderError> caption) {
        if (alive.expired()) return;
        if (!caption) {
            if (onCaptionError) onCaptionError(caption.error());
            return;
        }
        if (textDocumentProxy_) textDocumentProxy_->insertText(caption.value());
    });
}

void ContentItemUse::downloadImage(const ContentItem& item, int position) {
    // Without a parsable imageFull the call ends before onLoading, so no loading state is left to
    // undo.
    if (!item.imageFull) return;
    auto url = sdk::URL::fromString(*item.imageFull);
    if (!url) return;
    const PasteboardType type = item.type == ContentItemType::gif ? PasteboardType::gif : PasteboardType::image;
    if (onLoading) onLoading(position, true);
    std::weak_ptr<bool> alive = alive_;
    dataTask_ = service_->downloadData(*url, [this, alive, position, type](sdk::Result<DownloadedData, sdk::Error> result) {
        // This test must stay first, since each line after it reaches members through this.
        if (alive.expired()) return;
        if (onLoading) onLoading(position, false);
        if (!result) {
            if (onPictureError) onPictureError(position, PictureError::transport);
            return;
        }
        const auto& downloaded = result.value();
        if (!isUsablePicture(downloaded, type)) {
            // The pasteboard keeps what it held.
            if (onPictureError)
                onPictureError(position, downloaded.isSuccessfulStatus() ? PictureError::notAPicture : PictureError::failedStatus);
            return;
        }
        pasteboard_->setImageFrom(downloaded.data, type);
        if (onContentCopied) onContentCopied(position);
    });
}

}  // namespace RovadaKeyboard
