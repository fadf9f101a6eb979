// ZVReportsViewModelTest.cpp — the report list, paging within the page count, and report links
// read into the option and person they open; the link rule of the show-more button.
#include <gtest/gtest.h>

#include "features/team/ZVTeamEnvironment.h"
#include "features/team/reports/ZVReportLink.h"
#include "features/team/reports/ZVReportsViewModel.h"
#include "TeamTestSupport.h"

namespace Zadovov::zv_reports_view_model_test {
namespace {

using team_test::FakeReportsClient;

// The menu's options for the test's scope.
class ScopedOptions {
public:
    // The hooks sit on the shared environment, so a test that resolves links keeps one of these
    // alive for its whole body. "indicadores" is not among the options here; links that use it
    // resolve to "metrics".
    ScopedOptions() {
        auto& e = ZVTeamEnvironment::shared();
        e.isNativeOption = [](const std::string& t) { return t == "metrics" || t == "reports" || t == "orders"; };
        e.isStandardWebview = [](const std::string& t) { return t == "catalog"; };
    }
    // Runs on an early return from a failed ASSERT as well. It clears the hooks and does not put
    // earlier ones back, so two of these must not overlap.
    ~ScopedOptions() {
        auto& e = ZVTeamEnvironment::shared();
        e.isNativeOption = nullptr;
        e.isStandardWebview = nullptr;
    }
};

TEST(ZVReportsViewModel, TheListOfTheUserArrivesEvenEmpty) {
    auto client = std::make_shared<FakeReportsClient>();
    auto model = ZVReportsViewModel::make(ZVUser(2002), client);
    int loaded = 0, failed = 0;
    model->onDataPickerDidLoad = [&] { ++loaded; };
    model->onDataPickerDidFail = [&] { ++failed; };
    model->loadReportsPicker();
    EXPECT_EQ(client->listAsked, std::vector<std::string>{"2002"});
    // The fake holds the completion until the test calls it, which lets each load be answered with
    // a different result. An empty list counts as loaded, not as failed.
    client->listCompletion(Result<std::vector<ZVReport>>::success({}));
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(model->pickerData.empty());
    ZVReport r;
    r.id = "R1";
    model->loadReportsPicker();
    client->listCompletion(Result<std::vector<ZVReport>>::success({r}));
    model->loadReportsPicker();
    client->listCompletion(Result<std::vector<ZVReport>>::error("error_generic"));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(model->pickerData.size(), 1u);  // kept after a failure
}

TEST(ZVReportsViewModel, PagesMoveWithinTheCount) {
    auto model = ZVReportsViewModel::make(ZVUser(1), std::make_shared<FakeReportsClient>());
    int reloads = 0;
    model->loadPagesReport = [&] { ++reloads; };
    model->buttonType = ZVReportsButtonType::previous;
    model->changePage();
    EXPECT_EQ(model->page, 1);
    model->buttonType = ZVReportsButtonType::next;
    model->changePage();
    EXPECT_EQ(model->page, 1);  // a page count of 1
    model->totalPage = 2;
    // With two pages the first call moves from 1 to 2 and the second is refused at the end of the
    // count. Only a real move reloads, hence one reload over all four calls.
    model->changePage();
    model->changePage();
    EXPECT_EQ(model->page, 2);
    EXPECT_EQ(reloads, 1);
}

TEST(ZVReportsViewModel, LinksResolveToTheirOptionAndPerson) {
    ScopedOptions options;
    using K = ZVReportLinkOption::Kind;
    struct Case {
        const char* link;
        std::optional<ZVReportLink> expected;
    };
    // A query is cut off before the option is read, and a person segment that is no number, such
    // as "abc", leaves the person empty. In "app/12345/" nothing follows the last slash, so 12345
    // is taken as the option and no person remains. A bare native option resolves by itself, but a
    // bare "catalog" does not.
    const std::vector<Case> cases = {
        {"app/12345/indicadores?cycle=3", ZVReportLink{{K::nativeOption, "metrics", ""}, 12345}},
        {"app/abc/reports", ZVReportLink{{K::nativeOption, "reports", ""}, std::nullopt}},
        {"app/12345/", ZVReportLink{{K::genericWebview, "12345", "app/12345/"}, std::nullopt}},
        {"https://x.test/7/catalog", ZVReportLink{{K::standardWebview, "catalog", "https://x.test/7/catalog"}, 7}},
        {"metrics", ZVReportLink{{K::nativeOption, "metrics", ""}, std::nullopt}},
        {"/metrics", std::nullopt},
        {"catalog", std::nullopt},
        {"app/1/?x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(ZVReportLink::resolve(c.link), c.expected);
    }
}

TEST(ZVReportsViewModel, AResolvedLinkHandsItsMenuEntryAndPerson) {
    ScopedOptions options;
    auto model = ZVReportsViewModel::make(ZVUser(1), std::make_shared<FakeReportsClient>());
    std::vector<std::pair<std::string, std::optional<std::int64_t>>> opened;
    model->onShowMoreDidPressed = [&](std::shared_ptr<ZVTabMenuItem> item, std::optional<std::int64_t> person) {
        opened.emplace_back(item->optionRawText(), person);
    };
    model->showMore("app/1106/indicadores");
    // This link resolves to nothing, so the callback must not run and the single opening recorded
    // is the one for 1106.
    model->showMore("/metrics");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "metrics");
    EXPECT_EQ(opened[0].second, 1106);
}

TEST(ZVReportLink, TheShowMoreButtonFollowsTheLinkRule) {
    ScopedOptions options;
    // Resolving is not enough to show the button: "reports" and a bare "metrics" both resolve to
    // native options yet get none, while "page", which neither hook knows, gets one.
    const std::vector<std::pair<const char*, bool>> cases = {
        {"app/123/indicadores", true}, {"app/123/metrics?x=1", true}, {"app/123/reports", false},
        {"app/123/page", true},        {"metrics", false},            {"", false},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ZVReportLink::shouldShowButton(ZVReportContent{text, false, ZVReportType::link}), expected);
    }
}

}  // namespace
}  // namespace Zadovov::zv_reports_view_model_test
