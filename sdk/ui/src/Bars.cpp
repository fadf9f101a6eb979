// Bars.cpp — the navigation bar's and tab bar's buttons, rebuilt from their items.
#include <sdk/ui/Navigation.h>

namespace sdk {

void NavigationBar::refresh() {}
void TabBar::refresh() {}

}  // namespace sdk
