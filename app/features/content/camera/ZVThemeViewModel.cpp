// ZVThemeViewModel.cpp — loading the themes and keeping the selection.
#include "features/content/camera/ZVThemeViewModel.h"

#include "features/content/ZVContentEnvironment.h"
#include "platform/rest/encoding/ZVEndpoint.h"

namespace Zadovov {

// Loads the camera's themes in two chained requests and rebuilds the strip's cells from the
// answer. fetchThemes gets the master ref, searches with it and hands the parsed reply to
// didLoadThemes, which refills three parallel vectors, so a row number means the same theme in
// each. It then reports the load, announces the first theme and selects it, in that order. The
// callbacks hold a raw this, so they test the alive_ token before touching a member.
void ZVThemeViewModel::fetchThemes() {
    auto& environment = ZVContentEnvironment::shared();
    auto service = environment.contentService ? environment.contentService() : nullptr;
    if (!service) {
        if (onThemesLoadFailed) onThemesLoadFailed();
        return;
    }
    // The answers reach the view model only while it lives.
    std::weak_ptr<bool> alive = alive_;
    service->fetchMasterRef([this, alive, service](std::optional<ZVPrismicMaster> master, std::optional<ZVNetworkError> error) {
        if (!alive.lock()) return;
        if (error) {
            if (onThemesLoadFailed) onThemesLoadFailed();
            return;
        }
        // An answer without a ref ends the load with no report.
        const auto ref = master ? zvFirstRef(*master) : std::nullopt;
        if (!ref) return;
        ZVPrismicRequestFilter filter;
        filter.masterRef = ref;
        service->search(ZVEndpoint::cameraFiltersSearch, filter, [this, alive](std::optional<nlohmann::json> reply, std::optional<ZVNetworkError> failure) {
            if (!alive.lock()) return;
            if (failure || !reply) {
                if (onThemesLoadFailed) onThemesLoadFailed();
                return;
            }
            didLoadThemes(ZVThemeResponse::fromJSON(*reply));
        });
    });
}

void ZVThemeViewModel::didLoadThemes(const std::optional<ZVThemeResponse>& response) {
    themes = ZVThemeBuilder::build(response);
    themesCellViewModels.clear();
    themesCellType.clear();
    for (const auto& theme : themes) {
        auto cell = std::make_shared<ZVThemeCellViewModel>(theme);
        themesCellViewModels.push_back(cell);
        themesCellType.push_back(ThemeCellType{ThemeCellType::themeCell{cell}});
    }
    if (onThemesDidLoad) onThemesDidLoad();
    // An empty list is still reported as loaded, but no theme is announced and currentSelected
    // keeps its old value.
    if (themes.empty()) return;
    if (pressedThemeButton) pressedThemeButton(themes.front());
    select(sdk::IndexPath{0, 0});
}

void ZVThemeViewModel::select(const sdk::IndexPath& indexPath) {
    const auto count = static_cast<int>(themesCellViewModels.size());
    // After a reload the kept row may lie past a shorter list: with row 5 kept and 3 new cells,
    // nothing is cleared here. An out-of-range indexPath is stored too and leaves no cell
    // selected.
    if (currentSelected.row >= 0 && currentSelected.row < count) themesCellViewModels[currentSelected.row]->selected = false;
    if (indexPath.row >= 0 && indexPath.row < count) themesCellViewModels[indexPath.row]->selected = true;
    currentSelected = indexPath;
}

}  // namespace Zadovov
