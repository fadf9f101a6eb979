// HomeContainer.cpp — the keyboard's root screen, its interactor and presenter, and the entry.
#include <RovadaKeyboard/HomeContainer.h>

#include <RovadaKeyboard/ContentHome.h>
#include <RovadaKeyboard/KeyboardDesign.h>
#include <RovadaKeyboard/KeyboardEvents.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Navigation.h>

namespace RovadaKeyboard {

// ---- Presenter

void HomeContainerPresenter::presentLoading() {
    // The screen owns the interactor and the interactor owns the presenter, so the way back to the
    // screen is weak. Each call here is dropped if the screen has gone, for instance when a
    // response comes late.
    if (auto target = view.lock()) target->displayLoading();
}
void HomeContainerPresenter::hideLoading() {
    if (auto target = view.lock()) target->hideLoading();
}
void HomeContainerPresenter::present(const std::vector<HomeContentSection>& contentSections) {
    if (auto target = view.lock()) target->display(contentSections);
}
void HomeContainerPresenter::present(const HomeError& error) {
    if (auto target = view.lock()) target->display(error);
}
// For failures that have no HomeError of their own: the screen shows the error's own description.
void HomeContainerPresenter::presentUnexpectedError(const sdk::Error& error) {
    if (auto target = view.lock()) target->displayUnexpectedError(error);
}
void HomeContainerPresenter::presentDigitalSpaceButton() {
    if (auto target = view.lock()) target->displayDigitalSpaceButton();
}
void HomeContainerPresenter::presentMyDisclosureButton() {
    if (auto target = view.lock()) target->displayMyDisclosureButton();
}

// ---- Interactor

HomeContainerInteractor::~HomeContainerInteractor() { track(HomeAnalytics::close()); }

// Without a tracker the event is dropped. The destructor calls this too, so it must not rely on
// weak_from_this(), which no longer yields a live object by then.
void HomeContainerInteractor::track(const RovadaCore::AnalyticEventConvertible& event) {
    if (auto tracker = dependencies_->analyticsTracker()) tracker->track(event);
}

// Checks what can be known locally before asking the service: first the user, then full access.
// Either failure returns before the loading state starts, so there is no spinner to stop. The
// error view's button runs the whole sequence again, which is how a login or a granted access is
// noticed.
void HomeContainerInteractor::fetchContentSections() {
    auto provider = dependencies_->userDataProvider();
    auto code = provider ? provider->consultantCode() : std::nullopt;
    // No provider, no code, zero and negative codes all count as an unidentified user; 1 is the
    // lowest code that passes.
    if (!code || *code < 1) {
        presenter_->present(HomeError::missingUserInformation);
        track(HomeAnalytics::errorUnidentified());
        return;
    }
    auto traits = dependencies_->keyboardTraitCollection();
    // Without a trait collection full access can't be confirmed, so it is treated as not granted.
    if (!traits || !traits->hasFullAccess()) {
        presenter_->present(HomeError::keyboardFullAccessNotProvided);
        return;
    }
    presenter_->presentLoading();
    // The request may outlast the screen. With a weak pointer it doesn't keep the interactor
    // alive, and a late result is ignored.
    std::weak_ptr<HomeContainerInteractor> weak = weak_from_this();
    service_->fetchHomeContent([weak](sdk::Result<HomeContentResponse, RovadaCore::HttpRequestError> result) {
        auto self = weak.lock();
        if (!self) return;
        // Done before looking at the result, so the spinner stops on success and on every kind of
        // failure.
        self->presenter_->hideLoading();
        if (result) {
            self->didFetchContentSections(result.value());
            return;
        }
        const auto& error = result.error();
        // Only an adapter error of kind noInternet gets the connection message. Errors without an
        // adapter error, or with another kind, go on to the unexpected error below.
        if (error.adapterError() && error.adapterError()->kind() == RovadaCore::HttpAdapterError::Case::noInternet) {
            self->presenter_->present(HomeError::noInternet);
            self->track(HomeAnalytics::errorNoInternet());
            return;
        }
        self->presenter_->presentUnexpectedError(error.asError());
    });
}

void HomeContainerInteractor::didFetchContentSections(const HomeContentResponse& response) {
    // Anything but an explicit true means the keyboard is switched off, even though the request
    // itself succeeded. Nothing from the response is stored in that case.
    if (response.configuration.featureFlags.enableKeyboard != true) {
        presenter_->present(HomeError::keyboardDisabled);
        track(HomeAnalytics::errorNotAvailable());
        return;
    }
    // Stored before anything is shown, because presentMyDisclosureButtonIfNeeded() reads the
    // configuration back from the container.
    dependencies_->setDigitalSpaceShop(response.shop);
    dependencies_->setDigitalSpaceConfiguration(response.configuration);
    presenter_->present(response.content);
    // Counted once the content is handed over, not when the screen is made. A load that ends in an
    // error doesn't reach this line, while the close event is sent by the destructor in either
    // case.
    track(HomeAnalytics::open());
    if (auto tracker = dependencies_->transationalDataTracker())
        tracker->track(HomeContainerTransactionalEvent::startApp(), std::nullopt, [](auto) {});
    generateDigitalSpaceURLIfNeeded();
    presentMyDisclosureButtonIfNeeded();
}

// The link comes through a callback, and the button stays hidden until then.
void HomeContainerInteractor::generateDigitalSpaceURLIfNeeded() {
    std::weak_ptr<HomeContainerInteractor> weak = weak_from_this();
    captionProvider_->digitalSpaceHomeURL([weak](std::string link) {
        auto self = weak.lock();
        if (!self) return;
        // The link is kept before the button appears, so the first tap already finds it in
        // shareDigitalSpace().
        self->digitalSpaceLink_ = std::move(link);
        self->presenter_->presentDigitalSpaceButton();
    });
}

// The button needs a host that can open the parent app as well as a configuration that explicitly
// enables redirection. If either is missing the button stays hidden, as it was built.
void HomeContainerInteractor::presentMyDisclosureButtonIfNeeded() {
    auto traits = dependencies_->keyboardTraitCollection();
    auto configuration = dependencies_->digitalSpaceConfiguration();
    if (traits && traits->canOpenParentApp() && configuration && configuration->featureFlags.enableRedirection == true)
        presenter_->presentMyDisclosureButton();
}

void HomeContainerInteractor::shareDigitalSpace() {
    // No link yet means no text, no click and no event.
    if (!digitalSpaceLink_) return;
    if (auto proxy = dependencies_->textDocumentProxy()) proxy->insertText(*digitalSpaceLink_);
    dependencies_->device()->playInputClick();
    track(HomeAnalytics::shareDigitalSpace());
}

// The event records the tap: it is sent whether or not there is a trait collection to open the
// app.
void HomeContainerInteractor::openMyDisclosure() {
    if (auto traits = dependencies_->keyboardTraitCollection()) traits->openParentApp();
    track(HomeAnalytics::openParentApp());
}

void HomeContainerInteractor::openSettings() {
    if (auto traits = dependencies_->keyboardTraitCollection()) traits->openSettingsApp();
}

// The held delete key calls this once on touch down and then on every tick of its timer, with a
// range that grows from character to word to sentence. Each deletion makes its own click.
void HomeContainerInteractor::delete_(DeleteBackwardRange range) {
    if (auto proxy = dependencies_->textDocumentProxy()) proxy->deleteBackward(range);
    dependencies_->device()->playInputClick();
}

// ---- Screen

HomeContainerViewController::HomeContainerViewController(std::shared_ptr<HomeContainerInteracting> interactor,
                                                         std::shared_ptr<DependencyContainer> dependencies)
    : RovadaCore::VIPViewController<HomeContainerInteracting>(std::move(interactor)),
      dependencies_(std::move(dependencies)) {
    // The parameter named interactor hides the method of the same name and has already been moved
    // from, so this-> is needed to reach the pointer kept by the base class. The key holds it
    // weakly; the screen owns both.
    deleteKey_ = HeldDeleteKey::make(std::weak_ptr<HomeContainerDeleting>(this->interactor()));
}

HomeContainerViewController::~HomeContainerViewController() {
    // A held key stops with the screen.
    if (deleteKey_) deleteKey_->touchUp();
}

// Common setup for the keys of the bottom row. The frame only gives a starting size, as
// setupConstraints() fixes the same keySize through constraints.
std::shared_ptr<sdk::Button> HomeContainerViewController::makeKey(std::string_view imageName, std::string_view identifier) {
    auto key = sdk::Button::make(sdk::Button::Type::custom);
    key->setImage(keyboardImage(imageName), sdk::normal);
    key->accessibilityIdentifier = std::string(identifier);
    key->setFrame({0, 0, keySize, keySize});
    return key;
}

const std::shared_ptr<sdk::Button>& HomeContainerViewController::handleInputModeListButton() {
    if (!handleInputModeListButton_) {
        handleInputModeListButton_ = makeKey("globe", globeIdentifier);
        // Held weakly, so the key's actions don't keep the host's trait collection alive. Without
        // one, the events are ignored.
        std::weak_ptr<KeyboardTraitCollection> target = dependencies_->keyboardTraitCollection();
        // Every event of the key goes to the system, which tells a touch from a tap itself: one
        // action for each event, so the system hears which one it was.
        for (auto event : {sdk::ControlEvent::touchDown, sdk::ControlEvent::touchDownRepeat, sdk::ControlEvent::touchDragInside,
                           sdk::ControlEvent::touchDragOutside, sdk::ControlEvent::touchUpInside, sdk::ControlEvent::touchUpOutside,
                           sdk::ControlEvent::touchCancel, sdk::ControlEvent::valueChanged,
                           sdk::ControlEvent::primaryActionTriggered}) {
            // The event is captured by value because the callback receives only the control and
            // couldn't tell which of the events fired.
            handleInputModeListButton_->addAction([target, event](sdk::Control& key) {
                if (auto traits = target.lock()) traits->handleInputListFrom(key.shared_from_this(), event);
            }, event);
        }
    }
    return handleInputModeListButton_;
}

const std::shared_ptr<sdk::Button>& HomeContainerViewController::digitalSpaceButton() {
    if (!digitalSpaceButton_) {
        digitalSpaceButton_ = makeKey("link", digitalSpaceIdentifier);
        std::weak_ptr<HomeContainerInteracting> weak = interactor();
        digitalSpaceButton_->addAction([weak](sdk::Control&) {
            if (auto target = weak.lock()) target->shareDigitalSpace();
        }, sdk::ControlEvent::touchUpInside);
        // Shown by displayDigitalSpaceButton() once there is a link to share.
        digitalSpaceButton_->setHidden(true);
    }
    return digitalSpaceButton_;
}

const std::shared_ptr<sdk::Button>& HomeContainerViewController::myDisclosureButton() {
    if (!myDisclosureButton_) {
        myDisclosureButton_ = makeKey("my.disclosure", myDisclosureIdentifier);
        // Negative insets let the image reach 2 points past the key on every side, so its area is
        // 4 points wider and higher than the key.
        myDisclosureButton_->imageEdgeInsets = {-2, -2, -2, -2};
        std::weak_ptr<HomeContainerInteracting> weak = interactor();
        myDisclosureButton_->addAction([weak](sdk::Control&) {
            if (auto target = weak.lock()) target->openMyDisclosure();
        }, sdk::ControlEvent::touchUpInside);
        // Shown only when the interactor finds that the parent app may be opened.
        myDisclosureButton_->setHidden(true);
    }
    return myDisclosureButton_;
}

const std::shared_ptr<sdk::Button>& HomeContainerViewController::deleteButton() {
    if (!deleteButton_) {
        deleteButton_ = makeKey("delete.backward", deleteIdentifier);
        // Copies a weak pointer to the key made in the constructor, so deleteKey_ must be set
        // before this button is first built; otherwise the actions would find nothing to call.
        std::weak_ptr<HeldDeleteKey> key = deleteKey_;
        deleteButton_->addAction([key](sdk::Control&) {
            if (auto held = key.lock()) held->touchDown();
        }, sdk::ControlEvent::touchDown);
        // Lifting the finger anywhere, or the system cancelling the touch, ends the repeat.
        deleteButton_->addAction([key](sdk::Control&) {
            if (auto held = key.lock()) held->touchUp();
        }, sdk::ControlEvent::touchUpInside | sdk::ControlEvent::touchUpOutside | sdk::ControlEvent::touchCancel);
    }
    return deleteButton_;
}

// Both helpers send events through the button rather than calling the key object, so they take the
// same path as a finger. The release uses touchUpInside, one of the three events that end the
// repeat.
void HomeContainerViewController::deleteButtonTouchDown() { deleteButton()->sendActions(sdk::ControlEvent::touchDown); }
void HomeContainerViewController::deleteButtonTouchUp() { deleteButton()->sendActions(sdk::ControlEvent::touchUpInside); }

const std::shared_ptr<sdk::StackView>& HomeContainerViewController::bottomRowButtonsStackView() {
    if (!bottomRowButtonsStackView_) {
        // The order here is the order of the keys in the row. The two middle keys are built hidden
        // and appear later.
        bottomRowButtonsStackView_ = std::make_shared<sdk::StackView>(std::vector<std::shared_ptr<sdk::View>>{
            handleInputModeListButton(), digitalSpaceButton(), myDisclosureButton(), deleteButton()});
        bottomRowButtonsStackView_->axis = sdk::StackView::Axis::horizontal;
        bottomRowButtonsStackView_->spacing = 8;
        bottomRowButtonsStackView_->distribution = sdk::StackView::Distribution::equalSpacing;
        bottomRowButtonsStackView_->alignment = sdk::StackView::Alignment::center;
        // Without this flag the stack would ignore the margins set on the next line.
        bottomRowButtonsStackView_->isLayoutMarginsRelativeArrangement = true;
        bottomRowButtonsStackView_->directionalLayoutMargins = DirectionalMargin::tiny;
        bottomRowButtonsStackView_->translatesAutoresizingMaskIntoConstraints = false;
        bottomRowButtonsStackView_->accessibilityIdentifier = "keyboard.home.keys";
    }
    return bottomRowButtonsStackView_;
}

const std::shared_ptr<sdk::ActivityIndicatorView>& HomeContainerViewController::activityIndicatorView() {
    if (!activityIndicatorView_) {
        activityIndicatorView_ = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
        activityIndicatorView_->color = sdk::Color::systemGray();
        activityIndicatorView_->translatesAutoresizingMaskIntoConstraints = false;
        activityIndicatorView_->setHidden(true);
        activityIndicatorView_->accessibilityIdentifier = std::string(loadingIdentifier);
    }
    return activityIndicatorView_;
}

const std::shared_ptr<sdk::View>& HomeContainerViewController::errorViewNavigationBar() {
    if (!errorViewNavigationBar_) {
        // A bar of its own (no navigation stack behind it) titled with the keyboard's name, as high
        // as a navigation bar, over a clear background.
        auto bar = std::make_shared<sdk::NavigationBar>();
        bar->setBackgroundColor(sdk::Color::clear());
        bar->isTranslucent = false;
        bar->accessibilityIdentifier = "keyboard.error.bar";
        auto item = std::make_shared<sdk::NavigationItem>();
        item->title = keyboardTitle();
        bar->items = {item};
        bar->translatesAutoresizingMaskIntoConstraints = false;
        // The same 44 is used for the frames in viewWillLayoutSubviews(); change them together.
        bar->heightAnchor().constraintEqualToConstant(44)->setActive(true);
        errorViewNavigationBar_ = bar;
    }
    return errorViewNavigationBar_;
}

const std::shared_ptr<ErrorView>& HomeContainerViewController::errorView() {
    if (!errorView_) {
        errorView_ = ErrorView::make();
        // Needs a shared_ptr that already owns the screen, so this getter can't be used from the
        // constructor. The cast goes back to the concrete class, which is the one that implements
        // the delegate.
        errorView_->delegate = std::static_pointer_cast<HomeContainerViewController>(shared_from_this());
    }
    return errorView_;
}

const std::shared_ptr<sdk::StackView>& HomeContainerViewController::errorViewStackView() {
    if (!errorViewStackView_) {
        errorViewStackView_ =
            std::make_shared<sdk::StackView>(std::vector<std::shared_ptr<sdk::View>>{errorViewNavigationBar(), errorView()});
        errorViewStackView_->axis = sdk::StackView::Axis::vertical;
        errorViewStackView_->spacing = 0;
        // The whole layer, bar included, is shown and hidden as one; the display methods toggle
        // only this view.
        errorViewStackView_->setHidden(true);
        errorViewStackView_->translatesAutoresizingMaskIntoConstraints = false;
        errorViewStackView_->accessibilityIdentifier = std::string(errorLayerIdentifier);
    }
    return errorViewStackView_;
}

void HomeContainerViewController::viewDidLoad() {
    RovadaCore::VIPViewController<HomeContainerInteracting>::viewDidLoad();
    // Comes after the base class has done its part, because the fetch can call back before it
    // returns: without a consultant code, display() with an error runs inside this call.
    interactor()->fetchContentSections();
}

// Later subviews lie on top, so the error layer covers both the keys and the spinner while it is
// visible.
void HomeContainerViewController::buildViewHierarchy() {
    view()->addSubview(bottomRowButtonsStackView());
    view()->addSubview(activityIndicatorView());
    view()->addSubview(errorViewStackView());
}

void HomeContainerViewController::setupConstraints() {
    auto root = view();
    auto margins = root->layoutMarginsGuide();
    std::vector<std::shared_ptr<sdk::Constraint>> constraints{
        bottomRowButtonsStackView()->leadingAnchor().constraintEqualTo(margins->leadingAnchor()),
        bottomRowButtonsStackView()->trailingAnchor().constraintEqualTo(margins->trailingAnchor()),
        bottomRowButtonsStackView()->bottomAnchor().constraintEqualTo(root->bottomAnchor())};
    // Each key is square: the height is keySize and the width follows the key's own height, so the
    // size is set in one place.
    for (const auto& key : {handleInputModeListButton(), deleteButton(), digitalSpaceButton(), myDisclosureButton()}) {
        constraints.push_back(key->heightAnchor().constraintEqualToConstant(keySize));
        constraints.push_back(key->widthAnchor().constraintEqualTo(key->heightAnchor()));
    }
    constraints.push_back(activityIndicatorView()->centerYAnchor().constraintEqualTo(root->centerYAnchor()));
    constraints.push_back(activityIndicatorView()->centerXAnchor().constraintEqualTo(root->centerXAnchor()));
    // The error layer is pinned to the edges of the root, not its margins, and so spans the full
    // keyboard, including the row of keys.
    constraints.push_back(errorViewStackView()->topAnchor().constraintEqualTo(root->topAnchor()));
    constraints.push_back(errorViewStackView()->leadingAnchor().constraintEqualTo(root->leadingAnchor()));
    constraints.push_back(errorViewStackView()->trailingAnchor().constraintEqualTo(root->trailingAnchor()));
    constraints.push_back(errorViewStackView()->bottomAnchor().constraintEqualTo(root->bottomAnchor()));
    sdk::Constraint::activate(constraints);
}

void HomeContainerViewController::setupAdditionalConfiguration() {
    view()->setBackgroundColor(sdk::Color::clear());
    view()->setTintColor(Color::label().resolved(view()->traitCollection()));
}

// Transparency is used instead of hiding so that the key keeps its place in the row and the others
// don't shift. As a transparent key could still be pressed, it is disabled as well. No trait
// collection counts as not needed.
void HomeContainerViewController::hideHandleInputModeListButtonIfNeeded() {
    auto traits = dependencies_->keyboardTraitCollection();
    const bool needed = traits && traits->needsInputModeSwitchKey();
    handleInputModeListButton()->setAlpha(needed ? 1 : 0);
    handleInputModeListButton()->setEnabled(needed);
}

void HomeContainerViewController::viewWillLayoutSubviews() {
    // Repeated on every layout pass, so the globe key follows the host when its need for a switch
    // key changes.
    hideHandleInputModeListButtonIfNeeded();
    // The error layer's bar and view are placed by hand inside the layer, which its constraints
    // size with the keyboard; the keys, the spinner and the content follow their constraints.
    const auto bounds = view()->bounds();
    errorViewNavigationBar()->setFrame({0, 0, bounds.width(), 44});
    // The bar's first subview gets the same size by hand. The check matters because front() on an
    // empty vector is undefined.
    if (!errorViewNavigationBar()->subviews().empty()) errorViewNavigationBar()->subviews().front()->setFrame({0, 0, bounds.width(), 44});
    // The error view takes what the bar leaves. With bounds 260 high it starts at 44 and is 216
    // high; with a height below 44, as before the first real layout, the maximum keeps it at 0
    // instead of going negative.
    errorView()->setFrame({0, 44, bounds.width(), std::max(0.0, bounds.height() - 44)});
}

void HomeContainerViewController::displayLoading() { activityIndicatorView()->startAnimating(); }
void HomeContainerViewController::hideLoading() { activityIndicatorView()->stopAnimating(); }

void HomeContainerViewController::display(const std::vector<HomeContentSection>& contentSections) {
    // The content may arrive after a retry, when the error layer is still showing.
    errorViewStackView()->setHidden(true);
    auto navigation = HomeFactory::makeWithEmbeddedNavigation(contentSections);
    navigation->view()->accessibilityIdentifier = std::string(contentIdentifier);
    auto root = view();
    auto content = navigation->view();
    // The content must be in the hierarchy before the constraints below are activated, since they
    // tie it to the root and to the row of keys.
    root->addSubview(content);
    addChild(navigation);
    content_ = navigation;
    // The content ends where the row of keys begins, so the keys stay visible and usable beneath
    // it.
    sdk::Constraint::activate({content->topAnchor().constraintEqualTo(root->topAnchor()),
                               content->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               content->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               content->bottomAnchor().constraintEqualTo(bottomRowButtonsStackView()->topAnchor())});
    root->setNeedsLayout();
}

// Reveals the layer and lets the error view choose text, button and picture. An error that follows
// another simply replaces what the view shows.
void HomeContainerViewController::display(const HomeError& error) {
    errorViewStackView()->setHidden(false);
    errorView()->setup(error);
}

void HomeContainerViewController::displayUnexpectedError(const sdk::Error& error) {
    errorViewStackView()->setHidden(false);
    errorView()->setup(error);
}

void HomeContainerViewController::displayDigitalSpaceButton() { digitalSpaceButton()->setHidden(false); }
void HomeContainerViewController::displayMyDisclosureButton() { myDisclosureButton()->setHidden(false); }

// Only settings leaves the keyboard; the other actions start the fetch again. The error layer
// isn't hidden here but in display() once content arrives, so a retry that fails again just
// updates it.
void HomeContainerViewController::errorViewActionPressed(ErrorAction action) {
    if (action == ErrorAction::settings) {
        interactor()->openSettings();
    } else {
        interactor()->fetchContentSections();
    }
}

// ---- Factories

std::shared_ptr<HomeContainerViewController> HomeContainerFactory::make() {
    // One container serves the caption provider, the interactor and the screen, so they share the
    // same collaborators.
    auto dependencies = std::make_shared<DependencyContainer>();
    auto captionProvider = std::make_shared<ContentItemCaptionProvider>(dependencies, std::make_shared<ShortenLinkService>());
    auto service = std::make_shared<HomeContainerService>();
    auto presenter = std::make_shared<HomeContainerPresenter>();
    auto interactor = std::make_shared<HomeContainerInteractor>(presenter, service, captionProvider, dependencies);
    auto controller = std::make_shared<HomeContainerViewController>(interactor, dependencies);
    // Closes the loop last: the screen needs the interactor, which needs the presenter, so the
    // presenter can't know its view any earlier. This has to happen before the view loads, because
    // loading starts the fetch and its results would otherwise go nowhere.
    presenter->view = controller;
    return controller;
}

std::shared_ptr<HomeContainerViewController> RovadaKeyboardFactory::make(
    std::shared_ptr<sdk::TextDocumentProxy> textDocumentProxy, std::shared_ptr<UserDataProvider> userDataProvider,
    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker,
    std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage,
    std::shared_ptr<KeyboardTraitCollection> keyboardTraitCollection, RovadaKeyboardEnvironment environment,
    RovadaCore::Brand brand) {
    // The host's objects go into module variables, which the container reads. All must be assigned
    // before HomeContainerFactory::make(), whose container takes the trait collection in its
    // constructor. A second call replaces the values for the whole process.
    RovadaKeyboard::analyticsTracker = std::move(analyticsTracker);
    RovadaKeyboard::userDataProvider = std::move(userDataProvider);
    RovadaKeyboard::sharedKeyValueStorage = std::move(sharedKeyValueStorage);
    // The host's proxy is wrapped so that the keyboard works with its own TextDocumentProxy
    // interface, which is what the container hands out.
    RovadaKeyboard::textDocumentProxy = std::make_shared<TextDocumentProxyMiddleware>(std::move(textDocumentProxy));
    RovadaKeyboard::environment = environment;
    RovadaKeyboard::brand = brand;
    RovadaKeyboard::keyboardTraitCollection = keyboardTraitCollection;
    return HomeContainerFactory::make();
}

}  // namespace RovadaKeyboard
