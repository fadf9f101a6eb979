// ShortcutsStrip.h — the favourites strip: presenter, collection screen, cell and tile view.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/Components.h>
#include <VizShortcuts/ShortcutsAnalytics.h>
#include <VizShortcuts/ShortcutsRepository.h>
#include <VizShortcuts/VizShortcuts.h>

namespace VizShortcuts {

// Splits the favourites strip into a presenter that holds the lists and a screen that draws them.
// The screen owns its presenter, while the presenter reaches back to the screen and to the menu's
// delegate through weak pointers, so these links form no ownership cycle. New favourites arrive
// through setFavoriteShortcuts, and the item count is answered from the screen's own vector, not
// from the presenter's. Each cell works with one tile view, whose tap handler runs whatever
// closure was last configured.
class ShortcutsViewProtocol {
public:
    virtual ~ShortcutsViewProtocol() = default;
    virtual std::shared_ptr<sdk::CollectionView> collectionView() = 0;
    virtual void setFavoriteShortcuts(const std::vector<ShortcutModel>& shortcuts) = 0;
    // The screen whose navigation stack the chooser is pushed onto.
    virtual std::shared_ptr<sdk::ViewController> screen() = 0;
};

// Must be owned by a std::shared_ptr, since shared_from_this has no owner to return otherwise.
class ShortcutsPresenter : public std::enable_shared_from_this<ShortcutsPresenter> {
public:
    ShortcutsPresenter(std::weak_ptr<VizShortcutsDelegate> delegate, std::vector<ShortcutGroupModel> group,
                       std::shared_ptr<ShortcutsRepositoryProtocol> repository, ShortcutProfileType shortcutProfileType,
                       std::shared_ptr<ShortcutsAnalyticsManager> analytics);

    // Weak because the screen holds the presenter strongly through presenter_. It is empty until
    // assigned and expires with the screen, so lock it and check the result on each use.
    std::weak_ptr<ShortcutsViewProtocol> view;

    void viewDidLoad() { loadShortcutsList(); }
    void loadShortcutsList();
    void reloadShortcuts(ShortcutProfileType type);
    void updateSelectionItems(std::vector<ShortcutGroupModel> items);
    void didSelect(const ShortcutModel& shortcut);
    void updateFavoriteShortcuts(const std::vector<ShortcutModel>& list);

    // These accessors hand out references into the presenter. Copy the list before calling
    // anything that replaces it, or the reference and its iterators may no longer match.
    const std::vector<ShortcutModel>& favoriteShortcuts() const { return favoriteShortcuts_; }
    const std::vector<ShortcutGroupModel>& shortcutsGroup() const { return shortcutsGroup_; }
    ShortcutProfileType shortcutProfileType() const { return shortcutProfileType_; }

private:
    void updateFavoritesFromGroups(const std::vector<ShortcutModel>& stored);
    void trackAnalytics(const ShortcutModel& shortcut);

    std::weak_ptr<VizShortcutsDelegate> delegate_;
    std::vector<ShortcutModel> favoriteShortcuts_;
    std::vector<ShortcutGroupModel> shortcutsGroup_;
    std::shared_ptr<ShortcutsRepositoryProtocol> repository_;
    ShortcutProfileType shortcutProfileType_;
    std::shared_ptr<ShortcutsAnalyticsManager> analytics_;
};

class CustomShortcutView : public sdk::View {
public:
    static std::shared_ptr<CustomShortcutView> make();
    void configureIcon(const std::optional<std::string>& icon) { iconView->setIcon(icon); }
    void configureIconColor(sdk::Color color) { iconView->setTintColor(color); }
    void configureText(const std::string& text) { label->setText(text); }
    // A second call replaces the earlier closure, so a tile that is configured again runs just the
    // newest action.
    void configureAction(std::function<void()> a) { action = std::move(a); }
    // Does nothing while no action is set, because calling an empty std::function would throw.
    void tapHandler() {
        if (action) action();
    }

    // The subviews are created together with the tile, and the configure methods use them without
    // a null check, so keep these pointers non-null.
    std::shared_ptr<sdk::View> circleView = std::make_shared<sdk::View>();
    std::shared_ptr<VizDS::ui::IconView> iconView = std::make_shared<VizDS::ui::IconView>(VizDS::VizSizes::semi, std::nullopt);
    std::shared_ptr<sdk::Label> label = std::make_shared<sdk::Label>();
    std::function<void()> action;
};

class ShortcutCollectionViewCell : public sdk::CollectionViewCell {
public:
    using sdk::CollectionViewCell::CollectionViewCell;
    std::shared_ptr<CustomShortcutView> shortcutView();
    void configure(const ShortcutModel& shortcut, std::function<void()> action);
    std::string describedText() const override { return accessibilityLabel; }

private:
    // Starts null, as the inherited base constructors know nothing of it.
    std::shared_ptr<CustomShortcutView> shortcutView_;
};

// One object serves as screen, presenter's view, data source and layout delegate, so the count,
// the cells and their sizes all come from the same shortcuts_ vector.
class ShortcutsViewController : public sdk::ViewController,
                                public ShortcutsViewProtocol,
                                public sdk::CollectionViewDataSource,
                                public sdk::CollectionViewDelegate,
                                public sdk::CollectionViewDelegateFlowLayout {
public:
    static std::shared_ptr<ShortcutsViewController> make(std::shared_ptr<ShortcutsPresenter> presenter);
    explicit ShortcutsViewController(std::shared_ptr<ShortcutsPresenter> presenter) : presenter_(std::move(presenter)) {}

    void loadView() override;
    void viewDidLoad() override;
    std::shared_ptr<sdk::CollectionView> collectionView() override;
    void setFavoriteShortcuts(const std::vector<ShortcutModel>& shortcuts) override;
    // Works only once a shared_ptr owns the controller, so it cannot be called from the
    // constructor.
    std::shared_ptr<sdk::ViewController> screen() override { return shared_from_this(); }
    const std::vector<ShortcutModel>& shortcuts() const { return shortcuts_; }
    const std::shared_ptr<ShortcutsPresenter>& presenter() const { return presenter_; }

    // The edit shortcut is an ordinary element of the vector: seven favourites give eight items.
    int numberOfItemsInSection(sdk::CollectionView&, int) override { return static_cast<int>(shortcuts_.size()); }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) override;
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView& view, const sdk::IndexPath&) override;
    // The 16-point insets decide the item height: a strip 120 points high leaves 120 - 16 - 16 =
    // 88 for a tile.
    std::optional<sdk::EdgeInsets> insetForSectionAt(sdk::CollectionView&, int) override { return sdk::EdgeInsets{16, 16, 16, 16}; }

private:
    std::shared_ptr<ShortcutsPresenter> presenter_;
    std::shared_ptr<sdk::CollectionView> collection_;
    std::vector<ShortcutModel> shortcuts_;
};

}  // namespace VizShortcuts
