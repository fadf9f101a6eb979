// PagedContainerTest.cpp — the navigation bar's shadow of a screen alone, of the only page and of
// one of several pages of a paged container.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>

#include "platform/uikit/PagedContainer.h"
#include "ViewTestSupport.h"

namespace Zadovov::paged_container_test {
namespace {

class Pager final : public sdk::ViewController, public ZVPagedContainer {
public:
    std::size_t pages = 0;
    std::size_t pageCount() const override { return pages; }
};

TEST(SetNavigationBarShadowUnlessPaged, TheBarLosesItsShadowOnlyOverOneOfSeveralPages) {
    struct Case {
        const char* name;
        std::optional<std::size_t> pages;  // nothing: the screen is pushed alone
        bool shadow;
    };
    const Case cases[] = {{"pushed alone", std::nullopt, true}, {"the only page", 1, true}, {"one of two pages", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::test::ScopedManualClock clock;
        auto pager = std::make_shared<Pager>();
        auto page = std::make_shared<sdk::ViewController>();
        auto navigation = std::make_shared<sdk::NavigationController>(c.pages ? std::static_pointer_cast<sdk::ViewController>(pager) : page);
        auto window = test::showInWindow(navigation);
        if (c.pages) {
            pager->pages = *c.pages;
            pager->addChild(page);
            page->didMoveToParent(pager);
        }
        EXPECT_EQ(isPageAmongOthers(*page), !c.shadow);
        setNavigationBarShadowUnlessPaged(*page);
        EXPECT_EQ(navigation->navigationBar()->layer()->shadowOpacity > 0, c.shadow);
    }
    auto alone = std::make_shared<sdk::ViewController>();
    setNavigationBarShadowUnlessPaged(*alone);  // nothing to change without a navigation controller
    EXPECT_FALSE(isPageAmongOthers(*alone));
}

}  // namespace
}  // namespace Zadovov::paged_container_test
