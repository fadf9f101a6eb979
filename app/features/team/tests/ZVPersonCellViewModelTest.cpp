// ZVPersonCellViewModelTest.cpp — a member's row: status colours, name and initials, level and
// origin texts, the member of an answer as a user, and the cell filled from its view model.
#include <gtest/gtest.h>

#include <VizDS/VizDS.h>

#include <sdk/ui/Lists.h>

#include "TeamTestSupport.h"
#include "features/team/group/ZVPersonCellViewModel.h"
#include "features/team/group/ZVPersonTableViewCell.h"
#include "platform/rest/models/ZVSellerTelephone.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/DateHelper.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov::zv_person_cell_view_model_test {
namespace {

TEST(ZVPersonCellViewModel, StatusColourByInactiveCyclesThenByWord) {
    struct Case {
        std::optional<long long> cycles;
        std::optional<std::string> color;
        std::optional<std::string> expected;
    };
    // The number of cycles wins over the word: 2 with "RED" gives #f8c700, though "RED" alone
    // gives #df1931. A negative count is coloured like 4, not like 0. The word is matched with its
    // case, so "green" is not "GREEN" and falls to the middle colour. With neither value there is
    // no colour.
    const std::vector<Case> cases = {
        {0, std::nullopt, "#66b331"}, {2, "RED", "#f8c700"}, {3, std::nullopt, "#f8c700"}, {4, std::nullopt, "#df1931"},
        {-1, std::nullopt, "#df1931"}, {std::nullopt, "GREEN", "#66b331"}, {std::nullopt, "green", "#f8c700"},
        {std::nullopt, "RED", "#df1931"}, {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        ZVUser user(1);
        // Set only when the case has a number, because a missing count and a count of 0 are
        // different inputs: the first falls back to the word, the second is a colour of its own.
        if (c.cycles) user.inactiveCycles = ZVNumber(*c.cycles);
        user.color = c.color;
        EXPECT_EQ(ZVPersonCellViewModel(user).statusColorHex(), c.expected);
    }
}

TEST(ZVPersonCellViewModel, NamesAreCapitalisedAndInitialsKeepTheirCase) {
    // The rest of each word is lowered as well as its first letter raised, accents included:
    // "ÁLVAREZ" becomes "Álvarez".
    EXPECT_EQ(ZVPersonCellViewModel::capitalizedWords("maría josé ÁLVAREZ"), "María José Álvarez");
    // The first and the last word give the initials, so "josé" is left out. A single word gives
    // one letter, and outer spaces do not count as words.
    EXPECT_EQ(nameInitials("maría josé álvarez"), "má");
    EXPECT_EQ(nameInitials("  Ana  "), "A");
    EXPECT_EQ(nameInitials(""), "");
}

TEST(ZVPersonCellViewModel, LevelAndOriginTexts) {
    ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
    ZVUser user(1);
    // Only the end of the text is checked, not the label before the colon. A missing role is shown
    // as a dash, whereas a missing origin gives no text at all.
    EXPECT_NE(ZVPersonCellViewModel(user).levelText().find(": -"), std::string::npos);
    EXPECT_EQ(ZVPersonCellViewModel(user).originText(), std::nullopt);
    user.roleName = "Consultora";
    user.origin = "ZODOD";
    EXPECT_NE(ZVPersonCellViewModel(user).levelText().find(": Consultora"), std::string::npos);
    ASSERT_TRUE(ZVPersonCellViewModel(user).originText());
    EXPECT_NE(ZVPersonCellViewModel(user).originText()->find("ZODOD"), std::string::npos);
}

TEST(ZVPersonCellViewModel, OnlyACodeOfDigitsMakesAUser) {
    EXPECT_EQ(userFromGraphQLSeller(team_test::member("1001", "Ana"))->code, 1001);
    EXPECT_EQ(userFromGraphQLSeller(team_test::member("1001", "Ana"))->color, "GREEN");
    EXPECT_EQ(userFromGraphQLSeller(team_test::member("1001", "Ana"))->roleCode->int64Value(), 1);
    // None of these is a plain run of digits that fits the code: nothing, a letter, a sign, twenty
    // digits (more than a 64-bit integer holds) and a space in the middle. Each refuses the whole
    // member rather than making a user with a partial code.
    for (const char* id : {"", "A1", "-5", "99999999999999999999", "12 3"}) EXPECT_FALSE(userFromGraphQLSeller(team_test::member(id, "Ana")));
}

TEST(ZVPersonCellViewModel, ARowsRoleCodeIsAlwaysThereAndZeroWhenNoNumber) {
    struct Case {
        const char* roleCode;
        long long expected;
    };
    // A sign is accepted here, unlike in the member's own code. The text must be a number to its
    // end: "7a" gives 0, not 7.
    for (const Case c : {Case{"7", 7}, Case{"-3", -3}, Case{"", 0}, Case{"LNN", 0}, Case{"7a", 0}}) {
        SCOPED_TRACE(c.roleCode);
        const auto user = userFromGraphQLSeller(team_test::member("1001", "Ana", c.roleCode));
        // Both the user and her role code are checked before either is dereferenced, so a missing
        // one fails this case instead of crashing the run.
        ASSERT_TRUE(user && user->roleCode);
        EXPECT_EQ(user->roleCode->int64Value(), c.expected);
    }
}

TEST(ZVPersonCellViewModel, AMembersBirthdayIsReadAsADate) {
    auto member = team_test::member("1001", "Ana");
    EXPECT_FALSE(userFromGraphQLSeller(member)->birthday);
    member.birthday = "1990-03-14T10:20:30-05:00";
    ASSERT_TRUE(userFromGraphQLSeller(member)->birthday);
    // The expected date is read from the same text by toDate, so the offset of -05:00 is handled
    // alike on both sides and the result does not depend on the machine's time zone.
    EXPECT_EQ(userFromGraphQLSeller(member)->birthday, toDate("1990-03-14T10:20:30-05:00"));
    // Text that is no date leaves only the birthday unset; the member still becomes a user.
    member.birthday = "someday";
    EXPECT_FALSE(userFromGraphQLSeller(member)->birthday);
}

TEST(ZVPersonCellViewModel, AMembersTelephonesComeWithHerInOrder) {
    auto member = team_test::member("1001", "Ana");
    EXPECT_FALSE(userFromGraphQLSeller(member)->telephones);  // none answered: none known
    // Each entry is a number and its type. The list keeps this order although the types run 2,
    // then 1, so it is not sorted by type.
    member.telephones = {{"+54 9 11 5555 1001", 2}, {"4444 1001", 1}};
    const auto user = userFromGraphQLSeller(member);
    ASSERT_TRUE(user->telephones);
    ASSERT_EQ(user->telephones->size(), 2u);
    EXPECT_EQ((*user->telephones)[0].telephone, "+54 9 11 5555 1001");
    EXPECT_EQ((*user->telephones)[0].type, ZVNumber(2));
    EXPECT_EQ((*user->telephones)[1].telephone, "4444 1001");
}

TEST(ZVPersonTableViewCell, ShowsTheMemberAndFollowsHerTick) {
    ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
    ZVUser user(1234);
    user.name = "ana pérez";
    user.color = "RED";
    // The test keeps its own pointer to the view model so that it can tick the member after the
    // cell has been loaded.
    auto model = std::make_shared<ZVPersonCellViewModel>(user);
    auto cell = std::make_shared<ZVPersonTableViewCell>();
    cell->load(model);
    EXPECT_EQ(cell->labelName->text(), "Ana Pérez");
    EXPECT_EQ(cell->labelAvatar->text(), "ap");
    EXPECT_NE(cell->labelCode->text().find("1234"), std::string::npos);
    EXPECT_FALSE(cell->viewStatusColor->isHidden());
    EXPECT_TRUE(cell->labelOrigin->isHidden());  // the origin switch is off
    EXPECT_TRUE(cell->checkImageView->isHidden());
    // A tick takes two steps: the flag is set, then isSelectedChange() tells the loaded cell,
    // which shows its check mark without another load(). The flag has to come first, since the
    // cell shows the state it finds then.
    model->isSelected = true;
    model->isSelectedChange();
    EXPECT_FALSE(cell->checkImageView->isHidden());
    ASSERT_TRUE(cell->checkImageView->image());
    EXPECT_EQ(cell->checkImageView->image()->assetName, "check");
    // An image drawn as a template takes its colour from the tint, so the rendering mode and the
    // tint colour are both checked.
    EXPECT_EQ(cell->checkImageView->image()->renderingMode, sdk::Image::RenderingMode::alwaysTemplate);
    EXPECT_EQ(cell->checkImageView->tintColor(), VizDS::VizColors::primary());
    auto colourless = std::make_shared<ZVPersonCellViewModel>(ZVUser(5));
    // The same cell is loaded again, as happens when a list reuses its rows. User 5 has neither
    // cycles nor a colour word, so the status mark left visible by the first member must be hidden
    // again.
    cell->load(colourless);
    EXPECT_TRUE(cell->viewStatusColor->isHidden());
}

// Another area's list gets the member's row from its interface file and hands it the person.
TEST(ZVPersonTableViewCell, TheRowsInterfaceFileGivesOtherListsTheMembersRow) {
    ZVPersistencyCoordinator::save(sdk::PropertyValue("PERU"), ZVPersistencyKey::country);
    // Registers the interface file under its name first; the table then uses that one name both to
    // find the file and as the reuse identifier.
    ZVPersonTableViewCell::registerNib();
    sdk::TableView table({0, 0, 390, 400});
    table.registerNib(std::string(ZVPersonCellLoadable::nibName), std::string(ZVPersonCellLoadable::nibName));
    auto cell = table.dequeueReusableCell(std::string(ZVPersonCellLoadable::nibName), {0, 0});
    // The list knows the row only through the ZVPersonCellLoadable interface. The cast gives null
    // if the cell does not implement it, and the raw pointer stays valid because `cell` still owns
    // the row.
    auto* row = dynamic_cast<ZVPersonCellLoadable*>(cell.get());
    ASSERT_TRUE(row);
    ZVUser user(7001);
    user.name = "carmen huamán";
    user.color = "GREEN";
    row->loadPerson(user, false);
    row->setLabelTitleHeight(0);
    auto member = std::dynamic_pointer_cast<ZVPersonTableViewCell>(cell);
    ASSERT_TRUE(member);
    // The row keeps the person it was given: nothing else holds her.
    EXPECT_EQ(member->labelName->text(), "Carmen Huamán");
    EXPECT_EQ(member->labelAvatar->text(), "ch");
    EXPECT_FALSE(member->viewStatusColor->isHidden());
    // The height set above shows in the frames only after a layout, so the row gets a size and is
    // laid out before they are read. The title collapses to exactly 0 while the avatar keeps its
    // width.
    member->setFrame({0, 0, 390, 80});
    member->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(member->labelTitle->frame().height(), 0);
    EXPECT_GT(member->viewAvatarBackground->frame().width(), 0);
}

}  // namespace
}  // namespace Zadovov::zv_person_cell_view_model_test
