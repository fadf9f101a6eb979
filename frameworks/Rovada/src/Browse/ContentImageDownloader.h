// ContentImageDownloader.h — pictures of the content grids' cells: each image view is given the
// picture of an address through the framework's image loader (the shared image cache, decoded
// pictures); asking a view for another picture, or for none, first cancels its pending download.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <sdk/net/URL.h>
#include <sdk/ui/ImageView.h>

#include <Rovada/ImageLoader.h>

namespace Rovada {

class ContentImageDownloader {
public:
    // Over the default loader (shared session and cache).
    static ContentImageDownloader& shared();
    explicit ContentImageDownloader(std::shared_ptr<ImageLoaderProtocol> loader) : loader_(std::move(loader)) {}

    // Main thread only. No address clears the picture.
    void setImage(const std::shared_ptr<sdk::ImageView>& imageView, const std::optional<sdk::URL>& url);
    void cancel(const sdk::ImageView& imageView);
    std::size_t pendingCount() const { return state_->pending.size(); }

private:
    struct Pending {
        std::weak_ptr<sdk::ImageView> view;
        std::string token;
    };
    // Kept apart so that an answer arriving after the downloader has gone finds nothing.
    struct State {
        std::map<const sdk::ImageView*, Pending> pending;
    };
    std::shared_ptr<ImageLoaderProtocol> loader_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Rovada
