// PagedContainer.h — what a screen knows of a container that shows it as one page among others
// (the paged content container), and the navigation bar's shadow rule such a page follows.
#pragma once

#include <cstddef>

#include <sdk/ui/ViewController.h>

namespace Zadovov {

// A container of screens shown side by side as pages.
class ZVPagedContainer {
public:
    virtual ~ZVPagedContainer() = default;
    // How many screens it holds as pages.
    virtual std::size_t pageCount() const = 0;
};

// Whether the screen's parent is a paged container holding two or more screens.
bool isPageAmongOthers(const sdk::ViewController& screen);
// The navigation bar's shadow of the screen's navigation controller (nothing without one): shown,
// except where the screen is one of two or more pages of a paged container, whose tab strip
// stands under the bar.
void setNavigationBarShadowUnlessPaged(sdk::ViewController& screen);

}  // namespace Zadovov
