// HomeZIZOViewController.h — the branded magazine home's screen: the cycle card, one public
// magazine row per brand section, the shortcuts strip and the bar buttons; and its factory.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Menu.h>

#include <RovadaCore/VIPViewController.h>

#include <Duridi/HomeViewController.h>
#include <Duridi/MagazineSectionCell.h>

namespace Duridi {

class HomeZIZOViewController final : public MagazineHomeScreen, public MagazineSectionCellDelegate {
public:
    explicit HomeZIZOViewController(std::shared_ptr<HomeInteracting> interactor);

    void setupAdditionalConfiguration() override;

    void display(const std::vector<ShortcutViewModel>& shortcuts) override;
    using MagazineHomeScreen::display;

    void sectionSeeAllButtonTitleTapped(MagazineSectionCell& cell) override;
    void sectionSelectedContent(MagazineSectionCell& cell, int index) override;
    void sectionShareContent(MagazineSectionCell& cell, int index) override;
    void sectionDownloadContent(MagazineSectionCell& cell, int index) override;

    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override;
};

class HomeZIZOFactory {
public:
    // The branded home; parts left empty are the framework's own.
    static std::shared_ptr<sdk::ViewController> make(HomeSceneParts parts = {});
};

// The help menu of a home's help button: one action per shortcut, each opening its help page
// through the interactor (held weakly through the screen). The entries' icons are drawn off the
// main queue and set on them by a later block of the main queue.
std::shared_ptr<sdk::Menu> makeHelpMenu(const ShortcutMenu<Shortcut>& content,
                                        std::function<void(const Shortcut&)> open);

// The error dialog of the homes, in the configured language.
std::shared_ptr<sdk::ViewController> makeHomeErrorDialog(const std::string& error);

}  // namespace Duridi
