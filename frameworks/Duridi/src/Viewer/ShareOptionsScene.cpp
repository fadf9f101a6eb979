// ShareOptionsScene.cpp — the share options sheet, its radio rows and texts.
#include <Duridi/ShareOptionsScene.h>

#include <sdk/ui/Gestures.h>

#include <VizDS/VizDS.h>

#include <Duridi/HomeAnalytics.h>
#include <Duridi/Localize.h>

namespace Duridi {

namespace {
using RovadaCore::Language;
enum class Group { portuguese, argentine, spanish, english, mexican };
Group group() {
    const auto& configuration = DuridiSettings::shared().configuration;
    if (!configuration) return Group::portuguese;
    switch (configuration->language) {
        case Language::brazil: return Group::portuguese;
        case Language::argentina: return Group::argentine;
        case Language::malaysia: return Group::english;
        case Language::mexico: return Group::mexican;
        default: return Group::spanish;
    }
}
std::string pick(const char* pt, const char* ar, const char* es, const char* en, const char* mx) {
    switch (group()) {
        case Group::portuguese: return pt;
        case Group::argentine: return ar;
        case Group::spanish: return es;
        case Group::english: return en;
        case Group::mexican: return mx;
    }
    return pt;
}
std::string directSalesSubtitle() {
    const auto& configuration = DuridiSettings::shared().configuration;
    const auto language = configuration ? configuration->language : Language::brazil;
    switch (language) {
        case Language::brazil:
            return "Seus clientes te enviam a lista de produtos que desejam pelo WhatsApp e você realiza o pedido e a entrega do "
                   "seu jeito.";
        case Language::argentina:
            return "Tu cliente escoge sus productos en la Revista Interactiva, y comparte con vos por WhatsApp la lista de los "
                   "productos que desea comprar. Luego vos gestionás la venta con el cliente y tu pedido del ciclo.";
        case Language::chile:
        case Language::ecuador:
            return "Tu cliente escoge sus productos en la Revista Digital, y comparte contigo por WhatsApp la lista de los "
                   "productos que desea comprar. Luego tu gestionas la venta con el cliente y tu pedido del ciclo.";
        case Language::colombia:
        case Language::peru:
            return "Tu cliente escoge sus productos en la Revista Interactiva, y comparte contigo por WhatsApp la lista de los "
                   "productos que desea comprar. Luego tu gestionas la venta con el cliente y tu pedido del ciclo.";
        case Language::malaysia:
            return "Your customer chooses the products in the Interactive Magazine , and share with you through WhatsApp the "
                   "selected product list. Then you manage the order of your customer and your own cycle order.";
        case Language::mexico:
            return "Tu cliente escoge sus productos en la Revista Interactiva y comparte contigo por WhatsApp la lista de los "
                   "productos que desea comprar. Luego tu gestionas el pedido y venta con el cliente.";
    }
    return {};
}
}  // namespace

// MARK: Radio rows

RadioOptionView::RadioOptionView(ShareOptionViewModel option) : radioOption(std::move(option)) {
    titleLabel->setText(radioOption.title);
    titleLabel->numberOfLines = 0;
    subtitleLabel->setText(radioOption.subtitle);
    subtitleLabel->numberOfLines = 0;
    setSelected(false);
}

void RadioOptionView::setSelected(bool selected) {
    selected_ = selected;
    radioOptionImageView->setImage(sdk::Image::named(selected ? "baseline_radio_button_checked_black_24pt"
                                                              : "baseline_radio_button_unchecked_black_24pt"));
    radioOptionImageView->setTintColor(selected ? std::optional<sdk::Color>() : VizDS::VizColors::mediumEmphasis());
}

std::shared_ptr<RadioGroupView> RadioGroupView::make() { return std::make_shared<RadioGroupView>(); }

void RadioGroupView::setOptions(std::vector<ShareOptionViewModel> options) {
    options_ = std::move(options);
    for (auto& row : rows_) row->removeFromSuperview();
    rows_.clear();
    std::weak_ptr<RadioGroupView> weak = std::static_pointer_cast<RadioGroupView>(shared_from_this());
    std::shared_ptr<sdk::View> above;
    for (std::size_t i = 0; i < options_.size(); ++i) {
        auto row = std::make_shared<RadioOptionView>(options_[i]);
        row->addSubview(row->radioOptionImageView);
        row->addSubview(row->titleLabel);
        row->addSubview(row->subtitleLabel);
        row->translatesAutoresizingMaskIntoConstraints = false;
        // Each row under the one before: the radio mark, then its title over its subtitle.
        for (auto part : std::initializer_list<std::shared_ptr<sdk::View>>{row->radioOptionImageView, row->titleLabel, row->subtitleLabel})
            part->translatesAutoresizingMaskIntoConstraints = false;
        addSubview(row);
        sdk::Constraint::activate({
            row->topAnchor().constraintEqualTo(above ? above->bottomAnchor() : topAnchor(), above ? 16.0 : 0.0),
            row->leadingAnchor().constraintEqualTo(leadingAnchor()),
            row->trailingAnchor().constraintEqualTo(trailingAnchor()),
            row->radioOptionImageView->topAnchor().constraintEqualTo(row->topAnchor()),
            row->radioOptionImageView->leadingAnchor().constraintEqualTo(row->leadingAnchor()),
            row->radioOptionImageView->widthAnchor().constraintEqualToConstant(24),
            row->radioOptionImageView->heightAnchor().constraintEqualToConstant(24),
            row->titleLabel->topAnchor().constraintEqualTo(row->topAnchor(), 2),
            row->titleLabel->leadingAnchor().constraintEqualTo(row->radioOptionImageView->trailingAnchor(), 12),
            row->titleLabel->trailingAnchor().constraintEqualTo(row->trailingAnchor()),
            row->subtitleLabel->topAnchor().constraintEqualTo(row->titleLabel->bottomAnchor(), 4),
            row->subtitleLabel->leadingAnchor().constraintEqualTo(row->titleLabel->leadingAnchor()),
            row->subtitleLabel->trailingAnchor().constraintEqualTo(row->trailingAnchor()),
            row->bottomAnchor().constraintEqualTo(row->subtitleLabel->bottomAnchor()),
        });
        above = row;
        const int index = static_cast<int>(i);
        row->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak, index](sdk::GestureRecognizer&) {
            if (auto group = weak.lock()) group->select(index);
        }));
        rows_.push_back(row);
    }
    if (above) bottomAnchor().constraintEqualTo(above->bottomAnchor())->setActive(true);
    if (!rows_.empty()) rows_.front()->setSelected(true);
}

void RadioGroupView::select(int index) {
    for (auto& row : rows_) {
        if (row->isSelected()) {
            row->setSelected(false);
            break;
        }
    }
    if (index >= 0 && index < static_cast<int>(rows_.size())) rows_[static_cast<std::size_t>(index)]->setSelected(true);
}

void RadioGroupView::setSelectedOption(const std::optional<ShareOptionViewModel>& option) {
    if (!option) {
        select(-1);
        return;
    }
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (options_[i] == *option) {
            select(static_cast<int>(i));
            return;
        }
    }
}

std::optional<int> RadioGroupView::selectedOptionIndex() const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i]->isSelected()) return static_cast<int>(i);
    }
    return std::nullopt;
}

// MARK: Analytics

RovadaCore::AnalyticEvent ShareOptionsAnalytics::asAnalyticEvent() const {
    const bool digital = option_.kind == ShareOption::Kind::digitalSpace;
    const auto title = sectionTitle(section_);
    RovadaCore::AnalyticsEventParameters parameters;
    parameters.customDimensions = std::map<std::string, std::string>{};
    parameters.contentType = "digital magazine - " + brand_ + " - " + title + " - share socials " + magazine_.name;
    parameters.itemID = magazine_.name;
    parameters.status = magazineStatus(magazine_);
    return RovadaCore::AnalyticEvent(std::nullopt, digital ? "share_digital_space" : "share_socials", "digital magazine",
                                     digital ? "share digital space" : "share socials",
                                     brand_ + " - " + title + " - " + magazine_.name, 0, parameters);
}

// MARK: Scene

void ShareOptionsCoordinator::close() {
    if (auto screen = viewController.lock()) screen->dismiss(true);
}

void ShareOptionsCoordinator::share(const Magazine& magazine, const std::string& brand, const ShareOption& option) {
    if (auto screen = viewController.lock()) magazineShareManager->share(magazine, brand, option, screen);
}

void ShareOptionsPresenter::present(const std::vector<ShareOption>& shareOptions, bool hidesSubtitle) {
    auto screen = view.lock();
    if (!screen) return;
    std::vector<ShareOptionViewModel> models;
    for (const auto& option : shareOptions) {
        if (option.kind == ShareOption::Kind::digitalSpace) {
            models.push_back({Localize::ShareOptions::digitalSpaceTitle(), Localize::ShareOptions::digitalSpaceMessage()});
        } else {
            models.push_back({pick("Pessoalmente", "Por WhatsApp", "Por WhatsApp", "By WhatsApp", "Por WhatsApp"),
                              directSalesSubtitle()});
        }
    }
    screen->display(models, hidesSubtitle);
}

ShareOptionsInteractor::ShareOptionsInteractor(std::shared_ptr<ShareOptionsPresenter> presenter, Magazine magazine,
                                               MagazineSection section, std::shared_ptr<DependencyContainer> dependencies,
                                               std::string brand)
    : dependencies_(std::move(dependencies)), presenter_(std::move(presenter)), magazine_(std::move(magazine)),
      section_(std::move(section)), brand_(std::move(brand)) {
    if (magazine_.viewShopUrl) shareOptions_.push_back(ShareOption::digitalSpace(*magazine_.viewShopUrl));
    if (magazine_.viewUrl) shareOptions_.push_back(ShareOption::directSales(*magazine_.viewUrl));
}

void ShareOptionsInteractor::fetchShareOptions() {
    const auto& configuration = DuridiSettings::shared().configuration;
    presenter_->present(shareOptions_, configuration && configuration->language == Language::brazil);
}

void ShareOptionsInteractor::continueShareOption(int index) {
    if (index < 0 || index >= static_cast<int>(shareOptions_.size())) return;
    const auto& option = shareOptions_[static_cast<std::size_t>(index)];
    if (auto analytics = dependencies_->analyticsTracker()) analytics->track(ShareOptionsAnalytics(brand_, magazine_, section_, option));
    presenter_->coordinator->share(magazine_, brand_, option);
}

void ShareOptionsViewController::viewDidLoad() {
    RovadaCore::VIPViewController<ShareOptionsInteracting>::viewDidLoad();
    interactor()->fetchShareOptions();
}

void ShareOptionsViewController::buildViewHierarchy() {
    continueButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::medium);
    continueButton->accessibilityIdentifier = "continueButton";
    closeButton = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    closeButton->configure(VizDSIcons::getIcon("outlined-navigation-close"));
    closeButton->accessibilityIdentifier = "closeButton";
    auto root = view();
    for (auto subview : std::initializer_list<std::shared_ptr<sdk::View>>{closeButton, headlineLabel, subtitleLabel, radioGroupView,
                                                                          footerLabel, continueButton}) {
        subview->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(subview);
    }
}

void ShareOptionsViewController::setupConstraints() {
    // The close button at the top's end, the headline beside it, then the subtitle, the options
    // and the footer down the sheet, and the continue button at its foot.
    auto root = view();
    const auto guide = root->safeAreaLayoutGuide();
    sdk::Constraint::activate({
        closeButton->topAnchor().constraintEqualTo(guide->topAnchor(), 16),
        closeButton->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -16),
        closeButton->widthAnchor().constraintEqualToConstant(40),
        closeButton->heightAnchor().constraintEqualToConstant(40),
        headlineLabel->topAnchor().constraintEqualTo(closeButton->bottomAnchor(), 8),
        headlineLabel->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 24),
        headlineLabel->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -24),
        subtitleLabel->topAnchor().constraintEqualTo(headlineLabel->bottomAnchor(), 12),
        subtitleLabel->leadingAnchor().constraintEqualTo(headlineLabel->leadingAnchor()),
        subtitleLabel->trailingAnchor().constraintEqualTo(headlineLabel->trailingAnchor()),
        radioGroupView->topAnchor().constraintEqualTo(subtitleLabel->bottomAnchor(), 24),
        radioGroupView->leadingAnchor().constraintEqualTo(headlineLabel->leadingAnchor()),
        radioGroupView->trailingAnchor().constraintEqualTo(headlineLabel->trailingAnchor()),
        footerLabel->topAnchor().constraintEqualTo(radioGroupView->bottomAnchor(), 24),
        footerLabel->leadingAnchor().constraintEqualTo(headlineLabel->leadingAnchor()),
        footerLabel->trailingAnchor().constraintEqualTo(headlineLabel->trailingAnchor()),
        continueButton->leadingAnchor().constraintEqualTo(headlineLabel->leadingAnchor()),
        continueButton->trailingAnchor().constraintEqualTo(headlineLabel->trailingAnchor()),
        continueButton->bottomAnchor().constraintEqualTo(guide->bottomAnchor(), -24),
    });
}

void ShareOptionsViewController::setupAdditionalConfiguration() {
    auto root = view();
    root->setBackgroundColor(VizDS::VizColors::background());
    root->setTintColor(VizDS::VizColors::primary());
    headlineLabel->setText(pick("Como deseja vender?", "Cómo deseás recibir el pedido de tu cliente?",
                                "Cómo deseas recibir el pedido de tu cliente?", "How would you like to get orders from customers?",
                                "¿Cómo deseas recibir el pedido de tu cliente?"));
    subtitleLabel->setText(pick("Agora você têm duas opções para realizar os pedidos sem precisar sair de casa!",
                                "Ahora tenés dos opciones para recibir los pedidos de tus clientes sin salir de casa!",
                                "Ahora tienes dos opciones para recibir los pedidos de tus clientes sin salir de casa!",
                                "Now you have two options to get orders from your customers staying at home!",
                                "¡Ahora tienes dos opciones para recibir los pedidos de tus clientes sin salir de casa!"));
    footerLabel->setText(pick("Os pontos e a comissão das vendas serão sempre para você.",
                              "Los puntos y la comisión de las ventas siempre serán para vos!",
                              "Los puntos y la comisión de las ventas siempre serán para ti!",
                              "The earned commission and points are always yours!",
                              "La comisión de las ventas siempre será para ti."));
    headlineLabel->font = VizDS::VizFonts::font(5, 2);
    headlineLabel->textColor = VizDS::VizColors::highlight();
    for (const auto& label : {headlineLabel, subtitleLabel, footerLabel}) label->numberOfLines = 0;
    subtitleLabel->textColor = VizDS::VizColors::mediumEmphasis();
    footerLabel->font = VizDS::VizFonts::font(11, 0);
    footerLabel->textColor = VizDS::VizColors::mediumEmphasis();
    continueButton->configure(pick("Continuar", "Continuar", "Continuar", "Continue", "Continuar"));
    closeButton->accessibilityLabel = pick("Fechar", "Cerrar", "Cerrar", "Close", "Cerrar");
    std::weak_ptr<ShareOptionsViewController> weak = std::static_pointer_cast<ShareOptionsViewController>(shared_from_this());
    continueButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->continueButtonTapped();
        },
        sdk::ControlEvent::touchUpInside);
    closeButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->closeButtonTapped();
        },
        sdk::ControlEvent::touchUpInside);
}

void ShareOptionsViewController::display(const std::vector<ShareOptionViewModel>& shareOptions, bool hidesSubtitle) {
    radioGroupView->setOptions(shareOptions);
    radioGroupView->setSelectedOption(shareOptions.empty() ? std::nullopt : std::optional(shareOptions.front()));
    subtitleLabel->setHidden(hidesSubtitle);
}

void ShareOptionsViewController::continueButtonTapped() {
    if (auto index = radioGroupView->selectedOptionIndex()) interactor()->continueShareOption(*index);
}

std::shared_ptr<ShareOptionsViewController> ShareOptionsFactory::make(const Magazine& magazine, const MagazineSection& section,
                                                                      const std::string& brand) {
    auto dependencies = std::make_shared<DependencyContainer>();
    auto manager = std::dynamic_pointer_cast<MagazineShareManager>(MagazineShareManagerFactory::make());
    auto coordinator = std::make_shared<ShareOptionsCoordinator>(manager);
    auto presenter = std::make_shared<ShareOptionsPresenter>(coordinator);
    auto interactor = std::make_shared<ShareOptionsInteractor>(presenter, magazine, section, dependencies, brand);
    auto screen = std::make_shared<ShareOptionsViewController>(interactor);
    presenter->view = screen;
    coordinator->viewController = screen;
    return screen;
}

}  // namespace Duridi
