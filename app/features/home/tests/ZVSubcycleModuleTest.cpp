// ZVSubcycleModuleTest.cpp — the subcycle card's texts from the dates the back end sends, and the
// screen showing them.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Constraints.h>

#include "features/home/ZVSubcycleModule.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov::zv_subcycle_module_test {
namespace {

// Takes the subcycle card from date strings to finished texts, then to label contents and laid-out
// frames. Before each test the fixture stores "argentina" as the country, the same one the tests
// pass to localized, so the expected words and the card's words come from one translation. The
// view model must be given its subcycle and configured before its texts are read, and the screen
// tests hand that model over before the view loads.
class ZVSubcycleModuleTest : public ::testing::Test {
protected:
    void SetUp() override { sdk::UserDefaults::standard().set(std::string("argentina"), "country"); }
    // The defaults are shared by the whole process, so a country left behind would reach tests run
    // after this one.
    void TearDown() override { sdk::UserDefaults::standard().removeObject("country"); }
    // A new model for each call, so no text can be left from an earlier case. The id text comes
    // first in the pair, the dates second.
    static std::pair<std::string, std::string> configured(Subcycle subcycle) {
        ZVSubcycleModuleViewModel model;
        model.subcycle = std::move(subcycle);
        model.configure();
        return {model.subcycleIDText(), model.dateText()};
    }
};

TEST_F(ZVSubcycleModuleTest, TheDatesReadInAnyAcceptedFormatAndJoinWithTheTranslatedWord) {
    const std::string through = localized(ZVSubcycleModuleViewModel::throughKey, ZVCountryType::argentina);
    const std::string word = localized(ZVSubcycleModuleViewModel::subcycleTextKey, ZVCountryType::argentina);
    struct Case {
        std::string_view name;
        std::string start, end;
    };
    // Three shapes of the same two days, so one expected text serves them all: 2021-03-01 reads as
    // 01/03/21. In the zoned case, 10:00 at offset zero is still the same day from ten hours
    // behind to just under fourteen ahead.
    const Case cases[] = {
        {"with seconds", "2021-03-01T00:00:00", "2021-03-14T00:00:00"},
        {"with a zone", "2021-03-01T10:00:00+00:00", "2021-03-14T10:00:00+00:00"},
        {"with a space", "2021-03-01 10:00:00", "2021-03-14 10:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [id, dates] = configured({"2", c.start, c.end});
        EXPECT_EQ(dates, "01/03/21" + through + "14/03/21");
        EXPECT_EQ(id, word + "2");  // glued: the translation carries its own space
    }
}

TEST_F(ZVSubcycleModuleTest, AnUnreadableDateOrNoSubcycleLeavesTheTextsAsTheyWere) {
    // One unreadable date stops the whole update: the start and the id "2" are good, yet both
    // texts stay empty.
    EXPECT_EQ(configured({"2", "2021-03-01T00:00:00", "14 de marzo"}), (std::pair<std::string, std::string>{}));
    ZVSubcycleModuleViewModel model;
    model.configure();
    EXPECT_EQ(model.dateText(), "");

    model.subcycle = Subcycle{"1", "2021-03-01T00:00:00", "2021-03-14T00:00:00"};
    model.configure();
    const std::string first = model.dateText();
    // Now the start is the bad one, on a model that already has texts. The dates of subcycle 1
    // must stay as they were, neither cleared nor half replaced.
    model.subcycle = Subcycle{"2", "bogus", "2021-03-14T00:00:00"};
    model.configure();
    EXPECT_EQ(model.dateText(), first);
}

TEST_F(ZVSubcycleModuleTest, TheScreenShowsTheViewModelsTexts) {
    auto model = std::make_shared<ZVSubcycleModuleViewModel>();
    model->subcycle = Subcycle{"3", "2021-03-01T00:00:00", "2021-03-14T00:00:00"};
    model->configure();
    auto screen = std::make_shared<ZVSubcycleModuleViewController>();
    screen->viewModel = model;
    screen->loadViewIfNeeded();
    EXPECT_EQ(screen->view(), screen->moduleView());
    // The word and the id, then the two dates in the short form around the joining word.
    const std::string word = localized(ZVSubcycleModuleViewModel::subcycleTextKey, ZVCountryType::argentina);
    const std::string through = localized(ZVSubcycleModuleViewModel::throughKey, ZVCountryType::argentina);
    EXPECT_EQ(screen->moduleView()->subcycleLabel->text(), word + "3");
    EXPECT_EQ(screen->moduleView()->dateLabel->text(), "01/03/21" + through + "14/03/21");
    EXPECT_TRUE(screen->moduleView()->dateLabel->adjustsFontSizeToFitWidth);

    // With no view model the view must still load, its date label empty.
    auto empty = std::make_shared<ZVSubcycleModuleViewController>();
    empty->loadViewIfNeeded();
    EXPECT_EQ(empty->moduleView()->dateLabel->text(), "");
}

// Embedded in a host's slot of the profile's width and height, the card keeps its insets and
// both lines stand inside it, one under the other.
TEST_F(ZVSubcycleModuleTest, TheCardFillsItsHostsSlotWithBothLinesInside) {
    auto model = std::make_shared<ZVSubcycleModuleViewModel>();
    model->subcycle = Subcycle{"1001", "2024-05-08T03:00:00Z", "2024-05-14T03:00:00Z"};
    model->configure();
    auto screen = std::make_shared<ZVSubcycleModuleViewController>();
    screen->viewModel = model;
    auto slot = std::make_shared<sdk::View>(sdk::Rect{0, 0, 375, 70});
    auto view = screen->view();
    // Turned off so that the four edge constraints alone decide the card's frame.
    view->translatesAutoresizingMaskIntoConstraints = false;
    slot->addSubview(view);
    sdk::Constraint::activate({view->topAnchor().constraintEqualTo(slot->topAnchor()),
                               view->leadingAnchor().constraintEqualTo(slot->leadingAnchor()),
                               view->trailingAnchor().constraintEqualTo(slot->trailingAnchor()),
                               view->bottomAnchor().constraintEqualTo(slot->bottomAnchor())});
    // The frames below are results of this layout pass; read earlier, they would not yet reflect
    // the constraints.
    slot->layoutIfNeeded();
    const auto& module = *screen->moduleView();
    const auto card = module.containerView->frame();
    EXPECT_EQ(card.x(), ZVSubcycleModuleView::cardInsetSide);
    EXPECT_EQ(card.y(), ZVSubcycleModuleView::cardInsetTop);
    EXPECT_EQ(card.width(), 375 - 2 * ZVSubcycleModuleView::cardInsetSide);
    EXPECT_EQ(card.height(), 70 - ZVSubcycleModuleView::cardInsetTop - ZVSubcycleModuleView::cardInsetBottom);
    const auto id = module.subcycleLabel->frame();
    const auto dates = module.dateLabel->frame();
    EXPECT_GT(id.height(), 0);
    EXPECT_GT(dates.height(), 0);
    EXPECT_EQ(id.x(), ZVSubcycleModuleView::textInsetSide);
    EXPECT_EQ(id.width(), card.width() - 2 * ZVSubcycleModuleView::textInsetSide);
    EXPECT_GE(dates.minY(), id.maxY());
    // The labels' frames are in the card's own coordinates, so the lower limit is the card's
    // height and not its maxY.
    EXPECT_LE(dates.maxY(), card.height());
}

}  // namespace
}  // namespace Zadovov::zv_subcycle_module_test
