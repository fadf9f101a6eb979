// CustomAlertRating.h — the two-step rating prompt (does she like the application; will she
// rate it in the store) and its analytics. When it shows is the UI kit's schedule
// (presentRatingIfDue), whose first stage is presentRatingStep(ratingStepOne, screen).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/ViewController.h>

namespace sdk {
class Button;
class Label;
class StackView;
}  // namespace sdk

namespace Zadovov {

enum class RatingViewStepType { ratingStepOne, ratingStepTwo };

namespace ratingViewStepType {
// The step's texts for the stored country (the not-now text is empty on step two).
std::string question(RatingViewStepType step);
std::string yes(RatingViewStepType step);
std::string no(RatingViewStepType step);
std::string notNow(RatingViewStepType step);
}  // namespace ratingViewStepType

// The prompt's buttons, told to the controller that shows the view.
class CustomAlertViewButtonsDelegate {
public:
    virtual ~CustomAlertViewButtonsDelegate() = default;
    virtual void yesButtonTapped() = 0;
    virtual void noButtonTapped() = 0;
    virtual void dismissButtonTapped() = 0;
};

// What the presenting screen does for the prompt.
class CustomAlertRatingDelegate {
public:
    virtual ~CustomAlertRatingDelegate() = default;
    virtual void presentStepTwo() = 0;
    virtual void requestStoreReview() = 0;
};

class CustomAlertRatingView final : public sdk::View {
public:
    static constexpr std::string_view brandFont = "ZododSans-Regular";

    explicit CustomAlertRatingView(RatingViewStepType ratingViewType);
    // Builds the card, the question and the buttons (once the view is held by a shared pointer).
    void build();

    std::weak_ptr<CustomAlertViewButtonsDelegate> delegate;
    RatingViewStepType ratingViewType;
    std::shared_ptr<sdk::View> container;
    std::shared_ptr<sdk::Label> questionLabel();
    std::shared_ptr<sdk::StackView> stackViewContainer;
    std::shared_ptr<sdk::Button> yesButton();
    std::shared_ptr<sdk::Button> noButton();
    std::shared_ptr<sdk::Button> notNowButton();

private:
    std::shared_ptr<sdk::Button> makeButton(const std::string& title, std::string identifier,
                                            void (CustomAlertViewButtonsDelegate::*action)());
    std::shared_ptr<sdk::Label> questionLabel_;
    std::shared_ptr<sdk::Button> yesButton_, noButton_, notNowButton_;
};

class CustomAlertRatingViewController final : public sdk::ViewController, public CustomAlertViewButtonsDelegate {
public:
    static constexpr std::string_view eventCategory = "Usuário";
    static constexpr std::string_view eventAction = "Click";
    static constexpr std::string_view negativeLabel = "Avaliação negativa";
    static constexpr std::string_view noAnswerLabel = "Não respondeu pesquisa";
    static constexpr std::string_view ratingLabel = "Avaliação";

    explicit CustomAlertRatingViewController(RatingViewStepType ratingType);
    static std::shared_ptr<CustomAlertRatingViewController> make(RatingViewStepType ratingType);

    void loadView() override;

    void yesButtonTapped() override;
    void noButtonTapped() override;
    void dismissButtonTapped() override;

    RatingViewStepType ratingType;
    std::shared_ptr<CustomAlertRatingView> customAlertView;
    std::weak_ptr<CustomAlertRatingDelegate> delegate;
    // A delegate made for a presenter that is not one itself, kept as long as the prompt.
    std::shared_ptr<CustomAlertRatingDelegate> ownedDelegate;
};

// Presents the step modally over the full screen, cross-dissolving, from `presenter`, which
// becomes the prompt's delegate when it is one.
void presentRatingStep(RatingViewStepType step, const std::shared_ptr<sdk::ViewController>& presenter);

// The presenting screen's part: step two on itself, and the store's review request.
class ZVRatingPresenting : public CustomAlertRatingDelegate {
public:
    explicit ZVRatingPresenting(std::weak_ptr<sdk::ViewController> screen) : screen_(std::move(screen)) {}
    void presentStepTwo() override;
    void requestStoreReview() override;

private:
    std::weak_ptr<sdk::ViewController> screen_;
};

}  // namespace Zadovov
