// MagazineSectionCell.h — the public magazine row: a coloured header with title and see-all,
// and a strip of covers with their context menus; the consultant row's variant; the edge
// pinning helper and the separator line the magazine screens use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Menu.h>

#include <RovadaCore/CodeView.h>

#include <Duridi/HomeViewController.h>
#include <Duridi/HomeViews.h>
#include <Duridi/Magazine.h>

namespace Duridi {

// Adds `subView` to `view` and pins each given edge: subview top = top + `top`; view bottom =
// subview bottom + `bottom`; leading and trailing likewise. Returns the constraints made.
std::vector<std::shared_ptr<sdk::Constraint>> add(const std::shared_ptr<sdk::View>& view,
                                                  const std::shared_ptr<sdk::View>& subView, std::optional<double> top,
                                                  std::optional<double> bottom, std::optional<double> left,
                                                  std::optional<double> right);

// A one-point line in the low-emphasis colour.
class SeparatorView final : public sdk::View, public RovadaCore::CodeView {
public:
    SeparatorView();
    sdk::Size intrinsicContentSize() const override { return sdk::Size{1, 1}; }
    void buildViewHierarchy() override {}
    void setupConstraints() override {}
    void setupAdditionalConfiguration() override;
    void setupView() override;
};

// What a row view shows.
struct MagazineSectionContent {
    std::string title;
    std::string titleSeeAll;
    std::vector<Magazine> content;
    sdk::Color color;
    std::optional<sdk::Color> badgeColor;
    sdk::Size contentItemSize;
    bool hasContextMenu = true;
};

class MagazineSectionViewDelegate {
public:
    virtual ~MagazineSectionViewDelegate() = default;
    virtual void didPressedseeAll() = 0;
    virtual void didSelectItem(int index) = 0;
    virtual void didPressShareContent(int index) = 0;
    virtual void didPressDownloadContent(int index) = 0;
};

class MagazineSectionView final : public sdk::View,
                                  public sdk::CollectionViewDataSource,
                                  public sdk::CollectionViewDelegate {
public:
    static constexpr double defaultPlusConstraint = 44;
    MagazineSectionView();
    static std::shared_ptr<MagazineSectionView> make();

    void set(const MagazineSectionContent& viewModel);
    void resetValues();
    void didPressSeeAll();
    // The context menu of a cover, or nothing when the row has none.
    std::shared_ptr<sdk::Menu> contextMenu(int index);

    int numberOfItemsInSection(sdk::CollectionView&, int) override { return static_cast<int>(magazines.size()); }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& path) override;

    const std::shared_ptr<sdk::View> coloredSmallView = std::make_shared<sdk::View>();
    const std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::Button> seeAllLabel = sdk::Button::make(sdk::Button::Type::system);
    const std::shared_ptr<sdk::StackView> headerStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<sdk::CollectionViewFlowLayout> collectionViewLayout = std::make_shared<sdk::CollectionViewFlowLayout>();
    const std::shared_ptr<sdk::CollectionView> magazineCollectionView;
    std::weak_ptr<MagazineSectionViewDelegate> delegate;
    std::vector<Magazine> magazines;
    std::shared_ptr<sdk::Constraint> collectionHeightAnchor;
    std::optional<sdk::Size> collectionItemSize;
    sdk::Color sectionColor = sdk::Color::whiteColor();
    std::optional<sdk::Color> badgeColor;
    bool hasContextMenu = true;

private:
    void setupView();
};

class MagazineSectionCell;

class MagazineSectionCellDelegate {
public:
    virtual ~MagazineSectionCellDelegate() = default;
    virtual void sectionSeeAllButtonTitleTapped(MagazineSectionCell& cell) = 0;
    virtual void sectionSelectedContent(MagazineSectionCell& cell, int index) = 0;
    virtual void sectionShareContent(MagazineSectionCell& cell, int index) = 0;
    virtual void sectionDownloadContent(MagazineSectionCell& cell, int index) = 0;
};

class MagazineSectionCell : public sdk::TableViewCell, public MagazineSectionViewDelegate {
public:
    static constexpr std::string_view reuseIdentifier = "MagazineSectionCell";
    explicit MagazineSectionCell(sdk::TableViewCell::Style style = sdk::TableViewCell::Style::defaultStyle,
                                 std::string reuseIdentifier = std::string(MagazineSectionCell::reuseIdentifier));
    // Makes the cell and runs its setViews() (a subclass's override included).
    template <class Cell = MagazineSectionCell>
    static std::shared_ptr<Cell> make(std::string reuseIdentifier = std::string(MagazineSectionCell::reuseIdentifier)) {
        auto cell = std::make_shared<Cell>(sdk::TableViewCell::Style::defaultStyle, std::move(reuseIdentifier));
        cell->connectSectionView();
        static_cast<MagazineSectionCell&>(*cell).setViews();
        return cell;
    }

    virtual void setup(const BrandSectionViewModel& section, MagazineShape shape, bool hasContextMenu);
    void prepareForReuse() override;

    void didPressedseeAll() override;
    void didSelectItem(int index) override;
    void didPressShareContent(int index) override;
    void didPressDownloadContent(int index) override;

    std::weak_ptr<MagazineSectionCellDelegate> delegate;
    const std::optional<BrandSectionViewModel>& section() const { return section_; }
    const std::shared_ptr<MagazineSectionView> magazineSectionView;

protected:
    // Places the row view: pinned on all four sides.
    virtual void setViews();

private:
    void connectSectionView();
    std::optional<BrandSectionViewModel> section_;
};

// The consultant magazines' row: 16 points below the top, on white.
class MagazineConsultantSectionCell final : public MagazineSectionCell {
public:
    static constexpr std::string_view reuseIdentifier = "MagazineConsultantSectionCell";
    using MagazineSectionCell::MagazineSectionCell;

protected:
    void setViews() override;
};

}  // namespace Duridi
