// ExampleScreenTest.cpp — a feature screen as every later one is built: a view model tested
// without a screen, and the screen over it driven like a user (loading, error panel, retry, rows).
#include <gtest/gtest.h>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Lists.h>

#include "platform/uikit/LoadingView.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"
#include "UIKitTestSupport.h"
#include "ViewTestSupport.h"

namespace Zadovov::example_screen_test {
namespace {

// The client the view model asks; answers on the main queue.
class GreetingClientType {
public:
    virtual ~GreetingClientType() = default;
    // The completion gets nullopt for a failure; an empty vector is a successful answer without
    // rows.
    virtual void fetchGreetings(std::function<void(std::optional<std::vector<std::string>>)> completion) = 0;
};

// Plays back scripted answers and counts the requests, so a test can set a failure followed by a
// success.
class FakeGreetingClient final : public GreetingClientType {
public:
    std::vector<std::optional<std::vector<std::string>>> answers;  // one per call, in order
    int calls = 0;
    void fetchGreetings(std::function<void(std::optional<std::vector<std::string>>)> completion) override {
        // The first call reads index 0 and leaves the count at 1. A request beyond the script
        // makes at() throw, so an unexpected extra call does not pass unnoticed.
        auto answer = answers.at(static_cast<std::size_t>(calls++));
        // Completion and answer are captured by value because the block runs after this method has
        // returned. Posting it also leaves a moment in which the loading state can be observed.
        sdk::DispatchQueue::main().async([completion, answer] { completion(answer); });
    }
};

// Inputs are methods; outputs are callbacks that the screen sets (holding itself weakly).
class GreetingsViewModel final : public ZVViewModel, public std::enable_shared_from_this<GreetingsViewModel> {
public:
    explicit GreetingsViewModel(std::shared_ptr<GreetingClientType> client) : client_(std::move(client)) {}
    std::function<void(bool)> onLoading;
    std::function<void()> onGreetings;
    std::function<void(const std::string&)> onError;
    // Replaced by a successful answer only; a failed load keeps the earlier rows.
    std::vector<std::string> greetings;

    // Reports in a fixed order: loading on, then, once the answer is there, loading off, then
    // either the error or the greetings. The model must be owned by a shared_ptr, or
    // shared_from_this throws.
    void load() {
        if (onLoading) onLoading(true);
        // A weak reference lets the model go away while a request is pending; the late answer is
        // then dropped.
        std::weak_ptr<GreetingsViewModel> weak = shared_from_this();
        client_->fetchGreetings([weak](std::optional<std::vector<std::string>> answer) {
            auto self = weak.lock();
            if (!self) return;
            // Comes before the branch, so loading ends after a failure as well as after a success.
            if (self->onLoading) self->onLoading(false);
            if (!answer) {
                if (self->onError) self->onError(localized("error_generic"));
                return;
            }
            // Stored before the callback, because the screen reads this vector when its table
            // reloads.
            self->greetings = *answer;
            if (self->onGreetings) self->onGreetings();
        });
    }

private:
    std::shared_ptr<GreetingClientType> client_;
};

// Connects the view model's callbacks to the loading view, the error panel and the table. The rows
// are read straight from the model, so the screen holds no copy that could fall out of step with
// it.
class GreetingsViewController final : public ZVViewController,
                                      public LoadingState,
                                      public ZVCanShowGeneralError,
                                      public sdk::TableViewDataSource {
public:
    std::shared_ptr<sdk::TableView> tableView = std::make_shared<sdk::TableView>();

    void viewDidLoad() override {
        ZVViewController::viewDidLoad();
        setTitle("Saludos");
        view()->addSubview(tableView);
        tableView->registerCell<sdk::TableViewCell>("cell");
        tableView->setDataSource(std::static_pointer_cast<GreetingsViewController>(shared_from_this()));
        auto model = viewModel<GreetingsViewModel>();
        // Without a view model the screen still loads, with an empty table, as the row count is
        // then 0.
        if (!model) return;
        // The screen holds the model and the model holds these callbacks. A strong capture would
        // close that circle and keep both alive.
        std::weak_ptr<GreetingsViewController> weak = std::static_pointer_cast<GreetingsViewController>(shared_from_this());
        model->onLoading = [weak](bool loading) {
            if (auto self = weak.lock()) loading ? self->startLoading() : self->stopLoading();
        };
        model->onGreetings = [weak] {
            if (auto self = weak.lock()) {
                // Takes away the panel of an earlier failure, so that the rows are visible after a
                // successful retry.
                self->hideGeneralError();
                self->tableView->reloadData();
            }
        };
        model->onError = [weak](const std::string& message) {
            auto self = weak.lock();
            if (!self) return;
            self->showGeneralError(message);
            // The handler is attached after showGeneralError because errorView_ starts out null
            // and is filled through setErrorView. Assigning the handler again at each failure
            // replaces it, so one tap starts one load.
            self->errorView()->onTryAgainDidPressed = [weak] {
                if (auto s = weak.lock()) s->viewModel<GreetingsViewModel>()->load();
            };
        };
        // Must stay last: load reports loading on before it returns, and a callback set later
        // would miss that.
        model->load();
    }

    // LoadingState and ZVCanShowGeneralError.
    std::shared_ptr<LoadingView> loadingView() const override { return loading_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

    int numberOfRowsInSection(sdk::TableView&, int) override {
        auto model = viewModel<GreetingsViewModel>();
        return model ? static_cast<int>(model->greetings.size()) : 0;
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override {
        auto cell = table.dequeueReusableCell("cell", path);
        cell->textLabel()->setText(viewModel<GreetingsViewModel>()->greetings.at(static_cast<std::size_t>(path.row)));
        return cell;
    }

private:
    std::shared_ptr<LoadingView> loading_ = SmallLoadingView::make();
    // Null until a panel is handed in through setErrorView.
    std::shared_ptr<ZVErrorView> errorView_;
};

TEST(ExampleScreen, TheViewModelReportsLoadingThenTheErrorText) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    auto client = std::make_shared<FakeGreetingClient>();
    client->answers = {std::nullopt};
    auto model = std::make_shared<GreetingsViewModel>(client);
    std::vector<std::string> events;
    model->onLoading = [&](bool on) { events.push_back(on ? "loading" : "loaded"); };
    model->onError = [&](const std::string& m) { events.push_back("error: " + m); };
    model->load();
    // Three events make a full failed load: loading, loaded and the error text.
    sdk::test::runMainQueueUntil([&] { return events.size() == 3; });
    EXPECT_EQ(events, (std::vector<std::string>{"loading", "loaded", "error: Ocurrió un error"}));
}

TEST(ExampleScreen, AUserSeesTheErrorRetriesAndThenSeesTheRows) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    // Animations and waits move on only when the test advances this clock, so the states in
    // between can be checked without a race.
    sdk::test::ScopedManualClock clock;
    auto client = std::make_shared<FakeGreetingClient>();
    // The first request fails; the retry gets two rows.
    client->answers = {std::nullopt, std::vector<std::string>{"Hola", "Buen día"}};

    ZVViewController::registerScene<GreetingsViewController>();
    auto screen = ZVViewController::instantiate<GreetingsViewController>();
    ASSERT_NE(screen, nullptr);
    // Set before the screen is shown, because viewDidLoad looks the model up once and starts the
    // load itself.
    screen->baseViewModel = std::make_shared<GreetingsViewModel>(client);
    auto window = test::showInWindow(std::make_shared<sdk::NavigationController>(screen));

    // While the first request runs, the loading view covers the screen.
    ASSERT_NE(screen->loadingView()->superview(), nullptr);
    EXPECT_TRUE(screen->loadingView()->loader()->isAnimating());
    EXPECT_EQ(screen->loadingView()->frame().size, screen->view()->bounds().size);

    clock.advance(0.3);  // the answer and the panel's fade-in
    EXPECT_EQ(screen->loadingView()->superview(), nullptr);
    ASSERT_NE(screen->errorView(), nullptr);
    EXPECT_EQ(screen->errorView()->alpha(), 1);
    const auto screenText = sdk::describe(screen->view());
    EXPECT_NE(screenText.find("Ocurrió un error"), std::string::npos) << screenText;

    auto retry = sdk::finder::findByText(screen->view(), "Reintentar");
    ASSERT_NE(retry, nullptr);
    // The tap goes through the panel's handler back into load, which takes the second scripted
    // answer.
    EXPECT_TRUE(sdk::finder::tap(retry));
    clock.advance(0.3);

    EXPECT_EQ(client->calls, 2);
    // The panel is hidden by its alpha, so it is the alpha and not the superview that is checked.
    EXPECT_EQ(screen->errorView()->alpha(), 0);
    // Lays the table out after its reload, so that the cells exist before their text is searched
    // for.
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 2);
    EXPECT_NE(sdk::finder::findByText(screen->view(), "Buen día"), nullptr);
    EXPECT_EQ(screen->view()->overrideUserInterfaceStyle, sdk::UserInterfaceStyle::light);
    sdk::Storyboard::unregisterStoryboard("Main");
}

}  // namespace
}  // namespace Zadovov::example_screen_test
