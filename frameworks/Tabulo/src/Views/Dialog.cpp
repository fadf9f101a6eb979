// Dialog.cpp — building, showing and closing the notebook's dialog.
#include "Dialog.h"

namespace Tabulo {

namespace S = VizDS::VizSpacing;

namespace {

// The dimmed backdrop of a dialog: while it stands in the screen it keeps its dialog, so that a
// dialog nobody else holds any more (a newer one took its place in the screen's hands) still
// answers the touch that takes it down, and goes with the screen when the screen goes.
class DialogBackdrop final : public sdk::View {
public:
    // Set when the backdrop enters the screen and cleared in takeOffScreen(). Both places cast a
    // plain view to this class, which holds because backgroundView() creates the backdrop as a
    // DialogBackdrop.
    std::shared_ptr<Dialog> dialog;
};

}  // namespace

std::optional<sdk::Image> bundleImage(const std::string& name) {
    if (name.empty()) return std::nullopt;
    const auto bundle = moduleBundle();
    // The first type found settles that the image exists. An empty name or a name with no such
    // file gives no image, and the dialog is then laid out without an icon.
    for (const char* type : {"png", "pdf", "svg"}) {
        if (bundle.path(name, type, "Images")) return sdk::Image::named(name);
    }
    return std::nullopt;
}

Dialog::Dialog(const DialogPresenter& presenter, std::shared_ptr<sdk::View> parentView,
               std::shared_ptr<const ViewAnimating> viewAnimating, Action didTapButton, Action didTapBackgroundView,
               Action didTapCloseIcon)
    : parentView_(std::move(parentView)), viewAnimating_(std::move(viewAnimating)),
      didTapButton_(std::move(didTapButton)), didTapBackgroundView_(std::move(didTapBackgroundView)),
      didTapCloseIcon_(std::move(didTapCloseIcon)) {
    // Only views without touch handlers are built during construction. The backdrop, close icon
    // and button capture weak_from_this(), which is still empty inside a constructor, so they are
    // created on first use.
    setUp(presenter.title, presenter.message, presenter.buttonText);
}

Dialog::Dialog(const DialogWithIconPresenter& presenter, std::shared_ptr<sdk::View> parentView,
               std::shared_ptr<const ViewAnimating> viewAnimating, Action didTapButton, Action didTapBackgroundView,
               Action didTapCloseIcon)
    : Dialog(DialogPresenter{presenter.title, presenter.message, presenter.buttonText}, std::move(parentView),
             std::move(viewAnimating), std::move(didTapButton), std::move(didTapBackgroundView),
             std::move(didTapCloseIcon)) {
    // The delegated constructor has already run setUp(), so icon_ exists by now.
    icon_->setImage(bundleImage(presenter.iconName));
}

// The icon view is created for both kinds of dialog; whether it has an image is what addIcon() and
// addMessageLabel() go by. Zero lines on the labels means no limit, so long texts wrap and make
// the card taller. The button's text is just kept here, for button() to use when it builds the
// view.
void Dialog::setUp(const std::string& title, const std::string& message, const std::string& buttonText) {
    titleLabel_ = std::make_shared<sdk::Label>();
    titleLabel_->font = VizDS::VizFonts::font(5, 1);
    titleLabel_->textColor = VizDS::VizColors::highEmphasis();
    titleLabel_->numberOfLines = 0;
    titleLabel_->setText(title);
    icon_ = std::make_shared<sdk::ImageView>();
    messageLabel_ = std::make_shared<sdk::Label>();
    messageLabel_->font = VizDS::VizFonts::font(6, 0);
    messageLabel_->textColor = VizDS::VizColors::highEmphasis();
    messageLabel_->numberOfLines = 0;
    messageLabel_->setText(message);
    actionText_ = buttonText;
}

std::shared_ptr<sdk::View> Dialog::backgroundView() {
    // Before showing, the dialog owns the backdrop through backgroundView_; afterwards it finds it
    // through the weak shownBackgroundView_. Asking for the shown one first lets dismiss() fade
    // the view that is really on screen instead of building a second one.
    if (auto shown = shownBackgroundView_.lock()) return shown;
    if (!backgroundView_) {
        backgroundView_ = std::make_shared<DialogBackdrop>();
        backgroundView_->setBackgroundColor(sdk::Color::black().withAlphaComponent(VizDS::VizOpacities::mediumHigh));
        backgroundView_->isUserInteractionEnabled = true;
        // The view owns the recognizer, which owns this closure, so a strong pointer would tie the
        // dialog and its own view into a cycle. The weak pointer works only if a shared_ptr
        // already owns the dialog. Once locked, self keeps the dialog alive while the touch is
        // handled.
        std::weak_ptr<Dialog> weak = weak_from_this();
        backgroundTap_ = std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
            if (auto self = weak.lock()) self->closeThen(self->didTapBackgroundView_);
        });
        backgroundView_->addGestureRecognizer(backgroundTap_);
    }
    return backgroundView_;
}

const std::shared_ptr<VizDS::VizCard>& Dialog::card() {
    if (!card_) {
        card_ = std::make_shared<VizDS::VizCard>();
        card_->configure_elevation(true);
        card_->configure_borderRadius(true);
    }
    return card_;
}

const std::shared_ptr<VizDS::IconView>& Dialog::closeIcon() {
    if (!closeIcon_) {
        closeIcon_ = std::make_shared<VizDS::IconView>(VizDS::VizSizes::semiX,
                                                       VizDSIcons::getIcon("outlined-navigation-close"));
        closeIcon_->setTintColor(VizDS::VizColors::highlight());
        closeIcon_->isUserInteractionEnabled = true;
        closeIcon_->accessibilityIdentifier = "outlined-navigation-close";
        for (const auto& sub : closeIcon_->subviews()) sub->isUserInteractionEnabled = true;
        std::weak_ptr<Dialog> weak = weak_from_this();
        closeTap_ = std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
            if (auto self = weak.lock()) self->closeThen(self->didTapCloseIcon_);
        });
        closeIcon_->addGestureRecognizer(closeTap_);
    }
    return closeIcon_;
}

const std::shared_ptr<VizDS::VizButtonView>& Dialog::button() {
    if (!button_) {
        button_ = std::make_shared<VizDS::VizButtonView>(VizDS::VizButtonView::Style::outlined, 1, 16, 0);
        // The title is read once, when the button is first built; a later change of actionText_
        // would not reach it.
        button_->configure_title(actionText_);
        button_->titleLabel()->font = VizDS::VizFonts::font(7, 1);
        std::weak_ptr<Dialog> weak = weak_from_this();
        // The finger landing is enough: the dialog reacts on touch-down.
        button_->addAction([weak](sdk::Control&) {
            if (auto self = weak.lock()) self->closeThen(self->didTapButton_);
        }, sdk::ControlEvent::touchDown);
    }
    return button_;
}

// The order counts. The backdrop goes in before the card so that the card lies above it, and each
// later step ties its view to ones already placed: the close icon to the title, the message to the
// icon or title, the button to the message. If the parent view is gone, the first two steps do
// nothing and the rest fill a card that is on no screen.
void Dialog::show() {
    addBackgroundView();
    addCard();
    addTitleLabel();
    addCloseIcon();
    addIcon();
    addMessageLabel();
    addButton();
}

void Dialog::addBackgroundView() {
    auto parent = parentView_.lock();
    if (!parent) return;
    auto backdrop = backgroundView();
    parent->addSubview(backdrop);
    pinEdges(backdrop, parent);
    // The screen holds the backdrop and the backdrop the dialog; the dialog only looks back at
    // it, so nothing is left holding itself once the dialog is down or the screen is gone.
    static_cast<DialogBackdrop&>(*backdrop).dialog = shared_from_this();
    shownBackgroundView_ = backdrop;
    // Letting go of the strong pointer leaves ownership running one way, from parent to backdrop
    // to dialog. The local pointer keeps the backdrop alive through the handover.
    backgroundView_.reset();
}

void Dialog::addCard() {
    auto parent = parentView_.lock();
    if (!parent) return;
    auto c = card();
    parent->addSubview(c);
    c->translatesAutoresizingMaskIntoConstraints = false;
    // The card gets a position and a width but no height. That follows from the chain of vertical
    // constraints from the title down to the button, which addButton() closes.
    activate({c->centerYAnchor().constraintEqualTo(parent->centerYAnchor()),
              c->leadingAnchor().constraintEqualTo(parent->leadingAnchor(), S::small),
              c->trailingAnchor().constraintEqualTo(parent->trailingAnchor(), -S::small)});
}

void Dialog::addTitleLabel() {
    card()->addSubview(titleLabel_);
    titleLabel_->translatesAutoresizingMaskIntoConstraints = false;
    // No trailing edge is set here; addCloseIcon() supplies it. On a card of width W the title
    // ends up W - 3 * small - semi wide, with small the spacing and semi the icon's size.
    activate({titleLabel_->topAnchor().constraintEqualTo(card_->topAnchor(), S::small),
              titleLabel_->leadingAnchor().constraintEqualTo(card_->leadingAnchor(), S::small)});
}

void Dialog::addCloseIcon() {
    auto close = closeIcon();
    card()->addSubview(close);
    close->translatesAutoresizingMaskIntoConstraints = false;
    activate({close->topAnchor().constraintEqualTo(card_->topAnchor(), S::small),
              close->leadingAnchor().constraintEqualTo(titleLabel_->trailingAnchor(), S::small),
              close->trailingAnchor().constraintEqualTo(card_->trailingAnchor(), -S::small),
              close->widthAnchor().constraintEqualToConstant(VizDS::VizSizes::semi),
              close->heightAnchor().constraintEqualToConstant(VizDS::VizSizes::semi)});
}

void Dialog::addIcon() {
    // Without an image the icon stays out of the card, and nothing may be constrained to it.
    if (!icon_->image()) return;
    card()->addSubview(icon_);
    icon_->translatesAutoresizingMaskIntoConstraints = false;
    activate({icon_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor(), S::semi),
              icon_->centerXAnchor().constraintEqualTo(card_->centerXAnchor()),
              icon_->widthAnchor().constraintEqualToConstant(VizDS::VizSizes::medium),
              icon_->heightAnchor().constraintEqualToConstant(VizDS::VizSizes::medium)});
}

void Dialog::addMessageLabel() {
    card()->addSubview(messageLabel_);
    messageLabel_->translatesAutoresizingMaskIntoConstraints = false;
    // This must ask the same question as addIcon(): tying the message to an icon that was not
    // added would constrain it to a view outside the card. Without an icon it hangs from the
    // title, at the standard distance.
    auto top = icon_->image() ? messageLabel_->topAnchor().constraintEqualTo(icon_->bottomAnchor(), S::small)
                              : messageLabel_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor(), S::standard);
    activate({top, messageLabel_->leadingAnchor().constraintEqualTo(card_->leadingAnchor(), S::small),
              messageLabel_->trailingAnchor().constraintEqualTo(card_->trailingAnchor(), -S::small)});
}

void Dialog::addButton() {
    auto b = button();
    card()->addSubview(b);
    b->translatesAutoresizingMaskIntoConstraints = false;
    // The bottom edge fixes the card's height. With an icon it is small + title + semi + medium +
    // small + message + semi + button + standard; without one, the single distance standard
    // replaces the middle semi + medium + small.
    activate({b->topAnchor().constraintEqualTo(messageLabel_->bottomAnchor(), S::semi),
              b->leadingAnchor().constraintEqualTo(card_->leadingAnchor(), S::standard),
              b->trailingAnchor().constraintEqualTo(card_->trailingAnchor(), -S::standard),
              b->bottomAnchor().constraintEqualTo(card_->bottomAnchor(), -S::standard)});
}

void Dialog::closeThen(const Action& action) {
    if (closing_) return;  // one way out per dialog
    // Set before the fade starts, so a second touch while the dialog is still visible neither
    // starts another fade nor runs another action.
    closing_ = true;
    dismiss(action);
}

void Dialog::dismiss(Action completion) {
    // Held by both animation blocks, so the dialog lives until the fade is over even if its
    // creator lets go of it.
    auto self = shared_from_this();
    auto backdrop = backgroundView();
    viewAnimating_->animate(
        dismissDuration,
        [self, backdrop] {
            // Card and backdrop are siblings in the parent view, so fading one does not fade the
            // other.
            self->card()->setAlpha(0);
            backdrop->setAlpha(0);
        },
        [self, completion = std::move(completion)](bool) {
            // The dialog leaves the screen before the action runs, so the action may put up
            // another dialog in the same parent. The flag telling whether the animation finished
            // is ignored: an interrupted fade still takes the dialog down. An empty action is
            // allowed.
            self->takeOffScreen();
            if (completion) completion();
        });
}

void Dialog::removeFromScreen() {
    // Goes down at once, with no fade and no action. The flag makes a touch that arrives
    // afterwards do nothing.
    closing_ = true;
    takeOffScreen();
}

void Dialog::takeOffScreen() {
    auto self = shared_from_this();  // the backdrop may have been the last to hold the dialog
    // The member is used instead of card(), which would build a card just to remove it.
    if (card_) card_->removeFromSuperview();
    // Covers a backdrop that was built but not yet shown as well as one on screen. If neither
    // exists, as on a repeated call after the view was released, there is nothing left to do.
    std::shared_ptr<sdk::View> backdrop = backgroundView_ ? backgroundView_ : shownBackgroundView_.lock();
    if (!backdrop) return;
    backdrop->removeFromSuperview();
    static_cast<DialogBackdrop&>(*backdrop).dialog.reset();
}

std::shared_ptr<Dialog> DialogFactory::createDialog(const DialogPresenter& presenter,
                                                    const std::shared_ptr<sdk::View>& parentView,
                                                    Dialog::Action didTapButton, Dialog::Action didTapBackgroundView,
                                                    Dialog::Action didTapCloseIcon) const {
    // Shared ownership is required, since show() and the touch handlers rely on shared_from_this()
    // and weak_from_this(). The dialog is not on screen yet: the caller has to hold it until
    // show() hands it to the backdrop.
    return std::make_shared<Dialog>(presenter, parentView, std::make_shared<ViewAnimatingWrapper>(),
                                    std::move(didTapButton), std::move(didTapBackgroundView),
                                    std::move(didTapCloseIcon));
}

std::shared_ptr<Dialog> DialogFactory::createDialog(const DialogWithIconPresenter& presenter,
                                                    const std::shared_ptr<sdk::View>& parentView,
                                                    Dialog::Action didTapButton, Dialog::Action didTapBackgroundView,
                                                    Dialog::Action didTapCloseIcon) const {
    // The presenter's type selects the constructor that also loads the icon; ownership is as for
    // the plain dialog.
    return std::make_shared<Dialog>(presenter, parentView, std::make_shared<ViewAnimatingWrapper>(),
                                    std::move(didTapButton), std::move(didTapBackgroundView),
                                    std::move(didTapCloseIcon));
}

void AlertDialog::show(const std::string& title, const std::string& body, sdk::ViewController& viewController,
                       bool animated) {
    // The controller must be owned by a shared_ptr. The button's closure lives in the dialog that
    // this object keeps, so a strong pointer there would hold the controller for as long.
    std::weak_ptr<sdk::ViewController> presenter = viewController.shared_from_this();
    dialog = VizDS::ui::VizDialogController::standardStyleBuilder()
                 .configureTitle(title)
                 .configureBody(body)
                 .configurePrimaryButtonTitle("OK", VizDS::AvailableTheme::onPrimary,
                                              [presenter] {
                                                  auto p = presenter.lock();
                                                  // The presented controller is looked up at the
                                                  // moment of the tap. Capturing the dialog in its own
                                                  // button's closure would make it own itself, and if
                                                  // the presenter is gone or presents nothing, the tap
                                                  // has no effect.
                                                  if (p && p->presentedViewController()) p->presentedViewController()->dismiss(true);
                                              })
                 .build();
    viewController.present(dialog, animated);
}

}  // namespace Tabulo
