// PagedContainer.cpp — the page's navigation bar shadow rule.
#include "platform/uikit/PagedContainer.h"

#include <sdk/ui/Navigation.h>

#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Decides the navigation bar's shadow by casting the screen's parent to ZVPagedContainer: a
// missing parent or one of another kind fails the cast, so the shadow is shown.
bool isPageAmongOthers(const sdk::ViewController& screen) {
    const auto* pager = dynamic_cast<const ZVPagedContainer*>(screen.parent().get());
    return pager && pager->pageCount() >= 2;
}

void setNavigationBarShadowUnlessPaged(sdk::ViewController& screen) {
    if (auto navigation = screen.navigationController()) setNavigationBarShadow(*navigation, !isPageAmongOthers(screen));
}

}  // namespace Zadovov
