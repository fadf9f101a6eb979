// HomeCoordinatorTest.cpp — titles and brands of the detail screen, gates after the home is
// gone, and the way back.
#include <Duridi/HomeCoordinator.h>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "DuridiTestSupport.h"

namespace home_coordinator_test {

using namespace Duridi;
using DuridiTest::configuration;

namespace {

class CountingDestinations final : public HomeDestinations {
public:
    // One counter for all four kinds of screen, so zero means that no gate got as far as building
    // one.
    int made = 0;
    std::shared_ptr<sdk::ViewController> seeAll(const MagazineSection&, const std::optional<BrandMagazineSection>&) override {
        ++made;
        return std::make_shared<sdk::ViewController>();
    }
    std::shared_ptr<sdk::ViewController> details(const Magazine&, const MagazineSection&, const std::string&,
                                                 std::optional<RovadaCore::Brand>) override {
        ++made;
        return std::make_shared<sdk::ViewController>();
    }
    std::shared_ptr<sdk::ViewController> webContent(const WebContent&) override {
        ++made;
        return std::make_shared<sdk::ViewController>();
    }
    std::shared_ptr<sdk::ViewController> sharingPreference() override {
        ++made;
        return std::make_shared<sdk::ViewController>();
    }
};

// Without a title the group has no configuration at all, so its title then falls back to the
// language's.
BrandMagazines group(std::optional<std::string> brand, std::optional<std::string> title = std::nullopt) {
    BrandMagazines value;
    value.brand = std::move(brand);
    if (title) value.configuration = BrandSectionConfguration{title, std::nullopt, std::nullopt};
    value.magazines = std::vector<Magazine>{};
    return value;
}

class HomeCoordinatorTest : public DuridiTest::SettingsTest {};

}  // namespace

TEST_F(HomeCoordinatorTest, TheDetailTitleAndBrandFollowTheRow) {
    configure(configuration(RovadaCore::Language::malaysia));
    const auto consultant = MagazineSection::consultant({});
    // The inner parentheses keep the commas of the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(detailHeading(consultant, std::nullopt), (DetailHeading{"Consultant Magazine", RovadaCore::Brand::zodod}));
    EXPECT_EQ(detailHeading(MagazineSection::specialMagazine(), std::nullopt).title, "special");
    EXPECT_EQ(detailHeading(MagazineSection::user({}), std::nullopt).title, "Zodod Digital Magazine");

    struct Case {
        std::optional<std::string> brand;
        RovadaCore::Brand expected;
    };
    // The brand name is matched exactly: "VIVOZI" is found, while "vivozi" and a missing brand
    // both fall back to zodod.
    for (const auto& c : std::vector<Case>{{"VIVOZI", RovadaCore::Brand::vivozi},
                                           {"vivozi", RovadaCore::Brand::zodod},
                                           {std::nullopt, RovadaCore::Brand::zodod},
                                           {"HOME", RovadaCore::Brand::home}}) {
        SCOPED_TRACE(c.brand.value_or("none"));
        // When a brand row is given it decides both parts: the title is "Vivozi Mag" even though
        // the other section is the consultant's.
        const auto heading = detailHeading(consultant, BrandMagazineSection::user(group(c.brand, "Vivozi Mag")));
        EXPECT_EQ(heading.brand, c.expected);
        EXPECT_EQ(heading.title, "Vivozi Mag");
    }
    // The special section gives no brand to go by, so the default one applies.
    EXPECT_EQ(detailHeading(consultant, BrandMagazineSection::specialMagazine()).brand, RovadaCore::Brand::zodod);
    DuridiSettings::shared().configuration.reset();
    EXPECT_EQ(detailHeading(consultant, std::nullopt).title, "Minha Zadovov");
}

TEST_F(HomeCoordinatorTest, NothingShowsOnceTheHomeIsGoneAndLeavePops) {
    auto destinations = std::make_shared<CountingDestinations>();
    auto coordinator = std::make_shared<HomeCoordinator>(nullptr, nullptr, destinations);
    Magazine magazine{"m", "M", {}, {}, {}, {}, {}, {}, {}, {}};
    {
        // The block ends the home's life before any gate is opened. The coordinator must not keep
        // its home alive, or the gates below would still find it and build screens.
        auto home = std::make_shared<sdk::ViewController>();
        coordinator->setViewController(home);
    }
    for (const auto& gate : {HomeGate::seeAll(MagazineSection::user({}), std::nullopt),
                             HomeGate::details(magazine, MagazineSection::user({}), std::nullopt),
                             HomeGate::open(WebContent{"t", *sdk::URL::fromString("https://example.com/")}),
                             HomeGate::preferences(), HomeGate::leave()}) {
        coordinator->navigate(gate);
    }
    // Four of the gates would each build a screen if the home were there; leave builds none and
    // must simply do nothing without a home.
    EXPECT_EQ(destinations->made, 0);

    auto root = std::make_shared<sdk::ViewController>();
    auto home = std::make_shared<sdk::ViewController>();
    // The root lies below the home so that leaving has somewhere to go back to.
    auto navigation = std::make_shared<sdk::NavigationController>(root);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    navigation->pushViewController(home, false);
    // The same coordinator takes a new home and works again; having lost the first one leaves no
    // lasting state.
    coordinator->setViewController(home);
    coordinator->navigate(HomeGate::seeAll(MagazineSection::user({}), std::nullopt));
    sdk::test::drainMainQueue();
    EXPECT_EQ(destinations->made, 1);
    // Root, home and the pushed list make three.
    EXPECT_EQ(navigation->viewControllers().size(), 3u);
    // The list is taken off first, so the home is on top again when leave is called. Leave then
    // pops the home and only the root remains.
    navigation->popViewController(false);
    sdk::test::drainMainQueue();
    coordinator->navigate(HomeGate::leave());
    sdk::test::drainMainQueue();
    EXPECT_EQ(navigation->topViewController(), root);
}

}  // namespace home_coordinator_test
