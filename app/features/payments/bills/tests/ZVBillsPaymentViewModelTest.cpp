// ZVBillsPaymentViewModelTest.cpp — the bills list's paging, its per-country sections, the
// Mexican debit check, late answers and the row actions' lookups.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "features/payments/bills/ZVBillsPaymentViewModel.h"
#include "features/payments/tests/PaymentsTestSupport.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/uikit/Localization.h"

namespace ZadovovTest::zv_bills_payment_view_model_test {
namespace {

namespace support = payments_test_support;
using Zadovov::Installment;
using Zadovov::Order;
using Zadovov::Result;
using Zadovov::TypeOfCell;
using Zadovov::ZVUser;
using Zadovov::payments::ZVBillsPaymentViewModel;
using Zadovov::payments::ZVPaymentTableStructure;

// Drives the view model without a screen. Each bound callback adds one word to a shared log, so
// tests can check which callbacks fired and also in what order.
struct Fixture {
    std::shared_ptr<support::FakeInstallments> installments = std::make_shared<support::FakeInstallments>();
    std::shared_ptr<support::FakeOrders> orders = std::make_shared<support::FakeOrders>();
    std::shared_ptr<ZVBillsPaymentViewModel> model;
    std::vector<std::string> events;

    explicit Fixture(const std::string& country = "ARGENTINA", std::optional<ZVUser> user = ZVUser(1001)) {
        // Must come before make(), since the table structure takes its sections from the country
        // selected at that moment.
        support::selectCountry(country);
        model = ZVBillsPaymentViewModel::make(std::move(user), {installments, orders});
        // The callbacks hold a pointer to this fixture, so it has to stay where it was built while
        // the model can still call them.
        model->onBillPaymentsDidLoad = [this] { events.push_back("didLoad"); };
        model->onBillPaymentsLoadFailed = [this] { events.push_back("failed"); };
        model->onBillPaymentsIsEmpty = [this] { events.push_back("empty"); };
        model->noMorePages = [this] { events.push_back("noMorePages"); };
        model->onBillPaymentIsLoading = [this] { events.push_back("loading"); };
        // The flag is logged as one of two words, so a check that finds debt can be told apart
        // from one that finds none, and both from no check at all.
        model->onHasDebitUpdate = [this](bool debit) { events.push_back(debit ? "debit" : "noDebit"); };
    }
    // Both fakes are cleared before the model and the log are destroyed.
    ~Fixture() {
        installments->clear();
        orders->clear();
    }
    // A list that doesn't exist yet counts as zero rows, so tests can ask before the first answer
    // arrives.
    std::size_t rows() const { return model->ticketPaymentViewModels ? model->ticketPaymentViewModels->size() : 0; }
};

TEST(ZVBillsPaymentViewModel, SendsTheConsultantAndThePageAsTheQueryReadsThem) {
    Fixture f;
    // The argument decides whether loading is reported: true logs "loading", while the tests that
    // pass false never see that word.
    f.model->loadBills(true);
    ASSERT_EQ(f.installments->requests.size(), 1u);
    const auto& sent = f.installments->requests[0];
    // The code travels as text although the user was built from the number 1001, while the page
    // and its size travel as integers.
    EXPECT_EQ(sent.text("userCode"), "1001");
    EXPECT_EQ(sent.integer("page"), 1);
    EXPECT_EQ(sent.integer("pageSize"), 15);
    EXPECT_FALSE(sent.text("number"));
    // Both words are logged before any answer has arrived, so the first "didLoad" marks the start
    // of a load and not the arrival of bills.
    EXPECT_EQ(f.events, (std::vector<std::string>{"didLoad", "loading"}));
    // Without a consultant no code is sent.
    Fixture none("ARGENTINA", std::nullopt);
    none.model->loadBills(false);
    EXPECT_FALSE(none.installments->requests.at(0).text("userCode"));
}

// The length of a page tells whether another follows. With a page size of 15, fifteen bills keep
// paging open and seven close it.
TEST(ZVBillsPaymentViewModel, AFullFirstPageKeepsPagingAndAShortOneEndsIt) {
    Fixture f;
    f.model->loadBills(false);
    f.installments->answer(Result<std::vector<Installment>>::success(support::bills(15)));
    EXPECT_EQ(f.rows(), 15u);
    EXPECT_TRUE(f.model->paginatedTableHandler.canFetchNextPage());
    f.model->loadNextPage();
    EXPECT_EQ(f.installments->requests.back().integer("page"), 2);
    // One next page at a time.
    f.model->loadNextPage();
    // The count stays at 2 because page 2 is still pending. A second call here would otherwise
    // fetch the same page twice and duplicate its rows.
    EXPECT_EQ(f.installments->requests.size(), 2u);
    // The third argument is the first bill number, so this page continues at 16 where the first
    // one stopped. Its rows are appended: 15 + 7 = 22.
    f.installments->answer(Result<std::vector<Installment>>::success(support::bills(7, true, 16)));
    EXPECT_EQ(f.rows(), 22u);
    EXPECT_FALSE(f.model->paginatedTableHandler.canFetchNextPage());
    // Once the last page is in, asking for another is silently ignored, so callers needn't check
    // first.
    f.model->loadNextPage();
    EXPECT_EQ(f.installments->requests.size(), 2u);
}

// The same two outcomes are reported differently on a first page and on a later one, because on a
// later page there are already rows to keep.
TEST(ZVBillsPaymentViewModel, EmptyAndFailedPages) {
    {
        SCOPED_TRACE("empty first page");
        Fixture f;
        f.model->loadBills(false);
        f.installments->answer(Result<std::vector<Installment>>::success({}));
        // The log also holds the "didLoad" from the start of the load, so just its last word is
        // compared.
        EXPECT_EQ(f.events.back(), "empty");
    }
    {
        SCOPED_TRACE("empty next page");
        Fixture f;
        f.model->loadBills(false);
        f.installments->answer(Result<std::vector<Installment>>::success(support::bills(15)));
        f.model->loadNextPage();
        f.events.clear();
        f.installments->answer(Result<std::vector<Installment>>::success({}));
        // An empty later page ends the paging and isn't reported as "empty", which would put the
        // empty message over 15 loaded bills.
        EXPECT_EQ(f.events, (std::vector<std::string>{"noMorePages"}));
        EXPECT_EQ(f.rows(), 15u);
    }
    {
        SCOPED_TRACE("failed first page");
        Fixture f;
        f.model->loadBills(false);
        f.events.clear();
        f.installments->answer(Result<std::vector<Installment>>::error("down"));
        // The order matters to whoever listens: paging is closed first, then the failure is
        // reported.
        EXPECT_EQ(f.events, (std::vector<std::string>{"noMorePages", "failed"}));
    }
    {
        SCOPED_TRACE("failed next page");
        Fixture f;
        f.model->loadBills(false);
        f.installments->answer(Result<std::vector<Installment>>::success(support::bills(15)));
        f.model->loadNextPage();
        f.events.clear();
        f.installments->answer(Result<std::vector<Installment>>::error("down"));
        // A failed later page gives the same single word as an empty one. The failure isn't
        // reported and the loaded rows stay.
        EXPECT_EQ(f.events, (std::vector<std::string>{"noMorePages"}));
        EXPECT_EQ(f.rows(), 15u);
    }
}

// The requests are numbered in the order they were sent: 0 is the old first page, 1 the old second
// page, and 2 the first page of the restarted list.
TEST(ZVBillsPaymentViewModel, ALatePageNeverLandsInAResetList) {
    Fixture f;
    f.model->loadBills(false);
    f.installments->answer(Result<std::vector<Installment>>::success(support::bills(15)));
    f.model->loadNextPage();  // still in flight when the list starts again
    // Starting again takes three steps in this order: reset the paging, rebuild the page
    // parameters from it, then load.
    f.model->paginatedTableHandler.reset();
    f.model->updatePageParameters();
    f.model->loadBills(false);
    EXPECT_EQ(f.rows(), 0u);
    // The second argument picks which request is answered. Request 1 belongs to the list before
    // the reset, so its 15 bills are dropped and the count stays 0.
    f.installments->answer(Result<std::vector<Installment>>::success(support::bills(15, true, 100)), 1);
    EXPECT_EQ(f.rows(), 0u);
    f.installments->answer(Result<std::vector<Installment>>::success(support::bills(3, true, 1)), 2);
    ASSERT_EQ(f.rows(), 3u);
    // The late page was numbered from 100 and the new one from 1, so the first row's number proves
    // which answer filled the list.
    EXPECT_EQ(f.model->ticketPaymentViewModels->front()->installment.number, 1);
}

TEST(ZVBillsPaymentViewModel, SectionsPerCountry) {
    // The expected types are in display order. The country is matched without regard to case, and
    // an empty one gets the bills section alone.
    const std::pair<const char*, std::vector<TypeOfCell>> cases[] = {
        {"MEXICO", {TypeOfCell::payReference, TypeOfCell::cardPayment, TypeOfCell::payment}},
        {"mexico", {TypeOfCell::payReference, TypeOfCell::cardPayment, TypeOfCell::payment}},
        {"CHILE", {TypeOfCell::payment}},
        {"", {TypeOfCell::payment}},
    };
    for (const auto& [country, expected] : cases) {
        SCOPED_TRACE(country);
        // The structure reads the country when it's built, so the selection has to come first.
        support::selectCountry(country);
        ZVPaymentTableStructure structure;
        std::vector<TypeOfCell> types;
        // The index stays within the sections, which is why the optional can be dereferenced
        // without a check.
        for (int i = 0; i < static_cast<int>(structure.sections.size()); ++i) types.push_back(*structure.typeOf(i));
        EXPECT_EQ(types, expected);
    }
}

// A first page without an open bill doesn't prove there is no debt, as later pages may hold one.
// Mexico therefore sends a second request, and its answer decides whether the card-payment section
// stays.
TEST(ZVBillsPaymentViewModel, MexicoChecksTheWholeDebtWhenTheFirstPageHasNoOpenBill) {
    {
        SCOPED_TRACE("no open bill anywhere");
        Fixture f("MEXICO");
        f.model->loadBills(false);
        f.installments->answer(Result<std::vector<Installment>>::success(support::bills(3, false)));
        ASSERT_EQ(f.installments->requests.size(), 2u);
        // With neither page nor size the request covers the whole list, still for the same
        // consultant.
        EXPECT_FALSE(f.installments->requests[1].integer("page"));
        EXPECT_FALSE(f.installments->requests[1].integer("pageSize"));
        EXPECT_EQ(f.installments->requests[1].text("userCode"), "1001");
        f.installments->answer(Result<std::vector<Installment>>::success(support::bills(20, false)));
        EXPECT_EQ(f.model->tableStructure.sections.size(), 2u);
        // The 20 bills of the check are just searched for an open one. They don't become rows, so
        // the 3 from the first page remain.
        EXPECT_EQ(f.rows(), 3u);
        // Nothing is logged between the first page's answer and the check's answer. The final
        // "didLoad" waits for the debt result, so a listener reloads with the right sections.
        EXPECT_EQ(f.events, (std::vector<std::string>{"didLoad", "noDebit", "didLoad"}));
    }
    {
        SCOPED_TRACE("an open bill later in the list");
        Fixture f("MEXICO");
        f.model->loadBills(false);
        f.installments->answer(Result<std::vector<Installment>>::success(support::bills(3, false)));
        auto all = support::bills(20, false);
        // Index 18 is the 19th bill, past a page of 15, so a check limited to one page would miss
        // it.
        all[18].isOpen = true;
        f.installments->answer(Result<std::vector<Installment>>::success(all));
        EXPECT_EQ(f.model->tableStructure.sections.size(), 3u);
        EXPECT_EQ(f.events.at(1), "debit");
    }
    {
        SCOPED_TRACE("elsewhere no check and no debit report");
        Fixture f("CHILE");
        f.model->loadBills(false);
        f.installments->answer(Result<std::vector<Installment>>::success(support::bills(3, false)));
        EXPECT_EQ(f.installments->requests.size(), 1u);
        // The first word comes from starting the load and the second from the answer. No debt word
        // appears, because other countries run no check.
        EXPECT_EQ(f.events, (std::vector<std::string>{"didLoad", "didLoad"}));
    }
}

// Rows get their actions from the model when they are made from an answer, so the owner has to
// bind its handlers before loading.
TEST(ZVBillsPaymentViewModel, RowsCarryTheRowActionsBoundBeforeTheLoad) {
    Fixture f;
    std::vector<std::string> taps;
    f.model->didTouchPayButton = [&](std::optional<std::string> text, auto) { taps.push_back("pay " + text.value_or("")); };
    f.model->loadBills(false);
    f.installments->answer(Result<std::vector<Installment>>::success(support::bills(1)));
    const auto& row = f.model->ticketPaymentViewModels->front();
    ASSERT_TRUE(row->payButtonPressedAction);
    // The text passes through the row unchanged. The null takes the place of the cell, which this
    // handler ignores.
    row->payButtonPressedAction(std::string("1000001"), nullptr);
    EXPECT_EQ(taps, (std::vector<std::string>{"pay 1000001"}));
    // A handler the model lacks stays empty on the row, so it must be tested before it's called.
    EXPECT_FALSE(row->orderNumberButtonPressedAction);
}

TEST(ZVBillsPaymentViewModel, TheOrderOfARowOrAVisibleError) {
    Fixture f;
    std::vector<std::string> notFound;
    f.model->onDataNotFound = [&](std::optional<std::string> text) { notFound.push_back(text.value_or("")); };
    // The order lookup uses the stored current user, not the one the model was made with: the
    // fixture has user 1001, yet the lookup fails at once and nothing is asked of the orders
    // client.
    Zadovov::storeCurrentUser(std::nullopt);
    f.model->getOrder("1000101", 12.5, [](Order, std::optional<double>) { FAIL(); });
    ASSERT_EQ(notFound.size(), 1u);
    EXPECT_EQ(notFound[0], Zadovov::localized("error_order.no_data"));
    EXPECT_TRUE(f.orders->asked.empty());

    Zadovov::storeCurrentUser(ZVUser(1001));
    std::optional<double> balance;
    f.model->getOrder("1000101", 12.5, [&](Order, std::optional<double> b) { balance = b; });
    // The fake notes each question as the order number, a space and the consultant's code.
    ASSERT_EQ(f.orders->asked, (std::vector<std::string>{"1000101 1001"}));
    f.orders->orderAnswer(Result<Order>::success(Order{}));
    // The balance isn't part of the answer. It is the caller's own 12.5, carried through the
    // request and handed back with the order.
    EXPECT_EQ(balance, 12.5);
    f.model->getOrder("1000102", std::nullopt, [](Order, std::optional<double>) { FAIL(); });
    f.orders->orderAnswer(Result<Order>::error("gone"));
    // A refused order goes through the same callback as a missing user, which brings the total to
    // 2, and the success handler isn't run.
    EXPECT_EQ(notFound.size(), 2u);
}

// A missing number is reported as a load failure instead of being ignored, so the tap still gets a
// visible result.
TEST(ZVBillsPaymentViewModel, AnOrderNumberOpensTheOrderAndNoneReportsAFailure) {
    Fixture f;
    std::vector<std::string> seen;
    f.model->onOrderDetailDidLoad = [&](std::string number, auto) { seen.push_back(number); };
    f.model->onLoadFailed = [&](auto) { seen.push_back("failed"); };
    f.model->showOrderDetail(std::string("1000101"));
    f.model->showOrderDetail(std::nullopt);
    EXPECT_EQ(seen, (std::vector<std::string>{"1000101", "failed"}));
}

}  // namespace
}  // namespace ZadovovTest::zv_bills_payment_view_model_test

namespace ZadovovTest::zv_bills_payment_view_model_test {
namespace {

TEST(ZVBillsPaymentViewModel, ThePaymentMethodsArticleOrAFailureTheScreenShows) {
    Fixture f;
    std::vector<std::string> seen;
    f.model->onHelpArticleDidLoad = [&](Zadovov::ZVHelpArticle article) { seen.push_back(article.title.value_or("")); };
    f.model->onLoadFailed = [&](auto) { seen.push_back("failed"); };
    f.model->onHelpArticleMissing = [&] { seen.push_back("none"); };
    auto& environment = Zadovov::payments::ZVPaymentsEnvironment::shared();
    // Each entry pairs an article with a failure flag. The flag separates the last two, which both
    // lack an article but reach different callbacks.
    const std::pair<std::optional<Zadovov::ZVHelpArticle>, bool> answers[] = {
        {Zadovov::ZVHelpArticle{"Formas de pago", {"texto"}, "", std::nullopt}, false},
        {std::nullopt, false},  // an answer without an article
        {std::nullopt, true},   // a failed request
    };
    for (const auto& [article, failed] : answers) {
        // The init captures copy the two values, as structured bindings can't be captured by name
        // before C++20. The handler answers within the call, so each result is logged before the
        // next round starts.
        environment.helpArticles = [article = article, failed = failed](auto done) { done(article, failed); };
        f.model->loadHelpArticle();
    }
    environment.helpArticles = nullptr;
    // An answer without an article reports no failure: only the screen's loader goes.
    EXPECT_EQ(seen, (std::vector<std::string>{"Formas de pago", "none", "failed"}));
}

TEST(ZVBillsPaymentViewModel, TheFirstFiltersChosenOptionGoesWithTheRequest) {
    Zadovov::ZVRequestFilter filter(nullptr);
    // Two values have the type the query reads and two don't: the page size is given as text and
    // the number as an integer.
    filter.customProperties = Zadovov::ZVParameters{{"userCode", "1001"}, {"page", 2}, {"pageSize", "15"}, {"number", 7}};
    Zadovov::payments::ZVInstallmentsRequestStrategy strategy;
    auto overdue = std::make_shared<Zadovov::ZVDetailFilter>("Vencidas", 1, std::string("overdue"), std::nullopt, true);
    auto open = std::make_shared<Zadovov::ZVDetailFilter>("Abiertas", 2, std::string("open"), std::nullopt, false);
    // The options are listed with the unselected one first, so the checks below can tell list
    // order from selection.
    strategy.filterDefinitions = {std::make_shared<Zadovov::ZVFilter>(
        "Cuotas", 1, std::nullopt, false, false, "state", "p", Zadovov::ZVFilterCellType::multipleOption,
        std::vector<std::shared_ptr<Zadovov::DetailFilter>>{open, overdue}, Zadovov::ZVFilterScreen::installments)};
    // Paging and consultant come from the filter's custom properties, while the filter options
    // come from the definitions held by the strategy.
    const auto request = Zadovov::payments::installmentsRequest(filter, strategy);
    EXPECT_EQ(request.text("userCode"), "1001");
    EXPECT_EQ(request.integer("page"), 2);
    // Values of another type than the query reads are left out.
    EXPECT_FALSE(request.integer("pageSize"));
    EXPECT_FALSE(request.text("number"));
    ASSERT_EQ(request.filters.size(), 1u);
    // Both options travel, in their listed order, each with its own flag. The unselected one isn't
    // removed, so the receiver has to look at the flag.
    ASSERT_EQ(request.filters[0].options.size(), 2u);
    EXPECT_FALSE(request.filters[0].options[0].isSelected);
    EXPECT_TRUE(request.filters[0].options[1].isSelected);
    EXPECT_EQ(request.filters[0].options[1].code, "overdue");
}

}  // namespace
}  // namespace ZadovovTest::zv_bills_payment_view_model_test
