// ZVContentImageLoader.h — the content screens' pictures through the sdk image loader (which
// fetches, decodes off the main queue and keeps them in its bounded memory and disk caches),
// answered the way the content screens want them: a picture or nothing, once, on the main queue.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Image.h>
#include <sdk/ui/ImageLoader.h>
#include <sdk/ui/ImageView.h>

namespace Zadovov {

class ZVContentImageLoader {
public:
    using Completion = std::function<void(std::optional<sdk::Image>)>;
    static ZVContentImageLoader& shared();
    // Over `loader`; nullptr: the shared sdk loader.
    explicit ZVContentImageLoader(sdk::ImageLoader* loader = nullptr) : loader_(loader) {}

    // The decoded picture of `url`, once, on the main queue; nothing when it cannot be had.
    void load(const std::string& url, Completion completion);
    // Sets the picture on the view when it arrives, unless the view asked for another since.
    void setImage(const std::shared_ptr<sdk::ImageView>& view, const std::string& url, Completion completion = nullptr);
    std::optional<sdk::Image> cachedImage(const std::string& url) const;
    // Forgets the pictures kept in memory.
    void clear();
    // Replaces the loader (tests); nullptr: the shared sdk loader again.
    void setLoader(sdk::ImageLoader* loader) { loader_ = loader; }

private:
    sdk::ImageLoader& loader() const { return loader_ ? *loader_ : sdk::ImageLoader::shared(); }
    sdk::ImageLoader* loader_;
};

}  // namespace Zadovov
