// HomeViewsTest.cpp — the palette, colours from hexadecimal texts, the brand row's view model,
// the cycle card's days and share left, and icon images drawn from the icon font.
#include <Duridi/HomeViewController.h>

#include <gtest/gtest.h>

#include <sdk/foundation/TimeZone.h>

#include <algorithm>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Font.h>

#include <Duridi/IconImage.h>
#include <Duridi/MagazineCycleComponent.h>

#include "DuridiTestSupport.h"

namespace home_views_test {

using namespace Duridi;
using DuridiTest::configuration;

namespace {
// Checks the home's small visual parts without a screen or a back end: colours, the brand row's
// view model, the cycle card with its ring, and icon images. The cycle tests fix the clock and
// apply a configuration first, because the card's days depend on the current date and its words on
// the language. They then make a cell, call setup, and read the labels and layers back. Several
// call setup twice on one cell to show which state a reused card carries over.
class HomeViewsTest : public DuridiTest::SettingsTest {};
// Seconds in a day. Dates here count seconds from 1970 in UTC, and 1767225600 is midnight on 1
// January 2026, so adding 20 * kDay gives 21 January.
constexpr double kDay = 86400;
}  // namespace

TEST_F(HomeViewsTest, PaletteAndHexadecimalColours) {
    EXPECT_EQ(ZizoColors::orange(), sdk::Color::rgb255(235, 102, 25));
    EXPECT_EQ(ZizoColors::gold(), sdk::Color::rgb255(246, 190, 1));
    EXPECT_EQ(ZizoColors::background(), sdk::Color::rgb255(247, 247, 247));
    EXPECT_EQ(ZizoColors::purple(), sdk::Color::rgb255(98, 33, 189));
    // Surrounding blanks, the line break and the hash sign are stripped, and the second argument
    // becomes the alpha.
    EXPECT_EQ(colorFromHexString("  #FF0000\n", 0.5), sdk::Color::rgba(1, 0, 0, 0.5));
    // What follows the six digits is ignored, so this is plain green at the default alpha of 1.
    EXPECT_EQ(colorFromHexString("00ff00zz"), sdk::Color::rgba(0, 1, 0, 1));
    EXPECT_EQ(colorFromHexString(""), sdk::Color::black());
    // Text that does not start with a hexadecimal digit gives black instead of an error.
    EXPECT_EQ(colorFromHexString("xyz"), sdk::Color::black());
}

TEST_F(HomeViewsTest, TheBrandRowViewModelByKind) {
    BrandMagazines group;
    group.brand = "VIVOZI";
    // An empty list, not an absent one; the group's configuration stays unset, which is what the
    // black colour below depends on.
    group.magazines = std::vector<Magazine>{};
    const BrandSectionViewModel user(BrandMagazineSection::user(group));
    EXPECT_EQ(user.colorBrand, sdk::Color::black());  // no configuration colour: black
    EXPECT_EQ(user.backgroundColor, sdk::Color::clear());
    EXPECT_FALSE(user.isConsultant);
    const BrandSectionViewModel consultant(BrandMagazineSection::consultant(group));
    // The same group becomes white here, so the kind of section decides the colour before the
    // missing configuration does.
    EXPECT_EQ(consultant.colorBrand, sdk::Color::whiteColor());
    EXPECT_TRUE(consultant.isConsultant);
    // A special section takes no group, so its list is empty and its title is a fixed word.
    const BrandSectionViewModel special(BrandMagazineSection::specialMagazine());
    EXPECT_TRUE(special.magazines.empty());
    EXPECT_EQ(special.headerTitle, "special");
}

TEST_F(HomeViewsTest, TheCycleCardCountsDaysAndHidesThemOnceTheCycleIsOver) {
    sdk::test::ScopedManualClock clock(sdk::Date{1767225600 + 21 * kDay});  // the day after a cycle of 1...21 January
    configure(configuration(RovadaCore::Language::malaysia));
    auto cell = MagazineCycleComponentTableViewCell::make();
    auto& card = *cell->magazineCycleComponent;
    cell->setup(sdk::Date{1767225600}, sdk::Date{1767225600 + 20 * kDay}, std::nullopt, 202605, std::nullopt, std::nullopt,
                DateFormat::american);
    EXPECT_EQ(card.cycleLabel->text(), "Cycle 5");
    // The American format puts the month first, so 21 January reads 01/21.
    EXPECT_EQ(card.dateLabel->text(), "01/01 to 01/21");
    // The end is 21 January and the clock stands on 22 January, which gives -1. The text is still
    // written, so it is the hidden flag that keeps it off the card.
    EXPECT_EQ(card.daysLabel->text(), "-1 days");
    EXPECT_TRUE(card.daysLabel->isHidden());
    EXPECT_TRUE(card.finishCycleLabel->isHidden());
    // Without a colour in setup, a new card stays orange.
    EXPECT_EQ(card.color, ZizoColors::orange());

    // The next cycle on the same card: its days are counted, and the hidden labels stay hidden.
    cell->setup(sdk::Date{1767225600 + 21 * kDay}, sdk::Date{1767225600 + 41 * kDay}, ZizoColors::gold(), 202606, "até", "Fim",
                DateFormat::notAmerican);
    EXPECT_TRUE(card.daysLabel->isHidden());
    EXPECT_TRUE(card.finishCycleLabel->isHidden());
    // From 22 January to 11 February there are 20 days left. The text is renewed even though the
    // label is still hidden from the earlier setup.
    EXPECT_EQ(card.daysLabel->text(), "20 days");
    EXPECT_EQ(card.finishCycleLabel->text(), "Fim");
    // The share left fits (days left + 1) / (length in days + 1), here 21/21. The ones make the
    // first day a full ring and keep the last day above zero.
    EXPECT_DOUBLE_EQ(card.circularProgressBarView->progress, 1.0);  // the first day: nothing elapsed
    EXPECT_EQ(card.color, ZizoColors::gold());

    struct Case {
        std::int64_t code;
        std::int64_t shown;
    };
    // The first four digits count as the year: 202605 leaves 05 and shows 5, and 2026 leaves
    // nothing and shows 0. A shorter code such as 7 is shown as it stands.
    for (const auto& c : std::vector<Case>{{202605, 5}, {202612, 12}, {7, 7}, {2026, 0}}) {
        EXPECT_EQ(displayedCycle(c.code), c.shown) << c.code;
    }
    // Zero and one have wordings of their own; the words are English under the Malaysian
    // configuration applied above.
    EXPECT_EQ(DaysLabelText::stringValue(0), "Last day");
    EXPECT_EQ(DaysLabelText::stringValue(1), "1 day");
}

// Days left are counted in UTC, the cycle's length in the device's own zone: a cycle from 1 January
// 01:00 UTC (31 December in São Paulo) to 21 January 12:00 UTC lasts 21 days there, 20 in UTC.
TEST_F(HomeViewsTest, TheCyclesLengthIsCountedInTheDevicesZone) {
    const sdk::Date start{1767225600 + 3600};
    const sdk::Date end{1767225600 + 20 * kDay + 12 * 3600};
    sdk::test::ScopedManualClock clock(end);  // the last day
    struct Zone {
        const char* identifier;
        double progress;
    };
    // With no days left the share is 1 over the length plus one: the 21 days counted in São Paulo
    // give 1/22, the 20 in UTC give 1/21.
    for (const auto& zone : {Zone{"America/Sao_Paulo", 1.0 / 22}, Zone{"UTC", 1.0 / 21}}) {
        SCOPED_TRACE(zone.identifier);
        // Set before setup, which works out the length in the current zone.
        sdk::TimeZone::setCurrent(sdk::TimeZone::make(zone.identifier));
        configure(configuration(RovadaCore::Language::brazil));
        auto cell = MagazineCycleComponentTableViewCell::make();
        cell->setup(start, end, std::nullopt, 202605, std::nullopt, std::nullopt, DateFormat::notAmerican);
        EXPECT_EQ(cell->magazineCycleComponent->circularProgressBarView->remainingDays, 0);
        EXPECT_EQ(cell->magazineCycleComponent->daysLabel->text(), "Último dia");
        EXPECT_DOUBLE_EQ(cell->magazineCycleComponent->circularProgressBarView->progress, zone.progress);
    }
    // The zone is shared by the whole process, so it is put back for later tests. The loop uses
    // EXPECT and no ASSERT, since a failed ASSERT would return before this line.
    sdk::TimeZone::setCurrent(std::nullopt);
}

TEST_F(HomeViewsTest, TheCycleRingIsDrawnInTheCardsColourWithTheElapsedShareInGreyOverIt) {
    sdk::test::ScopedManualClock clock(sdk::Date{1767225600 + 5 * kDay});  // day 6 of a cycle of 1...21 January
    configure(configuration(RovadaCore::Language::argentina));
    auto cell = MagazineCycleComponentTableViewCell::make();
    auto& ring = *cell->magazineCycleComponent->circularProgressBarView;
    cell->setup(sdk::Date{1767225600}, sdk::Date{1767225600 + 20 * kDay}, std::nullopt, 202605, std::nullopt, std::nullopt,
                DateFormat::notAmerican);

    ASSERT_TRUE(ring.backgroundProgressBarLayer && ring.progressBarLayer);
    // Sublayers are drawn in list order, so a higher index lies on top.
    const auto& layers = ring.layer()->sublayers();
    // Gives the list's size for a layer that is not in it.
    const auto at = [&](const std::shared_ptr<sdk::ShapeLayer>& shape) {
        return std::find(layers.begin(), layers.end(), shape) - layers.begin();
    };
    // Shows that the grey layer is in the list. The comparison below then covers the other one
    // too, because a missing layer would have the larger index.
    ASSERT_LT(at(ring.progressBarLayer), static_cast<std::ptrdiff_t>(layers.size()));
    EXPECT_LT(at(ring.backgroundProgressBarLayer), at(ring.progressBarLayer));  // the grey share over the ring
    for (const auto& shape : {ring.backgroundProgressBarLayer, ring.progressBarLayer}) {
        ASSERT_TRUE(shape->path);
        // The path's bounds leave out the stroke. The middle is at 24, so the box starts at 24 -
        // 22 = 2, and the 4-point line reaches from radius 20 to 24, just to the ring's edge.
        const auto box = shape->path->bounds();  // radius 22 around the middle of the 48-point ring
        EXPECT_NEAR(box.minX(), 2, 0.01);
        EXPECT_NEAR(box.width(), 44, 0.01);
        EXPECT_NEAR(box.height(), 44, 0.01);
        EXPECT_DOUBLE_EQ(shape->lineWidth, 4);
        EXPECT_FALSE(shape->fillColor);
    }
    EXPECT_EQ(ring.backgroundProgressBarLayer->strokeColor, ZizoColors::orange());
    EXPECT_DOUBLE_EQ(ring.backgroundProgressBarLayer->strokeEnd, 1);
    EXPECT_EQ(ring.progressBarLayer->strokeColor, ZizoColors::lightGray());
    // progress is the share left, so the grey part is its complement. On 6 January 15 days are
    // left: progress is 16/21 and the grey share 5/21, about 0.24.
    EXPECT_NEAR(ring.progressBarLayer->strokeEnd, 1 - ring.progress, 1e-9);
    EXPECT_GT(ring.progressBarLayer->strokeEnd, 0.2);  // five of twenty-one days have gone
    EXPECT_LT(ring.progressBarLayer->strokeEnd, 0.3);
    // The animation is looked up by the key it was added under; keyPath names the property it
    // moves.
    const auto* animation = ring.progressBarLayer->animation("progressAnimation");
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->keyPath, "strokeEnd");
    EXPECT_DOUBLE_EQ(animation->duration, 2);
}

// The card's colour reaches the ring's track and the cycle and days texts; the elapsed share
// stays grey, and a set-up without a colour keeps the one the card has.
TEST_F(HomeViewsTest, TheCardsColourStrokesTheRingsTrackAndColoursItsTexts) {
    sdk::test::ScopedManualClock clock(sdk::Date{1767225600 + 5 * kDay});
    configure(configuration(RovadaCore::Language::argentina));
    auto cell = MagazineCycleComponentTableViewCell::make();
    auto& component = *cell->magazineCycleComponent;
    auto& ring = *component.circularProgressBarView;
    const auto brand = sdk::Color::hex("#E30613");
    cell->setup(sdk::Date{1767225600}, sdk::Date{1767225600 + 20 * kDay}, brand, 202605, std::nullopt, std::nullopt,
                DateFormat::notAmerican);
    ASSERT_TRUE(ring.backgroundProgressBarLayer && ring.progressBarLayer);
    EXPECT_EQ(ring.backgroundProgressBarLayer->strokeColor, brand);
    EXPECT_EQ(ring.progressBarLayer->strokeColor, ZizoColors::lightGray());
    EXPECT_EQ(component.cycleLabel->textColor, brand);
    EXPECT_EQ(component.daysLabel->textColor, brand);
    // The second setup passes no colour. The ring keeps the brand's red and does not fall back to
    // the orange of a new card.
    cell->setup(sdk::Date{1767225600}, sdk::Date{1767225600 + 20 * kDay}, std::nullopt, 202605, std::nullopt, std::nullopt,
                DateFormat::notAmerican);
    EXPECT_EQ(ring.backgroundProgressBarLayer->strokeColor, brand);
}

TEST_F(HomeViewsTest, IconImagesNeedTheIconFont) {
    auto icon = VizDSIcons::icon("outlined-default-mockup");
    ASSERT_TRUE(icon);
    // Registration lasts for the whole process and an earlier test may have done it, so drawing
    // without the font can be checked only while it is still unregistered.
    if (!sdk::Font::isRegistered(VizDSIcons::iconFontName)) {
        EXPECT_FALSE(iconImage(*icon, sdk::Size{24, 24}));
        sdk::Font::registerFont(std::string(VizDSIcons::iconFontName));
    }
    auto image = iconImage(*icon, sdk::Size{24, 24});
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), (sdk::Size{24, 24}));
    // Four bytes per pixel. The pixel size is read from the image because it need not equal the 24
    // points asked for.
    EXPECT_EQ(image->rgba.size(), static_cast<std::size_t>(image->pixelWidth * image->pixelHeight * 4));
    EXPECT_FALSE(shortcutImage(std::nullopt));
    // The font is registered by now, so it is the unknown name alone that yields no image.
    EXPECT_FALSE(shortcutImage(std::string("no-such-icon")));
}

}  // namespace home_views_test
