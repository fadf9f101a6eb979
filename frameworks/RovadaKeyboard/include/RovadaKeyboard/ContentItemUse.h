// ContentItemUse.h — what a tap on a content item does: texts, videos and magazines type their
// caption through the text proxy; images and gifs are downloaded and put on the pasteboard.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <sdk/system/Pasteboard.h>

#include <RovadaKeyboard/ContentItemCaptionProvider.h>
#include <RovadaKeyboard/KeyboardServices.h>
#include <RovadaKeyboard/TextDocumentProxy.h>

namespace RovadaKeyboard {

enum class PasteboardType { image, gif };

// The pasteboard the keyboard writes pictures to.
class PasteboardProxy {
public:
    static constexpr std::string_view gifTypeIdentifier = "com.compuserve.gif";
    virtual ~PasteboardProxy() = default;
    virtual void setImage(std::optional<sdk::Image> image) = 0;
    virtual void setData(sdk::Data data, const std::string& pasteboardType) = 0;
    // A gif: the unchanged bytes under gifTypeIdentifier; an image: the picture the bytes decode
    // to (none when they do not).
    void setImageFrom(const sdk::Data& data, PasteboardType type);
};

// The general pasteboard.
class GeneralPasteboard final : public PasteboardProxy {
public:
    void setImage(std::optional<sdk::Image> image) override { sdk::Pasteboard::general().setImage(std::move(image)); }
    void setData(sdk::Data data, const std::string& type) override { sdk::Pasteboard::general().setData(std::move(data), type); }
};

// Why a picture did not reach the pasteboard.
enum class PictureError { failedStatus, notAPicture, transport };

class ContentItemUse {
public:
    ContentItemUse(std::shared_ptr<ContentItemCaptionProviderProtocol> captionProvider,
                   std::shared_ptr<ContentSectionServicing> service, std::shared_ptr<PasteboardProxy> pasteboard,
                   std::shared_ptr<TextDocumentProxy> textDocumentProxy);
    ~ContentItemUse();

    // Cancels a picture still on its way, then uses the item at `position`.
    void use(const ContentItem& item, int position);

    std::function<void(int position, bool loading)> onLoading;
    std::function<void(int position)> onContentCopied;
    std::function<void(ContentItemCaptionProviderError)> onCaptionError;
    std::function<void(int position, PictureError)> onPictureError;

    // The most pixels a picture the keyboard copies may have: the keyboard runs in a process
    // with little memory, so 2048 × 2048 (16 MiB as RGBA), well under the application's limit.
    static constexpr std::size_t maxPicturePixelCount = std::size_t{2048} * 2048;

    // A picture counts only with a 2xx answer whose bytes decode as PNG, JPEG or GIF (a gif
    // must be a GIF) within maxPicturePixelCount.
    static bool isUsablePicture(const DownloadedData& downloaded, PasteboardType type);

private:
    void downloadImage(const ContentItem& item, int position);

    std::shared_ptr<ContentItemCaptionProviderProtocol> captionProvider_;
    std::shared_ptr<ContentSectionServicing> service_;
    std::shared_ptr<PasteboardProxy> pasteboard_;
    std::shared_ptr<TextDocumentProxy> textDocumentProxy_;
    std::shared_ptr<sdk::URLSessionDataTask> dataTask_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace RovadaKeyboard
