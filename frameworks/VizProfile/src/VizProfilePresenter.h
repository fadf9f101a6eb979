// VizProfilePresenter.h — the header's logic: level line, level colour, buttons and taps.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Color.h>
#include <sdk/ui/ViewController.h>

#include <VizProfile/VizProfile.h>
#include <VizProfile/VizProfileRepository.h>

#include "VizProfileView.h"

namespace VizProfile {

inline constexpr std::string_view zododHexColor = "#F4AB34";
inline constexpr std::string_view vivoziHexColor = "#7F28C4";
inline constexpr std::string_view maelisHexColor = "#F6BE00";

// A colour from "#RRGGBB"; nothing for any other form.
std::optional<sdk::Color> colorFromHex(std::string_view hex);

class VizProfileViewControllerProtocol {
public:
    virtual ~VizProfileViewControllerProtocol() = default;
    virtual void showConfiguration(const ProfileConfiguration& configuration) = 0;
    virtual void showButtons(const std::vector<ButtonInfo>& buttons) = 0;
    virtual void showLevelColor(std::optional<sdk::Color> color) = 0;
};

class VizProfilePresenter : public std::enable_shared_from_this<VizProfilePresenter> {
public:
    VizProfilePresenter(std::shared_ptr<VizProfileRepositoryType> repository, VizProfileRequest request,
                        ProfileConfiguration configuration, std::shared_ptr<VizProfileDelegate> delegate);

    std::weak_ptr<VizProfileViewControllerProtocol> view;

    void viewDidLoad();
    void loadProfile(const ProfileConfiguration& configuration);
    void loadItems(const VizProfileRequest& request);
    void reloadAction(const std::optional<VizProfileRequest>& request, const std::optional<ProfileConfiguration>& configuration);
    void setProfileRequest(VizProfileRequest request) { profileRequest_ = std::move(request); }

    const ProfileConfiguration& profileConfiguration() const { return profileConfiguration_; }
    const VizProfileRequest& profileRequest() const { return profileRequest_; }
    const std::optional<std::string>& defaultColor() const { return defaultColor_; }
    // Held weakly: the delegate owns the menu that shows this header, so a strong hold would keep
    // the menu, its screens and this header alive for ever once the menu is closed.
    std::shared_ptr<VizProfileDelegate> delegate() const { return delegate_.lock(); }

private:
    void storeConfiguration(ProfileConfiguration configuration);
    // Composes the level line from the application's own title, so composing twice gives the same line.
    void createCompleteLevelString();

    ProfileConfiguration profileConfiguration_;
    std::optional<std::string> levelSource_;
    VizProfileRequest profileRequest_;
    std::weak_ptr<VizProfileDelegate> delegate_;
    std::shared_ptr<VizProfileRepositoryType> repository_;
    std::optional<std::string> defaultColor_;
};

class VizProfileViewController : public sdk::ViewController,
                                 public VizProfileViewControllerProtocol,
                                 public VizProfileViewDelegate {
public:
    static std::shared_ptr<VizProfileViewController> make(std::shared_ptr<VizProfilePresenter> presenter);
    explicit VizProfileViewController(std::shared_ptr<VizProfilePresenter> presenter) : presenter_(std::move(presenter)) {}

    void loadView() override;
    void viewDidLoad() override;
    std::shared_ptr<VizProfileView> vizProfileView();
    const std::shared_ptr<VizProfilePresenter>& presenter() const { return presenter_; }

    void showConfiguration(const ProfileConfiguration& configuration) override;
    void showButtons(const std::vector<ButtonInfo>& buttons) override;
    void showLevelColor(std::optional<sdk::Color> color) override;

    void goToProfileView() override;
    void actionAccessAsZK() override;
    void actionSwitchZK() override;
    void actionReturnToMainProfile() override;

private:
    std::shared_ptr<VizProfilePresenter> presenter_;
    std::shared_ptr<VizProfileView> view_;
};

}  // namespace VizProfile
