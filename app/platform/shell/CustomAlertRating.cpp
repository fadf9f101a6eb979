// CustomAlertRating.cpp — the prompt's views and answers.
#include "platform/shell/CustomAlertRating.h"

#include <VizDS/Components.h>
#include <VizDS/VizDS.h>
#include <sdk/system/StoreReview.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/Label.h>

#include "platform/shell/ZVHitEvents.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

namespace ratingViewStepType {
namespace {
// Shows a rating question in a modal card and turns the tapped button into an analytics event, a
// second question or a store review request. presentRatingStep makes the controller, which builds
// its view; a tap travels from the button through the view's weak delegate to the controller, and
// from there to the presenting screen's delegate. Step one's yes leads back into presentRatingStep
// for step two. The links back up are weak, so a tap whose receiver is gone has no effect.
std::string text(RatingViewStepType step, std::string_view one, std::string_view two) {
    return localizedForStoredCountry(step == RatingViewStepType::ratingStepOne ? one : two);
}
}  // namespace
std::string question(RatingViewStepType s) { return text(s, "rating_app_step_one_question", "rating_app_step_two_question"); }
std::string yes(RatingViewStepType s) { return text(s, "rating_app_step_one_yes", "rating_app_step_two_yes"); }
std::string no(RatingViewStepType s) { return text(s, "rating_app_step_one_no", "rating_app_step_two_no"); }
std::string notNow(RatingViewStepType s) {
    // Step two has no such text, and build() leaves the not-now button out there.
    return s == RatingViewStepType::ratingStepOne ? localizedForStoredCountry("rating_app_step_one_not_now") : std::string();
}
}  // namespace ratingViewStepType

// MARK: - View

CustomAlertRatingView::CustomAlertRatingView(RatingViewStepType type) : ratingViewType(type) {}

std::shared_ptr<sdk::Label> CustomAlertRatingView::questionLabel() {
    // Made on first use and then kept, so a caller that asks before build() gets the same label
    // that build() later puts in the card.
    if (!questionLabel_) {
        questionLabel_ = std::make_shared<sdk::Label>();
        questionLabel_->numberOfLines = 2;
        questionLabel_->font = sdk::Font::namedOrSystem(brandFont, 20);
        questionLabel_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return questionLabel_;
}

// One maker serves the three buttons: the member pointer says which delegate method a tap calls.
// The delegate is looked up at the tap, not here, so it may be set after the buttons exist.
std::shared_ptr<sdk::Button> CustomAlertRatingView::makeButton(const std::string& title, std::string identifier,
                                                               void (CustomAlertViewButtonsDelegate::*action)()) {
    auto button = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::Style::text, VizDS::ui::VizButton::Height::small);
    button->configure(title);
    button->accessibilityIdentifier = std::move(identifier);
    // shared_from_this needs a shared pointer that already owns the view, so buttons cannot be
    // made in the view's constructor. The action holds the view weakly because the view owns the
    // button, and a strong capture would keep both alive for good.
    auto weak = std::weak_ptr<sdk::View>(shared_from_this());
    button->addAction([weak, action](sdk::Control&) {
        auto self = std::static_pointer_cast<CustomAlertRatingView>(weak.lock());
        if (!self) return;
        auto target = self->delegate.lock();
        if (!target) return;  // with the controller gone nothing happens (the not-now button included)
        ((*target).*action)();
    }, sdk::ControlEvent::touchUpInside);
    return button;
}

std::shared_ptr<sdk::Button> CustomAlertRatingView::yesButton() {
    if (!yesButton_) yesButton_ = makeButton(ratingViewStepType::yes(ratingViewType), "yesButton", &CustomAlertViewButtonsDelegate::yesButtonTapped);
    return yesButton_;
}
std::shared_ptr<sdk::Button> CustomAlertRatingView::noButton() {
    if (!noButton_) noButton_ = makeButton(ratingViewStepType::no(ratingViewType), "noButton", &CustomAlertViewButtonsDelegate::noButtonTapped);
    return noButton_;
}
std::shared_ptr<sdk::Button> CustomAlertRatingView::notNowButton() {
    if (!notNowButton_) {
        notNowButton_ = makeButton(ratingViewStepType::notNow(ratingViewType), "notNowButton",
                                   &CustomAlertViewButtonsDelegate::dismissButtonTapped);
    }
    return notNowButton_;
}

void CustomAlertRatingView::build() {
    // The container doubles as the mark that the view is built; a second call would otherwise add
    // another card and row.
    if (container) return;
    // 1. The dimmed background.
    setBackgroundColor(sdk::Color::rgba(0, 0, 0, 0.4));
    accessibilityIdentifier = "CustomAlertViewButtons";
    // 2. The card.
    container = std::make_shared<sdk::View>();
    container->setBackgroundColor(sdk::Color::white(1));
    container->layer()->cornerRadius = 5;
    container->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(container);
    // 3. The question.
    auto label = questionLabel();
    label->setText(ratingViewStepType::question(ratingViewType));
    container->addSubview(label);
    // 4. The row of buttons.
    stackViewContainer = std::make_shared<sdk::StackView>();
    stackViewContainer->axis = sdk::StackView::Axis::horizontal;
    stackViewContainer->alignment = sdk::StackView::Alignment::leading;
    stackViewContainer->distribution = sdk::StackView::Distribution::equalCentering;
    stackViewContainer->accessibilityIdentifier = "buttonStackView";
    stackViewContainer->translatesAutoresizingMaskIntoConstraints = false;
    container->addSubview(stackViewContainer);
    // 5. The buttons, in order.
    if (ratingViewType == RatingViewStepType::ratingStepOne) stackViewContainer->addArrangedSubview(notNowButton());
    // Step one shows not now, no and yes in that order; step two shows only no and yes.
    stackViewContainer->addArrangedSubview(noButton());
    stackViewContainer->addArrangedSubview(yesButton());
    // Runs after the buttons are added, so it covers two or three of them without knowing the
    // step.
    for (const auto& button : stackViewContainer->arrangedSubviews()) {
        button->heightAnchor().constraintEqualToConstant(VizDS::VizButton::height(VizDS::VizButton::Height::small))->setActive(true);
    }
    // The card has no height of its own: it follows from 10 above the question, the question, 30
    // between, the row and 5 below. Its width is the view's less 20 on each side, so a view 375
    // wide gives a card of 335 and a question of 305. The views must already be in one hierarchy,
    // hence this comes last.
    sdk::Constraint::activate({
        container->centerYAnchor().constraintEqualTo(centerYAnchor()),
        container->leadingAnchor().constraintEqualTo(leadingAnchor(), 20),
        container->trailingAnchor().constraintEqualTo(trailingAnchor(), -20),
        label->topAnchor().constraintEqualTo(container->topAnchor(), 10),
        label->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 15),
        label->trailingAnchor().constraintEqualTo(container->trailingAnchor(), -15),
        stackViewContainer->topAnchor().constraintEqualTo(label->bottomAnchor(), 30),
        stackViewContainer->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 15),
        stackViewContainer->trailingAnchor().constraintEqualTo(container->trailingAnchor(), -15),
        stackViewContainer->bottomAnchor().constraintEqualTo(container->bottomAnchor(), -5),
    });
}

// MARK: - Controller

CustomAlertRatingViewController::CustomAlertRatingViewController(RatingViewStepType type)
    : ratingType(type), customAlertView(std::make_shared<CustomAlertRatingView>(type)) {
    // The initialiser list has already put the view in a shared pointer, which build() needs for
    // its buttons.
    customAlertView->build();
}

// The view's delegate needs a shared pointer to the controller, which does not exist while the
// constructor runs. A controller constructed without make() has no delegate on its view, and its
// buttons do nothing.
std::shared_ptr<CustomAlertRatingViewController> CustomAlertRatingViewController::make(RatingViewStepType type) {
    auto controller = std::make_shared<CustomAlertRatingViewController>(type);
    controller->customAlertView->delegate = std::static_pointer_cast<CustomAlertViewButtonsDelegate>(controller);
    return controller;
}

void CustomAlertRatingViewController::loadView() { setView(customAlertView); }

namespace {
void sendAnswer(std::string_view label) {
    sendHitEvent(std::string(CustomAlertRatingViewController::eventCategory),
                 std::string(CustomAlertRatingViewController::eventAction), std::string(label));
}
}  // namespace

void CustomAlertRatingViewController::yesButtonTapped() {
    // A weak copy lets the completion below work without touching this controller, which may be
    // gone by then.
    auto weakDelegate = delegate;
    if (ratingType == RatingViewStepType::ratingStepOne) {
        // Step two is presented from the same screen, so it waits until this prompt has been
        // dismissed. No event is sent for this answer.
        dismiss(true, [weakDelegate] {
            if (auto target = weakDelegate.lock()) target->presentStepTwo();
        });
        return;
    }
    dismiss(true);
    sendAnswer(ratingLabel);
    if (auto target = weakDelegate.lock()) target->requestStoreReview();
}

// A no counts as a negative rating on step one only; on step two it is reported with the same
// label as not now.
void CustomAlertRatingViewController::noButtonTapped() {
    sendAnswer(ratingType == RatingViewStepType::ratingStepOne ? negativeLabel : noAnswerLabel);
    dismiss(true);
}

void CustomAlertRatingViewController::dismissButtonTapped() {
    sendAnswer(noAnswerLabel);
    dismiss(true);
}

// MARK: - Presenting

namespace {
// Presenters that are not delegates themselves get one that lives as long as the prompt.
struct PromptWithPresenter final : CustomAlertRatingDelegate {
    // Holds the presenter weakly, so the prompt that owns this object does not keep the screen
    // alive.
    explicit PromptWithPresenter(std::weak_ptr<sdk::ViewController> screen) : inner(std::move(screen)) {}
    void presentStepTwo() override { inner.presentStepTwo(); }
    void requestStoreReview() override { inner.requestStoreReview(); }
    ZVRatingPresenting inner;
};
}  // namespace

void presentRatingStep(RatingViewStepType step, const std::shared_ptr<sdk::ViewController>& presenter) {
    if (!presenter) return;
    auto controller = CustomAlertRatingViewController::make(step);
    // A cross-cast: the presenter is a view controller that may also implement the delegate
    // interface.
    if (auto own = std::dynamic_pointer_cast<CustomAlertRatingDelegate>(presenter)) {
        controller->delegate = own;
    } else {
        auto keeper = std::make_shared<PromptWithPresenter>(presenter);
        controller->delegate = keeper;
        // The delegate field is weak, so without this strong reference the keeper would be
        // destroyed when the function returns and the answers would reach nobody.
        controller->ownedDelegate = keeper;
    }
    // Leaves the presenting screen visible behind the view's translucent background.
    controller->modalPresentationStyle = sdk::ModalPresentationStyle::overFullScreen;
    controller->modalTransitionStyle = sdk::ModalTransitionStyle::crossDissolve;
    presenter->present(controller, true);
}

void ZVRatingPresenting::presentStepTwo() {
    // The new prompt gets its delegate afresh from the screen, in the same way as the first.
    if (auto screen = screen_.lock()) presentRatingStep(RatingViewStepType::ratingStepTwo, screen);
}

void ZVRatingPresenting::requestStoreReview() {
    // The screen is not used for the request; it only has to be still alive.
    if (screen_.lock()) sdk::StoreReviewController::requestReview();
}

}  // namespace Zadovov
