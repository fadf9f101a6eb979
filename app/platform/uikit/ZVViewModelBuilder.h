// ZVViewModelBuilder.h — the view model of the screen a menu entry opens, by the entry's option;
// feature areas register theirs at start-up, and an option nobody registered gets a plain one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/uikit/Tabs.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVViewModelBuilder {
public:
    using Factory = std::function<std::shared_ptr<ZVViewModel>(const ZVTabMenuItem&)>;
    // Never fails: an unknown option gives a plain view model.
    static std::shared_ptr<ZVViewModel> build(const ZVTabMenuItem& menuItem);
    // The factory for an option's raw text (a later one replaces an earlier one).
    static void registerFactory(const std::string& optionRawText, Factory factory);
    static void unregisterAllForTesting();
};

}  // namespace Zadovov
