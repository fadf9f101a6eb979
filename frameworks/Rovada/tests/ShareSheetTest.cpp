// ShareSheetTest.cpp — the system share sheet for a file, its trace, and which link offer follows
// a completed share; and the share screen's analytics texts.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include <Rovada/RovadaServices.h>

#include "Share/RNUtils.h"
#include "Share/ShareViewAnalytics.h"
#include "ShareTestSupport.h"

namespace share_sheet_test {

using namespace Rovada;

namespace {

// Takes the request for a link and never calls the completion, so nothing that waits for a link
// can present anything and disturb the follow-up under test.
class NoLinkService final : public ShareCustomLinkServicing {
public:
    void getLinkToShare(const std::optional<std::string>&, const std::string&, const std::string&, const std::string&,
                        const std::vector<ShareableProductViewModel>&, const std::string&, Completion) override {}
};

// Runs one whole share for each call of share() and hands back the sheet and whatever was
// presented after it. The brand is global state, so it is reset on both sides of each test.
class ShareSheetTest : public ::testing::Test {
protected:
    void SetUp() override { RovadaServices::reset(); }
    void TearDown() override { RovadaServices::reset(); }

    struct Outcome {
        std::shared_ptr<sdk::ActivityViewController> sheet;
        // Null when the share led to no offer.
        std::shared_ptr<sdk::ViewController> followUp;
    };

    // Builds a new screen, storage and set of toggles on each call, so several calls in one test
    // don't affect each other; only the performance recorder is common to them. The order matters:
    // the sheet has to be presented before finish() plays the user's choice, and the queue is
    // drained again because the offer is presented afterwards.
    Outcome share(std::optional<std::string> activity, bool completed, bool customLinkFlag, std::string shopId,
                  std::string customLink) {
        auto screen = std::make_shared<sharetest::AnchorScreen>();
        auto storage = std::make_shared<sharetest::MemoryStorage>();
        // An empty id stores nothing at all, which stands for a user without a digital space.
        if (!shopId.empty()) storage->set(shopId, localShopIdKey);
        auto toggles = std::make_shared<sharetest::FixedToggles>();
        toggles->customLink = customLinkFlag;
        ShareSheetEnvironment environment;
        environment.performanceTracker = performance;
        environment.toggleSettings = toggles;
        environment.properties = std::make_shared<StoredShareProperties>(storage, std::nullopt);
        environment.linkService = std::make_shared<NoLinkService>();
        auto data = std::make_shared<ImageShareableData>();
        data->productCustomLink = customLink;
        // The brand passed here stays the same for all calls. The test that expects no offer for
        // another brand changes the global one instead.
        auto sheet = RNUtils::shareFile(sdk::URL::fileURLWithPath("/tmp/share/image.jpg"), screen, data, nullptr, false, false,
                                        nullptr, nullptr, RovadaCore::Brand::zodod, environment);
        EXPECT_FALSE(screen->presentedViewController());  // the next turn of the main queue presents it
        sdk::test::drainMainQueue();
        EXPECT_EQ(screen->presentedViewController(), sheet);
        sheet->finish(activity, completed);
        sdk::test::drainMainQueue();
        return {sheet, screen->presentedViewController()};
    }

    // Lives as long as the fixture and gathers the tasks of each share() call in a test.
    std::shared_ptr<sharetest::RecordingPerformance> performance = std::make_shared<sharetest::RecordingPerformance>();
};

// The full identifier of the share extension, which is what the sheet reports as the chosen
// activity.
constexpr const char* kWhatsApp = "net.whatsapp.WhatsApp.ShareExtension";

TEST_F(ShareSheetTest, TheSheetOffersTheFileUnderTheShareTrace) {
    // No activity and not completed is how a cancelled sheet reports itself.
    auto outcome = share(std::nullopt, false, false, "", "");
    ASSERT_EQ(outcome.sheet->activityItems().size(), 1u);
    EXPECT_EQ(outcome.sheet->activityItems()[0].kind, sdk::ActivityItem::Kind::file);
    EXPECT_EQ(outcome.sheet->activityItems()[0].text, "/tmp/share/image.jpg");
    ASSERT_EQ(performance->tasks.size(), 1u);
    EXPECT_EQ(performance->tasks[0]->name, "Touch on - Talquen - MD - Compartilhar");
    // The trace is left exactly once, even though the share was cancelled.
    EXPECT_EQ(performance->tasks[0]->leaves, 1);
    EXPECT_FALSE(outcome.followUp);
}

TEST_F(ShareSheetTest, TheCustomLinkOfferWinsAndTheDigitalSpaceOfferIsForTheMainBrandOnly) {
    // Both offers are possible here, as there is a shop id and a link with the flag on; the custom
    // link is the one shown.
    auto custom = std::dynamic_pointer_cast<ds::VizDialogController>(share(std::string(kWhatsApp), true, true, "55", "https://c").followUp);
    ASSERT_TRUE(custom);
    EXPECT_EQ(custom->primaryButtonTitle(), "SIM");

    // The same input with the flag off falls through to the digital space offer, even though a
    // link is present.
    auto space = std::dynamic_pointer_cast<ds::VizDialogController>(share(std::string(kWhatsApp), true, false, "55", "https://c").followUp);
    ASSERT_TRUE(space);
    EXPECT_EQ(space->primaryButtonTitle(), "ENVIAR LINK");

    // The shop id alone earned an offer under the default brand; under this one nothing follows.
    RovadaServices::zizoBrand = RovadaCore::Brand::vivozi;
    EXPECT_FALSE(share(std::string(kWhatsApp), true, false, "55", "").followUp);
}

// The custom link flag is off in every case, so any offer seen is the digital space one. That one
// needs a completed share, a popular target and a shop id together. Mail and messages have valid
// parameters and still give none, while the camera roll and the pasteboard count as popular.
TEST_F(ShareSheetTest, OnlyACompletedShareToAPopularAppWithValidParametersIsFollowedUp) {
    struct Case { const char* name; std::optional<std::string> activity; bool completed; std::string shop, link; bool offer; };
    const Case cases[] = {
        {"camera roll", std::string(sdk::ActivityType::saveToCameraRoll), true, "55", "", true},
        {"pasteboard", std::string(sdk::ActivityType::copyToPasteboard), true, "55", "", true},
        {"mail", std::string(sdk::ActivityType::mail), true, "55", "https://c", false},
        {"messages", std::string(sdk::ActivityType::message), true, "55", "https://c", false},
        {"cancelled", std::nullopt, false, "55", "https://c", false},
        {"not completed", std::string(kWhatsApp), false, "55", "", false},
        {"no digital space or link", std::string(kWhatsApp), true, "", "", false},
        {"link but flag off and no space", std::string(kWhatsApp), true, "", "https://c", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<bool>(share(c.activity, c.completed, false, c.shop, c.link).followUp), c.offer);
    }
    // The whole identifier has to match; an app's bare name isn't enough.
    EXPECT_FALSE(RNUtils::isPopularApp(std::string("whatsapp")));
}

// Starts from data with no link and an environment with no properties, which is invalid. A shopId
// then counts only as a string: the number 12 is refused and the text "12" is accepted.
TEST_F(ShareSheetTest, ASharingShopIdMakesTheParametersValid) {
    ImageShareableData data;
    ShareSheetEnvironment environment;
    EXPECT_FALSE(RNUtils::hasValidShareParameters(data, environment));
    environment.sharingProperties = {{"shopId", 12}};
    EXPECT_FALSE(RNUtils::hasValidShareParameters(data, environment));
    environment.sharingProperties = {{"shopId", "12"}};
    EXPECT_TRUE(RNUtils::hasValidShareParameters(data, environment));
}

// A plain TEST without the fixture, so it sets the brand itself and has to reset the services at
// its end, or the last brand would leak into later tests.
TEST(ShareViewAnalytics, EventTextsFollowIdentityEditAndBadge) {
    RovadaServices::zizoBrand = RovadaCore::Brand::zodod;
    // The last flag decides the identity: true keeps the code, giving "c9 - Zodod", while false
    // gives the label "KIT" and the custom category, as in the next block.
    const ShareViewAnalytics save(ShareViewAnalytics::Save{"c9", false, true});
    EXPECT_EQ(save.category(), "my disclosure");
    EXPECT_EQ(save.action(), "save - Edited false");
    EXPECT_EQ(save.label(), "c9 - Zodod");
    EXPECT_EQ(save.contentType(), "my disclosure - Zodod - save c9");
    const auto event = save.asAnalyticEvent();
    EXPECT_EQ(event.constantType, RovadaCore::AnalyticEvent::AnalyticsEventsConstantType::selectContent);

    const ShareViewAnalytics saved(ShareViewAnalytics::SavedContent{"Kit", false, false});
    EXPECT_EQ(saved.category(), "my disclosure - custom");
    EXPECT_EQ(saved.label(), "KIT");
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // rest of the action open.
    EXPECT_EQ(saved.action().rfind("my disclosure - custom - ", 0), 0u);

    const ShareViewAnalytics shared(ShareViewAnalytics::ShareImageEdition{"Kit", false, std::nullopt, false, true, false});
    EXPECT_EQ(shared.eventName(), "share");
    EXPECT_EQ(shared.action(), "share - DS false - Edited true");
    // A missing status is written out as "no status"; the Open event below has one and passes it
    // on as it is.
    EXPECT_EQ(shared.status(), "no status");
    // Sharing has its own event name and no constant type, unlike saving, which is a selectContent
    // event.
    EXPECT_FALSE(shared.asAnalyticEvent().constantType);

    // These are the codes PhotoLibrary reports. The first two keep the edited state in the label;
    // GENERIC_ERROR drops it, even with the edited flag set.
    EXPECT_EQ(ShareViewAnalytics(ShareViewAnalytics::SaveImageError{"NOT_AUTHORIZED", true, true}).label(),
              "save content - Edited true - Permission Denied");
    EXPECT_EQ(ShareViewAnalytics(ShareViewAnalytics::SaveImageError{"FILE_ERROR", false, true}).label(),
              "save content - Edited false - No storage space");
    EXPECT_EQ(ShareViewAnalytics(ShareViewAnalytics::SaveImageError{"GENERIC_ERROR", true, true}).label(),
              "save content - Unstable system");

    const ShareViewAnalytics open(ShareViewAnalytics::Open{"c1", "Zodod", std::string("Novo"), true});
    EXPECT_EQ(open.eventName(), "view_my_disclosure");
    EXPECT_EQ(open.label(), "c1 - Zodod");
    EXPECT_EQ(open.status(), "Novo");
    EXPECT_EQ(open.contentType(), "my disclosure - Zodod - view c1");
    // The code "c1" is given but the flag is false, so the label is still "KIT".
    EXPECT_EQ(ShareViewAnalytics(ShareViewAnalytics::StayViewing{"c1", false}).label(), "KIT");
    EXPECT_EQ(ShareViewAnalytics(ShareViewAnalytics::ExitView{"c1", true}).action(), "exit view");

    // The names below follow this change, so the brand is not fixed by the events built earlier in
    // the test.
    RovadaServices::zizoBrand = RovadaCore::Brand::vivozi;
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // argument at the comma inside the braces.
    EXPECT_EQ((ShareViewScreenViewAnalytics{"Natal", "c1"}.screenView().name()), "My Disclosure - Vivozi - Natal - c1 - View");
    EXPECT_EQ((ShareViewScreenViewAnalytics{"Natal", "c1"}.screenView().className), "ShareViewController");
    RovadaServices::reset();
}

}  // namespace

}  // namespace share_sheet_test
