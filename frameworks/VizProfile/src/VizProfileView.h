// VizProfileView.h — the header's views: band and card, consultant row, avatar, button row.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Label.h>

#include <VizDS/Components.h>
#include <VizProfile/VizProfileModels.h>

namespace VizProfile {

// A tap recogniser that carries its own action.
class ClickListener : public sdk::TapGestureRecognizer {
public:
    ClickListener() : sdk::TapGestureRecognizer([](sdk::GestureRecognizer& g) {
          if (auto* self = dynamic_cast<ClickListener*>(&g); self && self->onClick) self->onClick();
      }) {}
    std::function<void()> onClick;
};

// The initials of a name: first letters of its first and last words (user-perceived characters).
std::string getInitials(std::string_view text);

class AvatarInitialsView : public sdk::View {
public:
    static std::shared_ptr<AvatarInitialsView> make();
    static constexpr double avatarSize = 53;
    std::shared_ptr<sdk::View> viewContainer = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::Label> label = std::make_shared<sdk::Label>();
    void layoutSubviews() override;
};

class ConsultantView : public sdk::View {
public:
    static std::shared_ptr<ConsultantView> make(std::function<void()> didTapAtButtonAccessProfileDetail);
    void updateProfile(const std::optional<ProfileConfiguration>& profileConfiguration);
    void updateProfileColor(const std::optional<sdk::Color>& levelColor);

    std::function<void()> didTapAtButtonAccessProfileDetail;
    std::optional<ProfileConfiguration> profileConfiguration;
    std::shared_ptr<AvatarInitialsView> avatar;
    std::shared_ptr<sdk::Label> nameLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> levelLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<VizDS::ui::VizIconButton> iconButton;
};

class ImpersonateView : public sdk::View {
public:
    // The room a button keeps between its title and each of its sides.
    static constexpr double buttonSidePadding = 8;
    static std::shared_ptr<ImpersonateView> make(std::function<void()> actionAccessAsZK, std::function<void()> actionSwitchZK,
                                                 std::function<void()> actionReturnToMainProfile);
    void setupButtonList(const std::vector<ButtonInfo>& buttonList);

    std::function<void()> didTapAtButtonAccessAsZK;
    std::function<void()> didTapAtButtonReturnToMainProfile;
    std::function<void()> didTapAtButtonSwitchZK;
    std::optional<std::vector<ButtonInfo>> buttonList;
    std::shared_ptr<sdk::StackView> buttonStackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<VizDS::ui::VizButton> buttonAccessAsZK;
    std::shared_ptr<VizDS::ui::VizButton> buttonSwitchZK;
    std::shared_ptr<VizDS::ui::VizButton> buttonReturnToMainProfile;
    std::shared_ptr<VizDS::ui::Divider> divider = std::make_shared<VizDS::ui::Divider>();
};

class VizProfileViewDelegate {
public:
    virtual ~VizProfileViewDelegate() = default;
    virtual void goToProfileView() = 0;
    virtual void actionAccessAsZK() = 0;
    virtual void actionSwitchZK() = 0;
    virtual void actionReturnToMainProfile() = 0;
};

class VizProfileView : public sdk::View {
public:
    static std::shared_ptr<VizProfileView> make(std::weak_ptr<VizProfileViewDelegate> delegate, sdk::Color defaultColor);

    // Adds the button row to the card the first time a non-empty list arrives.
    void setButtonList(std::optional<std::vector<ButtonInfo>> list);
    const std::optional<std::vector<ButtonInfo>>& buttonList() const { return buttonList_; }
    // The band and the card take the level colour, or the default colour without one.
    void showLevelColor(std::optional<sdk::Color> color);
    void showProfile(const ProfileConfiguration& configuration);

    // The four reports, callable by name.
    void goToProfileView();
    void actionAccessAsZK();
    void actionSwitchZK();
    void actionReturnToMainProfile();

    std::weak_ptr<VizProfileViewDelegate> delegate;
    sdk::Color defaultColor;
    std::optional<sdk::Color> levelColor;
    std::optional<ProfileConfiguration> profileConfiguration;
    std::shared_ptr<sdk::View> headerView = std::make_shared<sdk::View>();
    std::shared_ptr<ConsultantView> consultantView;
    std::shared_ptr<ImpersonateView> impersonateView;
    std::shared_ptr<sdk::StackView> cardStackView = std::make_shared<sdk::StackView>();

private:
    std::optional<std::vector<ButtonInfo>> buttonList_;
};

}  // namespace VizProfile
