// DialogAndServicesTest.cpp — the error payload's dialog and its buttons, the scene base
// classes, the crash-log sink with the correlation identifier, and picture downloads over the
// real transport against a local server.
#include <atomic>

#include <gtest/gtest.h>

#include <VirazEdad/Logger.h>
#include <sdk/analytics/CrashReporter.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/ui/Window.h>

#include "Foundation/CrashlyticsLogOutput.h"
#include "Foundation/ImageDownloader.h"
#include "ShowcaseTestSupport.h"
#include "Views/Dialog.h"

namespace VizShowcase::dialog_and_services_test {
namespace {

class RecordingAction final : public ErrorActionProtocol {
public:
    void handle(ErrorDataAction action) override { actions.push_back(action); }
    std::vector<ErrorDataAction> actions;
};

class RecordingCartRouter final : public VirazEdad::CartRouterDelegate {
public:
    void startAt(VirazEdad::ViewControllerPtr controller, bool shouldSync) override {
        starts.emplace_back(std::move(controller), shouldSync);
    }
    std::vector<std::pair<VirazEdad::ViewControllerPtr, bool>> starts;
};

struct Screen {
    std::shared_ptr<sdk::NavigationController> navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    Screen() {
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
    }
};

ErrorData payload(std::vector<ErrorDataButton> buttons) { return ErrorData{"Pedido", "No pudimos enviar tu pedido.", std::move(buttons)}; }

TEST(Dialog, ShowsTheFirstTwoButtonsAndActsThroughTheHandler) {
    Screen screen;
    auto handler = std::make_shared<RecordingAction>();
    auto dialog = Dialog::show(screen.navigation,
                               payload({{"Ver pedido", ErrorDataAction::goToCart}, {"Cerrar", ErrorDataAction::closeModal},
                                        {"Otro", ErrorDataAction::refresh}}),
                               handler);
    sdk::test::drainMainQueue();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(screen.navigation->presentedViewController(), dialog);
    EXPECT_EQ(dialog->title(), "Pedido");
    EXPECT_EQ(dialog->body(), "No pudimos enviar tu pedido.");
    EXPECT_EQ(dialog->primaryButtonTitle(), "Ver pedido");
    EXPECT_EQ(dialog->secondaryButtonTitle(), "Cerrar");
    EXPECT_EQ(dialog->primaryButtonTheme(), Dialog::buttonTheme);
    dialog->tapSecondary();
    dialog->tapPrimary();
    EXPECT_EQ(handler->actions, (std::vector<ErrorDataAction>{ErrorDataAction::closeModal, ErrorDataAction::goToCart}));
}

TEST(Dialog, WithoutButtonsOrHandlerTheOneButtonClosesTheDialog) {
    for (bool withHandler : {false, true}) {
        SCOPED_TRACE(withHandler);
        Screen screen;
        auto handler = std::make_shared<RecordingAction>();
        auto dialog = Dialog::show(screen.navigation, payload({}), withHandler ? handler : nullptr);
        sdk::test::drainMainQueue();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->primaryButtonTitle(), "");
        EXPECT_FALSE(dialog->tapSecondary());
        EXPECT_TRUE(dialog->tapPrimary());
        sdk::test::drainMainQueue();
        EXPECT_FALSE(screen.navigation->presentedViewController());
        EXPECT_TRUE(handler->actions.empty());
    }
}

TEST(Dialog, WithoutAPresenterNothingIsShown) {
    EXPECT_FALSE(Dialog::show(nullptr, payload({{"Ok", ErrorDataAction::closeModal}}), nullptr));
}

TEST(ErrorAction, EveryActionClosesAfterThePreCloseStepAndTheCartOpensForGoToCart) {
    struct Case {
        ErrorDataAction action;
        bool opensCart;
    };
    for (const auto& c : std::vector<Case>{{ErrorDataAction::closeModal, false}, {ErrorDataAction::goToCart, true},
                                           {ErrorDataAction::goToCapta, false}, {ErrorDataAction::refresh, false}}) {
        SCOPED_TRACE(std::string(rawValue(c.action)));
        Screen screen;
        auto router = std::make_shared<RecordingCartRouter>();
        int preClose = 0;
        auto handler = std::make_shared<ErrorAction>(screen.navigation, router, [&preClose] { ++preClose; });
        auto dialog = Dialog::show(screen.navigation, payload({{"Ok", c.action}}), handler);
        sdk::test::drainMainQueue();
        dialog->tapPrimary();
        sdk::test::drainMainQueue();
        EXPECT_EQ(preClose, 1);
        EXPECT_FALSE(screen.navigation->presentedViewController());
        EXPECT_EQ(router->starts.size(), c.opensCart ? 1u : 0u);
        if (c.opensCart) {
            EXPECT_FALSE(router->starts[0].second);
        }
    }
}

TEST(ErrorAction, GoToCartWithoutARouterOnlyCloses) {
    Screen screen;
    auto handler = std::make_shared<ErrorAction>(screen.navigation, nullptr);
    auto dialog = Dialog::show(screen.navigation, payload({{"Ok", ErrorDataAction::goToCart}}), handler);
    sdk::test::drainMainQueue();
    dialog->tapPrimary();
    sdk::test::drainMainQueue();
    EXPECT_FALSE(screen.navigation->presentedViewController());
}

class PresenterOf final : public BasePresenter {
public:
    std::weak_ptr<BaseViewControllerProtocol> screen;
    std::shared_ptr<BaseViewControllerProtocol> baseViewController() const override { return screen.lock(); }
};

class RecordingBaseScreen final : public BaseViewControllerProtocol {
public:
    void showDialog(const ErrorData& errorData) override { shown.push_back(errorData); }
    std::vector<ErrorData> shown;
};

TEST(BasePresenter, TheScreenShowsThePayloadOneMainQueueTurnLater) {
    auto presenter = std::make_shared<PresenterOf>();
    auto screen = std::make_shared<RecordingBaseScreen>();
    presenter->screen = screen;
    presenter->presentError(payload({}));
    EXPECT_TRUE(screen->shown.empty());
    sdk::test::drainMainQueue();
    ASSERT_EQ(screen->shown.size(), 1u);
    screen.reset();
    presenter->presentError(payload({}));
    sdk::test::drainMainQueue();
    std::make_shared<BasePresenter>()->presentError(payload({}));
    sdk::test::drainMainQueue();
}

TEST(BaseViewController, ShowsTheDialogFromItsNavigationController) {
    auto screenController = std::make_shared<BaseViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(screenController);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    screenController->showDialog(payload({{"Ok", ErrorDataAction::closeModal}}));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(navigation->presentedViewController()));
}

class CrashSink : public ::testing::Test {
protected:
    void SetUp() override {
        sdk::analytics::CrashReporter::shared().resetForTesting();
        previous_ = VirazEdad::Logger::output();
        wasMuted_ = VirazEdad::Logger::isMuted();
        VirazEdad::Logger::setMuted(false);
        VirazEdad::Logger::setOutput(std::make_shared<CrashlyticsLogOutput>());
    }
    void TearDown() override {
        VirazEdad::Logger::setOutput(previous_);
        VirazEdad::Logger::setMuted(wasMuted_);
        sdk::analytics::CrashReporter::shared().resetForTesting();
    }
    std::shared_ptr<VirazEdad::LogOutput> previous_;
    bool wasMuted_ = true;
};

TEST_F(CrashSink, AnErrorIsRecordedWithTheTopLevelCorrelationIdentifierOnly) {
    auto& reporter = sdk::analytics::CrashReporter::shared();
    VirazEdad::Logger::error("Unable to parse", VirazEdad::NetworkError::unableToParse,
                             VirazEdad::LogExtras{{std::string("x-showcase-correlation-id"), sdk::PropertyValue("showcase-7")},
                                                  {std::string("authorization"), sdk::PropertyValue("Bearer secret")}});
    ASSERT_EQ(reporter.reports().size(), 1u);
    EXPECT_EQ(reporter.reports()[0].customKeys.at("x-showcase-correlation-id"), sdk::PropertyValue("showcase-7"));
    // Only the correlation identifier is attached: the authorisation never reaches the service.
    EXPECT_EQ(reporter.customKeys().count("authorization"), 0u);
    EXPECT_EQ(reporter.customKeys().count("message"), 0u);

    VirazEdad::Logger::error("Invalid response", VirazEdad::NetworkError::invalidResponse,
                             VirazEdad::LogExtras{{std::string("headers"),
                                                   sdk::PropertyValue(sdk::PropertyDictionary{{"x-showcase-correlation-id", "nested"}})}});
    ASSERT_EQ(reporter.reports().size(), 2u);
    EXPECT_EQ(reporter.customKeys().at("x-showcase-correlation-id"), sdk::PropertyValue("showcase-7"));
    VirazEdad::Logger::error("No fields", VirazEdad::NetworkError::invalidData);
    EXPECT_EQ(reporter.reports().size(), 3u);
}

TEST(ImageDownloader, DownloadsTheBytesOverTheSharedSession) {
    sdk::test::LocalServer server;
    ASSERT_TRUE(server.isRunning());
    auto png = sdk::test::CannedResponse::text("PNGDATA");
    png.contentType = "image/png";
    server.route("GET", "/images/labial.png", png);
    ImageDownloader downloader;
    std::atomic<int> calls{0};
    auto result = std::make_shared<std::optional<std::string>>();
    auto done = std::make_shared<std::atomic<bool>>(false);
    for (int i = 0; i < 2; ++i) {
        downloader.download(*sdk::URL::fromString(server.url("/images/labial.png")),
                            [&calls, result, done](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse>,
                                                   std::optional<sdk::Error> error) {
                                if (data && !error) *result = std::string(data->begin(), data->end());
                                if (++calls == 2) done->store(true);
                            });
    }
    ASSERT_TRUE(sdk::test::runMainQueueUntil([done] { return done->load(); }));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(*result, "PNGDATA");
    EXPECT_EQ(server.requests().size(), 2u);
}

// The shared session takes a document's length; a picture is held to a picture's (32 MB).
TEST(ImageDownloader, ABodyPastAPicturesLimitEndsWithItsError) {
    sdk::test::LocalServer server;
    ASSERT_TRUE(server.isRunning());
    sdk::test::CannedResponse huge;
    huge.streamedBodyLength = sdk::URLBodyLimit::picture + 1;
    huge.announceStreamedLength = true;
    server.route("GET", "/images/huge.png", huge);
    ImageDownloader downloader;
    auto code = std::make_shared<std::atomic<long>>(0);
    downloader.download(*sdk::URL::fromString(server.url("/images/huge.png")),
                        [code](std::optional<sdk::Data>, std::shared_ptr<const sdk::URLResponse>, std::optional<sdk::Error> error) {
                            code->store(error ? error->code : 1);
                        });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([code] { return code->load() != 0; }));
    EXPECT_EQ(code->load(), sdk::URLError::dataLengthExceedsMaximum);
}

TEST(ImageDownloader, ATransferFailureReachesTheCompletionAsAnError) {
    ImageDownloader downloader;
    auto failed = std::make_shared<std::atomic<bool>>(false);
    downloader.download(*sdk::URL::fromString("http://127.0.0.1:1/none.png"),
                        [failed](std::optional<sdk::Data>, std::shared_ptr<const sdk::URLResponse>, std::optional<sdk::Error> error) {
                            failed->store(error.has_value());
                        });
    EXPECT_TRUE(sdk::test::runMainQueueUntil([failed] { return failed->load(); }));
}

}  // namespace
}  // namespace VizShowcase::dialog_and_services_test
