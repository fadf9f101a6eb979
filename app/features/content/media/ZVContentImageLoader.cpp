// ZVContentImageLoader.cpp — the content screens' pictures over the sdk image loader.
#include "features/content/media/ZVContentImageLoader.h"

namespace Zadovov {

// Adapts the sdk image loader to a picture-or-nothing answer: both asynchronous calls fold the
// sdk's result into an optional, so a failure arrives as nullopt without its reason. One
// process-wide instance is made on first use, and each call asks for the underlying loader anew,
// so a replaced loader serves the next call.
ZVContentImageLoader& ZVContentImageLoader::shared() {
    static ZVContentImageLoader loader;
    return loader;
}

void ZVContentImageLoader::load(const std::string& url, Completion completion) {
    loader().load(url, [completion = std::move(completion)](const sdk::Result<sdk::Image, sdk::Error>& result) {
        if (completion) completion(result ? std::optional<sdk::Image>(result.value()) : std::nullopt);
    });
}

void ZVContentImageLoader::setImage(const std::shared_ptr<sdk::ImageView>& view, const std::string& url, Completion completion) {
    // A null view returns without running the completion.
    if (!view) return;
    loader().setImage(view, url, std::nullopt, [completion = std::move(completion)](const sdk::Result<sdk::Image, sdk::Error>& result) {
        if (completion) completion(result ? std::optional<sdk::Image>(result.value()) : std::nullopt);
    });
}

std::optional<sdk::Image> ZVContentImageLoader::cachedImage(const std::string& url) const { return loader().cachedImage(url); }

void ZVContentImageLoader::clear() { loader().clearMemoryCache(); }

}  // namespace Zadovov
