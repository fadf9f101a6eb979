// ContentImageDownloader.cpp — cell pictures by address, one pending download per image view.
#include "Browse/ContentImageDownloader.h"

#include <sdk/foundation/DispatchQueue.h>

#include <Rovada/ViewExtensions.h>

namespace Rovada {

ContentImageDownloader& ContentImageDownloader::shared() {
    static ContentImageDownloader downloader(ImageLoader::makeDefault());
    return downloader;
}

void ContentImageDownloader::cancel(const sdk::ImageView& imageView) {
    auto found = pending_.find(&imageView);
    if (found == pending_.end()) return;
    const auto token = found->second.token;
    pending_.erase(found);
    loader_->cancelLoad(token);
}

void ContentImageDownloader::setImage(const std::shared_ptr<sdk::ImageView>& imageView, const std::optional<sdk::URL>& url) {
    if (!imageView) return;
    cancel(*imageView);
    imageView->imageURL = url ? url->absoluteString() : std::string();
    imageView->setImage(std::nullopt);
    if (!url) return;
    const std::string address = url->absoluteString();
    if (auto cached = imageCache().object(address)) {
        imageView->setImage(*cached);
        return;
    }
    const std::weak_ptr<sdk::ImageView> weakView = imageView;
    // Read and written on the main thread only: the completion hops there before looking.
    auto token = std::make_shared<std::string>();
    auto started = loader_->loadImage(*url, [this, weakView, address, token](auto result) {
        sdk::DispatchQueue::main().async([this, weakView, address, token, result] {
            auto view = weakView.lock();
            if (!view) {
                std::erase_if(pending_, [](const auto& entry) { return entry.second.view.expired(); });
                return;
            }
            auto found = pending_.find(view.get());
            if (found != pending_.end() && found->second.token == *token) pending_.erase(found);
            if (result && view->imageURL == address) view->setImage(result.value());
        });
    });
    if (!started) return;
    *token = *started;
    pending_[imageView.get()] = Pending{weakView, *started};
}

}  // namespace Rovada
