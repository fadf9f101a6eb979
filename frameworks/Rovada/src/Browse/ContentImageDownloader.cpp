// ContentImageDownloader.cpp — cell pictures by address, one pending download per image view.
#include "Browse/ContentImageDownloader.h"

#include <sdk/foundation/DispatchQueue.h>

#include <Rovada/ViewExtensions.h>

namespace Rovada {

// Gives image views their pictures, from the shared cache at once or through the loader, and keeps
// a table of the pending load of each view. A request first cancels the view's earlier load, then
// records its address in the view; the answer returns to the main queue, drops its table entry and
// is shown only if the view still wants that address. The table has no lock, so it relies on being
// touched on the main thread alone.
ContentImageDownloader& ContentImageDownloader::shared() {
    // Never destroyed, so that a transfer ending while the process exits finds it.
    static auto* downloader = new ContentImageDownloader(ImageLoader::makeDefault());
    return *downloader;
}

void ContentImageDownloader::cancel(const sdk::ImageView& imageView) {
    auto& pending = state_->pending;
    auto found = pending.find(&imageView);
    if (found == pending.end()) return;
    // Copied out first, because erasing the entry invalidates `found` and the loader still needs
    // the token.
    const auto token = found->second.token;
    pending.erase(found);
    loader_->cancelLoad(token);
}

void ContentImageDownloader::setImage(const std::shared_ptr<sdk::ImageView>& imageView, const std::optional<sdk::URL>& url) {
    if (!imageView) return;
    cancel(*imageView);
    // Set before the cache lookup and the load, since a late answer compares its own address with
    // this field.
    imageView->imageURL = url ? url->absoluteString() : std::string();
    imageView->setImage(std::nullopt);
    if (!url) return;
    const std::string address = url->absoluteString();
    if (auto cached = imageCache().object(address)) {
        imageView->setImage(*cached);
        return;
    }
    // Held weakly so that a pending download does not keep a discarded view alive.
    const std::weak_ptr<sdk::ImageView> weakView = imageView;
    // Read and written on the main thread only: the completion hops there before looking.
    auto token = std::make_shared<std::string>();
    const std::weak_ptr<State> weakState = state_;
    auto started = loader_->loadImage(*url, [weakState, weakView, address, token](auto result) {
        sdk::DispatchQueue::main().async([weakState, weakView, address, token, result] {
            auto state = weakState.lock();
            if (!state) return;
            auto view = weakView.lock();
            if (!view) {
                // The view's address can no longer be looked up, so every entry whose view has
                // gone is swept out, not just this one.
                std::erase_if(state->pending, [](const auto& entry) { return entry.second.view.expired(); });
                return;
            }
            auto found = state->pending.find(view.get());
            // The token check keeps a superseded load's late answer from removing the entry of the
            // newer load for the same view.
            if (found != state->pending.end() && found->second.token == *token) state->pending.erase(found);
            if (result && view->imageURL == address) view->setImage(result.value());
        });
    });
    // Without a token there is nothing to cancel later, so no entry is made.
    if (!started) return;
    *token = *started;
    state_->pending[imageView.get()] = Pending{weakView, *started};
}

}  // namespace Rovada
