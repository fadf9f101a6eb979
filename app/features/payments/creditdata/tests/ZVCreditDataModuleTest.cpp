// ZVCreditDataModuleTest.cpp — the credit module hosted as a profile would host it: its three
// states, its numbers, Mexico without the minimum order, and a picture of it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <filesystem>

#include "features/payments/creditdata/ZVCreditDataModuleViewController.h"
#include "features/payments/tests/PaymentsTestSupport.h"
#include "platform/uikit/Localization.h"

namespace ZadovovTest::zv_credit_data_module_test {
namespace {

namespace support = payments_test_support;
using Zadovov::CreditData;
using Zadovov::Result;
using Zadovov::payments::ZVCreditDataModuleViewController;
using Zadovov::payments::ZVCreditDataModuleViewModel;

// Tests the credit module with a fake user client, from the amount text to the rendered view.
// FakeUsers records each id asked for and keeps the completion instead of calling it, so a test
// can look at the loading state and then answer by hand. Module picks the country, sets the user
// id and loads the controller's view, which starts the request before its constructor ends. Tests
// then call users->answer with a success or an error and read the labels and hidden flags.
class FakeUsers final : public Zadovov::GraphQLUserClientProtocol {
public:
    // The view model calls nothing but fetchCreditData on its client, so the other methods can
    // stay empty.
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUser(const std::string&, std::optional<int64_t>, std::function<void(Result<Zadovov::User>)>) override {}
    void fetchUserLogin(const std::string&, std::function<void(Result<Zadovov::User>)>) override {}
    void fetchUserProfile(const std::string&, std::function<void(Result<Zadovov::UserForProfile>)>) override {}
    void fetchCreditData(const std::string& id, std::function<void(Result<CreditData>)> completion) override {
        asked.push_back(id);
        // Keeps the latest completion; a second request would replace the first one's.
        answer = std::move(completion);
    }
    void fetchLeader(const std::string&, std::function<void(Result<Zadovov::Leader>)>) override {}
    std::vector<std::string> asked;
    std::function<void(Result<CreditData>)> answer;
};

struct Module {
    // Members are initialized in this order, and the model needs users to exist.
    std::shared_ptr<FakeUsers> users = std::make_shared<FakeUsers>();
    std::shared_ptr<ZVCreditDataModuleViewModel> model = std::make_shared<ZVCreditDataModuleViewModel>(users);
    std::shared_ptr<ZVCreditDataModuleViewController> controller;
    explicit Module(const std::string& country, std::optional<std::string> userID = std::string("1001")) {
        // Comes before the view loads, since viewDidLoad reads the country once to choose the
        // layout.
        support::selectCountry(country);
        // Must be set before view() is first called below: that call loads the screen and asks for
        // the credit, and without an id it would fail at once.
        model->userID = std::move(userID);
        controller = std::make_shared<ZVCreditDataModuleViewController>(model);
        // The height of 92 is the stack's 76 with 8 above and below.
        controller->view()->setFrame(sdk::Rect(0, 0, 359, 92));
        controller->view();
    }
    ~Module() { users->answer = nullptr; }
    const Zadovov::payments::ZVCreditDataModuleView& view() const { return *controller->moduleView(); }
};

TEST(ZVCreditDataModule, AmountsAreWholeNumbersTruncatedTowardZero) {
    // The case -20.7 tells truncation from rounding down, which would give -21. 1e30 is finite but
    // beyond 2^63, about 9.2e18, so it takes the range check rather than the finite one.
    const std::pair<double, const char*> cases[] = {{1500.99, "1500"}, {-20.7, "-20"}, {0, "0"}, {2.5e15, "2500000000000000"},
                                                    {std::numeric_limits<double>::quiet_NaN(), "-"},
                                                    {std::numeric_limits<double>::infinity(), "-"}, {1e30, "-"}};
    for (const auto& [amount, text] : cases) {
        SCOPED_TRACE(text);
        // The left side is a std::string, so the texts are compared and not the pointers.
        EXPECT_EQ(Zadovov::payments::creditAmountText(amount), text);
    }
}

TEST(ZVCreditDataModule, LoadingThenTheThreeBoxes) {
    Module m("ARGENTINA");
    // The request has gone out but has no answer yet, so the next two checks see the loading
    // state.
    EXPECT_EQ(m.users->asked, (std::vector<std::string>{"1001"}));
    EXPECT_FALSE(m.view().activityIndicator->isHidden());
    EXPECT_TRUE(m.view().availableCreditView->isHidden());
    // The values are the minimum order, the available credit and the limit, in that order, as the
    // label checks below show.
    m.users->answer(Result<CreditData>::success({50000, 1500.99, 500000}));
    EXPECT_TRUE(m.view().activityIndicator->isHidden());
    EXPECT_FALSE(m.view().availableCreditView->isHidden());
    EXPECT_FALSE(m.view().minimunOrderView->isHidden());
    EXPECT_EQ(m.view().availableCreditLabel->text(), "1500");
    EXPECT_EQ(m.view().totalCreditLabel->text(), "500000");
    EXPECT_EQ(m.view().minimunOrderLabel->text(), "50000");
    EXPECT_TRUE(m.view().errorLabel->isHidden());
    // A picture of the module as the profile will show it, for a person to look at.
    const auto folder = sdk::test::buildPath("run-output/payments-credit-data");
    std::filesystem::create_directories(folder);
    auto host = std::make_shared<sdk::View>();
    host->setFrame(sdk::Rect(0, 0, 375, 108));
    host->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    // Leaves a margin of 8 on each side: 8 + 359 + 8 is the host's 375 and 8 + 92 + 8 its 108.
    m.controller->view()->setFrame(sdk::Rect(8, 8, 359, 92));
    host->addSubview(m.controller->view());
    // Frames must be settled before the render, as nothing else here lays out the host.
    host->layoutIfNeeded();
    sdk::ScreenRenderOptions options;
    options.scale = 2;
    EXPECT_TRUE(sdk::ScreenRenderer::writePNG(*host, folder + "/credit-data.png", options).isSuccess());
}

TEST(ZVCreditDataModule, MexicoHasNoMinimumOrderBox) {
    Module m("MEXICO");
    // Answered after the box was removed, so this also runs show() and setState() with a box that
    // has no superview.
    m.users->answer(Result<CreditData>::success({50000, 10, 20}));
    EXPECT_FALSE(m.view().minimunOrderView->superview());
    EXPECT_EQ(m.view().stackView->arrangedSubviews().size(), 2u);
}

TEST(ZVCreditDataModule, FailuresShowOneLineOfText) {
    {
        Module m("ARGENTINA");
        // The error carries a different text from the one expected below, which proves the view
        // shows its own message.
        m.users->answer(Result<CreditData>::error(Zadovov::localized("credit_data.error.nil")));
        EXPECT_FALSE(m.view().errorLabel->isHidden());
        EXPECT_EQ(m.view().errorLabel->text(), Zadovov::localized("credit_data.error"));
        EXPECT_TRUE(m.view().availableCreditView->isHidden());
        EXPECT_TRUE(m.view().activityIndicator->isHidden());
    }
    {
        // Without an id the failure comes while the view loads, so no answer is needed for the
        // error to show.
        Module m("ARGENTINA", std::nullopt);
        EXPECT_TRUE(m.users->asked.empty());
        EXPECT_FALSE(m.view().errorLabel->isHidden());
    }
    {
        // An empty id is still asked for.
        Module m("ARGENTINA", std::string());
        EXPECT_EQ(m.users->asked, (std::vector<std::string>{""}));
    }
    // Without a view model nothing is asked and nothing changes.
    support::selectCountry("ARGENTINA");
    auto bare = std::make_shared<ZVCreditDataModuleViewController>(nullptr);
    bare->view();
    // bindAndLoad returns before the loading state, so the label is still as build() left it.
    EXPECT_TRUE(bare->moduleView()->errorLabel->isHidden());
}

}  // namespace
}  // namespace ZadovovTest::zv_credit_data_module_test
