// ImageLoader.cpp — downloading, caching and handing out images.
#include <sdk/ui/ImageLoader.h>

#include <cstdio>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/net/URLSession.h>
#include <sdk/ui/ImageView.h>

namespace sdk {

namespace {

Error loaderError(long code, std::string description) {
    return Error{std::string(ImageLoader::errorDomain), code, std::move(description), {}};
}

}  // namespace

ImageLoader& ImageLoader::shared() {
    static ImageLoader* loader = new ImageLoader(nullptr, FileManager::cachesDirectory() + "/images");
    return *loader;
}

ImageLoader::ImageLoader(std::shared_ptr<URLSession> session, std::string diskDirectory, std::size_t memoryLimit)
    : session_(std::move(session)), disk_(std::move(diskDirectory)), limit_(memoryLimit > 0 ? memoryLimit : 1),
      alive_(std::make_shared<bool>(true)) {}

ImageLoader::~ImageLoader() {
    *alive_ = false;
    // Downloads still on their way end here: their callers still hear once, as cancelled.
    for (auto& [url, completions] : waiting_) {
        Error cancelled{URLError::domain, URLError::cancelled, "cancelled", {}};
        for (auto& c : completions) {
            if (c) DispatchQueue::main().async([c = std::move(c), cancelled] { c(failure(cancelled)); });
        }
    }
}

std::string ImageLoader::diskPath(const std::string& url) const {
    // FNV-1a over the address names the file; the address itself never becomes a path.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : url) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
    return disk_ + "/" + name;
}

void ImageLoader::remember(const std::string& url, const Image& image) {
    if (auto it = index_.find(url); it != index_.end()) {
        lru_.erase(it->second);
        index_.erase(it);
    }
    lru_.emplace_front(url, image);
    index_[url] = lru_.begin();
    while (lru_.size() > limit_) {
        index_.erase(lru_.back().first);
        lru_.pop_back();
    }
}

std::optional<Image> ImageLoader::cachedImage(const std::string& url) {
    auto it = index_.find(url);
    if (it == index_.end()) return std::nullopt;
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->second;
}

void ImageLoader::clearMemoryCache() {
    lru_.clear();
    index_.clear();
}

void ImageLoader::clearDiskCache() {
    if (!disk_.empty()) FileManager::removeItem(disk_);
}

void ImageLoader::finish(const std::string& url, const Result<Image, Error>& result) {
    auto it = waiting_.find(url);
    if (it == waiting_.end()) return;
    auto completions = std::move(it->second);
    waiting_.erase(it);
    for (auto& c : completions) {
        if (c) c(result);
    }
}

void ImageLoader::load(const std::string& url, Completion completion) {
    auto post = [](Completion c, Result<Image, Error> r) {
        if (c) DispatchQueue::main().async([c = std::move(c), r = std::move(r)] { c(r); });
    };
    if (auto hit = cachedImage(url)) return post(std::move(completion), *hit);
    if (!disk_.empty()) {
        if (auto bytes = FileManager::contents(diskPath(url))) {
            if (auto img = image::fromData(*bytes)) {
                Image named = *img;
                named.assetName = url;
                remember(url, named);
                return post(std::move(completion), named);
            }
        }
    }
    auto parsed = URL::fromString(url);
    if (!parsed || url.empty()) {
        return post(std::move(completion), failure(loaderError(badURLError, "Not a URL: " + url)));
    }
    auto& waiters = waiting_[url];
    waiters.push_back(std::move(completion));
    if (waiters.size() > 1) return;  // already on its way
    ++networkLoads_;
    auto session = session_ ? session_ : URLSession::sharedPointer();
    std::weak_ptr<bool> alive = alive_;
    auto task = session->dataTask(*parsed, [this, alive, url](std::optional<Data> data,
                                                             std::shared_ptr<const URLResponse> response,
                                                             std::optional<Error> error) {
        DispatchQueue::main().async([this, alive, url, data = std::move(data), response, error = std::move(error)] {
            auto live = alive.lock();
            if (!live || !*live) return;
            if (error) return finish(url, failure(*error));
            if (auto http = std::dynamic_pointer_cast<const HTTPURLResponse>(response)) {
                int status = http->statusCode();
                if (status < 200 || status > 299) {
                    return finish(url, failure(loaderError(badStatusError, "Status " + std::to_string(status))));
                }
            }
            auto img = data ? image::fromData(*data) : std::nullopt;
            if (!img) return finish(url, failure(loaderError(notAnImageError, "Not an image: " + url)));
            Image named = *img;
            named.assetName = url;
            remember(url, named);
            if (!disk_.empty() && FileManager::createDirectory(disk_)) {
                FileManager::writeAtomically(diskPath(url),
                                             std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
            }
            finish(url, named);
        });
    });
    task->resume();
}

void ImageLoader::setImage(const std::shared_ptr<ImageView>& view, const std::string& url,
                           std::optional<Image> placeholder, Completion completion) {
    if (!view) return;
    view->imageURL = url;
    if (placeholder) view->setImage(placeholder);
    std::weak_ptr<ImageView> weak = view;
    load(url, [weak, url, completion = std::move(completion)](const Result<Image, Error>& result) {
        auto v = weak.lock();
        if (v && v->imageURL == url && result.isSuccess()) v->setImage(result.value());
        if (completion) completion(result);
    });
}

}  // namespace sdk
