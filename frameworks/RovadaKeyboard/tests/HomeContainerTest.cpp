/*
 * Drives the whole keyboard screen through loading, its error layer, its key row and the embedded
 * content, and checks the typed text, analytics, user actions and requests that result. The
 * Keyboard fixture builds the screen through the factory against a local back end, then lays it
 * out and runs the main queue until content or an error stands. The last two tests wire
 * interactor, presenter and screen by hand instead, with a canned home answer for cases the back
 * end does not give.
 */
#include <RovadaKeyboard/ContentHome.h>
#include <RovadaKeyboard/ContentSection.h>
#include <RovadaKeyboard/HomeContainer.h>

#include <gtest/gtest.h>

#include <sdk/system/Device.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>

#include "KeyboardTestSupport.h"

namespace RovadaKeyboard::home_container_test {
namespace {

using RovadaCore::Language;
using test::FakeConsultant;
using test::FakeTraits;
using test::KeyboardBackEnd;
using test::RecordingAnalytics;
using test::ScopedKeyboardStore;

// The keyboard shown in a 390 × 320 area, as the extension shows it, against the local back end.
struct Keyboard {
    // Members are destroyed in reverse order, so the screen goes first, while the analytics,
    // traits, back end and store it worked with are still there.
    ScopedKeyboardStore store;
    KeyboardBackEnd backEnd;
    std::shared_ptr<sdk::TextDocumentModel> field = std::make_shared<sdk::TextDocumentModel>("Oi ");
    std::shared_ptr<FakeTraits> traits = std::make_shared<FakeTraits>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<HomeContainerViewController> home;

    // The field, traits and analytics are handed over during this call, so a test that wants to
    // replace one or preset a flag does so before show. The consultant is Chilean unless a test
    // says otherwise, hence the Spanish texts.
    void show(std::optional<long long> code, std::optional<Language> country = Language::chile) {
        home = RovadaKeyboardFactory::make(field, std::make_shared<FakeConsultant>(code, country), analytics, nullptr, traits,
                                           RovadaKeyboardEnvironment::development, RovadaCore::Brand::zodod);
        // The view gets its size before settle, because the layout checks measure against these
        // 390 points of width.
        home->view()->setFrame({0, 0, 390, 320});
        settle();
    }
    // Lays out from the outside in: the home view first, then the embedded navigation controller,
    // then its top screen. Before a load has succeeded there is no embedded content, so those
    // steps are skipped.
    void layout() {
        home->view()->setNeedsLayout();
        home->layoutViewIfNeeded();
        if (auto content = home->contentNavigationController()) {
            content->layoutViewIfNeeded();
            if (auto top = content->topViewController()) top->layoutViewIfNeeded();
        }
    }
    void settle() {
        layout();
        // A still spinner alone does not prove that a load has ended, so the wait also asks for a
        // result: the error layer or the embedded content. The layout afterwards gives the newly
        // shown views their frames.
        sdk::test::runMainQueueUntil([&] {
            return !home->activityIndicatorView()->isAnimating() &&
                   (!home->errorViewStackView()->isHidden() || home->contentNavigationController());
        });
        layout();
    }
    // Lays out first so that views added since the last pass can be found. The result is null when
    // nothing matches, which the tests also use to wait for a key to appear.
    std::shared_ptr<sdk::View> find(std::string_view identifier) {
        layout();
        return sdk::finder::findByIdentifier(home->view(), std::string(identifier));
    }
    bool errorShown() { return !home->errorViewStackView()->isHidden(); }
    std::string errorText() { return home->errorView()->textLabel()->text(); }
};

TEST(HomeContainer, AConsultantCodeBelowOneShowsTheMissingUserErrorBeforeFullAccessIsAsked) {
    // Zero, a negative number and no code at all count alike as an unidentified consultant.
    for (std::optional<long long> code : {std::optional<long long>(0), std::optional<long long>(-3), std::optional<long long>()}) {
        Keyboard keyboard;
        // Full access is missing too, so seeing the user error shows which of the two checks comes
        // first.
        keyboard.traits->fullAccess = false;
        keyboard.show(code, Language::peru);
        ASSERT_TRUE(keyboard.errorShown());
        EXPECT_EQ(keyboard.errorText(), HomeError(HomeError::missingUserInformation).errorDescription(Language::peru));
        EXPECT_EQ(keyboard.home->errorView()->actionButton()->currentTitle(), "Actualizar");
        EXPECT_EQ(keyboard.analytics->labels(), std::vector<std::string>{"error: unidentified"});
        // The load stops before the network: not a single request may have left.
        EXPECT_TRUE(keyboard.backEnd.received().empty());
    }
}

TEST(HomeContainer, WithoutFullAccessTheErrorsButtonOpensTheSettings) {
    Keyboard keyboard;
    keyboard.traits->fullAccess = false;
    keyboard.show(5, Language::brazil);
    ASSERT_TRUE(keyboard.errorShown());
    EXPECT_EQ(keyboard.errorText(), HomeError(HomeError::keyboardFullAccessNotProvided).errorDescription(Language::brazil));
    EXPECT_NE(sdk::finder::findByText(keyboard.home->view(), "Teclado Zodod"), nullptr) << "the error layer's bar";
    ASSERT_TRUE(sdk::finder::tap(keyboard.find(ErrorView::actionButtonIdentifier)));
    EXPECT_EQ(keyboard.traits->settings, 1);
    // Unlike the missing-user error, this one records no analytics event, and neither "open" nor a
    // request follows.
    EXPECT_TRUE(keyboard.analytics->events.empty());
    EXPECT_TRUE(keyboard.backEnd.received().empty());
}

TEST(HomeContainer, LoadsTheHomeEmbedsTheGridAndRunsItsKeys) {
    Keyboard keyboard;
    keyboard.show(4321);
    ASSERT_FALSE(keyboard.errorShown()) << keyboard.errorText();
    // The cast is part of the check: the top screen must be the grid itself, whose section list is
    // compared below.
    auto grid = std::dynamic_pointer_cast<HomeViewController>(keyboard.home->contentNavigationController()->topViewController());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->title(), "Teclado Zodod");
    // A Chilean consultant's content, in Spanish.
    EXPECT_EQ(grid->contentSections(), (std::vector<HomeContentSectionViewModel>{{"Textos listos"}, {"Imágenes"}, {"Revistas"}}));
    // Tile identifiers count from zero, so section 2 is the last of the three.
    ASSERT_NE(keyboard.find("keyboard.home.section.2"), nullptr);
    EXPECT_EQ(RovadaKeyboard::digitalSpaceShop->id, std::optional<std::string>("tienda-ana"));
    EXPECT_EQ(keyboard.analytics->labels(), std::vector<std::string>{"open"});
    EXPECT_EQ(keyboard.store.userActions->actions(), std::vector<std::string>{"KEYBOARD_START_APP"});

    // The digital-space key shows once its short link arrived, and types it.
    sdk::test::runMainQueueUntil([&] { return keyboard.find(HomeContainerViewController::digitalSpaceIdentifier) != nullptr; });
    // The click counter belongs to the shared device and may already be above zero, so only the
    // difference is checked.
    const int clicks = sdk::Device::current().inputClicks();
    ASSERT_TRUE(sdk::finder::tap(keyboard.find(HomeContainerViewController::digitalSpaceIdentifier)));
    // The link is added after the "Oi " that the field starts with; existing text stays.
    EXPECT_EQ(keyboard.field->text(), "Oi " + keyboard.backEnd.baseURL() + "/s/tienda-ana/1");
    EXPECT_EQ(sdk::Device::current().inputClicks(), clicks + 1);

    ASSERT_TRUE(sdk::finder::tap(keyboard.find(HomeContainerViewController::myDisclosureIdentifier)));
    EXPECT_EQ(keyboard.traits->parentApps, 1);
    ASSERT_TRUE(sdk::finder::tap(keyboard.find(HomeContainerViewController::globeIdentifier)));
    // A tap's every event reaches the system with the key itself: touch-down, touch-up-inside
    // and the primary action it triggers.
    ASSERT_EQ(keyboard.traits->inputLists, 3);
    EXPECT_EQ(keyboard.traits->inputListEvents[0].first, keyboard.home->handleInputModeListButton());
    EXPECT_EQ(keyboard.traits->inputListEvents[0].second, sdk::ControlEvent::touchDown);
    EXPECT_EQ(keyboard.traits->inputListEvents[1].second, sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(keyboard.traits->inputListEvents[2].second, sdk::ControlEvent::primaryActionTriggered);
    // The globe adds no label of its own: three taps on three keys leave only "insert link" and
    // "app" after "open".
    EXPECT_EQ(keyboard.analytics->labels(), (std::vector<std::string>{"open", "insert link", "app"}));

    // A system that shows its own switch key: the globe stays in the row, invisible and disabled.
    keyboard.traits->inputModeSwitchKey = false;
    keyboard.layout();
    auto globe = keyboard.home->handleInputModeListButton();
    EXPECT_EQ(globe->alpha(), 0);
    EXPECT_FALSE(globe->isEnabled());
    // The key must stay in the stack view, so that hiding it by alpha does not move the other
    // keys.
    EXPECT_EQ(globe->superview(), keyboard.home->bottomRowButtonsStackView());

    auto requests = keyboard.backEnd.received();
    // Exactly two requests: the home and one short link. Tapping the digital-space key reuses the
    // link already fetched and does not ask for another.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["path"], "/keyboard-extension-bff/home");
    EXPECT_EQ(requests[1]["path"], "/keyboard-extension-bff/shortenLink");

    // The test still holds the grid and the globe button here, so neither may own the screen;
    // otherwise it would not be freed and "close" would not be recorded.
    keyboard.home.reset();
    EXPECT_EQ(keyboard.analytics->labels().back(), "close") << "a freed keyboard records its closing";
}

TEST(HomeContainer, AFailedLoadShowsItsDescriptionAndTheButtonLoadsAgain) {
    Keyboard keyboard;
    // One status is queued, so the first load fails with 500 and the retry below gets the normal
    // answer.
    keyboard.backEnd.answer({{"statuses", {500}}});
    keyboard.show(4321, Language::malaysia);
    ASSERT_TRUE(keyboard.errorShown());
    EXPECT_FALSE(keyboard.errorText().empty());
    EXPECT_EQ(keyboard.home->errorView()->actionButton()->currentTitle(), "Update");
    // A failed load records neither "open" nor the start action; both belong to a keyboard that
    // really showed its content.
    EXPECT_TRUE(keyboard.analytics->events.empty());
    EXPECT_TRUE(keyboard.store.userActions->events.empty());

    ASSERT_TRUE(sdk::finder::tap(keyboard.find(ErrorView::actionButtonIdentifier)));
    // The tap only starts the second load, so the queue has to run again before the result is
    // checked.
    keyboard.settle();
    EXPECT_FALSE(keyboard.errorShown());
    ASSERT_TRUE(keyboard.home->contentNavigationController());
    EXPECT_EQ(keyboard.home->contentNavigationController()->topViewController()->title(), "Zodod Keyboard");
    EXPECT_NE(keyboard.find(HomeContainerViewController::deleteIdentifier), nullptr) << "the row takes touches again";
}

// The error layer's bar is a navigation bar's height across the top, titled with the keyboard's
// name, and the failure's text stands below it, never under it.
TEST(HomeContainer, TheErrorLayersBarStandsAboveTheFailuresText) {
    Keyboard keyboard;
    keyboard.backEnd.answer({{"statuses", {500}}});
    keyboard.show(4321, Language::chile);
    ASSERT_TRUE(keyboard.errorShown());
    auto bar = std::dynamic_pointer_cast<sdk::NavigationBar>(keyboard.home->errorViewNavigationBar());
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->titleText(), "Teclado Zodod");
    // Frames are converted to the screen's own view, since bar and label may sit in different
    // parents and their raw frames could not be compared.
    const auto barFrame = bar->convert(bar->bounds(), keyboard.home->view());
    EXPECT_DOUBLE_EQ(barFrame.height(), 44);
    EXPECT_DOUBLE_EQ(barFrame.y(), 0);
    EXPECT_DOUBLE_EQ(barFrame.width(), 390);
    auto text = keyboard.home->errorView()->textLabel();
    // The text may touch the bar's lower edge but not reach above it, hence greater or equal.
    EXPECT_GE(text->convert(text->bounds(), keyboard.home->view()).y(), barFrame.maxY());
}

TEST(HomeContainer, ATappedTileOpensItsSectionWhoseItemsTypeAndTheBackArrowLeaves) {
    Keyboard keyboard;
    keyboard.show(4321, Language::brazil);
    ASSERT_TRUE(sdk::finder::tap(keyboard.find("keyboard.home.section.0")));
    auto navigation = keyboard.home->contentNavigationController();
    auto section = std::dynamic_pointer_cast<ContentSectionViewController>(navigation->topViewController());
    ASSERT_TRUE(section);
    EXPECT_EQ(section->title(), "Textos prontos");
    EXPECT_EQ(keyboard.analytics->labels().back(), "Textos prontos");
    keyboard.layout();
    // The section's items load after it has been pushed. The layout before the wait sizes the
    // screen, and the one after it lets the cells appear so they can be tapped.
    sdk::test::runMainQueueUntil([&] { return section->items().size() == 3; });
    keyboard.layout();

    ASSERT_TRUE(sdk::finder::tap(keyboard.find("keyboard.section.item.0")));
    // The text item is typed with a line break at its end.
    EXPECT_EQ(keyboard.field->text(), "Oi Bom dia! Conheça as novidades do ciclo.\n");
    // The action is made of the section's title and the kind of item, and the label is the item's
    // id, so renaming a section changes what is recorded.
    EXPECT_EQ(keyboard.analytics->events.back().action, "Textos prontos - message");
    EXPECT_EQ(keyboard.analytics->events.back().label, "t1");
    EXPECT_EQ(keyboard.store.userActions->actions().back(), "KEYBOARD_SHARE_TEXT");

    // The magazine waits for its short link with its cell loading, then types its caption.
    ASSERT_TRUE(sdk::finder::tap(keyboard.find("keyboard.section.item.2")));
    auto magazine = std::dynamic_pointer_cast<ContentItemCollectionViewCell>(keyboard.find("keyboard.section.item.2"));
    ASSERT_TRUE(magazine);
    // This is checked before the main queue runs again, so the short link cannot have been
    // delivered yet and the cell must still be loading.
    EXPECT_TRUE(magazine->activityIndicatorView()->isAnimating());
    sdk::test::runMainQueueUntil([&] { return !magazine->activityIndicatorView()->isAnimating(); });
    // The link ends in 2 because the digital-space key asked for its own short link when the home
    // loaded and took number 1.
    EXPECT_EQ(keyboard.field->insertedTexts().back(), "Confira a revista na minha loja: " + keyboard.backEnd.baseURL() + "/s/loja-ana/2");
    EXPECT_EQ(keyboard.store.userActions->actions().back(), "KEYBOARD_SHARE_RI_DS");
    EXPECT_EQ(keyboard.analytics->events.back().label, "Espaço Zodod - Revista do ciclo/7");

    section->navigationItem().leftBarButtonItem()->tap();
    sdk::test::drainMainQueue();
    // Only the grid is left on the stack. The test still holds the section, so its lifetime says
    // nothing here and the stack is checked instead.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_EQ(keyboard.analytics->events.back().action, "back");
}

TEST(HomeContainer, TheHeldDeleteKeyRepeatsUntilReleasedOrCancelled) {
    Keyboard keyboard;
    // The clock is replaced before the screen is built and before the key is touched, so the
    // repeat timer runs on manual time.
    sdk::test::ScopedManualClock clock;
    keyboard.field = std::make_shared<sdk::TextDocumentModel>("um dois tres quatro");
    // Without full access the error layer is up and nothing is loaded; the delete key must work
    // all the same.
    keyboard.traits->fullAccess = false;
    keyboard.show(7);
    auto key = keyboard.home->deleteButton();
    key->sendActions(sdk::ControlEvent::touchDown);
    // The touch-down removes one letter and the ticks at 0.2 and 0.4 two more, so "quatro" becomes
    // "qua". The extra 0.01 keeps the second tick clear of rounding.
    clock.advance(0.41);
    EXPECT_EQ(keyboard.field->text(), "um dois tres qua");
    key->sendActions(sdk::ControlEvent::touchCancel);
    clock.advance(1);
    EXPECT_EQ(keyboard.field->text(), "um dois tres qua");
    EXPECT_FALSE(keyboard.home->deleteKey()->isHeld());

    key->sendActions(sdk::ControlEvent::touchDown);
    // The screen is freed with the key still down. Only the touch-down's own deletion remains,
    // turning "qua" into "qu".
    keyboard.home.reset();
    clock.advance(1);
    EXPECT_EQ(keyboard.field->text(), "um dois tres qu") << "a freed screen's key deletes no more";
}

// The home's answers that the local back end does not give: no connection, a disabled keyboard.
class CannedHome final : public HomeContainerServicing {
public:
    // An empty response makes the fetch fail with noInternet; a set one is handed back as it is.
    std::optional<HomeContentResponse> response;
    void fetchHomeContent(Completion completion) override {
        // Both branches name the full Result type, because the conditional operator needs one
        // common type for success and failure.
        sdk::Result<HomeContentResponse, RovadaCore::HttpRequestError> result =
            response ? sdk::Result<HomeContentResponse, RovadaCore::HttpRequestError>(*response)
                     : sdk::Result<HomeContentResponse, RovadaCore::HttpRequestError>(
                           sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::noInternet())));
        // The completion runs later on the main queue, after the fetch has returned, and captures
        // copies, so it does not depend on this object staying alive.
        sdk::DispatchQueue::main().async([completion, result] { completion(result); });
    }
};

TEST(HomeContainerInteractor, NoInternetAndADisabledKeyboardShowTheirErrors) {
    ScopedKeyboardStore store;
    auto analytics = std::make_shared<RecordingAnalytics>();
    auto traits = std::make_shared<FakeTraits>();
    // Called only for the shared values that the containers made below read; its controller is
    // dropped. The local traits pointer keeps the trait collection alive, as it is held weakly.
    RovadaKeyboardFactory::make(std::make_shared<sdk::TextDocumentModel>(), std::make_shared<FakeConsultant>(9, Language::malaysia),
                                analytics, nullptr, traits, RovadaKeyboardEnvironment::development, RovadaCore::Brand::zodod);
    struct Case {
        std::optional<bool> enableKeyboard;
        bool connected;
        HomeError::Case shown;
        const char* label;
    };
    // A missing enableKeyboard counts as disabled, just like false. In the first row the flag is
    // not used, since no answer arrives at all.
    const Case cases[] = {{std::nullopt, false, HomeError::noInternet, "error: no internet"},
                          {false, true, HomeError::keyboardDisabled, "error: keyboard not available"},
                          {std::nullopt, true, HomeError::keyboardDisabled, "error: keyboard not available"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The tracker is shared by all rows, so events from earlier screens are removed before the
        // exact comparison below.
        analytics->events.clear();
        auto service = std::make_shared<CannedHome>();
        if (c.connected) {
            HomeContentResponse response;
            response.shop = DigitalSpaceShop{"loja"};
            response.configuration.featureFlags.enableKeyboard = c.enableKeyboard;
            service->response = response;
        }
        auto dependencies = std::make_shared<DependencyContainer>();
        auto presenter = std::make_shared<HomeContainerPresenter>();
        auto interactor = std::make_shared<HomeContainerInteractor>(
            presenter, service, std::make_shared<ContentItemCaptionProvider>(dependencies, std::make_shared<ShortenLinkService>()),
            dependencies);
        auto screen = std::make_shared<HomeContainerViewController>(interactor, dependencies);
        // Interactor and screen need each other through the presenter, so the view is connected
        // last. It has to be set before loadViewIfNeeded, which starts the load whose result the
        // presenter shows.
        presenter->view = screen;
        screen->loadViewIfNeeded();
        sdk::test::runMainQueueUntil([&] { return !screen->errorViewStackView()->isHidden(); });
        EXPECT_EQ(screen->errorView()->textLabel()->text(), HomeError(c.shown).errorDescription(Language::malaysia));
        EXPECT_EQ(analytics->labels(), std::vector<std::string>{c.label});
        // The connected rows carry a shop in their answer, yet a disabled keyboard must not
        // publish it.
        EXPECT_FALSE(RovadaKeyboard::digitalSpaceShop) << "nothing is stored";
        EXPECT_TRUE(store.userActions->events.empty());
        EXPECT_EQ(screen->errorView()->imageView()->isHidden(), c.shown != HomeError::noInternet);
    }
}

TEST(HomeContainerInteractor, OptionalKeysShowOnlyWhenTheirConditionsHold) {
    struct Case {
        const char* name;
        std::optional<std::string> shopId;
        std::optional<std::string> homeLink;
        bool canOpenParentApp;
        std::optional<bool> enableRedirection;
        bool digitalSpaceShown, myDisclosureShown;
    };
    // The digital-space key needs a non-empty shop id and a home link; the other key needs an
    // application that can be opened and redirection switched on. Each later row takes away one
    // condition: an empty shop id hides the first key and leaves the second, and a missing
    // redirection flag counts as off.
    const Case cases[] = {
        {"everything", "loja", "https://loja.example/:id_consultora", true, true, true, true},
        {"no shop id", std::nullopt, "https://loja.example/:id_consultora", true, true, false, true},
        {"empty shop id", "", "https://loja.example/:id_consultora", true, true, false, true},
        {"no home link", "loja", std::nullopt, true, true, false, true},
        {"cannot open the application", "loja", "https://loja.example/:id_consultora", false, true, true, false},
        {"redirection off", "loja", "https://loja.example/:id_consultora", true, std::nullopt, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Store and back end are created anew for each row, so no shop, link or user action
        // carries over from the row before.
        ScopedKeyboardStore store;
        KeyboardBackEnd backEnd;  // the short links
        auto traits = std::make_shared<FakeTraits>();
        traits->openParentApp_ = c.canOpenParentApp;
        // No analytics tracker at all: the keyboard works the same.
        RovadaKeyboardFactory::make(std::make_shared<sdk::TextDocumentModel>(), std::make_shared<FakeConsultant>(9, Language::peru),
                                    nullptr, nullptr, traits, RovadaKeyboardEnvironment::development, RovadaCore::Brand::zodod);
        auto service = std::make_shared<CannedHome>();
        HomeContentResponse response;
        response.shop = DigitalSpaceShop{c.shopId};
        // Without this flag every row would end in the keyboardDisabled error and the keys would
        // not be reached.
        response.configuration.featureFlags.enableKeyboard = true;
        response.configuration.featureFlags.enableRedirection = c.enableRedirection;
        response.configuration.links.homeDigitalSpace = c.homeLink;
        response.content = {{"1", "Dicas"}};
        service->response = response;
        auto dependencies = std::make_shared<DependencyContainer>();
        auto presenter = std::make_shared<HomeContainerPresenter>();
        auto interactor = std::make_shared<HomeContainerInteractor>(
            presenter, service, std::make_shared<ContentItemCaptionProvider>(dependencies, std::make_shared<ShortenLinkService>()),
            dependencies);
        auto screen = std::make_shared<HomeContainerViewController>(interactor, dependencies);
        presenter->view = screen;
        screen->loadViewIfNeeded();
        sdk::test::runMainQueueUntil([&] { return screen->contentNavigationController() != nullptr; });
        // Waits for the key only where it is expected, since in the other rows the wait could not
        // end. The drain that follows runs work already queued before the hidden keys are checked.
        if (c.digitalSpaceShown) sdk::test::runMainQueueUntil([&] { return !screen->digitalSpaceButton()->isHidden(); });
        sdk::test::drainMainQueue();
        EXPECT_EQ(!screen->digitalSpaceButton()->isHidden(), c.digitalSpaceShown);
        EXPECT_EQ(!screen->myDisclosureButton()->isHidden(), c.myDisclosureShown);
        // The key's visibility and the interactor's link must agree: a key without a link would
        // have nothing to type.
        const bool linked = interactor->digitalSpaceLink().has_value();
        EXPECT_EQ(linked, c.digitalSpaceShown);
        interactor->shareDigitalSpace();  // sends no user action, with or without a link
        EXPECT_EQ(store.userActions->actions(), std::vector<std::string>{"KEYBOARD_START_APP"});
    }
}

}  // namespace
}  // namespace RovadaKeyboard::home_container_test
