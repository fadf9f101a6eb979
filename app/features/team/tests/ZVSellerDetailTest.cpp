// ZVSellerDetailTest.cpp — a seller's detail line with its option buttons, and the sellers
// filter record copied by value.
#include <gtest/gtest.h>

#include "features/team/group/ZVSellerDetailInfoTableViewCell.h"
#include "features/team/group/ZVSellerRequestFilter.h"

namespace Zadovov::zv_seller_detail_test {
namespace {

TEST(ZVSellerDetailInfoTableViewCell, ShowsTheFirstTwoOptionsAndHidesThemWhileEditing) {
    std::vector<std::string> pressed;
    auto option = [&](std::string name, bool enabled) {
        ZVOptionAction a;
        a.title = name;
        a.image = sdk::Image::named("ic-" + name);
        a.isEnable = enabled;
        // The handler is passed the action it belongs to and records that action's title, so the
        // list shows which option ran and in what order.
        a.handler = [&pressed](const ZVOptionAction& self) { pressed.push_back(*self.title); };
        return a;
    };
    auto cell = std::make_shared<ZVSellerDetailInfoTableViewCell>();
    // Three options are given but the cell has room for two, so "mail" never gets a button.
    cell->setup(ZVSellerDetailInfoCellViewModel("11 5555 0001", "Teléfono", {option("call", true), option("sms", false), option("mail", true)}));
    cell->setEditing(false, false);
    // The container's width follows the options shown: 110 for two, 60 for one and 0 while
    // editing.
    EXPECT_EQ(cell->constraintWidthOptionContainer, 110);
    EXPECT_FALSE(cell->viewSecondOption->isHidden());
    EXPECT_FALSE(cell->buttonSecondOption->isEnabled());  // disabled keeps its image
    cell->buttonFirstOptionPressed();
    // Calls the press method directly, so the handler of "sms" runs although its button is
    // disabled.
    cell->buttonSecondOptionPressed();
    EXPECT_EQ(pressed, (std::vector<std::string>{"call", "sms"}));
    cell->setEditing(true, false);
    EXPECT_EQ(cell->constraintWidthOptionContainer, 0);
    EXPECT_TRUE(cell->viewFirstOption->isHidden());
    // The model is shortened in place; the cell takes this up only when setEditing lays the
    // options out again.
    cell->optionModel->actions.resize(1);
    cell->setEditing(false, false);
    EXPECT_EQ(cell->constraintWidthOptionContainer, 60);
    EXPECT_TRUE(cell->viewSecondOption->isHidden());
    cell->prepareForReuse();
    EXPECT_EQ(cell->labelTitle->text(), "");
    EXPECT_EQ(cell->labelSubtitle->text(), "");
}

TEST(ZVSellerRequestFilter, ACopyChangesAlone) {
    ZVSellerRequestFilter first;
    first.page = 1;
    first.roleCodes = {1, 2};
    auto copy = first;
    copy.page = 2;
    EXPECT_EQ(first.page, 1);
    // Only the page differs, 1 against 2, and setting it back makes the two records equal again.
    EXPECT_FALSE(copy == first);
    copy.page = 1;
    EXPECT_TRUE(copy == first);
}

}  // namespace
}  // namespace Zadovov::zv_seller_detail_test
