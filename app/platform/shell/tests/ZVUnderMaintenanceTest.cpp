// ZVUnderMaintenanceTest.cpp — the maintenance card: its texts per country, its layout and its
// look, also when its view model is gone.
#include <gtest/gtest.h>

#include <sdk/ui/Constraints.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>

#include "ShellTestSupport.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVUnderMaintenance.h"

namespace Zadovov::zv_under_maintenance_test {
namespace {

// Writes the same two keys into a country table and a language table with different texts, so the
// text a view model shows tells which table it came from.
struct MaintenanceFixture : ::testing::Test {
    MaintenanceFixture() {
        bundle.writeCountryTable("CL", {{"calculator-maintenance.title", "Calculadora en mantención"},
                                        {"calculator-maintenance.subTitle", "Vuelve pronto"}});
        bundle.writeLanguageTable("es", {{"calculator-maintenance.title", "En mantenimiento"},
                                         {"calculator-maintenance.subTitle", "Vuelve más tarde"}});
    }
    ZadovovTest::ScopedMainBundle bundle;
};

TEST_F(MaintenanceFixture, TextsComeFromTheStoredCountrysTable) {
    // The country is saved before the view model is built, so the model finds it: "chile" leads to
    // the texts written under "CL".
    ZVPersistencyCoordinator::save(sdk::PropertyValue("chile"), ZVPersistencyKey::country);
    ZVUnderMaintenanceCellViewModel chile;
    EXPECT_EQ(chile.title, "Calculadora en mantención");
    EXPECT_EQ(chile.subTitle, "Vuelve pronto");
    // Saving nullopt takes the stored country away; a model built after that gets the "es" texts
    // instead.
    ZVPersistencyCoordinator::save(std::nullopt, ZVPersistencyKey::country);
    ZVUnderMaintenanceCellViewModel none;
    EXPECT_EQ(none.title, "En mantenimiento");
    EXPECT_EQ(none.subTitle, "Vuelve más tarde");
}

TEST_F(MaintenanceFixture, LoadLaysOutTheCardWithItsFifteenConstraints) {
    ZVPersistencyCoordinator::save(sdk::PropertyValue("chile"), ZVPersistencyKey::country);
    auto cell = std::make_shared<ZVUnderMaintenanceTableViewCell>();
    EXPECT_FALSE(cell->hasSubviews());
    // The cell refers to its view model weakly and does not keep it alive, so the caller has to
    // hold on to the model it passes to load().
    EXPECT_TRUE(cell->viewModel.expired());
    auto model = std::make_shared<ZVUnderMaintenanceCellViewModel>();
    cell->load(model);
    EXPECT_EQ(cell->selectionStyle, sdk::TableViewCell::SelectionStyle::none);
    EXPECT_EQ(cell->contentView()->backgroundColor(), sdk::Color::hex("#EEEEEE"));
    auto card = cell->containerOfViews();
    EXPECT_EQ(card->superview(), cell->contentView());
    // Stops the test before the indexed reads below if a subview is missing. The order counts too:
    // image, title, subtitle.
    ASSERT_EQ(card->subviews().size(), 3u);
    EXPECT_EQ(card->subviews()[0], cell->image());
    EXPECT_EQ(card->subviews()[1], cell->titleLabel());
    EXPECT_EQ(card->subviews()[2], cell->subTitleLabel());
    EXPECT_EQ(cell->titleLabel()->text(), "Calculadora en mantención");
    EXPECT_EQ(cell->titleLabel()->numberOfLines, 3);
    EXPECT_EQ(cell->subTitleLabel()->numberOfLines, 2);
    EXPECT_TRUE(cell->image()->rendersAsTemplate);
    EXPECT_EQ(cell->image()->contentMode, sdk::ContentMode::scaleAspectFit);
    EXPECT_EQ(card->layer()->cornerRadius, 5);
    EXPECT_EQ(card->layer()->shadowRadius, 4);
    EXPECT_EQ(card->layer()->shadowOpacity, 1);

    const auto& constraints = cell->activatedConstraints();
    ASSERT_EQ(constraints.size(), 15u);
    for (const auto& c : constraints) EXPECT_TRUE(c->isActive());
    // Two constraints tie the card's bottom: to the content and to the subtitle.
    int cardBottoms = 0;
    for (const auto& c : constraints) {
        // Counts only constraints that have the card as their first item; one that names it second
        // would not be found.
        if (c->firstItem() == card && c->firstAttribute() == sdk::LayoutAttribute::bottom) ++cardBottoms;
    }
    EXPECT_EQ(cardBottoms, 2);
    // These positions follow the order in which the cell lists its constraints, so adding one
    // earlier in that list shifts them even if the layout looks the same.
    EXPECT_EQ(constraints[4]->constant, 88);
    EXPECT_EQ(constraints[5]->constant, 100);
    EXPECT_EQ(constraints[8]->constant, 168);
}

// Runs the building steps one by one with a null model. The labels must end up with empty text,
// while the card still gets its white background and its image.
TEST_F(MaintenanceFixture, AReleasedViewModelLeavesTheLabelsEmptyButTheCardShows) {
    auto cell = std::make_shared<ZVUnderMaintenanceTableViewCell>();
    auto model = std::make_shared<ZVUnderMaintenanceCellViewModel>();
    cell->viewModel = model;
    // Drops the only owning pointer, so the cell's weak reference expires and lock() below yields
    // null.
    model.reset();
    cell->addSubviews();
    cell->setupConstraints();
    cell->configure(cell->viewModel.lock());
    EXPECT_EQ(cell->titleLabel()->text(), "");
    EXPECT_EQ(cell->subTitleLabel()->text(), "");
    EXPECT_EQ(cell->containerOfViews()->backgroundColor(), sdk::Color::white(1));
    EXPECT_EQ(cell->image()->superview(), cell->containerOfViews());
}

}  // namespace
}  // namespace Zadovov::zv_under_maintenance_test
