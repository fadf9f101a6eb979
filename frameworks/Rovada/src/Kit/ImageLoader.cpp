// ImageLoader.cpp — cached, cancellable image downloads.
#include <Rovada/ImageLoader.h>

#include <array>
#include <cstdio>
#include <random>

#include <sdk/media/ImageDecoder.h>

namespace Rovada {
namespace {
// Serves images by URL, from a cache when it can and otherwise by a download that can be cancelled
// through a token. loadImage registers the token in a mutex-guarded map, starts the transfer and
// then stores its handle. The transfer callback removes the entry, decodes the data, caches the
// picture and reports the result. cancelLoad takes the same entry out and cancels its handle.
std::string newToken() {
    static std::mutex mutex;
    static std::mt19937_64 generator{std::random_device{}()};
    std::lock_guard lock(mutex);
    const auto high = generator();
    const auto low = generator();
    char text[40];
    // Lays the digits out as a version 4 UUID. The literal 4 is the version, and the fourth group
    // gets its top bits forced to binary 10: 0x4123 becomes 0xC123 with the OR, then 0x8123 with
    // the mask. The text is 36 characters plus the terminator, so it fits in 40.
    std::snprintf(text, sizeof text, "%08llX-%04llX-4%03llX-%04llX-%012llX",
                  static_cast<unsigned long long>(high >> 32), static_cast<unsigned long long>((high >> 16) & 0xFFFF),
                  static_cast<unsigned long long>(high & 0xFFF), static_cast<unsigned long long>((low >> 48) | 0x8000) & 0xBFFF,
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}
}  // namespace

std::shared_ptr<ImageLoader> ImageLoader::makeDefault() {
    return std::make_shared<ImageLoader>(std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault()),
                                         imageCache());
}

std::optional<std::string> ImageLoader::loadImage(const sdk::URL& url, Completion completion) {
    const auto key = url.absoluteString();
    if (auto cached = cache_.object(key)) {
        // On a cache hit the completion runs before loadImage returns, and nullopt says there is
        // nothing to cancel.
        if (completion) completion(*cached);
        return std::nullopt;
    }
    const auto token = newToken();
    auto state = state_;
    auto* cache = &cache_;
    // The entry goes in before the transfer starts; a transfer that ends before the handle is
    // stored has already removed it, and then the handle is not kept.
    {
        std::lock_guard lock(state->mutex);
        state->runningRequests[token] = nullptr;
    }
    auto task = httpAdapter_->dataTask(url, [state, cache, key, token, completion](
                                               sdk::Result<sdk::Data, RovadaCore::HttpAdapterError> result) {
        {
            // The inner scope releases the mutex before any completion runs, because a completion
            // may call back into the loader and std::mutex is not recursive.
            std::lock_guard ended(state->mutex);
            state->runningRequests.erase(token);
        }
        if (!result) {
            const auto kind = result.error().kind();
            // A cancelled transfer ends silently: its completion is not called.
            if (kind == RovadaCore::HttpAdapterError::Case::cancelled) return;
            if (completion) {
                completion(sdk::failure(kind == RovadaCore::HttpAdapterError::Case::noInternet
                                            ? RovadaCore::HttpAdapterError::noInternet()
                                            : RovadaCore::HttpAdapterError::unavailable()));
            }
            return;
        }
        auto picture = sdk::ImageDecoder::decode(result.value());
        if (!picture) {
            if (completion) completion(sdk::failure(RovadaCore::HttpAdapterError::unavailable()));
            return;
        }
        cache->setObject(*picture, key);
        if (completion) completion(std::move(*picture));
    });
    std::lock_guard lock(state->mutex);
    if (auto entry = state->runningRequests.find(token); entry != state->runningRequests.end()) {
        if (task) {
            entry->second = task;
        } else {
            state->runningRequests.erase(entry);
        }
    }
    return token;
}

void ImageLoader::cancelLoad(const std::string& token) {
    RovadaCore::TaskHandle task;
    {
        std::lock_guard lock(state_->mutex);
        auto found = state_->runningRequests.find(token);
        if (found == state_->runningRequests.end()) return;
        task = found->second;
        state_->runningRequests.erase(found);
    }
    // Cancelling happens outside the lock, since the transfer callback takes the same mutex.
    if (task) task->cancel();
}

std::size_t ImageLoader::runningCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->runningRequests.size();
}

}  // namespace Rovada
