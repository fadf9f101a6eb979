// ZVContentImageLoader.cpp — decoded pictures for the content screens.
#include "features/content/media/ZVContentImageLoader.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/media/ImageDecoder.h>

#include "features/content/ZVContentEnvironment.h"

namespace Zadovov {

ZVContentImageLoader& ZVContentImageLoader::shared() {
    static ZVContentImageLoader loader;
    return loader;
}

ZVContentImageLoader::ZVContentImageLoader(std::size_t memoryLimit) : limit_(memoryLimit) {}

std::optional<sdk::Image> ZVContentImageLoader::cachedImage(const std::string& url) const {
    for (const auto& [key, image] : lru_)
        if (key == url) return image;
    return std::nullopt;
}

void ZVContentImageLoader::remember(const std::string& url, const sdk::Image& image) {
    lru_.remove_if([&](const auto& entry) { return entry.first == url; });
    lru_.emplace_front(url, image);
    while (lru_.size() > limit_) lru_.pop_back();
}

void ZVContentImageLoader::clear() { lru_.clear(); }

void ZVContentImageLoader::load(const std::string& url, Completion completion) {
    if (auto hit = cachedImage(url)) {
        sdk::DispatchQueue::main().async([completion, image = *hit] { completion(image); });
        return;
    }
    auto& waiters = waiting_[url];
    waiters.push_back(std::move(completion));
    if (waiters.size() > 1) return;
    auto finish = [this, url](std::optional<sdk::Image> image) {
        if (image) remember(url, *image);
        auto it = waiting_.find(url);
        if (it == waiting_.end()) return;
        auto completions = std::move(it->second);
        waiting_.erase(it);
        for (auto& c : completions)
            if (c) c(image);
    };
    auto& environment = ZVContentEnvironment::shared();
    if (!environment.downloadFile) return finish(std::nullopt);
    environment.downloadFile(url, [finish, url](std::optional<sdk::Data> data) {
        if (!data) return finish(std::nullopt);
        // Decoding takes a while for large pictures: a background queue does it.
        sdk::DispatchQueue::global().async([finish, url, bytes = std::move(*data)] {
            auto image = sdk::ImageDecoder::decode(bytes);
            if (image) image->assetName = url;
            sdk::DispatchQueue::main().async([finish, image = std::move(image)] { finish(image); });
        });
    });
}

void ZVContentImageLoader::setImage(const std::shared_ptr<sdk::ImageView>& view, const std::string& url, Completion completion) {
    if (!view) return;
    wanted_[view.get()] = url;
    std::weak_ptr<sdk::ImageView> weak = view;
    load(url, [this, weak, url, completion](std::optional<sdk::Image> image) {
        auto view = weak.lock();
        if (view) {
            auto it = wanted_.find(view.get());
            if (it != wanted_.end() && it->second == url) {
                wanted_.erase(it);
                if (image) view->setImage(*image);
            }
        }
        if (completion) completion(image);
    });
}

}  // namespace Zadovov
