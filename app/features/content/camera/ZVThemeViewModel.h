// ZVThemeViewModel.h — the camera's frames strip: loads the themes (master ref, then the
// camera-frames search), keeps one cell view model a theme and the selected one, and reports
// the chosen theme.
#pragma once

#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include <sdk/foundation/IndexPath.h>

#include "features/content/camera/ZVTheme.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVThemeCellViewModel final : public ZVViewModel {
public:
    explicit ZVThemeCellViewModel(ZVTheme theme) : theme(std::move(theme)) {}
    ZVTheme theme;
    bool selected = false;
};

class ZVThemeViewModel final : public ZVViewModel {
public:
    // The strip's only kind of cell.
    struct ThemeCellType {
        struct themeCell {
            std::shared_ptr<ZVThemeCellViewModel> viewModel;
        };
        std::variant<themeCell> value;
        std::shared_ptr<ZVThemeCellViewModel> cellViewModel() const { return std::get<themeCell>(value).viewModel; }
    };

    explicit ZVThemeViewModel(std::function<void(const ZVTheme&)> pressedThemeButton = nullptr)
        : pressedThemeButton(std::move(pressedThemeButton)) {}

    std::vector<ZVTheme> themes;
    std::vector<ThemeCellType> themesCellType;
    std::vector<std::shared_ptr<ZVThemeCellViewModel>> themesCellViewModels;
    sdk::IndexPath currentSelected{0, 0};
    std::function<void()> onThemesLoadFailed;
    std::function<void()> onThemesDidLoad;
    std::function<void(const ZVTheme&)> pressedThemeButton;

    // The master ref, then the themes; both answers come on the main queue.
    void fetchThemes();
    // Moves the white frame to `indexPath`.
    void select(const sdk::IndexPath& indexPath);
    void didLoadThemes(const std::optional<ZVThemeResponse>& response);

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zadovov
