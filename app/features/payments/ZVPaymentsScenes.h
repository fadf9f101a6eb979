// ZVPaymentsScenes.h — the payment screens as scenes: by their storyboards and class names, and
// by the menu's options "accounts" (the bills) and "payReference" (the pay reference).
#pragma once

namespace Zadovov::payments {

void registerPaymentsScenes();

}  // namespace Zadovov::payments
