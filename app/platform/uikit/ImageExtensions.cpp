// ImageExtensions.cpp — codes through the generator filters, and the image download.
#include "platform/uikit/ImageExtensions.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/media/CodeGenerator.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLSession.h>
#include <sdk/ui/ImageData.h>

namespace Zadovov {
namespace {

// Turns text into barcode and QR images through a named generator filter, and downloads pictures.
// Both codes share one path: text to ASCII bytes, bytes to the filter, output scaled; a failing
// step ends it with no image. The download reports every outcome, a bad address included, through
// one helper that calls the completion on the main queue.
std::optional<sdk::Data> asciiBytes(std::string_view text) {
    sdk::Data bytes;
    // The byte is read as unsigned because a plain char may be signed, and bytes above 0x7f would
    // then be negative and pass the test. One such byte, as in the UTF-8 form of "é", refuses the
    // whole text.
    for (unsigned char c : text) {
        if (c > 0x7f) return std::nullopt;
        bytes.push_back(c);
    }
    return bytes;
}

std::optional<sdk::Image> generate(std::string_view filterName, std::string_view text, int sx, int sy) {
    auto bytes = asciiBytes(text);
    if (!bytes) return std::nullopt;
    auto filter = sdk::CIFilter::named(filterName);
    if (!filter) return std::nullopt;
    filter->setValue(*bytes, "inputMessage");
    auto output = filter->outputImage();
    if (!output) return std::nullopt;
    return sdk::ImageCodec::scaled(*output, sx, sy);
}

}  // namespace

std::optional<sdk::Image> barcode(std::string_view from) {
    return generate(sdk::CIFilter::code128BarcodeGenerator, from, 10, 20);
}

std::optional<sdk::Image> qrCode(std::string_view from) { return generate(sdk::CIFilter::qrCodeGenerator, from, 10, 10); }

void downloadImage(const std::string& from,
                   std::function<void(std::optional<sdk::Image>, std::optional<sdk::Error>)> completion,
                   std::shared_ptr<sdk::URLSession> session) {
    // Holds its own copy of the completion, since the answer comes after downloadImage has
    // returned.
    auto finish = [completion](std::optional<sdk::Image> image, std::optional<sdk::Error> error) {
        if (!completion) return;
        sdk::DispatchQueue::main().async([completion, image = std::move(image), error = std::move(error)] {
            completion(image, error);
        });
    };
    auto url = sdk::URL::fromString(from);
    if (!url) {
        sdk::Error error;
        error.domain = "NSURLErrorDomain";
        error.code = -1000;
        error.localizedDescription = "bad URL";
        finish(std::nullopt, error);
        return;
    }
    // The limited session and a picture's body limit keep an endless, trickling or oversized
    // answer from exhausting memory or holding the download for ever.
    if (!session) session = sdk::URLSession::limitedPointer();
    sdk::URLRequest request(*url);
    request.maximumBodyLength = sdk::URLBodyLimit::picture;
    auto task = session->dataTask(std::move(request), [finish](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse>,
                                                 std::optional<sdk::Error> error) {
        // An error wins over data that came with it, so a partly received body is not decoded.
        if (data && !error) {
            // PNG, JPEG or GIF, decoded into the pixels the image views draw.
            if (auto image = sdk::image::decode(*data)) {
                finish(std::move(image), std::nullopt);
                return;
            }
        }
        // Data that does not decode arrives here with no error, so the completion can get neither
        // image nor error and has to handle that.
        finish(std::nullopt, error);
    });
    // The task does not start until it is resumed.
    task->resume();
}

}  // namespace Zadovov
