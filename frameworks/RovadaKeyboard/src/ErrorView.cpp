// ErrorView.cpp — the home's errors and their view.
#include <RovadaKeyboard/ErrorView.h>

#include <RovadaKeyboard/KeyboardDesign.h>
#include <RovadaKeyboard/RovadaKeyboard.h>

namespace RovadaKeyboard {
namespace {

// The languages the texts are written in. The values of RovadaCore::Language are mapped onto
// these, so a text needs three versions however many values that type has.
enum class TextLanguage { spanish, portuguese, english };

// Spanish is the fallback: a value other than brazil or malaysia, including one added later, gets
// it without a change here.
TextLanguage textLanguage(RovadaCore::Language language) {
    if (language == RovadaCore::Language::brazil) return TextLanguage::portuguese;
    if (language == RovadaCore::Language::malaysia) return TextLanguage::english;
    return TextLanguage::spanish;
}

// The three texts have the same type, so the compiler won't notice a swapped pair: keep the order
// Spanish, Portuguese, English. For example, brazil with "Actualizar", "Atualizar", "Update" gives
// "Atualizar". Spanish leaves the switch and uses the final return, which also gives the function
// a result on every path.
std::string pick(RovadaCore::Language language, const char* spanish, const char* portuguese, const char* english) {
    switch (textLanguage(language)) {
        case TextLanguage::portuguese: return portuguese;
        case TextLanguage::english: return english;
        case TextLanguage::spanish: break;
    }
    return spanish;
}

}  // namespace

// Asks for the keyboard's language at each call. A title already put on a button stays as it was
// until it is set again.
std::string title(ErrorAction action) { return title(action, language()); }

std::string title(ErrorAction action, RovadaCore::Language language) {
    switch (action) {
        case ErrorAction::update: return pick(language, "Actualizar", "Atualizar", "Update");
        case ErrorAction::tryAgain: return pick(language, "Inténtalo de nuevo", "Tentar de novo", "Try again");
        case ErrorAction::settings: return pick(language, "Ir a la Configuración", "Ir a Ajustes", "Go to Settings");
    }
    // Reached only when the action holds a value outside the enumerators; the title is then empty.
    return {};
}

std::string HomeError::errorDescription() const { return errorDescription(language()); }

// The line breaks are part of the texts. The text for missingUserInformation quotes the button's
// title in each language, so it has to change together with title() for ErrorAction::update, which
// is what action() returns for that case.
std::string HomeError::errorDescription(RovadaCore::Language language) const {
    switch (case_) {
        case Case::missingUserInformation:
            return pick(language,
                        "Lo sentimos, pero no pudimos identificarlo. \nInicie sesión en App Zadovov (marque la opción "
                        "\"guardar inicio de sesión \") para usar el teclado Zodod. \n Después de iniciar sesión, "
                        "simplesmente toque \"actualizar \".",
                        "Desculpe mas não conseguimos identificar você.\nFaça login no App Zadovov (marque a opção "
                        "\"salvar login\") para utilizar o Teclado Zodod.\nApós fazer login basta tocar em \"atualizar\".",
                        "Sorry but we were unable to identify you.\nLog in to Zodod On App (check the option \"save "
                        "login\") to use Zodod Keyboard.\nAfter logging in, just tap on\"update\".");
        case Case::keyboardDisabled:
            return pick(language,
                        "Lo sentimos, pero no pudimos mostrar el contenido. Parece que uno de nuestros pequeños robots "
                        "se perdió en su teléfono celular y no encontró el camino de regreso. Puedes volver a "
                        "intentarlo más tarde ;)",
                        "Desculpe, mas não conseguimos exibir o conteúdo. Parece que um de nossos robozinhos se perdeu "
                        "no seu celular e não encontrou o caminho de volta. Mas você pode tentar novamente mais tarde ;)",
                        "Sorry, we were unable to display the content. Looks like one of our little robots got lost on "
                        "your cell phone and didn't find the way back. You can try again later ;)");
        case Case::noInternet:
            return pick(language, "No se encontró conexión a Internet.\nComprueba tu conexión o vuelve a intentarlo.",
                        "Nenhuma conexão com a internet encontrada.\nVerifique sua conexão ou tente novamente.",
                        "No internet connection found.\nPlease check your connection or try again.");
        case Case::keyboardFullAccessNotProvided:
            return pick(language,
                        "Identificamos que no se brindó acceso completo al teclado Zodod. \nPara usar el Teclado Zodod "
                        "necesitas otorgar acceso completo en la Configuración.",
                        "Identificamos que você não concedeu acesso total ao Teclado Zodod.\nPara usar o Teclado Zodod "
                        "você precisa conceder o acesso total nos Ajustes.",
                        "We have identified that you have not granted full access to the Zodod Keyboard. \nTo use the "
                        "Zodod Keyboard you need to grant full access in the Settings.");
    }
    return {};
}

// Picks the button that goes with the text. The home screen treats only settings differently;
// update and tryAgain both fetch the content again and differ just in their title. The two cases
// that break are listed so that the switch names every case it handles.
ErrorAction HomeError::action() const {
    switch (case_) {
        case Case::noInternet: return ErrorAction::tryAgain;
        case Case::keyboardFullAccessNotProvided: return ErrorAction::settings;
        case Case::missingUserInformation:
        case Case::keyboardDisabled: break;
    }
    return ErrorAction::update;
}

// Only the missing connection has a picture. For the other cases the empty result makes setup()
// hide the image view.
std::optional<std::string> HomeError::imageName() const {
    if (case_ == Case::noInternet) return std::string("wifi.no.connection");
    return std::nullopt;
}

// Setup is a separate step after construction because actionButton() calls shared_from_this(),
// which throws until a shared_ptr owns the view. Create the view through make(), not directly.
std::shared_ptr<ErrorView> ErrorView::make() {
    auto view = std::make_shared<ErrorView>();
    view->setupView();
    return view;
}

// Built on the first call and reused afterwards, like the other views here. The text colour is
// resolved against the traits at that moment.
const std::shared_ptr<sdk::Label>& ErrorView::textLabel() {
    if (!textLabel_) {
        textLabel_ = std::make_shared<sdk::Label>();
        // Zero lifts the line limit, which the long error texts need.
        textLabel_->numberOfLines = 0;
        textLabel_->textAlignment = sdk::TextAlignment::center;
        textLabel_->textColor = Color::contentLabel().resolved(traitCollection());
        textLabel_->font = Font::body2();
        textLabel_->accessibilityIdentifier = std::string(textLabelIdentifier);
    }
    return textLabel_;
}

const std::shared_ptr<sdk::Button>& ErrorView::actionButton() {
    if (!actionButton_) {
        actionButton_ = sdk::Button::make(sdk::Button::Type::system);
        // Title and background take the light variants directly instead of resolving them against
        // the traits, so the button keeps the same colours in dark mode.
        actionButton_->setTitleColor(Color::buttonLabel().light, sdk::normal);
        actionButton_->setBackgroundColor(Color::buttonBackground().light);
        actionButton_->titleLabel()->font = Font::body2();
        actionButton_->setCornerRadius(CornerRadius::medium);
        actionButton_->setClipsToBounds(true);
        // Starts with the title of the current action; setAction() replaces it later.
        actionButton_->setTitle(title(action_), sdk::normal);
        actionButton_->accessibilityIdentifier = std::string(actionButtonIdentifier);
        // The view owns the button and the button owns this closure. A strong pointer here would
        // close a cycle and keep the view alive for good.
        std::weak_ptr<ErrorView> weak = std::static_pointer_cast<ErrorView>(shared_from_this());
        actionButton_->addAction([weak](sdk::Control&) {
            if (auto self = weak.lock()) self->actionButtonPressed();
        }, sdk::ControlEvent::touchUpInside);
    }
    return actionButton_;
}

const std::shared_ptr<sdk::ImageView>& ErrorView::imageView() {
    if (!imageView_) {
        imageView_ = std::make_shared<sdk::ImageView>();
        imageView_->setTintColor(Color::contentLabel().resolved(traitCollection()));
        // Hidden until setup() finds a picture for the error.
        imageView_->setHidden(true);
        imageView_->accessibilityIdentifier = "keyboard.error.image";
    }
    return imageView_;
}

const std::shared_ptr<sdk::StackView>& ErrorView::stackView() {
    if (!stackView_) {
        // The order is the order on screen, from top to bottom: picture, text, button. Building
        // the stack also builds the three views.
        stackView_ = std::make_shared<sdk::StackView>(
            std::vector<std::shared_ptr<sdk::View>>{imageView(), textLabel(), actionButton()});
        stackView_->axis = sdk::StackView::Axis::vertical;
        stackView_->spacing = Spacing::standard;
        stackView_->alignment = sdk::StackView::Alignment::center;
        stackView_->distribution = sdk::StackView::Distribution::fill;
        stackView_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return stackView_;
}

void ErrorView::buildViewHierarchy() { addSubview(stackView()); }

// The stack is centred vertically, and the two inequalities only keep it inside the margins, so it
// can be shorter than the view. It has to be a subview already, since constraints between views
// need a common ancestor when they are activated.
void ErrorView::setupConstraints() {
    auto guide = layoutMarginsGuide();
    sdk::Constraint::activate({
        stackView()->centerYAnchor().constraintEqualTo(guide->centerYAnchor()),
        stackView()->leadingAnchor().constraintEqualTo(guide->leadingAnchor()),
        stackView()->trailingAnchor().constraintEqualTo(guide->trailingAnchor()),
        stackView()->topAnchor().constraintGreaterThanOrEqualTo(guide->topAnchor()),
        stackView()->bottomAnchor().constraintLessThanOrEqualTo(guide->bottomAnchor()),
        actionButton()->heightAnchor().constraintEqualToConstant(44),
        actionButton()->widthAnchor().constraintEqualToConstant(172),
    });
}

// These margins define the guide that setupConstraints() pins the stack to.
void ErrorView::setupAdditionalConfiguration() { directionalLayoutMargins = DirectionalMargin::tiny; }

// Changes the stored action and the title together, so that a press reports the action the user
// reads on the button.
void ErrorView::setAction(ErrorAction action) {
    action_ = action;
    actionButton()->setTitle(title(action_), sdk::normal);
}

// A picture needs both a name from the model and an image found under that name; if either is
// missing the view is hidden. With noInternet the name is "wifi.no.connection", and the image view
// is shown if that image exists.
void ErrorView::setup(const ErrorViewModel& model) {
    textLabel()->setText(model.errorDescription());
    setAction(model.action());
    auto name = model.imageName();
    auto picture = name ? keyboardImage(*name) : std::nullopt;
    if (picture) {
        imageView()->setImage(picture);
        imageView()->setHidden(false);
    } else {
        imageView()->setHidden(true);
    }
}

// A plain error brings no action or picture of its own, so the button falls back to update and any
// picture from an earlier error is removed.
void ErrorView::setup(const sdk::Error& error) {
    setAction(ErrorAction::update);
    textLabel()->setText(error.localizedDescription);
    imageView()->setImage(std::nullopt);
    imageView()->setHidden(true);
}

void ErrorView::actionButtonPressed() {
    // The delegate is held weakly because the screen owns this view. Once the screen is gone, a
    // press does nothing.
    if (auto target = delegate.lock()) target->errorViewActionPressed(action_);
}

}  // namespace RovadaKeyboard
