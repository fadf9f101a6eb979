// ZVFilterTest.cpp — stored documents into filters and options, summaries, copies, time ranges,
// and the document-database reader against the local back end.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "platform/uikit/DateHelper.h"
#include "platform/uikit/filters/ZVFilter.h"
#include "platform/uikit/filters/ZVFilterSources.h"
#include "FilterTestSupport.h"

namespace Zadovov::zv_filter_test {
namespace {

using sdk::docdb::DocumentData;

// Turns stored document maps into filters and options, checks what a selection yields (summary,
// copy, date range), then reads stored definitions through the client from the local back end. The
// two builders below make the in-memory filters, and the client tests take their data from
// LocalDocumentDatabase. Client answers arrive on the main queue, so those tests pump it until a
// captured local is filled. Country and profile live in shared user defaults, so a test that
// depends on them stores them before it starts.
std::shared_ptr<ZVDetailFilter> option(const std::string& name, bool selected = false) {
    return std::make_shared<ZVDetailFilter>(name, 0, std::nullopt, std::nullopt, selected);
}

// Name, path and backend parameter are fixed; a test varies only the kind, the options and the
// screen. The two false arguments are sendUserCode and the filter's own selected flag, so any
// selection starts out in the options.
std::shared_ptr<ZVFilter> filterOf(ZVFilterCellType type, std::vector<std::shared_ptr<DetailFilter>> options,
                                   ZVFilterScreen screen = ZVFilterScreen::orders) {
    return std::make_shared<ZVFilter>("Estado", 1, std::nullopt, false, false, "status", "status", type,
                                      std::move(options), screen);
}

TEST(ZVDetailFilter, TheCodeFieldIsReadAsTextOrAsNumber) {
    // The stored kind of "code" decides where it lands: the number 7 fills codeInt and leaves
    // code() empty, while the text "7" does the reverse. Neither is converted into the other.
    auto numeric = ZVDetailFilter::fromDocument(DocumentData{{"code", 7}, {"name", "Siete"}, {"order", 3}});
    EXPECT_EQ(numeric->codeInt, 7);
    EXPECT_FALSE(numeric->code().has_value());
    EXPECT_EQ(numeric->name(), "Siete");
    EXPECT_EQ(numeric->order, 3);
    auto text = ZVDetailFilter::fromDocument(DocumentData{{"code", "7"}, {"time", "week"}});
    EXPECT_EQ(text->code(), "7");
    EXPECT_FALSE(text->codeInt.has_value());
    EXPECT_EQ(text->detailCellType, ZVDefailFilterCellType::timeWeek);
    // Wrong kinds fall back field by field instead of failing the whole option: the number 5 gives
    // an empty name and the unknown time "year" gives other. One number inside "codes" is enough
    // to leave the map out.
    auto odd = ZVDetailFilter::fromDocument(DocumentData{{"name", 5}, {"time", "year"}, {"codes", DocumentData{{"a", 1}}}});
    EXPECT_EQ(odd->name(), "");
    EXPECT_EQ(odd->detailCellType, ZVDefailFilterCellType::other);
    EXPECT_FALSE(odd->codes.has_value());
    EXPECT_FALSE(odd->isSelected());
    EXPECT_FALSE(odd->field().has_value());
}

TEST(ZVFilter, DocumentFieldsTakeDefaultsWhenMissingOrMistyped) {
    // "switch" is not a known kind and becomes singleOption, and the text "yes" does not count as
    // true for sendUserCode.
    auto f = ZVFilter::fromDocument(DocumentData{{"type", "switch"}, {"path", "kind"}, {"sendUserCode", "yes"}},
                                    ZVFilterScreen::group);
    EXPECT_EQ(f->cellType(), ZVFilterCellType::singleOption);
    EXPECT_EQ(f->path, "kind");
    EXPECT_FALSE(f->sendUserCode);
    EXPECT_EQ(f->screen(), ZVFilterScreen::group);
    EXPECT_TRUE(f->options().empty());
    // A filter without options still has one untitled section, so sections()[0] exists before
    // anything is loaded.
    ASSERT_EQ(f->sections().size(), 1u);
    EXPECT_EQ(f->sections()[0]->title, "");
    EXPECT_FALSE(f->isSelected());
}

TEST(Filter, SelectionSummaryAndHasSelection) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    auto multiple = filterOf(ZVFilterCellType::multipleOption, {option("A"), option("B", true), option("C", true)});
    // Selected option names are joined in option order, and the unselected "A" is skipped.
    EXPECT_EQ(multiple->selectionSummary(), "B, C");
    EXPECT_TRUE(multiple->hasSelection());
    auto none = filterOf(ZVFilterCellType::multipleOption, {option("A")});
    EXPECT_EQ(none->selectionSummary(), "Todos");
    EXPECT_FALSE(none->hasSelection());
    auto installments = filterOf(ZVFilterCellType::multipleOption, {option("A")}, ZVFilterScreen::installments);
    EXPECT_EQ(installments->selectionSummary(), "Todas las cuotas");
    // A switch has no options, so hasSelection() rests on its own flag. The summary stays empty
    // whether it is on or off.
    auto toggle = filterOf(ZVFilterCellType::switchOption, {});
    EXPECT_EQ(toggle->selectionSummary(), "");
    EXPECT_FALSE(toggle->hasSelection());
    toggle->setSelected(true);
    EXPECT_EQ(toggle->selectionSummary(), "");
    EXPECT_TRUE(toggle->hasSelection());
}

TEST(ZVFilter, ACopyIsDeepAndSelectedWhenTheSourceRestricts) {
    auto source = filterOf(ZVFilterCellType::singleOption, {option("A", true), option("B")});
    source->code = "x";
    // The source now has two sections. The copy does not take them over and starts again with one.
    source->sections().push_back(std::make_shared<ZVMenuSection>("Otra", std::vector<std::shared_ptr<DetailFilter>>{}));
    auto copy = std::dynamic_pointer_cast<ZVFilter>(source->copy());
    ASSERT_NE(copy, nullptr);
    // The source's own flag is off although option "A" is selected. Copying derives the flag from
    // that selection, so source and copy differ here.
    EXPECT_FALSE(source->isSelected());
    EXPECT_TRUE(copy->isSelected());
    EXPECT_EQ(copy->code, "x");
    EXPECT_EQ(copy->sections().size(), 1u);
    // The options are copied too, so clearing "A" in the copy must leave the source's "A"
    // selected.
    copy->options()[0]->setIsSelected(false);
    EXPECT_TRUE(source->options()[0]->isSelected());

    // The reseller option's copy must also keep field, ordering and code, besides the name and the
    // selection.
    ZVCampaignsResellersDetailFilter reseller("Todos", true, false, "f", "o", "c");
    auto r = reseller.copy();
    EXPECT_EQ(r->name(), "Todos");
    EXPECT_EQ(r->field(), "f");
    EXPECT_EQ(r->ordering(), "o");
    EXPECT_EQ(r->code(), "c");
    EXPECT_TRUE(r->isSelected());
}

TEST(ZVDetailFilter, DateRangesOfTheTimeOptions) {
    // Wednesday 2024-03-13 10:15:30 UTC.
    const sdk::Date now{1710324930};
    // The clock is held at the instant above, so the range ends can be compared to the second.
    sdk::test::ScopedManualClock clock(now);
    auto make = [](ZVDefailFilterCellType t) {
        return ZVDetailFilter("x", 0, std::nullopt, std::nullopt, false, false, std::nullopt, t);
    };
    EXPECT_FALSE(make(ZVDefailFilterCellType::other).dateRange().has_value());
    auto day = make(ZVDefailFilterCellType::timeDay).dateRange();
    ASSERT_TRUE(day.has_value());
    // The day range does not stretch to midnight: both ends are the current instant.
    EXPECT_EQ(day->first, now);
    EXPECT_EQ(day->second, now);
    auto week = make(ZVDefailFilterCellType::timeWeek).dateRange();
    // The week runs from Sunday to Saturday. From Wednesday the 13th that gives the 10th to the
    // 16th, with the time of day kept at 10:15:30.
    EXPECT_EQ(week->first, toDateGMT("2024-03-10T10:15:30Z"));
    EXPECT_EQ(week->second, toDateGMT("2024-03-16T10:15:30Z"));
    auto month = make(ZVDefailFilterCellType::timeMonth).dateRange();
    // For the month, hour and minute are set to 00:00 and 23:59, but the seconds of the current
    // time stay, hence :30 at both ends.
    EXPECT_EQ(month->first, toDateGMT("2024-03-01T00:00:30Z"));
    EXPECT_EQ(month->second, toDateGMT("2024-03-31T23:59:30Z"));
}

TEST(ZVFilterDocumentDatabaseClient, PathsFollowTheStoredCountryAndProfile) {
    test::ScopedTextBundle bundle;
    test::storeCountry("chile");
    sdk::UserDefaults::standard().set(sdk::PropertyValue("lider"), "profile");
    EXPECT_EQ(ZVFilterDocumentDatabaseClient::screenFiltersPath(ZVFilterScreen::orders),
              "countries/chile/profiles/LIDER/screens/orders/filters");
    // The profile becomes one segment of the document path, in upper case. A value with path
    // characters is replaced by "none", the same as a profile that is not stored.
    sdk::UserDefaults::standard().set(sdk::PropertyValue("../admin"), "profile");
    EXPECT_EQ(ZVFilterDocumentDatabaseClient::profileDocument(), "none");
    sdk::UserDefaults::standard().removeObject("profile");
    EXPECT_EQ(ZVFilterDocumentDatabaseClient::profileDocument(), "none");
}

TEST(ZVFilterDocumentDatabaseClient, ReadsTheScreensFiltersInOrderWithTheirIdentifiersAsPaths) {
    test::LocalDocumentDatabase db;
    std::optional<std::vector<std::shared_ptr<ZVFilter>>> filters;
    db.client->fetchScreenFilters(ZVFilterScreen::orders, [&](auto list, auto error) {
        EXPECT_FALSE(error.has_value());
        filters = std::move(list);
    });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return filters.has_value(); }));
    // All five stored filters come back, "Mis pedidos" among them; leaving that one out is the
    // list view model's work, not the client's.
    ASSERT_EQ(filters->size(), 5u);
    EXPECT_EQ((*filters)[0]->name(), "Estado");
    EXPECT_EQ((*filters)[0]->cellType(), ZVFilterCellType::multipleOption);
    EXPECT_EQ((*filters)[1]->path, "period");
    EXPECT_TRUE((*filters)[1]->sendUserCode);
    EXPECT_EQ((*filters)[3]->code, "own");
    EXPECT_EQ((*filters)[4]->path, "kind");  // the stored "path" gives way to the identifier
    EXPECT_EQ((*filters)[4]->cellType(), ZVFilterCellType::singleOption);
    // The stored backendParameter is the number 12, which is not text, so the field stays empty.
    EXPECT_EQ((*filters)[4]->backendParameter, "");

    std::optional<std::vector<std::shared_ptr<ZVDetailFilter>>> options;
    db.client->fetchFilterOptions(*(*filters)[0], ZVFilterScreen::orders, [&](auto list, auto) { options = list; });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return options.has_value(); }));
    // The option with the text code "311" is still in the list here; the detail view model drops
    // it later.
    ASSERT_EQ(options->size(), 5u);
    EXPECT_EQ((*options)[0]->name(), "Abierto");
    EXPECT_EQ((*options)[4]->codeInt, 311);
    EXPECT_EQ((*options)[4]->codes, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
}

TEST(ZVFilterDocumentDatabaseClient, FailuresAndMissingScreensAnswerOnceWithAnEmptyList) {
    test::LocalDocumentDatabase db;
    // The count runs on over both requests, so the first wait ends at 1 and the second at 2.
    int answers = 0;
    std::optional<sdk::Error> lastError;
    // Without a screen there is no filter list to read, and the caller still gets its answer: an
    // empty list with an error.
    db.client->fetchScreenFilters(std::nullopt, [&](auto list, auto error) {
        ++answers;
        EXPECT_TRUE(list.empty());
        lastError = error;
    });
    sdk::test::runMainQueueUntil([&] { return answers == 1; });
    EXPECT_TRUE(lastError.has_value());

    // A database nobody listens on.
    auto unreachable = std::make_shared<ZVFilterDocumentDatabaseClient>(sdk::docdb::Firestore::make("http://127.0.0.1:1"));
    unreachable->fetchScreenFilters(ZVFilterScreen::orders, [&](auto list, auto error) {
        ++answers;
        EXPECT_TRUE(list.empty());
        lastError = error;
    });
    sdk::test::runMainQueueUntil([&] { return answers == 2; });
    ASSERT_TRUE(lastError.has_value());
    EXPECT_EQ(lastError->code, sdk::docdb::ErrorCode::unavailable);
}

}  // namespace
}  // namespace Zadovov::zv_filter_test
