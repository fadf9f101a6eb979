// ImageLoader.cpp — downloading, caching and handing out images.
#include <sdk/ui/ImageLoader.h>

#include <cstdio>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/net/URLSession.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/ImageData.h>
#include <sdk/ui/ImageView.h>

namespace sdk {

namespace image_loader {
namespace {

// Fetches images by address through three stages: a memory cache, files on disk, then the network.
// load answers from memory or joins the callers waiting for that address; the first of them starts
// the disk read, and a miss there leads to download. Both routes end in finish, which fills the
// memory cache and calls the waiters. Decoding and file work run on background queues, while the
// caches' bookkeeping and the waiting list have no lock and belong to the main queue.
Error loaderError(long code, std::string description) {
    return Error{std::string(ImageLoader::errorDomain), code, std::move(description), {}};
}

// What an image costs the memory cache: its pixels, and a little for a named one.
std::size_t costOf(const Image& image) { return image.rgba.size() + image.assetName.size() + 64; }

}  // namespace
}  // namespace image_loader


ImageLoader& ImageLoader::shared() {
    // The loader is not destroyed, so its pending work stays valid until the process ends. The
    // null session makes download use the shared one.
    static ImageLoader* loader = new ImageLoader(nullptr, FileManager::cachesDirectory() + "/images");
    return *loader;
}

ImageLoader::ImageLoader(std::shared_ptr<URLSession> session, std::string diskDirectory, std::size_t memoryByteLimit)
    : session_(std::move(session)), disk_(std::move(diskDirectory)), limit_(memoryByteLimit),
      alive_(std::make_shared<bool>(true)) {
    // Short of memory, the decoded pixels go: they come back from the disk cache when asked for.
    NotificationCenter::defaultCenter().addObserver(this, std::string(Application::didReceiveMemoryWarningNotification),
                                                    [this](const Notification&) { clearMemoryCache(); });
}

ImageLoader::~ImageLoader() {
    NotificationCenter::defaultCenter().removeObserver(this);
    *alive_ = false;
    // Reads and downloads still on their way end here: their callers still hear once, as cancelled.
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
    // Read as unsigned: a signed char would extend bytes from 0x80 up with ones and change the
    // name of the file.
    for (unsigned char c : url) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char name[32];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(h));
    return disk_ + "/" + name;
}

void ImageLoader::remember(const std::string& url, const Image& image) {
    // The old entry goes first, so its cost leaves bytes_ before it is replaced. This also happens
    // when the new image then proves too large to keep.
    if (auto it = index_.find(url); it != index_.end()) {
        bytes_ -= image_loader::costOf(it->second->second);
        lru_.erase(it->second);
        index_.erase(it);
    }
    // An image with 40000 bytes of rgba and a 30-character name costs 40094.
    const std::size_t cost = image_loader::costOf(image);
    if (cost > limit_) return;  // larger than the whole cache: handed out, not kept
    lru_.emplace_front(url, image);
    index_[url] = lru_.begin();
    bytes_ += cost;
    // The least recently used go first until the pixels fit.
    while (bytes_ > limit_ && !lru_.empty()) {
        bytes_ -= image_loader::costOf(lru_.back().second);
        // The key is read from the list node, so the index entry must go before pop_back destroys
        // it.
        index_.erase(lru_.back().first);
        lru_.pop_back();
    }
}

std::optional<Image> ImageLoader::cachedImage(const std::string& url) {
    auto it = index_.find(url);
    if (it == index_.end()) return std::nullopt;
    // Moves the node to the front as the most recently used. A splice keeps list iterators valid,
    // so the index needs no update.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->second;
}

void ImageLoader::clearMemoryCache() {
    // Waiting callers are left alone; a load under way still finishes and puts its image back in
    // memory.
    lru_.clear();
    index_.clear();
    bytes_ = 0;
}

void ImageLoader::clearDiskCache() {
    if (!disk_.empty()) FileManager::removeItem(disk_);
}

void ImageLoader::finish(const std::string& url, const Result<Image, Error>& result) {
    auto it = waiting_.find(url);
    if (it == waiting_.end()) return;
    // The waiters are taken out before any of them runs, because a completion may call load for
    // the same address and change the map. After a success such a call finds the image in memory;
    // after a failure it starts a new attempt.
    auto completions = std::move(it->second);
    waiting_.erase(it);
    if (result.isSuccess()) remember(url, result.value());
    for (auto& c : completions) {
        if (c) c(result);
    }
}

void ImageLoader::load(const std::string& url, Completion completion) {
    if (auto hit = cachedImage(url)) {
        // Even a hit is answered through the main queue, so the completion runs later and not
        // inside the call to load.
        if (completion) DispatchQueue::main().async([c = std::move(completion), hit = std::move(*hit)] { c(hit); });
        return;
    }
    auto parsed = URL::fromString(url);
    if (!parsed || url.empty()) {
        if (completion) {
            DispatchQueue::main().async([c = std::move(completion), url] {
                c(failure(image_loader::loaderError(badURLError, "Not a URL: " + url)));
            });
        }
        return;
    }
    auto& waiters = waiting_[url];
    // An empty completion is stored as well, since the list's length shows whether a load is
    // running. Of three calls for one address, the first sees length 1 and starts the work, the
    // others see 2 and 3 and return, and one finish answers them.
    waiters.push_back(std::move(completion));
    if (waiters.size() > 1) return;  // already on its way
    if (disk_.empty()) return download(url);
    // The disk cache is read and its bytes decoded off the main queue; only a miss goes out.
    std::weak_ptr<bool> alive = alive_;
    // The path is worked out here, in the capture, so the background job does not read the
    // loader's members.
    DispatchQueue::global().async([this, alive, url, path = diskPath(url)] {
        std::optional<Image> found;
        if (auto bytes = FileManager::contents(path)) found = image::decode(*bytes);
        DispatchQueue::main().async([this, alive, url, found = std::move(found)]() mutable {
            auto live = alive.lock();
            if (!live || !*live) return;
            // A missing file and one that does not decode are treated alike: both go to the
            // network.
            if (!found) return download(url);
            found->assetName = url;
            finish(url, *found);
        });
    });
}

void ImageLoader::download(const std::string& url) {
    auto parsed = URL::fromString(url);
    if (!parsed) return finish(url, failure(image_loader::loaderError(badURLError, "Not a URL: " + url)));
    // Counts requests started, whatever their outcome; answers from memory or disk do not count.
    ++networkLoads_;
    auto session = session_ ? session_ : URLSession::sharedPointer();
    std::weak_ptr<bool> alive = alive_;
    // Copied so that the background work can use them without reaching into the loader, which may
    // be gone by then.
    const std::string disk = disk_;
    const std::string path = disk_.empty() ? std::string{} : diskPath(url);
    URLRequest request(*parsed);
    request.maximumBodyLength = URLBodyLimit::picture;  // a longer answer is no picture
    auto task = session->dataTask(std::move(request), [this, alive, url, disk, path](std::optional<Data> data,
                                                                         std::shared_ptr<const URLResponse> response,
                                                                         std::optional<Error> error) {
        // Decoding and writing the disk cache happen on a background queue, not on the session's
        // own; the answer goes to the main queue, where the loader's state lives.
        auto answer = [url, disk, path](const std::optional<Data>& data, const std::shared_ptr<const URLResponse>& response,
                                        const std::optional<Error>& error) -> Result<Image, Error> {
            if (error) return failure(*error);
            // Only HTTP answers have a status to check. A 404 fails here, before its body is
            // decoded, while a 204 passes and fails below for want of an image.
            if (auto http = std::dynamic_pointer_cast<const HTTPURLResponse>(response)) {
                int status = http->statusCode();
                if (status < 200 || status > 299) {
                    return failure(image_loader::loaderError(badStatusError, "Status " + std::to_string(status)));
                }
            }
            auto img = data ? image::decode(*data) : std::nullopt;
            if (!img) return failure(image_loader::loaderError(notAnImageError, "Not an image: " + url));
            img->assetName = url;
            // Written only after the bytes have decoded, and in their downloaded form, not as
            // pixels. The outcome of the write is not looked at, so a full disk does not fail the
            // load. Creating the directory each time also restores it after clearDiskCache.
            if (!path.empty() && FileManager::createDirectory(disk)) {
                FileManager::writeAtomically(path, std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
            }
            return std::move(*img);
        };
        DispatchQueue::global().async([this, alive, url, answer, data = std::move(data), response,
                                       error = std::move(error)]() mutable {
            // The call to answer sits in the capture list and so runs here, on the background
            // queue; inside the lambda's body it would decode on the main queue.
            DispatchQueue::main().async([this, alive, url, result = answer(data, response, error)] {
                auto live = alive.lock();
                if (!live || !*live) return;
                finish(url, result);
            });
        });
    });
    task->resume();
}

void ImageLoader::setImage(const std::shared_ptr<ImageView>& view, const std::string& url,
                           std::optional<Image> placeholder, Completion completion) {
    if (!view) return;
    // Marks which picture the view now wants, before the load begins. If a reused view asks for A
    // and then B, a late A finds B here and is not shown.
    view->imageURL = url;
    if (placeholder) view->setImage(placeholder);
    // Held weakly, so a slow download does not keep a discarded view alive. The completion is
    // still called when the view has gone or moved on.
    std::weak_ptr<ImageView> weak = view;
    load(url, [weak, url, completion = std::move(completion)](const Result<Image, Error>& result) {
        auto v = weak.lock();
        if (v && v->imageURL == url && result.isSuccess()) v->setImage(result.value());
        if (completion) completion(result);
    });
}

}  // namespace sdk
