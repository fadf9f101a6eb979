// HomeCycle.cpp — the classic home's cycle row: the configured commercial cycle, its dates, the
// brand's colour and the market's day-month order, handed to the presenter without any request.
#include <Rovada/HomeLoading.h>

#include <Rovada/RovadaServices.h>

namespace Rovada {

Duridi::MagazineCycleContent::DateFormat HomeInteractor::dateFormat(RovadaCore::Language language) {
    return language == RovadaCore::Language::malaysia ? Duridi::MagazineCycleContent::DateFormat::american
                                                      : Duridi::MagazineCycleContent::DateFormat::notAmerican;
}

void HomeInteractor::setCycleContent() {
    const auto language = RovadaServices::language.get();
    const auto brand = currentBrand();
    const auto color = brand == RovadaCore::Brand::vivozi || brand == RovadaCore::Brand::home
                           ? Duridi::ZizoColorName::purple
                           : Duridi::ZizoColorName::orange;
    const auto interval = dependencies->cycleInterval();
    const auto endDate = interval->cycleEndDate();
    const auto startDate = interval->cycleStartDate();
    // Without both dates there is no cycle to show: the screen keeps no cycle row.
    if (!endDate || !startDate) return;
    Duridi::MagazineCycleContent content;
    content.startDate = *startDate;
    content.endDate = *endDate;
    content.cycle = interval->cycle();
    content.color = color;
    content.brand = brand;
    content.localeIdentifier = std::string(RovadaCore::language::rawValue(language));
    content.dateFormat = dateFormat(language);
    presenter->present(std::vector<Duridi::MagazineCycleContent>{content});
}

}  // namespace Rovada
