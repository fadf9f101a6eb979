// StoriesPreview.cpp — stories events and the photo preview.
#include "Stories/StoriesPreview.h"

#include <sdk/ui/Alerts.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/RovadaTaskPerformance.h>

#include "Share/DesignSystem.h"

namespace Rovada {

namespace {
std::string say(const char* pt, const char* en, const char* es) { return ds::byLanguage(RovadaServices::language, pt, en, es); }
}  // namespace

RovadaCore::AnalyticEvent StoriesCaptureAnalytics::asAnalyticEvent() const {
    std::string action = "click", label;
    switch (kind_) {
        case Kind::shareImage: action = "share image"; label = id_.value_or(""); break;
        case Kind::shareVideo: action = "share video"; label = id_.value_or(""); break;
        case Kind::goBack: label = "go back"; break;
        case Kind::exit: label = "exit"; break;
        case Kind::stay: label = "stay"; break;
        case Kind::allowCameraAccess: label = "allow camera"; break;
        case Kind::denyCameraAccess: label = "deny camera"; break;
    }
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "my disclosure - filters", action, label, 0, std::nullopt);
}

std::string_view rawValue(FilterPreviewTransactionalEvent event) {
    switch (event) {
        case FilterPreviewTransactionalEvent::openFilter: return "MD_OPEN_FILTER";
        case FilterPreviewTransactionalEvent::createFilter: return "MD_CREATE_FROM_FILTER";
        case FilterPreviewTransactionalEvent::shareFilter: return "MD_SHARE_FROM_FILTER";
    }
    return {};
}

std::shared_ptr<PhotoPreviewViewController> PhotoPreviewViewController::make(std::optional<sdk::Image> photo,
                                                                            std::optional<std::string> moldureIdentifier,
                                                                            StoriesDependencies dependencies) {
    std::shared_ptr<PhotoPreviewViewController> screen(new PhotoPreviewViewController());
    screen->photoView->setImage(std::move(photo));
    screen->moldureIdentifier = std::move(moldureIdentifier);
    screen->d_ = std::move(dependencies);
    screen->modalPresentationStyle = sdk::ModalPresentationStyle::overFullScreen;
    return screen;
}

void PhotoPreviewViewController::track(const RovadaCore::AnalyticEventConvertible& event) {
    if (d_.analyticsTracker) d_.analyticsTracker->track(event);
}

void PhotoPreviewViewController::send(FilterPreviewTransactionalEvent event) {
    sendTransactionalEvent(d_.transactionalDataTracker, d_.performanceTracker,
                           RovadaCore::ActionTransactionalDataEvent(std::string(rawValue(event))), d_.brand);
}

void PhotoPreviewViewController::loadView() {
    auto root = std::make_shared<sdk::View>();
    backButton->accessibilityIdentifier = "Sair da edição";
    backButton->accessibilityLabel = "Sair da edição";
    shareButton->setTitle(say("COMPARTILHAR", "SHARE", "COMPARTIR"));
    shareButton->accessibilityIdentifier = "shareButton";
    root->addSubview(photoView);
    root->addSubview(backButton);
    root->addSubview(shareButton);
    std::weak_ptr<PhotoPreviewViewController> weak = std::static_pointer_cast<PhotoPreviewViewController>(shared_from_this());
    shareButton->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->pressShareButton(); }, sdk::ControlEvent::touchUpInside);
    backButton->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->didButtonBack(); }, sdk::ControlEvent::touchUpInside);
    setView(root);
}

void PhotoPreviewViewController::viewDidAppear(bool animated) {
    sdk::ViewController::viewDidAppear(animated);
    if (d_.analyticsTracker) {
        d_.analyticsTracker->track(RovadaCore::AnalyticScreenView(
            "my disclosure - filters - view", d_.dimensions ? d_.dimensions->customDimensions() : std::map<std::string, std::string>{},
            std::string("StoriesCaptureViewController")));
    }
    send(FilterPreviewTransactionalEvent::createFilter);
}

void PhotoPreviewViewController::pressShareButton() {
    track(StoriesCaptureAnalytics(StoriesCaptureAnalytics::Kind::shareImage, moldureIdentifier));
    send(FilterPreviewTransactionalEvent::shareFilter);
    if (!photoView->image() || photoView->image()->isEmpty()) return;
    present(std::make_shared<sdk::ActivityViewController>(std::vector<sdk::ActivityItem>{sdk::ActivityItem::makeImage(*photoView->image())}),
            true);
}

void PhotoPreviewViewController::didButtonBack() {
    std::weak_ptr<PhotoPreviewViewController> weak = std::static_pointer_cast<PhotoPreviewViewController>(shared_from_this());
    present(ds::VizDialogController::standardStyleBuilder()
                .configureTitle(say("Sair", "Exit", "Salir"))
                .configureBody(say("Ao sair você perderá sua foto.\nVocê tem certeza?",
                                   "When you leave, you will lose your picture. Are you sure?",
                                   "Al salir perderás tu foto. ¿Seguro deseas hacerlo?"))
                .configurePrimaryButtonTitle(say("FICAR", "STAY", "QUEDARME"), ds::ButtonTheme::standard,
                                             [weak] {
                                                 auto s = weak.lock();
                                                 if (!s) return;
                                                 s->dismiss(true, [weak] {
                                                     if (auto s2 = weak.lock()) s2->track(StoriesCaptureAnalytics(StoriesCaptureAnalytics::Kind::stay));
                                                 });
                                             })
                .configureSecondaryButtonTitle(say("SAIR", "EXIT", "SALIR"), ds::ButtonTheme::standard,
                                               [weak] {
                                                   auto s = weak.lock();
                                                   if (!s) return;
                                                   s->dismiss(true, [weak] {
                                                       auto s2 = weak.lock();
                                                       if (!s2) return;
                                                       s2->track(StoriesCaptureAnalytics(StoriesCaptureAnalytics::Kind::exit));
                                                       s2->dismiss(true);
                                                   });
                                               })
                .build(),
            true);
}

}  // namespace Rovada
