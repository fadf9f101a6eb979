// ZVContentRecordsTest.cpp — the content search filter's placeholder values, the searches they
// fill, the first ref of the root, and pages and shareables built from replies.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include "features/content/pages/ZVPage.h"
#include "features/content/records/ZVPrismicRequestFilter.h"
#include "features/content/shareables/ZVShareable.h"
#include "platform/rest/encoding/ZVContentSearchPath.h"
#include "platform/rest/encoding/ZVEndpoint.h"

namespace Zadovov::zv_content_records_test {
namespace {

using nlohmann::json;

std::string decoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST(ZVPrismicRequestFilter, GivesTheLanguageTheFilledFieldsAndTheQuotedLists) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    ZVPrismicRequestFilter filter;
    filter.masterRef = "REF1";
    filter.cycle = 202405;
    filter.ranks = {"A", "B"};
    const auto values = filter.parameters();
    EXPECT_EQ(values["lang"], "es-ar");
    EXPECT_TRUE(values.contains("country"));
    EXPECT_EQ(values["masterRef"], "REF1");
    EXPECT_EQ(values["cycle"], 202405);
    EXPECT_TRUE(values["cycle"].is_number_integer());
    EXPECT_EQ(values["ranks"], "A\",\"B\",\"Todos");
    EXPECT_EQ(values["situations"], "Todos");
    for (const char* absent : {"id", "page", "pageSize", "role", "date", "subCycleCalendar", "appVersion"})
        EXPECT_FALSE(values.contains(absent)) << absent;
}

TEST(ZVPrismicRequestFilter, FillsTheCyclePagesSearchWithQuotedRanksAndSituations) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    ZVPrismicRequestFilter filter;
    filter.masterRef = "REF1";
    filter.cycle = 202405;
    filter.subcycle = 2;
    filter.role = "ZK";
    filter.userSector = 77;
    filter.placedOrder = "true";
    filter.page = 1;
    filter.pageSize = 10;
    filter.ranks = {"A", "B"};
    auto path = ZVContentSearchPath::fill(ZVEndpoint::pagesByCycleSearch(), filter.parameters());
    ASSERT_TRUE(path);
    const auto text = decoded(path.value());
    EXPECT_NE(text.find("[any(my.page.ranks.rank,[\"A\",\"B\",\"Todos\"])]"), std::string::npos) << text;
    EXPECT_NE(text.find("[any(my.page.situations.situation,[\"Todos\"])]"), std::string::npos) << text;
}

TEST(ZVPrismicRequestFilter, AMissingRequiredValueIsNoSearchAndAValueCannotAddAParameter) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    ZVPrismicRequestFilter filter;
    filter.masterRef = "REF1";
    filter.page = 1;
    filter.pageSize = 100;
    filter.subCycleCalendar = "1";
    // Without a cycle the search is not sent with a "{cycle}" placeholder in it.
    EXPECT_FALSE(ZVContentSearchPath::fill(ZVEndpoint::shareablesSearch(), filter.parameters()));
    filter.cycle = 202405;
    filter.subCycleCalendar = "1\"]&page=9&x=[\"";
    auto path = ZVContentSearchPath::fill(ZVEndpoint::shareablesSearch(), filter.parameters());
    ASSERT_TRUE(path);
    EXPECT_EQ(path.value().find("&page=9"), std::string::npos) << path.value();
    EXPECT_NE(decoded(path.value()).find("\\\"]&page=9"), std::string::npos) << decoded(path.value());
}

TEST(ZVPrismicRequestFilter, TheCameraFramesSearchCarriesTheRefAndTheLanguageOnly) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("CHILE")), "country");
    ZVPrismicRequestFilter filter;
    filter.masterRef = "XYZ";
    auto path = ZVContentSearchPath::fill(ZVEndpoint::cameraFiltersSearch, filter.parameters());
    ASSERT_TRUE(path);
    const auto text = decoded(path.value());
    EXPECT_NE(text.find("ref=XYZ"), std::string::npos) << text;
    EXPECT_NE(text.find("lang=es-cl"), std::string::npos) << text;
}

TEST(ZVPrismicMasterRefs, TheFirstEntrysRefIsUsedWhateverItsId) {
    ZVPrismicMaster master;
    EXPECT_EQ(zvFirstRef(master), std::nullopt);
    ZVPrismicMasterRef a, b;
    a.id = "other";
    a.ref = "R-A";
    b.id = "master";
    b.ref = "R-B";
    master.refs = std::vector<ZVPrismicMasterRef>{a, b};
    EXPECT_EQ(zvFirstRef(master), "R-A");
    master.refs = std::vector<ZVPrismicMasterRef>{ZVPrismicMasterRef{}};
    EXPECT_EQ(zvFirstRef(master), std::nullopt);
}

std::vector<ZVPageBodyType> kinds(const ZVPage& page) {
    std::vector<ZVPageBodyType> out;
    for (const auto& block : page.body) out.push_back(block->type);
    return out;
}

TEST(ZVPageBuilder, BuildsEveryBlockKindInOrder) {
    const auto reply = json::parse(R"({"results": [{"data": {
        "title": [{"text": "Lanzamiento"}], "description": "Con tu líder",
        "location": "Centro", "start": "2024-05-27T09:00:00", "end": "2024-05-27T13:00:00",
        "main_image": {"url": "https://img.test/main.png", "dimensions": {"width": 750, "height": 500}},
        "body": [
          {"primary": {"regular_text": "Uno", "heading": [{"text": "H"}]}},
          {"primary": {"large_text": "Dos"}},
          {"items": [{"image": {"url": "https://img.test/a.png", "dimensions": {"width": 100, "height": 50}}}], "primary": {"regular_text": "x"}},
          {"primary": {"embed": {"html": "<iframe src=\"https://video.test/e/1\"></iframe>", "width": 480, "height": 270}, "regular_text": "no", "heading": [{"text": "Video"}]}},
          {"primary": {"heading": [{"text": "Título"}]}},
          {"primary": {"action": "VER", "url": {"linkType": "Web", "url": "https://zadovov.test/a"}, "heading": [{"text": "Ver más"}]}},
          {"primary": {}}
        ],
        "link": {"url": "https://zadovov.test/cierre"}}}]})");
    const auto pages = ZVPageBuilder().build(reply);
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = *pages[0];
    EXPECT_EQ(page.title, "Lanzamiento");
    using T = ZVPageBodyType;
    EXPECT_EQ(kinds(page), (std::vector<T>{T::title, T::location, T::main_image, T::regularText, T::largeText, T::image,
                                           T::embed, T::heading, T::button, T::heading, T::link}));
    EXPECT_EQ(page.body[0]->_description, "Con tu líder");
    EXPECT_EQ(page.body[2]->originalImageWidth, 750);
    EXPECT_EQ(page.body[3]->text, "Uno");
    EXPECT_EQ(page.body[5]->imageURL, "https://img.test/a.png");
    EXPECT_EQ(page.body[5]->originalImageHeight, 50);
    EXPECT_EQ(page.body[6]->text, "Video");
    EXPECT_EQ(page.body[6]->originalEmbedWidth, 480);
    ASSERT_TRUE(page.body[6]->embed);
    EXPECT_NE(page.body[6]->embed->find("https://video.test/e/1"), std::string::npos);
    EXPECT_EQ(page.body[8]->action, "VER");
    EXPECT_EQ(page.body[8]->linkType, "Web");
    EXPECT_EQ(page.body[8]->url, "https://zadovov.test/a");
    EXPECT_EQ(page.body[8]->text, "Ver más");
    EXPECT_EQ(page.body[9]->text, "");
    EXPECT_EQ(page.body[10]->linkURL, "https://zadovov.test/cierre");
}

TEST(ZVPageBuilder, EdgeCasesOfDataDatesAndImages) {
    struct Case {
        const char* name;
        const char* result;
        std::vector<ZVPageBodyType> expected;
    };
    using T = ZVPageBodyType;
    const Case cases[] = {
        {"no data", R"({})", {T::title}},
        {"location with dates", R"({"data": {"location": "X", "start": "2024-05-27T09:00:00", "end": "2024-05-27T13:00:00"}})",
         {T::title, T::location}},
        {"end that does not read", R"({"data": {"location": "X", "start": "2024-05-27T09:00:00", "end": "mañana"}})", {T::title}},
        {"main image without dimensions", R"({"data": {"main_image": {"url": "https://img.test/m.png"}}})", {T::title}},
        {"slice without primary", R"({"data": {"body": [{"items": []}]}})", {T::title, T::heading}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = ZVPageBuilder().page(json::parse(c.result));
        EXPECT_EQ(kinds(*page), c.expected);
        EXPECT_EQ(page->title, "");
    }
    EXPECT_TRUE(ZVPageBuilder().build(std::nullopt).empty());
    const auto three = ZVPageBuilder().build(json::parse(
        R"({"results": [{"data": {"title": [{"text": "1"}]}}, {"data": {"title": [{"text": "2"}]}}, {}]})"));
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0]->title, "1");
    EXPECT_EQ(three[1]->title, "2");
    EXPECT_EQ(three[2]->title, "");
}

TEST(ZVShareableBuilder, GroupsByCategoryInOrderOfFirstAppearanceSkippingEditables) {
    const auto reply = json::parse(R"({"total_results_size": 5, "results": [
        {"id": "1", "data": {"title": "Uno", "category": "A", "body": []}},
        {"id": "2", "data": {"title": "Dos", "category": "B", "body": []}},
        {"id": "3", "data": {"title": "Tres", "category": "A", "body": []}},
        {"id": "4", "data": {"title": "Cuatro", "category": "Editables", "body": []}},
        {"id": "5", "data": {"title": "Cinco", "body": []}},
        {"id": "6", "data": {"title": "Seis", "category": "editables", "body": []}},
        {"id": "7"}]})");
    ZVShareableBuilder builder;
    const auto categories = builder.build(reply);
    ASSERT_EQ(builder.shareables.size(), 7u);
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0]->category, "A");
    ASSERT_EQ(categories[0]->shareables.size(), 2u);
    EXPECT_EQ(categories[0]->shareables[1]->id, "3");
    EXPECT_EQ(categories[1]->category, "B");
    EXPECT_EQ(categories[2]->category, "editables");
    EXPECT_EQ(builder.shareables[6]->id, "7");
    EXPECT_EQ(builder.shareables[6]->title, std::nullopt);
    EXPECT_EQ(builder.shareables[6]->totalShareables, 5);
    EXPECT_TRUE(ZVShareableBuilder().build(std::nullopt).empty());
}

TEST(ZVShareableBuilder, TheLastSliceDecidesTheTileImageAndTheMarks) {
    const auto reply = json::parse(R"({"results": [{"id": "1", "data": {"title": "T", "thumb": {"url": "https://img.test/doc.png"},
        "body": [
          {"primary": {"image": {"url": "https://img.test/1.png", "thumb": {"url": "https://img.test/t1.png"}}},
           "items": [{"text": "", "font": "Sans", "color": "#FFFFFF"}]},
          {"primary": {"video": {"url": "https://video.test/1.mp4"}, "url": {"url": "https://video.test/embed"}}},
          {}
        ]}}]})");
    const auto s = ZVShareableBuilder::shareable(reply["results"][0], reply);
    ASSERT_EQ(s->shareableDetails.size(), 3u);
    EXPECT_EQ(s->shareableDetails[0]->mediaType, ZVShareableMediaType::image);
    EXPECT_EQ(s->shareableDetails[1]->videoUrl, "https://video.test/1.mp4");
    EXPECT_EQ(s->shareableDetails[1]->embedUrl, std::nullopt);
    EXPECT_EQ(s->shareableDetails[2]->mediaType, ZVShareableMediaType::video);
    EXPECT_EQ(s->shareableDetails[2]->videoUrl, std::nullopt);
    EXPECT_EQ(s->thumbImageUrl, "https://img.test/doc.png");
    EXPECT_EQ(s->totalShareables, 0);
    EXPECT_TRUE(s->isEditable());
    EXPECT_TRUE(s->isVideo());
}

TEST(ShareableIndexPath, FollowsThePositionRules) {
    using K = ShareableIndexPath::Kind;
    struct Case {
        std::size_t count;
        int item;
        ShareableIndexPath expected;
    };
    const Case cases[] = {{1, 0, {K::firstAndLast, 0}}, {2, 0, {K::first, 0}}, {2, 1, {K::last, 1}},
                          {3, 1, {K::nextToLast, 1}},   {5, 2, {K::normal, 2}}, {0, 0, {K::first, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.item));
        EXPECT_EQ(ShareableIndexPath::make(c.count, c.item), c.expected);
    }
    EXPECT_EQ(shareableButtonType::fromRawValue("Web"), ZVShareableButtonType::webview);
    EXPECT_EQ(shareableButtonType::fromRawValue("web"), std::nullopt);
}

}  // namespace
}  // namespace Zadovov::zv_content_records_test
