// MenuViews.h — the error placeholder, an entry's view model, the grouped menu's row and entry
// views, and the container's error and loading overlays.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include <VizDS/Components.h>
#include <VizMenu/VizMenuModels.h>

#include "MenuProtocols.h"

namespace VizMenu {

// Text of a key in the menu's own bundle, for the selected country.
std::string menuText(const std::string& key);

class ErrorView : public sdk::View {
public:
    static std::shared_ptr<ErrorView> make();
    void tappedTryAgainButton() {
        if (didTapTryAgainButton) didTapTryAgainButton();
    }
    std::function<void()> didTapTryAgainButton;
    std::shared_ptr<sdk::ImageView> icon;
    std::shared_ptr<sdk::Label> label = std::make_shared<sdk::Label>();
    std::shared_ptr<VizDS::ui::VizButton> button;
};

class VizMenuItemViewModel {
public:
    VizMenuItemViewModel(VizMenuItem menuItem, std::weak_ptr<VizMenuItemViewModelDelegate> delegate)
        : menuItem(std::move(menuItem)), delegate(std::move(delegate)) {}
    const std::string& itemTitle() const { return menuItem.label; }
    const std::string& itemId() const { return menuItem.id; }
    const std::string& itemIconString() const { return menuItem.iconId; }
    bool shouldDisableItem() const { return menuItem.disabled; }
    bool shouldShowIsNewBadge() const { return menuItem.isNew; }
    VizMenuInfo itemVizMenuInfo() const { return VizMenuInfo(menuItem); }
    std::vector<std::shared_ptr<VizMenuItemViewModel>> subItems() const;
    void didTapItem() {
        if (auto d = delegate.lock()) d->didSelectMenuItem(itemVizMenuInfo());
    }

    VizMenuItem menuItem;
    std::weak_ptr<VizMenuItemViewModelDelegate> delegate;
};

class VizGroupedMenuGroupCellViewModel {
public:
    VizGroupedMenuGroupCellViewModel(VizMenuGroupItem groupItem, std::weak_ptr<VizMenuItemViewModelDelegate> subItemDelegate)
        : groupItem(std::move(groupItem)), subItemDelegate(std::move(subItemDelegate)) {}
    VizMenuGroupItem groupItem;
    std::weak_ptr<VizMenuItemViewModelDelegate> subItemDelegate;
    bool groupIsHidden = true;
};

class VizGroupedMenuSubItemView : public sdk::View {
public:
    static std::shared_ptr<VizGroupedMenuSubItemView> make(std::shared_ptr<VizMenuItemViewModel> viewModel);
    void tapAction() {
        if (!viewModel->shouldDisableItem()) viewModel->didTapItem();
    }
    std::shared_ptr<VizMenuItemViewModel> viewModel;
    std::shared_ptr<VizDS::ui::IconView> iconView;
    std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<VizDS::ui::VizTag> isNewBadgeTag;
};

class VizGroupedMenuGroupCell : public sdk::TableViewCell {
public:
    static constexpr std::string_view reuseIdentifier = "VizGroupedMenuGroupCell";
    VizGroupedMenuGroupCell(sdk::TableViewCell::Style style, std::string reuseIdentifier);
    void setup();
    void setViewModel(std::shared_ptr<VizGroupedMenuGroupCellViewModel> viewModel);
    const std::shared_ptr<VizGroupedMenuGroupCellViewModel>& viewModel() const { return viewModel_; }
    // Hides or shows the entry views to match the view model's state.
    void applyFold();

    std::shared_ptr<sdk::View> groupContainerView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::View> separeteView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<VizDS::ui::IconView> arrowIconView;
    std::shared_ptr<sdk::StackView> subitemsStackView = std::make_shared<sdk::StackView>();

private:
    std::shared_ptr<VizGroupedMenuGroupCellViewModel> viewModel_;
    bool built_ = false;
};

class ZorudedeErrorViewDelegate {
public:
    virtual ~ZorudedeErrorViewDelegate() = default;
    virtual void tryAgainFromError() = 0;
};

class ZorudedeErrorView : public sdk::View {
public:
    static std::shared_ptr<ZorudedeErrorView> make(std::weak_ptr<ZorudedeErrorViewDelegate> delegate);
    void tryAgainAction() {
        if (auto d = delegate.lock()) d->tryAgainFromError();
    }
    std::weak_ptr<ZorudedeErrorViewDelegate> delegate;
    std::shared_ptr<sdk::StackView> errorStackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> messageLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<VizDS::ui::VizButton> tryAgainButton;
};

class ZorudedeLoadingView : public sdk::View {
public:
    static std::shared_ptr<ZorudedeLoadingView> make();
    std::shared_ptr<sdk::ActivityIndicatorView> loadingView =
        std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::large);
};

}  // namespace VizMenu
