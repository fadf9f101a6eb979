// ShowcaseImages.cpp — decoding the bundle's pictures once.
#include "Foundation/ShowcaseImages.h"

#include <map>
#include <mutex>
#include <string>

#include <sdk/media/ImageDecoder.h>

#include "Foundation/ShowcaseBundle.h"

namespace VizShowcase {

// Decodes a picture from the bundle at its first request and then serves it from a map shared by
// the process. templated() and the placeholder go through named(), whose lock is held while
// decoding, so threads asking for one name at once decode it once.
sdk::Image ShowcaseImages::named(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, sdk::Image, std::less<>> cache;
    std::lock_guard lock(mutex);
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    sdk::Image image;
    if (auto data = ShowcaseBundle::bundle().contents(name, "png", "Images"))
        if (auto decoded = sdk::ImageDecoder::decode(*data)) image = *decoded;
    // The empty image of a failed lookup is stored too, so that name is not tried again.
    cache.emplace(std::string(name), image);
    return image;
}

sdk::Image ShowcaseImages::templated(std::string_view name) {
    return named(name).withRenderingMode(sdk::Image::RenderingMode::alwaysTemplate);
}

const sdk::Image& ShowcaseImages::productPlaceholderImage() {
    static const sdk::Image image = templated(productPlaceholder);
    return image;
}

}  // namespace VizShowcase
