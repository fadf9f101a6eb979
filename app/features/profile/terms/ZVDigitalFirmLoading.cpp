// ZVDigitalFirmLoading.cpp — deciding which back end answers, the signature card and the screen.
#include "features/profile/terms/ZVDigitalFirmLoading.h"

#include <charconv>

#include <VizDS/Components.h>
#include <VizDS/VizDS.h>
#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/TransportSecurity.h>
#include <sdk/net/URL.h>
#include <sdk/system/URLOpener.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Constraints.h>

#include "features/profile/ZVProfileText.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov::profile {
namespace zv_digital_firm_loading {
namespace {

// Runs the signature step after a sign-in, from the choice of back end to the card and the return
// to the login flow. The controller starts the load when its view is ready; the view model looks
// up the user, then asks either the gateway or the e-signature service and answers with a prompt,
// a link or nothing. A prompt or link is put on the card on the main queue, and nothing finishes
// the step at once. Opening the link sets alreadyShowed, so the next return to the foreground
// finishes the step. The number parser here takes whole texts only: "123" passes, "12a" does not.
std::optional<std::int64_t> decimal(const std::string& text) {
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The card's colours and fonts are the design system's.
sdk::Color highlight() { return VizDS::VizColors::highlight(); }
sdk::Color lowEmphasis() { return VizDS::VizColors::lowEmphasis(); }
sdk::Color highEmphasis() { return VizDS::VizColors::highEmphasis(); }
sdk::Color primary() { return VizDS::VizColors::primary(); }
sdk::Font titleFont() { return VizDS::VizFonts::font(VizDS::VizFonts::Size::l, VizDS::VizFonts::Weight::bold); }
sdk::Font bodyFont() { return VizDS::VizFonts::font(VizDS::VizFonts::Size::s); }
sdk::Font buttonFont() { return VizDS::VizFonts::font(VizDS::VizFonts::Size::s, VizDS::VizFonts::Weight::semibold); }

}  // namespace
}  // namespace zv_digital_firm_loading

// The stored country is wrapped in a function, so it is read when the back end is chosen and not
// when the model is built.
ZVDigitalFirmLoadingViewModel::ZVDigitalFirmLoadingViewModel(std::shared_ptr<ZVDigitalFirmClientProtocol> digitalFirmClient,
                                                             std::shared_ptr<DigitalSignatureGraphQLClientProtocol> digitalSignatureClient,
                                                             ZVEventLogger analytics, std::string userCode, GetUser getUser)
    : digitalFirmClient(std::move(digitalFirmClient)), digitalSignatureClient(std::move(digitalSignatureClient)),
      analytics(std::move(analytics)), userCode(std::move(userCode)), getUser(std::move(getUser)),
      storedCountry([] { return ZVPersistencyCoordinator::string(ZVPersistencyKey::country).value_or(""); }) {}

ZVDigitalFirmLoadingViewModel::GetUser ZVDigitalFirmLoadingViewModel::standardGetUser() {
    return [](std::int64_t code, std::function<void(std::optional<FoundUser>)> completion) {
        auto client = std::make_shared<GraphQLUserClient>(VizGraphQLClient::VizGraphQLClient::shared());
        // The callback captures the client to keep it alive until the reply comes, since nothing
        // else here holds it. A failed lookup becomes an empty optional, which the caller takes as
        // nothing to sign.
        client->fetchUser(std::to_string(code), std::nullopt, [client, completion](Result<User> result) {
            if (const auto* user = result.successValue()) return completion(FoundUser{user->profile.id});
            completion(std::nullopt);
        });
    };
}

// Ends with nothing to sign, and without a request, when the user code is empty, is not a whole
// decimal number, or no lookup was given. Otherwise the lookup must find the user before either
// back end is asked, because her role is part of the choice.
void ZVDigitalFirmLoadingViewModel::loadDigitalFirm(std::function<void(ZVDigitalFirmOutcome)> completion) {
    using zv_digital_firm_loading::decimal;
    if (userCode.empty()) return completion(std::monostate{});
    // The number is used for the lookup alone; both back ends get userCode as it was stored. With
    // "00123" the standard lookup asks for "123", while the contract request still sends "00123".
    auto code = decimal(userCode);
    if (!code || !getUser) return completion(std::monostate{});
    std::weak_ptr<ZVDigitalFirmLoadingViewModel> weak = weak_from_this();
    getUser(*code, [weak, completion](std::optional<FoundUser> user) {
        auto self = weak.lock();
        if (!self) return;
        if (!user) return completion(std::monostate{});
        // The comparison ignores ASCII case, so "Mexico" and "mexico" both match. Without a
        // country function the text is empty and the e-signature service is asked.
        const bool mexico = sdk::ascii::uppercased(self->storedCountry ? self->storedCountry() : std::string()) == "MEXICO";
        // A role text that matches no known type counts as ZK, so in Mexico such a user goes to
        // the gateway.
        const auto role = profileType::fromRawValue(user->userProfileString).value_or(ZVProfileType::ZK);
        const bool gatewayRole = role == ZVProfileType::ZK || role == ZVProfileType::LNN || role == ZVProfileType::LIDER;
        if (mexico && gatewayRole) return self->fetchDigitalSignature(completion);
        self->requestContract(completion);
    });
}

// Asks the gateway for the prompt and calls itself again after a failure, passing on the same
// completion so that the caller sees just the final outcome.
void ZVDigitalFirmLoadingViewModel::fetchDigitalSignature(std::function<void(ZVDigitalFirmOutcome)> completion) {
    if (!digitalSignatureClient) return completion(std::monostate{});
    std::weak_ptr<ZVDigitalFirmLoadingViewModel> weak = weak_from_this();
    digitalSignatureClient->fetchDigitalSignature(userCode, [weak, completion](Result<DigitalSignature> result) {
        auto self = weak.lock();
        if (!self) return;
        if (const auto* signature = result.successValue()) {
            // A signature already given leaves nothing to ask, so the prompt is passed on only
            // when the flag is false.
            if (signature->hasDigitalSignature) return completion(std::monostate{});
            return completion(*signature);
        }
        // With the defaults, the first failure finds 0 < 1, raises the count to 1 and asks again;
        // a second failure finds 1 < 1 false and ends with nothing. That makes two requests at
        // most.
        if (self->currentAttempt < self->maxRetryAttempts) {
            ++self->currentAttempt;
            return self->fetchDigitalSignature(completion);
        }
        completion(std::monostate{});
    });
}

// Follows the same retry pattern as fetchDigitalSignature and uses the same counter. Since
// loadDigitalFirm picks one route per load, the two do not compete for attempts within it.
void ZVDigitalFirmLoadingViewModel::requestContract(std::function<void(ZVDigitalFirmOutcome)> completion) {
    if (!digitalFirmClient) return completion(std::monostate{});
    std::weak_ptr<ZVDigitalFirmLoadingViewModel> weak = weak_from_this();
    digitalFirmClient->requestContract({userCode}, [weak, completion](ZVDigitalFirmResult result) {
        auto self = weak.lock();
        if (!self) return;
        if (const auto* model = std::get_if<ZVDigitalFirmModel>(&result)) {
            // A decoded reply is final even without a link: a code other than 2 means nothing to
            // sign and is not tried again. Only the failure text, the variant's other alternative,
            // leads to the retry below.
            if (auto link = model->contractLink()) return completion(*link);
            return completion(std::monostate{});
        }
        if (self->currentAttempt < self->maxRetryAttempts) {
            ++self->currentAttempt;
            return self->requestContract(completion);
        }
        completion(std::monostate{});
    });
}

void ZVDigitalFirmLoadingViewModel::trackOpenButton(const std::string& label) {
    if (analytics)
        analytics("select_content",
                  {{"content_type", "update contract"}, {"category", "login"}, {"action", "click"}, {"label", label}});
}

// Builds the view in a fixed order: subviews first, since the constraints refer to them, then the
// texts, which are written into the labels and the button. This cannot move into a constructor,
// because addSubviews calls shared_from_this, which needs the view to be owned by a shared pointer
// already. The texts set here are the ones a plain contract link is shown with; a gateway prompt
// replaces them.
std::shared_ptr<ZVDigitalFirmView> ZVDigitalFirmView::make() {
    auto view = sdk::View::make<ZVDigitalFirmView>();
    view->addSubviews();
    view->setupConstraints();
    view->setTitleText(profileText("alert.digital.firm.title"));
    view->setDescriptionText(profileText("alert.digital.firm.description"));
    view->setOpenButtonText(profileText("alert.digital.firm.title.button"));
    view->setWarningText("");
    view->setShowWarningView(false);
    return view;
}

void ZVDigitalFirmView::addSubviews() {
    using namespace zv_digital_firm_loading;
    setBackgroundColor(sdk::Color::whiteColor());
    contentView = sdk::View::make<sdk::View>();
    contentView->accessibilityIdentifier = std::string(contentIdentifier);
    contentView->setBackgroundColor(sdk::Color::whiteColor());
    contentView->setCornerRadius(4);
    // The card stays hidden behind the spinner until revealCard, so a step that ends with nothing
    // to sign never shows it.
    contentView->setHidden(true);
    titleLabel = sdk::View::make<sdk::Label>();
    titleLabel->textColor = highlight();
    titleLabel->font = titleFont();
    titleLabel->numberOfLines = 0;
    titleLabel->textAlignment = sdk::TextAlignment::left;
    // The design system's icon button, standard default, with the icon set's icon 241.
    auto close = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    // The concrete button type is needed for this call alone; afterwards the button is kept
    // through the base type, like the open button. If the icon is not found, configure is skipped.
    if (auto icon = VizDSIcons::icon(241)) close->configure(std::string(icon->rawValue()));
    closeButton = close;
    closeButton->accessibilityIdentifier = std::string(closeIdentifier);
    lineTopView = sdk::View::make<sdk::View>();
    lineTopView->setBackgroundColor(lowEmphasis());
    descriptionLabel = sdk::View::make<sdk::Label>();
    descriptionLabel->textColor = highEmphasis();
    descriptionLabel->font = bodyFont();
    descriptionLabel->numberOfLines = 0;
    warningView = sdk::View::make<sdk::View>();
    warningView->setBackgroundColor(primary());
    warningView->setCornerRadius(16);
    warningLabel = sdk::View::make<sdk::Label>();
    warningLabel->textColor = highEmphasis();
    warningLabel->font = bodyFont();
    warningLabel->numberOfLines = 0;
    lineBottomView = sdk::View::make<sdk::View>();
    lineBottomView->setBackgroundColor(lowEmphasis());
    openButton = sdk::Button::make(sdk::Button::Type::system);
    openButton->accessibilityIdentifier = std::string(openIdentifier);
    openButton->setTitleColor(highlight());
    openButton->setBackgroundColor(primary());
    openButton->setCornerRadius(4);
    openButton->titleLabel()->font = buttonFont();
    loadingIndicator = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
    loadingIndicator->accessibilityIdentifier = std::string(loadingIdentifier);
    loadingIndicator->startAnimating();
    // The list type is spelled out because the elements are pointers to different classes, from
    // which a bare braced list could not deduce one type. Turning the mask translation off keeps
    // automatic constraints from clashing with those of setupConstraints.
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{contentView, loadingIndicator}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        addSubview(v);
    }
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{
             titleLabel, closeButton, lineTopView, descriptionLabel, warningView, lineBottomView, openButton}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        contentView->addSubview(v);
    }
    // The label is handled apart from the loop because it belongs inside warningView, whose height
    // follows from the label's text plus its insets.
    warningLabel->translatesAutoresizingMaskIntoConstraints = false;
    warningView->addSubview(warningLabel);
    // The actions are stored in buttons that the view owns, so a strong capture would form a cycle
    // and keep the view alive. With weak ones, a tap after the view or its delegate has gone does
    // nothing.
    std::weak_ptr<ZVDigitalFirmView> weak = std::static_pointer_cast<ZVDigitalFirmView>(shared_from_this());
    openButton->addAction(
        [weak](sdk::Control&) {
            auto self = weak.lock();
            if (auto d = self ? self->delegate.lock() : nullptr) d->digitalFirmViewDidTapOpen();
        },
        sdk::ControlEvent::touchUpInside);
    closeButton->addAction(
        [weak](sdk::Control&) {
            auto self = weak.lock();
            if (auto d = self ? self->delegate.lock() : nullptr) d->digitalFirmViewDidTapClose();
        },
        sdk::ControlEvent::touchUpInside);
}

// Must run after addSubviews, as the anchors belong to views made there. The card has no fixed
// height: the vertical chain from the title through the lines and texts to the open button sets
// it, so longer texts make it grow around its centre.
void ZVDigitalFirmView::setupConstraints() {
    auto c = contentView;
    // Two alternatives for the top of the bottom line, and only the second is activated below. The
    // 32 is measured from the label, not its box: 16 of inset under the label plus 16 of gap under
    // warningView. That matches the 16 used below the description when the warning is hidden.
    lineWarningConstraint = lineBottomView->topAnchor().constraintEqualTo(warningLabel->bottomAnchor(), 32);
    lineDescriptionConstriant = lineBottomView->topAnchor().constraintEqualTo(descriptionLabel->bottomAnchor(), 16);
    sdk::Constraint::activate({
        c->centerYAnchor().constraintEqualTo(centerYAnchor()),
        c->leadingAnchor().constraintEqualTo(leadingAnchor(), 16),
        c->trailingAnchor().constraintEqualTo(trailingAnchor(), -16),
        titleLabel->topAnchor().constraintEqualTo(c->topAnchor(), 24),
        titleLabel->leadingAnchor().constraintEqualTo(c->leadingAnchor(), 16),
        titleLabel->trailingAnchor().constraintEqualTo(closeButton->leadingAnchor(), -16),
        closeButton->topAnchor().constraintEqualTo(c->topAnchor(), 24),
        closeButton->trailingAnchor().constraintEqualTo(c->trailingAnchor(), -16),
        closeButton->widthAnchor().constraintEqualToConstant(48),
        closeButton->heightAnchor().constraintEqualToConstant(48),
        lineTopView->topAnchor().constraintEqualTo(titleLabel->bottomAnchor(), 16),
        lineTopView->leadingAnchor().constraintEqualTo(c->leadingAnchor()),
        lineTopView->trailingAnchor().constraintEqualTo(c->trailingAnchor()),
        lineTopView->heightAnchor().constraintEqualToConstant(1),
        descriptionLabel->topAnchor().constraintEqualTo(lineTopView->bottomAnchor(), 16),
        descriptionLabel->leadingAnchor().constraintEqualTo(c->leadingAnchor(), 16),
        descriptionLabel->trailingAnchor().constraintEqualTo(c->trailingAnchor(), -16),
        warningView->topAnchor().constraintEqualTo(descriptionLabel->bottomAnchor(), 16),
        warningView->leadingAnchor().constraintEqualTo(c->leadingAnchor(), 16),
        warningView->trailingAnchor().constraintEqualTo(c->trailingAnchor(), -16),
        warningLabel->topAnchor().constraintEqualTo(warningView->topAnchor(), 16),
        warningLabel->leadingAnchor().constraintEqualTo(warningView->leadingAnchor(), 16),
        warningLabel->trailingAnchor().constraintEqualTo(warningView->trailingAnchor(), -16),
        warningLabel->bottomAnchor().constraintEqualTo(warningView->bottomAnchor(), -16),
        lineBottomView->leadingAnchor().constraintEqualTo(c->leadingAnchor()),
        lineBottomView->trailingAnchor().constraintEqualTo(c->trailingAnchor()),
        lineBottomView->heightAnchor().constraintEqualToConstant(1),
        openButton->topAnchor().constraintEqualTo(lineBottomView->bottomAnchor(), 16),
        openButton->heightAnchor().constraintEqualToConstant(40),
        openButton->leadingAnchor().constraintEqualTo(c->leadingAnchor(), 16),
        openButton->trailingAnchor().constraintEqualTo(c->trailingAnchor(), -16),
        openButton->bottomAnchor().constraintEqualTo(c->bottomAnchor(), -16),
        loadingIndicator->centerXAnchor().constraintEqualTo(centerXAnchor()),
        loadingIndicator->centerYAnchor().constraintEqualTo(centerYAnchor()),
        lineDescriptionConstriant,
    });
}

void ZVDigitalFirmView::setTitleText(const std::string& text) { titleLabel->setText(text); }
void ZVDigitalFirmView::setDescriptionText(const std::string& text) { descriptionLabel->setText(text); }
void ZVDigitalFirmView::setWarningText(const std::string& text) { warningLabel->setText(text); }
void ZVDigitalFirmView::setOpenButtonText(const std::string& text) { openButton->setTitle(text); }

// Hiding the warning does not remove its constraints, so the bottom line also has to be tied to
// another view for the gap to close. Calling it again with the same value leaves the same
// constraint active.
void ZVDigitalFirmView::setShowWarningView(bool show) {
    showWarningView_ = show;
    warningView->setHidden(!show);
    warningLabel->setHidden(!show);
    if (show) {
        // The old constraint is released before the new one is activated, in both branches. Both
        // fix the top of the same line, so having them active together would ask for two positions
        // at once.
        sdk::Constraint::deactivate({lineDescriptionConstriant});
        sdk::Constraint::activate({lineWarningConstraint});
    } else {
        sdk::Constraint::deactivate({lineWarningConstraint});
        sdk::Constraint::activate({lineDescriptionConstriant});
    }
}

// Replaces the white waiting screen with black at 0.6 opacity, so the card stands out over what
// lies behind. Callers set the texts first, so the card does not appear with the wrong ones.
void ZVDigitalFirmView::revealCard() {
    setBackgroundColor(sdk::Color{0, 0, 0, 0.6});
    contentView->setHidden(false);
    loadingIndicator->stopAnimating();
}

// The stored user name serves as the user code, so a name that is not a whole number ends the load
// before any request.
ZVDigitalFirmLoadingViewController::ZVDigitalFirmLoadingViewController()
    : ZVDigitalFirmLoadingViewController(std::make_shared<ZVDigitalFirmLoadingViewModel>(
          std::make_shared<ZVDigitalFirmClient>(),
          std::make_shared<GraphQLDigitalSignatureClient>(VizGraphQLClient::VizGraphQLClient::shared()), standardEventLogger(),
          ZVPersistencyCoordinator::string(ZVPersistencyKey::userName).value_or(""),
          ZVDigitalFirmLoadingViewModel::standardGetUser())) {}

ZVDigitalFirmLoadingViewController::ZVDigitalFirmLoadingViewController(std::shared_ptr<DigitalFirmLoadingViewModelProtocol> viewModel)
    : viewModel(std::move(viewModel)) {}

// The token is set in viewDidLoad, so a controller whose view was never loaded has nothing to
// remove. The observer holds the controller weakly, which lets this destructor run while it is
// still registered.
ZVDigitalFirmLoadingViewController::~ZVDigitalFirmLoadingViewController() {
    if (foreground_) sdk::NotificationCenter::defaultCenter().removeObserver(foreground_);
}

// The view holds its delegate weakly, so the controller can own the view without a cycle. The
// controller itself must be owned by a shared pointer before its view loads, because of
// shared_from_this.
void ZVDigitalFirmLoadingViewController::loadView() {
    digitalFirmView = ZVDigitalFirmView::make();
    digitalFirmView->accessibilityIdentifier = std::string(identifier);
    digitalFirmView->delegate = std::static_pointer_cast<ZVDigitalFirmLoadingViewController>(shared_from_this());
    setView(digitalFirmView);
}

void ZVDigitalFirmLoadingViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    std::weak_ptr<ZVDigitalFirmLoadingViewController> weak =
        std::static_pointer_cast<ZVDigitalFirmLoadingViewController>(shared_from_this());
    // Registered before the load starts, so the observer is in place by the time a link can be
    // opened.
    foreground_ = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(sdk::Application::willEnterForegroundNotification), nullptr, nullptr,
        [weak](const sdk::Notification&) {
            if (auto self = weak.lock()) self->appWillEnterForeground();
        });
    if (!viewModel) return finish();
    // The outcome may come on any queue, so the two show methods move to the main queue themselves
    // before touching the card. An outcome that holds neither a prompt nor a link falls through to
    // finish.
    viewModel->loadDigitalFirm([weak](ZVDigitalFirmOutcome outcome) {
        auto self = weak.lock();
        if (!self) return;
        if (const auto* signature = std::get_if<DigitalSignature>(&outcome)) return self->showDigitalSignature(*signature);
        if (const auto* link = std::get_if<std::string>(&outcome)) return self->showDigitalFirmLink(*link);
        self->finish();
    });
}

// The shared exit for nothing to sign, a link that may not be opened, the close button and the
// return from the signing page. It does nothing once the delegate has gone.
void ZVDigitalFirmLoadingViewController::finish() {
    if (auto d = delegate.lock()) d->digitalFirmLoadingDidFinish();
}

// Coming back to the foreground before the open button was tapped changes nothing, so the user can
// leave the application and still find the card waiting.
void ZVDigitalFirmLoadingViewController::appWillEnterForeground() {
    if (alreadyShowed) finish();
}

void ZVDigitalFirmLoadingViewController::showDigitalSignature(const DigitalSignature& signature) {
    std::weak_ptr<ZVDigitalFirmLoadingViewController> weak =
        std::static_pointer_cast<ZVDigitalFirmLoadingViewController>(shared_from_this());
    // The prompt is captured by value: the reference points into the outcome held by the load's
    // callback, which may be gone by the time this block runs.
    sdk::DispatchQueue::main().async([weak, signature] {
        auto self = weak.lock();
        if (!self) return;
        self->digitalFirmLink = signature.url;
        auto card = self->digitalFirmView;
        card->setTitleText(signature.title);
        card->setDescriptionText(signature.description);
        card->setOpenButtonText(signature.button);
        card->setWarningText(signature.panel);
        // Only the gateway's prompt has a panel text, so this is the one place that turns the
        // warning on. It comes before revealCard, so the card is first seen in its final layout.
        card->setShowWarningView(true);
        card->revealCard();
        self->isDigitalSignaturePopUp = true;
        self->digitalSignatureButtonText = signature.button;
    });
}

// Only the link is stored, and the card keeps the standard texts from make with the warning
// hidden. Clearing the pop-up flag keeps a tap on this card from being tracked.
void ZVDigitalFirmLoadingViewController::showDigitalFirmLink(const std::string& link) {
    std::weak_ptr<ZVDigitalFirmLoadingViewController> weak =
        std::static_pointer_cast<ZVDigitalFirmLoadingViewController>(shared_from_this());
    sdk::DispatchQueue::main().async([weak, link] {
        auto self = weak.lock();
        if (!self) return;
        self->digitalFirmLink = link;
        self->digitalFirmView->revealCard();
        self->isDigitalSignaturePopUp = false;
    });
}

bool ZVDigitalFirmLoadingViewController::isOpenableLink(const std::string& link) {
    // A secure address, or a plain one of a host the run's settings name (never on a phone).
    auto url = sdk::URL::fromString(link);
    // The order of the checks matters: the address and its host are optionals, and each is tested
    // before it is dereferenced.
    return url && url->host() && !url->host()->empty() && sdk::isSecureTransport(*url);
}

// The tap is tracked for a gateway prompt only, with that prompt's button text as the label.
// Without a live delegate the link is not opened, since nobody could be told that the step has
// ended.
void ZVDigitalFirmLoadingViewController::digitalFirmViewDidTapOpen() {
    if (isDigitalSignaturePopUp && viewModel) viewModel->trackOpenButton(digitalSignatureButtonText);
    // Set before the application is left, so that appWillEnterForeground finishes the step when
    // the user returns from the signing page.
    alreadyShowed = true;
    if (!delegate.lock()) return;
    // Only a secure address leaves the application; anything else ends the step.
    if (!isOpenableLink(digitalFirmLink)) return finish();
    sdk::URLOpener::shared().open(digitalFirmLink);
}

void ZVDigitalFirmLoadingViewController::digitalFirmViewDidTapClose() { finish(); }

}  // namespace Zadovov::profile
