// FakeLoginViewController.h — the developer's way into the growth path: choose a country, an
// environment and a consultant code over the configured session, then open the growth path or
// the compact card. Built only into development builds, never into the shipped library.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/Components.h>
#include <VizDS/NotebookViews.h>
#include <ZKDevelopment/ViewExtensions.h>
#include <ZKDevelopment/ZKDevelopmentConfig.h>

namespace ZKDevelopment {

// A button whose primary action is a menu of items, one marked on; picking an item shows its
// title on the button and runs the handler.
class MenuSelectButton : public sdk::Button {
public:
    MenuSelectButton() : sdk::Button(Type::system) {}
    struct Item {
        std::string title;
        bool on = false;
    };
    std::vector<Item> items;
    std::function<void(std::size_t index)> handler;
    // A user's pick from the menu; false for an unknown title.
    bool pick(const std::string& title);
    std::string selectedTitle() const;
};

class FakeLoginViewController final : public sdk::ViewController, public ViewConfiguration {
public:
    FakeLoginViewController();

    const std::string chileString = "🇨🇱 Chile";
    const std::string peruString = "🇵🇪 Peru";
    const std::string colombiaString = "🇨🇴 Colombia";
    const std::string argentinaString = "🇦🇷 Argentina";
    const std::string brasilString = "🇧🇷 Brasil";
    const std::string malasiaString = "🇲🇾 Malasia";
    const std::string equadorString = "🇪🇨 Equador";

    const std::shared_ptr<sdk::ImageView> zododLogo;
    const std::shared_ptr<sdk::StackView> stackView;
    const std::shared_ptr<sdk::Label> countryLabel;
    const std::shared_ptr<MenuSelectButton> countrySelectButton;
    const std::shared_ptr<VizDS::ui::TextField> textField;
    const std::shared_ptr<sdk::Label> environmentLabel;
    const std::shared_ptr<MenuSelectButton> environmentSelectButton;
    const std::shared_ptr<VizDS::VizButtonView> accessButton;
    const std::shared_ptr<VizDS::VizButtonView> accessHomeThermometerButton;
    VizCommon::Country selectedCountry;
    Environment selectedEnvironment;

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void configureViews() override;
    void openGrowthPath();
    void openHomeThermometer();

private:
    std::vector<std::pair<std::string, VizCommon::Country>> countries() const;
    bool applyConfiguration();
};

}  // namespace ZKDevelopment
