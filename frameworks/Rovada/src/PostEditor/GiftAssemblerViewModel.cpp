// GiftAssemblerViewModel.cpp — loading the post editor's backgrounds.
#include "GiftAssemblerViewModel.h"

#include <sdk/foundation/DispatchQueue.h>
#include <map>
#include <mutex>

#include <sdk/media/ImageDecoder.h>

#include <Rovada/RovadaAnalytics.h>
#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

namespace Rovada {
namespace {
using RovadaCore::HttpAdapterError;

// A request error without an adapter error inside (a null pointer here) counts as not offline, so
// the user then gets the generic error texts instead of the connection ones.
bool isOffline(const RovadaCore::HttpRequestError& error) {
    const auto* adapter = error.adapterError();
    return adapter && adapter->kind() == HttpAdapterError::Case::noInternet;
}
}  // namespace

// The function-local static is built on the first call, once even if threads race for it, and
// lives until the process ends.
std::shared_ptr<PlatformImageLoader> PlatformImageLoader::shared() {
    static auto loader = std::make_shared<PlatformImageLoader>();
    return loader;
}

// Tries the cache, then the network. Requests for one address are not merged: two calls made
// before the first download ends both go out, and the later one overwrites the cached entry with
// its own picture.
void PlatformImageLoader::loadImage(const sdk::URL& url, Completion completion) {
    if (auto cached = cachedImage(url)) {
        completion(*cached);
        return;
    }
    auto adapter = RovadaCore::HttpAdapter(RovadaCore::PlatformURLSession::shared(), std::make_shared<sdk::JSONDecoder>());
    // The key is copied into the callback as text, since the url reference may be gone when the
    // download ends. It has to be built just as in cachedImage() and store(), or entries put in by
    // one would not be found by another.
    const auto key = url.absoluteString();
    adapter.dataTask(url, [key, completion](sdk::Result<sdk::Data, HttpAdapterError> result) {
        if (!result) {
            // The remaining failures fold into two cases, no internet or unavailable, because the
            // interactor asks just that one question when it picks an error.
            const auto kind = result.error().kind();
            if (kind == HttpAdapterError::Case::cancelled) return;
            completion(sdk::failure(kind == HttpAdapterError::Case::noInternet ? HttpAdapterError::noInternet()
                                                                               : HttpAdapterError::unavailable()));
            return;
        }
        // Bytes that arrive but do not decode as a picture are reported like a failed download,
        // and nothing is cached for the address, so a later call goes to the network again.
        auto image = sdk::ImageDecoder::decode(result.value());
        if (!image) {
            completion(sdk::failure(HttpAdapterError::unavailable()));
            return;
        }
        // Cached before the completion runs, so code that the completion triggers can already find
        // the picture through cachedImage().
        imageCache().setObject(*image, key);
        completion(*image);
    });
}

std::optional<sdk::Image> PlatformImageLoader::cachedImage(const sdk::URL& url) const {
    return imageCache().object(url.absoluteString());
}

void PlatformImageLoader::store(const sdk::URL& url, const sdk::Image& image) {
    imageCache().setObject(image, url.absoluteString());
}

void PlatformImageLoader::clear() { imageCache().removeAllObjects(); }

// Runs the work at once when already on the main thread, otherwise queues it there. The output is
// held weakly and locked only when the work runs, so a model released while the work waits in the
// queue is skipped rather than kept alive.
void GiftAssemblerInteractor::onOutput(std::function<void(GiftAssemblerInteractorOutputProtocol&)> work) {
    std::weak_ptr<GiftAssemblerInteractorOutputProtocol> weak = output_;
    // The work is moved into the closure because it may outlive this call; a captured reference
    // would dangle in the queued case.
    auto run = [weak, work = std::move(work)] {
        if (auto output = weak.lock()) work(*output);
    };
    if (sdk::DispatchQueue::isMainThread()) run();
    else sdk::DispatchQueue::main().async(std::move(run));
}

// Failures of the catalogue, of a single image and of the first pair of images all end here, so
// the output can't tell which request failed, just whether the connection was the cause.
void GiftAssemblerInteractor::handleError(bool noInternet) {
    onOutput([noInternet](GiftAssemblerInteractorOutputProtocol& output) {
        if (noInternet) output.backgroundsInternetError();
        else output.backgroundsErrorToFetch();
    });
}

void GiftAssemblerInteractor::getBackgrounds() {
    // Weak, so a pending request does not keep the interactor alive after the screen has gone.
    // weak_from_this() yields an empty pointer unless a shared_ptr owns the interactor, and each
    // answer would then be dropped without a sign.
    std::weak_ptr<GiftAssemblerInteractor> weak = weak_from_this();
    repository_->getBackgrounds([weak](auto result) {
        auto self = weak.lock();
        if (!self) return;
        if (!result) {
            self->handleError(isOffline(result.error()));
            return;
        }
        auto list = result.value().data.background;
        // A successful answer with no backgrounds is shown as the generic error. This is why
        // didFetchBackgrounds() receives at least one entry from here.
        if (list.empty()) {
            self->handleError(false);
            return;
        }
        self->onOutput([list](GiftAssemblerInteractorOutputProtocol& output) { output.didFetchBackgrounds(list); });
    });
}

// Loads one full-size picture for a background the user chose. With a cached picture and a call
// from the main thread, didDownloadImage() runs before this method returns.
void GiftAssemblerInteractor::downloadImage(const sdk::URL& url) {
    std::weak_ptr<GiftAssemblerInteractor> weak = weak_from_this();
    loader_->loadImage(url, [weak](sdk::Result<sdk::Image, HttpAdapterError> result) {
        auto self = weak.lock();
        if (!self) return;
        if (!result) {
            self->handleError(result.error().kind() == HttpAdapterError::Case::noInternet);
            return;
        }
        auto image = result.value();
        self->onOutput([image](GiftAssemblerInteractorOutputProtocol& output) { output.didDownloadImage(image); });
    });
}

// Loads the full picture and then its thumbnail, one after the other. The output hears once: after
// both succeeded, or at the first failure. A background lacking either address fails at once, with
// no request made.
void GiftAssemblerInteractor::downloadImages(const BackgroundViewModel& background) {
    if (!background.imageURL || !background.thumbURL) {
        handleError(false);
        return;
    }
    std::weak_ptr<GiftAssemblerInteractor> weak = weak_from_this();
    // Copied out because the callback runs later, when the background behind the reference may
    // already have been replaced by a new catalogue.
    const auto thumb = *background.thumbURL;
    loader_->loadImage(*background.imageURL, [weak, thumb](sdk::Result<sdk::Image, HttpAdapterError> full) {
        auto self = weak.lock();
        if (!self) return;
        if (!full) {
            self->handleError(full.error().kind() == HttpAdapterError::Case::noInternet);
            return;
        }
        auto image = full.value();
        // The full picture waits in this closure while the thumbnail loads.
        self->loader_->loadImage(thumb, [weak, image](sdk::Result<sdk::Image, HttpAdapterError> small) {
            auto self = weak.lock();
            if (!self) return;
            if (!small) {
                self->handleError(small.error().kind() == HttpAdapterError::Case::noInternet);
                return;
            }
            // The thumbnail itself is not handed on; with the platform loader it is by now in the
            // shared cache, where cachedImage() finds it. A thumbnail that fails keeps the full
            // picture from being shown too.
            self->onOutput([image](GiftAssemblerInteractorOutputProtocol& output) { output.didDownloadFirstImages(image); });
        });
    });
}

// Does nothing without a tracker. Without a dimensions provider the screen view is still sent,
// with an empty dimension map.
void GiftAssemblerInteractor::trackScreen(GiftAssemblerScreenViewAnalytics screen) {
    auto tracker = dependencies_->analyticsTracker();
    if (!tracker) return;
    auto dimensions = RovadaServices::dimensionsProvider.get();
    tracker->track(RovadaCore::AnalyticScreenView(screenName(screen),
                                                  dimensions ? dimensions->customDimensions() : std::map<std::string, std::string>{},
                                                  std::string("GiftAssemblerViewController")));
}

void GiftAssemblerInteractor::trackEvent(const GiftAssemblerAnalytics& event) {
    if (auto tracker = dependencies_->analyticsTracker()) tracker->track(event);
}

void GiftAssemblerInteractor::trackError(bool noInternet) {
    auto tracker = dependencies_->analyticsTracker();
    if (!tracker) return;
    tracker->track(noInternet ? ErrorAnalytics::noInternet(ErrorAnalyticsCategory::myDisclosureCustom)
                              : ErrorAnalytics::generic(ErrorAnalyticsCategory::myDisclosureCustom));
}

// The output can be set only once the model is owned by a shared_ptr, which is why this is a
// factory step and not part of the constructor. The interactor keeps the model weakly, so the
// caller must hold the result or the answers go nowhere.
std::shared_ptr<GiftAssemblerViewModel> GiftAssemblerViewModel::make(std::shared_ptr<GiftAssemblerInteractorProtocol> interactor) {
    auto model = std::make_shared<GiftAssemblerViewModel>(interactor);
    interactor->setOutput(model);
    return model;
}

std::shared_ptr<GiftAssemblerViewModel> GiftAssemblerViewModel::makeDefault(std::shared_ptr<DependencyContainer> dependencies) {
    auto adapter = std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::PlatformURLSession::shared(),
                                                             std::make_shared<sdk::JSONDecoder>());
    return make(std::make_shared<GiftAssemblerInteractor>(std::make_shared<ContentProvider>(adapter),
                                                          PlatformImageLoader::shared(), std::move(dependencies)));
}

// Sends the start event once for each model, however many edits follow; the public flag is the
// guard, so resetting it allows another send.
void GiftAssemblerViewModel::trackStartEditing() {
    if (hasStartedEdit) return;
    interactor_->trackEvent(GiftAssemblerAnalytics(GiftAssemblerAnalytics::Kind::startEditing));
    hasStartedEdit = true;
}

// Does nothing until a catalogue has arrived.
void GiftAssemblerViewModel::downloadFirstBackgroundImages() {
    if (backgrounds_ && !backgrounds_->empty()) interactor_->downloadImages(backgrounds_->front());
}

void GiftAssemblerViewModel::downloadSelectedBackgroundImage() {
    // The index comes unchecked from didSelect() and may have been set before the catalogue came.
    // With 5 entries, 0 to 4 pass, while -1 and 5 return quietly. The sign is tested before the
    // cast, which would turn -1 into a huge unsigned number.
    if (!selectedBackgroundIndex || !backgrounds_ || *selectedBackgroundIndex < 0 ||
        static_cast<std::size_t>(*selectedBackgroundIndex) >= backgrounds_->size())
        return;
    const auto& entry = (*backgrounds_)[static_cast<std::size_t>(*selectedBackgroundIndex)];
    if (!entry.imageURL) {
        // Nothing to download: the error shows, where waiting for an image would spin for ever.
        backgroundsErrorToFetch();
        return;
    }
    interactor_->downloadImage(*entry.imageURL);
}

// An index out of range, or an entry without an id, sends no event.
void GiftAssemblerViewModel::trackEventSelectFrame(int index) {
    if (!backgrounds_ || index < 0 || static_cast<std::size_t>(index) >= backgrounds_->size()) return;
    const auto& id = (*backgrounds_)[static_cast<std::size_t>(index)].id;
    if (id) interactor_->trackEvent(GiftAssemblerAnalytics(GiftAssemblerAnalytics::Kind::selectFrame, *id));
}

void GiftAssemblerViewModel::didFetchBackgrounds(const std::vector<Background>& backgrounds) {
    // Built aside and moved in whole, so a second fetch replaces the old list instead of adding to
    // it.
    std::vector<BackgroundViewModel> models;
    for (const auto& b : backgrounds) models.emplace_back(b);
    backgrounds_ = std::move(models);
    // The list is kept even when no view is attached, but no image is requested then.
    auto view = view_.lock();
    if (!view) return;
    // No choice yet means a first load: the first background is fetched, and
    // didDownloadFirstImages() then selects it. With a choice in place, say index 2, it is left
    // alone and the view is told to set itself up.
    if (!selectedBackgroundIndex) {
        downloadFirstBackgroundImages();
    } else {
        std::weak_ptr<GiftAssemblerViewModelDelegate> weak = view;
        // Queued even if this already runs on the main thread, so the view is configured after the
        // current call has unwound.
        sdk::DispatchQueue::main().async([weak] {
            if (auto v = weak.lock()) v->configureViewAfterLoading();
        });
    }
}

// Portuguese for Brazil, English for Malaysia, and Spanish for every other language value.
GiftAssemblerViewModel::Texts GiftAssemblerViewModel::offlineTexts() {
    switch (RovadaServices::language) {
        case RovadaCore::Language::brazil: return {"Sem internet :(", "Verifique sua conexão Wi-fi ou seus dados móveis."};
        case RovadaCore::Language::malaysia: return {"No internet :(", "Check your Wi-fi connection or your mobile data."};
        default: return {"Sin internet :(", "Verifica tu conexión wifi o tus datos móviles."};
    }
}

GiftAssemblerViewModel::Texts GiftAssemblerViewModel::genericTexts() {
    switch (RovadaServices::language) {
        case RovadaCore::Language::brazil:
            return {"Ops, tivemos um problema!",
                    "Estamos com uma instabilidade em nossos sistemas.\nPor favor, volte mais tarde ou entre em contato com nosso atendimento."};
        case RovadaCore::Language::malaysia:
            return {"Oops, we had a problem!",
                    "We have an instability in our systems.\nPlease come back later or contact our customer service"};
        default:
            return {"Ups, tuvimos un problema!",
                    "Estamos experimentando inestabilidad en nuestros sistemas.\nPor favor intente más tarde."};
    }
}

// Shared end of both error paths. It works on the view alone: the catalogue and the selection stay
// as they were. Without a view the error is still tracked by the callers, but nothing is shown.
void GiftAssemblerViewModel::configureViewAfterError(const Texts& texts) {
    auto view = view_.lock();
    if (!view) return;
    view->hideLoading();
    view->disableTopButtons();
    view->hideContentViews();
    view->showErrorMessage(texts.title, texts.message);
}

void GiftAssemblerViewModel::backgroundsInternetError() {
    interactor_->trackError(true);
    configureViewAfterError(offlineTexts());
}

// Reached from the interactor and also directly from downloadSelectedBackgroundImage(), when the
// chosen entry has no image address.
void GiftAssemblerViewModel::backgroundsErrorToFetch() {
    interactor_->trackError(false);
    configureViewAfterError(genericTexts());
}

void GiftAssemblerViewModel::didDownloadImage(const sdk::Image& image) {
    if (auto view = view_.lock()) view->didDownloadImageFromBackground(image);
}

void GiftAssemblerViewModel::didDownloadFirstImages(const sdk::Image& image) {
    // Set before the view is called, so a view that reads the selection while it handles the
    // picture finds 0 and not an empty value. It is set even if the view has gone.
    selectedBackgroundIndex = 0;
    if (auto view = view_.lock()) view->didDownloadImageFromBackground(image);
}

}  // namespace Rovada
