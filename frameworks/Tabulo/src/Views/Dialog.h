// Dialog.h — the notebook's modal message: a card over a dimmed screen with a title, a close
// icon, an optional picture, a message and one button; each way out closes it and then runs its
// own action. A dialog on screen lives as long as its backdrop stands in the screen: a newer
// dialog laid over it leaves it answering its own touches.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Gestures.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/Components.h>

#include "Styles.h"

namespace Tabulo {

struct DialogPresenter {
    std::string title;
    std::string message;
    std::string buttonText;
    bool operator==(const DialogPresenter&) const = default;
};

struct DialogWithIconPresenter {
    std::string title;
    std::string message;
    std::string iconName;
    std::string buttonText;
    bool operator==(const DialogWithIconPresenter&) const = default;
};

class ViewAnimating {
public:
    virtual ~ViewAnimating() = default;
    virtual void animate(double duration, std::function<void()> animations,
                         std::function<void(bool finished)> completion) const = 0;
};

struct ViewAnimatingWrapper final : ViewAnimating {
    void animate(double duration, std::function<void()> animations,
                 std::function<void(bool finished)> completion) const override {
        sdk::View::animate(duration, std::move(animations), std::move(completion));
    }
};

// An image of the notebook's bundle by name; nothing when the bundle has none.
std::optional<sdk::Image> bundleImage(const std::string& name);

class Dialog : public std::enable_shared_from_this<Dialog> {
public:
    using Action = std::function<void()>;
    static constexpr double dismissDuration = 0.7;

    Dialog(const DialogPresenter& presenter, std::shared_ptr<sdk::View> parentView,
           std::shared_ptr<const ViewAnimating> viewAnimating, Action didTapButton, Action didTapBackgroundView,
           Action didTapCloseIcon);
    Dialog(const DialogWithIconPresenter& presenter, std::shared_ptr<sdk::View> parentView,
           std::shared_ptr<const ViewAnimating> viewAnimating, Action didTapButton, Action didTapBackgroundView,
           Action didTapCloseIcon);

    // Lays the dialog over the parent view, at once. From then on the backdrop keeps the dialog
    // until a touch takes it down (or the parent view goes), and the dialog holds neither its
    // backdrop nor its parent view.
    void show();
    void addBackgroundView();
    void addCard();
    void addTitleLabel();
    void addCloseIcon();
    void addIcon();
    void addMessageLabel();
    void addButton();
    // Fades out over 0.7 s, removes card and background, then runs `completion`.
    void dismiss(Action completion);
    // Takes the dialog off the screen at once, running no action (a newer dialog replaces it).
    void removeFromScreen();

    std::shared_ptr<sdk::View> backgroundView();
    const std::shared_ptr<VizDS::VizCard>& card();
    const std::shared_ptr<VizDS::IconView>& closeIcon();
    const std::shared_ptr<VizDS::VizButtonView>& button();
    const std::shared_ptr<sdk::Label>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<sdk::ImageView>& icon() const { return icon_; }
    const std::shared_ptr<sdk::Label>& messageLabel() const { return messageLabel_; }
    const std::string& actionText() const { return actionText_; }
    const std::shared_ptr<sdk::TapGestureRecognizer>& backgroundTap() { backgroundView(); return backgroundTap_; }
    const std::shared_ptr<sdk::TapGestureRecognizer>& closeIconTap() { closeIcon(); return closeTap_; }

private:
    void setUp(const std::string& title, const std::string& message, const std::string& buttonText);
    void closeThen(const Action& action);
    // Takes card and backdrop out of the parent view; the backdrop lets go of the dialog.
    void takeOffScreen();

    // Made on first use; once shown, the parent view holds it and the dialog only looks at it.
    std::shared_ptr<sdk::View> backgroundView_;
    std::weak_ptr<sdk::View> shownBackgroundView_;
    std::shared_ptr<VizDS::VizCard> card_;
    std::shared_ptr<VizDS::IconView> closeIcon_;
    std::shared_ptr<VizDS::VizButtonView> button_;
    std::shared_ptr<sdk::Label> titleLabel_;
    std::shared_ptr<sdk::ImageView> icon_;
    std::shared_ptr<sdk::Label> messageLabel_;
    std::string actionText_;
    std::weak_ptr<sdk::View> parentView_;
    std::shared_ptr<const ViewAnimating> viewAnimating_;
    Action didTapButton_, didTapBackgroundView_, didTapCloseIcon_;
    std::shared_ptr<sdk::TapGestureRecognizer> backgroundTap_, closeTap_;
    bool closing_ = false;
};

class DialogCreating {
public:
    virtual ~DialogCreating() = default;
    virtual std::shared_ptr<Dialog> createDialog(const DialogPresenter& presenter,
                                                 const std::shared_ptr<sdk::View>& parentView, Dialog::Action didTapButton,
                                                 Dialog::Action didTapBackgroundView,
                                                 Dialog::Action didTapCloseIcon) const = 0;
    virtual std::shared_ptr<Dialog> createDialog(const DialogWithIconPresenter& presenter,
                                                 const std::shared_ptr<sdk::View>& parentView, Dialog::Action didTapButton,
                                                 Dialog::Action didTapBackgroundView,
                                                 Dialog::Action didTapCloseIcon) const = 0;
};

struct DialogFactory final : DialogCreating {
    std::shared_ptr<Dialog> createDialog(const DialogPresenter& presenter, const std::shared_ptr<sdk::View>& parentView,
                                         Dialog::Action didTapButton, Dialog::Action didTapBackgroundView,
                                         Dialog::Action didTapCloseIcon) const override;
    std::shared_ptr<Dialog> createDialog(const DialogWithIconPresenter& presenter,
                                         const std::shared_ptr<sdk::View>& parentView, Dialog::Action didTapButton,
                                         Dialog::Action didTapBackgroundView,
                                         Dialog::Action didTapCloseIcon) const override;
};

// A system-style alert over a screen: a title and a body in the design system's standard dialog.
class AlertDisplay {
public:
    virtual ~AlertDisplay() = default;
    virtual void show(const std::string& title, const std::string& body, sdk::ViewController& viewController,
                      bool animated) = 0;
};

// Presents the design system's dialog with the title, the body and one button that closes it;
// the dialog shown last stays in `dialog`.
class AlertDialog final : public AlertDisplay {
public:
    AlertDialog() = default;
    std::shared_ptr<VizDS::ui::VizDialogController> dialog;
    void show(const std::string& title, const std::string& body, sdk::ViewController& viewController,
              bool animated) override;
};

}  // namespace Tabulo
