// ZVGrowthPathCellViewModelTest.cpp — a carousel card's current-level rule, texts and colours.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>

#include "features/growth/ZVGrowthPathCellViewModel.h"

namespace Zadovov::zv_growth_path_cell_view_model_test {
namespace {

// Fills in the id and the title and leaves the other fields at their defaults; the card gets its
// points text as a separate argument.
ZVLevelBenefits level(std::string id, std::string title) {
    ZVLevelBenefits l;
    l.id = std::move(id);
    l.title = std::move(title);
    return l;
}

TEST(ZVGrowthPathCellViewModel, TheCurrentCardIsFoundWithoutRegardToCaseAndReadsTheCurrentLevelText) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    struct Case {
        const char* id;
        const char* current;
        bool isCurrent;
        const char* status;
    };
    // The two ids are compared without regard to case, so "BRONCE" matches "bronce". For "oro" the
    // status is the points text passed in, "300", unchanged. Two empty ids also count as a match.
    const Case cases[] = {{"BRONCE", "bronce", true, "Tu nivel actual"}, {"oro", "bronce", false, "300"}, {"", "", true, "Tu nivel actual"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.id);
        ZVGrowthPathCellViewModel card(level(k.id, "Bronce"), k.current, "300");
        EXPECT_EQ(card.isCurrentLevel(), k.isCurrent);
        EXPECT_EQ(card.statusText(), k.status);
        EXPECT_EQ(card.levelTitle(), "Bronce");
    }
}

TEST(ZVGrowthPathCellViewModel, AnUnknownLevelIdIsPaintedAsUndetermined) {
    // "rubi" matches no known level and gives undetermined, while "DIAMANTE" in capitals still
    // gives diamond, so this lookup ignores case as well.
    EXPECT_EQ(ZVGrowthPathCellViewModel(level("rubi", ""), "", "").levelType(), ZVUserLevelType::undetermined);
    EXPECT_EQ(ZVGrowthPathCellViewModel(level("DIAMANTE", ""), "", "").levelType(), ZVUserLevelType::diamond);
}

}  // namespace
}  // namespace Zadovov::zv_growth_path_cell_view_model_test
