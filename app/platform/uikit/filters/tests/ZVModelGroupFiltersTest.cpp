// ZVModelGroupFiltersTest.cpp — numeric keys, the walking order and what the models refuse.
#include <gtest/gtest.h>

#include "platform/uikit/filters/ZVModelGroupFilters.h"

namespace Zadovov::zv_model_group_filters_test {
namespace {

// Checks how the filter models are built from JSON and walked afterwards. Each test parses a
// literal, hands it to a fromDictionary factory and reads the result through its map, its
// subscript or an iterator whose next() ends with an empty value. The parse helper turns
// exceptions off, so malformed text gives a discarded value instead of a throw, and the last check
// of the second test relies on that.
nlohmann::json parse(const char* text) { return nlohmann::json::parse(text, nullptr, false); }

TEST(ZVModelFilters, NumericKeysInNumericOrder) {
    // "01" is read as 1, "abc" is dropped because it is no number, and "3" because its value is no
    // object. Entry 4 stays, but its numeric name is left unset.
    auto filters = ZVModelFilters::fromDictionary(
        parse(R"({"10": {"name": "Diez"}, "2": {"name": "Dos"}, "01": {"name": "Uno"}, "abc": {"name": "x"},
                  "": {"name": "y"}, "3": "not an object", "4": {"name": 4}})"));
    // Sorted as text, 10 would come before 2.
    EXPECT_EQ(filters->allFilters(), (std::vector<std::int64_t>{1, 2, 4, 10}));
    EXPECT_EQ((*filters)[1]->name, "Uno");
    EXPECT_FALSE((*filters)[4]->name.has_value());
    EXPECT_EQ((*filters)[99], nullptr);
    auto it = filters->makeIterator();
    std::vector<std::int64_t> walked;
    while (auto pair = it.next()) walked.push_back(pair->first);
    EXPECT_EQ(walked, (std::vector<std::int64_t>{1, 2, 4, 10}));
    EXPECT_TRUE(ZVModelFilters().allFilters().empty());
}

TEST(ZVModelGroupFilters, FunctionBeforeSituationAndOnlyTheTwoKinds) {
    auto groups = ZVModelGroupFilters::fromDictionary(
        parse(R"({"situation": {"1": {"name": "Activa"}}, "function": {"1": {"name": "Líder"}}, "other": {"1": {}},
                  "function2": 3})"));
    ASSERT_EQ(groups->map.size(), 2u);
    auto it = groups->makeIterator();
    auto first = it.next();
    auto second = it.next();
    ASSERT_TRUE(first && second);
    // The input names situation first, so this order comes from the walk and not from the text.
    EXPECT_EQ(first->first, ZVModelGroupFilterType::function);
    EXPECT_EQ(second->first, ZVModelGroupFilterType::situation);
    EXPECT_FALSE(it.next().has_value());
    EXPECT_EQ((*second->second)[1]->name, "Activa");
    EXPECT_FALSE(groupFilterTypeFromRawValue("Situation").has_value());
    auto empty = ZVModelGroupFilters::fromDictionary(parse("{}"));
    auto none = empty->makeIterator();
    EXPECT_FALSE(none.next().has_value());
    EXPECT_TRUE(ZVModelGroupFilters::fromDictionary(parse("not json"))->map.empty());
}

}  // namespace
}  // namespace Zadovov::zv_model_group_filters_test
