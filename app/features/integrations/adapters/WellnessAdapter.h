// WellnessAdapter.h — how the application opens the outside wellness kit: configured with the
// consultant's environment, country, token and user data at every opening, then its newer home
// or its classic offers, as the remote switch says.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <Wellness/Wellness.h>
#include <sdk/ui/Navigation.h>

#include "platform/shell/ZVConfig.h"

namespace Zadovov {

// "MOCKS" 0, "HML" 1, "QA" 2, "PRD" 3; anything else or nothing 3.
int wellnessEnvironmentPosition(const std::optional<std::string>& property);

class WellnessAdapter {
public:
    static constexpr std::string_view newLayoutKey = "pxz_wellness_new_layout_ios";
    explicit WellnessAdapter(ZVConfig& zvConfig) : zvConfig_(&zvConfig) {}

    // The user data: name, main e-mail and code, only when the stored user has name and e-mail.
    static std::optional<Wellness::UserData> makeUserData();
    // Configures the kit and returns its screen.
    std::shared_ptr<sdk::ViewController> makeViewController() const;

private:
    ZVConfig* zvConfig_;
};

// The menu's wellness entry: the home starts its own coordinator on the menu's navigation
// controller; the classic screen is pushed. Nothing is shown without a navigation controller.
struct WellnessMenuItemAction {
    static constexpr std::string_view id = "wellness";
    static void execute(const WellnessAdapter& adapter, const std::shared_ptr<sdk::NavigationController>& navigationController,
                        const std::string& title);
};

}  // namespace Zadovov
