// ZVAssistanceStack.cpp — the stack rewrites of the attendance result screens.
#include "features/calendar/attendance/ZVAssistanceStack.h"

#include <algorithm>

namespace Zadovov {

// Rewrites the navigation stack without animation beneath the visible result screen and then pops
// that screen, so that the user sees a single step back. Both methods expect the result screen on
// top, since the final pop removes whatever is there.
void ZVAssistanceStack::returnToScanner(const std::shared_ptr<sdk::NavigationController>& navigation,
                                        const ZVScreenPredicate& isManualEntry) {
    if (!navigation) return;
    auto stack = navigation->viewControllers();
    // For example, [scanner, manual, success] becomes [scanner, success], and the pop uncovers the
    // scanner.
    if (isManualEntry) std::erase_if(stack, isManualEntry);
    navigation->setViewControllers(std::move(stack), false);
    navigation->popViewController(true);
}

bool ZVAssistanceStack::openManualEntry(const std::shared_ptr<sdk::NavigationController>& navigation,
                                        const ZVScreenPredicate& isManualEntry,
                                        const std::function<std::shared_ptr<sdk::ViewController>()>& makeManualEntry) {
    if (!navigation) return false;
    auto stack = navigation->viewControllers();
    if (stack.empty()) return false;
    if (isManualEntry && std::any_of(stack.begin(), stack.end(), isManualEntry)) {
        navigation->popViewController(true);
        return true;
    }
    auto manual = makeManualEntry ? makeManualEntry() : nullptr;
    if (!manual) return false;
    // For example, [scanner, failure] becomes [scanner, manual, failure]: with the failure still
    // on top the change goes unseen, and the pop leads to the manual entry.
    auto failure = stack.back();
    stack.pop_back();
    stack.push_back(std::move(manual));
    stack.push_back(std::move(failure));
    navigation->setViewControllers(std::move(stack), false);
    navigation->popViewController(true);
    return true;
}

}  // namespace Zadovov
