// KeyboardOnboardingScene.cpp — the custom keyboard's introduction and full-access information.
#include "KeyboardOnboardingScene.h"

#include <algorithm>

#include <sdk/ui/Application.h>

#include <Rovada/KitViews.h>
#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

#include <VizDS/VizDS.h>

#include "Chatbot/ChatbotScene.h"
#include "ZizoHome/ZizoDesignSystem.h"

namespace Rovada {
namespace {
using RovadaCore::Language;

// The arguments go Portuguese, English, Spanish, and swapping two of them would still compile. Any
// language other than brazil and malaysia gets the Spanish text. The language is read at each
// call, so a text already placed in a view does not change with it.
std::string pick(const char* pt, const char* en, const char* es) {
    switch (RovadaServices::language) {
        case Language::brazil: return pt;
        case Language::malaysia: return en;
        default: return es;
    }
}

std::shared_ptr<sdk::ViewController> errorDialog(const std::shared_ptr<sdk::ViewController>& host, const std::string& message) {
    // The host presents the dialog and the dialog keeps the button's handler, so the handler holds
    // the host weakly; a strong pointer would tie the two together for as long as the dialog
    // lives.
    std::weak_ptr<sdk::ViewController> weak = host;
    return ZizoDialogBuilder::standardStyleBuilder()
        .configure(ZizoErrorTexts::title())
        .configureBody(message)
        .configurePrimary(ZizoErrorTexts::okButton(), standardDialogTheme,
                          [weak] {
                              auto h = weak.lock();
                              // The dismissal is sent to whatever the host presents at the time of
                              // the tap, and nothing happens when the host is gone or presents
                              // nothing.
                              if (h && h->presentedViewController()) h->presentedViewController()->dismiss(true);
                          })
        .build();
}

// Each language's text contains the phrase that fullAccessBoldPhrase returns for it, letter for
// letter. The detail screen finds the phrase by plain search, so rewording it in one place alone
// leaves the text without bold.
std::string detailBody() {
    switch (RovadaServices::language) {
        case Language::brazil:
            return "No momento em que você toca para habilitar o Teclado Zodod em seu celular, é exibida uma mensagem como essa:\n\n"
                   "\"Atenção, este método de entrada pode coletar todo o texto que você digita, incluindo dados pessoais, como senhas e números de cartão crédito.\"\n\n"
                   "Contudo, apesar disso ser possível tecnologicamente, a Zodod não coleta nenhum texto que você digita em seu celular, ou seja, nós não gravamos nada que você digita em nossos bancos de dados.\n\n"
                   "Toda e qualquer informação que coletamos sempre é informada previamente e esse não é o caso, portanto, tranquilize-se e aproveite essa nova ferramenta para potencializar sua atuação com a Zodod.";
        case Language::malaysia:
            return "When you tap to enable Zodod Keyboard on your mobile, a message like this appears:\n\n"
                   "\"Warning, this input method may collect all the text you type, including personal data such as passwords and credit card numbers.\"\n\n"
                   "However, despite this being technologically possible, Zodod does not collect any text you type on your cell phone, that is, we do not record anything you type in our databases.\n\n"
                   "Any and all information that we collect is always informed in advance and this is not the case, so relax and take advantage of this new tool to enhance your work with Zodod.";
        default:
            return "Cuando toca para habilitar Zodod Keyboard en su teléfono celular, aparece un mensaje como este: \n\n"
                   "\"Advertencia, este método de entrada puede recopilar todo el texto que escriba, incluidos datos personales como contraseñas y números de tarjetas de crédito\".\n\n"
                   "Sin embargo, a pesar de que esto es tecnológicamente posible, Zodod no recopila ningún texto que escribas en tu celular, es decir, no registramos nada de lo que escribas en nuestras bases de datos.\n\n"
                   "Cualquier y toda la información que recopilamos siempre se informa con anticipación y este no es el caso, así que relájese y aproveche esta nueva herramienta para mejorar su trabajo con Zodod.";
    }
}
}  // namespace

// The list is built anew at each call in the language of that moment, and its order is the order
// of the rows. The last item describes the button under the table, so its wording goes with that
// button's title.
std::vector<KeyboardOnboardingSummaryItem> onboardingSummaryItems() {
    switch (RovadaServices::language) {
        case Language::brazil:
            return {{"O que é", "Uma nova ferramenta para o seu dia a dia, onde você tem diversos tipos de conteúdos pré elaborados para tornar seu processo de relacionamento e vendo mais prático."},
                    {"Onde é possível utilizar", "O Teclado Zodod funciona em aplicativos como WhatsApp, Instagram, Facebook, Telegram, entre outros."},
                    {"Como utilizar", "Para utilizar você precisa habilitá-lo nas configurações do seu celular. Para isso, basta tocar no botão abaixo em \"ativar\" e habilitar seu teclado."}};
        case Language::malaysia:
            return {{"What is it", "A new tool for your daily life, where you have different types of content pre-prepared to make your relationship and viewing process more practical."},
                    {"Where it is possible to use", "Zodod Keyboard works in apps like WhatsApp, Instagram, Facebook, Telegram, among others."},
                    {"How to use", "To use it, you need to enable it in the your cell phone settings. To do this, just tap the button below on \"activate\" and enable your keyboard."}};
        default:
            return {{"¿Qué es?", "Una nueva herramienta para tu día a día, donde tienes diferentes tipos de contenidos listos para compartir con tus contactos."},
                    {"¿Dónde lo puedo usar?", "El Teclado Zodod funciona en aplicaciones como WhatsApp, Instagram, Facebook, Telegrama, entre otros."},
                    {"¿Cómo utilizarlo?", "Para usarlo, debe habilitarlo en el la configuración de tu celular. Para hacer esto, simplemente toque el botón de abajo en \"activar\" y habilite su teclado."}};
    }
}

RovadaCore::AnalyticEvent KeyboardOnboardingAnalytics::asAnalyticEvent() const {
    // Category and action start with the values that most kinds share, and each case changes what
    // differs. learnMore becomes "keyboard enable", "click", "more", while viewFullAccessNotice
    // replaces the action and becomes "keyboard enable", "view", "modal view". The label starts
    // empty, so a new kind has to set one.
    std::string category = "keyboard enable", action = "click", label;
    switch (kind_) {
        case Kind::leaveOnboarding: category = "my disclosure"; action = "keyboard - onboarding"; label = "back"; break;
        case Kind::enableZododKeyboard: label = "activate Zodod keyboard"; break;
        case Kind::viewFullAccessNotice: action = "view"; label = "modal view"; break;
        case Kind::learnMore: label = "more"; break;
        case Kind::enableZododKeyboardFromNotice: label = "enable"; break;
    }
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, category, action, label, 0, std::nullopt);
}

RovadaCore::AnalyticScreenView KeyboardOnboardingAnalytics::screenView() {
    // The value is built on the first call and reused for the life of the process. The custom
    // dimensions are therefore those of that moment, and the provider has to be in place by then
    // for them to be included; without one the map is empty.
    static const RovadaCore::AnalyticScreenView view = [] {
        auto provider = RovadaServices::dimensionsProvider.get();
        return RovadaCore::AnalyticScreenView("Keyboard - enable",
                                              provider ? provider->customDimensions() : std::map<std::string, std::string>{},
                                              std::string("KeyboardOnboardingViewController"));
    }();
    return view;
}

std::string genericErrorDescription() {
    return pick("Não foi possível concluir a operação.", "The operation couldn't be completed.",
                "No se ha podido completar la operación.");
}

// The text is set in the regular font first, then the first occurrence of the phrase gets the bold
// one. Later occurrences stay regular, and a phrase that is not found leaves the whole text
// regular without any error.
sdk::AttributedString withBoldText(const std::string& text, const std::string& bold) {
    sdk::TextAttributes regular;
    regular.font = sdk::Font::systemFont(16);
    sdk::AttributedString attributed(text, regular);
    const auto at = text.find(bold);
    // find reports position 0 for an empty phrase, so that case is ruled out separately; otherwise
    // a range of zero length would be styled.
    if (at != std::string::npos && !bold.empty()) {
        sdk::TextAttributes strong;
        strong.font = sdk::Font::boldSystemFont(16);
        // find counts bytes of UTF-8 while the attributes take UTF-16 units, so both the start and
        // the length are converted. In "é não coleta" the phrase begins at byte 3 but at unit 2,
        // and its 11 bytes are 10 units. Using the byte figures would shift the bold text after
        // any accented letter.
        attributed.addAttributes(strong, {sdk::text::utf16Length(text.substr(0, at)), sdk::text::utf16Length(bold)});
    }
    return attributed;
}

// These phrases must appear unchanged in both fullAccessDialogBody and detailBody, in the same
// language, because both texts are searched for them.
std::string fullAccessBoldPhrase() { return pick("não coleta", "does not collect", "no recopila"); }

// Adjacent literals are joined with nothing between them, so the space that ends the first one
// separates the name from the phrase that is later set in bold.
std::string fullAccessDialogBody() {
    switch (RovadaServices::language) {
        case Language::brazil:
            return "Ao ativar o Teclado Zodod, uma mensagem sobre a possível coleta de informações será exibida, mas não se preocupe, a Zodod "
                   "não coleta nenhum texto que você digita ou informações existente em seu celular.\n\n"
                   "É um padrão de todo celular alertar sobre a possível coleta de informações quando se habilita qualquer tipo de teclado.";
        case Language::malaysia:
            return "When activating the Zodod Keyboard, a message about the possible collection of information will be displayed, but don't worry, Zodod "
                   "does not collect any text you type or existing information on your cell phone.\n\n"
                   "It is a standard of every cell phone to warn about the possible collection of information when any type of keyboard is enabled.";
        default:
            return "Al activar el Teclado Zodod, se mostrará un mensaje sobre la posible recopilación de información, pero no te preocupes, Zodod "
                   "no recopila ningún texto que escribas o información existente en tu celular.\n\n"
                   "Es un estándar de todo celular advertir sobre la posible recolección de información cuando se habilita cualquier tipo de teclado.";
    }
}

void KeyboardOnboardingCoordinator::openFullAccessDetail() {
    // The coordinator refers to its screen weakly, and when the screen is gone there is nothing to
    // show the detail from, so the request is dropped.
    auto origin = viewController.lock();
    if (!origin) return;
    // The factory is called without arguments, so the detail screen does not receive this scene's
    // dependencies or settings opener.
    origin->show(KeyboardFullAccessDetailFactory::make());
}

void KeyboardOnboardingPresenter::present(const std::vector<KeyboardOnboardingSummaryItem>& items) {
    if (auto v = view.lock()) v->display(items);
}
void KeyboardOnboardingPresenter::presentFullAccessNotice() {
    if (auto v = view.lock()) v->displayFullAccessNotice();
}
// The argument's type picks the overload: a list of items fills the table, a string opens the
// error dialog.
void KeyboardOnboardingPresenter::present(const std::string& errorMessage) {
    if (auto v = view.lock()) v->display(errorMessage);
}
// Unlike the other presenter methods this one goes to the coordinator, since it leads to another
// screen and changes nothing on this one.
void KeyboardOnboardingPresenter::presentFullAccessDetail() { coordinator->openFullAccessDetail(); }

void KeyboardOnboardingInteractor::track(KeyboardOnboardingAnalytics::Kind kind) {
    // Tracking is optional: without a tracker the event is dropped and the user's action carries
    // on.
    if (auto tracker = dependencies_->analyticsTracker()) tracker->track(KeyboardOnboardingAnalytics(kind));
}

void KeyboardOnboardingInteractor::fetchSummaryItems() {
    // The screen view is recorded here, so calling this method again just to refresh the items
    // would count another view.
    if (auto tracker = dependencies_->analyticsTracker()) tracker->track(KeyboardOnboardingAnalytics::screenView());
    presenter_->present(onboardingSummaryItems());
}

void KeyboardOnboardingInteractor::openFullAccessNotice() {
    // The tap is recorded before the notice is requested and the notice's own view event after it,
    // so the events follow the order of what the user does and sees.
    track(KeyboardOnboardingAnalytics::Kind::enableZododKeyboard);
    presenter_->presentFullAccessNotice();
    track(KeyboardOnboardingAnalytics::Kind::viewFullAccessNotice);
}

void KeyboardOnboardingInteractor::openKeyboardSettings() {
    // The event is sent once the settings have opened. A failed attempt sends none and shows the
    // general error instead.
    if (appSettingsOpener_->openAppSettings()) {
        track(KeyboardOnboardingAnalytics::Kind::enableZododKeyboardFromNotice);
        return;
    }
    presenter_->present(genericErrorDescription());
}

void KeyboardOnboardingInteractor::openLearnMoreAboutFullAccess() {
    track(KeyboardOnboardingAnalytics::Kind::learnMore);
    presenter_->presentFullAccessDetail();
}

void KeyboardOnboardingInteractor::leftOnboarding() { track(KeyboardOnboardingAnalytics::Kind::leaveOnboarding); }

// Leaving is reported when the last owner lets go of the screen, so covering it with the detail
// screen does not count. The closures in this class hold the screen weakly for the same reason: a
// strong pointer caught in a cycle would keep this destructor from running and the event would
// never be sent.
KeyboardOnboardingViewController::~KeyboardOnboardingViewController() {
    // The check allows for a screen without an interactor, since a null call here would fail
    // during destruction.
    if (interactor()) interactor()->leftOnboarding();
}

// Registration and dequeuing both use this identifier, which is what ties a row to
// SummaryTableViewCell.
constexpr std::string_view kSummaryCell = "SummaryTableViewCell";

// The table and the button are created here, not in the constructor, so setupConstraints and
// setupAdditionalConfiguration, which dereference them, can run only after this method.
void KeyboardOnboardingViewController::buildViewHierarchy() {
    summaryTableView_ = std::make_shared<sdk::TableView>(sdk::Rect{}, sdk::TableView::Style::plain);
    summaryTableView_->separatorStyle = sdk::TableView::SeparatorStyle::none;
    // The rows are for reading; the button below is the one control on this screen.
    summaryTableView_->allowsSelection = false;
    summaryTableView_->setBackgroundColor(sdk::Color::clear());
    summaryTableView_->accessibilityIdentifier = "summaryTableView";
    // Each row as high as its headline and text need.
    summaryTableView_->rowHeight = sdk::TableView::automaticDimension;
    summaryTableView_->registerCell(std::string(kSummaryCell), [](const std::string& id) {
        return makeView<SummaryTableViewCell>(id);
    });
    openSettingsButton_ = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::medium);
    openSettingsButton_->configure(pick("Ativar Teclado Zodod", "Activate Zodod Keyboard", "Activar Teclado Zodod"));
    openSettingsButton_->accessibilityIdentifier = "openSettingsButton";
    view()->addSubview(summaryTableView_);
    view()->addSubview(openSettingsButton_);
}

void KeyboardOnboardingViewController::setupConstraints() {
    auto root = view();
    auto margins = root->layoutMarginsGuide();
    summaryTableView_->translatesAutoresizingMaskIntoConstraints = false;
    openSettingsButton_->translatesAutoresizingMaskIntoConstraints = false;
    // The constraints form a chain from top to bottom: table, a small gap, button, bottom margin.
    // No height is given for the table, so it takes what the button leaves. The table spans the
    // full width while the button stays within the margins.
    sdk::Constraint::activate({
        summaryTableView_->topAnchor().constraintEqualTo(root->topAnchor()),
        summaryTableView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        summaryTableView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        openSettingsButton_->topAnchor().constraintEqualTo(summaryTableView_->bottomAnchor(), VizDS::VizSpacing::small),
        openSettingsButton_->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
        openSettingsButton_->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
        openSettingsButton_->bottomAnchor().constraintEqualTo(margins->bottomAnchor()),
    });
}

void KeyboardOnboardingViewController::setupAdditionalConfiguration() {
    const auto title = pick("Teclado Zodod", "Zodod Keyboard", "Teclado Zodod");
    VizDS::ui::configureAppBarContent(*this, VizDS::ui::AppBarContentType::ofText(title));
    setTitle(title);
    view()->setBackgroundColor(VizDS::VizColors::background());
    // The button's bottom is tied to the margins guide, so this value sets its distance from the
    // lower edge.
    view()->layoutMargins.bottom = VizDS::VizSpacing::small;
    navigationItem().largeTitleDisplayMode = sdk::NavigationItem::LargeTitleDisplayMode::never;
    // This needs a shared_ptr that already owns the screen, which the factory provides through
    // make_shared.
    auto self = std::static_pointer_cast<KeyboardOnboardingViewController>(shared_from_this());
    summaryTableView_->setDataSource(self);
    // The button is a member of the screen, so its action must not own the screen in return.
    std::weak_ptr<KeyboardOnboardingViewController> weak = self;
    openSettingsButton_->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->openAppSettingsButtonTapped();
    }, sdk::ControlEvent::touchUpInside);
}

void KeyboardOnboardingViewController::viewDidLoad() {
    // The base comes first because fetchSummaryItems leads through the presenter to display, which
    // reloads summaryTableView_. That table is null until buildViewHierarchy has run.
    VIPViewController::viewDidLoad();
    interactor()->fetchSummaryItems();
}

void KeyboardOnboardingViewController::display(const std::vector<KeyboardOnboardingSummaryItem>& items) {
    // The items are stored before the reload, because the table reads them back through
    // cellForRowAt.
    summaryItems_ = items;
    summaryTableView_->reloadData();
}

std::shared_ptr<sdk::TableViewCell> KeyboardOnboardingViewController::cellForRowAt(sdk::TableView& table,
                                                                                   const sdk::IndexPath& indexPath) {
    auto cell = table.dequeueReusableCell<SummaryTableViewCell>(std::string(kSummaryCell), indexPath);
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A row beyond the current items gets an empty cell, so the index below is within the list.
    if (!cell || row >= summaryItems_.size()) return std::make_shared<sdk::TableViewCell>();
    const auto& item = summaryItems_[row];
    // The headline is optional in the items but not in the cell, so a missing one is passed as an
    // empty string.
    cell->setup(SummaryItem{item.headline.value_or(""), item.text});
    return cell;
}

void KeyboardOnboardingViewController::displayFullAccessNotice() {
    // The body and its label are created afresh for each notice, so its text follows the current
    // language and no view is taken from an earlier dialog.
    bodyView_ = std::make_shared<sdk::View>();
    bodyViewLabel_ = std::make_shared<sdk::Label>();
    bodyViewLabel_->numberOfLines = 0;
    // A label with attributed text is needed here because part of the body is bold; that is why
    // the dialog gets a view instead of a plain string.
    bodyViewLabel_->setAttributedText(withBoldText(fullAccessDialogBody(), fullAccessBoldPhrase()));
    bodyView_->addSubview(bodyViewLabel_);
    bodyViewLabel_->translatesAutoresizingMaskIntoConstraints = false;
    const double inset = VizDS::VizSpacing::small;
    // With the label tied to all four sides, the body view's height follows from the wrapped text.
    // The trailing and bottom constants are negative because they are measured from the body
    // view's far edges, and a positive value would push the label outside.
    sdk::Constraint::activate({
        bodyViewLabel_->topAnchor().constraintEqualTo(bodyView_->topAnchor(), inset),
        bodyViewLabel_->leadingAnchor().constraintEqualTo(bodyView_->leadingAnchor(), inset),
        bodyViewLabel_->trailingAnchor().constraintEqualTo(bodyView_->trailingAnchor(), -inset),
        bodyViewLabel_->bottomAnchor().constraintEqualTo(bodyView_->bottomAnchor(), -inset),
    });
    std::weak_ptr<KeyboardOnboardingViewController> weak =
        std::static_pointer_cast<KeyboardOnboardingViewController>(shared_from_this());
    // Both buttons share these steps: close the dialog, then call the given interactor method.
    // Passing the method as a pointer to a member of the interface still runs the interactor's own
    // override.
    auto afterDismissal = [weak](void (KeyboardOnboardingInteracting::*next)()) {
        auto self = weak.lock();
        if (!self) return;
        auto dialog = self->presentedViewController();
        // This may run after the dismissal's animation, when the screen could be gone, so it
        // captures the weak pointer and locks it again instead of holding on to self.
        auto run = [weak, next] {
            if (auto s = weak.lock()) ((*s->interactor()).*next)();
        };
        // The next step waits for the dismissal to finish, because it may present the error dialog
        // or show the detail screen while this dialog would still be in the way. With no dialog
        // left it runs at once.
        if (dialog) dialog->dismiss(true, run);
        else run();
    };
    // The primary button goes on to the system settings and the secondary one to the longer
    // explanation. Each handler owns its own copy of afterDismissal, since the buttons are tapped
    // long after this method has returned.
    auto dialog = ZizoDialogBuilder::standardStyleBuilder()
                      .configure(pick("Informação importante", "Important information", "Información importante"))
                      .configureBody(bodyView_)
                      .configurePrimary(pick("Habilitar Teclado", "Enable Keyboard", "Habilitar Teclado"), standardDialogTheme,
                                        [afterDismissal] { afterDismissal(&KeyboardOnboardingInteracting::openKeyboardSettings); })
                      .configureSecondary(pick("Mais", "More", "Más"), standardDialogTheme,
                                          [afterDismissal] { afterDismissal(&KeyboardOnboardingInteracting::openLearnMoreAboutFullAccess); })
                      .build();
    present(dialog, true);
}

void KeyboardOnboardingViewController::display(const std::string& error) {
    // This screen is passed as the host, so the dialog's OK button dismisses what this screen
    // presents.
    present(errorDialog(shared_from_this(), error), true);
}

std::shared_ptr<sdk::ViewController> KeyboardOnboardingFactory::make(std::shared_ptr<DependencyContainer> dependencies,
                                                                    std::shared_ptr<AppSettingsOpener> opener) {
    // Null arguments are replaced with defaults. The container comes first because the default
    // opener is built from it.
    if (!dependencies) dependencies = std::make_shared<DependencyContainer>();
    if (!opener) opener = std::make_shared<RovadaAppSettingsOpener>(dependencies);
    // The objects are made from the far end of the chain to the near one: the presenter takes the
    // coordinator, the interactor takes the presenter, and the screen takes the interactor.
    auto coordinator = std::make_shared<KeyboardOnboardingCoordinator>();
    auto presenter = std::make_shared<KeyboardOnboardingPresenter>(coordinator);
    auto interactor = std::make_shared<KeyboardOnboardingInteractor>(presenter, opener, dependencies);
    auto screen = std::make_shared<KeyboardOnboardingViewController>(interactor);
    // The links back to the screen can be set only once it exists, and they are weak so that the
    // chain does not keep its own screen alive. Until they are set the presenter and the
    // coordinator drop what they are asked to show, so this has to happen before the view loads.
    presenter->view = screen;
    coordinator->viewController = screen;
    // No object built here owns the screen, so it lives as long as the caller keeps the returned
    // pointer.
    return screen;
}

void KeyboardFullAccessDetailViewController::buildViewHierarchy() {
    headlineLabel_ = std::make_shared<sdk::Label>();
    headlineLabel_->setText(pick("Informação importante", "Important information", "Información importante"));
    headlineLabel_->font = VizDS::VizFonts::font(8, 2);
    headlineLabel_->numberOfLines = 0;
    bodyLabel_ = std::make_shared<sdk::Label>();
    bodyLabel_->numberOfLines = 0;
    bodyLabel_->font = VizDS::VizFonts::font(8, 0);
    // This is the same highlighting as in the notice, applied to the longer text, so the label
    // shows the fonts set by withBoldText.
    bodyLabel_->setAttributedText(withBoldText(detailBody(), fullAccessBoldPhrase()));
    enableKeyboardButton_ = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::medium);
    enableKeyboardButton_->configure(pick("Habilitar Teclado Zodod", "Enable Keyboard", "Habilitar Teclado Zodod"));
    enableKeyboardButton_->accessibilityIdentifier = "enableKeyboardButton";
    // The headline and the body are grouped in a stack of their own, so the outer stack has just
    // two children, the texts and the button, and spare height falls between those two.
    topStackView_ = std::make_shared<sdk::StackView>();
    topStackView_->addArrangedSubview(headlineLabel_);
    topStackView_->addArrangedSubview(bodyLabel_);
    rootStackView_ = std::make_shared<sdk::StackView>();
    rootStackView_->addArrangedSubview(topStackView_);
    rootStackView_->addArrangedSubview(enableKeyboardButton_);
    scrollView_ = std::make_shared<sdk::ScrollView>();
    scrollView_->accessibilityIdentifier = "fullAccessScrollView";
    scrollView_->addSubview(rootStackView_);
    view()->addSubview(scrollView_);
}

void KeyboardFullAccessDetailViewController::setupConstraints() {
    auto root = view();
    // All six views are placed by constraints or by a stack, so none may also get constraints
    // derived from its frame.
    for (const auto& placed : std::initializer_list<std::shared_ptr<sdk::View>>{scrollView_, rootStackView_, topStackView_,
                                                                                 headlineLabel_, bodyLabel_, enableKeyboardButton_})
        placed->translatesAutoresizingMaskIntoConstraints = false;
    // The outer stack is as wide as the screen, so the content scrolls vertically only. Its height
    // is at least that of the margins guide: if the guide is 700 high and the content needs 500,
    // the extra 200 goes between the texts and the button, which ends up at the bottom. Longer
    // content makes the stack taller than the screen, and the page scrolls.
    sdk::Constraint::activate({
        scrollView_->topAnchor().constraintEqualTo(root->topAnchor()),
        scrollView_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        scrollView_->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        scrollView_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        rootStackView_->topAnchor().constraintEqualTo(scrollView_->topAnchor()),
        rootStackView_->trailingAnchor().constraintEqualTo(scrollView_->trailingAnchor()),
        rootStackView_->bottomAnchor().constraintEqualTo(scrollView_->bottomAnchor()),
        rootStackView_->leadingAnchor().constraintEqualTo(scrollView_->leadingAnchor()),
        rootStackView_->widthAnchor().constraintEqualTo(root->widthAnchor()),
        rootStackView_->heightAnchor().constraintGreaterThanOrEqualTo(root->layoutMarginsGuide()->heightAnchor()),
    });
}

void KeyboardFullAccessDetailViewController::setupAdditionalConfiguration() {
    setTitle(pick("Teclado Zodod", "Zodod Keyboard", "Teclado Zodod"));
    view()->setBackgroundColor(VizDS::VizColors::background());
    const double small = VizDS::VizSpacing::small;
    topStackView_->axis = sdk::StackView::Axis::vertical;
    topStackView_->spacing = small;
    rootStackView_->axis = sdk::StackView::Axis::vertical;
    rootStackView_->spacing = small;
    rootStackView_->layoutMargins = sdk::EdgeInsets{small, small, small, small};
    // The margins set above have no effect on the arranged views unless this is on.
    rootStackView_->isLayoutMarginsRelativeArrangement = true;
    // This is what turns spare height into a gap between the texts and the button instead of
    // stretching one of them.
    rootStackView_->distribution = sdk::StackView::Distribution::equalSpacing;
    // The button is owned through this screen's views, so its action holds the screen weakly.
    std::weak_ptr<KeyboardFullAccessDetailViewController> weak =
        std::static_pointer_cast<KeyboardFullAccessDetailViewController>(shared_from_this());
    enableKeyboardButton_->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->enableKeyboardButtonTapped();
    }, sdk::ControlEvent::touchUpInside);
}

void KeyboardFullAccessDetailViewController::viewDidLoad() {
    VIPViewController::viewDidLoad();
    // The view is tracked when it loads, so returning to a screen that is already loaded does not
    // count again.
    interactor()->trackScreenView();
}

void KeyboardFullAccessDetailViewController::display(const std::string& error) {
    present(errorDialog(shared_from_this(), error), true);
}

RovadaCore::AnalyticEvent KeyboardFullAccessDetailAnalytics::asAnalyticEvent() const {
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "keyboard enable", "click", "enable Zodod keyboard", 0,
                                     std::nullopt);
}

RovadaCore::AnalyticScreenView KeyboardFullAccessDetailAnalytics::screenView() {
    // As on the onboarding screen, the value is built once, so the dimensions are those known at
    // the first tracking of this screen.
    static const RovadaCore::AnalyticScreenView view = [] {
        auto provider = RovadaServices::dimensionsProvider.get();
        return RovadaCore::AnalyticScreenView("Keyboard - important information",
                                              provider ? provider->customDimensions() : std::map<std::string, std::string>{},
                                              std::string("KeyboardFullAccessDetailViewController"));
    }();
    return view;
}

void KeyboardFullAccessDetailPresenter::present(const std::string& errorMessage) {
    // An error that arrives after the screen is gone has nowhere to appear and is dropped.
    if (auto v = view.lock()) v->display(errorMessage);
}

void KeyboardFullAccessDetailInteractor::trackScreenView() {
    if (auto tracker = dependencies_->analyticsTracker()) tracker->track(KeyboardFullAccessDetailAnalytics::screenView());
}

void KeyboardFullAccessDetailInteractor::openKeyboardSettings() {
    // The enable event means that the settings did open; when they do not, the user sees the
    // general error and no event is sent.
    if (appSettingsOpener_->openAppSettings()) {
        if (auto tracker = dependencies_->analyticsTracker()) tracker->track(KeyboardFullAccessDetailAnalytics());
        return;
    }
    presenter_->present(genericErrorDescription());
}

// This scene leads to no further screen inside the app, so it has no coordinator and its presenter
// is made without arguments.
std::shared_ptr<sdk::ViewController> KeyboardFullAccessDetailFactory::make(std::shared_ptr<DependencyContainer> dependencies,
                                                                          std::shared_ptr<AppSettingsOpener> opener) {
    // The same defaults apply as for the onboarding scene, container before opener.
    if (!dependencies) dependencies = std::make_shared<DependencyContainer>();
    if (!opener) opener = std::make_shared<RovadaAppSettingsOpener>(dependencies);
    auto presenter = std::make_shared<KeyboardFullAccessDetailPresenter>();
    auto interactor = std::make_shared<KeyboardFullAccessDetailInteractor>(presenter, opener, dependencies);
    auto screen = std::make_shared<KeyboardFullAccessDetailViewController>(interactor);
    // The presenter's link to the screen is weak and is set last, once the screen exists; without
    // it, errors from the interactor would not be shown.
    presenter->view = screen;
    return screen;
}

}  // namespace Rovada
