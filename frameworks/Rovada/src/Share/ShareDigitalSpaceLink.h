// ShareDigitalSpaceLink.h — the offer to share the consultant's digital-space link after a
// completed share: the interactor behind the dialog's buttons and the dialog itself.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Share/ShareCustomLink.h"

namespace Rovada {

// Declares the digital-space offer as a dialog builder that talks to an interactor through a small
// protocol. The builder ties each button to one protocol method; the interactor fetches the link,
// words the message and opens the share sheet. The interactor keeps the offer's context, such as
// the brand and the edited and creation flags, from construction, so declining needs no arguments.
class ShareDigitalSpaceLinkInteractorProtocol {
public:
    virtual ~ShareDigitalSpaceLinkInteractorProtocol() = default;
    virtual void onShareLinkClicked(const std::shared_ptr<sdk::ViewController>& parentViewController,
                                    const std::shared_ptr<ImageShareableData>& imagedata) = 0;
    virtual void onShareLinkDeclined() = 0;
};

// Inherits enable_shared_from_this because replies arrive later and reach it through a weak
// pointer; create it with std::make_shared, not on the stack.
class ShareDigitalSpaceLinkInteractor final : public ShareDigitalSpaceLinkInteractorProtocol,
                                              public std::enable_shared_from_this<ShareDigitalSpaceLinkInteractor> {
public:
    ShareDigitalSpaceLinkInteractor(std::shared_ptr<SharePropertiesProtocol> properties,
                                    std::shared_ptr<ShareDigitalSpaceLinkAnalyticsProtocol> shareDigitalSpaceLinkAnalytics,
                                    std::shared_ptr<ShareDigitalSpaceLinkTransacionalDataTracker> transactionalDataTracker,
                                    std::shared_ptr<ShareCustomLinkServicing> service, std::optional<RovadaCore::Brand> brand,
                                    bool isEdited, bool isCreation)
        : properties_(std::move(properties)), analytics_(std::move(shareDigitalSpaceLinkAnalytics)),
          tracker_(std::move(transactionalDataTracker)), service_(std::move(service)), brand_(brand), isEdited_(isEdited),
          isCreation_(isCreation) {}

    void onShareLinkClicked(const std::shared_ptr<sdk::ViewController>& parentViewController,
                            const std::shared_ptr<ImageShareableData>& imagedata) override;
    void onShareLinkDeclined() override;
    // Depends on hasSkus_, so before any click it words the message as if there were no products.
    std::string buildMessage(const std::string& url, const ImageShareableData& imageData) const;
    // Tracks the acceptance as well as presenting, so calling it directly also records a share.
    void share(const std::string& message, const std::shared_ptr<sdk::ViewController>& controller);
    // The id of this offer's user-action events: the configuration's "id", or "Kit".
    std::string gaLabel() const;
    // Reflects the image data of the latest accepted click; false until then.
    bool hasSkus() const { return hasSkus_; }

private:
    // This and the next three pointers may be null; each use is guarded.
    std::shared_ptr<SharePropertiesProtocol> properties_;
    std::shared_ptr<ShareDigitalSpaceLinkAnalyticsProtocol> analytics_;
    std::shared_ptr<ShareDigitalSpaceLinkTransacionalDataTracker> tracker_;
    std::shared_ptr<ShareCustomLinkServicing> service_;
    // Passed unchanged with both flags to each tracked share, accepted or declined.
    std::optional<RovadaCore::Brand> brand_;
    bool isEdited_;
    bool isCreation_;
    bool hasSkus_ = false;
};

// Leaves presentation to the caller and hands its interactor to the button handlers, so the
// builder need not outlive build.
class ShareDigitalSpaceLinkDialogBuilder {
public:
    ShareDigitalSpaceLinkDialogBuilder(std::shared_ptr<ShareDigitalSpaceLinkInteractorProtocol> interactor,
                                       std::shared_ptr<ShareTextProviding> texts)
        : interactor_(std::move(interactor)), texts_(std::move(texts)) {}
    std::shared_ptr<ds::VizDialogController> build(const std::shared_ptr<sdk::ViewController>& screen,
                                                   const std::shared_ptr<ImageShareableData>& imagedata) const;

private:
    std::shared_ptr<ShareDigitalSpaceLinkInteractorProtocol> interactor_;
    // Source of the title and body only; the button labels follow the framework's language.
    std::shared_ptr<ShareTextProviding> texts_;
};

}  // namespace Rovada
