// SpecialMagazineScene.cpp — the special magazine's request, page and cart message.
#include <Duridi/SpecialMagazineScene.h>

#include <cctype>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>
#include <sdk/web/UserContentController.h>

#include <VizDS/VizDS.h>

#include <Duridi/HomeAnalytics.h>
#include <Duridi/HomeZIZOViewController.h>
#include <Duridi/Localize.h>
#include <Duridi/MagazineDetailRecords.h>

#include "../Home/HomeSupport.h"

namespace Duridi {

namespace {
// Fetches the special magazine, shows its page in a web view, and passes a cart id sent by that
// page to the shopping cart delegate. The screen asks the interactor for the magazine as its view
// loads; the interactor reads the shared configuration, calls the service, and hands the outcome
// to the presenter, which drives the screen through a weak pointer. Page messages take the
// opposite way: the forwarder hands them to the screen, which checks where they came from before
// the interactor sees them. The origin stored when the page is loaded links the two paths, so
// until a magazine has been displayed no message gets through.
class LoadTask final : public RovadaCore::PerformanceTaskIdentifierConvertible {
public:
    std::string taskIdentifier() const override { return "Digital Magazine - Special Magazine - Load"; }
};

// Forwards the page's messages to the screen without keeping the screen alive.
class MessageForwarder final : public sdk::ScriptMessageHandler {
public:
    explicit MessageForwarder(std::weak_ptr<SpecialMagazineViewController> screen) : screen_(std::move(screen)) {}
    void userContentController(const std::shared_ptr<sdk::UserContentController>&, const sdk::ScriptMessage& message) override {
        if (auto screen = screen_.lock()) screen->userContentController(message);
    }

private:
    std::weak_ptr<SpecialMagazineViewController> screen_;
};
}  // namespace

// The query needs plain values, so gaps are filled here: a configuration without a segmentation
// level is sent as -1, and the numeric user id becomes text because the query writes it as a
// quoted string.
SpecialMagazineRequest::SpecialMagazineRequest(const DuridiConfiguration& configuration)
    : userId(std::to_string(configuration.userId)), cycle(configuration.cycle),
      language(RovadaCore::language::countryCode(configuration.language)),
      segmentationLevel(configuration.segmentationLevel.value_or(-1)) {
    brand = std::string(RovadaCore::brand::rawValue(configuration.target));
    // The brand goes into the query in capitals, so a raw value of "abc" is sent as ABC. The cast
    // to unsigned char is needed because toupper is undefined for negative char values.
    for (auto& c : brand) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// Builds the JSON body by hand, so the quotes are escaped twice: what the source writes as \\\"
// reaches the body as \", and JSON decoding turns that into the plain quote GraphQL expects.
// Language and user id pass through escapedStringLiteral because they sit inside such quotes; the
// brand has none, which is why asURLRequest checks it first. The fields named at the end are what
// the server is asked to return for the magazine.
std::string SpecialMagazineRequest::query() const {
    return "{\"query\": \"query { specialMagazine(brand: " + brand + ", segmentationLevel: " + std::to_string(segmentationLevel) +
           ", eventName: \\\"especialPresentes\\\", language: \\\"" + Gateway::escapedStringLiteral(language) +
           "\\\", shopId: \\\"\\\", userId: \\\"" + Gateway::escapedStringLiteral(userId) + "\\\", cycle: " +
           std::to_string(cycle) + ") { id cycle year fullCycle name viewUrl viewShopUrl downloadUrl coverUrl } }\"}";
}

std::optional<sdk::URLRequest> SpecialMagazineRequest::asURLRequest() const {
    // The brand is written bare into the query: one that is no plain name could change what it asks.
    if (!Gateway::isPlainName(brand)) return std::nullopt;
    return DuridiGraphQLRequest::asURLRequest();
}

// The magazine sits under its own key inside the response's data object; fetchSpecialMagazine
// wraps this type in NestedDataResponse, and the interactor then reads data.specialMagazine.
void from_json(const nlohmann::json& json, SpecialMagazineResponse& out) {
    sdk::json::detail::checkObject(json);
    sdk::json::require(json, "specialMagazine", out.specialMagazine);
}

// The text follows the current language. The unavailable case alone adds the error code, so a code
// of 404 ends the sentence with " (404)".
std::string SpecialMagazineError::errorDescription() const {
    switch (value) {
        case Case::missingConfiguration:
            return Localize::choose("Desculpe, não foi possivel carregar as revistas", "Sorry, unable to load magazines",
                                    "Lo sentimos, no se pueden cargar las revistas");
        case Case::magazineUnavailable:
            return Localize::choose("Não encontramos uma revista nesse momento para você.",
                                    "We could not find a magazine for you right now.",
                                    "No encontramos una revista para ti en este momento.") +
                   " (" + std::to_string(code) + ")";
        case Case::unableToDecodeMessage:
            return Localize::choose("Não foi possivel carregar.", "It could not be loaded.", "No se pudo cargar.");
    }
    // Reached when value holds none of the enumerators above; the switch has no default.
    return {};
}

void SpecialMagazineService::fetchSpecialMagazine(const DuridiConfiguration& configuration,
                                                  std::function<void(SpecialMagazineResult)> completion) {
    SpecialMagazineRequest request(configuration);
    // The completion is held through a shared pointer, so the two nested callbacks pass on one
    // function object and not copies of it.
    auto shared = std::make_shared<std::function<void(SpecialMagazineResult)>>(std::move(completion));
    adapter->request<RovadaCore::NestedDataResponse<SpecialMagazineResponse>>(request, [shared](SpecialMagazineResult result) {
        // The result is moved to the heap so that it outlives this callback; the block queued
        // below runs later and takes it from there.
        auto moved = std::make_shared<SpecialMagazineResult>(std::move(result));
        // The completion ends up changing views, so it is run on the main queue whatever thread
        // the adapter answers on.
        sdk::DispatchQueue::main().async([shared, moved] {
            if (*shared) (*shared)(std::move(*moved));
        });
    });
}

// Both a usable page address and a living screen are needed; without either, nothing is displayed
// and the title stays as it was.
void SpecialMagazinePresenter::present(const Magazine& magazine) {
    auto url = detail::validURL(magazine.viewUrl);
    auto screen = view.lock();
    if (!url || !screen) return;
    screen->display(magazine.name, *url);
}
void SpecialMagazinePresenter::present(const SpecialMagazineError& error) {
    if (auto screen = view.lock()) screen->displayError(error.errorDescription());
}
void SpecialMagazinePresenter::startLoading() {
    if (auto screen = view.lock()) screen->startLoading();
}
void SpecialMagazinePresenter::stopLoading() {
    if (auto screen = view.lock()) screen->stopLoading();
}
void SpecialMagazinePresenter::presentCreatedCart(const std::string& createdCartId) {
    if (auto screen = view.lock()) screen->display(createdCartId);
}

// The missing configuration is reported before startLoading, so that path has no loading state to
// undo. Otherwise startLoading is matched by stopLoading in the callback, on success and on
// failure alike.
void SpecialMagazineInteractor::fetchMagazine() {
    const auto configuration = DuridiSettings::shared().configuration;
    if (!configuration) {
        presenter_->present(SpecialMagazineError{SpecialMagazineError::Case::missingConfiguration});
        return;
    }
    presenter_->startLoading();
    auto task = detail::startTask(dependencies_->performanceTracker(), LoadTask());
    // The request may outlast the screen. A weak pointer lets the interactor go meanwhile, while
    // the performance task is captured strongly so that it can still be closed.
    std::weak_ptr<SpecialMagazineInteractor> weak = shared_from_this();
    service_->fetchSpecialMagazine(*configuration, [weak, task](SpecialMagazineResult result) {
        auto self = weak.lock();
        // Loading ends before the result is examined, so the indicator is already stopped when the
        // page or the error dialog comes up.
        if (self) self->presenter_->stopLoading();
        if (!result) {
            // Failures are reported to the task even when the interactor is gone; just the dialog
            // depends on it.
            if (task) task->reportError(result.error().asError(), "fetchSpecialMagazine");
            if (self) {
                self->presenter_->present(
                    SpecialMagazineError{SpecialMagazineError::Case::magazineUnavailable, result.error().asError().code});
            }
        } else if (self) {
            const auto& magazine = result.value().data.specialMagazine;
            self->presenter_->present(magazine);
            if (auto analytics = self->dependencies_->analyticsTracker()) {
                analytics->track(MagazineDetailAnalytics::view(magazine, "special"));
                analytics->track(MagazineDetailAnalytics::screenView(magazine, "special"));
            }
        }
        // Runs after both outcomes and outside the check on self, so a measurement that was
        // started is also ended when the user has left the screen.
        if (task) task->leave();
    });
}

// An empty optional means the page sent something other than text, and the user gets an error; any
// string, whatever its content, is passed on as the cart id.
void SpecialMagazineInteractor::didReceive(const std::optional<std::string>& message) {
    if (!message) {
        presenter_->present(SpecialMagazineError{SpecialMagazineError::Case::unableToDecodeMessage});
        return;
    }
    presenter_->presentCreatedCart(*message);
}

SpecialMagazineViewController::SpecialMagazineViewController(std::shared_ptr<SpecialMagazineInteracting> interactor)
    : RovadaCore::VIPViewController<SpecialMagazineInteracting>(std::move(interactor)),
      webView(std::make_shared<sdk::WebView>()) {
    activityIndicatorView->color = VizDS::VizColors::lowEmphasis();
    activityIndicatorView->hidesWhenStopped = true;
}

// The fetch starts after the base class has done its own loading step, because the answer is shown
// on this screen's views.
void SpecialMagazineViewController::viewDidLoad() {
    RovadaCore::VIPViewController<SpecialMagazineInteracting>::viewDidLoad();
    interactor()->fetchMagazine();
}

void SpecialMagazineViewController::buildViewHierarchy() {
    // shared_from_this needs an owning shared pointer, so the handler is registered here and not
    // in the constructor. The weak pointer also breaks a cycle: the screen owns the web view,
    // whose controller is given the handler.
    std::weak_ptr<SpecialMagazineViewController> weak = std::static_pointer_cast<SpecialMagazineViewController>(shared_from_this());
    if (auto controller = webView->configuration()->userContentController) {
        (void)controller->add(std::make_shared<MessageForwarder>(weak), std::string(messageHandlerName));
    }
    view()->addSubview(webView);
    // Added after the web view so that the indicator is drawn on top of it.
    view()->addSubview(activityIndicatorView);
}

void SpecialMagazineViewController::setupConstraints() {
    auto root = view();
    auto margins = root->layoutMarginsGuide();
    webView->translatesAutoresizingMaskIntoConstraints = false;
    activityIndicatorView->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({
        webView->topAnchor().constraintEqualTo(margins->topAnchor()),
        webView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        webView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        webView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        activityIndicatorView->centerXAnchor().constraintEqualTo(margins->centerXAnchor()),
        activityIndicatorView->centerYAnchor().constraintEqualTo(margins->centerYAnchor()),
    });
}

void SpecialMagazineViewController::setupAdditionalConfiguration() {
    view()->setBackgroundColor(VizDS::VizColors::background());
    navigationItem().largeTitleDisplayMode = sdk::NavigationItem::LargeTitleDisplayMode::never;
}

void SpecialMagazineViewController::displayError(const std::string& error) { present(makeHomeErrorDialog(error), true); }

void SpecialMagazineViewController::display(const std::string& title, const sdk::URL& url) {
    setTitle(title);
    // Remembered before the load begins, so messages from the page can be matched as soon as it
    // runs. A later call replaces the origin, and messages from the earlier page's site are then
    // dropped if it differs.
    pageOrigin_ = sdk::SecurityOrigin::of(url);
    sdk::URLRequest request(url);
    request.timeoutInterval = 60;
    webView->load(request);
}

// Unlike the two-argument display, this one shows nothing: it hands the cart to the delegate,
// which is held weakly, so the cart id is dropped if the delegate has gone.
void SpecialMagazineViewController::display(const std::string& createdCartId) {
    if (auto delegate = shoppingCartDelegate.lock()) delegate->specialMagazineController(shared_from_this(), createdCartId);
}

void SpecialMagazineViewController::userContentController(const sdk::ScriptMessage& message) {
    // A cart is taken only from the magazine's own page, not from a frame or another site it led to.
    if (!message.frameInfo.isMainFrame || !pageOrigin_ || message.frameInfo.securityOrigin != *pageOrigin_) return;
    // A number or an object in the body becomes an empty optional, which didReceive turns into the
    // decoding error.
    interactor()->didReceive(message.body.is_string() ? std::optional(message.body.get<std::string>()) : std::nullopt);
}

// The screen owns the interactor, which is given the presenter and the service; the presenter's
// way back to the screen is weak. The caller must therefore keep the returned screen, as nothing
// built here holds it.
std::shared_ptr<SpecialMagazineViewController> SpecialMagazineFactory::make(
    const std::shared_ptr<DuridiShoppingCartDelegate>& shoppingCartDelegate) {
    auto dependencies = std::make_shared<DependencyContainer>();
    auto service = std::make_shared<SpecialMagazineService>(std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault()));
    auto presenter = std::make_shared<SpecialMagazinePresenter>();
    auto interactor = std::make_shared<SpecialMagazineInteractor>(presenter, service, dependencies);
    auto screen = std::make_shared<SpecialMagazineViewController>(interactor);
    screen->shoppingCartDelegate = shoppingCartDelegate;
    // Set last because the presenter has to exist before the interactor, and the interactor before
    // the screen. Until this line the presenter's calls reach nobody.
    presenter->view = screen;
    return screen;
}

}  // namespace Duridi
