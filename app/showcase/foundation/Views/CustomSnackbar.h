// CustomSnackbar.h — a transient message card laid over the key window at its top or bottom,
// with an optional link-style action; it closes by itself after its time or at a tap anywhere
// in the window, and takes its tap recogniser with it.
#pragma once

#include <functional>
#include <memory>
#include <variant>

#include <VizDS/Components.h>
#include <VizDS/Feedback.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Label.h>

namespace VizShowcase {

class CustomSnackbar : public sdk::View {
public:
    enum class SnackbarPosition { top, bottom };
    struct SnackbarDuration {
        enum class Kind { custom, shortTime, longTime };
        Kind kind = Kind::shortTime;
        double seconds = 0;
        static SnackbarDuration custom(double seconds) { return {Kind::custom, seconds}; }
        static SnackbarDuration shortDuration() { return {Kind::shortTime, 0}; }
        static SnackbarDuration longDuration() { return {Kind::longTime, 0}; }
        // 5 s, 10 s or the custom value.
        double interval() const { return kind == Kind::shortTime ? 5 : kind == Kind::longTime ? 10 : seconds; }
    };
    static constexpr double bottomOffset = 48;
    static constexpr double topOffset = 12;
    static constexpr double sideMargin = 16;
    static constexpr double fadeDuration = 0.3;

    static std::shared_ptr<CustomSnackbar> make(VizDS::ui::VizSnackbar::SnackbarColor color);

    SnackbarDuration snackbarDuration = SnackbarDuration::shortDuration();
    SnackbarPosition snackbarPosition = SnackbarPosition::bottom;
    bool isAutoDismiss = false;
    std::shared_ptr<sdk::StackView> cardStackView;
    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<VizDS::ui::IconView> titleIconImageView;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<sdk::Label> messageLabel;
    std::shared_ptr<sdk::Button> actionButton;
    std::function<void()> action;

    // Over the key window; nothing without one.
    virtual void show();
    virtual void dismiss();
    void buttonPressed();
    // The window's recogniser that closes this snackbar, while it is shown.
    const std::shared_ptr<sdk::TapGestureRecognizer>& windowTapRecognizer() const { return windowTap_; }

protected:
    virtual void setupViews();
    virtual void setupConstraints();
    virtual void removeEmptyLabels();

private:
    std::shared_ptr<sdk::TapGestureRecognizer> windowTap_;
    std::weak_ptr<sdk::View> window_;
    bool dismissing_ = false;
};

}  // namespace VizShowcase
