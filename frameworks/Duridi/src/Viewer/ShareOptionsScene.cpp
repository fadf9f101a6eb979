// ShareOptionsScene.cpp — the share options sheet, its radio rows and texts.
#include <Duridi/ShareOptionsScene.h>

#include <sdk/ui/Gestures.h>

#include <VizDS/VizDS.h>

#include <Duridi/HomeAnalytics.h>
#include <Duridi/Localize.h>
#include <Duridi/MagazineSectionCell.h>

namespace Duridi {

namespace {
using RovadaCore::Language;
// The wording groups that pick() chooses between. It is coarser than Language: markets that share
// a text share a group, so a caller of pick() gives five texts and not one for each language.
enum class Group { portuguese, argentine, spanish, english, mexican };
// Reads the shared configuration at every call, so nothing is cached here. Without a configuration
// the answer is portuguese, the same fallback that directSalesSubtitle() uses.
Group group() {
    const auto& configuration = DuridiSettings::shared().configuration;
    if (!configuration) return Group::portuguese;
    switch (configuration->language) {
        case Language::brazil: return Group::portuguese;
        case Language::argentina: return Group::argentine;
        case Language::malaysia: return Group::english;
        case Language::mexico: return Group::mexican;
        // Takes the languages with no case above, such as chile, colombia, ecuador and peru. A
        // language added to the enum later lands here too, without a compiler warning, and gets
        // the spanish texts.
        default: return Group::spanish;
    }
}
// The five texts are told apart by position alone: two swapped arguments still compile and put the
// wrong language on screen. With Language::peru, group() gives spanish and the third argument is
// returned. None may be null, as the chosen one is turned into a std::string.
std::string pick(const char* pt, const char* ar, const char* es, const char* en, const char* mx) {
    switch (group()) {
        case Group::portuguese: return pt;
        case Group::argentine: return ar;
        case Group::spanish: return es;
        case Group::english: return en;
        case Group::mexican: return mx;
    }
    // The cases above cover the whole enum, so this is reached only by a value outside it; it also
    // gives the function a return on that last path.
    return pt;
}
// Chooses by language and not by Group, because the spanish group splits here: Chile and Ecuador
// read "Revista Digital", Colombia and Peru "Revista Interactiva". A new market therefore needs a
// case here as well as a look at group().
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
    // A language without a case gets an empty subtitle. The switch has no default, which lets a
    // compiler that checks enum switches point out a value left unhandled.
    return {};
}
}  // namespace

// MARK: Radio rows

RadioOptionView::RadioOptionView(ShareOptionViewModel option) : radioOption(std::move(option)) {
    // Read from the radioOption member and not from the parameter, whose strings were moved away
    // in the initializer list.
    titleLabel->setText(radioOption.title);
    subtitleLabel->setText(radioOption.subtitle);
}

// The constructor fills in the two texts but adds no subviews, so a row should be made through
// here: setupView() then runs on a finished object that a shared_ptr already owns.
std::shared_ptr<RadioOptionView> RadioOptionView::make(ShareOptionViewModel option) {
    auto row = std::make_shared<RadioOptionView>(std::move(option));
    row->setupView();
    return row;
}

void RadioOptionView::buildViewHierarchy() {
    textStackView->addArrangedSubview(titleLabel);
    textStackView->addArrangedSubview(subtitleLabel);
    // The order of these two calls puts the radio icon at the leading side and the texts after it.
    rootStackView->addArrangedSubview(radioOptionImageView);
    rootStackView->addArrangedSubview(textStackView);
    addSubview(rootStackView);
}

void RadioOptionView::setupConstraints() {
    // Switched off so that the positions come from the explicit constraints and the stack views;
    // constraints derived from the autoresizing mask would conflict with them.
    for (const auto& view : std::initializer_list<std::shared_ptr<sdk::View>>{rootStackView, textStackView, titleLabel,
                                                                              subtitleLabel, radioOptionImageView})
        view->translatesAutoresizingMaskIntoConstraints = false;
    auto margins = layoutMarginsGuide();
    // The stack is pinned to the layout margins, not to the edges, so the layoutMargins set in
    // setupAdditionalConfiguration() become the row's padding. The last constraint keeps the title
    // at least as tall as the icon, even when its text is a single short line.
    sdk::Constraint::activate({
        rootStackView->topAnchor().constraintEqualTo(margins->topAnchor()),
        rootStackView->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
        rootStackView->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
        rootStackView->bottomAnchor().constraintEqualTo(margins->bottomAnchor()),
        titleLabel->heightAnchor().constraintGreaterThanOrEqualTo(radioOptionImageView->heightAnchor()),
    });
}

void RadioOptionView::setupAdditionalConfiguration() {
    rootStackView->axis = sdk::StackView::Axis::horizontal;
    rootStackView->spacing = VizDS::VizSpacing::small;
    // Lining up on the first baseline keeps the icon beside the first line of the title when the
    // title wraps; centring would let it slide down next to the subtitle.
    rootStackView->alignment = sdk::StackView::Alignment::firstBaseline;
    textStackView->axis = sdk::StackView::Axis::vertical;
    textStackView->spacing = VizDS::VizSpacing::small;
    radioOptionImageView->contentMode = sdk::ContentMode::center;
    // Priority 1000 is a required one, given here for both axes, 0 and 1. The icon neither
    // stretches nor shrinks, so it is the labels that take up or give way to a change in width.
    radioOptionImageView->contentHuggingPriority[0] = radioOptionImageView->contentHuggingPriority[1] = 1000;
    radioOptionImageView->compressionResistancePriority[0] = radioOptionImageView->compressionResistancePriority[1] = 1000;
    titleLabel->font = VizDS::VizFonts::font(5, 1);
    titleLabel->numberOfLines = 0;
    subtitleLabel->font = VizDS::VizFonts::font(8, 0);
    subtitleLabel->numberOfLines = 0;
    // Padding goes above and below only; the sides stay at 0 because the screen's contentStackView
    // already insets the rows.
    layoutMargins = sdk::EdgeInsets{VizDS::VizSpacing::small, 0, VizDS::VizSpacing::small, 0};
    // Called for its effect on the view: a new row needs the unchecked image and its tint before a
    // group marks one of the rows.
    setSelected(false);
}

// Changes this row alone. That one row at most is selected is kept by RadioGroupView::select(), so
// calling this directly on a second row would break that rule.
void RadioOptionView::setSelected(bool selected) {
    selected_ = selected;
    radioOptionImageView->setImage(sdk::Image::named(selected ? "baseline_radio_button_checked_black_24pt"
                                                              : "baseline_radio_button_unchecked_black_24pt"));
    // A selected icon gets an empty colour, meaning no tint of its own, and is left to the one it
    // inherits; the screen sets its root view's tint to primary. An unselected icon carries its
    // own muted colour.
    radioOptionImageView->setTintColor(selected ? std::optional<sdk::Color>() : VizDS::VizColors::mediumEmphasis());
}

// The group has to live in a shared_ptr, as setOptions() calls shared_from_this(), which throws
// std::bad_weak_ptr on an object that no shared_ptr owns.
std::shared_ptr<RadioGroupView> RadioGroupView::make() {
    auto group = std::make_shared<RadioGroupView>();
    group->rootStackView->axis = sdk::StackView::Axis::vertical;
    group->rootStackView->spacing = VizDS::VizSpacing::small;
    group->rootStackView->translatesAutoresizingMaskIntoConstraints = false;
    group->addSubview(group->rootStackView);
    // With the four edges pinned, the group's height follows from its rows and needs no height
    // constraint of its own.
    sdk::Constraint::activate({
        group->rootStackView->topAnchor().constraintEqualTo(group->topAnchor()),
        group->rootStackView->leadingAnchor().constraintEqualTo(group->leadingAnchor()),
        group->rootStackView->trailingAnchor().constraintEqualTo(group->trailingAnchor()),
        group->rootStackView->bottomAnchor().constraintEqualTo(group->bottomAnchor()),
    });
    return group;
}

// Rebuilds the rows from nothing, so an earlier selection is lost and the first new row becomes
// the selected one. An empty list leaves no rows, and selectedOptionIndex() then returns nullopt.
void RadioGroupView::setOptions(std::vector<ShareOptionViewModel> options) {
    options_ = std::move(options);
    // The rows must leave the view tree before the vector is cleared: the parent view holds them
    // too, and clearing rows_ alone would leave the old ones on screen.
    for (auto& row : rows_) row->removeFromSuperview();
    rows_.clear();
    // The group owns its rows and they own their tap handlers. A handler with a strong pointer
    // back to the group would close a cycle, and neither would be freed.
    std::weak_ptr<RadioGroupView> weak = std::static_pointer_cast<RadioGroupView>(shared_from_this());
    for (std::size_t i = 0; i < options_.size(); ++i) {
        auto row = RadioOptionView::make(options_[i]);
        row->translatesAutoresizingMaskIntoConstraints = false;
        // Copied into the handler so that a row reports its own position after the loop has ended.
        // One row is made for each option in the same order, so this index fits both rows_ and
        // options_.
        const int index = static_cast<int>(i);
        row->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak, index](sdk::GestureRecognizer&) {
            if (auto group = weak.lock()) group->select(index);
        }));
        rootStackView->addArrangedSubview(row);
        rows_.push_back(row);
    }
    // The check is needed because front() on an empty vector is undefined.
    if (!rows_.empty()) rows_.front()->setSelected(true);
}

// Clears the old mark first and sets the new one after, so an index outside the rows means "select
// nothing". With two rows and row 0 marked, select(1) unmarks row 0 and marks row 1, while
// select(-1) or select(2) unmarks row 0 and stops there.
void RadioGroupView::select(int index) {
    for (auto& row : rows_) {
        if (row->isSelected()) {
            row->setSelected(false);
            // Stopping at the first hit relies on there being one marked row at most.
            break;
        }
    }
    // The size is cast to int for the comparison; compared as unsigned, an index of -1 would turn
    // into a huge number.
    if (index >= 0 && index < static_cast<int>(rows_.size())) rows_[static_cast<std::size_t>(index)]->setSelected(true);
}

// Finds the row by comparing option values. Nullopt clears the selection, while an option that is
// not in the list leaves the current selection as it is. If two options are equal, the first one
// is selected.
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

// The answer is worked out from the rows' own flags, so there is no separately stored index that
// could drift from what is shown.
std::optional<int> RadioGroupView::selectedOptionIndex() const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i]->isSelected()) return static_cast<int>(i);
    }
    return std::nullopt;
}

// MARK: Analytics

RovadaCore::AnalyticEvent ShareOptionsAnalytics::asAnalyticEvent() const {
    // The kind decides two fields, the event name and the action: "share_digital_space" with
    // "share digital space", or "share_socials" with "share socials" for the other kind. The label
    // joins brand, section title and magazine name, as in "A - B - C".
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
    // The coordinator holds the screen weakly, because the screen already owns it through the
    // interactor and the presenter. Once the screen is gone there is nothing to dismiss and the
    // call does nothing.
    if (auto screen = viewController.lock()) screen->dismiss(true);
}

void ShareOptionsCoordinator::share(const Magazine& magazine, const std::string& brand, const ShareOption& option) {
    // The screen is passed along for the share manager to work with, so a share asked for after
    // the screen has gone is dropped.
    if (auto screen = viewController.lock()) magazineShareManager->share(magazine, brand, option, screen);
}

// Turns options into row texts one for one and in the same order. This must stay so: the row index
// that comes back from the radio group is used by the interactor as an index into its own
// shareOptions_.
void ShareOptionsPresenter::present(const std::vector<ShareOption>& shareOptions, bool hidesSubtitle) {
    auto screen = view.lock();
    if (!screen) return;
    std::vector<ShareOptionViewModel> models;
    for (const auto& option : shareOptions) {
        if (option.kind == ShareOption::Kind::digitalSpace) {
            models.push_back({Localize::ShareOptions::digitalSpaceTitle(), Localize::ShareOptions::digitalSpaceMessage()});
        } else {
            // Reached for a kind other than digitalSpace. The title comes from pick() with its
            // five groups, the subtitle from the finer switch on language.
            models.push_back({pick("Pessoalmente", "Por WhatsApp", "Por WhatsApp", "By WhatsApp", "Por WhatsApp"),
                              directSalesSubtitle()});
        }
    }
    // The flag concerns the subtitle of the whole screen, not the subtitles of the rows.
    screen->display(models, hidesSubtitle);
}

ShareOptionsInteractor::ShareOptionsInteractor(std::shared_ptr<ShareOptionsPresenter> presenter, Magazine magazine,
                                               MagazineSection section, std::shared_ptr<DependencyContainer> dependencies,
                                               std::string brand)
    : dependencies_(std::move(dependencies)), presenter_(std::move(presenter)), magazine_(std::move(magazine)),
      section_(std::move(section)), brand_(std::move(brand)) {
    // The order of these two lines decides which option comes first, and so which one display()
    // preselects. A magazine can yield zero, one or two options: with viewUrl alone, directSales
    // sits at index 0. The members are read here because the parameters have been moved from.
    if (magazine_.viewShopUrl) shareOptions_.push_back(ShareOption::digitalSpace(*magazine_.viewShopUrl));
    if (magazine_.viewUrl) shareOptions_.push_back(ShareOption::directSales(*magazine_.viewUrl));
}

void ShareOptionsInteractor::fetchShareOptions() {
    const auto& configuration = DuridiSettings::shared().configuration;
    // The flag is true when a configuration exists and its language is brazil; with no
    // configuration it is false and the subtitle stays visible. The presenter calls the screen's
    // display() before this returns.
    presenter_->present(shareOptions_, configuration && configuration->language == Language::brazil);
}

// The index counts positions in shareOptions_, which is filled in the constructor and not changed
// afterwards in the shown methods. One that is negative or past the end is ignored, with no event
// and no sharing.
void ShareOptionsInteractor::continueShareOption(int index) {
    if (index < 0 || index >= static_cast<int>(shareOptions_.size())) return;
    const auto& option = shareOptions_[static_cast<std::size_t>(index)];
    // The event is recorded before the share starts, so it counts the choice and not a completed
    // share. Without a tracker the sharing still goes ahead.
    if (auto analytics = dependencies_->analyticsTracker()) analytics->track(ShareOptionsAnalytics(brand_, magazine_, section_, option));
    presenter_->coordinator->share(magazine_, brand_, option);
}

void ShareOptionsViewController::viewDidLoad() {
    RovadaCore::VIPViewController<ShareOptionsInteracting>::viewDidLoad();
    // The answer arrives at once, through the presenter, in display(). That works because
    // ShareOptionsFactory::make() has set presenter->view before it hands out the screen; with
    // that link unset, the list would be silently dropped.
    interactor()->fetchShareOptions();
}

void ShareOptionsViewController::buildViewHierarchy() {
    // The two buttons and the separator are created in this step, and the two setup methods below
    // dereference the buttons, so this one has to run before them.
    continueButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::medium);
    continueButton->accessibilityIdentifier = "continueButton";
    closeButton = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    closeButton->configure(VizDSIcons::getIcon("outlined-navigation-close"));
    closeButton->accessibilityIdentifier = "closeButton";
    auto separator = std::make_shared<SeparatorView>();
    separator->setupView();
    separatorView = separator;
    headerStackView->addArrangedSubview(closeButton);
    headerStackView->addArrangedSubview(headlineLabel);
    contentStackView->addArrangedSubview(subtitleLabel);
    contentStackView->addArrangedSubview(radioGroupView);
    contentStackView->addArrangedSubview(footerLabel);
    topStackView->addArrangedSubview(headerStackView);
    topStackView->addArrangedSubview(separatorView);
    topStackView->addArrangedSubview(contentStackView);
    // The root stack gets just two children, everything above as one block and the button. The
    // equalSpacing distribution set later depends on that to keep the button at the bottom.
    rootStackView->addArrangedSubview(topStackView);
    rootStackView->addArrangedSubview(continueButton);
    view()->addSubview(rootStackView);
}

void ShareOptionsViewController::setupConstraints() {
    auto root = view();
    for (const auto& subview : std::initializer_list<std::shared_ptr<sdk::View>>{
             closeButton, headlineLabel, headerStackView, separatorView, subtitleLabel, radioGroupView, footerLabel,
             contentStackView, topStackView, continueButton, rootStackView})
        subview->translatesAutoresizingMaskIntoConstraints = false;
    const double small = VizDS::VizSpacing::small;
    auto margins = root->layoutMarginsGuide();
    auto contentMargins = contentStackView->layoutMarginsGuide();
    // Several views have just their leading edge pinned, with the stack's alignment settling the
    // rest. In the centred root stack, a leading inset repeats on the other side: at a width of
    // 320 and an inset of s, the continue button is 320 - 2s wide. The content stack aligns to
    // trailing, so the footer's 40 shortens it from the leading side only: 300 of content width
    // leaves 260.
    sdk::Constraint::activate({
        rootStackView->topAnchor().constraintEqualTo(margins->topAnchor()),
        rootStackView->bottomAnchor().constraintEqualTo(margins->bottomAnchor()),
        rootStackView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        rootStackView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        topStackView->leadingAnchor().constraintEqualTo(rootStackView->leadingAnchor()),
        headerStackView->leadingAnchor().constraintEqualTo(topStackView->leadingAnchor()),
        separatorView->leadingAnchor().constraintEqualTo(topStackView->leadingAnchor()),
        subtitleLabel->leadingAnchor().constraintEqualTo(contentMargins->leadingAnchor()),
        radioGroupView->leadingAnchor().constraintEqualTo(contentMargins->leadingAnchor()),
        footerLabel->leadingAnchor().constraintEqualTo(contentMargins->leadingAnchor(), 40),
        continueButton->leadingAnchor().constraintEqualTo(rootStackView->leadingAnchor(), small),
    });
}

void ShareOptionsViewController::setupAdditionalConfiguration() {
    auto root = view();
    root->setBackgroundColor(VizDS::VizColors::background());
    root->setTintColor(VizDS::VizColors::primary());
    const double small = VizDS::VizSpacing::small;
    // Only the top and bottom margins matter to the layout, since the root stack is pinned to the
    // margins vertically and to the bare edges horizontally.
    root->layoutMargins.top = small;
    root->layoutMargins.bottom = small;
    rootStackView->axis = sdk::StackView::Axis::vertical;
    rootStackView->spacing = small;
    // With two children, equalSpacing puts the spare height between them: the top block stays up
    // and the button goes down.
    rootStackView->distribution = sdk::StackView::Distribution::equalSpacing;
    rootStackView->alignment = sdk::StackView::Alignment::center;
    topStackView->axis = sdk::StackView::Axis::vertical;
    topStackView->spacing = small;
    headerStackView->axis = sdk::StackView::Axis::horizontal;
    headerStackView->spacing = small;
    headerStackView->alignment = sdk::StackView::Alignment::center;
    // Without this flag the stack would lay its children out from its edges and ignore the margins
    // on the next line.
    headerStackView->isLayoutMarginsRelativeArrangement = true;
    headerStackView->layoutMargins = sdk::EdgeInsets{0, small, 0, small};
    contentStackView->axis = sdk::StackView::Axis::vertical;
    // Trailing alignment leaves the leading edges to the constraints, which is what lets the
    // footer start further in than the subtitle and the radio group.
    contentStackView->alignment = sdk::StackView::Alignment::trailing;
    contentStackView->spacing = small;
    contentStackView->isLayoutMarginsRelativeArrangement = true;
    contentStackView->layoutMargins = sdk::EdgeInsets{0, small, 0, small};
    // The insets stay as given above, and larger margins of a parent view do not widen them.
    contentStackView->preservesSuperviewLayoutMargins = false;
    headlineLabel->font = VizDS::VizFonts::font(5, 2);
    headlineLabel->numberOfLines = 0;
    headlineLabel->textColor = VizDS::VizColors::highEmphasis();
    for (const auto& label : {subtitleLabel, footerLabel}) {
        label->font = VizDS::VizFonts::font(9, 0);
        label->numberOfLines = 0;
        label->textColor = VizDS::VizColors::highEmphasis();
    }
    // The texts are picked once, while the screen is set up. A change of language afterwards does
    // not reach a screen that is already built.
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
    continueButton->configure(pick("Continuar", "Continuar", "Continuar", "Continue", "Continuar"));
    // The button shows an icon and no text, so a screen reader depends on this label.
    closeButton->accessibilityLabel = pick("Fechar", "Cerrar", "Cerrar", "Close", "Cerrar");
    // The screen owns both buttons and they keep their actions; a strong pointer in an action
    // would form a cycle and keep the screen alive after it is dismissed.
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
    // The rows have to be replaced first, since the selection on the next line is looked up among
    // the new options. An empty list passes nullopt and leaves nothing selected.
    radioGroupView->setOptions(shareOptions);
    radioGroupView->setSelectedOption(shareOptions.empty() ? std::nullopt : std::optional(shareOptions.front()));
    subtitleLabel->setHidden(hidesSubtitle);
}

void ShareOptionsViewController::continueButtonTapped() {
    // The condition tests whether the optional holds a value, not whether the index is non-zero,
    // so row 0 passes. With nothing selected, a tap on the button has no effect.
    if (auto index = radioGroupView->selectedOptionIndex()) interactor()->continueShareOption(*index);
}

// Builds from the inside out, as each part takes the one before it. Ownership runs one way, from
// screen to interactor to presenter to coordinator, so the caller keeps the whole scene alive by
// holding the screen.
std::shared_ptr<ShareOptionsViewController> ShareOptionsFactory::make(const Magazine& magazine, const MagazineSection& section,
                                                                      const std::string& brand) {
    auto dependencies = std::make_shared<DependencyContainer>();
    auto manager = std::dynamic_pointer_cast<MagazineShareManager>(MagazineShareManagerFactory::make());
    auto coordinator = std::make_shared<ShareOptionsCoordinator>(manager);
    auto presenter = std::make_shared<ShareOptionsPresenter>(coordinator);
    auto interactor = std::make_shared<ShareOptionsInteractor>(presenter, magazine, section, dependencies, brand);
    auto screen = std::make_shared<ShareOptionsViewController>(interactor);
    // These two links point back up and can be set only now that the screen exists. They are read
    // through lock(), so they do not keep it alive; until they are set, present(), close() and
    // share() do nothing.
    presenter->view = screen;
    coordinator->viewController = screen;
    return screen;
}

}  // namespace Duridi
