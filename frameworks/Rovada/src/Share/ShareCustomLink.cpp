// ShareCustomLink.cpp — the product-link request, service, interactor and dialog.
#include "Share/ShareCustomLink.h"

#include <algorithm>
#include <cctype>

#include <sdk/foundation/DispatchQueue.h>

#include <Rovada/RovadaServices.h>

namespace Rovada {

namespace {
// Turns an accepted product-link offer into a shared message. The dialog's buttons call the
// interactor, which asks the service for a link; the service sends a GraphQL query and brings the
// reply back on the main queue, where the link is joined to the product text and put into a share
// sheet. A failed request or an absent service yields an empty link, so the text is still shared.
// The parent screen is held weakly during the wait, and nothing is shared once it is gone.
std::string upper(std::string text) {
    // std::toupper is undefined for negative values other than EOF, so each char goes in as an
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The query sits inside a hand-written JSON string, so the quotes around a GraphQL literal must
// reach the body with a backslash; a bare quote would end the JSON string early.
std::string graphQLString(std::string_view text) {
    return "\\\"" + ContentGateway::escapedStringLiteral(text) + "\\\"";
}
}  // namespace

// The separator is written before every product but the first. Sku 123 with whole quantity 2, then
// sku 456 with 1, gives "123-2,456-1"; an empty list gives an empty text.
std::string productsAsText(const std::vector<ShareableProductViewModel>& skus) {
    std::string text;
    for (std::size_t i = 0; i < skus.size(); ++i) {
        if (i) text += ",";
        text += skus[i].sku + "-" + std::to_string(skus[i].quantity);
    }
    return text;
}

std::string ShareCustomLinkRequest::query() const {
    std::string text = R"({"query":"query{shareableLink(brand: )";
    // The brand goes in without quotes, as GraphQL writes enum values, unlike the quoted texts
    // that follow.
    text += upper(RovadaServices::brand);
    text += ", type: MD, shopId: ";
    // An absent shop id is sent as an empty string, so the request is still made.
    text += graphQLString(shopId.value_or(""));
    text += ", linkParams: [";
    // Each entry of linkParams is one "name:value" text: an id of 42 becomes "id:42". An empty
    // value still leaves its name in the list.
    text += graphQLString("id:" + id) + ", ";
    text += graphQLString("campaign:" + campaign) + ", ";
    text += graphQLString("productCustomLink:" + productCustomLink) + ", ";
    text += graphQLString("skus:" + productsAsText(skus)) + ", ";
    text += graphQLString("customLinkType:" + customLinkType);
    // Closes the list, the arguments, the query and the JSON body, in that order; a bracket added
    // above needs its partner here.
    text += R"(]) { link shortLink } }"})";
    return text;
}

void from_json(const nlohmann::json& json, ShareCustomLinkResponse& out) {
    sdk::json::require(json, "shareableLink", out.shareableLink);
}

void ShareCustomLinkService::getLinkToShare(const std::optional<std::string>& shopId, const std::string& id,
                                            const std::string& campaign, const std::string& productCustomLink,
                                            const std::vector<ShareableProductViewModel>& skus,
                                            const std::string& customLinkType, Completion completion) {
    auto adapter = RovadaCore::HttpAdapter::makeDefault();
    // The completion is moved once into shared storage, so that the reply handler and the
    // main-queue block refer to the same one.
    auto shared = std::make_shared<Completion>(std::move(completion));
    adapter.request<RovadaCore::NestedDataResponse<ShareCustomLinkResponse>>(
        ShareCustomLinkRequest(shopId, id, campaign, productCustomLink, skus, customLinkType),
        [shared](ShareCustomLinkResult result) {
            auto boxed = std::make_shared<ShareCustomLinkResult>(std::move(result));
            // The block only copies pointers; the result itself is moved out when it runs, which
            // leaves the box spent, so the block must run no more than once.
            sdk::DispatchQueue::main().async([shared, boxed] { (*shared)(std::move(*boxed)); });
        });
}

std::string linkText(const ShareCustomLinkResult& result) {
    if (!result) return {};
    return preferredLink(result.value().data.shareableLink);
}

void ShareCustomLinkInteractor::onShareLinkClicked(const std::shared_ptr<sdk::ViewController>& parentViewController,
                                                   const std::shared_ptr<ImageShareableData>& imagedata,
                                                   std::optional<RovadaCore::Brand> brand) {
    // Without image data nothing is fetched, shared or tracked.
    if (!imagedata) return;
    const auto shopId = properties_ ? properties_->shopId() : std::nullopt;
    std::weak_ptr<sdk::ViewController> weakParent = parentViewController;
    // The text is copied now, so later changes to the image data do not alter the message.
    const std::string customText = imagedata->productCustomText;
    fetchShareLink(shopId, imagedata->id, imagedata->sectionTitle, imagedata->productCustomLink,
                   imagedata->shareableProducts, imagedata->customLinkType, [weakParent, customText](std::string link) {
                       // share is static, so the reply can still be shared after this interactor
                       // is gone. With an empty link the message is the custom text and a trailing
                       // space.
                       if (auto parent = weakParent.lock()) share(customText + " " + link, parent);
                   });
    // Acceptance is recorded at the click, whether or not a link arrives or a sheet is shown.
    if (tracker_) tracker_->trackShare(imagedata->id, true, brand);
    if (analytics_) analytics_->shareLink();
}

void ShareCustomLinkInteractor::onShareLinkDeclined(const std::shared_ptr<ImageShareableData>& imagedata,
                                                    std::optional<RovadaCore::Brand> brand) {
    if (!imagedata) return;
    if (tracker_) tracker_->trackShare(imagedata->id, false, brand);
    if (analytics_) analytics_->shareContent();
}

void ShareCustomLinkInteractor::fetchShareLink(const std::optional<std::string>& shopId, const std::string& id,
                                               const std::string& campaign, const std::string& productCustomLink,
                                               const std::vector<ShareableProductViewModel>& skus,
                                               const std::string& customLinkType,
                                               std::function<void(std::string)> completion) {
    if (!service_) {
        // Runs the completion before this call returns, whereas the real service answers in a
        // later turn of the main queue.
        completion({});
        return;
    }
    service_->getLinkToShare(shopId, id, campaign, productCustomLink, skus, customLinkType,
                             [completion = std::move(completion)](ShareCustomLinkResult result) {
                                 completion(linkText(result));
                             });
}

void ShareCustomLinkInteractor::share(const std::string& message, const std::shared_ptr<sdk::ViewController>& controller) {
    presentShareSheet(controller, {sdk::ActivityItem::makeText(message)});
}

std::shared_ptr<ds::VizDialogController> ShareCustomLinkDialogBuilder::build(
    const std::shared_ptr<sdk::ViewController>& screen, const std::shared_ptr<ImageShareableData>& imagedata,
    std::optional<RovadaCore::Brand> brand) const {
    const auto language = RovadaServices::language.get();
    // The button handlers keep the interactor and image data alive but hold the screen weakly, so
    // the dialog does not prolong the screen's life.
    std::weak_ptr<sdk::ViewController> weakScreen = screen;
    auto interactor = interactor_;
    auto dismissPresented = [weakScreen] {
        auto s = weakScreen.lock();
        // Taking down the presented dialog first lets the same screen go on to present the share
        // sheet.
        if (s && s->presentedViewController()) s->presentedViewController()->dismiss(true);
        return s;
    };
    return ds::VizDialogController::standardStyleBuilder()
        .configureTitle(ds::byLanguage(language, "Compartilhar com link", "Share with link", "Compartir con Link"))
        .configureBody(ds::byLanguage(language, "Você também gostaria de compartilhar o link da Revista Interativa?",
                                      "Would you also like to share the Interactive Magazine link?",
                                      "¿Le gustaría también compartir el link de la Revista Interactiva?"))
        .configureIsDismissable(false)
        .configurePrimaryButtonTitle(ds::byLanguage(language, "SIM", "YES", "SÍ"), ds::ButtonTheme::standard,
                                     [dismissPresented, interactor, imagedata, brand] {
                                         // The screen is null here if it has gone; the click is
                                         // then still tracked, but no sheet opens.
                                         auto s = dismissPresented();
                                         if (interactor) interactor->onShareLinkClicked(s, imagedata, brand);
                                     })
        .configureSecondaryButtonTitle(ds::byLanguage(language, "NÃO", "NO", "NO"), ds::ButtonTheme::standard,
                                       [dismissPresented, interactor, imagedata, brand] {
                                           dismissPresented();
                                           if (interactor) interactor->onShareLinkDeclined(imagedata, brand);
                                       })
        .build();
}

}  // namespace Rovada
