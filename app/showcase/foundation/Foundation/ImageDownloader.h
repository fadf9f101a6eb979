// ImageDownloader.h — the bytes of a product or banner picture, fetched over the shared URL
// session; callers decode them and keep their own caches.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <sdk/foundation/Error.h>
#include <sdk/net/URL.h>
#include <sdk/net/URLResponse.h>
#include <sdk/net/URLSession.h>

namespace VizShowcase {

class ImageDownloaderDelegate {
public:
    using Completion = sdk::URLSession::DataTaskCompletion;
    virtual ~ImageDownloaderDelegate() = default;
    // Returns at once; the completion runs once, on the URL session's queue.
    virtual void download(const sdk::URL& url, Completion completion) = 0;
};

class ImageDownloader final : public ImageDownloaderDelegate {
public:
    // Over the process's shared session unless another is given.
    explicit ImageDownloader(std::shared_ptr<sdk::URLSession> session = nullptr) : session_(std::move(session)) {}
    void download(const sdk::URL& url, Completion completion) override;

private:
    std::shared_ptr<sdk::URLSession> session_;
};

}  // namespace VizShowcase
