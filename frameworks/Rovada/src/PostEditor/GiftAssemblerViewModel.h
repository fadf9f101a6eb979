// GiftAssemblerViewModel.h — the post editor's loading: the background catalogue, the first and
// the chosen background's images, the error texts, the analytics sends; and the records of a
// composition that the share screen keeps to edit it again.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/Result.h>
#include <sdk/net/URL.h>

#include <RovadaCore/HttpAdapterError.h>

#include <Rovada/ConsultantSettings.h>
#include <Rovada/DependencyContainer.h>
#include <Rovada/RovadaTaskPerformance.h>

#include "Backgrounds.h"
#include "PostEditorAnalytics.h"

namespace Rovada {

class ImageTextView;
class StickerImageView;

// A sticker placed on the picture together with its product's sku. Equality compares the sticker
// pointer, not its looks: two previews with the same sku but separate sticker objects are unequal.
struct ImagePreview {
    std::shared_ptr<StickerImageView> sticker;
    std::string sku;
    bool operator==(const ImagePreview&) const = default;
};

// What is needed to open a composition again. Copying it copies the pointers, so both copies refer
// to the same text and sticker views, and a change made through one shows in the other.
struct GiftAssemblerViewState {
    std::vector<std::shared_ptr<ImageTextView>> texts;
    std::vector<ImagePreview> imagesPreview;
    sdk::Image backGroundImage;
    int selectedIndex = 0;
};

// Images by address, from the shared cache or the network.
class BackgroundImageLoading {
public:
    using Completion = std::function<void(sdk::Result<sdk::Image, RovadaCore::HttpAdapterError>)>;
    virtual ~BackgroundImageLoading() = default;
    // The completion may run before this call returns, on the caller's thread, or later on another
    // one. Callers must have their own state ready before calling and must move to the main queue
    // themselves for view work.
    virtual void loadImage(const sdk::URL& url, Completion completion) = 0;
    // The image the shared cache holds for the address, if any.
    virtual std::optional<sdk::Image> cachedImage(const sdk::URL& url) const = 0;
};

// Downloads through the HTTP adapter, decodes the pictures and keeps them in one memory cache
// for the process. A cached image is handed over inside the call, a download on the transport's
// queue; a cancelled download calls nothing.
class PlatformImageLoader final : public BackgroundImageLoading {
public:
    static std::shared_ptr<PlatformImageLoader> shared();
    void loadImage(const sdk::URL& url, Completion completion) override;
    std::optional<sdk::Image> cachedImage(const sdk::URL& url) const override;
    // Puts a picture under an address without a download; a later loadImage() for that address
    // then answers from the cache. Static, because the cache belongs to the process and not to one
    // loader.
    static void store(const sdk::URL& url, const sdk::Image& image);
    // Empties the cache for every user of it in the process, not just for one screen.
    static void clear();
};

// The answers of the interactor, implemented here by the view model. One request leads to at most
// one of these calls; a request whose interactor or output has gone leads to none.
class GiftAssemblerInteractorOutputProtocol {
public:
    virtual ~GiftAssemblerInteractorOutputProtocol() = default;
    virtual void didFetchBackgrounds(const std::vector<Background>& backgrounds) = 0;
    virtual void backgroundsInternetError() = 0;
    virtual void backgroundsErrorToFetch() = 0;
    // Answer to downloadImage(): the picture of a background that was already chosen, so the
    // selection does not change.
    virtual void didDownloadImage(const sdk::Image& image) = 0;
    // Answer to downloadImages(): carries the full-size picture, after the thumbnail has loaded as
    // well.
    virtual void didDownloadFirstImages(const sdk::Image& image) = 0;
};

// What the view model needs from its interactor, kept abstract so that the model can be built over
// another implementation through make().
class GiftAssemblerInteractorProtocol {
public:
    virtual ~GiftAssemblerInteractorProtocol() = default;
    // Call this before any request: an answer that finds no output is dropped.
    virtual void setOutput(const std::shared_ptr<GiftAssemblerInteractorOutputProtocol>& output) = 0;
    virtual void getBackgrounds() = 0;
    virtual void downloadImage(const sdk::URL& url) = 0;
    virtual void downloadImages(const BackgroundViewModel& background) = 0;
    virtual void trackScreen(GiftAssemblerScreenViewAnalytics screen) = 0;
    virtual void trackEvent(const GiftAssemblerAnalytics& event) = 0;
    virtual void trackError(bool noInternet) = 0;
    virtual std::shared_ptr<DependencyContainer> dependencies() const = 0;
};

// Its output hears from it on the main queue only.
class GiftAssemblerInteractor final : public GiftAssemblerInteractorProtocol,
                                      public std::enable_shared_from_this<GiftAssemblerInteractor> {
public:
    // Leaves the output empty; GiftAssemblerViewModel::make() connects it afterwards.
    GiftAssemblerInteractor(std::shared_ptr<BackgroundsRepository> repository, std::shared_ptr<BackgroundImageLoading> loader,
                            std::shared_ptr<DependencyContainer> dependencies)
        : repository_(std::move(repository)), loader_(std::move(loader)), dependencies_(std::move(dependencies)) {}

    void setOutput(const std::shared_ptr<GiftAssemblerInteractorOutputProtocol>& output) override { output_ = output; }
    void getBackgrounds() override;
    void downloadImage(const sdk::URL& url) override;
    void downloadImages(const BackgroundViewModel& background) override;
    void trackScreen(GiftAssemblerScreenViewAnalytics screen) override;
    void trackEvent(const GiftAssemblerAnalytics& event) override;
    void trackError(bool noInternet) override;
    std::shared_ptr<DependencyContainer> dependencies() const override { return dependencies_; }

private:
    void handleError(bool noInternet);
    void onOutput(std::function<void(GiftAssemblerInteractorOutputProtocol&)> work);

    // Weak because the model owns the interactor; a strong pointer back would keep both alive for
    // ever.
    std::weak_ptr<GiftAssemblerInteractorOutputProtocol> output_;
    std::shared_ptr<BackgroundsRepository> repository_;
    std::shared_ptr<BackgroundImageLoading> loader_;
    std::shared_ptr<DependencyContainer> dependencies_;
};

// The screen as the model sees it. On an error the last four methods are called in the order they
// stand here; the first two belong to a successful load.
class GiftAssemblerViewModelDelegate {
public:
    virtual ~GiftAssemblerViewModelDelegate() = default;
    virtual void didDownloadImageFromBackground(const sdk::Image& image) = 0;
    // Called when a catalogue arrives while a background is already selected, in place of loading
    // the first one.
    virtual void configureViewAfterLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void disableTopButtons() = 0;
    virtual void hideContentViews() = 0;
    virtual void showErrorMessage(const std::string& title, const std::string& message) = 0;
};

// Sits between the screen and the interactor: requests go down through the interactor, answers
// come back through the output methods, and the model keeps the catalogue and the selection in
// between. Attach the view before fetching, since a catalogue that arrives without one starts no
// image download.
class GiftAssemblerViewModel final : public GiftAssemblerInteractorOutputProtocol,
                                     public std::enable_shared_from_this<GiftAssemblerViewModel> {
public:
    static std::shared_ptr<GiftAssemblerViewModel> make(std::shared_ptr<GiftAssemblerInteractorProtocol> interactor);
    // Over the content gateway and the platform's image loader.
    static std::shared_ptr<GiftAssemblerViewModel> makeDefault(std::shared_ptr<DependencyContainer> dependencies);

    // Does not register the model as the interactor's output, so a model built this way alone gets
    // no answers; make() does both.
    explicit GiftAssemblerViewModel(std::shared_ptr<GiftAssemblerInteractorProtocol> interactor)
        : interactor_(std::move(interactor)) {}

    bool hasStartedEdit = false;
    // Position in backgrounds(), empty until the user picks or the first picture has loaded. Being
    // empty or not decides what didFetchBackgrounds() does next.
    std::optional<int> selectedBackgroundIndex;
    // Empty until a catalogue has arrived, and kept when a later fetch fails. A new catalogue
    // replaces the vector, so don't hold references to its entries across a fetch.
    const std::optional<std::vector<BackgroundViewModel>>& backgrounds() const { return backgrounds_; }
    void setView(const std::shared_ptr<GiftAssemblerViewModelDelegate>& view) { view_ = view; }
    const std::shared_ptr<GiftAssemblerInteractorProtocol>& interactor() const { return interactor_; }

    void trackStartEditing();
    void getBackgrounds() { interactor_->getBackgrounds(); }
    void downloadFirstBackgroundImages();
    void downloadSelectedBackgroundImage();
    // Stores the position without a range check and loads nothing;
    // downloadSelectedBackgroundImage() checks it and starts the download.
    void didSelect(int backgroundAt) { selectedBackgroundIndex = backgroundAt; }
    void trackScreen(GiftAssemblerScreenViewAnalytics screen) { interactor_->trackScreen(screen); }
    void trackEvent(const GiftAssemblerAnalytics& event) { interactor_->trackEvent(event); }
    void trackEventSelectFrame(int index);

    void didFetchBackgrounds(const std::vector<Background>& backgrounds) override;
    void backgroundsInternetError() override;
    void backgroundsErrorToFetch() override;
    void didDownloadImage(const sdk::Image& image) override;
    void didDownloadFirstImages(const sdk::Image& image) override;

    struct Texts {
        std::string title, message;
    };
    static Texts offlineTexts();
    static Texts genericTexts();

private:
    void configureViewAfterError(const Texts& texts);

    std::optional<std::vector<BackgroundViewModel>> backgrounds_;
    // Weak, so the model does not keep the screen alive; each use locks it and does without a view
    // if it has gone.
    std::weak_ptr<GiftAssemblerViewModelDelegate> view_;
    std::shared_ptr<GiftAssemblerInteractorProtocol> interactor_;
};

}  // namespace Rovada
