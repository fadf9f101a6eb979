// GenericErrorView.cpp — the error view's hierarchy, constraints and retries.
#include "Views/GenericErrorView.h"

#include <sdk/ui/Constraints.h>

#include "Foundation/AccessibilityIdentifiers.h"
#include "Foundation/Localization.h"
#include "Foundation/ShowcaseImages.h"
#include "Views/Dialog.h"
#include "Views/GenericEmptyView.h"

namespace VizShowcase {

// Builds an error view in one call and runs its retry button. make() creates the parts, using the
// sad-face picture and localized texts where an argument is absent, and stores the action and
// analytics model before setupViews() assembles the stacks and setupConstraints() pins them.
// Later, a tap reaches buttonTap(), which reports the click and then runs either the retry or
// tryAgainExceededAction. tryAgainCount carries the state from one tap to the next.
std::shared_ptr<GenericErrorView> GenericErrorView::make(std::optional<sdk::Image> image, std::optional<std::string> title,
                                                         std::optional<std::string> description, std::optional<std::string> buttonTitle,
                                                         std::optional<AnalyticsModel> analytics, std::function<void()> buttonAction) {
    auto view = std::make_shared<GenericErrorView>();
    view->contentStackView = GenericStateViews::contentStack();
    view->errorStackView = GenericStateViews::innerStack();
    view->errorImageStackView = GenericStateViews::imageStack();
    view->errorImageView = std::make_shared<VizDS::ui::VizImage>();
    view->errorImageView->accessibilityIdentifier = std::string(AccessibilityIdentifiers::errorImageView);
    view->errorImageView->configureRounded(true);
    view->errorImageView->configureImage(image ? *image : ShowcaseImages::named(ShowcaseImages::sadFace));
    view->errorLabelStackView = GenericStateViews::labelStack();
    view->errorTitleLabel = GenericStateViews::titleLabel(std::string(AccessibilityIdentifiers::errorTitleLabel));
    // Only an absent optional takes the localized text; a title given as an empty string is kept
    // and shows as empty.
    view->errorTitleLabel->setText(title ? *title : localizedShowcase("errorTitleLabel"));
    view->errorDescriptionLabel = GenericStateViews::descriptionLabel("errorDescriptionLabel");
    view->errorDescriptionLabel->setText(description ? *description : localizedShowcase("errorDescriptionLabel"));
    view->tryAgainButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::medium,
                                                                  Dialog::buttonTheme, 0);
    view->tryAgainButton->configure(buttonTitle ? *buttonTitle : localizedShowcase("tryAgainButton"));
    view->tryAgainButton->accessibilityIdentifier = std::string(AccessibilityIdentifiers::tryAgainButton);
    view->tryAgainButton->translatesAutoresizingMaskIntoConstraints = false;
    // The view owns the button and the button keeps this handler, so a strong pointer here would
    // form a cycle and the view would never be freed.
    std::weak_ptr<GenericErrorView> weak = view;
    view->tryAgainButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->buttonTap();
        },
        sdk::ControlEvent::touchUpInside);
    // This must come before setupViews(), which looks at buttonAction to decide whether the button
    // joins the stack. Setting the action on a finished view does not add the button.
    view->buttonAction = std::move(buttonAction);
    view->analytics = std::move(analytics);
    view->setupViews();
    view->setupConstraints();
    return view;
}

void GenericErrorView::setupViews() {
    setBackgroundColor(sdk::Color::clear());
    addSubview(contentStackView);
    contentStackView->addArrangedSubview(errorStackView);
    errorImageStackView->addArrangedSubview(errorImageView);
    errorLabelStackView->addArrangedSubview(errorTitleLabel);
    errorLabelStackView->addArrangedSubview(errorDescriptionLabel);
    errorStackView->addArrangedSubview(errorImageStackView);
    errorStackView->addArrangedSubview(errorLabelStackView);
    if (buttonAction) errorStackView->addArrangedSubview(tryAgainButton);
    accessibilityIdentifier = "contentStackView";
}

void GenericErrorView::setupConstraints() {
    GenericStateViews::pin(*this, contentStackView, errorStackView);
    sdk::Constraint::activate({tryAgainButton->widthAnchor().constraintEqualToConstant(buttonWidth)});
}

void GenericErrorView::buttonTap() {
    (analyticsTarget ? *analyticsTarget : AnalyticsSingleton::shared()).logGeneralErrorClick(analytics);
    // With tryAgainExceededAction set, the first tap finds a count of 0, runs buttonAction and
    // leaves 1; the second finds 1, runs the exceeded action and resets to 0, so a third tap
    // retries again. Without that action, each tap is a plain retry and the count just grows.
    if (tryAgainCount >= 1 && tryAgainExceededAction) {
        tryAgainExceededAction();
        tryAgainCount = 0;
        return;
    }
    if (buttonAction) buttonAction();
    ++tryAgainCount;
}

}  // namespace VizShowcase
