// ZVInstallmentsRequestStrategyTest.cpp — the installments request's parameters from the custom
// properties and the chosen filters.
#include <gtest/gtest.h>

#include "features/payments/bills/ZVInstallmentsRequestStrategy.h"

namespace ZadovovTest::zv_installments_request_strategy_test {
namespace {

using Zadovov::DetailFilter;
using Zadovov::Filter;
using Zadovov::ZVDetailFilter;
using Zadovov::ZVFilter;
using Zadovov::ZVFilterCellType;
using Zadovov::ZVFilterScreen;
using Zadovov::payments::ZVInstallmentsRequestStrategy;
using Json = Zadovov::ZVParameters;

// Builds one choice of a filter. The label and the id are fixed because these tests vary just the
// code, the selection and the option's own key and value pairs.
std::shared_ptr<ZVDetailFilter> option(std::optional<std::string> code, bool selected,
                                       std::optional<std::map<std::string, std::string>> codes = std::nullopt) {
    return std::make_shared<ZVDetailFilter>("o", 0, std::move(code), std::move(codes), selected);
}

// Here the selection lives in the options, so the filter's own code and flag stay unset. The
// backend name becomes the key under which the chosen codes are sent.
std::shared_ptr<Filter> multiple(std::string backend, std::vector<std::shared_ptr<DetailFilter>> options) {
    return std::make_shared<ZVFilter>("state", 0, std::nullopt, false, false, std::move(backend), "p",
                                      ZVFilterCellType::multipleOption, std::move(options), ZVFilterScreen::installments);
}

// The opposite of multiple(): the code and the selection sit on the filter itself and its option
// list is empty.
std::shared_ptr<Filter> toggle(std::string backend, std::optional<std::string> code, bool selected) {
    return std::make_shared<ZVFilter>("mine", 0, std::move(code), false, selected, std::move(backend), "p",
                                      ZVFilterCellType::switchOption, std::vector<std::shared_ptr<DetailFilter>>{},
                                      ZVFilterScreen::installments);
}

TEST(ZVInstallmentsRequestStrategy, ANewStrategyAsksForEveryoneSortedByNumber) {
    ZVInstallmentsRequestStrategy strategy;
    EXPECT_EQ(strategy.screen(), ZVFilterScreen::installments);
    // The whole object is compared, so this also proves that no page or page size is sent before
    // an update supplies them.
    EXPECT_EQ(strategy.parameters(), (Json{{"representativeCode", "0"}, {"sortOptions", "number desc"}}));
}

TEST(ZVInstallmentsRequestStrategy, UpdateReadsTheConsultantAndThePaging) {
    struct Case {
        const char* name;
        Json properties;
        Json expected;
    };
    // Numbers leave as text, so page 3 becomes "3". The code is accepted as an integer or as
    // digits in text, whereas the page must be an integer. A code such as "12a" falls back to "0".
    const Case cases[] = {
        {"integers", {{"userCode", 42}, {"page", 3}, {"pageSize", 15}},
         {{"pageSize", "15"}, {"page", "3"}, {"representativeCode", "42"}, {"sortOptions", "number desc"}}},
        // The bills list writes the code as text: it is still the consultant's code.
        {"code as text", {{"userCode", "1001"}, {"page", 1}, {"pageSize", 15}},
         {{"pageSize", "15"}, {"page", "1"}, {"representativeCode", "1001"}, {"sortOptions", "number desc"}}},
        {"page as text is left out", {{"userCode", 42}, {"page", "3"}},
         {{"representativeCode", "42"}, {"sortOptions", "number desc"}}},
        {"code that is no number", {{"userCode", "12a"}}, {{"representativeCode", "0"}, {"sortOptions", "number desc"}}},
        {"empty", Json::object(), {{"representativeCode", "0"}, {"sortOptions", "number desc"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZVInstallmentsRequestStrategy strategy;
        // Fills in other values first, so anything that survives the second update would show. The
        // cases without a page expect none, not 9: an update replaces the earlier values and
        // doesn't merge with them.
        strategy.update(Json{{"userCode", 7}, {"page", 9}, {"pageSize", 9}});
        strategy.update(c.properties);
        EXPECT_EQ(strategy.parameters(), c.expected);
    }
}

TEST(ZVInstallmentsRequestStrategy, ActiveFiltersAddTheirCodesInOrder) {
    ZVInstallmentsRequestStrategy strategy;
    // Taken before any filter is involved, so each case below states just what its filters add.
    const auto base = strategy.parameters();
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<Filter>> filters;
        Json added;
    };
    // A chosen code is sent in a list even when it's alone. An option with its own pairs sends
    // those instead of its code: from and to appear, while "A" and the "state" key don't.
    const Case cases[] = {
        {"a switch that is on", {toggle("mine", "M", true)}, {{"mine", {"M"}}}},
        {"a switch that is off", {toggle("mine", "M", false)}, Json::object()},
        {"a switch without a code", {toggle("mine", std::nullopt, true)}, Json::object()},
        {"two chosen options", {multiple("state", {option("A", true), option("X", false), option("B", true)})},
         {{"state", {"A", "B"}}}},
        {"the code 0 adds nothing", {multiple("state", {option("0", true)})}, Json::object()},
        {"an option's own pairs",
         {multiple("state", {option("A", true, std::map<std::string, std::string>{{"from", "1"}, {"to", "2"}})})},
         {{"from", "1"}, {"to", "2"}}},
        {"after the sort", {multiple("sortOptions", {option("date asc", true)})}, {{"sortOptions", {"number desc", "date asc"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json expected = base;
        // Assignment replaces a key the base already has. That matters for the sort case, where
        // the single text "number desc" becomes a list with "date asc" after it.
        for (const auto& [k, v] : c.added.items()) expected[k] = v;
        EXPECT_EQ(strategy.parameters(c.filters), expected);
    }
    // The request filter's entry point reads the definitions held by the strategy.
    strategy.filterDefinitions = {toggle("mine", "M", true)};
    Json expected = base;
    expected["mine"] = {"M"};
    // The empty optional selects the overload that takes no filter list. It must give the same
    // result as passing the switch directly, {"mine": ["M"]} on top of the base.
    EXPECT_EQ(strategy.parameters(std::optional<Json>{}), expected);
}

}  // namespace
}  // namespace ZadovovTest::zv_installments_request_strategy_test
