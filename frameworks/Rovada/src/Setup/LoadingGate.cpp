// LoadingGate.cpp — the gate scene, the framework's own remote keys and its static texts.
#include <Rovada/LoadingGate.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>
#include <sdk/ui/Navigation.h>

#include <Rovada/DependencyContainer.h>
#include <Rovada/RovadaInterface.h>
#include <Rovada/RovadaServices.h>
#include <Rovada/UserData.h>

#include "Setup/AsciiCase.h"

namespace Rovada {

// Decides which home the user lands on while a loading screen is shown, and supplies the
// framework's remote keys and some localized texts. When its view is set up, the controller asks
// the interactor for content; for a configured brand other than zodod, or none, the interactor
// goes straight to the plain home. Otherwise the disclosure flag in the content either ends there
// too or starts a second request, whose success leads to the zizo home. Answers reach the
// interactor on the main queue, and the presenter passes them to the view or to the coordinator,
// which replaces the loading screen. A failed request shows an error whose retry begins again with
// the content.
RovadaCore::ToggleKey toggleKey(MDFeatureToggle toggle) {
    return RovadaCore::ToggleKey(toggle == MDFeatureToggle::showChatbotBanner ? "md_show_banner_chatbot"
                                                                              : "md_new_banners_component");
}

// A two-way choice: whatever is not chatbotBannerImageURL gets the base URL key, so a third
// enumerator needs a branch of its own.
RovadaCore::ToggleKey toggleKey(MDRemoteValue value) {
    return RovadaCore::ToggleKey(value == MDRemoteValue::chatbotBannerImageURL ? "md_chatbot_banner_url"
                                                                               : "md_chatbot_base_url");
}

Localize::KeyboardOnboarding::FullAccessDialogBody Localize::KeyboardOnboarding::fullAccessDialogBody() {
    // The body is one sentence cut in three, to be joined in this order. The spaces at the cuts
    // belong to the outer pieces, so a changed translation must keep the trailing space of the
    // first and the leading space of the third. The arguments are Portuguese, English, Spanish.
    return {localized("Ao ativar o Teclado Zodod, uma mensagem sobre a possível coleta de informações será exibida, "
                      "mas não se preocupe, a Zodod ",
                      "When activating the Zodod Keyboard, a message about the possible collection of information "
                      "will be displayed, but don't worry, Zodod ",
                      "Al activar el Teclado Zodod, se mostrará un mensaje sobre la posible recopilación de "
                      "información, pero no te preocupes, Zodod "),
            localized("não coleta", "does not collect", "no recopila"),
            localized(" nenhum texto que você digita ou informações existente em seu celular.\n\nÉ um padrão de todo "
                      "celular alertar sobre a possível coleta de informações quando se habilita qualquer tipo de "
                      "teclado.",
                      " any text you type or existing information on your cell phone.\n\nIt is a standard of every "
                      "cell phone to warn about the possible collection of information when any type of keyboard is "
                      "enabled.",
                      " ningún texto que escribas o información existente en tu celular.\n\nEs un estándar de todo "
                      "celular advertir sobre la posible recolección de información cuando se habilita cualquier "
                      "tipo de teclado.")};
}

std::string Localize::Onboarding::stepVideoPath(int step) {
    const auto brand = BrandProviding().brand();
    // The result must match a video's name exactly. Step 2 in English gives the lower-cased brand
    // followed by "_onboarding_animation_step_2_EN". With no brand configured, BrandProviding
    // makes it the zodod video.
    return ascii::lower(RovadaCore::brand::rawValue(brand)) + "_onboarding_animation_step_" + std::to_string(step) + "_" +
           localized("BR", "EN", "ES");
}

void from_json(const nlohmann::json& json, ZizoFeatureFlags& out) {
    sdk::json::require(json, "zizoMyDisclosure", out.zizoMyDisclosure);
}
void from_json(const nlohmann::json& json, ZizoConfiguration& out) { sdk::json::require(json, "featureFlags", out.featureFlags); }
// The types sit one level off their names: this one is the value of "settings", and its country
// member is a ZizoConfiguration. The flag is therefore read from settings, country, featureFlags,
// zizoMyDisclosure.
void from_json(const nlohmann::json& json, CountryConfiguration& out) { sdk::json::require(json, "country", out.country); }
void from_json(const nlohmann::json& json, LoadingResponse& out) { sdk::json::require(json, "settings", out.settings); }

void LoadingCoordinator::navigate(LoadingGateDestination destination) {
    auto controller = viewController.lock();
    // The controller is held weakly, so an answer that arrives after the screen has gone leads
    // nowhere.
    if (!controller) return;
    auto navigation = controller->navigationController();
    if (!navigation) {
        // Nowhere to lead: say so rather than leave a stopped spinner on screen.
        if (auto view = std::dynamic_pointer_cast<LoadingViewing>(controller)) {
            const auto texts = FailureTexts::general();
            view->showError(texts.title, texts.message);
        }
        return;
    }
    // The id comes from RovadaServices, not from the one given to the interactor. A text that does
    // not parse as a decimal becomes 0.
    const auto userId = parseDecimal(RovadaServices::userID.get()).value_or(0);
    std::vector<std::shared_ptr<sdk::ViewController>> stack;
    for (const auto& element : navigation->viewControllers()) {
        // Loading screens are dropped from the stack, so going back from home cannot land on one
        // and start the requests again. A stack of [start, loading] becomes [start, home], set in
        // one step.
        if (!std::dynamic_pointer_cast<LoadingViewController>(element)) stack.push_back(element);
    }
    stack.push_back(RovadaInterface::makeHome(destination == LoadingGateDestination::zizoHome, userId));
    navigation->setViewControllers(stack, false);
}

void LoadingPresenter::present(const sdk::Error& /*error*/, bool noInternet) {
    auto target = view.lock();
    if (!target) return;
    // The error's own text is not shown; only the kind of failure chooses between the two standard
    // messages.
    const auto texts = noInternet ? FailureTexts::noConnection() : FailureTexts::general();
    target->showError(texts.title, texts.message);
}

void LoadingPresenter::showLoading() {
    if (auto target = view.lock()) target->showLoading();
}

void LoadingPresenter::hideLoading() {
    if (auto target = view.lock()) target->hideLoading();
}

void LoadingPresenter::navigate(LoadingGateDestination destination) { coordinator->navigate(destination); }

void LoadingWorker::fetchContent(std::int64_t /*userId*/, ContentCompletion completion) {
    auto adapter = std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault());
    // The callback holds the adapter, which is otherwise a local that would be gone when this
    // method returns, before the answer arrives. The request is built without the user id.
    adapter->request<RovadaCore::NestedDataResponse<LoadingResponse>>(
        LoadingRequest(), [adapter, completion = std::move(completion)](auto result) mutable {
            // The completion touches views and the navigation stack, so it is moved to the main
            // queue whichever thread the adapter answers on.
            sdk::DispatchQueue::main().async([completion, result = std::move(result)] { completion(result); });
        });
}

void LoadingWorker::fetchTabs(std::int64_t /*userId*/, TabsCompletion completion) {
    auto adapter = std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault());
    // Same lifetime and queue rules as in fetchContent.
    adapter->request<RovadaCore::NestedDataResponse<ContentResponse>>(
        ContentRequest(), [adapter, completion = std::move(completion)](auto result) mutable {
            sdk::DispatchQueue::main().async([completion, result = std::move(result)] { completion(result); });
        });
}

bool LoadingInteractor::mainBrandOrLeave() {
    // An unset brand does not equal zodod, so it leaves as well. False means the navigation has
    // already been asked for, and the caller must return without starting anything.
    if (RovadaServices::configuredBrand() == RovadaCore::Brand::zodod) return true;
    presenter->navigate(LoadingGateDestination::home);
    return false;
}

namespace {
bool isNoInternet(const RovadaCore::HttpRequestError& error) {
    // The adapter error is checked first because a request can fail for other reasons; those count
    // as a general failure.
    return error.adapterError() && error.adapterError()->kind() == RovadaCore::HttpAdapterError::Case::noInternet;
}

// The completion of a request: with the interactor still there, the loading ends, then a failure
// is shown (as a lost connection or not) and a success goes on to `next`.
template <class Next>
auto whenAnswered(const std::shared_ptr<LoadingInteractor>& interactor, Next next) {
    // Weak, so that a pending request does not keep a closed screen's interactor alive. If it is
    // gone, the answer is dropped without any navigation.
    return [weakSelf = std::weak_ptr<LoadingInteractor>(interactor), next = std::move(next)](auto result) {
        auto self = weakSelf.lock();
        if (!self) return;
        self->presenter->hideLoading();
        if (!result) {
            self->presenter->present(result.error().asError(), isNoInternet(result.error()));
            return;
        }
        // The reference is valid for the whole call because the locked pointer above is still
        // held.
        next(*self, result.value());
    };
}
}  // namespace

void LoadingInteractor::fetchContent() {
    // Checked before the spinner starts, since leaving makes no request and nothing would stop it.
    if (!mainBrandOrLeave()) return;
    presenter->showLoading();
    service->fetchContent(userId, whenAnswered(shared_from_this(), [](LoadingInteractor& self, const auto& content) {
        // The first answer has already hidden the spinner at this point; fetchTabs shows it again
        // for the second request.
        if (content.data.settings.country.featureFlags.zizoMyDisclosure) {
            self.fetchTabs();
        } else {
            self.presenter->navigate(LoadingGateDestination::home);
        }
    }));
}

void LoadingInteractor::fetchTabs() {
    // Checked again because the configured brand can change while the content request is under
    // way.
    if (!mainBrandOrLeave()) return;
    presenter->showLoading();
    // The tabs themselves are not used here: a successful answer alone opens the zizo home.
    service->fetchTabs(userId, whenAnswered(shared_from_this(), [](LoadingInteractor& self, const auto&) {
        self.presenter->navigate(LoadingGateDestination::zizoHome);
    }));
}

std::shared_ptr<ErrorView> LoadingViewController::errorView() {
    // Made on first use, so that hierarchy, constraints and configuration share one view whichever
    // asks first.
    if (!errorView_) errorView_ = makeView<ErrorView>();
    return errorView_;
}

std::shared_ptr<sdk::ActivityIndicatorView> LoadingViewController::activityIndicatorView() {
    if (!activityIndicatorView_) {
        activityIndicatorView_ = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
    }
    return activityIndicatorView_;
}

void LoadingViewController::buildViewHierarchy() {
    view()->setBackgroundColor(sdk::Color::white(1));
    view()->addSubview(activityIndicatorView());
    // Added after the indicator so that it lies above it; with its white background it covers the
    // spinner when shown.
    view()->addSubview(errorView());
}

void LoadingViewController::setupConstraints() {
    auto safe = view()->safeAreaLayoutGuide();
    anchor(*errorView(), safe->topAnchor(), safe->leadingAnchor(), safe->bottomAnchor(), safe->trailingAnchor());
    anchorCenterXTo(*activityIndicatorView(), *view());
    anchorCenterYTo(*activityIndicatorView(), *view());
}

void LoadingViewController::setupAdditionalConfiguration() {
    auto error = errorView();
    error->setHidden(true);
    error->setBackgroundColor(sdk::Color::white(1));
    // Needed for views placed by constraints: otherwise their autoresizing masks would add
    // constraints that conflict with the anchors.
    error->translatesAutoresizingMaskIntoConstraints = false;
    error->delegate = std::dynamic_pointer_cast<ErrorViewDelegate>(shared_from_this());
    activityIndicatorView()->translatesAutoresizingMaskIntoConstraints = false;
    // Must stay last. The interactor may show the spinner or navigate away within this very call,
    // so the error view has to be hidden and connected by then.
    interactor()->fetchContent();
}

void LoadingViewController::showLoading() {
    errorView()->setHidden(true);
    activityIndicatorView()->startAnimating();
}

void LoadingViewController::hideLoading() { activityIndicatorView()->stopAnimating(); }

void LoadingViewController::showError(const std::string& title, const std::string& message) {
    // The coordinator can report an error without a hideLoading before it, so the spinner is
    // stopped here too.
    activityIndicatorView()->stopAnimating();
    auto error = errorView();
    error->titleLabel->setText(title);
    error->messageLabel->setText(message);
    // Revealed only after both texts are set, so a previous message is not shown again.
    error->setHidden(false);
}

void LoadingViewController::onTryAgainClicked() {
    // Hidden here as well as in showLoading, because the interactor may leave for home without
    // showing the loading state. The retry repeats the content request even when it was the tabs
    // that failed.
    errorView()->setHidden(true);
    interactor()->fetchContent();
}

std::shared_ptr<sdk::ViewController> LoadingFactory::make(std::int64_t userId, std::shared_ptr<LoadingWorking> worker) {
    // A null worker means the real requests; passing another replaces both of them.
    if (!worker) worker = std::make_shared<LoadingWorker>();
    auto coordinator = std::make_shared<LoadingCoordinator>();
    auto presenter = std::make_shared<LoadingPresenter>(coordinator);
    auto interactor = std::make_shared<LoadingInteractor>(presenter, worker, userId);
    auto controller = std::make_shared<LoadingViewController>(interactor);
    // Set last and held weakly, as the controller already depends on the interactor and the
    // presenter behind it.
    presenter->view = std::static_pointer_cast<LoadingViewing>(controller);
    coordinator->viewController = controller;
    return controller;
}

}  // namespace Rovada
