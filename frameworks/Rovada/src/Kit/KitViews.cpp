// KitViews.cpp — the pulsing view, rounded button, tooltips, summary cell and state views.
#include <Rovada/KitViews.h>

#include <cmath>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Gestures.h>

#include <VizDS/VizDS.h>

#include <Rovada/RovadaServices.h>

namespace Rovada {

// Holds the shared interface pieces: a view that pulses under the finger, a button, tooltips, a
// summary cell, and the error, empty and loading states, with texts chosen by the service
// language. The views spread their setup over hooks that add subviews, tie them with constraints
// and then style them. Closures kept by recognizers, buttons, queues and animations hold the view
// weakly and do nothing once it is gone. LoadingState lays a loading view over a controller's view
// and takes it off again.
std::string localized(std::string_view portuguese, std::string_view english, std::string_view spanish) {
    switch (RovadaServices::language) {
        case RovadaCore::Language::brazil: return std::string(portuguese);
        case RovadaCore::Language::malaysia: return std::string(english);
        // Any language other than the two above gets the Spanish text.
        default: return std::string(spanish);
    }
}

// --- Pulsing view -------------------------------------------------------------------------

std::shared_ptr<PulsableView> PulsableView::make() {
    // The recognizers are installed after make_shared because installTapRecognizer calls
    // shared_from_this, which needs an owning shared_ptr and so cannot work in the constructor.
    auto view = std::make_shared<PulsableView>();
    view->installTapRecognizer();
    return view;
}

void PulsableView::installTapRecognizer() {
    // Makes a repeated call harmless: one tap recognizer already on the view, whoever added it,
    // means neither the tap nor the press recognizer is added.
    for (const auto& recognizer : gestureRecognizers()) {
        if (std::dynamic_pointer_cast<sdk::TapGestureRecognizer>(recognizer)) return;
    }
    // The view keeps its recognizers and they keep these closures, so a strong pointer here would
    // form a cycle and the view would never be freed.
    std::weak_ptr<sdk::View> weakSelf = shared_from_this();
    addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weakSelf](sdk::GestureRecognizer&) {
        if (auto self = std::static_pointer_cast<PulsableView>(weakSelf.lock())) self->tapHandler();
    }));
    // The finger itself: down shows the pulse, up takes it away; a cancelled touch leaves it.
    auto press = std::make_shared<sdk::LongPressGestureRecognizer>([weakSelf](sdk::GestureRecognizer& recognizer) {
        auto self = std::static_pointer_cast<PulsableView>(weakSelf.lock());
        if (!self) return;
        if (recognizer.state() == sdk::GestureRecognizer::State::began) self->touchesBegan();
        if (recognizer.state() == sdk::GestureRecognizer::State::ended) self->touchesEnded();
    });
    // With no minimum duration the press begins at touch down, which is what lets the began state
    // stand for the finger landing.
    press->minimumPressDuration = 0;
    // Lets touches still reach the view while the press is being recognized.
    press->cancelsTouchesInView = false;
    addGestureRecognizer(press);
}

void PulsableView::tapHandler() {
    // A disabled view ignores the tap before the action is looked at; touchesBegan has the same
    // guard, so it does not pulse either.
    if (!isUserInteractionEnabled) return;
    if (action_) action_();
    removePulseLayer();
}

void PulsableView::touchesBegan() {
    if (!isUserInteractionEnabled) return;
    // A cancelled touch leaves its disc in place, so an earlier one is cleared before a new one is
    // added; otherwise discs would pile up.
    removePulseLayer();
    // A disc centred on the view, wide enough to reach its corners, grown from a point.
    auto pulse = sdk::ShapeLayer::make();
    pulse->name = std::string(pulseLayerName);
    const auto size = bounds().size;
    const sdk::Point centre{size.width / 2, size.height / 2};
    // The diagonal is the smallest diameter that covers all four corners. A 30 by 40 view gives
    // 50, and with the centre at 15, 20 the frame starts at -10, -5.
    const double side = std::hypot(size.width, size.height);
    pulse->setFrame(sdk::Rect{sdk::Point{centre.x - side / 2, centre.y - side / 2}, sdk::Size{side, side}});
    // The path is in the pulse layer's own coordinates, so it starts at 0, 0 and not at the
    // frame's origin.
    pulse->path = sdk::BezierPath::ovalIn(sdk::Rect{sdk::Point{0, 0}, sdk::Size{side, side}});
    pulse->fillColor = VizDS::VizColors::highEmphasis().withAlphaComponent(VizDS::VizOpacities::disabledLow);
    sdk::Animation grow;
    grow.keyPath = std::string(pulseAnimationKeyPath);
    grow.fromValue = 0.0;
    grow.toValue = 1.0;
    grow.duration = pulseDuration;
    grow.timingFunction = "easeOut";
    // Together with the forwards fill mode this keeps the disc at full size after the animation
    // ends, until removePulseLayer takes the layer away.
    grow.isRemovedOnCompletion = false;
    grow.fillMode = sdk::Animation::FillMode::forwards;
    pulse->addAnimation(grow, std::string(pulseAnimationKeyPath));
    layer()->addSublayer(pulse);
    // The ripple stays inside the view's own shape.
    setClipsToBounds(true);
}

void PulsableView::touchesEnded() { removePulseLayer(); }

// Finds the pulse by its layer name, so no pointer to it has to be kept; returns null when none is
// showing.
std::shared_ptr<sdk::Layer> PulsableView::pulseLayer() const {
    for (const auto& sublayer : layer()->sublayers()) {
        if (sublayer->name == pulseLayerName) return sublayer;
    }
    return nullptr;
}

// Loops until no sublayer carries the pulse name, so several discs go in one call and a call
// without a pulse does nothing. The loop ends because each removal takes the layer out of the list
// that pulseLayer searches.
void PulsableView::removePulseLayer() {
    while (auto pulse = pulseLayer()) pulse->removeFromSuperlayer();
}

// --- Rounded button -----------------------------------------------------------------------

RoundedButton::RoundedButton(std::optional<VizDSIcons::Icon> icon, std::optional<std::string> text)
    : stackView(std::make_shared<sdk::StackView>()), textLabel(std::make_shared<sdk::Label>()),
      iconView(std::make_shared<VizDS::ui::IconView>(
          VizDS::VizSizes::standard, icon ? std::optional<std::string>(VizDSIcons::getIcon(*icon)) : std::nullopt)),
      icon_(icon), text_(std::move(text)) {
    stackView->axis = sdk::StackView::Axis::vertical;
    stackView->distribution = sdk::StackView::Distribution::equalSpacing;
    stackView->alignment = sdk::StackView::Alignment::center;
    stackView->spacing = 2;
    // A button without text still keeps its label, only empty, so the icon sits at the same height
    // with or without a caption.
    textLabel->setText(text_.value_or(""));
    textLabel->font = VizDS::VizFonts::font(9, 0);
    textLabel->textColor = VizDS::VizColors::highEmphasis();
    iconView->setTintColor(sdk::Color::black());
}

void RoundedButton::setupView() {
    // Uses shared_from_this, so setupView must run on a button already owned by a shared_ptr, not
    // from its constructor.
    installTapRecognizer();
    RovadaCore::CodeView::setupView();
}

void RoundedButton::buildViewHierarchy() {
    stackView->addArrangedSubview(iconView);
    stackView->addArrangedSubview(textLabel);
    addSubview(stackView);
}

void RoundedButton::setupConstraints() {
    // Only the sides are pinned here; the vertical position comes from the centring below.
    anchor(*stackView, std::nullopt, leadingAnchor(), std::nullopt, trailingAnchor());
    anchorCenterYTo(*stackView, *this);
    // The two numbers are height, then width. Inside the 72 point square the icon (24), the gap
    // (2) and the label (14) take 40, which leaves 16 above and below.
    anchor(*this, 72.0, 72.0);
    anchor(*iconView, 24.0, VizDS::VizSizes::standard);
    anchor(*textLabel, 14.0, std::nullopt);
}

void RoundedButton::setupAdditionalConfiguration() {
    setBackgroundColor(sdk::Color::white(1));
    isUserInteractionEnabled = true;
    setCornerRadius(4);
}

void RoundedButton::configure(ViewState state) {
    // The state is recorded at once, but the look and the interaction flag change later on the
    // main queue, so for a moment currentState_ can be ahead of what is shown.
    currentState_ = state;
    std::weak_ptr<sdk::View> weakSelf = shared_from_this();
    // The state is captured by value, so each queued update applies the state of its own call; two
    // quick calls are applied in order and the last one wins.
    sdk::DispatchQueue::main().async([weakSelf, state] {
        auto self = std::static_pointer_cast<RoundedButton>(weakSelf.lock());
        if (!self) return;
        const bool enabled = state == ViewState::enabled;
        // This flag is also what tapHandler and touchesBegan test, so a disabled button neither
        // runs its action nor pulses.
        self->isUserInteractionEnabled = enabled;
        const auto colour = enabled ? VizDS::VizColors::highEmphasis()
                                    : VizDS::VizColors::onSurface().withAlphaComponent(VizDS::VizOpacities::mediumHigh);
        self->iconView->setTintColor(colour);
        self->textLabel->textColor = colour;
    });
}

// --- Tooltips -----------------------------------------------------------------------------

CustomTooltip::CustomTooltip(std::string text) : text_(std::move(text)) {}

void CustomTooltip::buildViewHierarchy() {
    // The background goes in first so that the label is drawn on top of it.
    addSubview(backgroundView);
    addSubview(label);
}

void CustomTooltip::setupConstraints() {
    anchorCenterXTo(*label, *this);
    anchorCenterYTo(*label, *this);
    anchor(*label, 16.0, std::nullopt);
    // The background follows the label, and the negative insets push it outwards. A label 100 wide
    // and 16 high gets a background of 132 by 32.
    anchor(*backgroundView, label->topAnchor(), label->leadingAnchor(), label->bottomAnchor(), label->trailingAnchor(),
           sdk::EdgeInsets{-8, -16, -8, -16});
}

void CustomTooltip::setupAdditionalConfiguration() {
    label->setText(text_);
    label->textColor = sdk::Color::white(1);
    label->font = sdk::Font::systemFont(14);
    backgroundView->setBackgroundColor(color::fromHexString("#333333", 1));
    backgroundView->setAlpha(0.9);
    // Half of the 32 point background height, which makes the ends fully round; a change to the
    // label height or the vertical insets needs a new radius.
    backgroundView->setCornerRadius(16);
}

// Chains two animations: the completion of the 0.2 second fade in starts a 0.3 second fade out,
// delayed by visibleDuration. With 2 seconds the whole run takes about 2.5. The alpha is not reset
// first, so the fade in shows only if the view starts out transparent.
void CustomTooltip::showAndHideAnimated(double visibleDuration) {
    std::weak_ptr<sdk::View> weakSelf = shared_from_this();
    sdk::View::animate(
        0.2, [weakSelf] { if (auto self = weakSelf.lock()) self->setAlpha(1); },
        [weakSelf, visibleDuration](bool) {
            sdk::View::animate(0.3, visibleDuration, 0, [weakSelf] { if (auto self = weakSelf.lock()) self->setAlpha(0); });
        });
}

TooltipView::TooltipView() = default;

void TooltipView::buildViewHierarchy() { addSubview(textLabel); }

void TooltipView::setupConstraints() {
    auto margins = layoutMarginsGuide();
    // Pinned to the margins guide, not to the edges, so the padding is set by
    // directionalLayoutMargins in setupAdditionalConfiguration.
    anchor(*textLabel, margins->topAnchor(), margins->leadingAnchor(), margins->bottomAnchor(), margins->trailingAnchor());
}

void TooltipView::setupAdditionalConfiguration() {
    textLabel->textAlignment = sdk::TextAlignment::center;
    textLabel->font = VizDS::VizFonts::font(9, 1);
    textLabel->textColor = sdk::Color::white(1);
    // Zero means no line limit, so long texts wrap and the tooltip grows with them.
    textLabel->numberOfLines = 0;
    const double tiny = VizDS::VizSpacing::tiny;
    directionalLayoutMargins = sdk::EdgeInsets{tiny, tiny, tiny, tiny};
    setBackgroundColor(color::fromHexString("#222222", 0.9));
    setClipsToBounds(true);
    setCornerRadius(16.5);
}

// Shows the view at once, without a fade in, and starts the 0.3 second fade out after the given
// delay. Neither the timer nor the animation keeps the view alive.
void TooltipView::displayAnimated(double seconds) {
    setAlpha(1);
    std::weak_ptr<sdk::View> weakSelf = shared_from_this();
    sdk::DispatchQueue::main().asyncAfter(seconds, [weakSelf] {
        // The completion ignores its finished flag and sets the alpha to 0 again, so the view ends
        // up hidden even when the animation is cut short.
        sdk::View::animate(0.3, [weakSelf] { if (auto self = weakSelf.lock()) self->setAlpha(0); },
                           [weakSelf](bool) { if (auto self = weakSelf.lock()) self->setAlpha(0); });
    });
}

// --- Summary cell -------------------------------------------------------------------------

SummaryTableViewCell::SummaryTableViewCell(std::string reuseIdentifier)
    : sdk::TableViewCell(sdk::TableViewCell::Style::defaultStyle, std::move(reuseIdentifier)) {}

void SummaryTableViewCell::buildViewHierarchy() {
    stackView->addArrangedSubview(titleLabel);
    stackView->addArrangedSubview(subtitleLabel);
    // Subviews of a table cell belong in its content view, which the table lays out around
    // accessories and editing controls.
    contentView()->addSubview(stackView);
}

void SummaryTableViewCell::setupConstraints() {
    auto margins = contentView()->layoutMarginsGuide();
    // Pinning all four sides lets the height of the two wrapping labels determine the height of
    // the cell.
    anchor(*stackView, margins->topAnchor(), margins->leadingAnchor(), margins->bottomAnchor(), margins->trailingAnchor());
}

void SummaryTableViewCell::setupAdditionalConfiguration() {
    titleLabel->font = VizDS::VizFonts::font(6, 0);
    subtitleLabel->font = VizDS::VizFonts::font(9, 0);
    titleLabel->numberOfLines = 0;
    subtitleLabel->numberOfLines = 0;
    titleLabel->translatesAutoresizingMaskIntoConstraints = false;
    subtitleLabel->translatesAutoresizingMaskIntoConstraints = false;
    stackView->axis = sdk::StackView::Axis::vertical;
    stackView->spacing = VizDS::VizSpacing::tiny;
    setBackgroundColor(sdk::Color::clear());
}

void SummaryTableViewCell::setup(const SummaryItem& item) {
    titleLabel->setText(item.headline);
    // A missing text is written as an empty string, not skipped, because a reused cell would
    // otherwise keep the subtitle of its previous row.
    subtitleLabel->setText(item.text.value_or(""));
}

// --- Failure texts and error view ---------------------------------------------------------

FailureTexts FailureTexts::noConnection() {
    return {localized("Sem internet :(", "No internet :(", "Sin internet :("),
            localized("Verifique sua conexão Wi-fi ou seus dados móveis.",
                      "Check your Wi-fi connection or your mobile data.",
                      "Verifica tu conexión wifi o tus datos móviles.")};
}

FailureTexts FailureTexts::general() {
    return {localized("Ops, tivemos um problema!", "Oops, we had a problem!", "Ups, tuvimos un problema!"),
            localized("Estamos com uma instabilidade em nossos sistemas.\nPor favor, volte mais tarde ou entre em contato "
                      "com nosso atendimento.",
                      "We have an instability in our systems.\nPlease come back later or contact our customer service",
                      "Estamos experimentando inestabilidad en nuestros sistemas.\nPor favor intente más tarde.")};
}

// Only a missing connection gets its own texts; every other kind, such as the unavailable error
// ImageLoader reports for a picture it cannot decode, gets the general ones.
FailureTexts FailureTexts::forError(const RovadaCore::HttpAdapterError& error) {
    return error.kind() == RovadaCore::HttpAdapterError::Case::noInternet ? noConnection() : general();
}

ErrorView::ErrorView()
    : buttonTryAgain(std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained,
                                                            VizDS::ui::VizButton::Height::medium)) {}

void ErrorView::buildViewHierarchy() {
    stackView->addArrangedSubview(titleLabel);
    stackView->addArrangedSubview(messageLabel);
    addSubview(stackView);
    addSubview(buttonTryAgain);
}

void ErrorView::setupConstraints() {
    const double small = VizDS::VizSpacing::small, standard = VizDS::VizSpacing::standard;
    // Moves the texts 48 points above the middle, away from the button at the bottom: in a view
    // 600 high their centre is at 252.
    anchorCenterYTo(*stackView, *this, -48);
    anchor(*stackView, std::nullopt, leadingAnchor(), std::nullopt, trailingAnchor(), sdk::EdgeInsets{0, standard, 0, standard});
    // No top anchor is given, so the button keeps its own height and sits at the bottom edge.
    anchor(*buttonTryAgain, std::nullopt, leadingAnchor(), bottomAnchor(), trailingAnchor(), sdk::EdgeInsets{0, small, small, small});
}

void ErrorView::setupAdditionalConfiguration() {
    stackView->axis = sdk::StackView::Axis::vertical;
    stackView->distribution = sdk::StackView::Distribution::equalSpacing;
    stackView->spacing = VizDS::VizSpacing::small;
    titleLabel->textColor = VizDS::VizColors::highEmphasis();
    titleLabel->textAlignment = sdk::TextAlignment::center;
    titleLabel->font = VizDS::VizFonts::font(9, 1);
    messageLabel->textColor = VizDS::VizColors::highEmphasis();
    messageLabel->textAlignment = sdk::TextAlignment::center;
    messageLabel->numberOfLines = 0;
    messageLabel->font = VizDS::VizFonts::font(9, 0);
    buttonTryAgain->configure(localized("TENTAR NOVAMENTE", "TRY AGAIN", "INTENTAR NUEVAMENTE"));
    buttonTryAgain->accessibilityIdentifier = "errorView.tryAgain";
    // The view owns the button and the button owns the action, so the action must not own the
    // view. Because of shared_from_this, this setup also has to run after the view has a
    // shared_ptr owner.
    std::weak_ptr<sdk::View> weakSelf = shared_from_this();
    buttonTryAgain->addAction(
        [weakSelf](sdk::Control&) {
            auto self = std::static_pointer_cast<ErrorView>(weakSelf.lock());
            if (!self) return;
            // The delegate is held weakly too; once it is gone, or if none was set, a tap does
            // nothing.
            if (auto delegate = self->delegate.lock()) delegate->onTryAgainClicked();
        },
        sdk::ControlEvent::touchUpInside);
}

// The setup only styles these two labels, so call this to give them text. It can be called again
// to swap one failure for another, for example with the result of FailureTexts::forError.
void ErrorView::show(const FailureTexts& texts) {
    titleLabel->setText(texts.title);
    messageLabel->setText(texts.message);
}

// --- Empty state ---------------------------------------------------------------------------

EmptyStateMessageBlockView::EmptyStateMessageBlockView(std::optional<EmptyStateMessageBlockViewModel> model)
    : messageBlock(std::move(model)) {}

void EmptyStateMessageBlockView::buildViewHierarchy() {
    stackView->addArrangedSubview(titleLabel);
    stackView->addArrangedSubview(messageLabel);
    addSubview(stackView);
}

void EmptyStateMessageBlockView::setupConstraints() { bindFrameToSuperviewBounds(*stackView); }

void EmptyStateMessageBlockView::setupAdditionalConfiguration() {
    for (const auto& label : {titleLabel, messageLabel}) {
        label->textAlignment = sdk::TextAlignment::center;
        label->textColor = VizDS::VizColors::highEmphasis();
        label->numberOfLines = 0;
    }
    titleLabel->font = VizDS::VizFonts::font(9, 1);
    messageLabel->font = VizDS::VizFonts::font(9, 0);
    // The model is read once, during setup. Without a model both labels stay empty; to show other
    // texts, EmptyStateView::set builds new blocks instead of updating old ones.
    titleLabel->setText(messageBlock ? messageBlock->title : "");
    messageLabel->setText(messageBlock ? messageBlock->message : "");
    stackView->axis = sdk::StackView::Axis::vertical;
    stackView->spacing = VizDS::VizSpacing::small;
}

EmptyStateView::EmptyStateView() = default;

void EmptyStateView::buildViewHierarchy() {
    addSubview(imageView);
    addSubview(messageBlocksStackView);
}

void EmptyStateView::setupConstraints() {
    auto margins = layoutMarginsGuide();
    // Only the top is pinned, so the image view takes its size from the picture.
    anchor(*imageView, margins->topAnchor(), std::nullopt, std::nullopt, std::nullopt);
    imageView->centerXAnchor().constraintEqualTo(margins->centerXAnchor())->setActive(true);
    anchor(*messageBlocksStackView, imageView->bottomAnchor(), margins->leadingAnchor(), std::nullopt,
           margins->trailingAnchor(), sdk::EdgeInsets{VizDS::VizSpacing::small, 0, 0, 0});
    // An upper limit, not an equality: short messages end where their text ends and are not
    // stretched down to the margin.
    messageBlocksStackView->bottomAnchor().constraintLessThanOrEqualTo(margins->bottomAnchor())->setActive(true);
}

void EmptyStateView::setupAdditionalConfiguration() {
    // Looks for the bundled PNG first and falls back to a lookup by name when there is none.
    if (auto illustration = image::resource(illustrationName, "png")) {
        imageView->setImage(*illustration);
    } else {
        imageView->setImage(sdk::Image::named(std::string(illustrationName)));
    }
    imageView->setTintColor(VizDS::VizColors::highEmphasis());
    messageBlocksStackView->axis = sdk::StackView::Axis::vertical;
    messageBlocksStackView->spacing = VizDS::VizSpacing::small;
    messageBlocksStackView->alignment = sdk::StackView::Alignment::center;
    const double small = VizDS::VizSpacing::small;
    // The constraints above are tied to the margins guide, so these values are the actual padding
    // around the picture and the messages.
    directionalLayoutMargins = sdk::EdgeInsets{small, small, small, small};
    setBackgroundColor(sdk::Color::white(1));
}

// Replaces all blocks with one per model, in the order given; an empty list clears the messages
// and leaves the picture.
void EmptyStateView::set(const std::vector<EmptyStateMessageBlockViewModel>& messageBlocks) {
    const auto current = messageBlocksStackView->arrangedSubviews();
    for (const auto& view : current) {
        messageBlocksStackView->removeArrangedSubview(view);
        // Both calls are needed: removeArrangedSubview only ends the stack's layout of the view,
        // which would otherwise stay on screen as a plain subview.
        view->removeFromSuperview();
    }
    for (const auto& model : messageBlocks) messageBlocksStackView->addArrangedSubview(makeView<EmptyStateMessageBlockView>(model));
}

// --- Loading -------------------------------------------------------------------------------

LoadingView::LoadingView() {
    setBackgroundColor(sdk::Color::white(1));
    setClipsToBounds(true);
    setCornerRadius(5);
}

// Creates the indicator on first use and returns the same one afterwards, so that startLoading and
// stopLoading act on one spinner.
std::shared_ptr<sdk::ActivityIndicatorView> LoadingView::loader() {
    if (!loader_) {
        loader_ = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
        loader_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return loader_;
}

void LoadingView::setupActivityControl() {
    auto indicator = loader();
    // Added before the constraints, which need the indicator and this view in one hierarchy.
    addSubview(indicator);
    anchorCenterXTo(*indicator, *this);
    // Puts the spinner 80 points above the middle.
    anchorCenterYTo(*indicator, *this, -80);
}

sdk::Color SmallLoadingView::loaderColor() { return VizDS::VizColors::primary(); }

SmallLoadingView::SmallLoadingView() { setBackgroundColor(sdk::Color::clear()); }

std::shared_ptr<SmallLoadingView> SmallLoadingView::make() {
    auto view = std::make_shared<SmallLoadingView>();
    // Done here and not in the constructor, so a view built without make has no container or
    // spinner until setupActivityControl is called. Call it once per view, as each call adds
    // another container.
    view->setupActivityControl();
    return view;
}

// Keeps its own large indicator in smallLoader_, apart from the medium one that LoadingView
// creates in loader_.
std::shared_ptr<sdk::ActivityIndicatorView> SmallLoadingView::loader() {
    if (!smallLoader_) {
        smallLoader_ = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::large);
        smallLoader_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return smallLoader_;
}

void SmallLoadingView::setupActivityControl() {
    container = std::make_shared<sdk::View>();
    // Takes the background the view has at this moment, which is clear when coming from make; a
    // colour set on the view later does not reach the container.
    container->setBackgroundColor(backgroundColor());
    container->setClipsToBounds(true);
    container->setCornerRadius(containerCornerRadius);
    addSubview(container);
    anchor(*container, containerHeight, containerWidth);
    anchorCenterXTo(*container, *this);
    anchorCenterYTo(*container, *this, -80);
    auto indicator = loader();
    container->addSubview(indicator);
    container->bringSubviewToFront(indicator);
    indicator->color = loaderColor();
    // The spinner is centred in the container, so the 80 point shift above moves both together.
    anchorCenterXTo(*indicator, *container);
    anchorCenterYTo(*indicator, *container);
}

// Covers the controller's view with the overlay and starts its spinner. stopLoading asks
// loadingView() again, so that call has to return the same view both times or the overlay would
// stay up.
void LoadingState::startLoading() {
    auto overlay = loadingView();
    auto root = loadingController().view();
    auto frame = overlay->frame();
    // Only the size is taken from the root view; the overlay keeps its own origin. It is measured
    // once per call, so a later resize of the root is not followed here.
    frame.size = root->bounds().size;
    overlay->setFrame(frame);
    root->addSubview(overlay);
    overlay->loader()->startAnimating();
}

void LoadingState::stopLoading() {
    auto overlay = loadingView();
    // The spinner is stopped before the overlay leaves the screen; the next startLoading sizes,
    // adds and starts it again.
    overlay->loader()->stopAnimating();
    overlay->removeFromSuperview();
}

}  // namespace Rovada
