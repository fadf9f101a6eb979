// ZVViewModelBuilder.cpp — the registry of view models by option.
#include "platform/uikit/ZVViewModelBuilder.h"

#include <map>
#include <mutex>

namespace Zadovov {
namespace {
std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, ZVViewModelBuilder::Factory>& registry() {
    static std::map<std::string, ZVViewModelBuilder::Factory> factories;
    return factories;
}
}  // namespace

std::shared_ptr<ZVViewModel> ZVViewModelBuilder::build(const ZVTabMenuItem& menuItem) {
    Factory factory;
    {
        std::lock_guard lock(registryMutex());
        auto it = registry().find(menuItem.optionRawText());
        if (it != registry().end()) factory = it->second;
    }
    if (factory) {
        if (auto vm = factory(menuItem)) return vm;
    }
    return std::make_shared<ZVViewModel>();
}

void ZVViewModelBuilder::registerFactory(const std::string& optionRawText, Factory factory) {
    std::lock_guard lock(registryMutex());
    registry()[optionRawText] = std::move(factory);
}

void ZVViewModelBuilder::unregisterAllForTesting() {
    std::lock_guard lock(registryMutex());
    registry().clear();
}

}  // namespace Zadovov
