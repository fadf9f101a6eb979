// ZVCardPaymentTest.cpp — the card payment's three requests, its debt in cents, the partial
// amounts it accepts and the address of the card payment page.
#include <gtest/gtest.h>

#include <sdk/ui/Describe.h>

#include <VizDS/VizDS.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Toolbar.h>
#include <sdk/ui/Window.h>

#include "features/payments/cardpayment/ZVCardPaymentViewController.h"
#include "features/payments/tests/PaymentsTestSupport.h"

namespace ZadovovTest::zv_card_payment_test {
namespace {

namespace support = payments_test_support;
using Zadovov::Installment;
using Zadovov::Result;
using Zadovov::UserForProfile;
using Zadovov::ZVUser;
using Zadovov::payments::ZVCardPaymentViewController;
using Zadovov::payments::ZVCardPaymentViewModel;

class FakePayReference final : public Zadovov::GraphQLPayReferenceProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchPayReference(const std::string&, std::function<void(Result<std::optional<std::string>>)> completion) override {
        answer = std::move(completion);
    }
    std::function<void(Result<std::optional<std::string>>)> answer;
};

class FakeUsers final : public Zadovov::GraphQLUserClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUser(const std::string&, std::optional<int64_t>, std::function<void(Result<Zadovov::User>)>) override {}
    void fetchUserLogin(const std::string&, std::function<void(Result<Zadovov::User>)>) override {}
    void fetchUserProfile(const std::string& id, std::function<void(Result<UserForProfile>)> completion) override {
        asked.push_back(id);
        answer = std::move(completion);
    }
    void fetchCreditData(const std::string&, std::function<void(Result<Zadovov::CreditData>)>) override {}
    void fetchLeader(const std::string&, std::function<void(Result<Zadovov::Leader>)>) override {}
    std::vector<std::string> asked;
    std::function<void(Result<UserForProfile>)> answer;
};

constexpr const char* kFormat = "https://pay.example/card/?ref=%@&amount=%@&code=%@&email=%@";

struct Fixture {
    std::shared_ptr<support::FakeInstallments> installments = std::make_shared<support::FakeInstallments>();
    std::shared_ptr<FakePayReference> references = std::make_shared<FakePayReference>();
    std::shared_ptr<FakeUsers> users = std::make_shared<FakeUsers>();
    std::shared_ptr<ZVCardPaymentViewModel> model;
    std::vector<std::string> events;
    explicit Fixture(std::optional<ZVUser> user = ZVUser(6006), std::optional<std::string> format = std::string(kFormat)) {
        support::selectCountry("MEXICO");
        ZVCardPaymentViewModel::Dependencies deps{installments, references, users, [format] { return format; }};
        model = ZVCardPaymentViewModel::make(std::move(user), deps);
        model->onPayReferenceInfoLoaded = [this] { events.push_back("loaded"); };
        model->onPayReferenceInfoFailed = [this] { events.push_back("failed"); };
    }
    ~Fixture() {
        installments->clear();
        references->answer = nullptr;
        users->answer = nullptr;
    }
    void answerAll(std::vector<Installment> bills, std::optional<std::string> email = std::string("mariana+mx@example.com"),
                   std::optional<std::string> reference = std::string("7700600615")) {
        UserForProfile profile;
        profile.mainEmail = std::move(email);
        users->answer(Result<UserForProfile>::success(profile));
        installments->answer(Result<std::vector<Installment>>::success(std::move(bills)));
        references->answer(Result<std::optional<std::string>>::success(std::move(reference)));
    }
};

TEST(ZVCardPaymentViewModel, TheDebtIsTheSumOfTheOpenBillsInCents) {
    Fixture f;
    f.model->loadPayReferenceInfo();
    EXPECT_EQ(f.users->asked, (std::vector<std::string>{"6006"}));
    ASSERT_EQ(f.installments->requests.size(), 1u);
    EXPECT_EQ(f.installments->requests[0].text("userCode"), "6006");
    EXPECT_FALSE(f.installments->requests[0].integer("page"));
    // Ten bills of 0.1 sum to exactly 1.0; the closed one does not count.
    std::vector<Installment> bills;
    for (int i = 0; i < 10; ++i) bills.push_back(support::bill(i, true, false, 0.1, 0.1));
    bills.push_back(support::bill(99, false, false, 500, 500));
    bills.push_back(support::bill(98, true, false, 7, std::nullopt));
    f.answerAll(bills);
    EXPECT_EQ(f.events, (std::vector<std::string>{"loaded"}));
    EXPECT_EQ(f.model->totalDebtCents, 100);
    EXPECT_EQ(f.model->totalDebtText(), "1.0");
}

TEST(ZVCardPaymentViewModel, EveryMissingValueIsAVisibleFailure) {
    {
        SCOPED_TRACE("no e-mail");
        Fixture f;
        f.model->loadPayReferenceInfo();
        f.answerAll(support::bills(1), std::nullopt);
        EXPECT_EQ(f.events, (std::vector<std::string>{"failed"}));
    }
    {
        SCOPED_TRACE("no reference id");
        Fixture f;
        f.model->loadPayReferenceInfo();
        f.answerAll(support::bills(1), std::string("a@example.com"), std::nullopt);
        EXPECT_EQ(f.events, (std::vector<std::string>{"failed"}));
    }
    {
        SCOPED_TRACE("one failed request among three");
        Fixture f;
        f.model->loadPayReferenceInfo();
        f.installments->answer(Result<std::vector<Installment>>::error("down"));
        f.users->answer(Result<UserForProfile>::success(UserForProfile{}));
        EXPECT_EQ(f.events.front(), "failed");
        EXPECT_EQ(std::count(f.events.begin(), f.events.end(), "loaded"), 0);
    }
}

// Without a stored consultant nothing is asked of the gateway and the screen is told nothing.
TEST(ZVCardPaymentViewModel, WithoutAStoredConsultantNothingIsAskedNorReported) {
    Fixture f(std::nullopt);
    f.model->loadPayReferenceInfo();
    EXPECT_TRUE(f.users->asked.empty());
    EXPECT_TRUE(f.installments->requests.empty());
    EXPECT_FALSE(f.references->answer);
    EXPECT_TRUE(f.events.empty());
}

TEST(ZVCardPaymentViewModel, PartialAmountsArePlainDecimalsUpToTheDebt) {
    Fixture f;
    f.model->loadPayReferenceInfo();
    f.answerAll({support::bill(1, true, false, 1500, 1500)});
    const std::pair<const char*, bool> cases[] = {
        {"1500", true},   {"1500.00", true}, {"1500.01", false}, {"12.5", true}, {"12,5", false}, {"0", true},
        {"0.00", true},   {"0.01", true},    {"-5", false},      {"1e2", false}, {"nan", false}, {"inf", false},
        {"12.555", false}, {"", false},
    };
    for (const auto& [text, valid] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(f.model->isValidPartialAmount(text), valid);
    }
}

TEST(ZVCardPaymentViewModel, ThePageAddressCarriesEveryValueEncoded) {
    Fixture f;
    f.model->loadPayReferenceInfo();
    f.answerAll({support::bill(1, true, false, 1500, 1500)});
    EXPECT_EQ(f.model->paymentURL(""), "https://pay.example/card/?ref=7700600615&amount=1500.0&code=6006&email=mariana%2Bmx%40example.com");
    EXPECT_EQ(f.model->paymentURL("12.5"), "https://pay.example/card/?ref=7700600615&amount=12.5&code=6006&email=mariana%2Bmx%40example.com");
    EXPECT_FALSE(f.model->paymentURL("1500.01"));
    EXPECT_FALSE(f.model->paymentURL("abc"));
    Fixture unset(ZVUser(6006), std::nullopt);
    unset.model->loadPayReferenceInfo();
    unset.answerAll({support::bill(1, true)});
    EXPECT_FALSE(unset.model->paymentURL(""));
    Fixture insecure(ZVUser(6006), std::string("http://pay.example/?a=%@&b=%@&c=%@&d=%@"));
    insecure.model->loadPayReferenceInfo();
    insecure.answerAll({support::bill(1, true)});
    EXPECT_FALSE(insecure.model->paymentURL(""));
}

TEST(ZVCardPaymentViewController, APartialAmountOpensThePageAndLeavesTheScreen) {
    Fixture f;
    auto screen = std::make_shared<ZVCardPaymentViewController>();
    screen->baseViewModel = f.model;
    auto root = std::make_shared<Zadovov::ZVViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(root);
    navigation->pushViewController(screen, false);
    screen->view();
    f.answerAll({support::bill(1, true, false, 1500, 1500)});
    EXPECT_TRUE(screen->paymentButton->isEnabled());
    screen->optionChanged(1);
    EXPECT_FALSE(screen->paymentButton->isEnabled());
    EXPECT_FALSE(screen->partialAmountTextField->isHidden());
    for (const auto& [text, enabled] : {std::pair{"12,5", false}, std::pair{"1500.01", false}, std::pair{"12.5", true}}) {
        screen->partialAmountTextField->textField->setText(text);
        screen->partialAmountChanged();
        EXPECT_EQ(screen->paymentButton->isEnabled(), enabled) << text;
    }
    screen->payPressed();
    auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(navigation->presentedViewController());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->url(), "https://pay.example/card/?ref=7700600615&amount=12.5&code=6006&email=mariana%2Bmx%40example.com");
    EXPECT_EQ(navigation->topViewController(), root);
    // Back to the total: the typed amount goes and the button is usable again.
    screen->optionChanged(0);
    EXPECT_EQ(screen->partialAmountTextField->textField->text(), "");
    EXPECT_TRUE(screen->paymentButton->isEnabled());
}

TEST(ZVCardPaymentViewController, TheOptionsAreTwoSegmentsWithTheTotalChosenFromTheStart) {
    Fixture f;
    auto screen = std::make_shared<ZVCardPaymentViewController>();
    screen->baseViewModel = f.model;
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    screen->view();
    f.answerAll({support::bill(1, true, false, 1500, 1500)});
    const auto& options = screen->segmentedControlTab;
    ASSERT_TRUE(options);
    ASSERT_EQ(options->numberOfSegments(), 2u);
    EXPECT_EQ(options->titleForSegment(0), Zadovov::localized("bills-payment.total-option"));
    EXPECT_EQ(options->titleForSegment(1), Zadovov::localized("bills-payment.partial-option"));
    EXPECT_EQ(options->selectedSegmentTintColor, VizDS::VizColors::primary());
    const auto chosen = options->titleTextAttributes(sdk::ControlState::selected);
    EXPECT_EQ(chosen.font, sdk::Font::systemFont(14, sdk::Font::Weight::semibold));
    EXPECT_EQ(chosen.foregroundColor, sdk::Color::whiteColor());
    EXPECT_EQ(options->titleTextAttributes(sdk::ControlState::normal).font, sdk::Font::systemFont(14, sdk::Font::Weight::regular));
    EXPECT_EQ(screen->selectedOption(), 0);
    EXPECT_EQ(options->selectedSegmentIndex(), 0);
    EXPECT_TRUE(screen->partialAmountTextField->isHidden());
    // A finger on the partial segment: the field shows, empty, and the button waits for an amount.
    ASSERT_TRUE(options->tapSegment(1));
    EXPECT_EQ(screen->selectedOption(), 1);
    EXPECT_FALSE(screen->partialAmountTextField->isHidden());
    EXPECT_FALSE(screen->paymentButton->isEnabled());
    ASSERT_TRUE(options->tapSegment(0));
    EXPECT_TRUE(screen->partialAmountTextField->isHidden());
    EXPECT_TRUE(screen->paymentButton->isEnabled());
    EXPECT_TRUE(screen->paymentButton->interactionButton());
}

// The partial amount is the UI kit's titled field over the decimal pad, and the pay button the
// loader button; the button stands under the field.
TEST(ZVCardPaymentViewController, TheFieldAndTheButtonAreTheKitsTitledFieldAndLoaderButton) {
    Fixture f;
    auto screen = std::make_shared<ZVCardPaymentViewController>();
    screen->baseViewModel = f.model;
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    screen->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    f.answerAll({support::bill(1, true, false, 1500, 1500)});
    screen->view()->layoutIfNeeded();
    ASSERT_TRUE(screen->segmentedControlTab->tapSegment(1));
    const auto field = screen->partialAmountTextField;
    EXPECT_EQ(field->textField->keyboardType, sdk::KeyboardType::decimalPad);
    EXPECT_EQ(field->textField->placeholder, Zadovov::localized("bills-payment.partial-placeholder"));
    EXPECT_EQ(field->textField->accessibilityIdentifier, "cardPayment.partialAmount");
    EXPECT_FALSE(screen->paymentButton->interactionButton());
    EXPECT_EQ(screen->paymentButton->currentTitle(), Zadovov::localized("bills-payment.payment-button"));
    EXPECT_GE(screen->paymentButton->frame().minY(), field->frame().maxY());
    EXPECT_EQ(field->frame().width(), screen->paymentButton->frame().width());
    // Typing a valid amount in the inner field makes the button usable.
    ASSERT_TRUE(sdk::finder::type(field->textField, "12.5"));
    EXPECT_TRUE(screen->paymentButton->isEnabled());
    EXPECT_TRUE(screen->paymentButton->interactionButton());
}

TEST(ZVCardPaymentViewController, AnAmountTypedWhileTheValuesLoadStays) {
    Fixture f;
    auto screen = std::make_shared<ZVCardPaymentViewController>();
    screen->baseViewModel = f.model;
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    screen->view();
    screen->optionChanged(1);
    screen->partialAmountTextField->textField->setText("12.5");
    screen->partialAmountChanged();
    EXPECT_FALSE(screen->paymentButton->isEnabled());  // nothing known yet: no debt to pay from
    f.answerAll({support::bill(1, true, false, 1500, 1500)});
    EXPECT_EQ(screen->partialAmountTextField->textField->text(), "12.5");
    EXPECT_TRUE(screen->paymentButton->isEnabled());
}

TEST(ZVCardPaymentViewController, ThePartialAmountsBarEndsTheEditingWithItsDoneButton) {
    Fixture f;
    auto screen = std::make_shared<ZVCardPaymentViewController>();
    screen->baseViewModel = f.model;
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    f.answerAll({support::bill(1, true, false, 1500, 1500)});
    screen->optionChanged(1);
    auto bar = std::dynamic_pointer_cast<sdk::Toolbar>(screen->partialAmountTextField->textField->inputAccessoryView);
    ASSERT_TRUE(bar);
    ASSERT_EQ(bar->items().size(), 2u);
    EXPECT_EQ(bar->items()[0]->systemItem, sdk::BarButtonItem::SystemItem::flexibleSpace);
    const auto& done = bar->items()[1];
    EXPECT_EQ(done->title, "Done");
    EXPECT_EQ(done->style, sdk::BarButtonItem::Style::done);
    EXPECT_GT(bar->frame().size.height, 0);
    ASSERT_TRUE(screen->partialAmountTextField->textField->becomeFirstResponder());
    EXPECT_TRUE(done->tap());
    EXPECT_FALSE(screen->partialAmountTextField->textField->isFirstResponder());
}

}  // namespace
}  // namespace ZadovovTest::zv_card_payment_test
