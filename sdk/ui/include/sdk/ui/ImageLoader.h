// ImageLoader.h — images from URLs through the sdk URL session, with a memory and a disk cache.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Image.h>
#include <sdk/foundation/Result.h>

namespace sdk {

class URLSession;
class ImageView;

class ImageLoader {
public:
    using Completion = std::function<void(const Result<Image, Error>& result)>;
    static constexpr std::string_view errorDomain = "sdk.ImageLoader";
    static constexpr long badStatusError = 1;      // the server answered outside 200-299
    static constexpr long notAnImageError = 2;     // the bytes are no image that decodes
    static constexpr long badURLError = 3;
    // The decoded pixels the memory cache keeps at most, as a phone's image cache would: about a
    // screenful of thumbnails at the phone's scale (what is on screen is held by its views; the
    // cache keeps what was just shown for the way back). A picture larger than the whole limit is
    // handed out but not kept. A memory warning empties the memory cache; the disk cache stays.
    static constexpr std::size_t defaultMemoryByteLimit = std::size_t{4} * 1024 * 1024;

    // The shared loader: the shared session, disk cache under <data root>/Library/Caches/images.
    static ImageLoader& shared();
    // `session` nullptr: the shared session; `diskDirectory` empty: no disk cache.
    ImageLoader(std::shared_ptr<URLSession> session, std::string diskDirectory,
                std::size_t memoryByteLimit = defaultMemoryByteLimit);
    ~ImageLoader();

    // Memory cache, then disk cache, then the network; `completion` runs once on the main queue
    // with the decoded pixels. The disk is read and the bytes decoded off the main queue; the
    // disk cache keeps the encoded bytes. Requests for a URL already on its way share the one
    // read and download. Call on the main thread.
    void load(const std::string& url, Completion completion);
    // Sets `placeholder` now and the image once it arrives (unless the view asked for another URL since).
    void setImage(const std::shared_ptr<ImageView>& view, const std::string& url,
                  std::optional<Image> placeholder = std::nullopt, Completion completion = nullptr);
    std::optional<Image> cachedImage(const std::string& url);
    void clearMemoryCache();
    void clearDiskCache();
    std::size_t networkLoads() const { return networkLoads_; }
    // The decoded bytes the memory cache holds now, and how many images.
    std::size_t memoryCacheBytes() const { return bytes_; }
    std::size_t memoryCacheCount() const { return lru_.size(); }
    std::size_t memoryByteLimit() const { return limit_; }

private:
    void remember(const std::string& url, const Image& image);
    std::string diskPath(const std::string& url) const;
    void finish(const std::string& url, const Result<Image, Error>& result);
    void download(const std::string& url);

    std::shared_ptr<URLSession> session_;
    std::string disk_;
    std::size_t limit_;
    std::size_t bytes_ = 0;
    std::list<std::pair<std::string, Image>> lru_;
    std::map<std::string, std::list<std::pair<std::string, Image>>::iterator> index_;
    std::map<std::string, std::vector<Completion>> waiting_;
    std::size_t networkLoads_ = 0;
    std::shared_ptr<bool> alive_;
};

}  // namespace sdk
