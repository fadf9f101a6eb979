// SaleSummaryScene.cpp — the sale summary: its outcomes, view model, screen, router and factory.
#include "SaleSummaryScene.h"

namespace Tabulo {

namespace S = VizDS::VizSpacing;
using Event = SaleSummaryAnalyticsEvent::Case;

// Reads back the two texts that name() gives, by exact match: "Error" gives Case::error, while
// "error" or an empty string gives nullopt. The literals are written out again in name(), so a
// change there has to be made here too.
std::optional<SaleSummaryAnalyticsScreen> SaleSummaryAnalyticsScreen::fromRawValue(const std::string& raw) {
    if (raw == "Pedidos de mis clientes") return SaleSummaryAnalyticsScreen(Case::saleSummary);
    if (raw == "Error") return SaleSummaryAnalyticsScreen(Case::error);
    return std::nullopt;
}

// Sending the products to the cart has an action of its own; the four registerOrder cases share
// "Register Order" and are told apart by label() alone.
std::string SaleSummaryAnalyticsEvent::action() const {
    return kind == Case::sendOrdersToCart ? "My Clients Orders" : "Register Order";
}

std::optional<std::string> SaleSummaryAnalyticsEvent::label() const {
    switch (kind) {
        case Case::sendOrdersToCart: return "Send Orders to Cart - Click";
        case Case::registerOrderDeepLinking: return "Deep Linking";
        case Case::registerOrderViewOrders: return "View Orders";
        case Case::registerOrderShareMagazine: return "Share Magazine";
        case Case::registerOrderClose: return "Close";
    }
    // Reached only by a value outside the enum, since each declared case returns above. A case
    // added without a label of its own would end here and give nullopt.
    return std::nullopt;
}

// The summary view.

std::shared_ptr<SaleSummaryView> SaleSummaryView::make(std::shared_ptr<const ButtonCreating> buttonFactory,
                                                       std::shared_ptr<const Spacing> spacing,
                                                       std::shared_ptr<const Sizing> sizing,
                                                       std::shared_ptr<const Coloring> colors,
                                                       SaleSummaryPresenter presenter) {
    // The view is built in two steps because addSendProductsButton calls shared_from_this(), which
    // needs a shared_ptr that already owns the object; called from the constructor it would throw
    // std::bad_weak_ptr. The collaborators and the presenter are filled in before the add calls,
    // which read them.
    auto view = std::make_shared<SaleSummaryView>();
    view->buttonFactory_ = std::move(buttonFactory);
    view->spacing_ = std::move(spacing);
    view->sizing_ = std::move(sizing);
    view->colors_ = std::move(colors);
    view->presenter_ = std::move(presenter);
    view->setBackgroundColor(view->colors_->background());
    // These five calls must keep their order: from the second on, each pins its view to the bottom
    // of the view made just before it, so a call moved up would dereference a pointer that is
    // still null.
    view->addInProgressTab();
    view->addHeaderView();
    view->addHighlightedOrderView();
    view->addRememberLabel();
    view->addSendProductsButton();
    return view;
}

void SaleSummaryView::addInProgressTab() {
    inProgressTab_ = std::make_shared<VizDS::Tab>(VizDS::AvailableTheme::base);
    inProgressTab_->insertTab("En Curso");
    // Index 0 is the tab inserted on the line above, so the insertion has to come first.
    inProgressTab_->selectTab(0);
    addSubview(inProgressTab_);
    inProgressTab_->translatesAutoresizingMaskIntoConstraints = false;
    // Head of the vertical chain that runs down to the send button. The tab has a fixed height and
    // spans the full width, without the side spacing the card and the button get.
    activate({inProgressTab_->topAnchor().constraintEqualTo(topAnchor()),
              inProgressTab_->leadingAnchor().constraintEqualTo(leadingAnchor()),
              inProgressTab_->trailingAnchor().constraintEqualTo(trailingAnchor()),
              inProgressTab_->heightAnchor().constraintEqualToConstant(VizDS::VizSizes::medium)});
}

void SaleSummaryView::addHeaderView() {
    headerView_ = SaleSummaryHeaderView::make(presenter_.headerPresenter);
    addSubview(headerView_);
    headerView_->translatesAutoresizingMaskIntoConstraints = false;
    // Neither a height nor a bottom is set: the header's own layout decides how tall it is, and
    // the order card hangs from wherever its bottom falls.
    activate({headerView_->topAnchor().constraintEqualTo(inProgressTab_->bottomAnchor()),
              headerView_->leadingAnchor().constraintEqualTo(leadingAnchor()),
              headerView_->trailingAnchor().constraintEqualTo(trailingAnchor())});
}

void SaleSummaryView::addHighlightedOrderView() {
    highlightedOrderView_ = HighlightedOrderView::make(presenter_.highlightedOrderPresenter);
    addSubview(highlightedOrderView_);
    highlightedOrderView_->translatesAutoresizingMaskIntoConstraints = false;
    // The trailing constant is negative because it is measured from the trailing edge and has to
    // point inwards. With a standard() of 16 the card starts 16 after the leading edge and ends 16
    // before the trailing one, so it is 32 narrower than the view.
    activate({highlightedOrderView_->topAnchor().constraintEqualTo(headerView_->bottomAnchor()),
              highlightedOrderView_->leadingAnchor().constraintEqualTo(leadingAnchor(), spacing_->standard()),
              highlightedOrderView_->trailingAnchor().constraintEqualTo(trailingAnchor(), -spacing_->standard())});
}

void SaleSummaryView::addRememberLabel() {
    rememberLabel_ = std::make_shared<RememberLabel>();
    addSubview(rememberLabel_);
    rememberLabel_->translatesAutoresizingMaskIntoConstraints = false;
    // The one inequality in the chain. The button below is pinned to the bottom of the view, so
    // the height left over has to go somewhere: the gap above this label grows from small()
    // upwards and takes it. An equality here would fix the whole height of the content and could
    // conflict with the height the screen gives.
    activate({rememberLabel_->topAnchor().constraintGreaterThanOrEqualTo(highlightedOrderView_->bottomAnchor(),
                                                                        spacing_->small()),
              rememberLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), spacing_->standard()),
              rememberLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -spacing_->standard())});
}

void SaleSummaryView::addSendProductsButton() {
    sendProductsButton_ = buttonFactory_->createButton("Enviar productos a mi carrito", "Send products to my cart");
    // The view owns the button and the button keeps this action, so a strong pointer in the
    // capture would form a cycle and the view would not be freed. With the weak one, a tap that
    // arrives after the view is gone does nothing.
    std::weak_ptr<SaleSummaryView> weak = std::static_pointer_cast<SaleSummaryView>(shared_from_this());
    sendProductsButton_->addAction([weak](sdk::Control&) {
        auto self = weak.lock();
        if (!self) return;
        // The delegate is looked up at the time of the tap, so it may be set after make() has
        // returned, as SaleSummarySuccessUseCase::showContent does.
        if (auto d = self->delegate.lock()) d->didTapButton(*self->sendProductsButton_);
    }, sdk::ControlEvent::touchUpInside);
    addSubview(sendProductsButton_);
    sendProductsButton_->translatesAutoresizingMaskIntoConstraints = false;
    // Closes the chain: the button is tied both to the label above and to the bottom of the view,
    // and its height is fixed, which leaves the gap above the label as the flexible part.
    activate({sendProductsButton_->topAnchor().constraintEqualTo(rememberLabel_->bottomAnchor(), spacing_->standard()),
              sendProductsButton_->leadingAnchor().constraintEqualTo(leadingAnchor(), spacing_->standard()),
              sendProductsButton_->trailingAnchor().constraintEqualTo(trailingAnchor(), -spacing_->standard()),
              sendProductsButton_->heightAnchor().constraintEqualToConstant(sizing_->semiX()),
              sendProductsButton_->bottomAnchor().constraintEqualTo(bottomAnchor(), -spacing_->standard())});
}

std::shared_ptr<SaleSummaryView> SaleSummaryViewFactory::make(SaleSummaryPresenter presenter) const {
    // The same four collaborators are named in SaleSummarySuccessUseCase::showContent, which
    // builds its view directly; to change one of them for both paths, change it in both places.
    return SaleSummaryView::make(std::make_shared<ButtonFactory>(), std::make_shared<Spacer>(), std::make_shared<Sizer>(),
                                 std::make_shared<Colors>(), std::move(presenter));
}

// The outcomes.

bool SaleSummarySuccessUseCase::canShowContent() const { return associateResult && associateResult->response; }

std::optional<Cycle> SaleSummarySuccessUseCase::cycle() const {
    // The cycle in the association answer comes first. Only when that answer is absent or carries
    // no cycle is the one from the open carts used, and that one may be empty as well.
    if (associateResult && associateResult->response && associateResult->response->consultant.cycle) {
        return associateResult->response->consultant.cycle;
    }
    if (getOpenOrdersResult && getOpenOrdersResult->response) return getOpenOrdersResult->response->consultant.cycle;
    return std::nullopt;
}

SaleSummaryPresenter SaleSummarySuccessUseCase::createPresenter(const Order& order) const {
    // Sums totalPoints over the open carts: two carts of 120 and 80 points give 200. With no
    // open-carts answer, or with an empty list, the sum stays 0 and the summary is still built.
    std::uint64_t inProgress = 0;
    if (getOpenOrdersResult && getOpenOrdersResult->response) {
        for (const auto& open : getOpenOrdersResult->response->openOrders) inProgress += open.totalPoints;
    }
    // Taken once, so that the header and the order card show the same cycle.
    const auto shownCycle = cycle();
    // The points in progress come from the open carts, while the card shows the points of the
    // associated order alone. The item count is the number of entries in regularItems, so three
    // entries give 3.
    return SaleSummaryPresenter{
        SaleSummaryHeaderPresenter{PointsInProgressPresenter(inProgress), shownCycle},
        HighlightedOrderPresenter{OrderPointsPresenter(order.totalPoints), shownCycle, order.createdAt,
                                  static_cast<std::uint64_t>(order.regularItems.size())}};
}

void SaleSummarySuccessUseCase::showContent() const {
    // Guards the dereference of associateResult and its response on the next line, for a caller
    // that did not ask canShowContent() first.
    if (!canShowContent()) return;
    auto presenter = createPresenter(associateResult->response->order);
    if (auto screen = delegate.lock()) {
        auto view = SaleSummaryView::make(std::make_shared<ButtonFactory>(), std::make_shared<Spacer>(),
                                          std::make_shared<Sizer>(), std::make_shared<Colors>(), presenter);
        // A cross-cast between two unrelated interfaces, which works because
        // SaleSummaryViewController implements both. For a screen that is not a
        // SaleSummaryViewDelegate the cast gives null, and the button's taps then reach nobody.
        view->delegate = std::dynamic_pointer_cast<SaleSummaryViewDelegate>(screen);
        screen->showContentView(view);
    }
    // Comes after the content view, so that the dialog is laid over the summary and not under it.
    showDialogOrderRegistered();
}

void SaleSummarySuccessUseCase::showDialogOrderRegistered() const {
    // Tracked before the screen is looked up, so the registration is counted even when the screen
    // has gone and no dialog can be shown.
    analyticsManager->track(SaleSummaryAnalyticsEvent(Event::registerOrderDeepLinking));
    DialogPresenter presenter{"¡Pedido del cliente registrado y con estatus en curso!",
                              "El pedido enviado por WhatsApp, fue registrado con éxito.", "Ver Pedidos"};
    auto screen = delegate.lock();
    if (!screen) return;
    // The dialog's actions run long after this call, when the outcome may already be destroyed:
    // the view model holds the list of outcomes only while it picks one. A copy is captured
    // instead of this. It holds the screen weakly, so screen, dialog and actions form no cycle.
    auto self = *this;
    // The actions are given in the order button, background, close icon. None of them navigates:
    // the summary is already in place underneath, and a touch on the background is not tracked.
    screen->showDialog(
        presenter, [self] { self.analyticsManager->track(SaleSummaryAnalyticsEvent(Event::registerOrderViewOrders)); },
        [] {}, [self] { self.analyticsManager->track(SaleSummaryAnalyticsEvent(Event::registerOrderClose)); });
}

namespace {

// True only when the status is 422 and the error is a server error whose message equals the given
// text exactly. A 422 with another message is no refusal here and goes on to the later outcomes,
// as does the same message under another status.
bool isRefusal(const std::optional<OrderResult>& result, const char* refusal) {
    if (!result || result->httpStatusCode != 422) return false;
    // asServerError gives a pointer that may be null for an error of another kind, hence the test
    // before the message is read.
    const auto* server = asServerError(result->error);
    return server && server->error.message == refusal;
}

}  // namespace

bool SaleSummaryOtherRegisteredOrderUseCase::canShowContent() const { return isRefusal(associateResult, refusal); }

void SaleSummaryOtherRegisteredOrderUseCase::showContent() const {
    DialogWithIconPresenter presenter{Localization::anotherConsultantRegisteredOrderEarlier(),
                                      Localization::toAddProductsAskCustomerCreateOrderAgain(), "other_consultant",
                                      Localization::shareMagazine()};
    auto screen = delegate.lock();
    if (!screen) return;
    // Copied for the same reason as in showDialogOrderRegistered: the actions outlive the outcome.
    // Each action locks the screen again when it runs, since it may have gone while the dialog was
    // up.
    auto self = *this;
    // There is no summary beneath this dialog, so each way out navigates: the button to the
    // magazine, the background and the close icon to the home screen. Only the button and the
    // close icon are tracked.
    screen->showDialog(
        presenter,
        [self] {
            self.analyticsManager->track(SaleSummaryAnalyticsEvent(Event::registerOrderShareMagazine));
            if (auto s = self.delegate.lock()) s->goToMagazine();
        },
        [self] {
            if (auto s = self.delegate.lock()) s->goToHomeScreen();
        },
        [self] {
            self.analyticsManager->track(SaleSummaryAnalyticsEvent(Event::registerOrderClose));
            if (auto s = self.delegate.lock()) s->goToHomeScreen();
        });
}

bool SaleSummaryCartAlreadySubmittedUseCase::canShowContent() const { return isRefusal(associateResult, refusal); }

void SaleSummaryCartAlreadySubmittedUseCase::showContent() const {
    DialogWithIconPresenter presenter{Localization::youveRegisteredOrder(), Localization::orderWasSentToYourCartRemember(),
                                      "cart_already_submitted", Localization::goToHomeScreen()};
    auto screen = delegate.lock();
    if (!screen) return;
    auto self = *this;
    // One action serves both the button and the background, as both go home untracked. The close
    // icon has its own below because it also tracks registerOrderClose.
    auto home = [self] {
        if (auto s = self.delegate.lock()) s->goToHomeScreen();
    };
    screen->showDialog(presenter, home, home, [self] {
        self.analyticsManager->track(SaleSummaryAnalyticsEvent(Event::registerOrderClose));
        if (auto s = self.delegate.lock()) s->goToHomeScreen();
    });
}

namespace {

// Shared ending of the three failure outcomes. The error screen is tracked before the delegate is
// locked, so the failure is counted even if nothing can be shown; the view is built only when
// there is a screen to put it on.
void showFailure(const std::weak_ptr<SaleSummaryViewModelDelegate>& delegate,
                 const std::shared_ptr<VizCommon::VizAnalyticsManagerType>& analytics, TryAgainPresenter presenter,
                 std::function<void()> action) {
    analytics->track(SaleSummaryAnalyticsScreen(SaleSummaryAnalyticsScreen::Case::error));
    auto screen = delegate.lock();
    if (!screen) return;
    screen->showTryAgainView(TryAgainFactory().make(std::move(presenter), std::move(action)));
}

// The look shared by the two failures that can be retried, time-out and no connection; only the
// message differs. The generic failure builds its own presenter because its button goes back
// instead of retrying.
TryAgainPresenter retryPresenter(const char* message) {
    return TryAgainPresenter{"surprise_face", message, "Actualizar", "Botón actualizar"};
}

}  // namespace

bool SaleSummaryTimeoutUseCase::canShowContent() const {
    // Looks at the HTTP status alone, whatever error came with it. A result without an HTTP answer
    // has the status 0 and is left for the outcomes after this one.
    return associateResult && associateResult->httpStatusCode == 504;
}

void SaleSummaryTimeoutUseCase::showContent() const {
    // Only the weak delegate is captured, because the failure view keeps the action and the screen
    // keeps the failure view; a strong pointer would close a cycle.
    auto weak = delegate;
    showFailure(delegate, analyticsManager, retryPresenter("Lo sentimos, algo salió mal"), [weak] {
        if (auto s = weak.lock()) s->didTapTryAgain();
    });
}

bool SaleSummaryNoConnectionUseCase::canShowContent() const {
    // The error has to be present before it is dereferenced below. An association that ended with
    // neither a response nor an error gives false here and falls to the generic outcome.
    if (!associateResult || !associateResult->error) return false;
    return platformErrorCode(*associateResult->error) == sdk::URLError::notConnectedToInternet;
}

void SaleSummaryNoConnectionUseCase::showContent() const {
    auto weak = delegate;
    showFailure(delegate, analyticsManager, retryPresenter("Lo sentimos, tu dispositivo está sin conexión a internet"),
                [weak] {
                    if (auto s = weak.lock()) s->didTapTryAgain();
                });
}

void SaleSummaryGenericErrorUseCase::showContent() const {
    auto weak = delegate;
    showFailure(delegate, analyticsManager,
                TryAgainPresenter{"sad_face", Localization::sorryInformationNoLongerAvailable(), Localization::goBack(),
                                  Localization::goBackButton()},
                [weak] {
                    // The button leaves for the home screen and does not repeat the requests,
                    // unlike the two failures above.
                    if (auto s = weak.lock()) s->goToHomeScreen();
                });
}

std::vector<std::shared_ptr<const SaleSummaryUseCase>> SaleSummaryUseCaseFactory::createAllUseCases(
    const SaleSummaryUseCaseFactoryInput& input) const {
    // Only the success outcome receives the open carts; the refusals and the failures judge the
    // association alone. Each outcome gets its own copy of the results, so a later answer does not
    // change an outcome already made.
    auto success = std::make_shared<SaleSummarySuccessUseCase>();
    success->delegate = input.delegate;
    success->associateResult = input.associateResult;
    success->getOpenOrdersResult = input.getOpenOrdersResult;
    success->analyticsManager = input.analyticsManager;
    auto other = std::make_shared<SaleSummaryOtherRegisteredOrderUseCase>();
    other->associateResult = input.associateResult;
    other->delegate = input.delegate;
    other->analyticsManager = input.analyticsManager;
    auto submitted = std::make_shared<SaleSummaryCartAlreadySubmittedUseCase>();
    submitted->associateResult = input.associateResult;
    submitted->delegate = input.delegate;
    submitted->analyticsManager = input.analyticsManager;
    auto timeout = std::make_shared<SaleSummaryTimeoutUseCase>();
    timeout->associateResult = input.associateResult;
    timeout->delegate = input.delegate;
    timeout->analyticsManager = input.analyticsManager;
    auto offline = std::make_shared<SaleSummaryNoConnectionUseCase>();
    offline->associateResult = input.associateResult;
    offline->delegate = input.delegate;
    offline->analyticsManager = input.analyticsManager;
    auto generic = std::make_shared<SaleSummaryGenericErrorUseCase>();
    generic->delegate = input.delegate;
    generic->analyticsManager = input.analyticsManager;
    // The order is the priority, since the view model shows the first outcome that accepts. The
    // generic one accepts everything and must stay last: placed earlier, it would hide those after
    // it. A 504 without a response, for example, is turned down by the first three and taken by
    // the time-out.
    return {success, other, submitted, timeout, offline, generic};
}

// The view model.

SaleSummaryViewModel::SaleSummaryViewModel(std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager,
                                           std::shared_ptr<Executable> associateWorker,
                                           std::shared_ptr<Executable> openOrdersWorker,
                                           std::shared_ptr<const SaleSummaryUseCaseCreating> useCasesFactory)
    : analyticsManager_(std::move(analyticsManager)), associateWorker_(std::move(associateWorker)),
      openOrdersWorker_(std::move(openOrdersWorker)), useCasesFactory_(std::move(useCasesFactory)) {}

void SaleSummaryViewModel::trackAnalyticsScreen() {
    analyticsManager_->track(SaleSummaryAnalyticsScreen(SaleSummaryAnalyticsScreen::Case::saleSummary));
}

void SaleSummaryViewModel::trackSendOrdersToCart() {
    analyticsManager_->track(SaleSummaryAnalyticsEvent(Event::sendOrdersToCart));
}

void SaleSummaryViewModel::doRequests() {
    // Only the association is started here. The open carts follow from
    // didAssociateConsultantToCart, so starting them here as well would ask for them twice.
    associateWorker_->execute();
    if (auto d = delegate.lock()) d->startLoading();
}

void SaleSummaryViewModel::tryAgainDoRequests() {
    // One chain per retry: a repeated association brings the open carts after it, so the open
    // carts are read here only when the association already succeeded.
    if (!associateWorker_->isFinishedSuccessfully()) {
        // While this is false, didGetOpenOrders stores an answer but shows nothing, so open carts
        // that arrive before the repeated association cannot bring up an outcome based on the
        // earlier result.
        didFinishAssociate_ = false;
        associateWorker_->execute();
    } else if (!openOrdersWorker_->isFinishedSuccessfully()) {
        // The association flag stays true in this branch, so the answer to this one request is
        // enough to show an outcome.
        didFinishGetOpenOrders_ = false;
        openOrdersWorker_->execute();
    }
    if (auto d = delegate.lock()) d->startLoading();
}

void SaleSummaryViewModel::didAssociateConsultantToCart(const OrderResult& result) {
    didFinishAssociate_ = true;
    associateResult_ = result;
    // Runs after a failed association too. The outcome is shown and the loading stopped only in
    // didGetOpenOrders, so skipping this request on failure would leave the loading view up and
    // the failure unshown.
    openOrdersWorker_->execute();
}

void SaleSummaryViewModel::didGetOpenOrders(const OpenOrdersResult& result) {
    didFinishGetOpenOrders_ = true;
    getOpenOrdersResult_ = result;
    // The result is already stored at this point; only the showing waits for the association.
    if (!didFinishAssociate_) return;
    // Loading is taken down before the outcome is shown, so the loading view does not remain over
    // the new content or dialog.
    if (auto d = delegate.lock()) d->stopLoading();
    showContent();
}

void SaleSummaryViewModel::showContent() {
    // The outcomes work on copies of both results and hold the screen weakly, so they depend on
    // nothing in the view model afterwards.
    SaleSummaryUseCaseFactoryInput input{delegate, associateResult_, getOpenOrdersResult_, analyticsManager_};
    for (const auto& useCase : useCasesFactory_->createAllUseCases(input)) {
        // The first outcome that accepts is shown and the rest are skipped, which gives one
        // outcome for each pass through the requests. If a factory returned none that accepts,
        // nothing would be shown.
        if (useCase->canShowContent()) {
            useCase->showContent();
            return;
        }
    }
}

// The router.

void SaleSummaryRouter::showCheckout(const std::optional<ViewControllerWrapper>& from) const {
    auto checkout = checkoutFactory_->createViewController();
    // Set before the push, so that the checkout comes up without a back button.
    checkout->navigationItem().hidesBackButton = true;
    // Without a wrapper there is nothing to push onto, and the checkout just made is released when
    // the method ends.
    if (from) from->push(checkout);
}

// The screen.

SaleSummaryViewController::SaleSummaryViewController(
    std::shared_ptr<SaleSummaryViewModeling> viewModel, std::shared_ptr<const Coloring> colors,
    std::shared_ptr<const SaleSummaryRoutering> router, std::shared_ptr<const ViewControllerWrapperCreating> wrapperFactory,
    std::shared_ptr<const SaleSummaryViewCreating> contentViewFactory, std::weak_ptr<NotebookNavigationDelegate> navigationDelegate,
    std::shared_ptr<const DialogCreating> dialogFactory, std::shared_ptr<const TryAgainCreating> tryAgainFactory)
    : viewModel_(std::move(viewModel)), colors_(std::move(colors)), router_(std::move(router)),
      wrapperFactory_(std::move(wrapperFactory)), contentViewFactory_(std::move(contentViewFactory)),
      navigationDelegate_(std::move(navigationDelegate)), dialogFactory_(std::move(dialogFactory)),
      tryAgainFactory_(std::move(tryAgainFactory)) {}

const std::shared_ptr<LoadingView>& SaleSummaryViewController::loadingView() {
    // Made on first use and kept, so later loads reuse the same view.
    if (!loadingView_) loadingView_ = std::make_shared<LoadingView>(std::make_shared<Colors>(), std::make_shared<Sizer>());
    return loadingView_;
}

void SaleSummaryViewController::viewDidLoad() {
    // The base class goes first, before the root view is styled. The requests come last, since
    // starting them leads back to this screen through startLoading, which adds to that view.
    sdk::ViewController::viewDidLoad();
    view()->setBackgroundColor(colors_->background());
    viewModel_->trackAnalyticsScreen();
    viewModel_->doRequests();
}

void SaleSummaryViewController::viewWillAppear(bool animated) {
    sdk::ViewController::viewWillAppear(animated);
    // Set on each appearance because viewWillDisappear empties it; set once at load, the title
    // would be missing when the screen comes back.
    navigationItem().title = Localization::saleSummary();
}

void SaleSummaryViewController::viewWillDisappear(bool animated) {
    sdk::ViewController::viewWillDisappear(animated);
    navigationItem().title = "";
}

// Reads the member directly, so loadingView() must have created the view and it must already be in
// the screen; startLoading sees to both.
void SaleSummaryViewController::setLoadingViewLayout() { pinEdges(loadingView_, view()); }

void SaleSummaryViewController::startLoading() {
    view()->addSubview(loadingView());
    setLoadingViewLayout();
    loadingView_->startLoading();
}

void SaleSummaryViewController::stopLoading() {
    // Goes through loadingView() and not the member, so a stop without an earlier start creates
    // the view instead of dereferencing null. The next line can then use the member.
    loadingView()->stopLoading();
    loadingView_->removeFromSuperview();
}

void SaleSummaryViewController::install(const std::shared_ptr<sdk::View>& v, const std::shared_ptr<sdk::View>& inPlaceOf) {
    auto root = view();
    // Placing above inPlaceOf works only while that view is a direct child of the root. If it is
    // null, or was removed or moved elsewhere, the view goes on top of everything.
    if (inPlaceOf && inPlaceOf->superview() == root) root->insertSubviewAbove(v, inPlaceOf);
    else root->addSubview(v);
    v->translatesAutoresizingMaskIntoConstraints = false;
    auto margins = root->layoutMarginsGuide();
    // Top and bottom follow the margins guide while the sides reach the root's own edges; the
    // content adds its side spacing itself. The view is added first because the constraints tie it
    // to the root.
    activate({v->topAnchor().constraintEqualTo(margins->topAnchor()),
              v->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
              v->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
              v->bottomAnchor().constraintEqualTo(margins->bottomAnchor())});
}

void SaleSummaryViewController::addContentView() {
    if (contentView_) install(contentView_);
}

void SaleSummaryViewController::addTryAgainView() {
    if (tryAgainView_) install(tryAgainView_);
}

void SaleSummaryViewController::showContentView(const std::shared_ptr<SaleSummaryView>& v) {
    // Null for the first summary and also when the same view is shown again, as a view cannot be
    // placed above itself; both cases go on top. Otherwise, with the children A and a dialog,
    // showing B gives A, B, dialog.
    auto earlier = contentView_ != v ? contentView_ : nullptr;
    contentView_ = v;
    // A later summary goes just above the earlier one, which stays where it is, and under the
    // dialogs shown since: laid over them it would hide a dialog still waiting for its own touch,
    // whose backdrop would go on taking the touches around it.
    if (contentView_) install(contentView_, earlier);
}

void SaleSummaryViewController::showTryAgainView(const std::shared_ptr<TryAgainView>& v) {
    // An earlier failure view stays under the new one: only its own button takes it away.
    tryAgainView_ = v;
    addTryAgainView();
}

void SaleSummaryViewController::didTapTryAgain() {
    // The member keeps the removed view until the next failure replaces it. The view goes before
    // the retry, so the loading view started by tryAgainDoRequests does not share the screen with
    // it.
    if (tryAgainView_) tryAgainView_->removeFromSuperview();
    viewModel_->tryAgainDoRequests();
}

void SaleSummaryViewController::goToHomeScreen() {
    // The host is held weakly: once it is gone, the request is dropped without an error.
    if (auto host = navigationDelegate_.lock()) host->goToHomeScreen();
}

void SaleSummaryViewController::goToMagazine() {
    if (auto host = navigationDelegate_.lock()) host->goToMagazine();
}

void SaleSummaryViewController::present(std::shared_ptr<Dialog> dialog) {
    // A newer dialog is laid over the one on screen, which stays until its own touch takes it down.
    dialogMessage_ = std::move(dialog);
    dialogMessage_->show();
}

void SaleSummaryViewController::showDialog(const DialogPresenter& presenter, Dialog::Action didTapButton,
                                           Dialog::Action didTapBackgroundView, Dialog::Action didTapCloseIcon) {
    // Both overloads differ only in the type of presenter. They hand over the screen's root view
    // and meet in present().
    present(dialogFactory_->createDialog(presenter, view(), std::move(didTapButton), std::move(didTapBackgroundView),
                                         std::move(didTapCloseIcon)));
}

void SaleSummaryViewController::showDialog(const DialogWithIconPresenter& presenter, Dialog::Action didTapButton,
                                           Dialog::Action didTapBackgroundView, Dialog::Action didTapCloseIcon) {
    present(dialogFactory_->createDialog(presenter, view(), std::move(didTapButton), std::move(didTapBackgroundView),
                                         std::move(didTapCloseIcon)));
}

void SaleSummaryViewController::didTapButton(sdk::Button&) {
    // Tracked before routing, so the tap is counted even if no wrapper can be made and the
    // checkout does not open.
    viewModel_->trackSendOrdersToCart();
    router_->showCheckout(wrapperFactory_->make(shared_from_this()));
}

// The factory.

std::shared_ptr<sdk::ViewController> SaleSummaryFactory::createViewController() const {
    auto associate = AssociateConsultantToCartWorker::factoryMethod(cart.uuid, cart.consultantId, domainUrl, authorization);
    auto openOrders = GetOpenOrdersWorkerFactory(cart.country, cart.consultantId, authorization.jwt, domainUrl).create();
    // The view model takes the workers in its constructor and the workers report back to it, so
    // one side has to be joined later: the delegates are set just below, before anything can start
    // a request.
    auto viewModel = std::make_shared<SaleSummaryViewModel>(sharedAnalyticsManager(), associate, openOrders,
                                                            std::make_shared<SaleSummaryUseCaseFactory>());
    associate->delegate = viewModel;
    openOrders->delegate = viewModel;
    // Only the factory is made here; the checkout itself is created by the router when the send
    // button is tapped.
    auto checkoutFactory = std::make_shared<CheckoutFactory>(
        std::make_shared<CheckoutWorkerFactory>(cart.country, cart.consultantId, authorization, domainUrl),
        std::make_shared<CheckoutConfigurator>(), navigationDelegate);
    auto router = std::make_shared<SaleSummaryRouter>(checkoutFactory);
    auto screen = std::make_shared<SaleSummaryViewController>(
        viewModel, std::make_shared<Colors>(), router, std::make_shared<ViewControllerWrapperFactory>(),
        std::make_shared<SaleSummaryViewFactory>(), navigationDelegate, std::make_shared<DialogFactory>(),
        std::make_shared<TryAgainFactory>());
    // Must be set before the screen loads its view, because viewDidLoad starts the requests and
    // their outcome is shown through this delegate. It is weak, so the returned pointer is what
    // keeps the screen alive, and the screen in turn keeps the view model.
    viewModel->delegate = screen;
    return screen;
}

}  // namespace Tabulo
