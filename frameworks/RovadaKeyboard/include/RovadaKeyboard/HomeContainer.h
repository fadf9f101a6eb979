// HomeContainer.h — the keyboard's root screen: the bottom row of four keys (next keyboard,
// digital-space link, my disclosure, held delete), the spinner while the home content loads,
// the content home above the row once it arrived, and the error layer for every failure.
// RovadaKeyboardFactory::make is the framework's one entry: it fills the store with what the
// host handed in and returns this screen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/keyboardhost/TextDocumentProxy.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>

#include <RovadaCore/VIPViewController.h>

#include <RovadaKeyboard/ContentItemCaptionProvider.h>
#include <RovadaKeyboard/DependencyContainer.h>
#include <RovadaKeyboard/ErrorView.h>
#include <RovadaKeyboard/HeldDeleteKey.h>
#include <RovadaKeyboard/KeyboardServices.h>
#include <RovadaKeyboard/RovadaKeyboard.h>

namespace RovadaKeyboard {

// The home's access to the back end.
using HomeContainerServicing = HomeContentServicing;
using HomeContainerService = HomeContentService;

// The root screen as the presenter sees it. Outcomes of the load arrive here as sections, a known
// HomeError or some other sdk::Error, and the two optional keys are announced by calls of their
// own, apart from the content.
class HomeContainerViewing {
public:
    virtual ~HomeContainerViewing() = default;
    virtual void displayLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void display(const std::vector<HomeContentSection>& contentSections) = 0;
    // HomeError converts implicitly from its Case, so display(HomeError::noInternet) picks this
    // overload and not the one for sections.
    virtual void display(const HomeError& error) = 0;
    // Has its own name because an sdk::Error is no ErrorViewModel: it brings no action or picture
    // of its own, and ErrorView falls back to the update action for it.
    virtual void displayUnexpectedError(const sdk::Error& error) = 0;
    virtual void displayDigitalSpaceButton() = 0;
    virtual void displayMyDisclosureButton() = 0;
};

class HomeContainerPresenting {
public:
    virtual ~HomeContainerPresenting() = default;
    // Weak because the controller holds the interactor, which holds the presenter; a shared
    // pointer would keep all three alive for good. It must be set once the controller exists, and
    // locked and tested before use.
    std::weak_ptr<HomeContainerViewing> view;
    virtual void presentLoading() = 0;
    virtual void hideLoading() = 0;
    virtual void present(const std::vector<HomeContentSection>& contentSections) = 0;
    virtual void present(const HomeError& error) = 0;
    virtual void presentUnexpectedError(const sdk::Error& error) = 0;
    virtual void presentDigitalSpaceButton() = 0;
    virtual void presentMyDisclosureButton() = 0;
};

// Extends HomeContainerDeleting so that a pointer to the interactor can be handed straight to
// HeldDeleteKey::make, which keeps it weakly and knows nothing of the rest of this interface.
class HomeContainerInteracting : public HomeContainerDeleting {
public:
    // Checks the consultant, then full access, then loads the home content.
    virtual void fetchContentSections() = 0;
    virtual void shareDigitalSpace() = 0;
    virtual void openMyDisclosure() = 0;
    virtual void openSettings() = 0;
};

// Keeps no state beyond the inherited view link. Sections and errors have the same types on both
// sides, so no view model is needed here, unlike in the content section's presenter.
class HomeContainerPresenter final : public HomeContainerPresenting {
public:
    void presentLoading() override;
    void hideLoading() override;
    void present(const std::vector<HomeContentSection>& contentSections) override;
    void present(const HomeError& error) override;
    void presentUnexpectedError(const sdk::Error& error) override;
    void presentDigitalSpaceButton() override;
    void presentMyDisclosureButton() override;
};

// Must be owned by a shared_ptr before shared_from_this is used. Because the destructor records
// the closing, the moment the last owner lets go matters: a strong reference kept in a pending
// callback would delay that record.
class HomeContainerInteractor final : public HomeContainerInteracting,
                                      public std::enable_shared_from_this<HomeContainerInteractor> {
public:
    // Initialisation follows the order of the member declarations, not of the parameters, and
    // leaves the parameters moved from.
    HomeContainerInteractor(std::shared_ptr<HomeContainerPresenting> presenter,
                            std::shared_ptr<HomeContainerServicing> service,
                            std::shared_ptr<ContentItemCaptionProviderProtocol> captionProvider,
                            std::shared_ptr<DependencyContainer> dependencies)
        : dependencies_(std::move(dependencies)), presenter_(std::move(presenter)), service_(std::move(service)),
          captionProvider_(std::move(captionProvider)) {}
    // Records the keyboard's closing.
    ~HomeContainerInteractor() override;

    void fetchContentSections() override;
    void shareDigitalSpace() override;
    void openMyDisclosure() override;
    void openSettings() override;
    // The trailing underscore is needed because delete is a C++ keyword. The held key chooses the
    // range from the length of the hold: a tick 2 s in asks for a character, one at 4 s for a word
    // and one at 7 s for a sentence.
    void delete_(DeleteBackwardRange range) override;

    // Empty until a link has been stored, so callers must test it before reading the text.
    const std::optional<std::string>& digitalSpaceLink() const { return digitalSpaceLink_; }

private:
    void didFetchContentSections(const HomeContentResponse& response);
    void generateDigitalSpaceURLIfNeeded();
    void presentMyDisclosureButtonIfNeeded();
    void track(const RovadaCore::AnalyticEventConvertible& event);

    // Declared first and so destroyed last. The destructor's body runs before any member is
    // released, so the container can still be used while the closing is recorded.
    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<HomeContainerPresenting> presenter_;
    std::shared_ptr<HomeContainerServicing> service_;
    std::shared_ptr<ContentItemCaptionProviderProtocol> captionProvider_;
    std::optional<std::string> digitalSpaceLink_;
};

// Serves both as the presenter's view and as the error view's delegate. Both of those links are
// weak, so neither keeps the screen alive, and a button press after it is gone reaches nobody.
class HomeContainerViewController final : public RovadaCore::VIPViewController<HomeContainerInteracting>,
                                          public HomeContainerViewing,
                                          public ErrorViewDelegate {
public:
    // Accessibility identifiers of the keys and layers.
    static constexpr std::string_view globeIdentifier = "keyboard.key.nextKeyboard";
    static constexpr std::string_view digitalSpaceIdentifier = "keyboard.key.digitalSpace";
    static constexpr std::string_view myDisclosureIdentifier = "keyboard.key.myDisclosure";
    static constexpr std::string_view deleteIdentifier = "keyboard.key.delete";
    static constexpr std::string_view loadingIdentifier = "keyboard.home.loading";
    // This is also the beginning of ErrorView's "keyboard.error.action" and "keyboard.error.text",
    // so a lookup for the layer has to compare the whole string, not a prefix.
    static constexpr std::string_view errorLayerIdentifier = "keyboard.error";
    static constexpr std::string_view contentIdentifier = "keyboard.home.content";
    static constexpr double keySize = 24;

    // A container keeps what it reads on first use, so a screen and an interactor given different
    // containers could end up with different collaborators.
    HomeContainerViewController(std::shared_ptr<HomeContainerInteracting> interactor,
                                std::shared_ptr<DependencyContainer> dependencies);
    ~HomeContainerViewController() override;

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    void displayLoading() override;
    void hideLoading() override;
    void display(const std::vector<HomeContentSection>& contentSections) override;
    void display(const HomeError& error) override;
    void displayUnexpectedError(const sdk::Error& error) override;
    void displayDigitalSpaceButton() override;
    void displayMyDisclosureButton() override;
    // Receives update, tryAgain or settings. For an error that is not a HomeError the value is
    // update, which is also the error view's initial action.
    void errorViewActionPressed(ErrorAction action) override;

    const std::shared_ptr<sdk::Button>& handleInputModeListButton();
    const std::shared_ptr<sdk::Button>& digitalSpaceButton();
    const std::shared_ptr<sdk::Button>& myDisclosureButton();
    const std::shared_ptr<sdk::Button>& deleteButton();
    const std::shared_ptr<sdk::StackView>& bottomRowButtonsStackView();
    const std::shared_ptr<sdk::ActivityIndicatorView>& activityIndicatorView();
    const std::shared_ptr<sdk::View>& errorViewNavigationBar();
    const std::shared_ptr<ErrorView>& errorView();
    const std::shared_ptr<sdk::StackView>& errorViewStackView();
    // The embedded content home, once shown.
    const std::shared_ptr<sdk::NavigationController>& contentNavigationController() const { return content_; }
    // Returns the stored pointer without creating a key, so it can be null.
    const std::shared_ptr<HeldDeleteKey>& deleteKey() const { return deleteKey_; }

    // HeldDeleteKey repeats every 0.2 s until it is stopped, so a touch down needs its matching
    // touch up. A hold of just over one second deletes one character at once and about five more
    // by repeats.
    void deleteButtonTouchDown();
    void deleteButtonTouchUp();

private:
    void hideHandleInputModeListButtonIfNeeded();
    std::shared_ptr<sdk::Button> makeKey(std::string_view imageName, std::string_view identifier);

    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<sdk::Button> handleInputModeListButton_;
    std::shared_ptr<sdk::Button> digitalSpaceButton_;
    std::shared_ptr<sdk::Button> myDisclosureButton_;
    std::shared_ptr<sdk::Button> deleteButton_;
    std::shared_ptr<sdk::StackView> bottomRowButtonsStackView_;
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView_;
    std::shared_ptr<sdk::View> errorViewNavigationBar_;
    std::shared_ptr<ErrorView> errorView_;
    std::shared_ptr<sdk::StackView> errorViewStackView_;
    std::shared_ptr<sdk::NavigationController> content_;
    std::shared_ptr<HeldDeleteKey> deleteKey_;
};

// Takes no arguments, so what the scene needs has to be in the store already. The order matters
// most for the trait collection, which a DependencyContainer copies in its constructor; its other
// members wait for first use.
struct HomeContainerFactory {
    static std::shared_ptr<HomeContainerViewController> make();
};

// The host must keep its own strong reference to the trait collection, or the keyboard's weak one
// expires. Calling make again does not refresh a container that has already read a member, since
// it keeps the first value.
struct RovadaKeyboardFactory {
    // Stores what the host hands in (the text proxy wrapped for the keyboard's deletions) and
    // returns the root screen; the trait collection is held weakly. Cannot fail.
    static std::shared_ptr<HomeContainerViewController> make(
        std::shared_ptr<sdk::TextDocumentProxy> textDocumentProxy, std::shared_ptr<UserDataProvider> userDataProvider,
        std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker,
        std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage,
        std::shared_ptr<KeyboardTraitCollection> keyboardTraitCollection, RovadaKeyboardEnvironment environment,
        RovadaCore::Brand brand);
};

}  // namespace RovadaKeyboard
