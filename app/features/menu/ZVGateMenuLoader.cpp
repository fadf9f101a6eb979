// ZVGateMenuLoader.cpp — the menu step of the loading gate over the menu repository.
#include "features/menu/ZVGateMenuLoader.h"

namespace Zadovov {

ZVGateMenuLoader::ZVGateMenuLoader(MakeRepository makeRepository) : makeRepository_(std::move(makeRepository)) {}

void ZVGateMenuLoader::getMenu(std::function<void(std::optional<std::string>)> completion) {
    auto repository = makeRepository_ ? makeRepository_() : nullptr;
    if (!repository) {
        if (completion) completion(GraphQLTexts::localized(GraphQLMenuRepository::fetchFailureErrorKey));
        return;
    }
    // The repository lives until it has answered.
    repository->getMenu([repository, completion](Result<ZVMenu> result) {
        if (!completion) return;
        if (const auto* message = result.errorMessage()) return completion(*message);
        completion(std::nullopt);
    });
}

}  // namespace Zadovov
