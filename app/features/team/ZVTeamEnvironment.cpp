// ZVTeamEnvironment.cpp — the team area's outside hooks and their defaults.
#include "features/team/ZVTeamEnvironment.h"

#include <sdk/ui/Label.h>
#include <sdk/ui/Storyboard.h>

#include "features/team/ZVTeamText.h"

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

}  // namespace
}  // namespace zv_team_environment

ZVTeamEnvironment& ZVTeamEnvironment::shared() {
    static ZVTeamEnvironment environment;
    return environment;
}

std::shared_ptr<sdk::ViewController> ZVTeamEnvironment::profileScreen(const ZVUser& user, const std::string& type) const {
    if (makeProfile)
        if (auto screen = makeProfile(user, type)) return screen;
    if (sdk::Storyboard::hasScene("ProfileV2", "ZVProfileV2ContainerViewController"))
        return sdk::Storyboard("ProfileV2").instantiateViewController("ZVProfileV2ContainerViewController");
    return std::make_shared<zv_team_environment::ZVProfilePlaceholderViewController>(user, type);
}

}  // namespace Zadovov
