// ZVFilterKinds.h — the kinds every filter shares: how its options are chosen and the list
// screen it belongs to (the filters of list screens and of reports alike).
#pragma once

namespace Zadovov {

enum class ZVFilterCellType { singleOption, multipleOption, switchOption };

// The list screen a filter belongs to; its raw value names the screen's stored document.
enum class ZVFilterScreen { group, orders, payments, indicators, installments, campaignsResellers };

}  // namespace Zadovov
