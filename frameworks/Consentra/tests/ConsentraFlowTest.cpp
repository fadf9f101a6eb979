// ConsentraFlowTest.cpp — the deletion flow driven like a user on a host navigation stack,
// against a server on 127.0.0.1.
#include <Consentra/ConsentraFactory.h>

#include <gtest/gtest.h>

#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include "DeletionScreens.h"

namespace consentra_flow_test {

using namespace Consentra;
using sdk::test::CannedResponse;

namespace {

class FlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConsentraConfig::shared().configure(Environment::mock(server.baseURL(), "k"));
        server.route("POST", "/oauth2/token", CannedResponse::json(R"({"access_token":"t","expires_in":1,"token_type":"B"})"));
        // None open: the read answers 500.
        server.route("GET", "/lgpd-data-flow/read", CannedResponse::json(R"({"message":"No deletion request found."})", 500));
        server.route("POST", "/lgpd-data-flow/request", CannedResponse::json(R"({"success":true,"fileName":"f"})"));
        navigation->loadViewIfNeeded();
        navigation->pushViewController(returnScreen, false);
        sdk::test::drainMainQueue();
    }
    void TearDown() override { ConsentraConfig::shared().configure(Environment::prd()); }

    void open(std::shared_ptr<sdk::ViewController> root) {
        LgpdDataModel model{LgpdBrand::zodod, "BRAZIL", AppId::zadovov, "42", "Ana Souza", "ana@x.test", "CN"};
        ConsentraFactory(navigation, std::move(root), model).deleteUserDataSceneFactory()->showScene();
        settle();
    }
    void settle() { sdk::test::runMainQueueUntil([&] { return !navigation->isTransitioning(); }); }
    template <class T>
    std::shared_ptr<T> top() {
        return std::dynamic_pointer_cast<T>(navigation->topViewController());
    }
    std::shared_ptr<sdk::AlertController> waitForAlert(const std::shared_ptr<sdk::ViewController>& screen) {
        sdk::test::runMainQueueUntil([&] { return screen->presentedViewController() != nullptr; });
        return std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    }

    sdk::test::LocalServer server;
    std::shared_ptr<sdk::ViewController> home = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::ViewController> returnScreen = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::NavigationController> navigation = std::make_shared<sdk::NavigationController>(home);
};

}  // namespace

TEST_F(FlowTest, WithoutAnOpenRequestTheGreetingShowsAndTheFormFilesTheChosenReason) {
    open(returnScreen);
    auto disclaimer = top<DisclamerViewController>();
    ASSERT_TRUE(disclaimer);
    EXPECT_EQ(home->navigationItem().backButtonTitle, "");
    auto view = disclaimer->disclamerView();
    EXPECT_FALSE(view->loadingView->isHidden());
    sdk::test::runMainQueueUntil([&] { return view->loadingView->isHidden(); });
    const std::string greeting = view->titleLabel->text();
    EXPECT_NE(greeting.find("Ana Souza"), std::string::npos);
    ASSERT_TRUE(view->titleLabel->attributedText());
    const auto at = sdk::text::utf16Length(greeting.substr(0, greeting.find("Ana Souza")));
    EXPECT_EQ(view->titleLabel->attributedText()->attributes(at).font, sdk::Font::boldSystemFont(16));

    EXPECT_TRUE(sdk::finder::tap(view->okButton));
    settle();
    auto form = top<DeletionFormViewController>();
    ASSERT_TRUE(form);
    auto fv = form->deletionFormView();
    EXPECT_FALSE(fv->deleteButton->isEnabled());
    fv->checkbox->toggle();
    EXPECT_FALSE(fv->deleteButton->isEnabled());
    fv->radioButtonTwo->choose();
    EXPECT_TRUE(fv->deleteButton->isEnabled());
    fv->checkbox->toggle();
    EXPECT_FALSE(fv->deleteButton->isEnabled());
    EXPECT_EQ(form->selectedReason(), flowText("deletionForm.reason_two"));
    fv->checkbox->toggle();
    fv->radioButtonFour->choose();
    EXPECT_TRUE(fv->deleteButton->isEnabled());
    EXPECT_TRUE(sdk::finder::tap(fv->deleteButton));
    EXPECT_FALSE(fv->loadingView->isHidden());
    auto alert = waitForAlert(form);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), flowText("deletionForm.success"));
    auto body = nlohmann::json::parse(server.lastRequest()->body);
    EXPECT_EQ(body["reason"], flowText("deletionForm.reason_four"));
    EXPECT_EQ(body["identifier"], "42");
    EXPECT_TRUE(alert->tapAction("Ok"));
    settle();
    EXPECT_EQ(navigation->topViewController(), returnScreen);
}

TEST_F(FlowTest, AnOpenRequestOrAFailedCheckOnlyOffersTheAlertThatEndsTheFlow) {
    // Any decoded answer is an open request, whatever its success says.
    server.route("GET", "/lgpd-data-flow/read", CannedResponse::json(R"({"success":false,"creationDate":"2026"})"));
    open(nullptr);
    auto disclaimer = top<DisclamerViewController>();
    ASSERT_TRUE(disclaimer);
    auto alert = waitForAlert(disclaimer);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), flowText("disclamer.requestAlreadyMade"));
    EXPECT_FALSE(disclaimer->disclamerView()->loadingView->isHidden());
    EXPECT_TRUE(disclaimer->disclamerView()->titleLabel->text().empty());
    alert->tapAction("Ok");
    settle();
    EXPECT_EQ(navigation->topViewController(), home);  // no return screen: back to the root

    server.route("GET", "/lgpd-data-flow/read", CannedResponse::json("{}", 503));
    navigation->pushViewController(returnScreen, false);
    sdk::test::drainMainQueue();
    open(returnScreen);
    disclaimer = top<DisclamerViewController>();
    alert = waitForAlert(disclaimer);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), networkErrorStrings());
}

TEST_F(FlowTest, AFilingTheServiceRefusesShowsTheErrorAndCancelEndsTheWholeFlow) {
    server.route("POST", "/lgpd-data-flow/request", CannedResponse::json(R"({"success":false,"fileName":""})"));
    open(returnScreen);
    auto disclaimer = top<DisclamerViewController>();
    sdk::test::runMainQueueUntil([&] { return disclaimer->disclamerView()->loadingView->isHidden(); });
    disclaimer->okAction();
    settle();
    auto form = top<DeletionFormViewController>();
    ASSERT_TRUE(form);
    form->deletionFormView()->radioButtonOne->choose();
    form->deletionFormView()->checkbox->toggle();
    sdk::finder::tap(form->deletionFormView()->deleteButton);
    auto alert = waitForAlert(form);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), networkErrorStrings());
    form->dismiss(false);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(sdk::finder::tap(form->deletionFormView()->cancelButton));
    settle();
    EXPECT_EQ(navigation->topViewController(), returnScreen);
}

TEST_F(FlowTest, EveryFactoryCallMakesANewSceneFromTheSameRecord) {
    LgpdDataModel model{LgpdBrand::vivozi, "none", AppId::zadovov, "7", "", "", "CN"};
    ConsentraFactory factory(navigation, nullptr, model);
    auto first = factory.deleteUserDataSceneFactory();
    auto second = factory.deleteUserDataSceneFactory();
    EXPECT_NE(first, second);
    EXPECT_EQ(std::dynamic_pointer_cast<DeleteUserDataScene>(first)->lgpdDataModel(),
              std::dynamic_pointer_cast<DeleteUserDataScene>(second)->lgpdDataModel());
}

// The form on a 375 x 812 window: the reasons' block under the safe area, then the texts, the
// checkbox and the buttons in order, each 16 points inside the sides; the overlay over the whole.
TEST_F(FlowTest, TheFormLaysItsPartsOutDownTheScreen) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 375, 812});
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    open(returnScreen);
    auto disclaimer = top<DisclamerViewController>();
    ASSERT_TRUE(disclaimer);
    sdk::test::runMainQueueUntil([&] { return disclaimer->disclamerView()->loadingView->isHidden(); });
    disclaimer->okAction();
    settle();
    auto form = top<DeletionFormViewController>();
    ASSERT_TRUE(form);
    auto fv = form->deletionFormView();
    fv->layoutIfNeeded();
    const auto inView = [&](const std::shared_ptr<sdk::View>& part) { return part->convert(part->bounds(), fv); };
    EXPECT_EQ(fv->scrollView->frame().width(), 375);
    EXPECT_EQ(fv->scrollView->frame().y(), fv->safeAreaInsets().top);
    EXPECT_EQ(fv->backgroundView->frame().width(), 375);
    const auto stack = inView(fv->selectReasonStackView);
    EXPECT_EQ(stack.x(), 0);
    EXPECT_EQ(stack.width(), 375);
    EXPECT_EQ(stack.y(), fv->safeAreaInsets().top + 24);
    for (const auto& radio : {fv->radioButtonOne, fv->radioButtonTwo, fv->radioButtonThree, fv->radioButtonFour}) {
        const auto r = inView(radio);
        EXPECT_GT(r.height(), 0);
        EXPECT_GE(r.y(), stack.y());
        EXPECT_LE(r.maxY(), stack.maxY());
    }
    struct Row {
        std::shared_ptr<sdk::View> part;
        std::shared_ptr<sdk::View> above;
        double gap;
    };
    const Row rows[] = {{fv->infoLabel, fv->selectReasonStackView, 24},
                        {fv->questionLabel, fv->infoLabel, 24},
                        {fv->checkbox, fv->questionLabel, 16},
                        {fv->deleteButton, fv->checkbox, 24},
                        {fv->cancelButton, fv->deleteButton, 16}};
    for (const auto& row : rows) {
        const auto r = inView(row.part);
        EXPECT_EQ(r.x(), 16) << row.part->accessibilityIdentifier;
        EXPECT_EQ(r.width(), 375 - 32) << row.part->accessibilityIdentifier;
        EXPECT_GT(r.height(), 0) << row.part->accessibilityIdentifier;
        EXPECT_GE(r.y(), inView(row.above).maxY() + row.gap) << row.part->accessibilityIdentifier;
    }
    EXPECT_EQ(inView(fv->cancelButton).maxY() + 24, inView(fv->backgroundView).maxY());
    EXPECT_EQ(fv->loadingView->frame(), fv->bounds());
}

namespace {
// The flow's screens keep their scene, and the scene does not keep the stack: a stack dropped
// with the flow open frees every screen of it.
TEST_F(FlowTest, AStackDroppedWithTheFlowOpenFreesTheFlowsScreens) {
    open(returnScreen);
    std::weak_ptr<DisclamerViewController> disclaimer = top<DisclamerViewController>();
    ASSERT_FALSE(disclaimer.expired());
    sdk::test::runMainQueueUntil([&] { return disclaimer.lock()->disclamerView()->loadingView->isHidden(); });
    navigation.reset();
    sdk::test::drainMainQueue();
    EXPECT_TRUE(disclaimer.expired());
}
}  // namespace

}  // namespace consentra_flow_test
