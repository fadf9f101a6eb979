// SharingPreferenceScene.cpp — the preference cards and the screen that stores the choice.
#include <Duridi/SharingPreferenceScene.h>

#include <sdk/ui/Gestures.h>
#include <sdk/ui/Navigation.h>

#include <Duridi/HomeAnalytics.h>
#include <Duridi/Localize.h>

#include "../Home/HomeSupport.h"

namespace Duridi {

using RovadaCore::SharingPreference;

// Localize::choose() takes its texts in the order Portuguese, English, Spanish, unlike pick() in
// the share options sheet. The result holds icon name, title and description, in that order.
GraphicRadioOption asGraphicRadioOption(SharingPreference preference) {
    switch (preference) {
        case SharingPreference::directSales:
            return {"filled-finance-paymentlink", Localize::choose("Pelo WhatsApp", "By WhatsApp", "Por WhatsApp"),
                    Localize::choose("Prefiro receber o pedido no celular",
                                     "Customers send me the products they want to purchase",
                                     "Prefiero recibir el pedido en el celular")};
        case SharingPreference::digitalSpace:
            return {"filled-product-brandsproduct", Localize::choose("Pelo Espaço Digital", "By eStore", "Por Tienda Online"),
                    Localize::choose("Prefiro que a cliente finalize pelo Espaço Digital",
                                     "Customers can purchase at my eStore at their own",
                                     "Prefiero que los finalicen por mi Tienda Online")};
        case SharingPreference::customerChoice:
            return {"filled-content-divulgation",
                    Localize::choose("WhatsApp ou Espaço Digital", "WhatsApp or eStore", "WhatsApp o Tienda Online"),
                    Localize::choose("A opção que a minha cliente preferir", "It's up to the customers",
                                     "La opción que prefiera mi cliente")};
    }
    // Reached only by a value outside the three cases; the card would then have no icon name and
    // no texts.
    return {};
}

// MARK: Cards

void GraphicRadioOptionView::buildViewHierarchy() {
    // Added before the stack so that it lies behind it; the other way round, its fill would cover
    // the texts and the icon.
    addSubview(selectionIndicatorBackground);
    textStackView->addArrangedSubview(nameLabel);
    textStackView->addArrangedSubview(descriptionLabel);
    rootStackView->addArrangedSubview(textStackView);
    rootStackView->addArrangedSubview(graphicIconView);
    addSubview(rootStackView);
    selectionIndicatorBackground->setCornerRadius(8);
    // Clipping and rounding are set on the background view alone, so the texts are not cut at the
    // corners.
    selectionIndicatorBackground->setClipsToBounds(true);
    for (auto view : std::initializer_list<std::shared_ptr<sdk::View>>{selectionIndicatorBackground, graphicIconView, nameLabel,
                                                                       descriptionLabel, textStackView, rootStackView}) {
        // With touches off here, a tap falls through to the card itself, which holds the
        // recognizer added in setOptions().
        view->isUserInteractionEnabled = false;
        view->translatesAutoresizingMaskIntoConstraints = false;
    }
    const double small = VizDS::VizSpacing::small;
    layoutMargins = sdk::EdgeInsets{small, small, small, small};
    rootStackView->axis = sdk::StackView::Axis::horizontal;
    rootStackView->alignment = sdk::StackView::Alignment::center;
    rootStackView->spacing = small;
    // The stack fills the card to its edges and takes over the card's margins as its own insets.
    // The coloured background thus reaches the border while the texts stay inside by the small
    // spacing.
    rootStackView->preservesSuperviewLayoutMargins = true;
    rootStackView->isLayoutMarginsRelativeArrangement = true;
    textStackView->axis = sdk::StackView::Axis::vertical;
    textStackView->alignment = sdk::StackView::Alignment::leading;
    textStackView->spacing = VizDS::VizSpacing::micro;
    nameLabel->font = VizDS::VizFonts::font(8, 2);
    nameLabel->numberOfLines = 0;
    nameLabel->textAlignment = sdk::TextAlignment::center;
    nameLabel->adjustsFontSizeToFitWidth = true;
    descriptionLabel->font = VizDS::VizFonts::font(8, 0);
    descriptionLabel->numberOfLines = 0;
}

void GraphicRadioOptionView::setupConstraints() {
    // The background and the stack get the same four constraints, so the fill matches the
    // content's size whatever the text length. The cast gives the two pointers one type, which the
    // braced list needs.
    for (const auto& pinned : {selectionIndicatorBackground, std::static_pointer_cast<sdk::View>(rootStackView)}) {
        sdk::Constraint::activate({
            pinned->topAnchor().constraintEqualTo(topAnchor()),
            pinned->leadingAnchor().constraintEqualTo(leadingAnchor()),
            pinned->trailingAnchor().constraintEqualTo(trailingAnchor()),
            pinned->bottomAnchor().constraintEqualTo(bottomAnchor()),
        });
    }
}

// Fills in texts and icon but no colours; those come from setSelected(), so a card needs both
// calls before it is shown. A missing description becomes an empty text.
void GraphicRadioOptionView::setup(const GraphicRadioOption& option) {
    nameLabel->setText(option.name);
    descriptionLabel->setText(option.description.value_or(""));
    graphicIconView->setIcon(VizDSIcons::getIcon(std::string_view(option.icon)));
}

// Marks this card alone; keeping a single card marked is the job of
// GraphicRadioGroupView::selectOption().
void GraphicRadioOptionView::setSelected(bool selected) {
    selected_ = selected;
    applyColours();
}

// Derives every colour from selected_, so the fill and the text colour change together and stay
// readable against each other: onPrimary on primary, highEmphasis on background.
void GraphicRadioOptionView::applyColours() {
    selectionIndicatorBackground->setBackgroundColor(selected_ ? VizDS::VizColors::primary() : VizDS::VizColors::background());
    const auto text = selected_ ? VizDS::VizColors::onPrimary() : VizDS::VizColors::highEmphasis();
    graphicIconView->setTintColor(text);
    nameLabel->textColor = text;
    descriptionLabel->textColor = text;
}

// The group must be owned by a shared_ptr before setOptions() runs, because that method calls
// shared_from_this().
std::shared_ptr<GraphicRadioGroupView> GraphicRadioGroupView::make(std::vector<GraphicRadioOption> options) {
    auto group = std::make_shared<GraphicRadioGroupView>();
    group->setupView();
    group->setOptions(std::move(options));
    return group;
}

void GraphicRadioGroupView::buildViewHierarchy() { addSubview(rootStackView); }

void GraphicRadioGroupView::setupConstraints() {
    rootStackView->translatesAutoresizingMaskIntoConstraints = false;
    // Pinned on four sides, the group takes its height from the cards.
    addConstraints({
        rootStackView->topAnchor().constraintEqualTo(topAnchor()),
        rootStackView->leadingAnchor().constraintEqualTo(leadingAnchor()),
        rootStackView->trailingAnchor().constraintEqualTo(trailingAnchor()),
        rootStackView->bottomAnchor().constraintEqualTo(bottomAnchor()),
    });
}

void GraphicRadioGroupView::setupAdditionalConfiguration() {
    rootStackView->axis = sdk::StackView::Axis::vertical;
    rootStackView->spacing = VizDS::VizSpacing::tiny;
    isUserInteractionEnabled = true;
}

// Replaces the cards but keeps selectedOptionIndex_, so the same position is marked again in the
// new list. If that position is past the end of the new list, no card is marked.
void GraphicRadioGroupView::setOptions(std::vector<GraphicRadioOption> options) {
    options_ = std::move(options);
    // Clearing the vector alone would leave the old cards on screen, as their parent view still
    // holds them.
    for (auto& card : optionViews_) card->removeFromSuperview();
    optionViews_.clear();
    // Weak because the group owns the cards and the cards own the tap handlers; a strong pointer
    // would close the circle.
    std::weak_ptr<GraphicRadioGroupView> weak = std::static_pointer_cast<GraphicRadioGroupView>(shared_from_this());
    for (std::size_t i = 0; i < options_.size(); ++i) {
        auto card = std::make_shared<GraphicRadioOptionView>();
        card->setupView();
        card->setup(options_[i]);
        card->translatesAutoresizingMaskIntoConstraints = false;
        // Called for unselected cards too, since this is what first gives a card its colours.
        card->setSelected(static_cast<int>(i) == selectedOptionIndex_);
        const int index = static_cast<int>(i);
        // A touch anywhere on a card selects it (its subviews take no touches).
        card->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak, index](sdk::GestureRecognizer&) {
            if (auto group = weak.lock()) group->setSelectedOptionIndex(index);
        }));
        rootStackView->addArrangedSubview(card);
        optionViews_.push_back(card);
    }
}

// The index is stored without a range check; selectOption() and savePreference() do their own.
// Choosing the current index again returns early, so a second tap on the same card starts no
// animation.
void GraphicRadioGroupView::setSelectedOptionIndex(int index) {
    if (index == selectedOptionIndex_) return;
    selectedOptionIndex_ = index;
    selectOption();
}

// Moves the mark from the old card to the new one. With three cards and card 0 marked, index 2
// unmarks card 0 and marks card 2; an index of -1 unmarks card 0 and marks none.
void GraphicRadioGroupView::selectOption() {
    for (auto& card : optionViews_) {
        if (card->isSelected()) {
            card->setSelected(false);
            // One card at most is marked, so the search can end at the first.
            break;
        }
    }
    if (selectedOptionIndex_ >= 0 && selectedOptionIndex_ < static_cast<int>(optionViews_.size())) {
        optionViews_[static_cast<std::size_t>(selectedOptionIndex_)]->setSelected(true);
    }
    // The animation holds a weak pointer, so it does not prolong the group's life if the screen
    // closes meanwhile.
    std::weak_ptr<sdk::View> weak = weak_from_this();
    // The colours have already changed by now, outside the block; what runs inside the 0.3 second
    // animation is the layout of the parent. A group that is not in a view yet has no parent and
    // skips it.
    sdk::View::animate(0.3, 0, sdk::curveEaseInOut, [weak] {
        if (auto self = weak.lock()) {
            if (auto parent = self->superview()) parent->layoutIfNeeded();
        }
    });
}

// MARK: Events

RovadaCore::AnalyticEvent SharingPreferenceAnalytics::asAnalyticEvent() const {
    // One type covers two events: with a preference set it reports a saved choice, labelled with
    // its raw value, and without one it reports that the screen was viewed, with an empty label.
    if (set) {
        return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "User Interaction", "checkout preference",
                                         std::string(RovadaCore::sharingPreference::rawValue(*set)), 0, std::nullopt);
    }
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "User Interaction", "view preference", "", 0, std::nullopt);
}

// The raw value goes in the middle of the name: a raw value of X gives
// RI_CHECKOUT_PREFERENCE_X_SAVED. Changing a raw value therefore changes the name under which the
// action is sent.
std::string SharingPreferenceTransactionalEvent::action() const {
    return "RI_CHECKOUT_PREFERENCE_" + std::string(RovadaCore::sharingPreference::rawValue(preference_)) + "_SAVED";
}

std::shared_ptr<const RovadaCore::DictionaryConvertible> SharingPreferenceTransactionalEvent::asTransactionalDataEvent() const {
    return std::make_shared<RovadaCore::ActionTransactionalDataEvent>(action());
}

// MARK: Scene

void SharingPreferenceCoordinator::close() {
    if (auto screen = viewController.lock()) {
        // SharingPreferenceFactory::make() wraps the screen in a navigation controller, and it is
        // that outer controller which has to be dismissed. A screen shown without one dismisses
        // itself.
        auto target = screen->navigationController() ? std::static_pointer_cast<sdk::ViewController>(screen->navigationController())
                                                     : screen;
        target->dismiss(true);
    }
}

// Cards come out in the order of the options, so the preselected index means the same position in
// both lists and can be passed on unchanged.
void SharingPreferencePresenter::present(const std::vector<SharingPreference>& options, int preSelectedOptionIndex) {
    auto screen = view.lock();
    if (!screen) return;
    std::vector<GraphicRadioOption> cards;
    for (auto preference : options) cards.push_back(asGraphicRadioOption(preference));
    screen->display(cards, preSelectedOptionIndex);
}

// Also fills options_, which savePreference() looks its index up in: before this has run the list
// is empty and a save does nothing.
void SharingPreferenceInteractor::fetchOptions() {
    if (auto analytics = dependencies_->analyticsTracker()) analytics->track(SharingPreferenceAnalytics::view());
    // This order is the order of the cards on screen. It can be changed without upsetting stored
    // choices, because the preference itself is stored and not its index.
    options_ = {SharingPreference::directSales, SharingPreference::digitalSpace, SharingPreference::customerChoice};
    const auto stored = dependencies_->sharingPreferencesProvider()->sharingPreference();
    // Starts at 0 so that directSales is preselected when nothing equals the stored value. With
    // digitalSpace stored, the loop sets 1.
    int position = 0;
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (options_[i] == stored) position = static_cast<int>(i);
    }
    presenter_->present(options_, position);
}

// The choice is stored before anything is reported, and a missing tracker skips only its own step.
// The screen closes at the end without waiting for the transactional event to be sent.
void SharingPreferenceInteractor::savePreference(int index) {
    if (index < 0 || index >= static_cast<int>(options_.size())) return;  // nothing chosen: nothing stored
    const auto preference = options_[static_cast<std::size_t>(index)];
    dependencies_->sharingPreferencesProvider()->setSharingPreference(preference);
    if (auto analytics = dependencies_->analyticsTracker()) analytics->track(SharingPreferenceAnalytics::saved(preference));
    // The trace measures the send: with no user-action tracker there is none, and no trace is left open.
    if (auto tracker = dependencies_->transactionalDataTracker()) {
        auto task = detail::startTask(dependencies_->performanceTracker(),
                                      DuridiPerformanceTaskIdentifier(DuridiPerformanceTaskIdentifier::Case::sendTransactionalEvents));
        // The callback may run after the screen has gone, so it captures the task and nothing of
        // the interactor. An error is reported before leave(), which is called with or without
        // one, so the trace ends either way.
        tracker->track(SharingPreferenceTransactionalEvent(preference), std::nullopt, [task](auto error) {
            if (!task) return;
            if (error) task->reportError(RovadaCore::asError(*error), "transactionalDataTracker");
            task->leave();
        });
    }
    presenter_->close();
}

void SharingPreferenceViewController::viewDidLoad() {
    RovadaCore::VIPViewController<SharingPreferenceInteracting>::viewDidLoad();
    // The fetch also records the view event, so that event is sent when the screen loads and not
    // at each later appearance.
    interactor()->fetchOptions();
}

void SharingPreferenceViewController::buildViewHierarchy() {
    confirmPreferencesButton =
        std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::medium);
    // Created here but not added to a stack: setupAdditionalConfiguration() hands it to the
    // navigation bar.
    closeButton = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    closeButton->configure(VizDSIcons::getIcon("outlined-navigation-close"));
    closeButton->accessibilityIdentifier = "closeButton";
    confirmPreferencesButton->accessibilityIdentifier = "confirmPreferencesButton";
    contentStackView->addArrangedSubview(headlineLabel);
    contentStackView->addArrangedSubview(radioOptions);
    footerStackView->addArrangedSubview(footerLabel);
    footerStackView->addArrangedSubview(confirmPreferencesButton);
    rootStackView->addArrangedSubview(contentStackView);
    rootStackView->addArrangedSubview(footerStackView);
    view()->addSubview(rootStackView);
}

void SharingPreferenceViewController::setupConstraints() {
    auto root = view();
    // The close button is missing from this list because the navigation bar places it.
    for (const auto& placed : std::initializer_list<std::shared_ptr<sdk::View>>{
             headlineLabel, radioOptions, contentStackView, footerLabel, confirmPreferencesButton, footerStackView, rootStackView})
        placed->translatesAutoresizingMaskIntoConstraints = false;
    // The stack runs to the bare edges of the view; the distance to the content comes from the
    // stack's own margins, set below.
    sdk::Constraint::activate({
        rootStackView->topAnchor().constraintEqualTo(root->topAnchor()),
        rootStackView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        rootStackView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        rootStackView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
    });
}

void SharingPreferenceViewController::setupAdditionalConfiguration() {
    view()->setBackgroundColor(sdk::Color::whiteColor());
    const double small = VizDS::VizSpacing::small;
    contentStackView->axis = sdk::StackView::Axis::vertical;
    contentStackView->spacing = small;
    footerStackView->axis = sdk::StackView::Axis::vertical;
    footerStackView->spacing = VizDS::VizSpacing::tiny;
    rootStackView->axis = sdk::StackView::Axis::vertical;
    rootStackView->spacing = small;
    // With two children, the spare height goes between them: headline and cards stay at the top,
    // footer and button at the bottom.
    rootStackView->distribution = sdk::StackView::Distribution::equalSpacing;
    rootStackView->preservesSuperviewLayoutMargins = true;
    rootStackView->isLayoutMarginsRelativeArrangement = true;
    // Sets a top and a bottom inset and leaves the sides at 0; the side distance comes from the
    // parent's margins, which the stack is told to preserve.
    rootStackView->layoutMargins = sdk::EdgeInsets{VizDS::VizSpacing::semi, 0, small, 0};
    setTitle(Localize::choose("Preferência de checkout", "Checkout Preferences", "Preferencias de checkout"));
    headlineLabel->setText(Localize::choose("Diz pra gente como você prefere receber os pedidos da Revista Interativa?",
                                            "How would you like to receive your customer's orders from the eMagazine?",
                                            "¿Cómo prefieres recibir los pedidos de la Revista Interactiva?"));
    headlineLabel->font = VizDS::VizFonts::font(5, 2);
    headlineLabel->textColor = VizDS::VizColors::highlight();
    headlineLabel->textAlignment = sdk::TextAlignment::center;
    headlineLabel->numberOfLines = 0;
    footerLabel->setText(Localize::choose(
        "Ao Salvar Preferência, os próximos pedidos chegarão do jeito que você escolheu! E você pode mudar a qualquer hora.",
        "By saving as default, your orders will be sent by WhatsApp and/or be made at your eStore. And you can change it at "
        "anytime.",
        "¡Al guardar la preferencia, los próximos pedidos llegarán de la manera que elegiste! Puedes cambiarlo en cualquier "
        "momento."));
    footerLabel->font = VizDS::VizFonts::font(11, 0);
    footerLabel->textColor = VizDS::VizColors::mediumEmphasis();
    footerLabel->textAlignment = sdk::TextAlignment::center;
    footerLabel->numberOfLines = 0;
    confirmPreferencesButton->configure(Localize::choose("Salvar Preferência", "Save as Default", "Guardar preferencia"));
    // The screen holds the buttons and they hold these actions, so the actions keep a weak pointer
    // back.
    std::weak_ptr<SharingPreferenceViewController> weak =
        std::static_pointer_cast<SharingPreferenceViewController>(shared_from_this());
    confirmPreferencesButton->addAction(
        [weak](sdk::Control&) {
            // The index is read at the moment of the tap, so it is the latest choice; a value
            // captured during setup would be out of date after the first change.
            if (auto self = weak.lock()) self->interactor()->savePreference(self->radioOptions->selectedOptionIndex());
        },
        sdk::ControlEvent::touchUpInside);
    closeButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->interactor()->close();
        },
        sdk::ControlEvent::touchUpInside);
    navigationItem().setRightBarButtonItem(sdk::BarButtonItem::withCustomView(closeButton));
}

void SharingPreferenceViewController::display(const std::vector<GraphicRadioOption>& options, int preSelectedOptionIndex) {
    // The options go first so that the index is applied to the new cards. If the group already had
    // this index, the second call returns early, but setOptions() has by then marked the right
    // card itself.
    radioOptions->setOptions(options);
    radioOptions->setSelectedOptionIndex(preSelectedOptionIndex);
}

// Returns the navigation controller, not the screen: holding it keeps the screen alive, and with
// it the interactor, presenter and coordinator.
std::shared_ptr<sdk::ViewController> SharingPreferenceFactory::make() {
    auto dependencies = std::make_shared<DependencyContainer>();
    auto coordinator = std::make_shared<SharingPreferenceCoordinator>();
    auto presenter = std::make_shared<SharingPreferencePresenter>(coordinator);
    auto interactor = std::make_shared<SharingPreferenceInteractor>(presenter, dependencies);
    auto screen = std::make_shared<SharingPreferenceViewController>(interactor);
    // Both links are weak and can be set only once the screen exists. Until then the presenter has
    // no view to fill and the coordinator nothing to dismiss.
    presenter->view = screen;
    coordinator->viewController = screen;
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    navigation->navigationBar()->prefersLargeTitles = false;
    navigation->modalPresentationStyle = sdk::ModalPresentationStyle::formSheet;
    return navigation;
}

}  // namespace Duridi
