// ChatbotScene.cpp — copying the chat-catalogue link.
#include "ChatbotScene.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/system/Pasteboard.h>

#include <Rovada/RovadaServices.h>

#include "ZizoHome/ZizoDesignSystem.h"

namespace Rovada {
namespace {
class GeneralPasteboard final : public ClipboardWriting {
public:
    void setString(const std::string& text) override { sdk::Pasteboard::general().setString(text); }
};

constexpr std::string_view kTitle = "Tu Catálogo Zodod WhatsApp!";
constexpr std::string_view kInformation =
    "Copia y compartí el link de tu Catálogo Zodod WhatsApp en tus redes sociales y en las charlas con tus clientes "
    "en apps de mensajería.\n\nA través del link, tus clientes tendrán acceso a tu Catálogo Zodod WhatsApp, donde "
    "podrán visualizar y comprar productos con ayuda del Asistente Virtual de Maelis sin salir de WhatsApp.\n\nEl "
    "Asistente Virtual también te notificará vía WhatsApp cada vez que un cliente realice una compra desde tu "
    "catálogo. ¡Mayor comodidad para ti y tus clientes!\xF0\x9F\x98\x89";
}  // namespace

std::shared_ptr<ClipboardWriting> SystemClipboard::shared() {
    static auto clipboard = std::make_shared<GeneralPasteboard>();
    return clipboard;
}

std::string ZizoErrorTexts::title() {
    switch (RovadaServices::language) {
        case RovadaCore::Language::brazil: return "Ops, tivemos um problema!";
        case RovadaCore::Language::malaysia: return "Oops, we had a problem!";
        default: return "Ups, tuvimos un problema!";
    }
}

std::string ZizoErrorTexts::okButton() {
    switch (RovadaServices::language) {
        case RovadaCore::Language::brazil: return "ENTENDI";
        case RovadaCore::Language::malaysia: return "OK";
        default: return "ENTENDIDO";
    }
}

void ChatbotPresenter::present(const RovadaCore::HttpAdapterError& error) {
    auto v = view.lock();
    if (!v) return;
    v->displayDismissableDialog(ZizoErrorTexts::title(), error.errorDescription().value_or(""), ZizoErrorTexts::okButton());
}

void ChatbotPresenter::presentCopyLink() {
    if (auto v = view.lock()) v->displayCopyLink();
}

void ChatbotInteractor::shareContentLink() {
    if (shareURL_.empty()) {
        presenter_->present(RovadaCore::HttpAdapterError::invalidURLRequest());
        return;
    }
    clipboard_->setString(shareURL_);
    presenter_->presentCopyLink();
}

void ChatbotViewController::buildViewHierarchy() {
    titleInformationLabel_ = std::make_shared<sdk::Label>();
    titleInformationLabel_->setText(std::string(kTitle));
    titleInformationLabel_->numberOfLines = 0;
    titleInformationLabel_->textAlignment = sdk::TextAlignment::center;
    informationTextLabel_ = std::make_shared<sdk::Label>();
    informationTextLabel_->setText(std::string(kInformation));
    informationTextLabel_->numberOfLines = 0;
    shareLinkButton_ = sdk::Button::make();
    shareLinkButton_->setTitle(std::string(copyTitle));
    shareLinkButton_->accessibilityIdentifier = "shareLinkButton";
    view()->addSubview(titleInformationLabel_);
    view()->addSubview(informationTextLabel_);
    view()->addSubview(shareLinkButton_);
}

void ChatbotViewController::setupAdditionalConfiguration() {
    std::weak_ptr<ChatbotViewController> weak = std::static_pointer_cast<ChatbotViewController>(shared_from_this());
    shareLinkButton_->addAction([weak](sdk::Control&) {
        if (auto self = weak.lock()) self->shareLinkButtonTapped();
    }, sdk::ControlEvent::touchUpInside);
}

void ChatbotViewController::viewDidLoad() {
    VIPViewController::viewDidLoad();
    setTitle(std::string(kTitle));
    navigationItem().largeTitleDisplayMode = sdk::NavigationItem::LargeTitleDisplayMode::never;
}

void ChatbotViewController::shareLinkButtonTapped() { interactor()->shareContentLink(); }

void ChatbotViewController::displayCopyLink() {
    shareLinkButton_->setEnabled(false);
    shareLinkButton_->setTitle(std::string(copiedTitle));
    auto self = std::static_pointer_cast<ChatbotViewController>(shared_from_this());
    sdk::DispatchQueue::main().asyncAfter(restoreDelay, [self] {
        self->shareLinkButton_->setEnabled(true);
        self->shareLinkButton_->setTitle(std::string(copyTitle));
    });
}

void ChatbotViewController::displayDismissableDialog(const std::string& title, const std::string& body,
                                                     const std::string& primaryButtonTitle) {
    std::weak_ptr<ChatbotViewController> weak = std::static_pointer_cast<ChatbotViewController>(shared_from_this());
    auto dialog = ZizoDialogBuilder::standardStyleBuilder()
                      .configure(title)
                      .configureBody(body)
                      .configurePrimary(primaryButtonTitle, AvailableTheme::primary,
                                        [weak] {
                                            auto self = weak.lock();
                                            if (self && self->presentedViewController()) self->presentedViewController()->dismiss(true);
                                        })
                      .build();
    present(dialog, true);
}

std::shared_ptr<sdk::ViewController> ChatbotFactory::make(const std::string& url,
                                                          std::shared_ptr<ClipboardWriting> clipboard) {
    auto presenter = std::make_shared<ChatbotPresenter>();
    auto interactor = std::make_shared<ChatbotInteractor>(presenter, url, clipboard ? std::move(clipboard) : SystemClipboard::shared());
    auto screen = std::make_shared<ChatbotViewController>(interactor);
    presenter->view = screen;
    return screen;
}

}  // namespace Rovada
