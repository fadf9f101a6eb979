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

// Percent-decodes a filled path so that the tests can look for readable query text: "%7Bcycle%7D"
// becomes "{cycle}". A '+' is left as it is. The two characters after a '%' have to be hex digits,
// since std::stoi throws when it finds no number to read.
std::string decoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a '%' with fewer than two characters after it
        // is copied through unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop's own increment then steps past the last of the three
            // characters.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

TEST(ZVPrismicRequestFilter, GivesTheLanguageTheFilledFieldsAndTheQuotedLists) {
    // The country lives in the process-wide user defaults, and the filter's language follows from
    // it: ARGENTINA gives "es-ar" here, CHILE gives "es-cl" further down. Tests that depend on the
    // language set the country first, because a value left by another test would otherwise decide
    // it.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    ZVPrismicRequestFilter filter;
    filter.masterRef = "REF1";
    filter.cycle = 202405;
    filter.ranks = {"A", "B"};
    // The result is const, and operator[] on a const nlohmann object requires the key to exist.
    // Keys that may be absent are therefore asked for with contains() below.
    const auto values = filter.parameters();
    EXPECT_EQ(values["lang"], "es-ar");
    EXPECT_TRUE(values.contains("country"));
    EXPECT_EQ(values["masterRef"], "REF1");
    EXPECT_EQ(values["cycle"], 202405);
    EXPECT_TRUE(values["cycle"].is_number_integer());
    EXPECT_EQ(values["ranks"], "A\",\"B\",\"Todos");
    EXPECT_EQ(values["situations"], "Todos");
    // Unset fields are left out rather than sent as null or an empty string. That matters to the
    // filling step, which leaves a placeholder alone when its key is missing.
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
    // The filled path is percent-encoded, so quotes and brackets can be matched only after
    // decoding.
    const auto text = decoded(path.value());
    EXPECT_NE(text.find("[any(my.page.ranks.rank,[\"A\",\"B\",\"Todos\"])]"), std::string::npos) << text;
    EXPECT_NE(text.find("[any(my.page.situations.situation,[\"Todos\"])]"), std::string::npos) << text;
}

TEST(ZVPrismicRequestFilter, AMissingValueStaysAsWrittenAndAValueCannotAddAParameter) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    ZVPrismicRequestFilter filter;
    filter.masterRef = "REF1";
    filter.page = 1;
    filter.pageSize = 100;
    filter.subCycleCalendar = "1";
    // Without a cycle the "{cycle}" placeholder stays as written.
    auto unfilled = ZVContentSearchPath::fill(ZVEndpoint::shareablesSearch(), filter.parameters());
    ASSERT_TRUE(unfilled);
    // "%7Bcycle%7D" is "{cycle}" in encoded form. Filling still succeeds when a value is missing,
    // so a caller cannot tell from the result alone that the search is incomplete.
    EXPECT_NE(unfilled.value().find("%7Bcycle%7D"), std::string::npos) << unfilled.value();
    filter.cycle = 202405;
    // This value closes the quote and the bracket and then tries to start a parameter of its own.
    // The filter's own page stays 1, so a raw "&page=9" in the path could come from nowhere but
    // here.
    filter.subCycleCalendar = "1\"]&page=9&x=[\"";
    auto path = ZVContentSearchPath::fill(ZVEndpoint::shareablesSearch(), filter.parameters());
    ASSERT_TRUE(path);
    EXPECT_EQ(path.value().find("&page=9"), std::string::npos) << path.value();
    // After decoding, the value is still there in full, but its quote is preceded by a backslash:
    // the text searched for is \"]&page=9. The value is thus escaped inside the quoted string
    // first and percent-encoded after that.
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
    // A master whose refs were never set gives no ref, the same answer as for an entry that has
    // none.
    EXPECT_EQ(zvFirstRef(master), std::nullopt);
    ZVPrismicMasterRef a, b;
    a.id = "other";
    a.ref = "R-A";
    b.id = "master";
    b.ref = "R-B";
    // The entry with the id "master" is put second on purpose: a lookup by id would return R-B,
    // while taking the first entry returns R-A.
    master.refs = std::vector<ZVPrismicMasterRef>{a, b};
    EXPECT_EQ(zvFirstRef(master), "R-A");
    master.refs = std::vector<ZVPrismicMasterRef>{ZVPrismicMasterRef{}};
    EXPECT_EQ(zvFirstRef(master), std::nullopt);
}

// Reduces a page to the types of its blocks, so that one comparison checks their number, kind and
// order together.
std::vector<ZVPageBodyType> kinds(const ZVPage& page) {
    std::vector<ZVPageBodyType> out;
    for (const auto& block : page.body) out.push_back(block->type);
    return out;
}

TEST(ZVPageBuilder, BuildsEveryBlockKindInOrder) {
    // The slices carry competing fields to fix which one wins: regular text beats a heading, an
    // item's image beats regular text, an embed beats both regular text and heading, and an action
    // with a url beats a heading. The last slice has an empty primary and falls back to a heading.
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
    const auto pages = ZVPageBuilder().build(reply.get<ZVEventsResponse>());
    ASSERT_EQ(pages.size(), 1u);
    const auto& page = *pages[0];
    EXPECT_EQ(page.title, "Lanzamiento");
    using T = ZVPageBodyType;
    // Title, location and main image come before the seven slices and the document's link comes
    // after them, eleven blocks in all. Slice n, counted from zero, is therefore body[3 + n] in
    // the checks below, and the link is body[10].
    EXPECT_EQ(kinds(page), (std::vector<T>{T::title, T::location, T::main_image, T::regularText, T::largeText, T::image,
                                           T::embed, T::heading, T::button, T::heading, T::link}));
    // The description gets no block of its own; it travels on the title block.
    EXPECT_EQ(page.body[0]->_description, "Con tu líder");
    EXPECT_EQ(page.body[2]->originalImageWidth, 750);
    EXPECT_EQ(page.body[3]->text, "Uno");
    EXPECT_EQ(page.body[5]->imageURL, "https://img.test/a.png");
    EXPECT_EQ(page.body[5]->originalImageHeight, 50);
    // The embed's caption is taken from its heading, not from the regular text "no" in the same
    // slice.
    EXPECT_EQ(page.body[6]->text, "Video");
    EXPECT_EQ(page.body[6]->originalEmbedWidth, 480);
    ASSERT_TRUE(page.body[6]->embed);
    EXPECT_NE(page.body[6]->embed->find("https://video.test/e/1"), std::string::npos);
    EXPECT_EQ(page.body[8]->action, "VER");
    // The button's link type is read from the key "linkType" in this reply, whereas ZVPrismicLink
    // reads "link_type", as the records test below checks.
    EXPECT_EQ(page.body[8]->linkType, "Web");
    EXPECT_EQ(page.body[8]->url, "https://zadovov.test/a");
    EXPECT_EQ(page.body[8]->text, "Ver más");
    // The empty slice keeps its place as a heading with empty text instead of being dropped, so
    // slice positions and block positions stay in step.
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
    // The title block is present even without data. A location needs an end date that can be read,
    // and a main image needs its dimensions; otherwise the block is left out. A slice without a
    // primary still becomes a heading.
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
        // page() turns one result into one page, so each case can be a bare result without the
        // surrounding reply.
        const auto page = ZVPageBuilder().page(json::parse(c.result).get<ZVEventsResults>());
        EXPECT_EQ(kinds(*page), c.expected);
        EXPECT_EQ(page->title, "");
    }
    EXPECT_TRUE(ZVPageBuilder().build(std::nullopt).empty());
    // The third result is an empty object and still produces a page, so the pages match the
    // results one to one and in order.
    const auto three = ZVPageBuilder().build(json::parse(
        R"({"results": [{"data": {"title": [{"text": "1"}]}}, {"data": {"title": [{"text": "2"}]}}, {}]})").get<ZVEventsResponse>());
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0]->title, "1");
    EXPECT_EQ(three[1]->title, "2");
    EXPECT_EQ(three[2]->title, "");
}

TEST(ZVShareableBuilder, GroupsByCategoryInOrderOfFirstAppearanceSkippingEditables) {
    // The stated total, 5, deliberately differs from the seven results, to show which of the two
    // numbers reaches totalShareables.
    const auto reply = json::parse(R"({"total_results_size": 5, "results": [
        {"id": "1", "data": {"title": "Uno", "category": "A", "body": []}},
        {"id": "2", "data": {"title": "Dos", "category": "B", "body": []}},
        {"id": "3", "data": {"title": "Tres", "category": "A", "body": []}},
        {"id": "4", "data": {"title": "Cuatro", "category": "Editables", "body": []}},
        {"id": "5", "data": {"title": "Cinco", "body": []}},
        {"id": "6", "data": {"title": "Seis", "category": "editables", "body": []}},
        {"id": "7"}]})");
    ZVShareableBuilder builder;
    const auto categories = builder.build(ZVShareableResponse::fromJSON(reply));
    // The builder keeps all seven shareables, including those that end up in no category; the
    // returned list holds just the groups.
    ASSERT_EQ(builder.shareables.size(), 7u);
    // Results 1 and 3 form A, and 2 forms B. Result 4 is skipped as "Editables", 5 and 7 have no
    // category, and 6 forms a group of its own because the comparison is case-sensitive:
    // "editables" is not "Editables".
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0]->category, "A");
    ASSERT_EQ(categories[0]->shareables.size(), 2u);
    EXPECT_EQ(categories[0]->shareables[1]->id, "3");
    EXPECT_EQ(categories[1]->category, "B");
    EXPECT_EQ(categories[2]->category, "editables");
    EXPECT_EQ(builder.shareables[6]->id, "7");
    // Without a data object the title is absent. With a data object that lacks a title it is an
    // empty string instead, as the records test further down checks.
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
    const auto response = ZVShareableResponse::fromJSON(reply);
    ASSERT_EQ(response.results.size(), 1u);
    const auto s = ZVShareableBuilder::shareable(response.results[0], response);
    // The empty third slice also yields a detail, so details can be matched to slices by index.
    ASSERT_EQ(s->shareableDetails.size(), 3u);
    EXPECT_EQ(s->shareableDetails[0]->mediaType, ZVShareableMediaType::image);
    EXPECT_EQ(s->shareableDetails[1]->videoUrl, "https://video.test/1.mp4");
    // When a slice has both a video and a url, the video's address is used and the embed stays
    // empty. A slice with a url alone fills embedUrl, as the reply's records test shows.
    EXPECT_EQ(s->shareableDetails[1]->embedUrl, std::nullopt);
    // A slice with no image counts as video even when it has no address at all.
    EXPECT_EQ(s->shareableDetails[2]->mediaType, ZVShareableMediaType::video);
    EXPECT_EQ(s->shareableDetails[2]->videoUrl, std::nullopt);
    // The document begins with an image slice whose own thumb is t1.png, yet it ends on a video
    // one, so the tile shows the document's thumb, doc.png.
    EXPECT_EQ(s->thumbImageUrl, "https://img.test/doc.png");
    // This reply states no total, which reads as zero rather than as the number of results.
    EXPECT_EQ(s->totalShareables, 0);
    EXPECT_TRUE(s->isEditable());
    EXPECT_TRUE(s->isVideo());
}

// The home's stories strip maps the shareables search's reply one result at a time: a video's
// tile is the document's thumb, an image's its own thumb.
TEST(ZVShareableBuilder, MapsTheStoriesReplyOneResultAtATime) {
    const auto reply = json::parse(R"({"page":1,"results":[{"id":"s1","data":{"thumb":{"url":"https://t/1"},
                                                    "body":[{"slice_type":"video","primary":{"video":{"url":"https://v"}}}]}},
                                 {"id":"s2","data":{"thumb":{"url":"https://t/2"},
                                                    "body":[{"slice_type":"image","primary":{"image":{"url":"https://i/2",
                                                             "thumb":{"url":"https://t/2-small"}}}}]}},
                                 {"data":{}}, 5]})");
    const auto response = ZVShareableResponse::fromJSON(reply);
    // A lower bound, because the fourth entry is the bare number 5 and not an object. The test
    // leaves open whether it becomes a record and needs just the first three.
    ASSERT_GE(response.results.size(), 3u);
    const auto video = ZVShareableBuilder::shareable(response.results[0], response);
    EXPECT_EQ(video->id, "s1");
    EXPECT_EQ(video->thumbImageUrl, "https://t/1");
    EXPECT_TRUE(video->isVideo());
    const auto image = ZVShareableBuilder::shareable(response.results[1], response);
    EXPECT_EQ(image->id, "s2");
    EXPECT_EQ(image->thumbImageUrl, "https://t/2-small");
    EXPECT_FALSE(image->isVideo());
    EXPECT_EQ(ZVShareableBuilder::shareable(response.results[2], response)->id, std::nullopt);  // no story of its own
}

// The value records take each field from the JSON key of its name ("link_type" keeps its
// underscore); a missing or mistyped key leaves the field empty; a link's texts are never absent.
TEST(ZVPrismicRecords, EachFieldComesFromTheKeyOfItsName) {
    const auto image = ZVModelMapper::fromJson<ZVPrismicImage>(json::parse(
        R"({"url": "https://img.test/a.png", "dimensions": {"width": 540, "height": 960},
            "thumb": {"url": "https://img.test/t.png", "dimensions": {"width": "wide"}}})"));
    EXPECT_EQ(image.url, "https://img.test/a.png");
    ASSERT_TRUE(image.dimensions);
    EXPECT_EQ(image.dimensions->width, ZVNumber(540));
    EXPECT_EQ(image.dimensions->height, ZVNumber(960));
    ASSERT_TRUE(image.thumb);
    EXPECT_EQ(zvImageURL(image.thumb), "https://img.test/t.png");
    ASSERT_TRUE(image.thumb->dimensions);
    // A mistyped value empties its own field and nothing more: the width "wide" is lost, but the
    // dimensions object around it is still present.
    EXPECT_FALSE(image.thumb->dimensions->width);
    EXPECT_FALSE(image.thumb->thumb);
    // Both spellings are given with different values, so reading the wrong key would show up as
    // "x".
    const auto link = ZVModelMapper::fromJson<ZVPrismicLink>(json::parse(R"({"link_type": "Web", "linkType": "x", "url": "https://z.test"})"));
    EXPECT_EQ(link.link_type, "Web");
    EXPECT_EQ(link.url, "https://z.test");
    EXPECT_EQ(ZVModelMapper::fromJson<ZVPrismicVideo>(json::parse(R"({"url": "https://v.test/1.mp4"})")).url, "https://v.test/1.mp4");
    // The number 3 is not converted to the text "3"; a url of another JSON type counts as absent.
    EXPECT_EQ(ZVModelMapper::fromJson<ZVPrismicUrl>(json::parse(R"({"url": 3})")).url, std::nullopt);
    const auto spans = ZVModelMapper::listFromJson<ZVPrismicText>(json::parse(R"([{"text": "Uno"}, {"text": "Dos"}])"));
    EXPECT_EQ(zvFirstSpanText(spans), "Uno");
    EXPECT_EQ(zvFirstSpanText({}), std::nullopt);
    // The expected value is filled by position, so this depends on the order in which the fields
    // are declared: text first, font second and color last, with the two left out in between
    // absent.
    EXPECT_EQ(ZVModelMapper::fromJson<ZVAtributedText>(json::parse(R"({"text": "Hola", "font": "Sans", "color": "#FFF"})")),
              (ZVAtributedText{"Hola", "Sans", std::nullopt, std::nullopt, "#FFF"}));
    const auto bare = ZVModelMapper::fromJson<ZVLink>(json::object());
    EXPECT_EQ(bare.url, "");
    EXPECT_EQ(bare.text, "");
    const auto master = ZVModelMapper::fromJson<ZVPrismicMaster>(json::parse(R"({"refs": [{"id": "a", "ref": "R1"}, {"id": "master", "ref": "R2"}]})"));
    ASSERT_TRUE(master.refs);
    EXPECT_EQ(zvFirstRef(master), "R1");
}

// The shareables reply's records: its numbers, its publication date read by the model base, the
// title and subtitle never absent.
TEST(ZVShareableRecords, TheReplyIsReadIntoItsRecords) {
    const auto reply = ZVShareableResponse::fromJSON(json::parse(R"({"page": 1, "total_results_size": 2, "results": [
        {"id": "s1", "lang": "es-ar", "first_publication_date": "2024-06-01T10:00:00+00:00",
         "data": {"cycle": 7, "category": "A", "thumb": {"url": "https://img.test/doc.png"},
                  "body": [{"primary": {"url": {"url": "https://video.test/embed"}}, "items": [{"text": "T", "verticalAlignment": "Top"}]}]}},
        {"id": "s2"}]})"));
    EXPECT_EQ(reply.page, ZVNumber(1));
    EXPECT_EQ(reply.total_results_size, ZVNumber(2));
    ASSERT_EQ(reply.results.size(), 2u);
    const auto& first = reply.results[0];
    EXPECT_EQ(first.lang, "es-ar");
    ASSERT_TRUE(first.first_publication_date);
    // The offset "+00:00" and the suffix "Z" name the same instant, so the comparison is between
    // dates and not between their spellings.
    EXPECT_EQ(*first.first_publication_date, zvDateFromText("2024-06-01T10:00:00Z"));
    ASSERT_TRUE(first.data);
    EXPECT_EQ(first.data->cycle, ZVNumber(7));
    // The data object exists but has no title, so the title reads as empty text and the checks can
    // compare it directly.
    EXPECT_EQ(first.data->title, "");
    EXPECT_EQ(first.data->subtitle, "");
    ASSERT_EQ(first.data->body.size(), 1u);
    ASSERT_TRUE(first.data->body[0].items);
    EXPECT_EQ(first.data->body[0].items->at(0).verticalAlignment, "Top");
    EXPECT_FALSE(reply.results[1].data);
    const auto s = ZVShareableBuilder::shareable(first, reply);
    // The total comes from the reply and not from the single result, which is why shareable() is
    // given both.
    EXPECT_EQ(s->totalShareables, 2);
    EXPECT_EQ(s->date, first.first_publication_date);
    EXPECT_EQ(s->title, "");
    ASSERT_EQ(s->shareableDetails.size(), 1u);
    EXPECT_EQ(s->shareableDetails[0]->embedUrl, "https://video.test/embed");
    // The slice's items become the detail's attributed texts. The fourth position is
    // verticalAlignment; reordering the record's fields would break this comparison.
    EXPECT_EQ(s->shareableDetails[0]->atributedText, (std::vector<ZVAtributedText>{{"T", std::nullopt, std::nullopt, "Top", std::nullopt}}));
}

// Card documents map the embed of a slice from the key "embed-url"; the video metadata keep the
// snippet's three texts.
TEST(ZVShareableRecords, CardDocumentsAndVideoMetadata) {
    // The primary holds both "embed-url" and "embed_url" with different html, so a mapping that
    // fell back to the field's own name would pick up "not this one".
    const auto cards = ZVModelMapper::fromJson<ZVCardResponse>(json::parse(R"({"page": 1, "results": [{"id": "c1",
        "first_publication_date": "2024-06-01T10:00:00+0000",
        "data": {"title": [{"text": "Tarjeta"}], "text": [{"text": "Uno"}, {"text": "Dos"}],
                 "link": {"link_type": "Web", "url": "https://z.test/c"},
                 "body": [{"primary": {"image": {"url": "https://img.test/c.png"},
                                       "embed-url": {"width": 480, "height": 270, "html": "<iframe></iframe>"},
                                       "embed_url": {"html": "not this one"}}}]}}]})"));
    ASSERT_EQ(cards.results.size(), 1u);
    const auto& card = cards.results[0];
    // A card keeps its publication date as the text received, unlike a shareable, whose date is
    // parsed.
    EXPECT_EQ(card.first_publication_date, "2024-06-01T10:00:00+0000");
    ASSERT_TRUE(card.data);
    EXPECT_EQ(zvFirstSpanText(card.data->title), "Tarjeta");
    EXPECT_EQ(card.data->text.size(), 2u);
    ASSERT_TRUE(card.data->link);
    EXPECT_EQ(card.data->link->link_type, "Web");
    ASSERT_EQ(card.data->body.size(), 1u);
    const auto& primary = card.data->body[0].primary;
    ASSERT_TRUE(primary);
    EXPECT_EQ(zvImageURL(primary->image), "https://img.test/c.png");
    ASSERT_TRUE(primary->embed_url);
    EXPECT_EQ(primary->embed_url->html, "<iframe></iframe>");
    EXPECT_EQ(primary->embed_url->width, 480);
    // The entry at index 1 pairs the field with its JSON key, the key being second. Reordering the
    // mapping table breaks this check even if the mapping itself still works.
    EXPECT_EQ(std::string(ZVCardPrimary::keyMapping[1].second), "embed-url");
    const auto videos = ZVModelMapper::fromJson<ZVYoutubeVideoResponse>(json::parse(
        R"({"kind": "list", "items": [{"id": "v", "snippet": {"title": "Lanzamiento", "channelId": "UC1", "liveBroadcastContent": "none", "tags": []}}]})"));
    ASSERT_EQ(videos.items.size(), 1u);
    ASSERT_TRUE(videos.items[0].snippet);
    EXPECT_EQ(videos.items[0].snippet->title, "Lanzamiento");
    EXPECT_EQ(videos.items[0].snippet->channelId, "UC1");
    EXPECT_EQ(videos.items[0].snippet->liveBroadcastContent, "none");
}

TEST(ShareableIndexPath, FollowsThePositionRules) {
    using K = ShareableIndexPath::Kind;
    struct Case {
        std::size_t count;
        int item;
        ShareableIndexPath expected;
    };
    // Each case is count, item and expected result. With two entries, item 0 is also the one
    // before the last, yet it is first: the ends take precedence over nextToLast. With three, item
    // 1 is nextToLast; with five, item 2 is normal. A count of zero gives first, not firstAndLast.
    const Case cases[] = {{1, 0, {K::firstAndLast, 0}}, {2, 0, {K::first, 0}}, {2, 1, {K::last, 1}},
                          {3, 1, {K::nextToLast, 1}},   {5, 2, {K::normal, 2}}, {0, 0, {K::first, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.item));
        EXPECT_EQ(ShareableIndexPath::make(c.count, c.item), c.expected);
    }
    // Raw values are matched exactly, so "web" in lower case finds no button type and gives an
    // empty result rather than a default.
    EXPECT_EQ(shareableButtonType::fromRawValue("Web"), ZVShareableButtonType::webview);
    EXPECT_EQ(shareableButtonType::fromRawValue("web"), std::nullopt);
}

}  // namespace
}  // namespace Zadovov::zv_content_records_test
