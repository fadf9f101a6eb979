// VizMenuIdTest.cpp — accepted side-menu identifiers and what a picked item opens.
#include <gtest/gtest.h>

#include "features/menu/VizMenuId.h"

namespace Zadovov::viz_menu_id_test {
namespace {

// Pins down how side-menu identifiers are parsed and what a picked entry turns into, as an option
// and as an item tree. This helper builds the records for the last two tests, deriving each title
// from the id, so "group" gets "group title". The tests go from raw text to identifier, then from
// a record to its option, and last from nested records to nested screens.
VizMenu::VizMenuInfo info(std::string id, VizMenu::VizMenuItemType type = VizMenu::VizMenuItemType::default_,
                          std::string contentUrl = "", std::vector<VizMenu::VizMenuInfo> subitems = {}) {
    VizMenu::VizMenuInfo record;
    record.id = std::move(id);
    record.title = record.id + " title";
    record.type = type;
    record.contentUrl = std::move(contentUrl);
    record.subitems = std::move(subitems);
    return record;
}

TEST(VizMenuId, ExactIdentifiers) {
    // Adding or removing an identifier changes this count, so it has to be updated together with
    // the list.
    EXPECT_EQ(vizMenuId::allCases().size(), 123u);
    // The round trip also catches two identifiers sharing one text, since the parser could return
    // only one of them.
    for (auto id : vizMenuId::allCases()) EXPECT_EQ(vizMenuId::fromRawValue(vizMenuId::rawValue(id)), id);
    EXPECT_EQ(vizMenuId::rawValue(vizMenuId::allCases().front()), "accounts");
    EXPECT_EQ(vizMenuId::rawValue(vizMenuId::allCases().back()), "enterate");
    // Matching is case-sensitive: "accounts" is accepted, "Accounts" is not.
    EXPECT_EQ(vizMenuId::fromRawValue("Accounts"), std::nullopt);
}

TEST(VizMenuId, OptionOfAPickedItem) {
    using O = ZVOptionType;
    using T = VizMenu::VizMenuItemType;
    struct Case {
        std::string_view name;
        VizMenu::VizMenuInfo record;
        O expected;
    };
    // Two rules are easy to miss here. The same id can give different options, as businessPlan is
    // growthOld with two children and growth with none. An id without a mapping, recognised or
    // not, falls back on the entry's type: "profile" is unknown by default, but as a prismicId
    // entry with "PAGE" it becomes that page.
    const Case cases[] = {
        {"business plan with children", info("businessPlan", T::default_, "", {info("a"), info("b")}),
         O::nativeOption(ZVNativeOption::growthOld)},
        {"business plan alone", info("businessPlan"), O::nativeOption(ZVNativeOption::growth)},
        {"digital space empty address", info("myDigitalSpace"), O::standardWebview(ZVStandardWebview::myDigitalSpace, "")},
        {"new order", info("newOrder", T::url, "https://n"), O::standardWebview(ZVStandardWebview::newOrder, "https://n")},
        {"summary", info("summary"), O::nativeOption(ZVNativeOption::metrics)},
        {"magazine", info("magazineDigital"), O::nativeOption(ZVNativeOption::duridi)},
        {"impersonate", info("impersonate"), O::nativeOption(ZVNativeOption::personate)},
        {"known without mapping", info("profile"), O::unknown()},
        {"known without mapping, page", info("profile", T::prismicId, "PAGE"), O::prismic("profile", "PAGE")},
        {"capitalised", info("Accounts"), O::unknown()},
        {"capitalised, page", info("Accounts", T::prismicId, "P"), O::prismic("Accounts", "P")},
    };
    for (const auto& c : cases) {
        // Names the failing row, since every row shares the one expectation below.
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(optionType(c.record), c.expected);
    }
}

TEST(VizMenuId, ItemTreeOfAPickedItem) {
    // Four levels deep, group > cycle > orders > faq, so the conversion has to recurse rather than
    // handle direct children only.
    auto record = info("group", VizMenu::VizMenuItemType::default_, "c",
                       {info("cycle", VizMenu::VizMenuItemType::default_, "", {info("orders", VizMenu::VizMenuItemType::default_, "", {info("faq")})})});
    auto item = menuItem(record);
    EXPECT_EQ(item->id, "group");
    EXPECT_EQ(item->title, "group title");
    EXPECT_EQ(item->url, "c");
    // The one content address "c" fills both url and prismicId, although the record's type is
    // default_.
    EXPECT_EQ(item->prismicId, "c");
    EXPECT_TRUE(item->profileCodes.empty());
    EXPECT_EQ(item->menuType, ZVMenuType::button);
    // ASSERT rather than EXPECT: a wrong size must stop the test before the indexing below reads
    // past the end.
    ASSERT_EQ(item->screens.size(), 1u);
    EXPECT_EQ(item->screens[0]->optionType, ZVOptionType::nativeOption(ZVNativeOption::cycle));
    ASSERT_EQ(item->screens[0]->screens.size(), 1u);
    ASSERT_EQ(item->screens[0]->screens[0]->screens.size(), 1u);
    EXPECT_EQ(item->screens[0]->screens[0]->screens[0]->optionType, ZVOptionType::nativeOption(ZVNativeOption::faqs));
}

}  // namespace
}  // namespace Zadovov::viz_menu_id_test
