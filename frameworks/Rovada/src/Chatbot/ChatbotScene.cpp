// ChatbotScene.cpp — copying the chat-catalogue link.
#include "ChatbotScene.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/system/Pasteboard.h>

#include <sdk/ui/ImageView.h>

#include <VizDS/Components.h>
#include <VizDS/VizDS.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

#include "ZizoHome/ZizoDesignSystem.h"

namespace Rovada {
namespace {
// Shows a screen whose one button copies a fixed link. A tap runs from the controller to the
// interactor, which either writes the link to the clipboard or reports an error; the presenter
// turns that outcome into one of two calls back on the controller, a copied state or a dialog. The
// factory wires the parts, and the presenter's weak reference to the screen keeps them from owning
// each other in a ring. The views are created in buildViewHierarchy, so that has to run before the
// constraint and configuration steps, which dereference them.
class GeneralPasteboard final : public ClipboardWriting {
public:
    void setString(const std::string& text) override { sdk::Pasteboard::general().setString(text); }
};

// Serves twice: as the heading inside the scrolling text and, in viewDidLoad, as the controller's
// title.
constexpr std::string_view kTitle = "Tu Catálogo Zodod WhatsApp!";
// The blank lines between paragraphs are part of the text. The escapes at the end are the UTF-8
// bytes of one emoji; a hex digit typed straight after them would be read as part of the last
// escape, so further words belong in a new literal.
constexpr std::string_view kInformation =
    "Copia y compartí el link de tu Catálogo Zodod WhatsApp en tus redes sociales y en las charlas con tus clientes "
    "en apps de mensajería.\n\nA través del link, tus clientes tendrán acceso a tu Catálogo Zodod WhatsApp, donde "
    "podrán visualizar y comprar productos con ayuda del Asistente Virtual de Maelis sin salir de WhatsApp.\n\nEl "
    "Asistente Virtual también te notificará vía WhatsApp cada vez que un cliente realice una compra desde tu "
    "catálogo. ¡Mayor comodidad para ti y tus clientes!\xF0\x9F\x98\x89";
}  // namespace

// The function-local static is built on the first call, and later calls hand out the same object,
// so scenes using the default share one writer.
std::shared_ptr<ClipboardWriting> SystemClipboard::shared() {
    static auto clipboard = std::make_shared<GeneralPasteboard>();
    return clipboard;
}

// The language is read at each call, so a dialog built after a language change uses the new one.
// Languages without a case of their own get the Spanish text.
std::string ZizoErrorTexts::title() {
    switch (RovadaServices::language) {
        case RovadaCore::Language::brazil: return "Ops, tivemos um problema!";
        case RovadaCore::Language::malaysia: return "Oops, we had a problem!";
        default: return "Ups, tuvimos un problema!";
    }
}

// Follows the same language choice as title(), so a dialog's heading and button match.
std::string ZizoErrorTexts::okButton() {
    switch (RovadaServices::language) {
        case RovadaCore::Language::brazil: return "ENTENDI";
        case RovadaCore::Language::malaysia: return "OK";
        default: return "ENTENDIDO";
    }
}

// Does nothing once the screen is gone. An error without a description still opens the dialog,
// with an empty body.
void ChatbotPresenter::present(const RovadaCore::HttpAdapterError& error) {
    auto v = view.lock();
    if (!v) return;
    v->displayDismissableDialog(ZizoErrorTexts::title(), error.errorDescription().value_or(""), ZizoErrorTexts::okButton());
}

// Like present, drops the message when the weak view no longer locks.
void ChatbotPresenter::presentCopyLink() {
    if (auto v = view.lock()) v->displayCopyLink();
}

// Makes exactly one presenter call per tap: the error for an empty link, otherwise the
// confirmation. Emptiness is the sole check, so other text is copied as it stands.
void ChatbotInteractor::shareContentLink() {
    if (shareURL_.empty()) {
        presenter_->present(RovadaCore::HttpAdapterError::invalidURLRequest());
        return;
    }
    // The link is written before the confirmation is presented, so the button does not claim a
    // copy that has yet to happen.
    clipboard_->setString(shareURL_);
    presenter_->presentCopyLink();
}

// Creates the views and nests them: heading, pictures and text go into a padded vertical stack
// inside the scroll view, while the button sits in a footer beside the scroll view, so it stays in
// place as the text scrolls.
void ChatbotViewController::buildViewHierarchy() {
    titleInformationLabel_ = std::make_shared<sdk::Label>();
    titleInformationLabel_->setText(std::string(kTitle));
    // Zero lifts the line limit, letting the label grow with its text.
    titleInformationLabel_->numberOfLines = 0;
    titleInformationLabel_->textAlignment = sdk::TextAlignment::center;
    titleInformationLabel_->font = VizDS::VizFonts::font(VizDS::VizFonts::Size::l, VizDS::VizFonts::Weight::medium);
    titleInformationLabel_->textColor = VizDS::VizColors::highEmphasis();

    informationTextLabel_ = std::make_shared<sdk::Label>();
    informationTextLabel_->setText(std::string(kInformation));
    informationTextLabel_->numberOfLines = 0;
    informationTextLabel_->font = VizDS::VizFonts::font(6, 0);
    informationTextLabel_->textColor = VizDS::VizColors::highEmphasis();

    // The two pictures side by side, centred in their container.
    iconsStack_ = std::make_shared<sdk::StackView>();
    iconsStack_->axis = sdk::StackView::Axis::horizontal;
    iconsStack_->spacing = VizDS::VizSpacing::semi;
    iconsStack_->alignment = sdk::StackView::Alignment::center;
    for (std::string_view name : {catalogImageName, whatsappImageName}) {
        auto icon = std::make_shared<sdk::ImageView>();
        // Looks for a png resource first and falls back to a named image. The resource is given
        // its assetName by hand, so that the picture can still be recognised by name.
        if (auto picture = image::resource(name, "png")) {
            picture->assetName = std::string(name);
            icon->setImage(*picture);
        } else {
            icon->setImage(sdk::Image::named(std::string(name)));
        }
        icon->contentMode = sdk::ContentMode::scaleAspectFit;
        icon->accessibilityIdentifier = std::string(name);
        // Must be off for the fixed 56 by 56 size below to apply without clashing with constraints
        // derived from the frame.
        icon->translatesAutoresizingMaskIntoConstraints = false;
        icon->widthAnchor().constraintEqualToConstant(56)->setActive(true);
        icon->heightAnchor().constraintEqualToConstant(56)->setActive(true);
        iconsStack_->addArrangedSubview(icon);
    }
    // A plain view around the icons lets the vertical stack stretch the wrapper to full width
    // while the icons keep their size and are centred within it.
    informationIconsStack_ = std::make_shared<sdk::View>();
    informationIconsStack_->addSubview(iconsStack_);

    infoContainerStackView_ = std::make_shared<sdk::StackView>();
    infoContainerStackView_->axis = sdk::StackView::Axis::vertical;
    infoContainerStackView_->spacing = VizDS::VizSpacing::standard;
    infoContainerStackView_->layoutMargins = sdk::EdgeInsets{VizDS::VizSpacing::standard, VizDS::VizSpacing::standard,
                                                             VizDS::VizSpacing::standard, VizDS::VizSpacing::standard};
    // Without this flag the stack would ignore the margins set just above.
    infoContainerStackView_->isLayoutMarginsRelativeArrangement = true;
    infoContainerStackView_->addArrangedSubview(titleInformationLabel_);
    infoContainerStackView_->addArrangedSubview(informationIconsStack_);
    // The order of these three calls is the order on screen, from top to bottom.
    infoContainerStackView_->addArrangedSubview(informationTextLabel_);

    shareLinkButton_ = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::VizButton::Height::medium);
    shareLinkButton_->setTitle(std::string(copyTitle));
    shareLinkButton_->accessibilityIdentifier = "shareLinkButton";

    footerStackView_ = std::make_shared<sdk::StackView>();
    footerStackView_->axis = sdk::StackView::Axis::vertical;
    footerStackView_->layoutMargins = sdk::EdgeInsets{VizDS::VizSpacing::small, VizDS::VizSpacing::small,
                                                      VizDS::VizSpacing::small, VizDS::VizSpacing::small};
    footerStackView_->isLayoutMarginsRelativeArrangement = true;
    footerStackView_->addArrangedSubview(shareLinkButton_);

    scrollView_ = std::make_shared<sdk::ScrollView>();
    scrollView_->isScrollEnabled = true;
    scrollView_->addSubview(infoContainerStackView_);
    view()->addSubview(scrollView_);
    view()->addSubview(footerStackView_);
}

// Splits the screen between the scroll view above and the footer below, then places the text and
// icons. All these views must already share an ancestor, which buildViewHierarchy sees to.
void ChatbotViewController::setupConstraints() {
    auto root = view();
    for (sdk::View* v : std::initializer_list<sdk::View*>{scrollView_.get(), footerStackView_.get(),
                                                          infoContainerStackView_.get(), iconsStack_.get()})
        v->translatesAutoresizingMaskIntoConstraints = false;
    // The bottom is left open here; the footer's top is tied to it in the footer's own anchoring.
    // The footer then takes the height of its content and the scroll view gets the rest.
    anchor(*scrollView_, root->topAnchor(), root->leadingAnchor(), std::nullopt, root->trailingAnchor());
    scrollView_->widthAnchor().constraintEqualTo(root->widthAnchor())->setActive(true);
    anchor(*footerStackView_, scrollView_->bottomAnchor(), root->leadingAnchor(), root->bottomAnchor(), root->trailingAnchor());

    // The sides are tied to the root view and not to the scroll view, so the text wraps at the
    // screen's width instead of widening the scrollable content.
    infoContainerStackView_->leadingAnchor().constraintEqualTo(root->leadingAnchor())->setActive(true);
    infoContainerStackView_->trailingAnchor().constraintEqualTo(root->trailingAnchor())->setActive(true);
    // The content starts at least 8 points below the scroll view's top and, with the negative
    // constant below, ends at least 16 points above its bottom.
    infoContainerStackView_->topAnchor().constraintGreaterThanOrEqualTo(scrollView_->topAnchor(), 8)->setActive(true);
    infoContainerStackView_->bottomAnchor().constraintLessThanOrEqualTo(scrollView_->bottomAnchor(), -16)->setActive(true);

    // Top and bottom together give the wrapper its height: icons of 56 plus the 8 left free below
    // make 64.
    iconsStack_->topAnchor().constraintEqualTo(informationIconsStack_->topAnchor())->setActive(true);
    iconsStack_->bottomAnchor().constraintEqualTo(informationIconsStack_->bottomAnchor(), -8)->setActive(true);
    iconsStack_->centerXAnchor().constraintEqualTo(informationIconsStack_->centerXAnchor())->setActive(true);
}

void ChatbotViewController::setupAdditionalConfiguration() {
    view()->setBackgroundColor(VizDS::VizColors::background());
    scrollView_->setBackgroundColor(VizDS::VizColors::background());
    footerStackView_->setBackgroundColor(VizDS::VizColors::surface());
    footerStackView_->setCornerRadius(2);
    dropShadow(*footerStackView_, sdk::Color::black(), 0.5, sdk::Size{0, 2}, 4);
    // The shadow is drawn outside the footer's bounds, so clipping would cut it off.
    footerStackView_->setClipsToBounds(false);
    // The controller owns the button and the button keeps the action, so a strong capture would
    // keep both alive for good. shared_from_this also requires the controller to be held by a
    // shared_ptr, as ChatbotFactory::make does.
    std::weak_ptr<ChatbotViewController> weak = std::static_pointer_cast<ChatbotViewController>(shared_from_this());
    shareLinkButton_->addAction([weak](sdk::Control&) {
        if (auto self = weak.lock()) self->shareLinkButtonTapped();
    }, sdk::ControlEvent::touchUpInside);
}

void ChatbotViewController::viewDidLoad() {
    // The base class does its own loading first; the title and navigation settings follow it.
    VIPViewController::viewDidLoad();
    setTitle(std::string(kTitle));
    navigationItem().largeTitleDisplayMode = sdk::NavigationItem::LargeTitleDisplayMode::never;
}

void ChatbotViewController::shareLinkButtonTapped() { interactor()->shareContentLink(); }

// Disables the button and swaps its title, then undoes both after restoreDelay: a tap at 0 s reads
// "LINK COPIADO" until about 3 s. While disabled, the button cannot start a second, overlapping
// timer.
void ChatbotViewController::displayCopyLink() {
    shareLinkButton_->setEnabled(false);
    shareLinkButton_->setTitle(std::string(copiedTitle));
    // The strong capture keeps the controller and its button alive until the delayed block has
    // run, even if the screen is closed in the meantime; the block then releases it.
    auto self = std::static_pointer_cast<ChatbotViewController>(shared_from_this());
    sdk::DispatchQueue::main().asyncAfter(restoreDelay, [self] {
        self->shareLinkButton_->setEnabled(true);
        self->shareLinkButton_->setTitle(std::string(copyTitle));
    });
}

// Builds a one-button dialog and presents it over this screen. Its button dismisses whatever this
// controller is presenting at that moment.
void ChatbotViewController::displayDismissableDialog(const std::string& title, const std::string& body,
                                                     const std::string& primaryButtonTitle) {
    // Weak, so that a dialog still holding its action does not keep the screen alive.
    std::weak_ptr<ChatbotViewController> weak = std::static_pointer_cast<ChatbotViewController>(shared_from_this());
    auto dialog = ZizoDialogBuilder::standardStyleBuilder()
                      .configure(title)
                      .configureBody(body)
                      .configurePrimary(primaryButtonTitle, standardDialogTheme,
                                        [weak] {
                                            // Either the screen or the presented dialog may
                                            // already be gone when the action runs; the tap then
                                            // has no effect.
                                            auto self = weak.lock();
                                            if (self && self->presentedViewController()) self->presentedViewController()->dismiss(true);
                                        })
                      .build();
    present(dialog, true);
}

// Builds from the inside out: the presenter, the interactor that holds it, then the screen that
// holds the interactor.
std::shared_ptr<sdk::ViewController> ChatbotFactory::make(const std::string& url,
                                                          std::shared_ptr<ClipboardWriting> clipboard) {
    auto presenter = std::make_shared<ChatbotPresenter>();
    // A null clipboard selects the shared system one, so the interactor gets a writer either way;
    // passing another redirects the copied text.
    auto interactor = std::make_shared<ChatbotInteractor>(presenter, url, clipboard ? std::move(clipboard) : SystemClipboard::shared());
    auto screen = std::make_shared<ChatbotViewController>(interactor);
    // Set last because the screen needs the interactor first. Until this line runs, the presenter
    // has no view and its calls have no effect.
    presenter->view = screen;
    return screen;
}

}  // namespace Rovada
