// ZizoDesignSystem.h — the design layer these screens build their dialogs with: a standard
// dialog of a title, a body (text or a view of its own), whether a tap outside closes it, and a
// primary and a secondary button with a theme of the design system and an action. Tapping a
// button runs its action only; the caller dismisses the dialog itself.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Label.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/VizDS.h>

namespace Rovada {

// The design system's themes; the dialogs of these screens pass its position 16 to both buttons.
using AvailableTheme = VizDS::AvailableTheme;
inline constexpr AvailableTheme standardDialogTheme = AvailableTheme::onPrimary;

class ZizoDialogController final : public sdk::ViewController {
public:
    struct Button {
        std::string title;
        AvailableTheme theme = standardDialogTheme;
        std::function<void()> action;
    };
    std::string title;
    std::string body;
    std::shared_ptr<sdk::View> bodyView;
    bool isDismissable = true;
    std::optional<Button> primary;
    std::optional<Button> secondary;

    void loadView() override;
    // A user's taps.
    bool tapPrimary();
    bool tapSecondary();
    // A tap outside the dialog: closes it when it is dismissable.
    bool tapOutside();
};

class ZizoDialogBuilder {
public:
    static ZizoDialogBuilder standardStyleBuilder() { return {}; }
    ZizoDialogBuilder& configure(std::string title) {
        dialog_->title = std::move(title);
        return *this;
    }
    ZizoDialogBuilder& configureBody(std::string body) {
        dialog_->body = std::move(body);
        return *this;
    }
    ZizoDialogBuilder& configureBody(std::shared_ptr<sdk::View> view) {
        dialog_->bodyView = std::move(view);
        return *this;
    }
    ZizoDialogBuilder& configureDismissable(bool dismissable) {
        dialog_->isDismissable = dismissable;
        return *this;
    }
    ZizoDialogBuilder& configurePrimary(std::string title, AvailableTheme theme, std::function<void()> action) {
        dialog_->primary = ZizoDialogController::Button{std::move(title), theme, std::move(action)};
        return *this;
    }
    ZizoDialogBuilder& configureSecondary(std::string title, AvailableTheme theme, std::function<void()> action) {
        dialog_->secondary = ZizoDialogController::Button{std::move(title), theme, std::move(action)};
        return *this;
    }
    std::shared_ptr<ZizoDialogController> build() { return dialog_; }

private:
    std::shared_ptr<ZizoDialogController> dialog_ = std::make_shared<ZizoDialogController>();
};

}  // namespace Rovada
