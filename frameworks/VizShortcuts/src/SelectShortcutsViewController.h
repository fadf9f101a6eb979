// SelectShortcutsViewController.h — the favourites chooser: every group's shortcuts with add and
// remove buttons, at most seven chosen, saved through the strip.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/Components.h>
#include <VizShortcuts/ShortcutsAnalytics.h>
#include <VizShortcuts/ShortcutModels.h>

namespace VizShortcuts {

// Declares a table screen with one section per shortcut group, and the row cell it shows. The
// controller is data source and delegate of its table and also the delegate of its cells:
// updateSelectedShortcuts receives the cell itself, so the cell's model and selected flag travel
// with the call. The controller works on its own copies of the chosen list and the groups. The
// result leaves through the callback given at construction, with which the presenter stores the
// list and refreshes the strip.
inline constexpr std::size_t kMaximumFavorites = 7;
inline constexpr std::string_view hideEmptyStateDialogKey = "hideEmptyStateDialogKey";

// Needed ahead of its definition because the delegate interface names the cell and the cell in
// turn holds a delegate.
class SelectShortcutsViewCell;

class SelectShortcutsViewCellDelegate {
public:
    virtual ~SelectShortcutsViewCellDelegate() = default;
    virtual void updateSelectedShortcuts(SelectShortcutsViewCell& shorcutCell) = 0;
};

class SelectShortcutsViewCell : public VizDS::ui::VizListItemCell {
public:
    SelectShortcutsViewCell(sdk::TableViewCell::Style style, std::string reuseIdentifier);
    void setup();
    void setShortcutModel(std::optional<ShortcutModel> model);
    const std::optional<ShortcutModel>& shortcutModel() const { return shortcutModel_; }
    void setToggleButtonState();

    // Weak because the controller holds the table that shows the cells; a strong pointer back
    // would keep the controller alive. Lock it before each use.
    std::weak_ptr<SelectShortcutsViewCellDelegate> delegate;
    // Empty until someone decides the state, so testing the optional itself asks whether it is
    // known, not whether the shortcut is chosen.
    std::optional<bool> isShortcutSelected;
    std::shared_ptr<VizDS::ui::IconView> menuItemIcon =
        std::make_shared<VizDS::ui::IconView>(VizDS::VizSizes::standard, std::nullopt);
    std::shared_ptr<sdk::Label> menuItemTitleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Button> toggleShortcutButton = std::make_shared<sdk::Button>(sdk::Button::Type::custom);

private:
    // A new cell has no model, so callers of shortcutModel() must check for a value first.
    std::optional<ShortcutModel> shortcutModel_;
    bool set_ = false;
};

class SelectShortcutsViewController : public sdk::ViewController,
                                      public SelectShortcutsViewCellDelegate,
                                      public sdk::TableViewDataSource,
                                      public sdk::TableViewDelegate {
public:
    // The presenter takes the edit entry out of selectedShortcuts before passing it and appends it
    // again in updateFavoriteShortcuts, so the list handed to the callback must not contain it.
    SelectShortcutsViewController(std::vector<ShortcutModel> selectedShortcuts, std::vector<ShortcutGroupModel> allShortcuts,
                                  std::shared_ptr<ShortcutsAnalyticsProtocol> analytics, bool isImpersonated,
                                  std::function<void(const std::vector<ShortcutModel>&)> updateFavoriteShortcuts);

    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void updateSelectedShortcuts(SelectShortcutsViewCell& shorcutCell) override;
    void saveButtonAction();
    void backAction();

    // Section numbers are indexes into allShortcuts_; with no groups the table has no sections.
    int numberOfSections(sdk::TableView&) override { return static_cast<int>(allShortcuts_.size()); }
    int numberOfRowsInSection(sdk::TableView&, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override;
    std::shared_ptr<sdk::View> viewForHeaderInSection(sdk::TableView&, int section) override;
    double heightForHeaderInSection(sdk::TableView&, int) override { return VizDS::VizSizes::medium; }
    // An empty view that serves only as the gap below each group.
    std::shared_ptr<sdk::View> viewForFooterInSection(sdk::TableView&, int) override { return std::make_shared<sdk::View>(); }
    double heightForFooterInSection(sdk::TableView&, int) override { return VizDS::VizSizes::small; }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return VizDS::VizSizes::medium; }

    const std::vector<ShortcutModel>& selectedShortcuts() const { return selectedShortcuts_; }
    std::shared_ptr<sdk::Label> counterLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::TableView> shortcutsTableView;
    std::shared_ptr<VizDS::ui::VizButton> saveButton;
    std::shared_ptr<VizDS::ui::VizIconButton> backButton;
    std::shared_ptr<sdk::View> headerView = std::make_shared<sdk::View>();

private:
    void sendToggleEvent(bool selected, const std::string& label);
    std::string impersonatedText() const { return isImpersonated_ ? "true" : "false"; }

    std::shared_ptr<ShortcutsAnalyticsProtocol> analytics_;
    // A working copy: changes made here do not reach the strip until the callback runs.
    std::vector<ShortcutModel> selectedShortcuts_;
    std::vector<ShortcutGroupModel> allShortcuts_;
    // The presenter's closure holds the presenter itself, so it stays alive as long as this screen
    // does.
    std::function<void(const std::vector<ShortcutModel>&)> updateFavoriteShortcuts_;
    bool isImpersonated_;
};

}  // namespace VizShortcuts
