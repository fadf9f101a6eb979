// VideoSharingScene.cpp — downloading, saving, playing and sharing a catalogue video.
#include "VideoSharing/VideoSharingScene.h"

#include <algorithm>
#include <cctype>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/net/URLResponse.h>
#include <sdk/net/URLSession.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/RovadaTaskPerformance.h>
#include <Rovada/ShareLinkTracking.h>
#include <Rovada/VideoSharingAnalytics.h>
#include <Rovada/VideoTransactionalEvent.h>

#include <Rovada/BottomSheet.h>
#include <Rovada/MediaProcessing.h>
#include <Rovada/ViewExtensions.h>

#include "Browse/ContentImageDownloader.h"
#include "Browse/ContentItemGrid.h"
#include "Share/DesignSystem.h"
#include "VideoSharing/RovadaVideoViewController.h"
#include "ZizoHome/ZizoPalette.h"

namespace Rovada {

namespace {
// Lets the user play, share or save a catalogue video. A tap on the view controller goes to the
// interactor, which obtains the link, downloads when a file is needed, and reports through the
// presenter back to the view or to the coordinator. The link is kept after the first success, so
// playing, sharing and saving reuse it. The factory ties the parts together: the screen owns the
// interactor, and the presenter and coordinator point back to the screen weakly. That wiring must
// be complete before the view loads, since loading starts the first fetch.
std::string say(const char* pt, const char* en, const char* es) { return ds::byLanguage(RovadaServices::language, pt, en, es); }
std::string oops() { return say("Ops, tivemos um problema!", "Oops, we had a problem!", "Ups, tuvimos un problema!"); }
std::string instability() {
    return say("Estamos com uma instabilidade em nossos sistemas. Por favor, volte mais tarde ou entre em contato com nosso atendimento.",
               "We have an instability in our systems. Please come back later or contact our customer service",
               "Estamos experimentando inestabilidad en nuestros sistemas. Por favor intente más tarde.");
}
// Marks errors whose localizedDescription holds a code rather than a text for the user; the two
// methods below translate those codes.
constexpr std::string_view kBridgeDomain = "RovadaBridgeError";
}  // namespace

// The presenter shows this as the dialog's title and errorDescription as its body, so a new case
// has to be handled in both.
std::string VideoSharingError::failureReason() const {
    if (const auto* g = std::get_if<Generic>(&value_)) {
        if (g->error.domain == kBridgeDomain) {
            if (g->error.localizedDescription == RovadaBridgeError::fileError) {
                return say("Você não possui espaço :(", "You have no space :(", "Usted no tiene espacio :(");
            }
            if (g->error.localizedDescription == RovadaBridgeError::notAuthorized) {
                return say("Permissão ao aplicativo negada", "App permission denied", "Permiso de solicitud denegado");
            }
            return instability();
        }
        // Errors from other domains may bring their own reason under this key; without it the
        // general title is used.
        auto reason = g->error.userInfo.find("NSLocalizedFailureReason");
        return reason != g->error.userInfo.end() ? reason->second : oops();
    }
    return oops();
}

// Gives the dialog's body, and showVideo also sends it to analytics as the error's label, so that
// label follows the user's language.
std::string VideoSharingError::errorDescription() const {
    if (std::holds_alternative<FileDoesNotExist>(value_)) {
        return say("Desculpe! Não foi possivel encontrar o vídeo", "Sorry! Unable to find the video", "¡Perdon! No se pudo encontrar el video");
    }
    if (std::holds_alternative<InvalidVideoLink>(value_)) {
        return say("Desculpe! Não foi possivel carregar o vídeo", "Sorry! Unable to load the video", "¡Perdon! No se pudo cargar el video");
    }
    if (std::holds_alternative<Unknown>(value_)) return instability();
    // Only Generic is left at this point. std::get throws for any other type, so a new alternative
    // needs its own branch above.
    const auto& g = std::get<Generic>(value_);
    if (g.error.domain == kBridgeDomain) {
        if (g.error.localizedDescription == RovadaBridgeError::fileError) {
            return say("Não conseguimos salvar em sua galeria.\nApague alguns itens e tente outra vez.",
                       "We were unable to save to your gallery. Delete some items and try again.",
                       "No pudimos guardar en su galería. Elimine algunos elementos e intente nuevamente.");
        }
        if (g.error.localizedDescription == RovadaBridgeError::notAuthorized) {
            return say("Para revisar as permissões, acesse as Configurações do seu dispositivo",
                       "Go to Settings on your device and change at any time.",
                       "Para revisar los permisos, vaya a la Configuración de tu dispositivo");
        }
        return instability();
    }
    return g.error.localizedDescription;
}

std::string VideoSharingService::safeFileName(const std::string& name) {
    std::string out;
    // The bytes are read as unsigned because with a signed char the bytes of accented letters
    // would be negative, fall below 0x20 and turn into underscores. A name like "a/b:c" becomes
    // "a_b_c".
    for (unsigned char c : name) {
        out += (c == '/' || c == '\\' || c < 0x20 || c == 0x7f || c == ':') ? '_' : static_cast<char>(c);
    }
    if (out.size() > 120) out.resize(120);
    // all_of is true for an empty range, so an empty name gets the fallback just as "." and ".."
    // do.
    if (std::all_of(out.begin(), out.end(), [](char c) { return c == '.'; })) return "video";
    return out;
}

void VideoSharingService::downloadVideo(const sdk::URL& videoLink, const std::string& fileName,
                                        std::function<void(VideoDownloadResult)> completion) {
    const auto destination = sdk::FileManager::cachesDirectory() + "/" + safeFileName(fileName) + ".mp4";
    // The old copy goes before the download starts, so a failed download leaves no earlier video
    // under this name. If it cannot be removed, the completion is called right here, not through
    // the main queue as the later results are.
    if (sdk::FileManager::fileExists(destination)) {
        auto removed = sdk::FileManager::removeItem(destination);
        if (!removed) {
            completion(sdk::failure(VideoSharingError(VideoSharingError::Generic{removed.error()})));
            return;
        }
    }
    // The copies of finish share one callback, and the boxed result is moved out when the main
    // queue runs the block.
    auto shared = std::make_shared<std::function<void(VideoDownloadResult)>>(std::move(completion));
    auto finish = [shared](VideoDownloadResult result) {
        auto boxed = std::make_shared<VideoDownloadResult>(std::move(result));
        sdk::DispatchQueue::main().async([shared, boxed] { (*shared)(std::move(*boxed)); });
    };
    // A movie comes whole, past a document's length.
    sdk::URLRequest request(videoLink);
    request.maximumBodyLength = sdk::URLBodyLimit::movie;
    auto task = sdk::URLSession::limited().dataTask(
        std::move(request), [finish, destination](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response,
                                         std::optional<sdk::Error> error) {
            // The transport error is checked first, then the status, then the body, so the user is
            // told the earliest cause.
            if (error) {
                finish(sdk::failure(VideoSharingError(VideoSharingError::Generic{*error})));
                return;
            }
            // The cast gives null for a missing or non-HTTP response; the status check is then
            // skipped and the body decides.
            const auto* http = dynamic_cast<const sdk::HTTPURLResponse*>(response.get());
            if (http && (http->statusCode() < 200 || http->statusCode() > 299)) {
                // Only a 2xx answer is the video: an error page would otherwise be saved and shared as
                // the movie, a failed download reported as a success.
                finish(sdk::failure(VideoSharingError(VideoSharingError::Generic{sdk::Error{
                    "VideoSharingService", http->statusCode(), "The video could not be downloaded (" + std::to_string(http->statusCode()) + ").", {}}})));
                return;
            }
            if (!data) {
                finish(sdk::failure(VideoSharingError(VideoSharingError::Unknown{})));
                return;
            }
            // The body is written as the session handed it over: a movie is held once, never copied.
            auto written = sdk::FileManager::writeAtomically(
                destination, std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
            if (!written) {
                finish(sdk::failure(VideoSharingError(VideoSharingError::Generic{written.error()})));
                return;
            }
            // Success hands over a file URL to the saved copy, which the share sheet and the photo
            // library then use.
            finish(sdk::URL::fileURLWithPath(destination));
        });
    task->resume();
}

// Missing link and text fields become empty strings and missing products an empty list, while the
// badge stays optional.
VideoSharingViewModel VideoSharingViewModel::make(sdk::URL videoPath, const VideoContentItem& item) {
    VideoSharingViewModel model{std::move(videoPath), item.id, {}, item.productCustomLink.value_or(""),
                                item.productCustomText.value_or(""), item.customLinkType.value_or(""), item.badge};
    if (item.skus) {
        for (const auto& p : *item.skus) model.skus.push_back({p.product, p.amount});
    }
    return model;
}

// ---- Presenter ----

void VideoSharingPresenter::startLoading() {
    if (auto v = view.lock()) v->startLoadingVideo();
}
void VideoSharingPresenter::stopLoading() {
    if (auto v = view.lock()) v->stopLoadingVideo();
}
void VideoSharingPresenter::presentThumbnail(const VideoContentItem& item) {
    auto v = view.lock();
    // Without a full image the view is not called at all, so the banner stays hidden as well.
    if (!v || !item.imageFull) return;
    // The banner needs all of these: the Brazilian language, at least one product, and a digital
    // space. The callback is tested before it is called, since it may be unset.
    const bool banner = languageProvider->language() == RovadaCore::Language::brazil && item.skus && !item.skus->empty() &&
                        hasDigitalSpace && hasDigitalSpace();
    v->displayThumbnail(*item.imageFull, banner);
}
void VideoSharingPresenter::presentShareSheet(const VideoSharingViewModel& viewModel) {
    if (auto v = view.lock()) v->displayShareSheet(viewModel);
}
void VideoSharingPresenter::presentVideo(const std::string& link) { coordinator->presentVideo(link); }

void VideoSharingCoordinator::presentVideo(const std::string& link) {
    auto screen = viewController.lock();
    // Without a screen to present from or a factory to build the player, the request is dropped.
    if (!screen || !playerFactory_) return;
    if (auto player = playerFactory_(link)) {
        player->modalPresentationStyle = sdk::ModalPresentationStyle::overFullScreen;
        screen->present(player, true);
    }
}

void VideoSharingCoordinator::dismissScreen() {
    if (auto screen = viewController.lock()) screen->dismiss(true);
}
void VideoSharingPresenter::presentSaveFeedback() {
    if (auto v = view.lock()) {
        v->displayDismissableDialog(ds::byLanguage(languageProvider->language(), "Conteúdo salvo com sucesso!", "Content saved successfully", "¡Contenido guardado con exito!"),
                                    "", ds::byLanguage(languageProvider->language(), "ENTENDI", "OK", "ENTENDIDO"));
    }
}
// The title comes from the failure reason and the body from the description; both are already in
// the user's language.
void VideoSharingPresenter::present(const VideoSharingError& error) {
    if (auto v = view.lock()) v->displayDismissableDialog(error.failureReason(), error.errorDescription(), ds::byLanguage(languageProvider->language(), "ENTENDI", "OK", "ENTENDIDO"));
}
void VideoSharingPresenter::dismissScreen() { coordinator->dismissScreen(); }

// ---- Interactor ----

RovadaCore::Brand VideoSharingInteractor::eventBrand() {
    // The configured brand is put in upper case before the lookup, so its spelling in lower or
    // mixed case does not matter; an unknown name counts as zodod.
    std::string upper = RovadaServices::brand;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return RovadaCore::brand::fromRawValue(upper).value_or(RovadaCore::Brand::zodod);
}

void VideoSharingInteractor::track(const RovadaCore::AnalyticEventConvertible& event) {
    if (d_.analyticsTracker) d_.analyticsTracker->track(event);
}

// Called once the view has loaded. It records the opening before it shows the picture, and a
// missing analytics tracker skips only the screen view and the Open event, not the transactional
// one.
void VideoSharingInteractor::fetchThumbnail() {
    const std::string label(RovadaCore::brand::rawValue(eventBrand()));
    std::optional<std::string> badge;
    if (item_.badge) badge = item_.badge->text;
    if (d_.analyticsTracker) {
        d_.analyticsTracker->track(VideoSharingAnalytics::screenView(sectionTitle_, item_.id, d_.dimensions));
        track(VideoSharingAnalytics(VideoSharingAnalytics::Open{label, item_.id, badge}));
    }
    sendTransactionalEvent(d_.transactionalDataTracker, d_.performanceTracker, VideoTransactionalEvent::open(item_.id), eventBrand());
    presenter_->presentThumbnail(item_);
}

// Answers from the stored link when there is one. Otherwise it takes the video's id out of the
// file address and asks the repository. The stored link and the early failures are answered before
// this method returns, the repository's answer later on the main queue, so callers must cope with
// both.
void VideoSharingInteractor::fetchVideoLinkIfNeeded(std::function<void(sdk::Result<std::string, VideoSharingError>)> completion) {
    if (videoLink_) {
        completion(*videoLink_);
        return;
    }
    if (!item_.fileUrl || item_.fileUrl->empty() || !d_.repository) {
        completion(sdk::failure(VideoSharingError(VideoSharingError::FileDoesNotExist{})));
        return;
    }
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        auto slash = item_.fileUrl->find('/', start);
        pieces.push_back(item_.fileUrl->substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (pieces.size() < 4) {
        completion(sdk::failure(VideoSharingError(VideoSharingError::FileDoesNotExist{})));
        return;
    }
    std::weak_ptr<VideoSharingInteractor> weak = weak_from_this();
    auto shared = std::make_shared<decltype(completion)>(std::move(completion));
    d_.repository->getVideoDownloadLink(pieces[3], [weak, shared](VideoDownloadLinkResult result) {
        auto boxed = std::make_shared<VideoDownloadLinkResult>(std::move(result));
        sdk::DispatchQueue::main().async([weak, shared, boxed] {
            // If the interactor has gone by now, the completion is not called.
            auto self = weak.lock();
            if (!self) return;
            if (!*boxed) {
                (*shared)(sdk::failure(VideoSharingError(VideoSharingError::Generic{boxed->error().asError()})));
                return;
            }
            // Only a success is stored, so after a failure the next tap asks again.
            self->videoLink_ = boxed->value().data.createVideoDownloadLink;
            (*shared)(*self->videoLink_);
        });
    });
}

// Joins the two steps that sharing and saving have in common: get the link, then fetch the file. A
// failure of the first step is passed on unchanged, and a link that does not parse becomes
// InvalidVideoLink.
void VideoSharingInteractor::downloadVideo(std::function<void(VideoDownloadResult)> completion) {
    std::weak_ptr<VideoSharingInteractor> weak = weak_from_this();
    fetchVideoLinkIfNeeded([weak, completion](sdk::Result<std::string, VideoSharingError> link) {
        if (!link) {
            completion(sdk::failure(link.error()));
            return;
        }
        auto url = sdk::URL::fromString(link.value());
        if (!url) {
            completion(sdk::failure(VideoSharingError(VideoSharingError::InvalidVideoLink{})));
            return;
        }
        auto self = weak.lock();
        if (!self || !self->d_.service) return;
        // The item's name becomes the file name, after the service has replaced the characters it
        // does not accept.
        self->d_.service->downloadVideo(*url, self->item_.name, completion);
    });
}

// Plays from the link itself, without downloading the file first.
void VideoSharingInteractor::showVideo() {
    presenter_->startLoading();
    std::weak_ptr<VideoSharingInteractor> weak = weak_from_this();
    fetchVideoLinkIfNeeded([weak](sdk::Result<std::string, VideoSharingError> link) {
        auto self = weak.lock();
        if (!self) return;
        // Loading ends before the result is looked at, so the buttons come back after a failure as
        // well as after a success.
        self->presenter_->stopLoading();
        if (!link) {
            self->presenter_->present(link.error());
            self->track(VideoSharingAnalytics(VideoSharingAnalytics::Error{link.error().errorDescription()}));
            return;
        }
        self->track(VideoSharingAnalytics(VideoSharingAnalytics::Play{self->item_.id}));
        self->presenter_->presentVideo(link.value());
    });
}

void VideoSharingInteractor::shareVideo() {
    // Read at the tap, so the event tells how things stood when sharing began, not after a long
    // download.
    const bool hasDigitalSpace = d_.hasDigitalSpace && d_.hasDigitalSpace();
    presenter_->startLoading();
    std::weak_ptr<VideoSharingInteractor> weak = weak_from_this();
    downloadVideo([weak, hasDigitalSpace](VideoDownloadResult file) {
        auto self = weak.lock();
        if (!self) return;
        self->presenter_->stopLoading();
        if (!file) {
            self->presenter_->present(file.error());
            return;
        }
        std::optional<std::string> badge;
        if (self->item_.badge) badge = self->item_.badge->text;
        // The event is sent once the file is there and just before the sheet opens, so a failed
        // download is not counted as a share.
        self->track(VideoSharingAnalytics::share(std::string(RovadaCore::brand::rawValue(eventBrand())), self->item_.id,
                                                 hasDigitalSpace, badge));
        self->presenter_->presentShareSheet(VideoSharingViewModel::make(file.value(), self->item_));
    });
}

void VideoSharingInteractor::saveVideo() {
    // Counts the tap itself. The outcome is a separate event, sent after the photo library has
    // answered.
    track(VideoSharingAnalytics(VideoSharingAnalytics::Save{item_.id}));
    presenter_->startLoading();
    std::weak_ptr<VideoSharingInteractor> weak = weak_from_this();
    downloadVideo([weak](VideoDownloadResult file) {
        auto self = weak.lock();
        if (!self) return;
        self->presenter_->stopLoading();
        if (!file) {
            self->presenter_->present(file.error());
            return;
        }
        // Calls the overload that takes a file. The loading state has already ended here, so it
        // covers the download but not the library's work.
        self->saveVideo(file.value());
    });
}

// The second half of saving: the downloaded file goes to the photo library, and each outcome has
// its own event and dialog.
void VideoSharingInteractor::saveVideo(const sdk::URL& file) {
    if (!d_.photoLibrary) return;
    std::weak_ptr<VideoSharingInteractor> weak = weak_from_this();
    d_.photoLibrary->save(file, [weak](sdk::Result<bool, RovadaBridgeError> result) {
        auto self = weak.lock();
        if (!self) return;
        if (!result) {
            self->track(VideoSharingAnalytics(VideoSharingAnalytics::SaveVideoFailed{result.error().description}));
            // The library's code is wrapped in the bridge domain so that VideoSharingError can
            // recognise it and choose the text on space or permission.
            self->presenter_->present(VideoSharingError::Generic{sdk::Error{std::string(kBridgeDomain), 0, result.error().description, {}}});
            return;
        }
        self->track(VideoSharingAnalytics(VideoSharingAnalytics::SuccessfullySaved{self->item_.id}));
        // The transactional download event belongs here, after the library's success; a finished
        // download alone does not send it.
        sendTransactionalEvent(self->d_.transactionalDataTracker, self->d_.performanceTracker,
                               VideoTransactionalEvent::download(self->item_.id), eventBrand());
        self->presenter_->presentSaveFeedback();
    });
}

void VideoSharingInteractor::dismissScreen() { presenter_->dismissScreen(); }

// ---- Screen ----

std::string VideoSharingViewController::brandLabel() const {
    // No brand gives a default label. The switch has no default case, so the return after it
    // catches a value outside the list.
    if (!brand) return "zodod";
    switch (*brand) {
        case RovadaCore::Brand::zodod: return "Zodod";
        case RovadaCore::Brand::vivozi: return "Vivozi";
        case RovadaCore::Brand::varavo: return "VARAVO";
        case RovadaCore::Brand::home: return "Dizuvev";
        case RovadaCore::Brand::global: return "GLOBAL";
        case RovadaCore::Brand::consultant: return "Maelis";
    }
    return "zodod";
}

// The buttons start with empty titles; loadView sets the texts in the current language.
VideoSharingViewController::VideoSharingViewController()
    : shareVideoButton(ds::makeButton(ds::VizButton::contained, std::string())),
      saveVideoButton(ds::makeButton(ds::VizButton::Style::outlined, std::string())) {}

// Works in a fixed order: hierarchy, looks, constraints, then actions. The constraints tie
// together views that must already be in one tree, and the root becomes the screen's view only at
// the end.
void VideoSharingViewController::loadView() {
    auto root = std::make_shared<sdk::View>();
    root->setBackgroundColor(sdk::Color::whiteColor());
    // The hierarchy: the bar and the scrolling column under it.
    root->addSubview(navigationBar);
    root->addSubview(scrollView);
    navigationBar->addSubview(navigationBarStackView);
    for (const auto& part : std::initializer_list<std::shared_ptr<sdk::View>>{backButton, textNavigationTitle, activityIndicatorView})
        navigationBarStackView->addArrangedSubview(part);
    // Created here and not with the other views, so it must exist before the constraints below
    // refer to it.
    bannerView = std::make_shared<BannerView>(BannerContent::digitalSpace());
    bannerContainerView->addSubview(bannerView);
    scrollView->addSubview(contentStackView);
    contentStackView->addArrangedSubview(headerStackView);
    contentStackView->addArrangedSubview(footerStackView);
    headerStackView->addArrangedSubview(bannerContainerView);
    headerStackView->addArrangedSubview(thumbnailImageView);
    footerStackView->addArrangedSubview(shareVideoButton);
    footerStackView->addArrangedSubview(saveVideoButton);

    // The looks.
    navigationBar->setBackgroundColor(ds::VizColors::background());
    backButton->setBackgroundImage(image::resource("ArrowBack", "png"));
    backButton->accessibilityIdentifier = "backButton";
    backButton->accessibilityLabel = say("Voltar", "Back", "Volver");
    textNavigationTitle->textColor = ds::VizColors::highEmphasis();
    textNavigationTitle->font = ds::font(8, 1);
    textNavigationTitle->setText(say("Visualização", "Preview", "Visualización"));
    activityIndicatorView->hidesWhenStopped = true;
    navigationBarStackView->axis = sdk::StackView::Axis::horizontal;
    navigationBarStackView->spacing = ds::VizSpacing::small;
    navigationBarStackView->directionalLayoutMargins =
        sdk::EdgeInsets{ds::VizSpacing::tiny, ds::VizSpacing::small, ds::VizSpacing::tiny, ds::VizSpacing::small};
    // Both margin properties get the same insets, and the next line makes the stack view place its
    // row inside them.
    navigationBarStackView->layoutMargins = navigationBarStackView->directionalLayoutMargins;
    navigationBarStackView->isLayoutMarginsRelativeArrangement = true;
    navigationBarStackView->alignment = sdk::StackView::Alignment::center;
    bannerContainerView->setBackgroundColor(ds::VizColors::background());
    bannerContainerView->layoutMargins =
        sdk::EdgeInsets{ds::VizSpacing::small, ds::VizSpacing::small, ds::VizSpacing::small, ds::VizSpacing::small};
    // Stays hidden until displayThumbnail learns whether the banner is due.
    bannerContainerView->setHidden(true);
    thumbnailImageView->accessibilityIdentifier = "playVideo";
    // Needed for the play button laid inside the image to receive taps; startLoadingVideo switches
    // it off for a while.
    thumbnailImageView->isUserInteractionEnabled = true;
    thumbnailImageView->contentMode = sdk::ContentMode::scaleAspectFill;
    // Aspect fill lets the picture overflow the square frame, and clipping cuts off what sticks
    // out.
    thumbnailImageView->setClipsToBounds(true);
    headerStackView->axis = sdk::StackView::Axis::vertical;
    footerStackView->axis = sdk::StackView::Axis::vertical;
    footerStackView->spacing = ds::VizSpacing::small;
    footerStackView->directionalLayoutMargins = sdk::EdgeInsets{0, ds::VizSpacing::small, 0, ds::VizSpacing::small};
    footerStackView->layoutMargins = footerStackView->directionalLayoutMargins;
    footerStackView->isLayoutMarginsRelativeArrangement = true;
    contentStackView->axis = sdk::StackView::Axis::vertical;
    contentStackView->spacing = ds::VizSpacing::semi;
    // Spare height goes between the header and the footer. Together with the minimum height in the
    // constraints, this pushes the buttons to the bottom on a tall screen.
    contentStackView->distribution = sdk::StackView::Distribution::equalSpacing;
    contentStackView->directionalLayoutMargins = sdk::EdgeInsets{0, 0, ds::VizSpacing::standard, 0};
    contentStackView->layoutMargins = contentStackView->directionalLayoutMargins;
    contentStackView->isLayoutMarginsRelativeArrangement = true;
    std::string share = say("COMPARTILHAR VÍDEO", "SHARE VIDEO", "COMPARTIR VIDEO");
    shareVideoButton->setTitle(share);
    shareVideoButton->accessibilityIdentifier = "shareButton";
    saveVideoButton->setTitle(say("SALVAR VÍDEO NO MEU CELULAR", "SAVE VIDEO TO MY GALLERY", "GUARDAR VIDEO EN MI TELÉFONO"));
    saveVideoButton->accessibilityIdentifier = "saveButton";
    paintBrand();

    // The constraints, all at once.
    for (const auto& placed : std::initializer_list<std::shared_ptr<sdk::View>>{
             navigationBar, navigationBarStackView, backButton, bannerView, scrollView, contentStackView, thumbnailImageView}) {
        // Otherwise the view's frame would be turned into constraints of its own, which would
        // clash with those below.
        placed->translatesAutoresizingMaskIntoConstraints = false;
    }
    auto safe = root->safeAreaLayoutGuide();
    auto margins = bannerContainerView->layoutMarginsGuide();
    // The bar is as high as its row of the arrow and the title, within its margins.
    auto barHeight = navigationBar->heightAnchor().constraintEqualToConstant(
        2 * ds::VizSpacing::tiny + std::max(ds::VizSizes::standard, textNavigationTitle->font.pointSize * 1.2));
    // Less than required, so a required constraint can override this height without a conflict.
    barHeight->priority = sdk::LayoutPriority::defaultHigh;
    // The bar as the content grids have it: across the top of the view, its row inside it.
    auto constraints = contentItemGrid::navigationBarConstraints(root, navigationBar, navigationBarStackView, backButton);
    // The content column is exactly as wide as the safe area, which keeps the scrolling vertical,
    // and at least as high as the scroll view inside its margins. The thumbnail's width equals its
    // height, so it stays square.
    constraints.insert(constraints.end(), {
        barHeight,
        bannerView->topAnchor().constraintEqualTo(margins->topAnchor()),
        bannerView->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
        bannerView->bottomAnchor().constraintEqualTo(margins->bottomAnchor()),
        bannerView->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
        scrollView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        scrollView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        scrollView->topAnchor().constraintEqualTo(navigationBar->bottomAnchor()),
        scrollView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        contentStackView->leadingAnchor().constraintEqualTo(scrollView->leadingAnchor()),
        contentStackView->topAnchor().constraintEqualTo(scrollView->topAnchor()),
        contentStackView->trailingAnchor().constraintEqualTo(scrollView->trailingAnchor()),
        contentStackView->bottomAnchor().constraintEqualTo(scrollView->bottomAnchor()),
        contentStackView->widthAnchor().constraintEqualTo(safe->widthAnchor()),
        contentStackView->heightAnchor().constraintGreaterThanOrEqualTo(scrollView->layoutMarginsGuide()->heightAnchor()),
        thumbnailImageView->widthAnchor().constraintEqualTo(thumbnailImageView->heightAnchor()),
    });
    sdk::Constraint::activate(constraints);

    // The buttons belong to the screen, so their actions hold it weakly; a strong reference would
    // keep both alive.
    std::weak_ptr<VideoSharingViewController> weak = std::static_pointer_cast<VideoSharingViewController>(shared_from_this());
    auto on = [weak](void (VideoSharingInteractor::*action)()) {
        return [weak, action](sdk::Control&) {
            auto self = weak.lock();
            // The interactor is looked up at the tap, so an action does nothing while none has
            // been set.
            if (self && self->interactor_) ((*self->interactor_).*action)();
        };
    };
    backButton->addAction(on(&VideoSharingInteractor::dismissScreen), sdk::ControlEvent::touchUpInside);
    shareVideoButton->addAction(on(&VideoSharingInteractor::shareVideo), sdk::ControlEvent::touchUpInside);
    // saveVideo has two overloads; the parameter type of the helper picks the one without
    // arguments.
    saveVideoButton->addAction(on(&VideoSharingInteractor::saveVideo), sdk::ControlEvent::touchUpInside);
    // A tap anywhere on the still plays the video.
    auto play = std::make_shared<sdk::Button>();
    play->accessibilityIdentifier = "playVideoButton";
    play->addAction(on(&VideoSharingInteractor::showVideo), sdk::ControlEvent::touchUpInside);
    play->translatesAutoresizingMaskIntoConstraints = false;
    // As a child of the image, the button is covered by the image's own interaction switch, so
    // loading disables it along with the other two.
    thumbnailImageView->addSubview(play);
    sdk::Constraint::activate({play->topAnchor().constraintEqualTo(thumbnailImageView->topAnchor()),
                               play->leadingAnchor().constraintEqualTo(thumbnailImageView->leadingAnchor()),
                               play->trailingAnchor().constraintEqualTo(thumbnailImageView->trailingAnchor()),
                               play->bottomAnchor().constraintEqualTo(thumbnailImageView->bottomAnchor())});
    setView(root);
}

// The share button in the brand's colour with its white title, the save button's border too.
void VideoSharingViewController::paintBrand() {
    // Without a brand the buttons keep the design system's own colours.
    if (!brand) return;
    shareVideoButton->setBackgroundColor(ZizoColors::brandColor(brand));
    shareVideoButton->setTitleColor(ZizoColors::white());
    saveVideoButton->layer()->borderColor = ZizoColors::brandColor(brand);
}

void VideoSharingViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    // The answer comes back through the presenter's weak pointer to this screen, so the factory
    // must have set it before the view loads.
    if (interactor_) interactor_->fetchThumbnail();
}

void VideoSharingViewController::displayThumbnail(const std::string& address, bool shouldDisplayDigitalSpaceBanner) {
    bannerContainerView->setHidden(!shouldDisplayDigitalSpaceBanner);
    // An address that fails the check is stored as empty, and the image loader then gets no URL.
    thumbnailAddress = isValidURL(address) ? std::optional<std::string>(address) : std::nullopt;
    ContentImageDownloader::shared().setImage(thumbnailImageView,
                                              thumbnailAddress ? sdk::URL::fromString(*thumbnailAddress) : std::nullopt);
}

// Gathers the product data, the analytics and the transactional trackers for one share and hands
// them to RNUtils together with the downloaded file.
void VideoSharingViewController::displayShareSheet(const VideoSharingViewModel& viewModel) {
    auto record = std::make_shared<ImageShareableData>();
    record->shareableProducts = viewModel.skus;
    record->id = viewModel.id;
    record->productCustomLink = viewModel.productCustomLink;
    record->productCustomText = viewModel.productCustomText;
    record->customLinkType = viewModel.customLinkType;
    // The analytics object below is built on this tracker, so without one the method ends here.
    if (!dependencies_.analyticsTracker) return;
    // One pair of trackers serves both the digital space link and the custom link.
    TransactionalTrackers trackers{dependencies_.transactionalDataTracker, dependencies_.performanceTracker};
    std::optional<std::string> badge;
    if (viewModel.badge) badge = viewModel.badge->text;
    const bool hasDigitalSpace = dependencies_.hasDigitalSpace && dependencies_.hasDigitalSpace();
    auto analytics = std::make_shared<VideoShareDigitalSpaceLinkAnalytics>(hasDigitalSpace, viewModel.id,
                                                                           dependencies_.analyticsTracker, brandLabel(), badge);
    RNUtils::shareFile(viewModel.videoPath, shared_from_this(), record, analytics, false, false,
                       std::make_shared<VideoShareDigitalSpaceLinkTransacionalDataTracker>(trackers),
                       std::make_shared<VideoShareCustomLinkTransacionalDataTracker>(trackers), brand, dependencies_.sheet);
}

void VideoSharingViewController::displayDismissableDialog(const std::string& title, const std::string& body,
                                                          const std::string& primary) {
    // Held weakly so that the dialog's button does not keep the screen alive.
    std::weak_ptr<sdk::ViewController> weak = shared_from_this();
    auto dialog = ds::VizDialogController::standardStyleBuilder()
                      .configureTitle(title)
                      .configureBody(body)
                      .configurePrimaryButtonTitle(primary, ds::ButtonTheme::standard,
                                                   [weak] {
                                                       // Dismiss is called on the screen that presented the
                                                       // dialog, not on the dialog itself.
                                                       if (auto self = weak.lock()) self->dismiss(true);
                                                   })
                      .build();
    present(dialog, true);
}

// Blocks sharing, saving and playing while a link or file is on its way, so a second tap cannot
// start another request. The back button stays usable.
void VideoSharingViewController::startLoadingVideo() {
    activityIndicatorView->startAnimating();
    shareVideoButton->setEnabled(false);
    saveVideoButton->setEnabled(false);
    thumbnailImageView->isUserInteractionEnabled = false;
}

void VideoSharingViewController::stopLoadingVideo() {
    activityIndicatorView->stopAnimating();
    shareVideoButton->setEnabled(true);
    saveVideoButton->setEnabled(true);
    thumbnailImageView->isUserInteractionEnabled = true;
    // Painting comes after enabling, so the brand's colours are what the buttons end up with.
    paintBrand();
}

// Fills in what the caller left out, then builds the parts from the coordinator up to the screen.
// Each default is set only when the field is empty, so a caller can replace one service and keep
// the others. Filling comes first because the coordinator, the screen and the interactor each
// receive their share of these dependencies afterwards.
std::shared_ptr<VideoSharingViewController> VideoSharingFactory::make(VideoContentItem item, std::string sectionTitle,
                                                                      std::optional<RovadaCore::Brand> brand,
                                                                      VideoSharingDependencies dependencies) {
    if (!dependencies.service) dependencies.service = std::make_shared<VideoSharingService>();
    if (!dependencies.photoLibrary) dependencies.photoLibrary = PhotoLibrary::make();
    if (!dependencies.repository) {
        dependencies.repository =
            std::make_shared<VideoDownloadLinkProvider>(std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault()));
    }
    if (!dependencies.playerFactory) {
        dependencies.playerFactory = [](const std::string& link) {
            // The address is set before the player is presented, so the layer exists before the
            // first layout gives it its size.
            auto player = RovadaVideoViewController::make();
            player->setSourceUrl(link);
            return std::static_pointer_cast<sdk::ViewController>(player);
        };
    }
    auto coordinator = std::make_shared<VideoSharingCoordinator>(dependencies.playerFactory);
    auto presenter = std::make_shared<VideoSharingPresenter>(coordinator);
    presenter->hasDigitalSpace = dependencies.hasDigitalSpace;
    auto screen = std::make_shared<VideoSharingViewController>();
    screen->brand = brand;
    screen->dependencies_ = dependencies;
    // The dependencies are moved here because this is their last use; the presenter and the screen
    // took their copies above.
    screen->interactor_ = std::make_shared<VideoSharingInteractor>(presenter, std::move(item), std::move(sectionTitle), std::move(dependencies));
    // The two links back to the screen can be set only now that it exists. They are weak, so the
    // returned pointer is what keeps the whole group alive, and the caller has to hold it or
    // present the screen.
    presenter->view = std::static_pointer_cast<VideoSharingViewing>(screen);
    coordinator->viewController = std::static_pointer_cast<sdk::ViewController>(screen);
    return screen;
}

}  // namespace Rovada
