// ShareTypesTest.cpp — the shareable record made from a content item, the image and video
// user-action events, and the trace names with the traced send.
#include <Rovada/ContentItem.h>
#include <Rovada/RovadaTaskPerformance.h>
#include <Rovada/ShareTypes.h>
#include <Rovada/VideoTransactionalEvent.h>

#include <gtest/gtest.h>

#include "ShareTestSupport.h"

using namespace Rovada;

namespace {

// Sets just the id and name and leaves the rest at the defaults of ContentItem. Each call returns
// a fresh item, so a test may change its own.
ContentItem testItem() {
    ContentItem item;
    item.id = "c1";
    item.name = "Kit Verão";
    return item;
}

// Unset texts turn into empty strings and unset products into an empty list, so readers of the
// record need no null checks for them. The badge is different: it stays unset.
TEST(ShareTypes, ARecordFromAnItemWithoutOptionalsHasEmptyTextsAndNoProducts) {
    auto data = ImageShareableData::make(testItem());
    EXPECT_EQ(data->id, "c1");
    EXPECT_EQ(data->name, "Kit Verão");
    EXPECT_EQ(data->path, "");
    EXPECT_EQ(data->sectionTitle, "");
    EXPECT_EQ(data->productCustomText, "");
    EXPECT_EQ(data->productCustomLink, "");
    EXPECT_EQ(data->customLinkType, "");
    EXPECT_TRUE(data->shareableProducts.empty());
    EXPECT_FALSE(data->badge);
    EXPECT_FALSE(data->isCheckoutAllowed);
    EXPECT_EQ(data->link, "");

    // A product list that is present but empty must give the same record as no list at all.
    auto empty = testItem();
    empty.skus = std::vector<ContentProduct>{};
    empty.badge = InfoBadge{};  // a badge without a text gives none
    EXPECT_TRUE(ImageShareableData::make(empty)->shareableProducts.empty());
    EXPECT_FALSE(ImageShareableData::make(empty)->badge);
}

TEST(ShareTypes, ARecordKeepsTheItemsProductsInOrderAndIsSharedByItsHolders) {
    auto item = testItem();
    item.imageFull = "https://img/x.png";
    item.sectionTitle = "Natal";
    item.productCustomLink = "https://custom";
    item.skus = std::vector<ContentProduct>{{"A1", 2}, {"B2", 1}, {"C3", 5}};
    item.badge = InfoBadge{std::string("Novo")};
    auto data = ImageShareableData::make(item);
    // Comparing whole vectors checks order as well as content. The second values run 2, 1, 5, so
    // sorting by them would fail here.
    const std::vector<ShareableProductViewModel> expected{{"A1", 2}, {"B2", 1}, {"C3", 5}};
    EXPECT_EQ(data->shareableProducts, expected);
    EXPECT_EQ(data->path, "https://img/x.png");
    EXPECT_EQ(data->sectionTitle, "Natal");
    ASSERT_TRUE(data->badge);
    EXPECT_EQ(data->badge->text, "Novo");

    // Copying the result of make copies a handle, not the record. A title changed through data is
    // therefore seen through holder, and whoever needs an independent record must copy the record
    // itself.
    auto holder = data;
    data->sectionTitle = "Dia das Mães";
    EXPECT_EQ(holder->sectionTitle, "Dia das Mães");

    // A default-made record is not blank: its id and section title both start as "kit", so an
    // emptiness check does not detect it.
    ImageShareableData plain;
    EXPECT_EQ(plain.id, "kit");
    EXPECT_EQ(plain.sectionTitle, "kit");
}

TEST(ShareTypes, ImageEventsNameTheirActions) {
    struct Case {
        const char* name;
        ShareViewTransactionalEvent event;
        const char* action;
        // An expected nullopt is a real expectation: the event must carry no id even though "7"
        // was passed in.
        std::optional<std::string> id;
    };
    // For downloads the last two flags choose the name. With (true, false) it gains EDIT; with
    // (true, true) the CUSTOM name wins over EDIT and the id is dropped. Shares follow the same
    // rule, and their first flag picks WITH_DS or WITHOUT_DS: share(false, "7", true, false) gives
    // MD_EDIT_SHARE_WITHOUT_DS_IMAGE.
    const Case cases[] = {
        {"open", ShareViewTransactionalEvent::open("7"), "MD_OPEN_IMAGE", "7"},
        {"download", ShareViewTransactionalEvent::download("7", false, false), "MD_DOWNLOAD_IMAGE", "7"},
        {"edited download", ShareViewTransactionalEvent::download("7", true, false), "MD_EDIT_DOWNLOAD_IMAGE", "7"},
        {"edited creation", ShareViewTransactionalEvent::download("7", true, true), "MD_DOWNLOAD_CUSTOM_IMAGE", std::nullopt},
        {"share ds", ShareViewTransactionalEvent::share(true, "7", false, false), "MD_SHARE_WITH_DS_IMAGE", "7"},
        {"edited share", ShareViewTransactionalEvent::share(false, "7", true, false), "MD_EDIT_SHARE_WITHOUT_DS_IMAGE", "7"},
        {"custom share", ShareViewTransactionalEvent::share(true, "7", true, true), "MD_SHARE_WITH_DS_CUSTOM_IMAGE", std::nullopt},
        {"custom link", ShareViewTransactionalEvent::shareCustomLink("7", true), "MD_SHARE_IMAGE_WITH_CUSTOM_LINK", "7"},
        {"no custom link", ShareViewTransactionalEvent::shareCustomLink("7", false), "MD_SHARE_IMAGE_WITHOUT_CUSTOM_LINK", "7"},
    };
    for (const auto& c : cases) {
        // The checks below are shared by all rows, so the trace tells which row failed.
        SCOPED_TRACE(c.name);
        const auto event = c.event.contentEvent();
        EXPECT_EQ(event.action, c.action);
        EXPECT_EQ(event.id, c.id);
        EXPECT_FALSE(event.year);
        EXPECT_FALSE(event.magazineCycle);
    }
    // Equality looks at the arguments too: these two differ just in their first flag.
    EXPECT_NE(ShareViewTransactionalEvent::share(true, "1", false, false), ShareViewTransactionalEvent::share(false, "1", false, false));
}

TEST(ShareTypes, VideoEventsNameTheirActionsAndCompareByCaseAndValues) {
    EXPECT_EQ(VideoTransactionalEvent::open("1").contentEvent().action, "MD_OPEN_VIDEO");
    EXPECT_EQ(VideoTransactionalEvent::download("1").contentEvent().action, "MD_DOWNLOAD_VIDEO");
    // The flag affects the action name, while the id travels beside it unchanged.
    const auto share = VideoTransactionalEvent::share(false, "42").contentEvent();
    EXPECT_EQ(share.action, "MD_SHARE_WITHOUT_DS_VIDEO");
    EXPECT_EQ(share.id, "42");
    EXPECT_FALSE(share.year);
    EXPECT_EQ(VideoTransactionalEvent::share(true, "42").contentEvent().action, "MD_SHARE_WITH_DS_VIDEO");
    EXPECT_EQ(VideoTransactionalEvent::shareCustomLink("1", true).contentEvent().action, "MD_SHARE_VIDEO_WITH_CUSTOM_LINK");
    EXPECT_EQ(VideoTransactionalEvent::shareCustomLink("1", false).contentEvent().action, "MD_SHARE_VIDEO_WITHOUT_CUSTOM_LINK");
    // Two events of one kind with different flags differ, and so do two kinds with the same id. A
    // comparison of ids alone would fail both checks.
    EXPECT_NE(VideoTransactionalEvent::share(true, "1"), VideoTransactionalEvent::share(false, "1"));
    EXPECT_NE(VideoTransactionalEvent::open("1"), VideoTransactionalEvent::download("1"));
    EXPECT_EQ(VideoTransactionalEvent::open("1"), VideoTransactionalEvent::open("1"));
}

TEST(ShareTypes, TraceNamesAreTheirRawValuesAndParseExactly) {
    using Loading = RovadaTaskPerformance::Loading;
    EXPECT_EQ(Loading(Loading::myDisclosureHome).taskIdentifier(), "Loading - Talquen - MD - Home");
    EXPECT_EQ(Loading(Loading::createYourPosts).taskIdentifier(), "Loading - Talquen - MD - Crie seu Posts");
    // This name begins with "Sending" although it belongs to Loading, so a prefix cannot be
    // derived from the type.
    EXPECT_EQ(Loading(Loading::transactionalEvents).taskIdentifier(), "Sending - Talquen - MD - Transactional Event");
    EXPECT_EQ(RovadaTaskPerformance::Touch(RovadaTaskPerformance::Touch::shareImage).taskIdentifier(),
              "Touch on - Talquen - MD - Compartilhar");
    auto seeAll = Loading::fromRawValue("Loading - Talquen - MD - Ver todos");
    // Fatal on purpose, since the next line dereferences the optional.
    ASSERT_TRUE(seeAll);
    EXPECT_EQ(*seeAll, Loading(Loading::seeAll));
    // Parsing is case-sensitive. The Touch name below differs from the known one in a single
    // letter, "compartilhar" for "Compartilhar", and still gives nothing.
    EXPECT_FALSE(Loading::fromRawValue("loading - talquen - md - ver todos"));
    EXPECT_FALSE(RovadaTaskPerformance::Touch::fromRawValue("Touch on - Talquen - MD - compartilhar"));
}

TEST(ShareTypes, AUserActionIsSentUnderItsTraceAndAFailureIsReportedByAction) {
    auto tracker = std::make_shared<sharetest::RecordingTransactional>();
    auto performance = std::make_shared<sharetest::RecordingPerformance>();

    // The recorder completes inside the call, so the trace has already been left when this
    // returns.
    sendTransactionalEvent(tracker, performance, VideoTransactionalEvent::download("9"), RovadaCore::Brand::vivozi);
    // Stops the test before tasks[0] would index an empty vector.
    ASSERT_EQ(performance->tasks.size(), 1u);
    EXPECT_EQ(performance->tasks[0]->name, "Sending - Talquen - MD - Transactional Event");
    EXPECT_TRUE(performance->tasks[0]->errors.empty());
    EXPECT_EQ(performance->tasks[0]->leaves, 1);
    ASSERT_EQ(tracker->events.size(), 1u);
    EXPECT_EQ(tracker->events[0].brand, RovadaCore::Brand::vivozi);

    // Recorders keep accumulating through the test, so the failing send is found at index 1 and
    // not 0.
    tracker->failWith = RovadaCore::HttpAdapterError::noInternet();
    sendTransactionalEvent(tracker, performance, VideoTransactionalEvent::download("9"), std::nullopt);
    ASSERT_EQ(performance->tasks.size(), 2u);
    // The reported name is a prefix ending in "MD_" followed by the action, which itself starts
    // with "MD_"; hence the doubled part.
    EXPECT_EQ(performance->tasks[1]->errors, std::vector<std::string>{"transactionalDataTrackerMD_MD_DOWNLOAD_VIDEO"});
    // A failed send must also leave its trace, and exactly once.
    EXPECT_EQ(performance->tasks[1]->leaves, 1);

    // Without a performance tracker the event still goes; without a user-action tracker nothing happens.
    sendTransactionalEvent(tracker, nullptr, VideoTransactionalEvent::open("9"), std::nullopt);
    // Three events: the successful send, the failed one, which the recorder stores before it
    // completes, and this one.
    EXPECT_EQ(tracker->events.size(), 3u);
    sendTransactionalEvent(nullptr, performance, VideoTransactionalEvent::open("9"), std::nullopt);
    // The count stays at 2: no trace is started when there is no tracker to send through.
    EXPECT_EQ(performance->tasks.size(), 2u);
}

}  // namespace

#include "Share/LanguageProvider.h"

namespace share_types_test {

namespace {
TEST(ShareTypes, TheLanguageProviderReadsTheMarketWhenAsked) {
    // Built before a market is set and then asked twice, so a provider that read the language once
    // at construction would fail.
    Rovada::LanguageProvider provider;
    Rovada::RovadaServices::language = RovadaCore::Language::chile;
    EXPECT_EQ(provider.language(), RovadaCore::Language::chile);
    Rovada::RovadaServices::language = RovadaCore::Language::malaysia;
    EXPECT_EQ(provider.language(), RovadaCore::Language::malaysia);
    // The language is static state. Without this reset, malaysia would remain set for tests that
    // run later in the same program.
    Rovada::RovadaServices::reset();
}
}  // namespace

}  // namespace share_types_test
