// ImageLoader.h — images by address for the post editor and list cells: answered from the shared
// image cache when it can, otherwise downloaded over the HTTP adapter, decoded on the transfer's
// queue and cached; each download has a token that cancels it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/Result.h>
#include <sdk/net/URL.h>

#include <RovadaCore/HttpAdapter.h>

#include <Rovada/ViewExtensions.h>

namespace Rovada {

class ImageLoaderProtocol {
public:
    using Completion = std::function<void(sdk::Result<sdk::Image, RovadaCore::HttpAdapterError>)>;
    virtual ~ImageLoaderProtocol() = default;
    // A token when a download started; nothing when the cache answered (the completion has then
    // run already, on the caller's thread).
    virtual std::optional<std::string> loadImage(const sdk::URL& url, Completion completion) = 0;
    // Stops the token's download; its completion is then never called.
    virtual void cancelLoad(const std::string& token) = 0;
};

class ImageLoader final : public ImageLoaderProtocol, public std::enable_shared_from_this<ImageLoader> {
public:
    ImageLoader(std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter, ImageCache& cache)
        : httpAdapter_(std::move(httpAdapter)), cache_(cache), state_(std::make_shared<State>()) {}
    // Over the shared URL session and the shared image cache.
    static std::shared_ptr<ImageLoader> makeDefault();

    std::optional<std::string> loadImage(const sdk::URL& url, Completion completion) override;
    void cancelLoad(const std::string& token) override;
    std::size_t runningCount() const;

private:
    // The running transfers, touched by callers and by transfers' ends under one lock.
    struct State {
        std::mutex mutex;
        std::map<std::string, RovadaCore::TaskHandle> runningRequests;
    };
    std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter_;
    ImageCache& cache_;
    std::shared_ptr<State> state_;
};

}  // namespace Rovada
