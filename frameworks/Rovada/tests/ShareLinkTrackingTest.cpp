// ShareLinkTrackingTest.cpp — the share-link user-action events of images and videos and the
// analytics events of the link offers, with the video sharing events they reuse.
#include <Rovada/RovadaServices.h>
#include <Rovada/ShareLinkTracking.h>
#include <Rovada/VideoSharingAnalytics.h>

#include <gtest/gtest.h>

#include "ShareTestSupport.h"

namespace share_link_tracking_test {

using namespace Rovada;

namespace {

// Sends one event from each call below into a single recorder, then compares them by position, so
// the order of the calls and of the expected table must match.
TEST(ShareLinkTracking, TrackersSendTheirActionsWithTheItemId) {
    auto tracker = std::make_shared<sharetest::RecordingTransactional>();
    // The second tracker is null, so events must go out even when there is nothing to trace
    // performance with.
    TransactionalTrackers trackers{tracker, nullptr};
    ImageShareCustomLinkTransacionalDataTracker(trackers).trackShare("11", true, RovadaCore::Brand::zodod);
    VideoShareCustomLinkTransacionalDataTracker(trackers).trackShare("12", false, std::nullopt);
    // All three flags are set to show which wins: custom takes precedence over edited for images.
    // The next call has edited without custom and gets the EDIT action instead.
    ImageShareDigitalSpaceLinkTransacionalDataTracker(trackers).trackShare("13", true, true, true, std::nullopt);
    ImageShareDigitalSpaceLinkTransacionalDataTracker(trackers).trackShare("14", false, true, false, std::nullopt);
    // Also has edited and custom set, yet expects the plain video action, so videos distinguish
    // only sharing with and without the digital space.
    VideoShareDigitalSpaceLinkTransacionalDataTracker(trackers).trackShare("15", true, true, true, std::nullopt);
    VideoShareDigitalSpaceLinkTransacionalDataTracker(trackers).trackShare("16", false, false, false, std::nullopt);

    // The item id is optional because the custom image action is expected without one, although
    // "13" is passed in.
    struct Expected { const char* action; std::optional<std::string> itemId; };
    const Expected expected[] = {
        {"MD_SHARE_IMAGE_WITH_CUSTOM_LINK", "11"}, {"MD_SHARE_VIDEO_WITHOUT_CUSTOM_LINK", "12"},
        {"MD_SHARE_WITH_DS_CUSTOM_IMAGE", std::nullopt}, {"MD_EDIT_SHARE_WITHOUT_DS_IMAGE", "14"},
        {"MD_SHARE_WITH_DS_VIDEO", "15"}, {"MD_SHARE_WITHOUT_DS_VIDEO", "16"},
    };
    // Stops the test when the counts differ, since the loop would otherwise index past the
    // recorded events.
    ASSERT_EQ(tracker->events.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].action);
        EXPECT_EQ(tracker->events[i].action(), expected[i].action);
        EXPECT_EQ(tracker->events[i].itemId(), expected[i].itemId);
    }
    EXPECT_EQ(tracker->events[0].brand, RovadaCore::Brand::zodod);
}

TEST(ShareLinkTracking, WithoutAUserActionTrackerNothingIsSentOrTraced) {
    auto performance = std::make_shared<sharetest::RecordingPerformance>();
    // The performance recorder is real and only the action tracker is null, so an empty task list
    // shows that the trace is not even started when there is no event to send.
    ImageShareCustomLinkTransacionalDataTracker({nullptr, performance}).trackShare("1", true, std::nullopt);
    EXPECT_TRUE(performance->tasks.empty());
}

TEST(ShareLinkTracking, LinkTypesAndLabels) {
    // A missing custom link and an empty one are different: missing counts as a custom link even
    // with a digital space, while only an empty one lets the digital space flag decide.
    EXPECT_EQ(linkTypeFor(std::nullopt, true), LinkType::customLink);
    EXPECT_EQ(linkTypeFor(std::string("x"), false), LinkType::customLink);
    EXPECT_EQ(linkTypeFor(std::string(""), true), LinkType::digitalSpace);
    EXPECT_EQ(linkTypeFor(std::string(""), false), LinkType::none);
    EXPECT_EQ((LabelType{LabelType::Kit{"Natal"}}.stringValue()), "kit - Natal");
    // An identifier equal to "kit" in any letter case is written in capitals without the brand.
    // The whole word must match: "Kits de Verão" keeps its spelling and gets the brand appended.
    EXPECT_EQ((LabelType{LabelType::Identifier{"KiT", "Zodod"}}.stringValue()), "KIT");
    EXPECT_EQ((LabelType{LabelType::Identifier{"Kits de Verão", "Zodod"}}.stringValue()), "Kits de Verão - Zodod");
}

TEST(ShareLinkTracking, ImageLinkAnalyticsCarryCategoryActionLabelAndContentType) {
    auto analytics = std::make_shared<sharetest::RecordingAnalytics>();
    // The missing status is sent as "no status", while the kit case further down passes "Novo"
    // through unchanged.
    ImageShareDigitalSpaceLinkAnalytics plain("Zodod", std::nullopt, LinkType::digitalSpace,
                                              LabelType{LabelType::Identifier{"A7", "Zodod"}}, false, analytics);
    plain.shareLink();
    ASSERT_EQ(analytics->events.size(), 1u);
    // This reference is last used before the next event is recorded, because growing the list
    // could invalidate it. The later one is taken only after both kit events exist, for the same
    // reason.
    const auto& link = analytics->events[0];
    EXPECT_EQ(link.eventName, "share_link");
    EXPECT_EQ(link.category, "my disclosure");
    EXPECT_EQ(link.action, "share link - DS true - Edited false");
    EXPECT_EQ(link.label, "A7 - Zodod");
    EXPECT_FALSE(link.constantType);
    ASSERT_TRUE(link.parameters);
    EXPECT_EQ(link.parameters->contentType, "my disclosure - Zodod - share link A7");
    EXPECT_EQ(link.parameters->status, "no status");
    EXPECT_FALSE(link.parameters->itemID);

    ImageShareDigitalSpaceLinkAnalytics kit("Vivozi", std::string("Novo"), LinkType::customLink,
                                            LabelType{LabelType::Kit{"Natal"}}, true, analytics);
    kit.shareContent();
    kit.shareLink();
    const auto& content = analytics->events[1];
    EXPECT_EQ(content.eventName, "share_content");
    EXPECT_EQ(content.category, "my disclosure - custom");
    EXPECT_EQ(content.action, "share content - Special Content - Edited true");
    EXPECT_EQ(content.label, "kit - Natal");
    // The two kit events end differently: sharing content closes with "share content link", while
    // sharing the link closes with "share link kit".
    EXPECT_EQ(content.parameters->contentType, "my disclosure - custom - Vivozi - share content link");
    EXPECT_EQ(content.parameters->status, "Novo");
    EXPECT_EQ(analytics->events[2].parameters->contentType, "my disclosure - custom - Vivozi - share link kit");

    ImageShareDigitalSpaceLinkAnalytics campaign("Zodod", std::nullopt, LinkType::none,
                                                 LabelType{LabelType::Identifier{"Kits de Verão", "Zodod"}}, false, analytics);
    campaign.shareLink();
    // The link type is none here, so the custom category does not require a custom link. The
    // identifier "A7" above stayed in the plain category.
    EXPECT_EQ(analytics->events[3].category, "my disclosure - custom");
    EXPECT_EQ(analytics->events[3].label, "Kits de Verão - Zodod");

    ImageShareDigitalSpaceLinkAnalytics silent("Zodod", std::nullopt, LinkType::none, LabelType{LabelType::Kit{""}}, false, nullptr);
    silent.shareLink();
    // Without an analytics target the call is silently dropped. The count stays at 4: one plain,
    // two kit and one campaign event.
    EXPECT_EQ(analytics->events.size(), 4u);
}

TEST(ShareLinkTracking, VideoLinkAnalyticsAndTheVideoSharingEvents) {
    auto analytics = std::make_shared<sharetest::RecordingAnalytics>();
    // The leading false becomes "DS false" in the action. "Top" is the status, which the image
    // events would replace with "no status" when missing.
    VideoShareDigitalSpaceLinkAnalytics video(false, "v9", analytics, "Zodod", std::string("Top"));
    video.shareLink();
    video.shareContent();
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].eventName, "share_link");
    EXPECT_EQ(analytics->events[0].action, "share link - video - DS false");
    EXPECT_EQ(analytics->events[0].label, "v9 - Zodod");
    EXPECT_EQ(analytics->events[0].parameters->contentType, "my disclosure - video - Zodod - share link v9");
    // For videos, both events end with the item id, unlike the image events, where shared content
    // ends in "link".
    EXPECT_EQ(analytics->events[1].parameters->contentType, "my disclosure - video - Zodod - share content v9");
    EXPECT_EQ(analytics->events[1].parameters->status, "Top");

    // Only action and label vary between the rows; the category is the same for all and is checked
    // once in the loop.
    struct Case { const char* name; VideoSharingAnalytics event; const char* action; const char* label; };
    // Failure codes are turned into readable reasons: NOT_AUTHORIZED gives "permission denied",
    // FILE_ERROR "no storage space" and GENERIC_ERROR "unstable system". The Error event instead
    // passes its message on unchanged as the label.
    const Case cases[] = {
        {"play", VideoSharingAnalytics::Play{"v1"}, "play", "v1"},
        {"save", VideoSharingAnalytics::Save{"v1"}, "save - video", "v1"},
        {"saved", VideoSharingAnalytics::SuccessfullySaved{"v1"}, "saved content - video", "v1"},
        {"denied", VideoSharingAnalytics::SaveVideoFailed{"NOT_AUTHORIZED"}, "error", "save content - video - permission denied"},
        {"no space", VideoSharingAnalytics::SaveVideoFailed{"FILE_ERROR"}, "error", "save content - video - no storage space"},
        {"other", VideoSharingAnalytics::SaveVideoFailed{"GENERIC_ERROR"}, "error", "save content - video - unstable system"},
        {"error", VideoSharingAnalytics::Error{"Sem conexão"}, "Pop up Erro", "Sem conexão"},
        {"share", VideoSharingAnalytics::share("ZODOD", "v1", false, std::nullopt), "share - video - DS false", "v1 - ZODOD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto event = c.event.asAnalyticEvent();
        EXPECT_EQ(event.category, "my disclosure");
        EXPECT_EQ(event.action, c.action);
        EXPECT_EQ(event.label, c.label);
    }
    // Checked apart from the table because its event name and content type are what matter here.
    // The explicit wrapper is needed since asAnalyticEvent() is called on VideoSharingAnalytics, a
    // conversion the table rows get implicitly.
    const auto open = VideoSharingAnalytics(VideoSharingAnalytics::Open{"ZODOD", "v1", std::nullopt}).asAnalyticEvent();
    EXPECT_EQ(open.eventName, "view_my_disclosure_video");
    EXPECT_EQ(open.parameters->contentType, "my disclosure - video - ZODOD - view v1");
}

TEST(ShareLinkTracking, TheVideoScreenViewNamesTheBrandTitleSectionAndId) {
    RovadaServices::zizoBrand = RovadaCore::Brand::consultant;
    const auto view = VideoSharingAnalytics::screenView("", "v3", nullptr);
    // The title is empty but its place is kept, hence the two blanks between the dashes. Dropping
    // it would shift the id into the title's position.
    EXPECT_EQ(view.name(), "My Disclosure - Consultant -  - v3 - View");
    EXPECT_EQ(view.className, "VideoSharingViewController");
    EXPECT_TRUE(view.customDimensions().empty());
    // These tests have no fixture to clean up after them, so the brand is reset by hand. The
    // checks above are all EXPECTs, which do not leave the test early, so a failed one still
    // reaches this line.
    RovadaServices::reset();
}

}  // namespace

}  // namespace share_link_tracking_test
