// ZVTeamEnvironment.cpp — the team area's outside hooks and their defaults.
#include "features/team/ZVTeamEnvironment.h"

#include <sdk/ui/Label.h>
#include <sdk/ui/Storyboard.h>

#include "features/team/ZVTeamText.h"
#include "platform/uikit/ZVErrorMessageViewController.h"

namespace Zadovov {

namespace zv_team_environment {
namespace {

// Stands in for the profile until that area registers its screen.
class ZVProfilePlaceholderViewController final : public sdk::ViewController {
public:
    ZVProfilePlaceholderViewController(ZVUser user, std::string type) : user_(std::move(user)), type_(std::move(type)) {}
    void viewDidLoad() override {
        sdk::ViewController::viewDidLoad();
        view()->setBackgroundColor(sdk::Color::whiteColor());
        view()->accessibilityIdentifier = "group.profilePlaceholder";
        // A user without a name gets the group title here, while the label below shows an empty
        // first line above the code.
        setTitle(user_.name.value_or(teamText("my_group.title")));
        auto label = std::make_shared<sdk::Label>();
        label->numberOfLines = 0;
        label->setText(user_.name.value_or("") + "\n" + teamFormat("my_group.code", std::to_string(user_.code)));
        label->setFrame(sdk::Rect(16, 120, 343, 60));
        label->accessibilityIdentifier = "group.profilePlaceholder.person";
        view()->addSubview(label);
    }

private:
    ZVUser user_;
    std::string type_;
};

// A menu entry of one option, when no stored menu answers.
class ZVOptionMenuItem final : public ZVTabMenuItem {
public:
    // The option serves as id, title and raw text alike, so the entry needs no stored menu data.
    ZVOptionMenuItem(std::string option, bool native) : option_(std::move(option)), native_(native) {}
    std::string id() const override { return option_; }
    std::string title() const override { return option_; }
    std::optional<std::string> startingMenuId() const override { return std::nullopt; }
    std::string optionRawText() const override { return option_; }
    bool isNativeOption() const override { return native_; }
    std::vector<std::shared_ptr<ZVTabMenuItem>> screens() const override { return {}; }
    // Written by giveUser and read by userOf, both of which reach it through a dynamic_cast to
    // this class.
    std::optional<ZVUser> user;

private:
    std::string option_;
    bool native_;
};

}  // namespace
}  // namespace zv_team_environment

// Built on first use and shared from then on; the hooks are filled in by registerTeamArea.
ZVTeamEnvironment& ZVTeamEnvironment::shared() {
    static ZVTeamEnvironment environment;
    return environment;
}

std::shared_ptr<ZVTabMenuItem> ZVTeamEnvironment::menuItem(const std::string& option, bool native, const std::string& url) const {
    // The hook's answer is final, even a null one. `url` is used only by the hook; the fallback
    // entry has no place for it.
    if (menuItemFor) return menuItemFor(option, native, url);
    return std::make_shared<zv_team_environment::ZVOptionMenuItem>(option, native);
}

void ZVTeamEnvironment::giveUser(ZVTabMenuItem& item, const ZVUser& person) const {
    if (setMenuItemUser) return setMenuItemUser(item, person);
    // Without the hook, only entries made by menuItem's fallback can hold a person; for other
    // kinds the call does nothing.
    if (auto* own = dynamic_cast<zv_team_environment::ZVOptionMenuItem*>(&item)) own->user = person;
}

// Mirrors giveUser, so the two hooks belong together: with only one set, a person stored through
// one route is not looked up through the other.
std::optional<ZVUser> ZVTeamEnvironment::userOf(const ZVTabMenuItem& item) const {
    if (menuItemUser) return menuItemUser(item);
    if (const auto* own = dynamic_cast<const zv_team_environment::ZVOptionMenuItem*>(&item)) return own->user;
    return std::nullopt;
}

std::shared_ptr<sdk::ViewController> ZVTeamEnvironment::tabScreen(const ZVTabProtocol& tab) const {
    const auto item = tab.menuItem();
    // A tab without a menu item goes on with no user.
    const auto user = item ? userOf(*item) : std::nullopt;
    // A null from the hook means it has no screen for this tab, and the search moves on to the
    // "Menu" storyboard.
    if (makeTabScreen)
        if (auto screen = makeTabScreen(tab, user)) return screen;
    // The scene is looked up by the option's own text, and asked for only once it is known to
    // exist.
    if (sdk::Storyboard::hasScene("Menu", tab.option())) return sdk::Storyboard("Menu").instantiateViewController(tab.option());
    // An option no area shows is the generic error screen, as the menu opens it.
    return ZVErrorMessageViewController::make();
}

std::shared_ptr<sdk::ViewController> ZVTeamEnvironment::profileScreen(const ZVUser& user, const std::string& type) const {
    // Tries the hook, then the storyboard scene, then the placeholder. A hook that returns null
    // therefore does not leave the caller without a profile screen.
    if (makeProfile)
        if (auto screen = makeProfile(user, type)) return screen;
    if (sdk::Storyboard::hasScene("ProfileV2", "ZVProfileV2ContainerViewController"))
        return sdk::Storyboard("ProfileV2").instantiateViewController("ZVProfileV2ContainerViewController");
    return std::make_shared<zv_team_environment::ZVProfilePlaceholderViewController>(user, type);
}

}  // namespace Zadovov
