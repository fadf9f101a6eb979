// SaleSummaryScene.h — the notebook's first screen: it associates the customer's cart with the
// consultant, reads her open carts, and shows one outcome (the order's summary, a refusal dialog
// or a failure view); from the summary the products go on to the checkout.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <sdk/ui/ViewController.h>

#include <Tabulo/CartForConsultant.h>
#include <Tabulo/NotebookNavigationDelegate.h>
#include <Tabulo/Starter.h>
#include <VizCommon/VizAnalyticsManager.h>

#include "CheckoutScene.h"
#include "Views/Dialog.h"
#include "Views/LoadingView.h"
#include "Views/SummaryLabels.h"
#include "Views/ViewKit.h"
#include "Workers.h"

namespace Tabulo {

// One type for both screen names the scene reports: the summary, tracked as the view loads, and
// the error, tracked by the failure outcomes.
struct SaleSummaryAnalyticsScreen final : VizCommon::VizAnalyticsScreenType {
    enum class Case { saleSummary, error };
    Case kind = Case::saleSummary;
    explicit SaleSummaryAnalyticsScreen(Case c) : kind(c) {}
    // The reverse of name(); nullopt for a text that is neither of the two.
    static std::optional<SaleSummaryAnalyticsScreen> fromRawValue(const std::string& raw);
    std::string name() const override { return kind == Case::saleSummary ? "Pedidos de mis clientes" : "Error"; }
};

// The taps and steps of this scene as analytics events. The case alone determines action and
// label, so an event carries no other data.
struct SaleSummaryAnalyticsEvent final : VizCommon::VizAnalyticsEventType {
    enum class Case {
        sendOrdersToCart, registerOrderDeepLinking, registerOrderViewOrders, registerOrderShareMagazine,
        registerOrderClose
    };
    // Has no default, unlike the screen's kind; the explicit constructor is the way to set it.
    Case kind;
    explicit SaleSummaryAnalyticsEvent(Case c) : kind(c) {}
    std::string category() const override { return kNotebookAnalyticsCategory; }
    std::string action() const override;
    std::optional<std::string> label() const override;
};

// Receives the tap on the send button. The screen implements it, which keeps tracking and routing
// out of the view.
class SaleSummaryViewDelegate {
public:
    virtual ~SaleSummaryViewDelegate() = default;
    virtual void didTapButton(sdk::Button& button) = 0;
};

// Marks the summary view an outcome hands to its screen.
class SaleSummaryScreen {
public:
    virtual ~SaleSummaryScreen() = default;
};

// Everything the summary view displays, computed beforehand by
// SaleSummarySuccessUseCase::createPresenter, so the view works nothing out itself. Comparison is
// member by member.
struct SaleSummaryPresenter {
    SaleSummaryHeaderPresenter headerPresenter;
    HighlightedOrderPresenter highlightedOrderPresenter;
    bool operator==(const SaleSummaryPresenter&) const = default;
};

// The "En Curso" tab, the header, the order card, the reminder and the send button.
class SaleSummaryView : public sdk::View, public SaleSummaryScreen {
public:
    // The way to obtain a usable view: it fills in the collaborators, then builds and lays out the
    // subviews. The presenter is read during that time, so the result shows the values it was
    // given and needs a new view for new ones.
    static std::shared_ptr<SaleSummaryView> make(std::shared_ptr<const ButtonCreating> buttonFactory,
                                                 std::shared_ptr<const Spacing> spacing,
                                                 std::shared_ptr<const Sizing> sizing,
                                                 std::shared_ptr<const Coloring> colors, SaleSummaryPresenter presenter);
    // Leaves the subviews and the collaborators null. It is public because std::make_shared inside
    // make() needs to reach it.
    SaleSummaryView() : sdk::View(sdk::Rect{}) {}
    // Weak, because the screen that acts as delegate also owns this view.
    std::weak_ptr<SaleSummaryViewDelegate> delegate;

    // This and the accessors below give null pointers on a view that was constructed directly and
    // not through make().
    const std::shared_ptr<VizDS::Tab>& inProgressTab() const { return inProgressTab_; }
    const std::shared_ptr<SaleSummaryHeaderView>& headerView() const { return headerView_; }
    const std::shared_ptr<HighlightedOrderView>& highlightedOrderView() const { return highlightedOrderView_; }
    const std::shared_ptr<RememberLabel>& rememberLabel() const { return rememberLabel_; }
    const std::shared_ptr<VizDS::VizButtonView>& sendProductsButton() const { return sendProductsButton_; }
    const SaleSummaryPresenter& presenter() const { return presenter_; }

private:
    // Each of these relies on the view added by the one before; make() calls them in the order
    // declared.
    void addInProgressTab();
    void addHeaderView();
    void addHighlightedOrderView();
    void addRememberLabel();
    void addSendProductsButton();
    std::shared_ptr<VizDS::Tab> inProgressTab_;
    std::shared_ptr<SaleSummaryHeaderView> headerView_;
    std::shared_ptr<HighlightedOrderView> highlightedOrderView_;
    std::shared_ptr<RememberLabel> rememberLabel_;
    std::shared_ptr<VizDS::VizButtonView> sendProductsButton_;
    std::shared_ptr<const ButtonCreating> buttonFactory_;
    std::shared_ptr<const Spacing> spacing_;
    std::shared_ptr<const Sizing> sizing_;
    std::shared_ptr<const Coloring> colors_;
    SaleSummaryPresenter presenter_;
};

class SaleSummaryViewCreating {
public:
    virtual ~SaleSummaryViewCreating() = default;
    virtual std::shared_ptr<SaleSummaryView> make(SaleSummaryPresenter presenter) const = 0;
};

struct SaleSummaryViewFactory final : SaleSummaryViewCreating {
    std::shared_ptr<SaleSummaryView> make(SaleSummaryPresenter presenter) const override;
};

// How the view model and the outcomes drive the screen.
class SaleSummaryViewModelDelegate : public Loading {
public:
    // The two overloads are chosen by the type of presenter, with or without an icon. In both, the
    // actions come in the order button, background, close icon; all three have the same type, so
    // swapping two of them still compiles.
    virtual void showDialog(const DialogPresenter& presenter, Dialog::Action didTapButton,
                            Dialog::Action didTapBackgroundView, Dialog::Action didTapCloseIcon) = 0;
    virtual void showDialog(const DialogWithIconPresenter& presenter, Dialog::Action didTapButton,
                            Dialog::Action didTapBackgroundView, Dialog::Action didTapCloseIcon) = 0;
    // Installs the content view, over an earlier one, which stays.
    virtual void showContentView(const std::shared_ptr<SaleSummaryView>& view) = 0;
    virtual void goToHomeScreen() = 0;
    virtual void goToMagazine() = 0;
    // Installs the failure view, over an earlier one, which stays.
    virtual void showTryAgainView(const std::shared_ptr<TryAgainView>& view) = 0;
    // Called from the button of a failure view that can be retried: the screen takes that view
    // down and asks the view model to repeat what has not succeeded.
    virtual void didTapTryAgain() = 0;
};

// One possible ending of the requests. canShowContent() tells whether the results fit it and
// showContent() puts it on the screen; the view model goes through a list of them and uses the
// first that fits.
class SaleSummaryUseCase {
public:
    virtual ~SaleSummaryUseCase() = default;
    virtual bool canShowContent() const = 0;
    // May run when the screen has already gone, so each implementation locks its delegate before
    // showing anything.
    virtual void showContent() const = 0;
};

// What the view model hands over to have the outcomes made. An empty optional means that this
// request has not been answered yet; an answer that failed is present and carries its error or
// status.
struct SaleSummaryUseCaseFactoryInput {
    std::weak_ptr<SaleSummaryViewModelDelegate> delegate;
    std::optional<OrderResult> associateResult;
    std::optional<OpenOrdersResult> getOpenOrdersResult;
    std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager;
};

// The ending for an association that returned an order: it shows the summary and, over it, the
// dialog that confirms the registration.
struct SaleSummarySuccessUseCase final : SaleSummaryUseCase {
    std::weak_ptr<SaleSummaryViewModelDelegate> delegate;
    std::optional<OrderResult> associateResult;
    std::optional<OpenOrdersResult> getOpenOrdersResult;
    std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager;
    // Needs only the association's response. The open carts are not consulted, so the summary is
    // shown without them too, with 0 points in progress.
    bool canShowContent() const override;
    void showContent() const override;
    // The association's cycle if it has one, else that of the open carts, else nothing.
    std::optional<Cycle> cycle() const;
    // Takes the order as an argument and reads the open carts from the member, so it gives a full
    // presenter even while associateResult is empty.
    SaleSummaryPresenter createPresenter(const Order& highlightedOrder) const;

private:
    void showDialogOrderRegistered() const;
};

// The two refusals of the back end: the same order registered by another consultant, or
// already sent by this one.
struct SaleSummaryOtherRegisteredOrderUseCase final : SaleSummaryUseCase {
    std::optional<OrderResult> associateResult;
    std::weak_ptr<SaleSummaryViewModelDelegate> delegate;
    std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager;
    // Compared with the message of a 422 answer, so it has to match the back end's text to the
    // letter.
    static constexpr const char* refusal = "ERROR_CART_OTHER_CONSULTANT";
    bool canShowContent() const override;
    void showContent() const override;
};

struct SaleSummaryCartAlreadySubmittedUseCase final : SaleSummaryUseCase {
    std::optional<OrderResult> associateResult;
    std::weak_ptr<SaleSummaryViewModelDelegate> delegate;
    std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager;
    // Sole difference from the test of the other refusal: both use the same 422 check with their
    // own text, so at most one of them accepts a given result.
    static constexpr const char* refusal = "ERROR_CART_ALREADY_SUBMITTED";
    bool canShowContent() const override;
    void showContent() const override;
};

// The gateway time-out, status 504, of the association. Its view offers a retry.
struct SaleSummaryTimeoutUseCase final : SaleSummaryUseCase {
    std::optional<OrderResult> associateResult;
    std::weak_ptr<SaleSummaryViewModelDelegate> delegate;
    std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager;
    bool canShowContent() const override;
    void showContent() const override;
};

// The association failed on the device with the platform's not-connected error. Its view offers a
// retry with a message of its own.
struct SaleSummaryNoConnectionUseCase final : SaleSummaryUseCase {
    std::optional<OrderResult> associateResult;
    std::weak_ptr<SaleSummaryViewModelDelegate> delegate;
    std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager;
    bool canShowContent() const override;
    void showContent() const override;
};

// The ending for whatever the others turn down. It holds no result because it does not look at
// one.
struct SaleSummaryGenericErrorUseCase final : SaleSummaryUseCase {
    std::weak_ptr<SaleSummaryViewModelDelegate> delegate;
    std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager;
    // Accepts unconditionally, which ends the search in the view model; an outcome listed after
    // this one would not be reached.
    bool canShowContent() const override { return true; }
    void showContent() const override;
};

// Lets the view model be given another set of outcomes. The order of the returned list matters, as
// the first that accepts is shown.
class SaleSummaryUseCaseCreating {
public:
    virtual ~SaleSummaryUseCaseCreating() = default;
    virtual std::vector<std::shared_ptr<const SaleSummaryUseCase>> createAllUseCases(
        const SaleSummaryUseCaseFactoryInput& input) const = 0;
};

// success, other consultant, already submitted, time-out, no connection, generic error.
struct SaleSummaryUseCaseFactory final : SaleSummaryUseCaseCreating {
    // Makes all six anew on each call, filled from the input, whether or not they will be shown.
    std::vector<std::shared_ptr<const SaleSummaryUseCase>> createAllUseCases(
        const SaleSummaryUseCaseFactoryInput& input) const override;
};

// What the screen may ask of its view model. The answers come back through
// SaleSummaryViewModelDelegate, not as return values.
class SaleSummaryViewModeling {
public:
    virtual ~SaleSummaryViewModeling() = default;
    virtual void trackAnalyticsScreen() = 0;
    virtual void doRequests() = 0;
    // Repeats only the step that has not succeeded: the association, which then brings the open
    // carts after it, or the open carts alone.
    virtual void tryAgainDoRequests() = 0;
    virtual void trackSendOrdersToCart() = 0;
};

// Runs the two requests one after the other, keeps their answers and picks the outcome. The
// association's answer starts the open carts, and the answer to those stops the loading and shows
// the result.
class SaleSummaryViewModel final : public SaleSummaryViewModeling,
                                   public AssociateConsultantToCartWorkerDelegate,
                                   public GetOpenOrdersWorkerDelegate {
public:
    SaleSummaryViewModel(std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager,
                         std::shared_ptr<Executable> associateConsultantToCartWorker,
                         std::shared_ptr<Executable> getOpenOrdersWorker,
                         std::shared_ptr<const SaleSummaryUseCaseCreating> useCasesFactory);
    // Weak because the screen owns the view model. It is set after construction, and while it is
    // empty the calls to the screen are skipped.
    std::weak_ptr<SaleSummaryViewModelDelegate> delegate;

    void trackAnalyticsScreen() override;
    void doRequests() override;
    void tryAgainDoRequests() override;
    void trackSendOrdersToCart() override;
    // Called by the association worker for failures as well as successes; the result says which it
    // was.
    void didAssociateConsultantToCart(const OrderResult& result) override;
    // The only place from which an outcome is shown, provided the association has been answered.
    void didGetOpenOrders(const OpenOrdersResult& result) override;

    // True once an answer has come, even a failed one; success has to be read from
    // associateResult().
    bool didFinishAssociate() const { return didFinishAssociate_; }
    bool didFinishGetOpenOrders() const { return didFinishGetOpenOrders_; }
    const std::optional<OrderResult>& associateResult() const { return associateResult_; }
    const std::optional<OpenOrdersResult>& getOpenOrdersResult() const { return getOpenOrdersResult_; }

private:
    void showContent();
    std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager_;
    std::shared_ptr<Executable> associateWorker_;
    std::shared_ptr<Executable> openOrdersWorker_;
    std::shared_ptr<const SaleSummaryUseCaseCreating> useCasesFactory_;
    // Cleared when the association is asked again, so that an outcome waits for the new answer.
    bool didFinishAssociate_ = false;
    // Keeps the last answer until the next one replaces it; a retry clears the flag above but not
    // this value.
    std::optional<OrderResult> associateResult_;
    // Cleared only when the open carts alone are asked again. A repeated association leaves it as
    // it was.
    bool didFinishGetOpenOrders_ = false;
    std::optional<OpenOrdersResult> getOpenOrdersResult_;
};

class SaleSummaryRoutering {
public:
    virtual ~SaleSummaryRoutering() = default;
    // An empty wrapper is allowed and means that no navigation takes place.
    virtual void showCheckout(const std::optional<ViewControllerWrapper>& from) const = 0;
};

// Holds the checkout's factory and not a checkout, so each tap on the send button opens a new
// screen.
class SaleSummaryRouter final : public SaleSummaryRoutering {
public:
    explicit SaleSummaryRouter(std::shared_ptr<const CheckoutCreating> checkoutFactory)
        : checkoutFactory_(std::move(checkoutFactory)) {}
    void showCheckout(const std::optional<ViewControllerWrapper>& from) const override;

private:
    std::shared_ptr<const CheckoutCreating> checkoutFactory_;
};

// Plays three parts: it is the screen itself, the surface on which the outcomes show their
// content, and the receiver of the summary's button. It owns the view model and hands all
// decisions about the requests to it.
class SaleSummaryViewController : public sdk::ViewController,
                                  public SaleSummaryViewModelDelegate,
                                  public SaleSummaryViewDelegate {
public:
    SaleSummaryViewController(std::shared_ptr<SaleSummaryViewModeling> viewModel, std::shared_ptr<const Coloring> colors,
                              std::shared_ptr<const SaleSummaryRoutering> router,
                              std::shared_ptr<const ViewControllerWrapperCreating> wrapperFactory,
                              std::shared_ptr<const SaleSummaryViewCreating> contentViewFactory,
                              std::weak_ptr<NotebookNavigationDelegate> navigationDelegate,
                              std::shared_ptr<const DialogCreating> dialogFactory,
                              std::shared_ptr<const TryAgainCreating> tryAgainFactory);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void startLoading() override;
    void stopLoading() override;
    void showDialog(const DialogPresenter& presenter, Dialog::Action didTapButton, Dialog::Action didTapBackgroundView,
                    Dialog::Action didTapCloseIcon) override;
    void showDialog(const DialogWithIconPresenter& presenter, Dialog::Action didTapButton,
                    Dialog::Action didTapBackgroundView, Dialog::Action didTapCloseIcon) override;
    void showContentView(const std::shared_ptr<SaleSummaryView>& view) override;
    void goToHomeScreen() override;
    void goToMagazine() override;
    void showTryAgainView(const std::shared_ptr<TryAgainView>& view) override;
    void didTapTryAgain() override;
    void didTapButton(sdk::Button& button) override;

    // Not const, because the first call creates the view.
    const std::shared_ptr<LoadingView>& loadingView();
    const std::shared_ptr<SaleSummaryView>& contentView() const { return contentView_; }
    const std::shared_ptr<Dialog>& dialogMessage() const { return dialogMessage_; }
    const std::shared_ptr<TryAgainView>& tryAgainView() const { return tryAgainView_; }
    const std::shared_ptr<SaleSummaryViewModeling>& viewModel() const { return viewModel_; }

private:
    void setLoadingViewLayout();
    void addContentView();
    void addTryAgainView();
    // Adds the view over the screen and pins it between the margins; with `inPlaceOf`, where that
    // view stands in the screen (under what was shown over it since).
    void install(const std::shared_ptr<sdk::View>& v, const std::shared_ptr<sdk::View>& inPlaceOf = nullptr);
    // The common end of both showDialog overloads: keeps the dialog in dialogMessage_ and shows
    // it. The argument must not be null.
    void present(std::shared_ptr<Dialog> dialog);

    std::shared_ptr<SaleSummaryViewModeling> viewModel_;
    std::shared_ptr<const Coloring> colors_;
    std::shared_ptr<const SaleSummaryRoutering> router_;
    std::shared_ptr<const ViewControllerWrapperCreating> wrapperFactory_;
    std::shared_ptr<const SaleSummaryViewCreating> contentViewFactory_;
    // Weak, as the host of the notebook lives apart from this screen; home and magazine requests
    // are dropped once it is gone.
    std::weak_ptr<NotebookNavigationDelegate> navigationDelegate_;
    std::shared_ptr<const DialogCreating> dialogFactory_;
    std::shared_ptr<const TryAgainCreating> tryAgainFactory_;
    // Null until loadingView() is first called.
    std::shared_ptr<LoadingView> loadingView_;
    // The latest summary only. An earlier one stays in the view tree, held there and not by this
    // member.
    std::shared_ptr<SaleSummaryView> contentView_;
    std::shared_ptr<Dialog> dialogMessage_;
    // The latest failure view, null until the first failure. It still points to the view after a
    // retry has taken it off the screen.
    std::shared_ptr<TryAgainView> tryAgainView_;
};

class SaleSummaryConfiguring {
public:
    virtual ~SaleSummaryConfiguring() = default;
};
struct SaleSummaryConfigurator final : SaleSummaryConfiguring {};

class SaleSummaryFactoryCreating {
public:
    virtual ~SaleSummaryFactoryCreating() = default;
    virtual std::shared_ptr<sdk::ViewController> createViewController() const = 0;
};

// Holds what is needed to put the scene together and joins its parts on demand: workers, view
// model, router and screen. The members are copies, so the caller's cart and authorization need
// not outlive the constructor call.
struct SaleSummaryFactory final : SaleSummaryFactoryCreating {
    CartForConsultant cart;
    Authorization authorization;
    std::string domainUrl;
    std::shared_ptr<const SaleSummaryConfiguring> configurator;
    std::weak_ptr<NotebookNavigationDelegate> navigationDelegate;

    SaleSummaryFactory(CartForConsultant cart, Authorization authorization, std::string domainUrl,
                       std::shared_ptr<const SaleSummaryConfiguring> configurator,
                       std::weak_ptr<NotebookNavigationDelegate> navigationDelegate)
        : cart(std::move(cart)), authorization(std::move(authorization)), domainUrl(std::move(domainUrl)),
          configurator(std::move(configurator)), navigationDelegate(std::move(navigationDelegate)) {}
    // Each call builds a separate scene with its own workers and view model. The requests start
    // when the returned screen loads its view, not here.
    std::shared_ptr<sdk::ViewController> createViewController() const override;
};

}  // namespace Tabulo
