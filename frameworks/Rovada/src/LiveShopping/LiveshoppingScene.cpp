// LiveshoppingScene.cpp — the live-shopping invitation screen.
#include "LiveShopping/LiveshoppingScene.h"

#include <algorithm>
#include <cctype>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>
#include <sdk/ui/ImageLoader.h>

#include <Rovada/DependencyContainer.h>
#include <Rovada/MediaProcessing.h>
#include <Rovada/RovadaServices.h>
#include <Rovada/RovadaTaskPerformance.h>

#include "LiveShopping/LiveshoppingRulesScene.h"
#include "VideoSharing/VideoSharingScene.h"

namespace Rovada {

namespace {
// The texts go in the order Portuguese, English, Spanish. The language is read at each call, so a
// text already placed on a view keeps the language it was made in.
std::string say(const char* pt, const char* en, const char* es) { return ds::byLanguage(RovadaServices::language, pt, en, es); }
}  // namespace

// Builds the JSON body by hand, with the GraphQL query as one string inside it; that is why the
// quotes around the shop id are written with a backslash. For brand "abc" and shop "123" the query
// reads query{shareableLink(brand: ABC, type: LS, shopId: \"123\" ) { link shortLink } }.
std::string LiveshoppingLinkRequest::query() const {
    std::string brand = RovadaServices::brand;
    // Changes a local copy, not the shared setting. The brand goes into the query without quotes,
    // as an enumeration value. The parameter is unsigned char because toupper is undefined for
    // negative values.
    std::transform(brand.begin(), brand.end(), brand.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return R"({"query":"query{shareableLink(brand: )" + brand + R"(, type: LS, shopId: \")" +
           ContentGateway::escapedStringLiteral(shopId) + R"(\" ) { link shortLink } }"})";
}

// nlohmann::json finds this function by its name and argument types, so it has to stay in the
// namespace of the response type.
void from_json(const nlohmann::json& json, LiveshoppingLinkResponse& out) {
    sdk::json::require(json, "shareableLink", out.shareableLink);
}

std::string_view rawValue(LiveshoppingTransactionalEvent event) {
    // Everything but viewShareScreen gets the name of the tap, so a further event needs its own
    // branch here or it is reported as a tap.
    return event == LiveshoppingTransactionalEvent::viewShareScreen ? "MD_LIVESHOPPING_VIEW_SHARE_SCREEN"
                                                                    : "MD_LIVESHOPPING_TAP_SHARE_LINK";
}

// The completion is called on the main queue, for success and failure alike, so callers can go on
// to update views directly.
void LiveshoppingService::getLinkToShare(const std::string& shopId, std::function<void(LinkResult)> completion) {
    auto adapter = RovadaCore::HttpAdapter::makeDefault();
    adapter.request<RovadaCore::NestedDataResponse<LiveshoppingLinkResponse>>(
        LiveshoppingLinkRequest(shopId), [completion = std::move(completion)](LinkResult result) {
            // The shared box lets the closure be copied without copying the result. The result is
            // moved out when the closure runs, so it must run only once.
            auto boxed = std::make_shared<LinkResult>(std::move(result));
            sdk::DispatchQueue::main().async([completion, boxed] { completion(std::move(*boxed)); });
        });
}

// Delivers the raw bytes on the main queue by the same route as the link; nothing here checks that
// they are a picture.
void LiveshoppingService::getImageToShare(const sdk::URL& url,
                                          std::function<void(sdk::Result<sdk::Data, RovadaCore::HttpAdapterError>)> completion) {
    auto adapter = RovadaCore::HttpAdapter::makeDefault();
    adapter.dataTask(url, [completion = std::move(completion)](sdk::Result<sdk::Data, RovadaCore::HttpAdapterError> result) {
        auto boxed = std::make_shared<sdk::Result<sdk::Data, RovadaCore::HttpAdapterError>>(std::move(result));
        sdk::DispatchQueue::main().async([completion, boxed] { completion(std::move(*boxed)); });
    });
}

// Callers may supply their own service or rules factory; whatever is missing gets the standard
// one. The screen owns the interactor, which owns the presenter, which owns the coordinator, and
// the links back to the screen are weak, so releasing the screen frees the whole scene.
std::shared_ptr<LiveshoppingViewController> LiveshoppingViewController::make(LiveshoppingModel model,
                                                                            LiveshoppingDependencies dependencies) {
    if (!dependencies.service) dependencies.service = std::make_shared<LiveshoppingService>();
    if (!dependencies.rulesFactory) dependencies.rulesFactory = LiveshoppingRulesToShareFactory::make;
    // Takes its copy of the rules factory before the dependencies are moved into the interactor
    // two lines below; in the other order it could receive an empty one.
    auto coordinator = std::make_shared<LiveshoppingCoordinator>(dependencies.rulesFactory);
    auto presenter = std::make_shared<LiveshoppingPresenter>(coordinator);
    auto interactor = std::make_shared<LiveshoppingInteractor>(presenter, std::move(dependencies), std::move(model));
    std::shared_ptr<LiveshoppingViewController> screen(new LiveshoppingViewController());
    screen->interactor_ = interactor;
    // Set before the screen is returned: the presenter drops every call while it has no view, and
    // the coordinator opens nothing without a screen to present on.
    presenter->view = std::static_pointer_cast<LiveshoppingViewing>(screen);
    coordinator->viewController = screen;
    return screen;
}

std::shared_ptr<sdk::ViewController> LiveshoppingFactory::make(LiveshoppingModel liveshoppingModel) {
    DependencyContainer container;
    LiveshoppingDependencies dependencies;
    dependencies.performanceTracker = container.performanceTracker();
    dependencies.transactionalDataTracker = container.transactionalDataTracker();
    // The stored shop id is read once, when the scene is made. fetchLink uses it only for a model
    // without an id of its own.
    dependencies.storedShopId = container.cacheStorage()->getData<std::string>(PropertiesMapperProtocol::shopIdKey);
    return LiveshoppingViewController::make(std::move(liveshoppingModel), std::move(dependencies));
}

// The title is the file's name with its separators replaced, so a title cannot write outside
// the temporary folder.
std::string LiveshoppingViewController::picturePath(const std::optional<std::string>& titleText) {
    // The same title gives the same path each time, which is why storeImageTemporary has to deal
    // with a picture left from an earlier share.
    return sdk::FileManager::temporaryDirectory() + "/" + VideoSharingService::safeFileName(titleText.value_or("Divulgação")) + ".jpeg";
}

// Builds the hierarchy in code, in a needed order: views are configured, then added to their
// parents, then constrained, and the finished root becomes the screen's view at the end.
void LiveshoppingViewController::loadView() {
    auto root = std::make_shared<sdk::View>();
    root->setBackgroundColor(VizDS::VizColors::background());
    navigationItem().largeTitleDisplayMode = sdk::NavigationItem::LargeTitleDisplayMode::never;
    shareLinkButton->configure(say("Enviar Convite", "Send Invite", "Enviar invitación"));
    shareLinkButton->accessibilityIdentifier = "shareLinkButton";
    shareImageButton->configure(say("Compartilhar Imagem", "Share Image", "Compartir imagen"));
    shareImageButton->accessibilityIdentifier = "shareImageButton";
    // Only the Portuguese text exists; in English and Spanish the button has an empty title.
    const auto rules = say("Veja como participar da Live", "", "");
    rulesToShareButton->setTitle(rules);
    sdk::TextAttributes link;
    link.font = VizDS::VizFonts::font(8, 1);
    link.foregroundColor = sdk::Color{0.13, 0.48, 0.74, 1};
    link.underlineStyle = 1;
    rulesToShareButton->setAttributedTitle(sdk::AttributedString(rules, link));
    rulesToShareButton->accessibilityIdentifier = "rulesToShareButton";
    thumbnailImageView->contentMode = sdk::ContentMode::scaleAspectFit;
    thumbnailImageView->accessibilityIdentifier = "thumbnailImageView";
    activityIndicatorView->color = VizDS::VizColors::lowEmphasis();
    activityIndicatorView->accessibilityIdentifier = "activityIndicatorView";

    for (const auto& button : std::vector<std::shared_ptr<sdk::View>>{shareLinkButton, shareImageButton, rulesToShareButton})
        footerStackView->addArrangedSubview(button);
    footerStackView->axis = sdk::StackView::Axis::vertical;
    footerStackView->spacing = VizDS::VizSpacing::small;
    // The filler has no height but counts as the first of three equally spaced parts, so the spare
    // room splits into two equal gaps and the thumbnail floats between the top and the buttons.
    // With 800 points available, a thumbnail of 350 and a footer of 150, the remaining 300 gives
    // 150 above and 150 below the picture.
    for (const auto& part : std::vector<std::shared_ptr<sdk::View>>{fillerView, thumbnailImageView, footerStackView})
        contentStackView->addArrangedSubview(part);
    const double small = VizDS::VizSpacing::small;
    contentStackView->axis = sdk::StackView::Axis::vertical;
    contentStackView->spacing = small;
    contentStackView->distribution = sdk::StackView::Distribution::equalSpacing;
    contentStackView->isLayoutMarginsRelativeArrangement = true;
    contentStackView->layoutMargins = sdk::EdgeInsets{VizDS::VizSpacing::none, small, small, small};
    scrollView->addSubview(contentStackView);
    root->addSubview(scrollView);
    // The indicator sits beside the scroll view, not inside it, because startLoadingLink makes the
    // scroll view transparent and would hide the indicator with it.
    root->addSubview(activityIndicatorView);

    for (const auto& placed : std::vector<std::shared_ptr<sdk::View>>{fillerView, thumbnailImageView, shareLinkButton,
                                                                      shareImageButton, rulesToShareButton, footerStackView,
                                                                      contentStackView, activityIndicatorView, scrollView})
        placed->translatesAutoresizingMaskIntoConstraints = false;
    auto margins = root->layoutMarginsGuide();
    // The equal width rules out sideways scrolling. The minimum height is that of the margins
    // area, which gives the equal spacing room to work with on tall screens, while content taller
    // than that scrolls. The thumbnail is kept square.
    sdk::Constraint::activate({
        fillerView->heightAnchor().constraintEqualToConstant(0),
        thumbnailImageView->widthAnchor().constraintEqualTo(thumbnailImageView->heightAnchor()),
        scrollView->topAnchor().constraintEqualTo(root->topAnchor()),
        scrollView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        scrollView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        scrollView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        contentStackView->topAnchor().constraintEqualTo(scrollView->topAnchor()),
        contentStackView->leadingAnchor().constraintEqualTo(scrollView->leadingAnchor()),
        contentStackView->trailingAnchor().constraintEqualTo(scrollView->trailingAnchor()),
        contentStackView->bottomAnchor().constraintEqualTo(scrollView->bottomAnchor()),
        contentStackView->widthAnchor().constraintEqualTo(root->widthAnchor()),
        contentStackView->heightAnchor().constraintGreaterThanOrEqualTo(margins->heightAnchor()),
        activityIndicatorView->centerXAnchor().constraintEqualTo(margins->centerXAnchor()),
        activityIndicatorView->centerYAnchor().constraintEqualTo(margins->centerYAnchor()),
    });

    // The buttons belong to the screen and keep their handlers, so a strong reference would form a
    // cycle. shared_from_this works because make has put the screen in a shared_ptr before its
    // view is loaded.
    std::weak_ptr<LiveshoppingViewController> weak = std::static_pointer_cast<LiveshoppingViewController>(shared_from_this());
    // Turns a member function into a button handler that does nothing once the screen has gone.
    auto on = [weak](void (LiveshoppingViewController::*action)()) {
        return [weak, action](sdk::Control&) {
            if (auto self = weak.lock()) ((*self).*action)();
        };
    };
    shareLinkButton->addAction(on(&LiveshoppingViewController::shareLiveLink), sdk::ControlEvent::touchUpInside);
    shareImageButton->addAction(on(&LiveshoppingViewController::fetchImage), sdk::ControlEvent::touchUpInside);
    rulesToShareButton->addAction(on(&LiveshoppingViewController::openRules), sdk::ControlEvent::touchUpInside);
    setView(root);
}

void LiveshoppingViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    // Starts more than the picture: the interactor also requests the link and reports that the
    // screen was seen. The views it fills were created in loadView.
    interactor_->fetchThumbnail();
}

// ---- Screen: the scene's displays ----

void LiveshoppingViewController::displayThumbnail(const std::string& image, const std::string& titleText) {
    // The address must both parse and pass isValidURL. If it fails either test, the picture and
    // thumbnailAddress stay as they were, but the title is still set.
    if (auto url = sdk::URL::fromString(image); url && isValidURL(image)) {
        thumbnailAddress = image;
        // A downloader set on the screen takes the place of the shared image loader.
        if (imageDownloader) imageDownloader(thumbnailImageView, *url);
        else sdk::ImageLoader::shared().setImage(thumbnailImageView, url->absoluteString());
    }
    setTitle(titleText);
}

void LiveshoppingViewController::startLoadingLink() {
    activityIndicatorView->startAnimating();
    // Made transparent rather than removed, so the layout stays in place for the fade back in
    // stopLoadingLink. Each call needs that counterpart, or the content stays invisible.
    scrollView->setAlpha(0);
}

void LiveshoppingViewController::stopLoadingLink() {
    activityIndicatorView->stopAnimating();
    std::weak_ptr<sdk::View> content = scrollView;
    sdk::View::animate(fadeInDuration, 0, sdk::curveEaseInOut, [content] {
        if (auto view = content.lock()) view->setAlpha(1);
    });
}

void LiveshoppingViewController::showLoadingDialog() {
    // Built on first use and then kept for later shares, so its title keeps the language of the
    // first time.
    if (!loadingDialog_) {
        loadingDialog_ = ds::VizDialogController::standardStyleBuilder()
                             .configureTitle(say("Preparando imagem...", "Generating image...", "Preparando imagen..."))
                             .build();
    }
    present(loadingDialog_, true);
}

// The completion runs after the dialog has been dismissed, so that what it presents, the share
// sheet or an error, does not meet a dialog still on screen. If no dialog was ever built, it runs
// at once.
void LiveshoppingViewController::hideLoadingDialog(std::function<void()> completion) {
    if (!loadingDialog_) {
        if (completion) completion();
        return;
    }
    loadingDialog_->dismiss(true, std::move(completion));
}

void LiveshoppingViewController::presentSheet(sdk::ActivityItem item) {
    present(std::make_shared<sdk::ActivityViewController>(std::vector<sdk::ActivityItem>{std::move(item)}), true);
}

void LiveshoppingViewController::displayShareSheet(const std::string& liveText) {
    presentSheet(sdk::ActivityItem::makeText(liveText));
}

void LiveshoppingViewController::displayShareSheetOfFile(const std::string& liveImagePath) {
    presentSheet(sdk::ActivityItem::makeFile(liveImagePath));
}

void LiveshoppingViewController::displayDismissableDialog(const std::string& title, const std::string& body,
                                                          const std::string& primaryButtonTitle) {
    // The screen holds the dialog while presenting it and the dialog holds this action, so the
    // action refers to the screen weakly.
    std::weak_ptr<sdk::ViewController> weak = shared_from_this();
    present(ds::VizDialogController::standardStyleBuilder()
                .configureTitle(title)
                .configureBody(body)
                .configurePrimaryButtonTitle(primaryButtonTitle, ds::ButtonTheme::standard,
                                             [weak] {
                                                 if (auto self = weak.lock()) self->dismiss(true);
                                             })
                .build(),
            true);
}

// ---- Coordinator and presenter ----

void LiveshoppingCoordinator::openRulesToShare(const LiveshoppingModel& model) {
    auto screen = viewController.lock();
    // Without a screen to present on, or without a factory, the tap has no effect; a factory may
    // also return null.
    if (!screen || !rulesFactory_) return;
    if (auto rules = rulesFactory_(model)) screen->present(rules, true);
}

void LiveshoppingPresenter::presentThumbnail(const std::string& image, const std::string& titleText) {
    // Every display goes through such a lock: answers that arrive after the screen has closed are
    // dropped here, so the interactor need not check.
    if (auto v = view.lock()) v->displayThumbnail(image, titleText);
}
void LiveshoppingPresenter::presentStartLoadingLink() {
    if (auto v = view.lock()) v->startLoadingLink();
}
void LiveshoppingPresenter::presentStopLoadingLink() {
    if (auto v = view.lock()) v->stopLoadingLink();
}
void LiveshoppingPresenter::presentLoadingDialog() {
    if (auto v = view.lock()) v->showLoadingDialog();
}
void LiveshoppingPresenter::presentHideLoadingDialog(std::function<void()> completion) {
    // When the screen is gone the completion is dropped with the call, so whatever the interactor
    // put in it, such as storing and sharing the picture, does not happen.
    if (auto v = view.lock()) v->hideLoadingDialog(std::move(completion));
}
void LiveshoppingPresenter::presentShareSheet(const std::string& liveText) {
    if (auto v = view.lock()) v->displayShareSheet(liveText);
}
void LiveshoppingPresenter::presentShareSheetOfFile(const std::string& liveImagePath) {
    if (auto v = view.lock()) v->displayShareSheetOfFile(liveImagePath);
}
void LiveshoppingPresenter::present(const sdk::Error& error) {
    // The title is derived from the kind of error by ErrorViewModel, while the body is the error's
    // own description.
    if (auto v = view.lock())
        v->displayDismissableDialog(ErrorViewModel{error}.title(), error.localizedDescription, say("ENTENDI", "OK", "ENTENDIDO"));
}
void LiveshoppingPresenter::presentRulesToShare(const LiveshoppingModel& model) { coordinator_->openRulesToShare(model); }

// ---- Interactor ----

void LiveshoppingInteractor::fetchThumbnail() {
    // Needs both picture and title: if either is missing, neither is shown. The link is requested
    // and the event sent in any case.
    if (model_.image && model_.titleText) presenter_->presentThumbnail(*model_.image, *model_.titleText);
    fetchLink(model_.shopId);
    send(LiveshoppingTransactionalEvent::viewShareScreen);
}

void LiveshoppingInteractor::fetchLink(const std::optional<std::string>& shopId) {
    presenter_->presentStartLoadingLink();
    // The id given wins, then the stored one; with neither, the request goes out with an empty id.
    const std::string id = shopId ? *shopId : d_.storedShopId.value_or("");
    // The service keeps the closure until the answer comes, so it must not keep the scene alive.
    // weak_from_this depends on the interactor being owned by a shared_ptr, as make arranges.
    std::weak_ptr<LiveshoppingInteractor> weak = weak_from_this();
    d_.service->getLinkToShare(id, [weak](LiveshoppingServicing::LinkResult result) {
        auto self = weak.lock();
        if (!self) return;
        // Comes before the result is looked at, so the content returns after a failure as well and
        // the user can still use the other buttons.
        self->presenter_->presentStopLoadingLink();
        if (!result) {
            self->presenter_->present(result.error().asError());
            return;
        }
        // Kept in the model, where shareLiveLink reads it and openRulesToShare passes it on. After
        // a failure the model keeps the link it had, if any.
        self->model_.link = preferredLink(result.value().data.shareableLink);
    });
}

void LiveshoppingInteractor::send(LiveshoppingTransactionalEvent event) {
    sendTransactionalEvent(d_.transactionalDataTracker, d_.performanceTracker,
                           RovadaCore::ActionTransactionalDataEvent(std::string(rawValue(event))), std::nullopt);
}

void LiveshoppingInteractor::shareLiveLink() {
    // Text and link are joined with nothing between them, so the share text has to bring its own
    // space or line break: "Join: " and a link give "Join: " followed directly by the link. A
    // missing part counts as empty, so without a link only the text is shared.
    presenter_->presentShareSheet(model_.shareText.value_or("") + model_.link.value_or(""));
    send(LiveshoppingTransactionalEvent::tapShareLink);
}

// Hands over the model as it is now, including a link already fetched.
void LiveshoppingInteractor::openRulesToShare() { presenter_->presentRulesToShare(model_); }

// Writes the picture under the title's path and returns that path, or the first error met in
// removing or writing.
sdk::Result<std::string, sdk::Error> LiveshoppingInteractor::storeImageTemporary(const sdk::Data& data) const {
    const auto path = LiveshoppingViewController::picturePath(model_.titleText);
    if (sdk::FileManager::fileExists(path)) {
        // The path depends on the title alone, so a file from an earlier share may be there. If it
        // cannot be removed, that error is returned and nothing is written.
        if (auto removed = sdk::FileManager::removeItem(path); !removed) return sdk::failure(removed.error());
    }
    // The view covers the bytes without copying them and carries their length, so zero bytes
    // inside the picture do not cut it short.
    if (auto written = sdk::FileManager::writeAtomically(
            path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size())); !written) {
        return sdk::failure(written.error());
    }
    return path;
}

// Runs in steps: the loading dialog appears, the bytes are downloaded, the dialog is dismissed,
// and only then is the file stored and shared or an error shown. Each step after the download
// starts from a weak reference and stops if the scene has been released.
void LiveshoppingInteractor::fetchImage() {
    presenter_->presentLoadingDialog();
    auto url = sdk::URL::fromString(model_.image.value_or(""));
    // With no usable address there is nothing to download: the dialog is taken down again and no
    // sheet or message follows.
    if (!url) {
        presenter_->presentHideLoadingDialog(nullptr);
        return;
    }
    std::weak_ptr<LiveshoppingInteractor> weak = weak_from_this();
    d_.service->getImageToShare(*url, [weak](sdk::Result<sdk::Data, RovadaCore::HttpAdapterError> bytes) {
        auto self = weak.lock();
        if (!self) return;
        // The result has to outlive this callback, because it is read only after the dialog's
        // dismissal; the box keeps it without copying the bytes.
        auto boxed = std::make_shared<sdk::Result<sdk::Data, RovadaCore::HttpAdapterError>>(std::move(bytes));
        // Success and failure both wait for the dialog to go, since each presents something of its
        // own.
        self->presenter_->presentHideLoadingDialog([weak, boxed] {
            auto interactor = weak.lock();
            if (!interactor) return;
            if (!*boxed) {
                interactor->presenter_->present(boxed->error().asError());
                return;
            }
            // Reached only with downloaded bytes. A failure to store is shown in the same kind of
            // dialog as a failed download.
            auto stored = interactor->storeImageTemporary(boxed->value());
            if (!stored) {
                interactor->presenter_->present(stored.error());
                return;
            }
            interactor->presenter_->presentShareSheetOfFile(stored.value());
        });
    });
}

}  // namespace Rovada
