// ScreensTest.cpp — alerts answered by tests, storyboards, describing the screen, the finder and layer animations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/SystemTexts.h>
#include <sdk/ui/Window.h>

namespace screens_test {

namespace {

// Builds small screens, acts on them as a user would and checks what they show and whom they tell.
// Where something is presented, a controller first becomes the root of a visible window, the main
// queue is drained after presenting, and then the tree printed by describe is searched or a view
// found by the finder is tapped. The animation tests swap in a clock that they move by hand. The
// bundle path, the preferred languages and the registered activities are shared by the whole
// process, so the tests that set them put them back at their end.
TEST(Alert, ATestAnswersThePresentedAlert) {
    auto window = std::make_shared<sdk::Window>();
    auto screen = std::make_shared<sdk::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();

    auto alert = sdk::AlertController::make("Atención", "¿Cerrar sesión?");
    std::string answered;
    alert->addAction(sdk::AlertAction::make("Cancelar", sdk::AlertAction::Style::cancel,
                                            [&](sdk::AlertAction& a) { answered = a.title(); }));
    alert->addAction(sdk::AlertAction::make("OK", sdk::AlertAction::Style::defaultStyle,
                                            [&](sdk::AlertAction& a) { answered = a.title(); }));
    screen->present(alert, true);
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->presentedViewController(), alert);
    EXPECT_NE(sdk::describe(window).find("Button \"OK\""), std::string::npos);

    EXPECT_FALSE(alert->tapAction("Maybe"));
    EXPECT_TRUE(alert->tapAction("OK"));
    EXPECT_EQ(answered, "OK");
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}

// An action sheet ignores a request for a text field instead of failing. The sheet is never
// presented, so its actions can be run without a window.
TEST(Alert, TextFieldsOnlyOnAlertsAndCancelPicksTheCancelAction) {
    auto sheet = sdk::AlertController::make("", "", sdk::AlertController::Style::actionSheet);
    sheet->addTextField();
    EXPECT_TRUE(sheet->textFields().empty());
    bool cancelled = false;
    // The destructive action comes first on purpose of the check: cancel() has to choose by style,
    // because choosing the first action would leave the flag false.
    sheet->addAction(sdk::AlertAction::make("Borrar", sdk::AlertAction::Style::destructive));
    sheet->addAction(sdk::AlertAction::make("Cancelar", sdk::AlertAction::Style::cancel,
                                            [&](sdk::AlertAction&) { cancelled = true; }));
    EXPECT_TRUE(sheet->cancel());
    EXPECT_TRUE(cancelled);
}

TEST(ActivityView, ThePreviewNamesAFileByItsNameNotWhereItIsKept) {
    struct Case { const char* name; sdk::ActivityItem item; const char* shown; };
    // Only file items are cut to what follows the last slash. The web address and the plain text
    // contain slashes too and must come through whole.
    const Case cases[] = {
        {"a file", sdk::ActivityItem::makeFile("/data/Library/Caches/shareable videos/lanzamiento-3.mp4"), "lanzamiento-3.mp4"},
        {"a file URL", sdk::ActivityItem::makeURL("file:///data/Library/Caches/catalogo.pdf"), "catalogo.pdf"},
        {"a bare name", sdk::ActivityItem::makeFile("catalogo.pdf"), "catalogo.pdf"},
        {"a web address", sdk::ActivityItem::makeURL("https://x.test/a/b"), "https://x.test/a/b"},
        {"a text", sdk::ActivityItem::makeText("Mira /esto"), "Mira /esto"},
    };
    for (const auto& c : cases) {
        // Adds the row's name to any failure message in this pass, since every row fails on the
        // same source line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.item.previewText(), c.shown);
    }
}

TEST(ActivityView, TheCompletionRunsOnce) {
    auto share = std::make_shared<sdk::ActivityViewController>(
        std::vector<sdk::ActivityItem>{sdk::ActivityItem::makeText("Mira"), sdk::ActivityItem::makeURL("https://x.test")});
    int calls = 0;
    std::optional<std::string> type;
    // The second finish passes no type, so if it got through it would show twice: calls would be 2
    // and type would be empty.
    share->completionWithItemsHandler = [&](std::optional<std::string> t, bool, std::optional<sdk::Error>) {
        ++calls;
        type = t;
    };
    share->finish("com.apple.UIKit.activity.Message", true);
    share->finish(std::nullopt, false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(type, "com.apple.UIKit.activity.Message");
}

TEST(ActivityView, ASystemActivityIsOfferedAsAButtonAndFinishesWithItsOutcome) {
    struct Case {
        const char* name;
        std::optional<sdk::Error> outcome;
    };
    // Runs the whole sheet twice: an empty outcome means that the activity succeeded, the other
    // carries an error that must reach the completion unchanged.
    const Case cases[] = {{"done", std::nullopt}, {"failed", sdk::Error{"test", 7, "refused", {}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::size_t> performed;
        // The registration belongs to the class, not to one sheet, and holds a reference to
        // performed, which lives for one pass of the loop. It is therefore removed at the end of
        // the pass, before that vector goes away. The activity is offered only when the first item
        // is an image.
        sdk::ActivityViewController::registerSystemActivity(
            {"test.activity.Keep", "Guardar",
             [](const std::vector<sdk::ActivityItem>& items) { return !items.empty() && items[0].kind == sdk::ActivityItem::Kind::image; },
             [&performed, outcome = c.outcome](const std::vector<sdk::ActivityItem>& items, std::function<void(std::optional<sdk::Error>)> done) {
                 performed.push_back(items.size());
                 // The outcome is posted to the main queue, not reported at once, so the sheet
                 // finishes only when the test drains the queue after the tap. Both values are
                 // copied into the closure because it runs after this function has returned.
                 sdk::DispatchQueue::main().async([done, outcome] { done(outcome); });
             }});
        auto window = std::make_shared<sdk::Window>();
        auto root = std::make_shared<sdk::ViewController>();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        sdk::Image picture;
        picture.pixelWidth = picture.pixelHeight = 1;
        // One pixel needs 1 * 1 * 4 = 4 bytes; all at 255 they make an opaque white one.
        picture.rgba.assign(4, 255);
        auto share = std::make_shared<sdk::ActivityViewController>(std::vector<sdk::ActivityItem>{sdk::ActivityItem::makeImage(picture)});
        int calls = 0;
        std::optional<std::string> type;
        bool completed = false;
        std::optional<sdk::Error> error;
        share->completionWithItemsHandler = [&](std::optional<std::string> t, bool done, std::optional<sdk::Error> e) {
            ++calls;
            type = t;
            completed = done;
            error = e;
        };
        root->present(share, false);
        sdk::test::drainMainQueue();
        // The button's identifier is "activity." followed by the type under which the activity was
        // registered.
        auto button = sdk::finder::findByIdentifier(share->view(), "activity.test.activity.Keep");
        ASSERT_NE(button, nullptr) << sdk::describe(share->view());
        EXPECT_TRUE(sdk::finder::tap(button));
        sdk::test::drainMainQueue();
        // One entry with the value 1: the activity ran once and was handed one item.
        EXPECT_EQ(performed, std::vector<std::size_t>{1});
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(type, "test.activity.Keep");
        // True in the failed case as well: a failure is told only through the error, not through
        // this flag.
        EXPECT_TRUE(completed);
        EXPECT_EQ(error, c.outcome);
        EXPECT_EQ(root->presentedViewController(), nullptr);
        // A finished sheet does nothing more; a sheet of text is not offered the activity.
        EXPECT_FALSE(share->perform("test.activity.Keep"));
        // The registered test on the items turns text down, so this sheet has nothing to offer
        // even though the activity is still registered.
        EXPECT_TRUE(sdk::ActivityViewController({sdk::ActivityItem::makeText("Mira")}).availableActivityTypes().empty());
        sdk::ActivityViewController::unregisterSystemActivity("test.activity.Keep");
        // An image was accepted a moment ago; the empty list now shows that unregistering took
        // effect.
        EXPECT_TRUE(sdk::ActivityViewController({sdk::ActivityItem::makeImage(picture)}).availableActivityTypes().empty());
    }
}

TEST(Storyboard, ScenesComeFromRegisteredFactoriesAndUnknownOnesAreNull) {
    // The last argument marks this scene as the board's initial one, which is how
    // instantiateInitialViewController finds it below.
    sdk::Storyboard::registerFactory("ZVTestBoard", "Home", [] {
        auto c = std::make_shared<sdk::ViewController>();
        c->setTitle("Home");
        return c;
    }, true);
    sdk::Storyboard board("ZVTestBoard");
    auto home = board.instantiateViewController("Home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->title(), "Home");
    // The factory never sets a storyboard, so the link back to the board has to be made by the
    // instantiating call.
    ASSERT_NE(home->storyboard(), nullptr);
    EXPECT_EQ(home->storyboard()->name(), "ZVTestBoard");
    EXPECT_EQ(board.instantiateInitialViewController()->title(), "Home");
    EXPECT_NE(board.instantiateViewController("Home"), home) << "each call builds a new scene";
    // An unknown scene, an unknown board and an unknown nib all give null, so callers have to test
    // the result.
    EXPECT_EQ(board.instantiateViewController("Nope"), nullptr);
    EXPECT_EQ(sdk::Storyboard("Other").instantiateInitialViewController(), nullptr);
    EXPECT_EQ(sdk::Nib::instantiate("NoSuchNib"), nullptr);
}

TEST(Describe, PrintsTheVisibleTreeWithTextAndState) {
    auto root = std::make_shared<sdk::View>();
    root->accessibilityIdentifier = "login";
    auto title = std::make_shared<sdk::Label>();
    title->setText("Bienvenida");
    auto field = std::make_shared<sdk::TextField>();
    // The field has no text, so describe prints the placeholder in its place and marks it as such.
    field->placeholder = "Código";
    auto button = sdk::Button::make();
    button->setTitle("Entrar");
    button->setEnabled(false);
    button->accessibilityIdentifier = "enter";
    auto hidden = std::make_shared<sdk::View>();
    // The label inside is not hidden itself; it must still be missing from the output, because a
    // hidden view drops its whole subtree.
    hidden->setHidden(true);
    hidden->addSubview(std::make_shared<sdk::Label>());
    root->addSubview(title);
    root->addSubview(field);
    root->addSubview(button);
    root->addSubview(hidden);
    // Compares the full output, so one extra line or a changed order fails. Each level adds two
    // spaces, then come the kind, the identifier after #, the text in quotes and the state in
    // brackets; parts that are not set are left out.
    EXPECT_EQ(sdk::describe(root),
              "View #login\n"
              "  Label \"Bienvenida\"\n"
              "  TextField \"Código\" [placeholder]\n"
              "  Button #enter \"Entrar\" [disabled]\n");
}

// A screen's own bar, owned by no navigation controller, shows its top item: title and items,
// no back button; with no items it shows nothing.
TEST(NavigationBar, AScreensOwnBarShowsItsTopItem) {
    auto window = std::make_shared<sdk::Window>();
    auto screen = std::make_shared<sdk::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    auto bar = std::make_shared<sdk::NavigationBar>();
    bar->setFrame(sdk::Rect{0, 47, 390, 44});
    screen->view()->addSubview(bar);
    // Layout is what turns items into subviews, so the bar is laid out by hand here and again
    // after items is assigned.
    bar->layoutSubviews();
    EXPECT_TRUE(bar->subviews().empty());
    auto first = std::make_shared<sdk::NavigationItem>();
    first->title = "Primero";
    auto top = std::make_shared<sdk::NavigationItem>();
    top->title = "Elige tu país";
    int closed = 0;
    top->setRightBarButtonItem(sdk::BarButtonItem::make("Cerrar", [&] { ++closed; }));
    // The last item is the top one. The item beneath it must not appear in any form, neither as a
    // title nor as a back button.
    bar->items = {first, top};
    bar->layoutSubviews();
    auto text = sdk::describe(window);
    EXPECT_NE(text.find("Label #navigationTitle \"Elige tu país\""), std::string::npos) << text;
    EXPECT_EQ(text.find("backButton"), std::string::npos) << text;
    EXPECT_EQ(text.find("Primero"), std::string::npos) << text;
    EXPECT_EQ(bar->titleText(), "Elige tu país");
    EXPECT_TRUE(sdk::finder::tap(sdk::finder::findByText(window, "Cerrar")));
    EXPECT_EQ(closed, 1);
}

TEST(NavigationBar, ShowsItsItemsTitleAndNoneOnceTheItemsTitleIsCleared) {
    auto window = std::make_shared<sdk::Window>();
    auto screen = std::make_shared<sdk::ViewController>();
    screen->setTitle("Vitrina");
    auto nav = std::make_shared<sdk::NavigationController>(screen);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    window->layoutIfNeeded();
    EXPECT_EQ(nav->navigationBar()->titleText(), "Vitrina");
    // A screen whose app bar names it at its left clears the item's title: the bar draws no
    // second title, and the screen keeps its own.
    screen->navigationItem().title.clear();
    // Clearing the string in place is followed by another layout pass, in which the bar reads the
    // title again; the expectations depend on that pass.
    window->layoutIfNeeded();
    EXPECT_EQ(nav->navigationBar()->titleText(), "");
    EXPECT_EQ(screen->title(), "Vitrina");
    // Null means that no view still shows the text, although the controller's own title is
    // unchanged.
    EXPECT_EQ(sdk::finder::findByText(window, "Vitrina"), nullptr);
}

TEST(Finder, FindsAndTapsLikeAUser) {
    auto window = std::make_shared<sdk::Window>();
    auto first = std::make_shared<sdk::ViewController>();
    // This title turns up again as the text of the back button once another screen is pushed on
    // top.
    first->setTitle("Pedidos");
    auto nav = std::make_shared<sdk::NavigationController>(first);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    auto detail = std::make_shared<sdk::ViewController>();
    detail->setTitle("Detalle");
    int shared = 0;
    detail->navigationItem().setRightBarButtonItem(sdk::BarButtonItem::make("Compartir", [&] { ++shared; }));
    nav->pushViewController(detail, false);

    auto text = sdk::describe(window);
    EXPECT_NE(text.find("Button #backButton \"Pedidos\""), std::string::npos) << text;
    EXPECT_NE(text.find("Label #navigationTitle \"Detalle\""), std::string::npos) << text;
    EXPECT_TRUE(sdk::finder::tap(sdk::finder::findByText(window, "Compartir")));
    EXPECT_EQ(shared, 1);
    EXPECT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(window, "backButton")));
    // The pop started by the back button may finish through the main queue, so the top controller
    // is read after the drain.
    sdk::test::drainMainQueue();
    EXPECT_EQ(nav->topViewController(), first);

    // A tap recogniser fires; a label inside a cell selects the cell's row.
    auto card = std::make_shared<sdk::View>();
    int taps = 0;
    // The recogniser sits on a plain view with no text or identifier, so the finder is handed the
    // view itself.
    card->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([&](sdk::GestureRecognizer&) { ++taps; }));
    first->view()->addSubview(card);
    EXPECT_TRUE(sdk::finder::tap(card));
    EXPECT_EQ(taps, 1);
    // Tapping null gives false. That is why a search can be passed straight into tap elsewhere: a
    // view that is not found fails the expectation and does not crash.
    EXPECT_FALSE(sdk::finder::tap(nullptr));
}

// Keeps every result in order, not just the last, so that a second finish would be seen.
class ComposeResults final : public sdk::MessageComposeDelegate {
public:
    std::vector<Result> results;
    void didFinishWith(sdk::MessageComposeViewController&, Result result) override { results.push_back(result); }
};

TEST(MessageCompose, TheSheetShowsItsRecipientsAndBodyAndItsButtonsFinishItOnce) {
    // The sheet speaks the application's language: English here.
    const std::string root = sdk::test::makeTempDir("bundle");
    // The folder alone, empty, is enough to make English one of the bundle's languages.
    std::filesystem::create_directories(std::filesystem::path(root) / "en.lproj");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the bundle is pointed at it.
    std::ofstream(std::filesystem::path(root) / "Info.json") << "{\"CFBundleDevelopmentRegion\": \"en\"}";
    sdk::Bundle::setMainPathForTesting(root);
    sdk::Bundle::setPreferredLanguages({"en-US"});
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(std::make_shared<sdk::ViewController>());
    window->makeKeyAndVisible();
    auto composer = std::make_shared<sdk::MessageComposeViewController>();
    auto results = std::make_shared<ComposeResults>();
    composer->messageComposeDelegate = results;
    // Two recipients, to show that the line "To:" joins them with a comma and a space.
    composer->recipients = {"+54 9 11 5555 1103", "+54 9 11 5555 1105"};
    window->rootViewController()->present(composer, false);
    sdk::test::drainMainQueue();
    auto text = sdk::describe(window);
    EXPECT_NE(text.find("\"New Message\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"To: +54 9 11 5555 1103, +54 9 11 5555 1105\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"Text Message\""), std::string::npos) << text;  // an empty body's placeholder
    EXPECT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(window, "messageComposer.send")));
    // Cancel is tapped after the message was already sent. The tap itself still lands, but the
    // delegate must hear nothing more: the list below holds the single result sent.
    EXPECT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(window, "messageComposer.cancel")));
    EXPECT_EQ(results->results, (std::vector<sdk::MessageComposeDelegate::Result>{sdk::MessageComposeDelegate::Result::sent}));

    // Without recipients there is nobody to send to.
    auto empty = std::make_shared<sdk::MessageComposeViewController>();
    empty->body = "Hola";
    // Builds the view without presenting the composer, which is enough to look at its buttons and
    // texts.
    empty->loadViewIfNeeded();
    // The cast gives null both when nothing has this identifier and when the view is not a button;
    // the ASSERT stops the test before the pointer is used.
    auto send = std::dynamic_pointer_cast<sdk::Button>(sdk::finder::findByIdentifier(empty->view(), "messageComposer.send"));
    ASSERT_TRUE(send);
    EXPECT_FALSE(send->isEnabled());
    auto body = std::dynamic_pointer_cast<sdk::Label>(sdk::finder::findByIdentifier(empty->view(), "messageComposer.body"));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->text(), "Hola");
    // Empties both process-wide settings, so that later tests do not read this temporary bundle or
    // its language.
    sdk::Bundle::setPreferredLanguages({});
    sdk::Bundle::setMainPathForTesting("");
}

TEST(LayerAnimation, CompletesOnTheClockAndEndsUnfinishedWhenRemoved) {
    // While this object lives, time moves only through advance, so the test needs no waiting and
    // its timing is exact.
    sdk::test::ScopedManualClock clock;
    auto layer = sdk::ShapeLayer::make();
    std::vector<bool> stops;
    auto spin = sdk::Animation::basic("strokeEnd", 0.0, 1.0, 2);
    spin.onStop = [&](bool finished) { stops.push_back(finished); };
    layer->addAnimation(spin, "progress");
    ASSERT_NE(layer->animation("progress"), nullptr);
    EXPECT_EQ(std::get<double>(layer->animation("progress")->toValue), 1.0);
    // The animation lasts 2 seconds: at 1.9 it is still running, and 1.9 + 0.2 = 2.1 takes it past
    // the end.
    clock.advance(1.9);
    EXPECT_TRUE(stops.empty());
    clock.advance(0.2);
    EXPECT_EQ(stops, (std::vector<bool>{true}));
    // An animation that has run out is taken off the layer without a call to removeAnimation.
    EXPECT_EQ(layer->animation("progress"), nullptr);

    auto forever = sdk::Animation::basic("transform.rotation", 0.0, 6.28, 1);
    forever.repeatCount = sdk::Animation::infinity;
    forever.onStop = [&](bool finished) { stops.push_back(finished); };
    layer->addAnimation(forever, "spin");
    // One round lasts 1 second, so a hundred rounds pass and the animation must still be attached.
    clock.advance(100);
    EXPECT_NE(layer->animation("spin"), nullptr);
    layer->removeAnimation("spin");
    // Removal reports false at once, with no step of the clock, while the one that ran to its end
    // reported true.
    EXPECT_EQ(stops, (std::vector<bool>{true, false}));
    // The log still counts both animations after the layer has let go of them.
    EXPECT_EQ(layer->animationLog().size(), 2u);
}

TEST(ViewAnimation, ChangesApplyAtOnceAndTheCompletionWaitsForTheClock) {
    sdk::test::ScopedManualClock clock;
    auto v = std::make_shared<sdk::View>();
    bool done = false;
    // Duration 0.25 after a delay of 0.1, so the completion is due at 0.35. At 0.3 it must not
    // have run, which shows that the delay counts; 0.3 + 0.06 = 0.36 is past it.
    sdk::View::animate(0.25, 0.1, sdk::curveEaseOut, [&] { v->setAlpha(0); }, [&](bool f) { done = f; });
    // The new value can be read at once, before the delay has even begun to pass.
    EXPECT_EQ(v->alpha(), 0);
    clock.advance(0.3);
    EXPECT_FALSE(done);
    clock.advance(0.06);
    EXPECT_TRUE(done);
}

TEST(StackView, ArrangesItsViewsAlongTheAxis) {
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::vertical;
    stack->spacing = 8;
    stack->distribution = sdk::StackView::Distribution::fillEqually;
    stack->setFrame({0, 0, 100, 208});
    auto a = std::make_shared<sdk::View>(), b = std::make_shared<sdk::View>(), c = std::make_shared<sdk::View>();
    stack->addArrangedSubview(a);
    stack->addArrangedSubview(b);
    stack->addArrangedSubview(c);
    // The hidden view takes neither a share nor a gap. Two views remain: (208 - 8) / 2 = 100 each,
    // and the second starts at 100 + 8 = 108. Counting the hidden one would give (208 - 16) / 3 =
    // 64.
    b->setHidden(true);
    stack->layoutIfNeeded();
    EXPECT_EQ(a->frame(), (sdk::Rect{0, 0, 100, 100}));
    EXPECT_EQ(c->frame(), (sdk::Rect{0, 108, 100, 100}));
    c->removeFromSuperview();
    // Leaving the superview also takes c off the arranged list. The hidden b still counts, so a
    // and b make two.
    EXPECT_EQ(stack->arrangedSubviews().size(), 2u);
}

TEST(Constraints, AnchorsRecordConstraintsThatActivateOnTheirView) {
    auto parent = std::make_shared<sdk::View>();
    auto child = std::make_shared<sdk::View>();
    parent->addSubview(child);
    auto top = child->topAnchor().constraintEqualTo(parent->safeAreaLayoutGuide()->topAnchor(), 16);
    auto height = child->heightAnchor().constraintEqualToConstant(44);
    height->priority = sdk::LayoutPriority::defaultHigh;
    sdk::Constraint::activate({top, height});
    EXPECT_TRUE(top->isActive());
    // Both constraints are listed on the child, the view whose anchors began them, even though one
    // of them refers to the parent's guide.
    EXPECT_EQ(child->constraints().size(), 2u);
    EXPECT_EQ(top->secondAttribute(), sdk::LayoutAttribute::top);
    // The second item is the layout guide itself and not the parent; the view is reached through
    // the guide.
    EXPECT_EQ(std::dynamic_pointer_cast<sdk::LayoutGuide>(top->secondItem())->owningView(), parent);
    EXPECT_EQ(height->secondItem(), nullptr);
    sdk::Constraint::deactivate({top});
    // The local shared_ptr keeps the constraint alive after the view has dropped it, so its state
    // can still be read.
    EXPECT_FALSE(top->isActive());
    EXPECT_EQ(child->constraints(), (std::vector<std::shared_ptr<sdk::Constraint>>{height}));
}

// A view's own list handed to deactivate changes as it goes, and the view holds the only
// references: every constraint is still let go, once.
TEST(Constraints, DeactivatingAViewsOwnListLetsGoOfEveryOne) {
    auto parent = std::make_shared<sdk::View>();
    auto child = std::make_shared<sdk::View>();
    parent->addSubview(child);
    // The constraints are made inside the argument list and no local keeps them, so after this
    // statement the child's list is what holds them alive.
    sdk::Constraint::activate({child->topAnchor().constraintEqualTo(parent->topAnchor(), 1),
                               child->leadingAnchor().constraintEqualTo(parent->leadingAnchor(), 2),
                               child->heightAnchor().constraintEqualToConstant(3)});
    ASSERT_EQ(child->constraints().size(), 3u);
    // A weak pointer watches the first constraint without owning it; a shared one would keep it
    // alive and spoil the check at the end.
    std::weak_ptr<sdk::Constraint> first = child->constraints().front();
    sdk::Constraint::deactivate(child->constraints());
    EXPECT_TRUE(child->constraints().empty());
    EXPECT_TRUE(first.expired());
}

// The share sheet names the system's activities, and the message composer its texts, in the
// application's language, as the platform does.
TEST(ActivitySheet, NamesTheSystemsActivitiesInTheApplicationsLanguage) {
    const std::string root = sdk::test::makeTempDir("bundle");
    for (const char* language : {"es", "pt", "ms"}) {
        std::filesystem::create_directories(std::filesystem::path(root) / (std::string(language) + ".lproj"));
    }
    // Spanish is named as the development region; each language below also has its own folder.
    std::ofstream(std::filesystem::path(root) / "Info.json") << "{\"CFBundleDevelopmentRegion\": \"es\"}";
    sdk::Bundle::setMainPathForTesting(root);
    struct Case {
        std::string language;
        std::string message, copy, composerTitle, to, cancel;
    };
    const Case cases[] = {{"es-AR", "Mensaje", "Copiar", "Mensaje nuevo", "Para: +54 9 11 5555 1103", "Cancelar"},
                          {"pt-BR", "Mensagem", "Copiar", "Nova Mensagem", "Para: +54 9 11 5555 1103", "Cancelar"},
                          {"ms-MY", "Mesej", "Salin", "Mesej Baharu", "Kepada: +54 9 11 5555 1103", "Batal"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language changes while the process runs, so titles have to be looked up at each
        // call; a text kept from an earlier pass would fail the next one.
        sdk::Bundle::setPreferredLanguages({c.language});
        EXPECT_EQ(sdk::ActivityViewController::localizedTitle(sdk::ActivityType::message), c.message);
        EXPECT_EQ(sdk::ActivityViewController::localizedTitle(sdk::ActivityType::copyToPasteboard), c.copy);
        // The message composer, the system's other sheet, speaks the same language.
        auto composer = std::make_shared<sdk::MessageComposeViewController>();
        // The recipient makes the translated "To:" line appear with a known number after it.
        composer->recipients = {"+54 9 11 5555 1103"};
        composer->loadViewIfNeeded();
        const auto text = sdk::describe(composer->view());
        EXPECT_NE(text.find("\"" + c.composerTitle + "\""), std::string::npos) << text;
        EXPECT_NE(text.find("\"" + c.to + "\""), std::string::npos) << text;
        EXPECT_NE(text.find("\"" + c.cancel + "\""), std::string::npos) << text;
    }
    // A type the system does not know has an empty title in place of its identifier or an error.
    EXPECT_EQ(sdk::ActivityViewController::localizedTitle("sdk.activity.Unknown"), "");
    sdk::Bundle::setPreferredLanguages({});
    sdk::Bundle::setMainPathForTesting("");
}

// The system's own bar items take their titles from the same texts as its sheets and back button.
TEST(SystemTexts, TheSystemsBarItemsSpeakTheApplicationsLanguage) {
    const std::string root = sdk::test::makeTempDir("bundle");
    for (const char* language : {"es", "pt", "ms"}) {
        std::filesystem::create_directories(std::filesystem::path(root) / (std::string(language) + ".lproj"));
    }
    std::ofstream(std::filesystem::path(root) / "Info.json") << "{\"CFBundleDevelopmentRegion\": \"es\"}";
    sdk::Bundle::setMainPathForTesting(root);
    using Item = sdk::BarButtonItem::SystemItem;
    struct Case {
        std::string language;
        std::string cancel, done, close, search, back;
    };
    // The last row asks for French, which has no folder in this bundle, so the Spanish texts of
    // the development region are expected.
    const Case cases[] = {{"es-AR", "Cancelar", "OK", "Cerrar", "Buscar", "Atrás"},
                          {"pt-BR", "Cancelar", "OK", "Fechar", "Buscar", "Voltar"},
                          {"ms-MY", "Batal", "Selesai", "Tutup", "Cari", "Kembali"},
                          {"fr-FR", "Cancelar", "OK", "Cerrar", "Buscar", "Atrás"}};  // not shown in French
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        sdk::Bundle::setPreferredLanguages({c.language});
        EXPECT_EQ(sdk::BarButtonItem::system(Item::cancel)->title, c.cancel);
        EXPECT_EQ(sdk::BarButtonItem::system(Item::done)->title, c.done);
        EXPECT_EQ(sdk::BarButtonItem::system(Item::close)->title, c.close);
        EXPECT_EQ(sdk::BarButtonItem::system(Item::search)->title, c.search);
        // The flexible space is only a gap, so its title is empty in every language.
        EXPECT_EQ(sdk::BarButtonItem::system(Item::flexibleSpace)->title, "");
        EXPECT_EQ(sdk::NavigationBar::localizedBackTitle(), c.back);
        // Reads the shared texts directly, to show that the bar item's title and this source
        // agree.
        EXPECT_EQ(sdk::SystemTexts::current().cancel, c.cancel);
    }
    sdk::Bundle::setPreferredLanguages({});
    sdk::Bundle::setMainPathForTesting("");
}

// Only counts. It does not dismiss the browser, so a browser that disappears in the test has
// closed itself.
class BrowserEnds final : public sdk::SafariViewControllerDelegate {
public:
    int finished = 0;
    void safariViewControllerDidFinish(sdk::SafariViewController&) override { ++finished; }
};

// The in-app browser shows its own bar: a dismiss button a finger taps to leave the page, and
// the host of the address it shows.
TEST(SafariViewController, ItsBarShowsTheHostAndItsDismissButtonEndsIt) {
    // The window is given a size so that layout can produce real frames; the width of the dismiss
    // button is checked below.
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    window->setRootViewController(std::make_shared<sdk::ViewController>());
    window->makeKeyAndVisible();
    // The address has a port, a path, a query and a fragment, all of which must be missing from
    // the bar.
    auto browser = std::make_shared<sdk::SafariViewController>("https://ayuda.example.com:8443/olvido?pais=AR#top");
    auto ends = std::make_shared<BrowserEnds>();
    browser->delegate = ends;
    window->rootViewController()->present(browser, false);
    sdk::test::drainMainQueue();
    // Frames are settled here, before the button's width is read.
    window->layoutIfNeeded();
    auto text = sdk::describe(window);
    EXPECT_NE(text.find("#browser.address \"ayuda.example.com\""), std::string::npos) << text;
    auto dismiss = sdk::finder::findByIdentifier(window, "browser.dismiss");
    ASSERT_TRUE(dismiss);
    EXPECT_GT(dismiss->frame().width(), 0);
    EXPECT_TRUE(sdk::finder::tap(dismiss));
    EXPECT_EQ(ends->finished, 1);
    // The browser has gone as soon as the tap returns, with no drain in between and no help from
    // the delegate.
    EXPECT_EQ(window->rootViewController()->presentedViewController(), nullptr);
}

// Counts the appearance calls while passing each on to the base class first, so the controller
// behaves as it normally would.
class CountsAppearances final : public sdk::ViewController {
public:
    int appeared = 0, disappeared = 0;
    void viewWillAppear(bool animated) override {
        sdk::ViewController::viewWillAppear(animated);
        ++appeared;
    }
    void viewWillDisappear(bool animated) override {
        sdk::ViewController::viewWillDisappear(animated);
        ++disappeared;
    }
};

// The browser covers the screen that opened it, which therefore appears again when it goes (a
// list that reloads on appearing shows what was done on the page).
TEST(SafariViewController, TheScreenUnderItAppearsAgainWhenItGoes) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    auto screen = std::make_shared<CountsAppearances>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    // Fixes the starting count; without it, a 2 at the end would not prove that the second
    // appearance came from the browser's closing.
    ASSERT_EQ(screen->appeared, 1);
    auto browser = std::make_shared<sdk::SafariViewController>("https://pagos.example.com/pagar");
    // The test sets no style, so this is the browser's default. Covering the full screen is what
    // makes the screen beneath disappear and later appear again.
    EXPECT_EQ(browser->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    screen->present(browser, false);
    sdk::test::drainMainQueue();
    // The screen beneath is told that it is going when the browser covers it, although it stays
    // the window's root.
    EXPECT_EQ(screen->disappeared, 1);
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(window, "browser.dismiss")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->appeared, 2);
}

TEST(SafariViewController, TheBarShowsTheHostOfTheAddress) {
    // Each row adds one thing to strip or keep: a path with a query, a port, a user before the @,
    // and an IPv6 address whose own colons must not be taken for the port's. In "[::1]:443" the
    // port starts after the bracket. An address with no scheme is taken as a host.
    const std::pair<const char*, const char*> cases[] = {
        {"https://www.example.com/path?q=1", "www.example.com"},
        {"http://127.0.0.1:8080/auth", "127.0.0.1"},
        {"https://user@pay.example/card", "pay.example"},
        {"https://[::1]:443/x", "[::1]"},
        {"example.org", "example.org"},
    };
    for (const auto& [url, host] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(sdk::SafariViewController::displayedHost(url), host);
    }
}

}  // namespace

}  // namespace screens_test
