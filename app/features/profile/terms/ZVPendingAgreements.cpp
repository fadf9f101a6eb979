// ZVPendingAgreements.cpp — reading and accepting the pending agreement, and its screen.
#include "features/profile/terms/ZVPendingAgreements.h"

#include <sdk/analytics/CrashReporter.h>
#include <sdk/analytics/EventAnalytics.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Constraints.h>
#include <VizDS/NotebookViews.h>

#include "features/profile/ZVProfileText.h"

namespace Zadovov::profile {

TermsRepository::TermsRepository(std::shared_ptr<ZVTermsServiceProtocol> termsService)
    : termsService_(std::move(termsService)) {}

// Turns the service's answer into one of three outcomes: the failure text unchanged, an empty
// optional when nothing is pending, or the three fields the screen needs. The completion is copied
// into the callback, so it stays valid after this method has returned.
void TermsRepository::getTerms(std::function<void(ZVTermsResult<std::optional<AgreementsResponse>>)> completion) {
    termsService_->fetchPendingAgreements([completion](ZVTermsResult<std::optional<ZVModelTermsResponse>> result) {
        // The failure is tested first because std::get<0> below throws std::bad_variant_access
        // when the result holds the string instead.
        if (auto* failure = std::get_if<std::string>(&result)) return completion(*failure);
        const auto& agreement = std::get<0>(result);
        if (!agreement) return completion(std::optional<AgreementsResponse>());
        // The order must match the fields of AgreementsResponse: title, body, id. All three are
        // strings, so a swap would still compile. The id is that of the agreement itself, not of
        // its term, and acceptTerms sends it back.
        completion(std::optional<AgreementsResponse>(AgreementsResponse{
            agreement->termVersion.term.description, agreement->termVersion.term.personAcceptanceText, agreement->id}));
    });
}

void TermsRepository::acceptTerms(const std::string& agreementId, std::function<void(ZVTermsResult<bool>)> completion) {
    termsService_->acceptAgreement(agreementId, std::move(completion));
}

ZVEventLogger standardEventLogger() {
    return [](const std::string& name, const std::map<std::string, std::string>& parameters) {
        sdk::PropertyDictionary values;
        for (const auto& [key, value] : parameters) values[key] = sdk::PropertyValue(value);
        sdk::analytics::EventAnalytics::shared().logEvent(name, values);
    };
}

TermsViewModel::TermsViewModel(std::shared_ptr<TermsRepositoryProtocol> repository, ZVEventLogger analytics)
    : repository(std::move(repository)), analytics(std::move(analytics)) {}

// Mend: the sign-in goes on on the main queue, not on the agreements answer's: its continuation
// replaces the root screen, which may not be touched from another thread.
void TermsViewModel::continueSignIn() {
    // A weak reference keeps a queued block from prolonging the view model's life. If the view
    // model is gone when the block runs, nothing is continued.
    std::weak_ptr<TermsViewModel> weak = weak_from_this();
    sdk::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto d = self->delegate.lock()) d->continueSignIn();
    });
}

// Ends in one of two ways while the view model lives: showTerms and display for a pending
// agreement, or continueSignIn when there is none or the lookup failed.
void TermsViewModel::getTerms() {
    std::weak_ptr<TermsViewModel> weak = weak_from_this();
    repository->getTerms([weak](ZVTermsResult<std::optional<AgreementsResponse>> result) {
        auto self = weak.lock();
        if (!self) return;
        if (auto* failure = std::get_if<std::string>(&result)) {
            // A failed lookup does not hold up the sign-in: the text is recorded under getTermsKey
            // and the flow goes on as if nothing were pending.
            sdk::analytics::CrashReporter::shared().setCustomValue(sdk::PropertyValue(*failure), std::string(getTermsKey));
            return self->continueSignIn();
        }
        const auto& agreement = std::get<0>(result);
        if (!agreement) return self->continueSignIn();
        // Kept beyond this callback because the queued block reads the title and body from it, and
        // acceptTerms later needs its agreementId.
        self->agreementsResponse = agreement;
        sdk::DispatchQueue::main().async([weak] {
            auto me = weak.lock();
            if (!me || !me->agreementsResponse) return;
            // The delegate must come before the user-interface delegate. Its showTerms can lead to
            // the screen being built, and TermsViewController::make is what sets uiDelegate. In
            // the opposite order, display would find no screen to fill.
            if (auto d = me->delegate.lock()) d->showTerms();
            if (auto ui = me->uiDelegate.lock()) ui->display(me->agreementsResponse->title, me->agreementsResponse->body);
        });
    });
}

void TermsViewModel::acceptTerms() {
    // The event is logged before the check for a stored agreement, so it counts the tap and not a
    // successful acceptance. An empty logger is allowed and skips it.
    if (analytics)
        analytics("select_content", {{"content_type", "accept terms"},
                                     {"category", "login"},
                                     {"action", "click"},
                                     {"label", "terms and conditions accepted"}});
    if (!agreementsResponse) return;
    std::weak_ptr<TermsViewModel> weak = weak_from_this();
    repository->acceptTerms(agreementsResponse->agreementId, [weak](ZVTermsResult<bool> result) {
        auto self = weak.lock();
        if (!self) return;
        // A failure is only recorded, under acceptTermsKey. The bool of a successful answer is not
        // read either, so both outcomes lead to continueSignIn.
        if (auto* failure = std::get_if<std::string>(&result))
            sdk::analytics::CrashReporter::shared().setCustomValue(sdk::PropertyValue(*failure), std::string(acceptTermsKey));
        self->continueSignIn();
    });
}

// Use this instead of creating the view directly: the accessors return null until build() has run,
// and TermsViewController dereferences them unchecked.
std::shared_ptr<TermsView> TermsView::make() {
    auto view = sdk::View::make<TermsView>();
    view->build();
    return view;
}

void TermsView::build() {
    setBackgroundColor(sdk::Color::whiteColor());
    titleLabel_ = sdk::View::make<sdk::Label>();
    titleLabel_->accessibilityIdentifier = std::string(titleIdentifier);
    titleLabel_->font = sdk::Font::systemFont(20);
    titleLabel_->textAlignment = sdk::TextAlignment::center;
    titleLabel_->textColor = sdk::Color::black();
    // The title keeps to one line; the body scrolls.
    titleLabel_->numberOfLines = 1;
    // The design system's contained button of size 1, theme 16 and colour 0.
    auto accept = std::make_shared<VizDS::VizButtonView>(VizDS::VizButtonView::Style::contained, 1, 16, 0);
    accept->accessibilityIdentifier = std::string(acceptButtonIdentifier);
    accept->configure_title(profileText("terms.accept"));
    // The local variable keeps the design system's own type for configure_title; the member holds
    // the same object as a plain sdk::Button.
    acceptButton_ = accept;
    bodyTextView_ = sdk::View::make<sdk::TextView>();
    bodyTextView_->accessibilityIdentifier = std::string(bodyIdentifier);
    bodyTextView_->font = sdk::Font::systemFont(20);
    bodyTextView_->textColor = sdk::Color::black();
    bodyTextView_->isEditable = false;
    activityIndicator_ = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
    activityIndicator_->setBackgroundColor(sdk::Color::whiteColor());
    activityIndicator_->setHidden(true);
    // With hidesWhenStopped off, starting or stopping the animation does not decide visibility.
    // setHidden does, which is why acceptTermsAction calls both.
    activityIndicator_->hidesWhenStopped = false;
    // The activity indicator is added last so that it lies above the other three. With its white
    // background and the size of the whole view, it covers the text and the button while the
    // acceptance is under way.
    for (const std::shared_ptr<sdk::View>& v : std::initializer_list<std::shared_ptr<sdk::View>>{
             titleLabel_, acceptButton_, bodyTextView_, activityIndicator_}) {
        // Left on, the constraints generated from the autoresizing mask would conflict with the
        // ones activated below.
        v->translatesAutoresizingMaskIntoConstraints = false;
        addSubview(v);
    }
    auto safe = safeAreaLayoutGuide();
    // Activated after addSubview, since a constraint needs its views in one hierarchy. The body
    // has no height of its own and takes what is left. With a safe area from 50 to 770, a title 24
    // high and a button 48 high, the title spans 66 to 90, the button 706 to 754 and the body 106
    // to 690. Negative constants move bottom and trailing edges inwards.
    sdk::Constraint::activate({
        titleLabel_->topAnchor().constraintEqualTo(safe->topAnchor(), 16),
        titleLabel_->leadingAnchor().constraintEqualTo(leadingAnchor()),
        titleLabel_->trailingAnchor().constraintEqualTo(trailingAnchor()),
        acceptButton_->bottomAnchor().constraintEqualTo(safe->bottomAnchor(), -16),
        acceptButton_->leadingAnchor().constraintEqualTo(leadingAnchor(), 16),
        acceptButton_->trailingAnchor().constraintEqualTo(trailingAnchor(), -16),
        bodyTextView_->topAnchor().constraintEqualTo(titleLabel_->bottomAnchor(), 16),
        bodyTextView_->bottomAnchor().constraintEqualTo(acceptButton_->topAnchor(), -16),
        bodyTextView_->leadingAnchor().constraintEqualTo(leadingAnchor(), 8),
        bodyTextView_->trailingAnchor().constraintEqualTo(trailingAnchor(), -8),
        activityIndicator_->centerXAnchor().constraintEqualTo(centerXAnchor()),
        activityIndicator_->centerYAnchor().constraintEqualTo(centerYAnchor()),
        activityIndicator_->widthAnchor().constraintEqualTo(widthAnchor()),
        activityIndicator_->heightAnchor().constraintEqualTo(heightAnchor()),
    });
}

// The link to the view model needs a shared_ptr to the screen, which the constructor cannot
// supply. The view model holds it weakly, so the caller must keep the screen alive.
std::shared_ptr<TermsViewController> TermsViewController::make(std::shared_ptr<TermsViewModel> viewModel) {
    auto screen = std::make_shared<TermsViewController>(viewModel);
    // The screen is the view model's user-interface delegate from the start.
    if (viewModel) viewModel->uiDelegate = screen;
    return screen;
}

// The view is made here and not in loadView, so display can set the texts before the screen has
// been loaded.
TermsViewController::TermsViewController(std::shared_ptr<TermsViewModel> viewModel)
    : termsView(TermsView::make()), viewModel(std::move(viewModel)) {}

void TermsViewController::loadView() {
    termsView->accessibilityIdentifier = std::string(identifier);
    setView(termsView);
}

void TermsViewController::viewDidLoad() {
    // The button belongs to the view, and the view to this controller. A strong reference in the
    // action would close that circle and keep the screen alive for good.
    std::weak_ptr<TermsViewController> weak = std::static_pointer_cast<TermsViewController>(shared_from_this());
    termsView->acceptButton()->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->acceptTermsAction();
        },
        sdk::ControlEvent::touchUpInside);
    sdk::ViewController::viewDidLoad();
}

void TermsViewController::acceptTermsAction() {
    // The indicator is shown before the request starts, so it is already up whenever the answer
    // comes.
    termsView->activityIndicator()->setHidden(false);
    termsView->activityIndicator()->startAnimating();
    if (viewModel) viewModel->acceptTerms();
}

void TermsViewController::display(const std::string& title, const std::string& body) {
    termsView->titleLabel()->setText(title);
    termsView->bodyTextView()->setText(body);
}

}  // namespace Zadovov::profile
