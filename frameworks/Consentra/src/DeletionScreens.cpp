// DeletionScreens.cpp — the deletion flow's views, screens and scene.
#include "DeletionScreens.h"

#include <sdk/foundation/Bundle.h>

#include <VizCommon/Localization.h>
#include <Consentra/ConsentraFactory.h>

namespace Consentra {
namespace {
// Builds and drives the two screens of the deletion flow, a disclaimer and a form with the
// reasons, and pushes them onto the host's navigation controller. On each screen a controller
// forwards taps to its view model, the view model calls the repository, and the answer comes back
// through a weak delegate as a loading state, a message or an alert. The disclaimer asks the back
// end for the request's status as soon as it loads, while the form sends nothing until a reason is
// chosen and deleted with. Views, view models and controllers are made by static factories or
// make_shared because the callbacks rely on shared ownership.
const sdk::Color kDarkGray = sdk::Color::white(0.2);

// The key is a localization key, not the visible text; the identifier is a fixed string that stays
// the same in every language.
std::shared_ptr<VizDS::ui::VizButton> flowButton(VizDS::ui::VizButton::Style style, const std::string& key, const char* identifier) {
    auto b = std::make_shared<VizDS::ui::VizButton>(style, VizDS::ui::VizButton::Height::medium, VizDS::AvailableTheme::onPrimary, 0);
    b->configure(flowText(key));
    b->accessibilityIdentifier = identifier;
    return b;
}

// Works for both controllers because it needs only a cancelAction method on the type. Title and
// message start empty; showAlert fills in the title before each presentation.
template <class Controller>
std::shared_ptr<sdk::AlertController> flowAlert(const std::shared_ptr<Controller>& controller) {
    auto alert = sdk::AlertController::make("", "", sdk::AlertController::Style::alert);
    // The controller keeps the alert in alert_ and the alert keeps this handler, so a strong
    // capture would close an ownership cycle and neither would be freed.
    std::weak_ptr<Controller> weak = controller;
    alert->addAction(sdk::AlertAction::make("Ok", sdk::AlertAction::Style::defaultStyle, [weak](const sdk::AlertAction&) {
        if (auto c = weak.lock()) c->cancelAction();
    }));
    return alert;
}

// Zero lines means no limit, so a long translation wraps instead of being cut off.
void label(const std::shared_ptr<sdk::Label>& l, const std::string& key) {
    l->setText(flowText(key));
    l->numberOfLines = 0;
    l->font = sdk::Font::systemFont(14);
    l->textColor = kDarkGray;
}
}  // namespace

// Looks the key up in this module's own bundle, so the texts are found there and not in the host
// application's bundle.
std::string flowText(const std::string& key) { return VizCommon::localized(key, sdk::Bundle::forModule("Consentra")); }

// Builds one row with an icon and a wrapping text. The row is as tall as its text but never below
// 24 points, which is the icon's height.
std::shared_ptr<IconLabelView> IconLabelView::make(std::string icon, std::string text) {
    auto v = std::make_shared<IconLabelView>();
    v->icon = std::move(icon);
    v->text = std::move(text);
    // Reads the name from the view because the parameter was moved from two lines earlier; using
    // the parameter here could look up an empty name.
    v->iconView = std::make_shared<VizDS::ui::IconView>(VizDS::VizSizes::standard, VizDSIcons::getIcon(v->icon));
    v->iconView->setTintColor(sdk::Color::rgb255(119, 119, 119));
    v->textLabel->setText(v->text);
    v->textLabel->font = sdk::Font::systemFont(14);
    v->textLabel->numberOfLines = 0;
    v->textLabel->textColor = kDarkGray;
    // Both children must be in the row before the constraints below are activated, since a
    // constraint can only join views that share an ancestor.
    v->addSubview(v->iconView);
    v->addSubview(v->textLabel);
    v->iconView->translatesAutoresizingMaskIntoConstraints = false;
    v->textLabel->translatesAutoresizingMaskIntoConstraints = false;
    // The label is tied to the row's top and bottom, so it sets the height: a text 51 points tall
    // gives a 51-point row, with the icon still at the top. The text begins 40 points from the
    // leading edge: 8 of margin, 24 of icon and 8 of gap.
    sdk::Constraint::activate({
        v->heightAnchor().constraintGreaterThanOrEqualToConstant(24),
        v->iconView->topAnchor().constraintEqualTo(v->topAnchor()),
        v->iconView->leadingAnchor().constraintEqualTo(v->leadingAnchor(), 8),
        v->iconView->widthAnchor().constraintEqualToConstant(24),
        v->iconView->heightAnchor().constraintEqualToConstant(24),
        v->textLabel->topAnchor().constraintEqualTo(v->topAnchor()),
        v->textLabel->bottomAnchor().constraintEqualTo(v->bottomAnchor()),
        v->textLabel->leadingAnchor().constraintEqualTo(v->iconView->trailingAnchor(), 8),
        v->textLabel->trailingAnchor().constraintEqualTo(v->trailingAnchor(), -16),
    });
    v->translatesAutoresizingMaskIntoConstraints = false;
    return v;
}

// The spinner starts here and is not stopped by the code in these factories; a screen shows or
// hides the whole overlay instead. The white background is a default that both screens replace
// with the surface colour.
std::shared_ptr<LoadingView> LoadingView::make() {
    auto v = std::make_shared<LoadingView>();
    v->loadingView->hidesWhenStopped = true;
    v->loadingView->color = VizDS::VizColors::secondary();
    v->loadingView->startAnimating();
    v->setBackgroundColor(sdk::Color::whiteColor());
    v->translatesAutoresizingMaskIntoConstraints = false;
    v->loadingView->translatesAutoresizingMaskIntoConstraints = false;
    v->addSubview(v->loadingView);
    v->loadingView->centerYAnchor().constraintEqualTo(v->centerYAnchor())->setActive(true);
    v->loadingView->centerXAnchor().constraintEqualTo(v->centerXAnchor())->setActive(true);
    v->accessibilityIdentifier = "loadingView";
    return v;
}

// The overlay covers the whole root view, not only its safe area.
void pinOverlay(const std::shared_ptr<sdk::View>& overlay, const std::shared_ptr<sdk::View>& root) {
    // The overlay must already be a subview of root when this runs, so both make functions call
    // addSubview first and pin afterwards.
    sdk::Constraint::activate({overlay->topAnchor().constraintEqualTo(root->topAnchor()),
                               overlay->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               overlay->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               overlay->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
}

// MARK: Disclaimer

void DisclamerViewModel::viewDidLoad() {
    // The loading state is raised before the request goes out, so an answer that arrives at once
    // cannot be overwritten by a late setLoading(true).
    if (auto d = delegate.lock()) d->setLoading(true);
    // The pending request holds only a weak reference, so it does not keep a closed screen's view
    // model alive; an answer that comes after that is dropped.
    std::weak_ptr<DisclamerViewModel> weak = weak_from_this();
    repository_->checkDeleteRequestStatus(requestData_, [weak](sdk::Result<bool, NetworkError> result) {
        auto self = weak.lock();
        if (!self) return;
        auto d = self->delegate.lock();
        if (!d) return;
        // The error has to be handled before value() is read, since a failed result carries no
        // value.
        if (result.isFailure()) return d->showAlert(errorText(result.error()));
        // A true value means a deletion request already exists. This branch and the failure branch
        // both end in the alert and leave the loading state as it is, so the disclaimer's content
        // is not offered; the alert's Ok then runs cancelAction.
        if (result.value()) return d->showAlert(flowText("disclamer.requestAlreadyMade"));
        // The personalised title is set first and the overlay lowered after it, so the screen is
        // not uncovered with an empty title.
        d->showUserMessage(self->userName_);
        d->setLoading(false);
    });
}

// Creates the subviews, then the hierarchy, then the constraints. The title stays without text
// until setupTitleLabel gets the user's name.
std::shared_ptr<DisclamerView> DisclamerView::make() {
    auto v = std::make_shared<DisclamerView>();
    v->setBackgroundColor(sdk::Color::whiteColor());
    v->scrollView->setBackgroundColor(VizDS::VizColors::background());
    v->scrollView->alwaysBounceVertical = true;
    v->backgroundView->setBackgroundColor(VizDS::VizColors::background());
    v->titleLabel->numberOfLines = 0;
    v->titleLabel->font = sdk::Font::systemFont(16);
    v->titleLabel->textAlignment = sdk::TextAlignment::center;
    v->titleLabel->textColor = kDarkGray;
    v->titleLabel->accessibilityIdentifier = "disclamer_title";
    v->infoStackView->axis = sdk::StackView::Axis::vertical;
    v->infoStackView->spacing = 24;
    v->infoStackView->setBackgroundColor(sdk::Color::whiteColor());
    // Without this flag the stack ignores layoutMargins and its rows touch the edges of the white
    // block.
    v->infoStackView->isLayoutMarginsRelativeArrangement = true;
    v->infoStackView->layoutMargins = {24, 0, 24, 0};
    v->infoTitleLabel->setText(flowText("disclamer.information_title"));
    v->infoTitleLabel->font = sdk::Font::systemFont(14);
    v->infoTitleLabel->textColor = kDarkGray;
    v->info1IconLabelView = IconLabelView::make("outlined-finance-discount", flowText("disclamer.information_one"));
    v->info2IconLabelView = IconLabelView::make("outlined-action-newregister", flowText("disclamer.information_two"));
    v->info3IconLabelView = IconLabelView::make("outlined-social-digitalconsultant", flowText("disclamer.information_three"));
    v->okButton = flowButton(VizDS::ui::VizButton::contained, "disclamer.okIGotIt", "disclamer_ok_button");
    v->cancelButton = flowButton(VizDS::ui::VizButton::Style::outlined, "disclamer.cancel", "disclamer_cancel_button");
    // Left visible, unlike the form's overlay, because this screen starts with a status check and
    // has nothing to show before the answer.
    v->loadingView = LoadingView::make();
    v->loadingView->setBackgroundColor(VizDS::VizColors::surface());
    // The heading sits in a plain container so that it can have its own 12-point inset while the
    // stack lays the container out like any other row.
    auto titleContainer = std::make_shared<sdk::View>();
    titleContainer->addSubview(v->infoTitleLabel);
    v->infoStackView->addArrangedSubview(titleContainer);
    v->infoStackView->addArrangedSubview(v->info1IconLabelView);
    v->infoStackView->addArrangedSubview(v->info2IconLabelView);
    v->infoStackView->addArrangedSubview(v->info3IconLabelView);
    v->addSubview(v->scrollView);
    v->scrollView->addSubview(v->backgroundView);
    for (auto child : std::initializer_list<std::shared_ptr<sdk::View>>{v->titleLabel, v->infoStackView, v->okButton, v->cancelButton}) {
        v->backgroundView->addSubview(child);
    }
    // Added after the scroll view so that it is drawn above it and covers the content while the
    // check runs.
    v->addSubview(v->loadingView);
    // The content scrolls vertically under the safe area; the overlay covers everything.
    auto scroll = v->scrollView;
    auto content = v->backgroundView;
    auto container = titleContainer;
    // Any view placed by the constraints below must have this turned off, or constraints made from
    // its frame would conflict with them. The overlay and the icon rows already did this in their
    // own factories.
    for (auto part : std::initializer_list<std::shared_ptr<sdk::View>>{scroll, content, v->titleLabel, v->infoStackView,
                                                                       v->infoTitleLabel, v->okButton, v->cancelButton}) {
        part->translatesAutoresizingMaskIntoConstraints = false;
    }
    container->translatesAutoresizingMaskIntoConstraints = false;
    // Pinning the content to all four scroll edges defines the scrollable area, and giving it the
    // scroll view's width leaves only vertical scrolling. The chain from the title down to the
    // cancel button's bottom gives the content its height, so removing a link in it would leave
    // that height undefined.
    sdk::Constraint::activate({
        scroll->topAnchor().constraintEqualTo(v->safeAreaLayoutGuide()->topAnchor()),
        scroll->leadingAnchor().constraintEqualTo(v->leadingAnchor()),
        scroll->trailingAnchor().constraintEqualTo(v->trailingAnchor()),
        scroll->bottomAnchor().constraintEqualTo(v->bottomAnchor()),
        content->topAnchor().constraintEqualTo(scroll->topAnchor()),
        content->leadingAnchor().constraintEqualTo(scroll->leadingAnchor()),
        content->trailingAnchor().constraintEqualTo(scroll->trailingAnchor()),
        content->bottomAnchor().constraintEqualTo(scroll->bottomAnchor()),
        content->widthAnchor().constraintEqualTo(scroll->widthAnchor()),
        v->titleLabel->centerXAnchor().constraintEqualTo(content->centerXAnchor()),
        v->titleLabel->topAnchor().constraintEqualTo(content->topAnchor(), 24),
        v->titleLabel->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 24),
        v->titleLabel->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -24),
        v->infoStackView->topAnchor().constraintEqualTo(v->titleLabel->bottomAnchor(), 24),
        v->infoStackView->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        v->infoStackView->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        v->infoTitleLabel->bottomAnchor().constraintEqualTo(container->bottomAnchor()),
        v->infoTitleLabel->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 12),
        v->okButton->topAnchor().constraintGreaterThanOrEqualTo(v->infoStackView->bottomAnchor(), 24),
        v->okButton->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16),
        v->okButton->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16),
        v->cancelButton->topAnchor().constraintEqualTo(v->okButton->bottomAnchor(), 16),
        v->cancelButton->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16),
        v->cancelButton->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16),
        v->cancelButton->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -24),
    });
    pinOverlay(v->loadingView, v);
    return v;
}

// Puts the name into the localized sentence and makes its first occurrence bold. The rest keeps
// the label's regular font of the same size.
void DisclamerView::setupTitleLabel(const std::string& userName) {
    const std::string text = VizCommon::localizedWithFormat("disclamer.user_message", {sdk::FormatArgument(userName)},
                                                            sdk::Bundle::forModule("Consentra"));
    sdk::AttributedString attributed(text);
    // An empty name would be found at position 0 and give a range of length zero, so it is skipped
    // and the plain sentence is shown.
    if (!userName.empty()) {
        if (auto at = text.find(userName); at != std::string::npos) {
            sdk::TextAttributes bold;
            bold.font = sdk::Font::boldSystemFont(16);
            // find counts UTF-8 bytes while the attributed range counts UTF-16 units, so both
            // numbers are converted. In "Olá, Ana" the name is found at byte 6, because "á" takes
            // two bytes, but its range starts at 5 with length 3; using the byte offset would
            // shift the bold text by one.
            attributed.addAttributes(bold, sdk::Range{sdk::text::utf16Length(std::string_view(text).substr(0, at)),
                                                      sdk::text::utf16Length(userName)});
        }
    }
    titleLabel->setAttributedText(attributed);
}

// The view model can only be given its delegate once the controller exists, and it keeps it
// weakly, so the two do not own each other. Create the controller through here: built directly, it
// would never receive the view model's answers.
std::shared_ptr<DisclamerViewController> DisclamerViewController::make(std::shared_ptr<DisclamerViewModel> viewModel,
                                                                       std::shared_ptr<DeleteUserDataSceneProtocol> scene) {
    auto c = std::make_shared<DisclamerViewController>(viewModel, std::move(scene));
    viewModel->delegate = c;
    return c;
}

void DisclamerViewController::viewDidLoad() {
    // The controller must already be owned by a shared_ptr here. The button handlers below live in
    // views that it owns, so they capture it weakly to avoid a cycle.
    std::weak_ptr<DisclamerViewController> weak = std::static_pointer_cast<DisclamerViewController>(shared_from_this());
    disclamerView_->cancelButton->addAction(
        [weak](sdk::Control&) {
            if (auto s = weak.lock()) s->cancelAction();
        },
        sdk::ControlEvent::touchUpInside);
    disclamerView_->okButton->addAction(
        [weak](sdk::Control&) {
            if (auto s = weak.lock()) s->okAction();
        },
        sdk::ControlEvent::touchUpInside);
    setTitle(flowText("disclamer.navigation_title"));
    if (auto nav = navigationController()) nav->navigationBar()->setTintColor(sdk::Color::black());
    // Runs last because it may call straight back into this controller through setLoading, and the
    // status request should start only when the buttons and the title are ready.
    viewModel_->viewDidLoad();
}

void DisclamerViewController::showAlert(const std::string& title) {
    // One alert is built on first use and reused with a new title. It cannot be made in the
    // constructor, because shared_from_this works only once a shared_ptr owns the controller.
    if (!alert_) alert_ = flowAlert(std::static_pointer_cast<DisclamerViewController>(shared_from_this()));
    alert_->setTitle(title);
    present(alert_, true);
}

// MARK: Form

void DeletionFormViewModel::deleteData(const std::string& reason) {
    // The request model is made without a chosen reason when the form opens; the reason is filled
    // in here, just before sending, and a later call replaces it.
    requestData_.reason = reason;
    if (auto d = delegate.lock()) d->setLoading(true);
    // As on the disclaimer, an answer that arrives after the form is gone finds no view model or
    // no delegate and is ignored.
    std::weak_ptr<DeletionFormViewModel> weak = weak_from_this();
    repository_->sendDeleteRequest(requestData_, [weak](sdk::Result<bool, NetworkError> result) {
        auto self = weak.lock();
        if (!self) return;
        auto d = self->delegate.lock();
        if (!d) return;
        if (result.isFailure()) return d->showAlert(errorText(result.error()));
        d->showAlert(flowText("deletionForm.success"));
    });
}

std::shared_ptr<DeletionFormView> DeletionFormView::make() {
    auto v = std::make_shared<DeletionFormView>();
    label(v->selectReasonTitle, "deletionForm.select_reason_title");
    label(v->infoLabel, "deletionForm.info");
    label(v->questionLabel, "deletionForm.question");
    const char* reasons[] = {"deletionForm.reason_one", "deletionForm.reason_two", "deletionForm.reason_three", "deletionForm.reason_four"};
    // Pointers to the view's own members, in the same order as the reason keys, so the loop can
    // create each button directly in its field. The identifiers count from one: index 0 becomes
    // "reason_1" and index 3 "reason_4".
    std::shared_ptr<VizDS::ui::VizRadioButton>* radios[] = {&v->radioButtonOne, &v->radioButtonTwo, &v->radioButtonThree,
                                                           &v->radioButtonFour};
    std::vector<std::shared_ptr<VizDS::ui::VizRadioButton>> group;
    for (int i = 0; i < 4; ++i) {
        *radios[i] = std::make_shared<VizDS::ui::VizRadioButton>(VizDS::AvailableTheme::onPrimary);
        (*radios[i])->configure(flowText(reasons[i]));
        (*radios[i])->accessibilityIdentifier = "reason_" + std::to_string(i + 1);
        group.push_back(*radios[i]);
    }
    v->checkbox = std::make_shared<VizDS::ui::VizCheckbox>(VizDS::AvailableTheme::onPrimary);
    v->checkbox->configure(flowText("deletionForm.checkBox_text"));
    v->checkbox->accessibilityIdentifier = "confirmation_checkbox";
    v->deleteButton = flowButton(VizDS::ui::VizButton::contained, "deletionForm.delete", "deletion_delete_button");
    // Starts disabled; the controller reviews this through updateDeleteButton each time a reason
    // or the checkbox changes.
    v->deleteButton->setEnabled(false);
    v->cancelButton = flowButton(VizDS::ui::VizButton::Style::outlined, "deletionForm.cancel", "deletion_cancel_button");
    v->setBackgroundColor(sdk::Color::whiteColor());
    v->scrollView->setBackgroundColor(VizDS::VizColors::background());
    v->scrollView->alwaysBounceVertical = true;
    v->backgroundView->setBackgroundColor(VizDS::VizColors::background());
    v->addSubview(v->scrollView);
    v->scrollView->addSubview(v->backgroundView);
    v->selectReasonStackView->axis = sdk::StackView::Axis::vertical;
    v->selectReasonStackView->spacing = 16;
    v->selectReasonStackView->setBackgroundColor(sdk::Color::whiteColor());
    v->selectReasonStackView->isLayoutMarginsRelativeArrangement = true;
    v->selectReasonStackView->layoutMargins = {24, 16, 24, 24};
    v->selectReasonStackView->addArrangedSubview(v->selectReasonTitle);
    // A second loop is needed because every button receives the complete group, which exists only
    // after all four have been created.
    for (auto& radio : group) {
        radio->configureAddToGroup(group);
        v->selectReasonStackView->addArrangedSubview(radio);
    }
    for (auto child : std::initializer_list<std::shared_ptr<sdk::View>>{v->selectReasonStackView, v->infoLabel, v->questionLabel,
                                                                        v->checkbox, v->deleteButton, v->cancelButton}) {
        v->backgroundView->addSubview(child);
    }
    v->loadingView = LoadingView::make();
    v->loadingView->setBackgroundColor(VizDS::VizColors::surface());
    // The form has nothing to load when it opens, so the overlay is hidden until deleteData raises
    // the loading state.
    v->loadingView->setHidden(true);
    v->addSubview(v->loadingView);
    // The form scrolls under the safe area: the reasons' white block on top, then the texts, the
    // checkbox and the two buttons, each 16 points inside the sides; the overlay covers everything.
    auto scroll = v->scrollView;
    auto content = v->backgroundView;
    auto stack = v->selectReasonStackView;
    for (auto part : std::initializer_list<std::shared_ptr<sdk::View>>{scroll, content, stack, v->infoLabel, v->questionLabel,
                                                                       v->checkbox, v->deleteButton, v->cancelButton}) {
        part->translatesAutoresizingMaskIntoConstraints = false;
    }
    // Holds the vertical chain and the full-width parts; the vector lets the loop below add the
    // shared side margins before everything is activated at once. The gap above the delete button
    // is a minimum of 24 points, whereas the other gaps are fixed.
    std::vector<std::shared_ptr<sdk::Constraint>> constraints{
        scroll->topAnchor().constraintEqualTo(v->safeAreaLayoutGuide()->topAnchor()),
        scroll->leadingAnchor().constraintEqualTo(v->leadingAnchor()),
        scroll->trailingAnchor().constraintEqualTo(v->trailingAnchor()),
        scroll->bottomAnchor().constraintEqualTo(v->bottomAnchor()),
        content->topAnchor().constraintEqualTo(scroll->topAnchor()),
        content->leadingAnchor().constraintEqualTo(scroll->leadingAnchor()),
        content->trailingAnchor().constraintEqualTo(scroll->trailingAnchor()),
        content->bottomAnchor().constraintEqualTo(scroll->bottomAnchor()),
        content->widthAnchor().constraintEqualTo(scroll->widthAnchor()),
        stack->topAnchor().constraintEqualTo(content->topAnchor(), 24),
        stack->leadingAnchor().constraintEqualTo(content->leadingAnchor()),
        stack->trailingAnchor().constraintEqualTo(content->trailingAnchor()),
        v->infoLabel->topAnchor().constraintEqualTo(stack->bottomAnchor(), 24),
        v->questionLabel->topAnchor().constraintEqualTo(v->infoLabel->bottomAnchor(), 24),
        v->checkbox->topAnchor().constraintEqualTo(v->questionLabel->bottomAnchor(), 16),
        v->deleteButton->topAnchor().constraintGreaterThanOrEqualTo(v->checkbox->bottomAnchor(), 24),
        v->cancelButton->topAnchor().constraintEqualTo(v->deleteButton->bottomAnchor(), 16),
        v->cancelButton->bottomAnchor().constraintEqualTo(content->bottomAnchor(), -24),
    };
    // The white reasons block is left out on purpose of layout: it spans the full width and gets
    // its inset from its own margins.
    for (auto part : std::initializer_list<std::shared_ptr<sdk::View>>{v->infoLabel, v->questionLabel, v->checkbox, v->deleteButton,
                                                                       v->cancelButton}) {
        constraints.push_back(part->leadingAnchor().constraintEqualTo(content->leadingAnchor(), 16));
        constraints.push_back(part->trailingAnchor().constraintEqualTo(content->trailingAnchor(), -16));
    }
    sdk::Constraint::activate(constraints);
    pinOverlay(v->loadingView, v);
    return v;
}

// Sets the delegate after construction, in the same way as the disclaimer's factory, and the view
// model again holds it weakly.
std::shared_ptr<DeletionFormViewController> DeletionFormViewController::make(std::shared_ptr<DeletionFormViewModel> viewModel,
                                                                             std::shared_ptr<DeleteUserDataSceneProtocol> scene) {
    auto c = std::make_shared<DeletionFormViewController>(viewModel, std::move(scene));
    viewModel->delegate = c;
    return c;
}

void DeletionFormViewController::viewDidLoad() {
    std::weak_ptr<DeletionFormViewController> weak = std::static_pointer_cast<DeletionFormViewController>(shared_from_this());
    deletionFormView_->cancelButton->addAction(
        [weak](sdk::Control&) {
            if (auto s = weak.lock()) s->cancelAction();
        },
        sdk::ControlEvent::touchUpInside);
    deletionFormView_->deleteButton->addAction(
        [weak](sdk::Control&) {
            if (auto s = weak.lock()) s->deleteAction();
        },
        sdk::ControlEvent::touchUpInside);
    // Connects the radio buttons and the checkbox, so that selections reach the controller before
    // the user can touch the form.
    setupHandlers();
    setTitle(flowText("deletionForm.navigation_title"));
    if (auto nav = navigationController()) nav->navigationBar()->setTintColor(sdk::Color::black());
}

void DeletionFormViewController::setupHandlers() {
    std::weak_ptr<DeletionFormViewController> weak = std::static_pointer_cast<DeletionFormViewController>(shared_from_this());
    // The list copies the shared pointers, not the buttons, so each handler is set on the button
    // that is on screen.
    for (const auto& radio : {deletionFormView_->radioButtonOne, deletionFormView_->radioButtonTwo, deletionFormView_->radioButtonThree,
                              deletionFormView_->radioButtonFour}) {
        radio->selectionHandler = [weak](const std::shared_ptr<VizDS::ui::VizRadioButton>& button, bool) {
            if (auto s = weak.lock()) s->radioButtonSelection(button);
        };
    }
    deletionFormView_->checkbox->selectionHandler = [weak](bool checked) {
        auto s = weak.lock();
        if (!s) return;
        // The state is stored before the button is updated, since the update should see the new
        // value.
        s->checkboxIsSelected_ = checked;
        s->updateDeleteButton();
    };
}

void DeletionFormViewController::radioButtonSelection(const std::shared_ptr<VizDS::ui::VizRadioButton>& button) {
    // The reason sent to the back end is the button's own text, not an index or key, so it follows
    // the wording shown to the user. A null button clears the choice.
    selectedReason_ = button ? std::optional<std::string>(button->radioButton->text) : std::nullopt;
    updateDeleteButton();
}

void DeletionFormViewController::deleteAction() {
    // Does nothing while no reason is selected, so a request is not sent without one even if this
    // is called by another route than the button.
    if (selectedReason_) viewModel_->deleteData(*selectedReason_);
}

void DeletionFormViewController::showAlert(const std::string& title) {
    // Built lazily for the same reason as on the disclaimer. Both success and failure of the
    // deletion come here, and Ok runs cancelAction in either case.
    if (!alert_) alert_ = flowAlert(std::static_pointer_cast<DeletionFormViewController>(shared_from_this()));
    alert_->setTitle(title);
    present(alert_, true);
}

// MARK: Scene

std::shared_ptr<LgpdRepository> DeleteUserDataScene::makeRepository() const {
    // The request service and the token service share one session, but each gets its own dispatch
    // wrapper. Every call builds a new repository, so the two screens do not share one.
    auto session = sharedURLSession();
    auto service = std::make_shared<LgpdService>(session, LgpdServiceProvider(), std::make_shared<DispatchQueueWrapper>());
    auto token = std::make_shared<AccessTokenService>(session, AccessTokenProvider(), std::make_shared<DispatchQueueWrapper>());
    return std::make_shared<LgpdRepository>(service, token);
}

void DeleteUserDataScene::showScene() {
    auto viewModel = std::make_shared<DisclamerViewModel>(lgpdDataModel_.userFullName, CheckDeleteRequestModel(lgpdDataModel_),
                                                          makeRepository());
    // The scene holds the navigation controller weakly and locks it for each action; if the host
    // has released it, nothing is pushed.
    auto navigation = parentNavigationController_.lock();
    if (!navigation) return;
    auto disclaimer = DisclamerViewController::make(viewModel, shared_from_this());
    disclaimer->navigationItem().backButtonTitle = "";
    auto stack = navigation->viewControllers();
    // The check matters because front() on an empty vector is undefined. The front element is the
    // bottom of the stack, the host's root screen.
    if (!stack.empty()) stack.front()->navigationItem().backButtonTitle = "";
    navigation->pushViewController(disclaimer, true);
}

void DeleteUserDataScene::showDeletionForm() {
    auto navigation = parentNavigationController_.lock();
    if (!navigation) return;
    // Built from the same consultant record as the status check, with the reason still to be added
    // by deleteData. The form is pushed on top of the current screen.
    auto viewModel = std::make_shared<DeletionFormViewModel>(SendDeleteRequestModel(lgpdDataModel_), makeRepository());
    navigation->pushViewController(DeletionFormViewController::make(viewModel, shared_from_this()), true);
}

void DeleteUserDataScene::dismissScene() {
    auto navigation = parentNavigationController_.lock();
    if (!navigation) return;
    // Popping to a given controller removes the disclaimer and the form in one step, whichever is
    // on top. Without a given controller the whole stack above the root goes, including host
    // screens that were opened before the flow.
    if (sceneRootViewController_) {
        navigation->popToViewController(sceneRootViewController_, true);
    } else {
        navigation->popToRootViewController(true);
    }
}

// The scene must be made with make_shared because it passes shared_from_this to its screens. The
// caller gets the narrower base type, which offers showScene but not the calls meant for the
// screens.
std::shared_ptr<DeleteUserDataSceneType> ConsentraFactory::deleteUserDataSceneFactory() {
    return std::make_shared<DeleteUserDataScene>(parentNavigationController_, sceneRootViewController_, lgpdDataModel_);
}

}  // namespace Consentra
