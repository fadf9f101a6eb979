// DesignSystem.h — the design-system pieces the sharing and media screens draw with: the
// standard dialog (title, body, one or two buttons) built step by step, and the texts of a
// market's language.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Controls.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/Language.h>

namespace Rovada::ds {

// The one theme every dialog button of the framework takes.
enum class ButtonTheme { standard };

// The dialog never dismisses itself: a button's action runs with the dialog still shown, and
// the presenter takes it down.
class VizDialogController final : public sdk::ViewController {
public:
    class Builder {
    public:
        Builder& configureTitle(std::string title);
        Builder& configureBody(std::string body);
        Builder& configureIsDismissable(bool isDismissable);
        Builder& configurePrimaryButtonTitle(std::string title, ButtonTheme theme, std::function<void()> action);
        Builder& configureSecondaryButtonTitle(std::string title, ButtonTheme theme, std::function<void()> action);
        std::shared_ptr<VizDialogController> build() const;

    private:
        std::string title_, body_, primaryTitle_, secondaryTitle_;
        bool isDismissable_ = true;
        std::function<void()> primary_, secondary_;
    };
    static Builder standardStyleBuilder() { return Builder(); }

    const std::string& title() const { return title_; }
    const std::string& body() const { return body_; }
    const std::string& primaryButtonTitle() const { return primaryTitle_; }
    const std::string& secondaryButtonTitle() const { return secondaryTitle_; }
    bool isDismissable() const { return isDismissable_; }

    // A user's tap on a button; false when the dialog has no such button.
    bool tapPrimary();
    bool tapSecondary();

    void loadView() override;

private:
    friend class Builder;
    VizDialogController() = default;

    std::string title_, body_, primaryTitle_, secondaryTitle_;
    bool isDismissable_ = true;
    std::function<void()> primary_, secondary_;
};

// The text of the market: Portuguese in Brazil, English in Malaysia, Spanish everywhere else.
std::string byLanguage(RovadaCore::Language language, std::string portuguese, std::string english, std::string spanish);

}  // namespace Rovada::ds
