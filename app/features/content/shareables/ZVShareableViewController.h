// ZVShareableViewController.h — the shareables list: one row a category with a strip of tiles,
// the notice shown above the rows until the consultant dismisses it, and the camera button;
// the tab container that hosts it, and the category screen with every tile of one category.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Lists.h>

#include "platform/uikit/PageControlViewController.h"
#include "features/content/shareables/ZVShareableCells.h"
#include "features/content/shareables/ZVShareableViewModel.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/TableControls.h"
#include "platform/uikit/Tabs.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVShareableViewController final : public ZVViewController,
                                        public LoadingState,
                                        public ZVCanShowGeneralError,
                                        public sdk::TableViewDataSource,
                                        public sdk::TableViewDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Shareable";
    std::shared_ptr<sdk::TableView> tableView;
    std::shared_ptr<ZVShareableViewModel> viewModel() const { return ZVViewController::viewModel<ZVShareableViewModel>(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void setupTableView();
    void showUnderstoodNotice();
    void cameraButton();
    // The notice's key: the translated "shareable.understood" and the user's code.
    static std::string noticeKey(std::optional<std::int64_t> code);

    int numberOfRowsInSection(sdk::TableView&, int) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath&) override;
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return 290; }

    std::shared_ptr<LoadingView> loadingView() const override { return loading_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> v) override { errorView_ = std::move(v); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    void bind();
    void takeStoriesTitleWhenAlone();
    std::shared_ptr<LoadingView> loading_ = LoadingView::make();
    std::shared_ptr<ZVErrorView> errorView_;
    std::shared_ptr<ZVUnderstoodViewController> notice_;
};

class ZVShareableContainerViewModel final : public ZVViewModel {
public:
    // The stored menu's item "shareables", nothing when there is no menu or no such item (the
    // application sets it; the menu area owns the stored menu).
    static std::function<std::shared_ptr<ZVTabMenuItem>()>& storedShareablesItem();
    std::shared_ptr<ZVTabsContainer> tabsContainer;
    void loadTabs();
};

class ZVShareableContainerViewController final : public ZVViewController,
                                                 public LoadingState,
                                                 public ZVSlidingTabBarViewControllerDelegate,
                                                 public ZVPageControlViewControllerDelegate {
public:
    static constexpr std::string_view kStoryboardName = "Shareable";
    std::shared_ptr<ZVShareableContainerViewModel> containerModel = std::make_shared<ZVShareableContainerViewModel>();
    int indexForNotifications = 0;
    std::shared_ptr<ZVSlidingTabBarViewController> tabBar();
    std::shared_ptr<ZVPageControlViewController> page();

    void awakeFromNib();
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void setupTabs();
    void addTabBar();
    void addPageContainer();

    void slidingTabBar(ZVSlidingTabBarViewController&, int didSelectTabAt) override;
    void pageControl(ZVPageControlViewController&, int didShowPageAt) override;
    void pageControl(ZVPageControlViewController&, const std::vector<std::pair<int, double>>& didScroll, int currentIndex,
                     double offset) override;

    std::shared_ptr<LoadingView> loadingView() const override { return loading_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }

private:
    void setupShownPageButtons();
    std::shared_ptr<LoadingView> loading_ = LoadingView::make();
    std::shared_ptr<ZVSlidingTabBarViewController> tabBar_;
    std::shared_ptr<ZVPageControlViewController> page_;
};

class ZVCategoryViewController final : public ZVViewController,
                                       public sdk::CollectionViewDataSource,
                                       public sdk::CollectionViewDelegate,
                                       public sdk::CollectionViewDelegateFlowLayout {
public:
    static constexpr std::string_view kStoryboardName = "ShareableCategory";
    std::shared_ptr<sdk::CollectionView> collectionView;
    std::shared_ptr<ZVShareableTableCellViewModel> viewModel() const {
        return ZVViewController::viewModel<ZVShareableTableCellViewModel>();
    }
    void viewDidLoad() override;
    void setupCollectionView();
    void openShareable(const std::shared_ptr<ZVShareable>& shareable);
    // A tile's width for a collection view of that width and content width.
    static double tileWidth(double boundsWidth, double contentWidth);
    // The room left beside two tiles of a line, shared evenly: the margin at each side of the
    // grid and the gap between the tiles (0 when two tiles do not fit).
    static double tileGap(double boundsWidth, double contentWidth);

    int numberOfItemsInSection(sdk::CollectionView&, int) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    std::optional<sdk::EdgeInsets> insetForSectionAt(sdk::CollectionView&, int) override;
    std::optional<double> minimumInteritemSpacingForSectionAt(sdk::CollectionView&, int) override;
};

}  // namespace Zadovov
