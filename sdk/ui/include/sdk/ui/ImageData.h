// ImageData.h — images from encoded bytes: their pixels decoded, or the size their header declares.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>

namespace sdk::image {

// The picture encoded bytes hold (PNG, JPEG, a GIF's first frame), decoded into pixels, at
// `scale` pixels a point; nullopt when they do not decode. The decoders are loaded the first
// time a picture is decoded. A large picture takes a while: call it off the main queue.
std::optional<Image> decode(const std::vector<std::uint8_t>& data, double scale = 1);
// The size alone that a known kind's header declares (PNG, JPEG, GIF, WebP), as an image with
// no pixels named "data:WxH"; nullopt when the bytes are no known image.
std::optional<Image> headerImage(const std::vector<std::uint8_t>& data, double scale = 1);

// The point size of a named image of the application's bundles (or the frameworks' beside
// it), from its PNG's header; nullopt when the bundles hold no such image.
std::optional<Size> bundledSize(const std::string& name);

// ImageView::setImageData shows the size the header declares at once; the pixels, decoded off
// the main queue, follow on the main queue unless the view was given another image, bytes or
// URL meanwhile.

}  // namespace sdk::image
