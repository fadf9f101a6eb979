// ZVContentImageLoader.h — the content screens' pictures: fetched through the URL session off
// the main queue, decoded into pixels on a background queue, kept in a small memory cache, and
// handed to an image view (or a completion) on the main queue.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/ui/ImageView.h>

namespace Zadovov {

class ZVContentImageLoader {
public:
    using Completion = std::function<void(std::optional<sdk::Image>)>;
    static ZVContentImageLoader& shared();
    explicit ZVContentImageLoader(std::size_t memoryLimit = 60);

    // The decoded picture of `url`, once, on the main queue; nothing when it cannot be had.
    void load(const std::string& url, Completion completion);
    // Sets the picture on the view when it arrives, unless the view asked for another since.
    void setImage(const std::shared_ptr<sdk::ImageView>& view, const std::string& url, Completion completion = nullptr);
    std::optional<sdk::Image> cachedImage(const std::string& url) const;
    void clear();

private:
    void remember(const std::string& url, const sdk::Image& image);
    std::size_t limit_;
    std::list<std::pair<std::string, sdk::Image>> lru_;
    std::map<std::string, std::vector<Completion>> waiting_;
    std::map<const sdk::ImageView*, std::string> wanted_;
};

}  // namespace Zadovov
