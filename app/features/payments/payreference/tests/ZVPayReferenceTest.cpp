// ZVPayReferenceTest.cpp — the pay reference's request, the bank links' density, the rows in the
// order their logos arrive, and the screen's bar code read back.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

#include <sdk/foundation/StringFormat.h>
#include <sdk/testing/Testing.h>

#include "features/payments/payreference/ZVPayReferenceViewController.h"
#include "features/payments/tests/PaymentsTestSupport.h"
#include "platform/uikit/Localization.h"

namespace ZadovovTest::zv_pay_reference_test {
namespace {

namespace support = payments_test_support;
using Zadovov::RPPImageResolutionType;
using Zadovov::Result;
using Zadovov::RppLink;
using Zadovov::ZVUser;
using Zadovov::payments::ZVPayReferenceViewController;
using Zadovov::payments::ZVPayReferenceViewModel;

// Checks the view model against fakes, then the real screen on top of the same model. Each fake
// records what it was asked and keeps the completion, so a test decides when, in what order and
// with what result a request is answered. Fixture ties the fakes to a model and logs its callbacks
// by name, which lets a test compare their order. A fetch has to run before its answer is called,
// because the held completion is empty until then.
class FakePayReference final : public Zadovov::GraphQLPayReferenceProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchPayReference(const std::string& userId, std::function<void(Result<std::optional<std::string>>)> completion) override {
        asked.push_back(userId);
        answer = std::move(completion);
    }
    std::vector<std::string> asked;
    std::function<void(Result<std::optional<std::string>>)> answer;
};

// Keeps the raw text of the density it was asked for, so tests can compare it with plain strings.
class FakeRpp final : public Zadovov::GraphQLRppProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchRppImages(RPPImageResolutionType resolution, std::function<void(Result<std::vector<RppLink>>)> completion) override {
        asked.push_back(resolution.rawValue());
        answer = std::move(completion);
    }
    std::vector<std::string> asked;
    std::function<void(Result<std::vector<RppLink>>)> answer;
};

// Reads a bar code back from the image's pixels, looking for Code 128 alone. RGBX makes the reader
// ignore the fourth byte, alpha. An image that can't be read gives an empty string, which fails a
// comparison with any real reference.
std::string decode(const sdk::Image& image) {
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::Code128);
    hints.setTryHarder(true);
    ZXing::ImageView view(image.rgba.data(), image.pixelWidth, image.pixelHeight, ZXing::ImageFormat::RGBX);
    auto result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? result.text() : std::string();
}

// The callbacks and the logo loader capture this, so a fixture must stay where it was built and
// not be copied or moved.
struct Fixture {
    std::shared_ptr<FakePayReference> references = std::make_shared<FakePayReference>();
    std::shared_ptr<FakeRpp> rpp = std::make_shared<FakeRpp>();
    std::vector<std::pair<std::string, std::function<void(std::optional<sdk::Image>)>>> logos;
    std::shared_ptr<ZVPayReferenceViewModel> model;
    std::vector<std::string> events;
    explicit Fixture(std::optional<ZVUser> user = ZVUser(6006)) {
        support::selectCountry("MEXICO");
        ZVPayReferenceViewModel::Dependencies deps;
        deps.payReference = references;
        deps.rpp = rpp;
        deps.images = [this](const std::string& url, std::function<void(std::optional<sdk::Image>)> done) {
            // Downloads nothing: the address and its completion wait here, in the order of the
            // requests, for the test to answer.
            logos.emplace_back(url, std::move(done));
        };
        model = ZVPayReferenceViewModel::make(std::move(user), deps);
        model->onPayReferenceInfoLoaded = [this] { events.push_back("loaded"); };
        model->onPayReferenceInfoFailed = [this] { events.push_back("failed"); };
        model->onFetchRppImagesLoaded = [this] { events.push_back("banks"); };
        model->onFetchRppImagesFailed = [this] { events.push_back("banksFailed"); };
        model->reloadTableView = [this] { events.push_back("reload"); };
    }
    // Lets go of the completions still held, such as those of requests a test never answered.
    ~Fixture() {
        references->answer = nullptr;
        rpp->answer = nullptr;
        logos.clear();
    }
};

// Besides exact matches, the cases cover two ties and both ends: 0.875 lies 0.125 from LDPI and
// from MDPI and goes to the earlier, as 1.25 does between MDPI and HDPI, while 0 and 9 fall
// outside the table.
TEST(ZVPayReferenceViewModel, TheDensityNearestToTheScreen) {
    const std::pair<double, const char*> cases[] = {
        {2, "XHDPI"}, {3, "XXHDPI"}, {1, "MDPI"}, {0.875, "LDPI"}, {1.25, "MDPI"}, {4, "XXXHDPI"}, {9, "XXXHDPI"}, {0, "LDPI"}};
    for (const auto& [scale, raw] : cases) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(Zadovov::payments::resolutionFor(scale).rawValue(), raw);
    }
}

TEST(ZVPayReferenceViewModel, TheReferenceOrTheFailureOfItsRequest) {
    struct Case {
        const char* name;
        Result<std::optional<std::string>> answer;
        std::vector<std::string> events;
        std::optional<std::string> shownReference;  // none: the code line stays empty
    };
    const Case cases[] = {
        {"a reference", Result<std::optional<std::string>>::success(std::string("7700600615")), {"loaded"}, "7700600615"},
        // An answer without an id is still the reference's answer: the code line stays empty.
        {"no id", Result<std::optional<std::string>>::success(std::nullopt), {"loaded"}, std::nullopt},
        {"empty id", Result<std::optional<std::string>>::success(std::string()), {"loaded"}, ""},
        {"error", Result<std::optional<std::string>>::error("down"), {"failed"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case, so the events and requests of one don't show up in the
        // next.
        Fixture f;
        f.model->fetchPayReference();
        EXPECT_EQ(f.references->asked, (std::vector<std::string>{"6006"}));
        f.references->answer(c.answer);
        EXPECT_EQ(f.events, c.events);
        // Absent and empty references part here: an absent one expects an empty line, an empty one
        // expects the localized format filled with an empty string.
        const auto expected = c.shownReference ? sdk::formatString(Zadovov::localized("pay-reference_code-number"), {*c.shownReference})
                                               : std::string();
        EXPECT_EQ(f.model->referenceCodeText(), expected);
    }
    // Without a stored consultant nothing is asked and nothing is reported: the loader stays.
    Fixture none(std::nullopt);
    none.model->fetchPayReference();
    EXPECT_TRUE(none.references->asked.empty());
    EXPECT_TRUE(none.events.empty());
}

TEST(ZVPayReferenceViewModel, BankRowsInTheOrderTheirLogosArrive) {
    Fixture f;
    f.model->fetchRppImages(3);
    EXPECT_EQ(f.rpp->asked, (std::vector<std::string>{"XXHDPI"}));
    f.rpp->answer(Result<std::vector<RppLink>>::success(
        {{"Norte", "https://logos.example/norte.png"}, {"Sin logo", "no address"}, {"Sur", "https://logos.example/sur.png"}}));
    // Three links but two downloads, as the middle one has no usable address. The assertion stops
    // the test before the indexing below could run past the end.
    ASSERT_EQ(f.logos.size(), 2u);
    // The last link is answered first. The row without an address was queued earlier but is added
    // only when the queue is drained, so it comes second. That makes two of three rows, and no
    // reload is logged yet.
    f.logos[1].second(sdk::Image{});
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.events, (std::vector<std::string>{"banks"}));
    // The failed download still counts as an arrival: it brings the counter to 0, sets off the one
    // reload and leaves the row with the fallback logo.
    f.logos[0].second(std::nullopt);
    ASSERT_EQ(f.model->arrPayBanks.size(), 3u);
    EXPECT_EQ(f.model->arrPayBanks[0].titleBank, "Sur");
    EXPECT_EQ(f.model->arrPayBanks[1].titleBank, "Sin logo");
    EXPECT_EQ(f.model->arrPayBanks[1].imageBank.assetName, "bank_azteca");
    EXPECT_EQ(f.model->arrPayBanks[2].titleBank, "Norte");
    EXPECT_EQ(f.model->arrPayBanks[2].imageBank.assetName, "bank_azteca");
    EXPECT_EQ(f.events, (std::vector<std::string>{"banks", "reload"}));
    // No links: the heading changes and the empty table reloads at once.
    Fixture empty;
    empty.model->fetchRppImages(2);
    empty.rpp->answer(Result<std::vector<RppLink>>::success({}));
    EXPECT_EQ(empty.events, (std::vector<std::string>{"banks", "reload"}));
    // A failed list request reports the failure alone: no heading change and no reload.
    Fixture failed;
    failed.model->fetchRppImages(2);
    failed.rpp->answer(Result<std::vector<RppLink>>::error("down"));
    EXPECT_EQ(failed.events, (std::vector<std::string>{"banksFailed"}));
}

TEST(ZVPayReferenceViewController, ShowsTheReferenceAsACode128ThatReadsBack) {
    Fixture f;
    auto screen = std::make_shared<ZVPayReferenceViewController>();
    // Has to be set before view() is called, since loading the view resolves the model and sends
    // both requests. The screen then puts its own callbacks in place of the fixture's, so f.events
    // is of no use in this test.
    screen->baseViewModel = f.model;
    screen->view();
    f.references->answer(Result<std::optional<std::string>>::success(std::string("7700600615")));
    f.rpp->answer(Result<std::vector<RppLink>>::error("down"));
    sdk::test::drainMainQueue();
    // Stops here without an image, as the next line dereferences it.
    ASSERT_TRUE(screen->barCode->image());
    EXPECT_EQ(decode(*screen->barCode->image()), "7700600615");
    EXPECT_FALSE(screen->rppImagesErrorView->isHidden());
    EXPECT_TRUE(screen->tableView->isHidden());
    // The heading still has the text it was given on loading, because the callback that replaces
    // it runs only when the links are read.
    EXPECT_EQ(screen->payReferenceLabel->text(), Zadovov::localized("pay_banks_description_error"));
    // The reference's answer alone takes the loader down, even though the bank list failed.
    EXPECT_FALSE(screen->loadingView()->superview());
}

// These settings are made while the view loads, so neither request needs an answer.
TEST(ZVPayReferenceViewController, TheBankListHasNoRulesBetweenItsRows) {
    Fixture f;
    auto screen = std::make_shared<ZVPayReferenceViewController>();
    screen->baseViewModel = f.model;
    screen->view();
    EXPECT_EQ(screen->tableView->separatorStyle, sdk::TableView::SeparatorStyle::none);
    EXPECT_FALSE(screen->tableView->showsVerticalScrollIndicator);
    EXPECT_DOUBLE_EQ(screen->tableView->contentInset.top, 32);
}

// A bank's logo stands 64 points from the row's leading edge and 32 from its top, whatever width
// the table gives the row; its name, in the 10-point system font, 8 points under it, centred on it.
TEST(ZVPayReferenceViewController, ABanksLogoStandsAtItsPlaceWithItsNameUnderIt) {
    // Two widths show that the logo keeps its place instead of being centred in the row. In both,
    // the centre is 64 + 17.5 = 81.5 and the name's top is 67 + 8 = 75.
    for (const double width : {358.0, 300.0}) {
        SCOPED_TRACE(width);
        auto cell = std::make_shared<Zadovov::payments::ZVPayInBankTableViewCell>();
        Zadovov::payments::ZVPayInBankCellViewModel model;
        model.titleBank = "Banco Sur";
        // Configuring comes first because it creates the subviews; a layout pass before it would
        // have nothing to place.
        cell->configure(&model);
        cell->setFrame(sdk::Rect(0, 0, width, Zadovov::payments::ZVPayInBankTableViewCell::height));
        cell->layoutIfNeeded();
        EXPECT_EQ(cell->imageViewBank->frame(), sdk::Rect(64, 32, 35, 35));
        EXPECT_DOUBLE_EQ(cell->labelTitleBank->frame().midX(), cell->imageViewBank->frame().midX());
        EXPECT_DOUBLE_EQ(cell->labelTitleBank->frame().y(), cell->imageViewBank->frame().maxY() + 8);
        EXPECT_EQ(cell->labelTitleBank->font.pointSize, 10);
        EXPECT_EQ(cell->labelTitleBank->text(), "Banco Sur");
    }
}

}  // namespace
}  // namespace ZadovovTest::zv_pay_reference_test
