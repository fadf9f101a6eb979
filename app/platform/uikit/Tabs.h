// Tabs.h — the table-structure vocabulary and the small data sources of list screens, the tab
// containers built from a menu entry, and the sliding tab strip with its indicator.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/ViewController.h>

namespace Zadovov {

enum class TypeOfCell { payReference, cardPayment, order, payment };
std::string_view rawValue(TypeOfCell type);
std::optional<TypeOfCell> typeOfCellFromRawValue(std::string_view raw);

struct ZVTableStructureData {
    TypeOfCell typeCell;
    bool operator==(const ZVTableStructureData&) const = default;
};
struct ZVTableStructureSections {
    std::vector<ZVTableStructureData> data;
    bool operator==(const ZVTableStructureSections&) const = default;
};

// One section of rows, one model a row, configured by a closure.
template <class Model>
class ZVTableViewDataSource final : public sdk::TableViewDataSource {
public:
    using Configurator = std::function<void(const Model&, const std::shared_ptr<sdk::TableViewCell>&)>;
    ZVTableViewDataSource(std::vector<Model> models, std::string reuseIdentifier, Configurator cellConfigurator)
        : models(std::move(models)), reuseIdentifier(std::move(reuseIdentifier)),
          cellConfigurator(std::move(cellConfigurator)) {}
    std::vector<Model> models;
    std::string reuseIdentifier;
    Configurator cellConfigurator;

    int numberOfRowsInSection(sdk::TableView&, int) override { return static_cast<int>(models.size()); }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override {
        auto cell = table.dequeueReusableCell(reuseIdentifier, path);
        if (path.row >= 0 && static_cast<std::size_t>(path.row) < models.size() && cellConfigurator) {
            cellConfigurator(models[static_cast<std::size_t>(path.row)], cell);
        }
        return cell;
    }
};

// Several one-section sources stacked as the sections of one table.
class ZVSectionedTableViewDataSource final : public sdk::TableViewDataSource {
public:
    explicit ZVSectionedTableViewDataSource(std::vector<std::shared_ptr<sdk::TableViewDataSource>> dataSources)
        : dataSources(std::move(dataSources)) {}
    std::vector<std::shared_ptr<sdk::TableViewDataSource>> dataSources;
    int numberOfSections(sdk::TableView&) override { return static_cast<int>(dataSources.size()); }
    int numberOfRowsInSection(sdk::TableView& table, int section) override;
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override;
};

class ZVSectionTableViewCell final : public sdk::TableViewCell {
public:
    using sdk::TableViewCell::TableViewCell;
    void awakeFromNib();
};

class ZVTableViewHeaderFooterView final : public sdk::TableViewHeaderFooterView {
public:
    using sdk::TableViewHeaderFooterView::TableViewHeaderFooterView;
    std::shared_ptr<sdk::Label> labelTitle() const { return title_.lock(); }
    void setLabelTitle(const std::shared_ptr<sdk::Label>& label) { title_ = label; }
    std::shared_ptr<sdk::View> separatorView() const { return separator_.lock(); }
    // A hairline: the same origin and width, 0.5 points high, "#e0e0e0".
    void setSeparatorView(const std::shared_ptr<sdk::View>& view);

private:
    std::weak_ptr<sdk::Label> title_;
    std::weak_ptr<sdk::View> separator_;
};

struct ZVUser;

// What a tab container reads of a menu entry (the menu area's items answer it).
class ZVTabMenuItem {
public:
    virtual ~ZVTabMenuItem() = default;
    virtual std::string id() const = 0;
    virtual std::string title() const = 0;
    virtual std::optional<std::string> startingMenuId() const = 0;
    // The raw text of the option it opens, and whether that option is a native one.
    virtual std::string optionRawText() const = 0;
    virtual bool isNativeOption() const = 0;
    virtual std::vector<std::shared_ptr<ZVTabMenuItem>> screens() const = 0;
    // The person whose data the entry's screens show; nothing for the signed-in user's own.
    virtual const ZVUser* user() const { return nullptr; }
};

// A content page as the content service answered it (the REST models hold it).
struct ZVEventsResults;

class ZVTabProtocol {
public:
    virtual ~ZVTabProtocol() = default;
    virtual std::string title() const = 0;
    virtual std::string option() const = 0;
    virtual std::shared_ptr<ZVTabMenuItem> menuItem() const = 0;
    // What the option carries beside its raw text: the content document a "prismic" tab opens
    // by its id, the page a "prismicPage" tab hands over whole. Nothing for the other options.
    virtual std::optional<std::string> documentId() const { return std::nullopt; }
    virtual std::shared_ptr<const ZVEventsResults> page() const { return nullptr; }
};

class ZVTab final : public ZVTabProtocol {
public:
    ZVTab(std::string title, std::string option, std::shared_ptr<ZVTabMenuItem> menuItem,
          std::optional<std::string> documentId = std::nullopt, std::shared_ptr<const ZVEventsResults> page = nullptr)
        : title_(std::move(title)), option_(std::move(option)), menuItem_(std::move(menuItem)), documentId_(std::move(documentId)),
          page_(std::move(page)) {}
    std::string title() const override { return title_; }
    std::string option() const override { return option_; }
    std::shared_ptr<ZVTabMenuItem> menuItem() const override { return menuItem_; }
    std::optional<std::string> documentId() const override { return documentId_; }
    std::shared_ptr<const ZVEventsResults> page() const override { return page_; }

private:
    std::string title_;
    std::string option_;
    std::shared_ptr<ZVTabMenuItem> menuItem_;
    std::optional<std::string> documentId_;
    std::shared_ptr<const ZVEventsResults> page_;
};

class ZVTabsContainer {
public:
    ZVTabsContainer(std::string title, std::optional<std::string> startingMenuId,
                    std::vector<std::shared_ptr<ZVTabProtocol>> tabs)
        : title(std::move(title)), startingMenuId(std::move(startingMenuId)), tabs(std::move(tabs)) {}
    // One tab per child entry; one tab of the entry itself when it has no children, opens the
    // growth path, or is the shareables entry.
    static std::shared_ptr<ZVTabsContainer> make(const std::shared_ptr<ZVTabMenuItem>& menuItem);
    std::string title;
    std::optional<std::string> startingMenuId;
    std::vector<std::shared_ptr<ZVTabProtocol>> tabs;
};

class ZVSlidingTabBarViewController;

class ZVSlidingTabBarViewControllerDelegate {
public:
    virtual ~ZVSlidingTabBarViewControllerDelegate() = default;
    virtual void slidingTabBar(ZVSlidingTabBarViewController& tabBar, int didSelectTabAt) = 0;
};

class ZVSlidingTabBarCollectionViewCell final : public sdk::CollectionViewCell {
public:
    explicit ZVSlidingTabBarCollectionViewCell(std::string reuseIdentifier = {});
    std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    // The title fills the cell, centred, in the bold face its width is measured in.
    void layoutSubviews() override;
};

// A scrolling strip of tab titles with an indicator that follows the page scroll.
class ZVSlidingTabBarViewController final : public sdk::ViewController,
                                            public sdk::CollectionViewDataSource,
                                            public sdk::CollectionViewDelegate,
                                            public sdk::CollectionViewDelegateFlowLayout {
public:
    static constexpr const char* kCellIdentifier = "tab";
    static constexpr double kStripHeight = 56;

    explicit ZVSlidingTabBarViewController(std::vector<std::shared_ptr<ZVTabProtocol>> tabs);
    ZVSlidingTabBarViewController() = default;

    std::shared_ptr<sdk::View> slidingView();
    std::shared_ptr<sdk::Constraint> leadingConstraint;
    std::shared_ptr<sdk::Constraint> widthConstraint;
    std::optional<std::vector<std::shared_ptr<ZVTabProtocol>>> tabs;
    std::weak_ptr<ZVSlidingTabBarViewControllerDelegate> delegate;
    std::shared_ptr<sdk::CollectionView> collectionView;
    std::optional<sdk::IndexPath> indexPathOfSelected;

    void loadView() override;
    void viewDidLoad() override;
    void selectTab(int at);
    // Pairs of (page index, signed fraction of a page scrolled since the last report).
    void moveIndicator(const std::vector<std::pair<int, double>>& progress, double contentOffsetX);
    double widthForTab(int at) const;
    static double preferredWidth(const std::string& title);

    int numberOfItemsInSection(sdk::CollectionView&, int) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    std::optional<sdk::EdgeInsets> insetForSectionAt(sdk::CollectionView&, int) override { return sdk::EdgeInsets{}; }
    std::optional<double> minimumLineSpacingForSectionAt(sdk::CollectionView&, int) override { return 0; }
    std::optional<double> minimumInteritemSpacingForSectionAt(sdk::CollectionView&, int) override { return 0; }

private:
    std::shared_ptr<sdk::View> sliding_;
};

}  // namespace Zadovov
