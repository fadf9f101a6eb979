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

class HomeZIZOViewController final : public RovadaCore::VIPViewController<HomeInteracting>,
                                     public HomeViewing,
                                     public MagazineSectionCellDelegate,
                                     public ShortcutsContainerDelegate,
                                     public ShareViewSourceProvider,
                                     public sdk::TableViewDataSource,
                                     public sdk::TableViewDelegate {
public:
    explicit HomeZIZOViewController(std::shared_ptr<HomeInteracting> interactor);

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    void display(const std::vector<HomeContentUI>& contents) override;
    void display(const std::vector<ShortcutViewModel>& shortcuts) override;
    void display(const ShortcutMenu<Shortcut>& helpMenu, bool shouldShowPreferencesButton) override;
    void startLoading() override;
    void stopLoading() override;
    void displayError(const std::string& error) override;

    void sectionSeeAllButtonTitleTapped(MagazineSectionCell& cell) override;
    void sectionSelectedContent(MagazineSectionCell& cell, int index) override;
    void sectionShareContent(MagazineSectionCell& cell, int index) override;
    void sectionDownloadContent(MagazineSectionCell& cell, int index) override;
    void shortcutContainer(ShortcutsContainer& container, int index) override;
    ShareViewSource shareViewSource() const override;

    int numberOfSections(sdk::TableView&) override { return static_cast<int>(contentsUI_.size()); }
    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override;

    void preferencesButtonTapped();

    const std::shared_ptr<sdk::TableView> magazineSectionsTableView;
    const std::shared_ptr<sdk::ActivityIndicatorView> activityIndicatorView;
    std::optional<ShortcutMenu<Shortcut>> helpMenuContent;
    std::shared_ptr<sdk::MenuBarButtonItem> helpButtonItem();
    std::shared_ptr<sdk::BarButtonItem> preferencesButtonItem();
    std::shared_ptr<sdk::View> lastContextMenuSource() const { return lastContextMenuSource_.lock(); }
    const std::vector<HomeContentUI>& contentsUI() const { return contentsUI_; }

private:
    std::optional<sdk::IndexPath> rowOf(MagazineSectionCell& cell);

    std::shared_ptr<sdk::MenuBarButtonItem> helpButtonItem_;
    std::shared_ptr<sdk::BarButtonItem> preferencesButtonItem_;
    std::weak_ptr<sdk::View> lastContextMenuSource_;
    std::vector<HomeContentUI> contentsUI_;
};

class HomeZIZOFactory {
public:
    // The branded home; parts left empty are the framework's own.
    static std::shared_ptr<sdk::ViewController> make(HomeSceneParts parts = {});
};

// The help menu of a home's help button: one action per shortcut, each opening its help page
// through the interactor (held weakly through the screen).
std::shared_ptr<sdk::Menu> makeHelpMenu(const ShortcutMenu<Shortcut>& content,
                                        std::function<void(const Shortcut&)> open);

// The error dialog of the homes, in the configured language.
std::shared_ptr<sdk::ViewController> makeHomeErrorDialog(const std::string& error);

}  // namespace Duridi
