// ImageExtensions.h — a payment reference as a Code 128 bar code, a text as a QR code, and an
// image downloaded from an address.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Image.h>

namespace sdk {
class URLSession;
}

namespace Zadovov {

// The generator's image scaled 10 across and 20 down; nothing for a text that is not ASCII.
std::optional<sdk::Image> barcode(std::string_view from);
// The generator's image scaled 10 both ways; nothing for a text that is not ASCII.
std::optional<sdk::Image> qrCode(std::string_view from);
// A GET of the address on the session (the shared one by default); the completion runs once on
// the main queue: the image, or no image and the task's error (none when the data is no image).
void downloadImage(const std::string& from,
                   std::function<void(std::optional<sdk::Image>, std::optional<sdk::Error>)> completion,
                   std::shared_ptr<sdk::URLSession> session = nullptr);

}  // namespace Zadovov
