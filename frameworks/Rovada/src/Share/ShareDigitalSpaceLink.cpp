// ShareDigitalSpaceLink.cpp — the digital-space link offer.
#include "Share/ShareDigitalSpaceLink.h"

#include <sdk/foundation/DispatchQueue.h>

#include <Rovada/RovadaServices.h>

namespace Rovada {

// Runs the digital-space offer from button press to share sheet. An accepted offer requests a link
// through the same service as the custom-link offer, builds a message from the reply and presents
// it; a declined one is only recorded. A failed request or a missing service still leads to a
// message, with an empty link. The reply is dropped if the interactor or the parent screen has
// gone by then. User-action events carry the configuration's id, not the image's.
std::string ShareDigitalSpaceLinkInteractor::gaLabel() const {
    auto id = properties_ ? properties_->configurationId() : std::nullopt;
    // A stored id can be present yet empty, so both cases fall back to "Kit".
    return id && !id->empty() ? *id : "Kit";
}

void ShareDigitalSpaceLinkInteractor::onShareLinkClicked(const std::shared_ptr<sdk::ViewController>& parentViewController,
                                                         const std::shared_ptr<ImageShareableData>& imagedata) {
    if (!imagedata) return;
    // Must be set before the request: buildMessage reads it when the reply comes, to choose
    // between the cart and the home message.
    hasSkus_ = !imagedata->shareableProducts.empty();
    const auto shopId = properties_ ? properties_->shopId() : std::nullopt;
    // Needs the interactor to be owned by a shared_ptr; otherwise this pointer is empty and the
    // reply is dropped.
    std::weak_ptr<ShareDigitalSpaceLinkInteractor> weakSelf = weak_from_this();
    std::weak_ptr<sdk::ViewController> weakParent = parentViewController;
    // Keeps the image data alive until the reply, as buildMessage reads its custom text only then.
    auto record = imagedata;
    auto deliver = [weakSelf, weakParent, record](ShareCustomLinkResult result) {
        auto self = weakSelf.lock();
        auto parent = weakParent.lock();
        if (!self || !parent) return;
        self->share(self->buildMessage(linkText(result), *record), parent);
    };
    if (service_) {
        service_->getLinkToShare(shopId, imagedata->id, imagedata->sectionTitle, imagedata->productCustomLink,
                                 imagedata->shareableProducts, imagedata->customLinkType, deliver);
    } else {
        // A made-up failure takes the same path as a failed request, so linkText turns it into an
        // empty link. Here deliver runs inside the click.
        deliver(sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::unavailable())));
    }
    if (analytics_) analytics_->shareLink();
}

std::string ShareDigitalSpaceLinkInteractor::buildMessage(const std::string& url, const ImageShareableData& imageData) const {
    // The product's own text wins over the configured messages and is the only one joined with a
    // space: "Look" and "u" give "Look u".
    if (!imageData.productCustomText.empty()) return imageData.productCustomText + " " + url;
    if (!properties_) return url;
    // No separator is added, so a configured message has to end with its own: "Visit: " and "u"
    // give "Visit: u".
    return (hasSkus_ ? properties_->cartSharingMessage() : properties_->homeSharingMessage()) + url;
}

void ShareDigitalSpaceLinkInteractor::share(const std::string& message, const std::shared_ptr<sdk::ViewController>& controller) {
    if (analytics_) analytics_->shareLink();
    // Acceptance is tracked here, once a reply has been delivered, and not at the click.
    if (tracker_) tracker_->trackShare(gaLabel(), true, isEdited_, isCreation_, brand_);
    std::weak_ptr<sdk::ViewController> weak = controller;
    // The sheet waits for a later turn of the main queue, so it is not presented from within the
    // button handler even when there is no service. If the controller goes meanwhile, nothing
    // opens.
    sdk::DispatchQueue::main().async([weak, message] {
        if (auto c = weak.lock()) presentShareSheet(c, {sdk::ActivityItem::makeText(message)});
    });
}

void ShareDigitalSpaceLinkInteractor::onShareLinkDeclined() {
    if (analytics_) analytics_->shareContent();
    if (tracker_) tracker_->trackShare(gaLabel(), false, isEdited_, isCreation_, brand_);
}

std::shared_ptr<ds::VizDialogController> ShareDigitalSpaceLinkDialogBuilder::build(
    const std::shared_ptr<sdk::ViewController>& screen, const std::shared_ptr<ImageShareableData>& imagedata) const {
    const auto language = RovadaServices::language.get();
    std::weak_ptr<sdk::ViewController> weakScreen = screen;
    auto interactor = interactor_;
    auto dismissPresented = [weakScreen] {
        auto s = weakScreen.lock();
        if (s && s->presentedViewController()) s->presentedViewController()->dismiss(true);
        return s;
    };
    // Without a text provider the title and body show "Key not found" and the dialog still works.
    auto dialog =
        ds::VizDialogController::standardStyleBuilder()
            .configureTitle(texts_ ? texts_->getText("digital_space") : "Key not found")
            .configureBody(texts_ ? texts_->getText("share_your_digital_space") : "Key not found")
            .configureIsDismissable(false)
            .configurePrimaryButtonTitle(ds::byLanguage(language, "ENVIAR LINK", "SEND LINK", "ENVIAR ENLACE"),
                                         ds::ButtonTheme::standard,
                                         [dismissPresented, interactor, imagedata] {
                                             auto s = dismissPresented();
                                             if (interactor) interactor->onShareLinkClicked(s, imagedata);
                                         })
            .configureSecondaryButtonTitle(ds::byLanguage(language, "NÃO, OBRIGADO", "NO, THANK YOU", "NO, GRACIAS"),
                                           ds::ButtonTheme::standard,
                                           [dismissPresented, interactor] {
                                               dismissPresented();
                                               if (interactor) interactor->onShareLinkDeclined();
                                           })
            .build();
    // Both settings must be in place before the caller presents the dialog; overFullScreen keeps
    // the content beneath it visible.
    dialog->definesPresentationContext = true;
    dialog->modalPresentationStyle = sdk::ModalPresentationStyle::overFullScreen;
    return dialog;
}

}  // namespace Rovada
