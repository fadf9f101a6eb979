// PagedShadowProbe.h — for screen tests: whether a screen leaves the navigation bar's shadow on
// when pushed alone, as the only page or as one of several pages of a paged container.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>

#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::test {

// A page container of as many pages as it is told.
class ProbePager final : public sdk::ViewController, public ZVPagedContainer {
public:
    std::size_t pages = 0;
    std::size_t pageCount() const override { return pages; }
};

struct PagedShadowCase {
    const char* name;
    std::optional<std::size_t> pages;  // nothing: pushed alone
    bool shadow;
};
inline constexpr PagedShadowCase kPagedShadowCases[] = {
    {"alone", std::nullopt, true}, {"the only page", 1, true}, {"one of two pages", 2, false}};

// Whether the navigation bar shows its shadow once the screen has loaded and is about to
// appear: pushed alone, or as a page of a container of that many pages. The bar starts with the
// look given, so the screen has to set it.
inline bool barShadowOnAppear(const std::shared_ptr<sdk::ViewController>& screen, std::optional<std::size_t> pages,
                              bool startsWithShadow) {
    auto pager = std::make_shared<ProbePager>();
    auto navigation = std::make_shared<sdk::NavigationController>(pages ? std::static_pointer_cast<sdk::ViewController>(pager) : screen);
    if (pages) {
        pager->pages = *pages;
        pager->addChild(screen);
        screen->didMoveToParent(pager);
    }
    setNavigationBarShadow(*navigation, startsWithShadow);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    screen->loadViewIfNeeded();
    screen->viewWillAppear(false);
    return navigation->navigationBar()->layer()->shadowOpacity > 0;
}

}  // namespace Zadovov::test
