// ShareCustomLink.h — the offer to share a product link after a completed share: the
// shareable-link request of the content back end, its service, the interactor behind the
// dialog's buttons and the dialog itself.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Result.h>

#include <RovadaCore/HttpAdapter.h>

#include <Rovada/ContentRequest.h>
#include <Rovada/ShareLinkTracking.h>
#include <Rovada/ShareTypes.h>

#include "Share/DesignSystem.h"
#include "Share/ShareEnvironment.h"

namespace Rovada {

// Every value is written as a GraphQL string, escaped, so no value can end its literal and
// change the query.
class ShareCustomLinkRequest final : public ContentGraphQLRequest {
public:
    // Takes its arguments by value and moves them into the fields, so the request owns all it
    // needs to build the query later. The order, shop id, id, campaign, link, skus, type, matches
    // getLinkToShare; most are strings, so a swap would compile unnoticed.
    ShareCustomLinkRequest(std::optional<std::string> shopId, std::string id, std::string campaign,
                           std::string productCustomLink, std::vector<ShareableProductViewModel> skus,
                           std::string customLinkType)
        : shopId(std::move(shopId)), id(std::move(id)), campaign(std::move(campaign)),
          productCustomLink(std::move(productCustomLink)), skus(std::move(skus)), customLinkType(std::move(customLinkType)) {}

    // Built afresh from the fields and the framework's current brand on each call, so a changed
    // field shows up in the next query.
    std::string query() const override;

    // The one value that may be absent; the query then carries an empty string in its place.
    std::optional<std::string> shopId;
    std::string id;
    // The interactors fill this with the image data's section title.
    std::string campaign;
    std::string productCustomLink;
    std::vector<ShareableProductViewModel> skus;
    std::string customLinkType;
};

// "sku-quantity" per product, joined by ",".
std::string productsAsText(const std::vector<ShareableProductViewModel>& skus);

// Models the reply's data object, which holds one field named after the queried operation. The
// wrapper NestedDataResponse supplies the outer data level, so this type must not repeat it.
struct ShareCustomLinkResponse {
    ShareableLink shareableLink;
    bool operator==(const ShareCustomLinkResponse&) const = default;
};
// Found by nlohmann::json through argument-dependent lookup, so it has to stay in the same
// namespace as the response type.
void from_json(const nlohmann::json& json, ShareCustomLinkResponse& out);

using ShareCustomLinkResult = sdk::Result<RovadaCore::NestedDataResponse<ShareCustomLinkResponse>, RovadaCore::HttpRequestError>;

// The seam between the offers and the network: both the custom-link and the digital-space
// interactor take this interface, so another implementation can stand in for the back end. An
// implementation must keep the queue promise below, because the completions present screens.
class ShareCustomLinkServicing : public RovadaCore::Service {
public:
    using Completion = std::function<void(ShareCustomLinkResult)>;
    // The completion runs once, on the main queue.
    virtual void getLinkToShare(const std::optional<std::string>& shopId, const std::string& id,
                                const std::string& campaign, const std::string& productCustomLink,
                                const std::vector<ShareableProductViewModel>& skus, const std::string& customLinkType,
                                Completion completion) = 0;
};

// Holds no state: each call makes its own adapter and request, so calls do not affect one another.
class ShareCustomLinkService final : public ShareCustomLinkServicing {
public:
    void getLinkToShare(const std::optional<std::string>& shopId, const std::string& id, const std::string& campaign,
                        const std::string& productCustomLink, const std::vector<ShareableProductViewModel>& skus,
                        const std::string& customLinkType, Completion completion) override;
};

// The link a reply gives, or the empty text on any failure.
std::string linkText(const ShareCustomLinkResult& result);

// What the dialog builder needs of an interactor. One of the two methods is called per button
// press, after the dialog has been told to dismiss.
class ShareCustomLinkInteractorProtocol {
public:
    virtual ~ShareCustomLinkInteractorProtocol() = default;
    // The parent may be null when the screen went away before the press, so an implementation must
    // cope with that.
    virtual void onShareLinkClicked(const std::shared_ptr<sdk::ViewController>& parentViewController,
                                    const std::shared_ptr<ImageShareableData>& imagedata,
                                    std::optional<RovadaCore::Brand> brand) = 0;
    virtual void onShareLinkDeclined(const std::shared_ptr<ImageShareableData>& imagedata,
                                     std::optional<RovadaCore::Brand> brand) = 0;
};

// Carries out the choice made in the dialog. Tracker, analytics, properties and service may each
// be null: a missing tracker or analytics skips its record, missing properties mean no shop id,
// and a missing service means an empty link.
class ShareCustomLinkInteractor final : public ShareCustomLinkInteractorProtocol {
public:
    ShareCustomLinkInteractor(std::shared_ptr<ShareCustomLinkServicing> service,
                              std::shared_ptr<ShareDigitalSpaceLinkAnalyticsProtocol> shareDigitalSpaceLinkAnalytics,
                              std::shared_ptr<ShareCustomLinkTransacionalDataTracker> transactionalDataTracker,
                              std::shared_ptr<SharePropertiesProtocol> properties)
        : service_(std::move(service)), analytics_(std::move(shareDigitalSpaceLinkAnalytics)),
          tracker_(std::move(transactionalDataTracker)), properties_(std::move(properties)) {}

    void onShareLinkClicked(const std::shared_ptr<sdk::ViewController>& parentViewController,
                            const std::shared_ptr<ImageShareableData>& imagedata,
                            std::optional<RovadaCore::Brand> brand) override;
    void onShareLinkDeclined(const std::shared_ptr<ImageShareableData>& imagedata,
                             std::optional<RovadaCore::Brand> brand) override;
    // Hands the completion a plain text, never an error; empty stands for any failure. With no
    // service it runs at once, inside the call.
    void fetchShareLink(const std::optional<std::string>& shopId, const std::string& id, const std::string& campaign,
                        const std::string& productCustomLink, const std::vector<ShareableProductViewModel>& skus,
                        const std::string& customLinkType, std::function<void(std::string)> completion);
    // Static, as it uses nothing of the interactor; a pending reply can call it without keeping
    // the interactor alive.
    static void share(const std::string& message, const std::shared_ptr<sdk::ViewController>& controller);

private:
    // Shared ownership: the service may also be in use by other holders, and may be null.
    std::shared_ptr<ShareCustomLinkServicing> service_;
    std::shared_ptr<ShareDigitalSpaceLinkAnalyticsProtocol> analytics_;
    std::shared_ptr<ShareCustomLinkTransacionalDataTracker> tracker_;
    std::shared_ptr<SharePropertiesProtocol> properties_;
};

// Wires an interactor to the two buttons. The builder itself may be destroyed after build, because
// the handlers take their own reference to the interactor.
class ShareCustomLinkDialogBuilder {
public:
    explicit ShareCustomLinkDialogBuilder(std::shared_ptr<ShareCustomLinkInteractorProtocol> interactor)
        : interactor_(std::move(interactor)) {}
    // The dialog, not yet presented; its buttons take down what the screen presents first.
    std::shared_ptr<ds::VizDialogController> build(const std::shared_ptr<sdk::ViewController>& screen,
                                                   const std::shared_ptr<ImageShareableData>& imagedata,
                                                   std::optional<RovadaCore::Brand> brand) const;

private:
    // May be null; the buttons then only dismiss the dialog.
    std::shared_ptr<ShareCustomLinkInteractorProtocol> interactor_;
};

}  // namespace Rovada
