// HomeViews.h — the pieces the magazine homes are drawn with: the palette and cover shape, the
// view models of covers and rows, the cover cell, the standard home's section row and the
// shortcuts strip.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/net/URL.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Menu.h>

#include <VizDS/Components.h>

#include <RovadaCore/CodeView.h>

#include <Duridi/HomeScene.h>
#include <Duridi/Magazine.h>

namespace Duridi {

// The colour a hexadecimal text gives: blanks trimmed, one "#" skipped, read up to the first
// non-hexadecimal character (no digits: black), with the given alpha.
sdk::Color colorFromHexString(std::string_view hexString, double alpha = 1);

// The framework's palette.
namespace ZizoColors {
sdk::Color black();
sdk::Color gray();        // #777777
sdk::Color lightGray();   // #DFDFDF
sdk::Color mediumGray();  // #555555
sdk::Color orange();      // #EB6619
sdk::Color purple();      // #6221BD
sdk::Color background();  // #F7F7F7
sdk::Color gold();        // #F6BE01
sdk::Color white();
sdk::Color color(ZizoColorName name);
}  // namespace ZizoColors

// The cover shape of the public section cell: 122 × 172 or 122 × 122 points.
enum class MagazineShape { rectangular, square };

// One cover tile.
struct MagazineViewModel {
    std::optional<sdk::URL> imageUrl;
    std::string name;
    std::optional<Badge> badge;

    explicit MagazineViewModel(const Magazine& magazine);
    MagazineViewModel(std::optional<sdk::URL> imageUrl, std::string name, std::optional<Badge> badge)
        : imageUrl(std::move(imageUrl)), name(std::move(name)), badge(std::move(badge)) {}
    bool operator==(const MagazineViewModel& other) const;
};

// One row of the standard home and of the see-all screen.
struct MagazineSectionViewModel {
    std::string title;
    std::vector<MagazineViewModel> content;
    std::optional<sdk::Color> brandColor;

    MagazineSectionViewModel(const MagazineSection& section, std::optional<sdk::Color> brandColor);
    bool operator==(const MagazineSectionViewModel&) const = default;
};

// One cover of a horizontal strip.
struct ContentItemViewModel {
    std::optional<sdk::URL> imageUrl;
    std::string name;
    std::optional<Badge> badge;
    sdk::Color badgeColor;
    bool operator==(const ContentItemViewModel& other) const;
};

// Draws a cover's shadow behind it.
class MagazineShadowView final : public sdk::View {
public:
    void layoutSubviews() override;
};

// The cover of a strip: image with shadow, badge bar and a two-line name.
class ContentItemCollectionViewCell final : public sdk::CollectionViewCell, public RovadaCore::CodeView {
public:
    static constexpr std::string_view reuseIdentifier = "ContentItemCollectionViewCell";
    explicit ContentItemCollectionViewCell(std::string reuseIdentifier = std::string(ContentItemCollectionViewCell::reuseIdentifier));

    void setup(const ContentItemViewModel& viewModel, sdk::Size imageSize);
    void prepareForReuse() override;

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    std::string describedText() const override { return nameLabel->text(); }
    // The menu a finger held on the cover opens under it, asked for when the press begins; none
    // (the default, and again after a reuse) opens nothing.
    void setContextMenu(std::function<std::shared_ptr<sdk::Menu>()> menu);

    const std::shared_ptr<sdk::ImageView> imageView = std::make_shared<sdk::ImageView>();
    const std::shared_ptr<MagazineShadowView> shadowContainer = std::make_shared<MagazineShadowView>();
    const std::shared_ptr<sdk::Label> nameLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::Label> badgeLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::View> badgeView = std::make_shared<sdk::View>();
    sdk::Size imageSize;

private:
    std::function<std::shared_ptr<sdk::Menu>()> contextMenu_;
    std::shared_ptr<sdk::LongPressGestureRecognizer> press_;
    // The cover's size as `setup` gives it, kept to take the next cover's size.
    std::shared_ptr<sdk::Constraint> imageWidthConstraint_;
    std::shared_ptr<sdk::Constraint> imageHeightConstraint_;
};

class HomeSectionTableViewCell;

class HomeSectionTableViewCellDelegate {
public:
    virtual ~HomeSectionTableViewCellDelegate() = default;
    virtual void sectionSeeAllButtonTitleTapped(HomeSectionTableViewCell& cell) = 0;
    virtual void sectionSelectedContent(HomeSectionTableViewCell& cell, int index) = 0;
    virtual void sectionShareContent(HomeSectionTableViewCell& cell, int index) = 0;
    virtual void sectionDownloadContent(HomeSectionTableViewCell& cell, int index) = 0;
};

// The standard home's row: a title, "see all" and the magazines scrolling sideways.
class HomeSectionTableViewCell final : public sdk::TableViewCell,
                                       public RovadaCore::CodeView,
                                       public sdk::CollectionViewDataSource,
                                       public sdk::CollectionViewDelegate {
public:
    static constexpr std::string_view reuseIdentifier = "HomeSectionTableViewCell";
    static constexpr double itemHeight = 227;
    HomeSectionTableViewCell(sdk::TableViewCell::Style style = sdk::TableViewCell::Style::defaultStyle,
                             std::string reuseIdentifier = std::string(HomeSectionTableViewCell::reuseIdentifier));

    void setup(const MagazineSectionViewModel& viewModel);
    // The "see all" button's action: tells the delegate.
    void seeAllButtonTapped();
    void prepareForReuse() override;

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    // The context menu of the item: titled with its name, share (inline) then download.
    std::shared_ptr<sdk::Menu> contextMenu(int index);

    int numberOfItemsInSection(sdk::CollectionView&, int) override { return static_cast<int>(items.size()); }
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& view, const sdk::IndexPath& path) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath& path) override;

    std::vector<MagazineViewModel> items;
    sdk::Color color;
    std::weak_ptr<HomeSectionTableViewCellDelegate> delegate;

    const std::shared_ptr<sdk::CollectionViewFlowLayout> collectionViewLayout;
    const std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::Button> seeAllButton = sdk::Button::make(sdk::Button::Type::system);
    const std::shared_ptr<sdk::CollectionView> itemsCollectionView;

private:
    void connect();
    bool connected_ = false;
};

struct ShortcutViewModel {
    std::string name;
    std::string icon;  // the icon set's glyph
    bool enabled = false;
    bool operator==(const ShortcutViewModel&) const = default;
};

class ShortcutsContainer;

class ShortcutsContainerDelegate {
public:
    virtual ~ShortcutsContainerDelegate() = default;
    virtual void shortcutContainer(ShortcutsContainer& container, int didSelectShortcutAtIndex) = 0;
};

// A strip of the design system's shortcut tiles, one per view model, in order.
class ShortcutsContainer final : public sdk::View {
public:
    // The design system's shortcut styles: contained primary (standard home) and contained
    // default (branded home).
    static constexpr int containedPrimaryStyle = 0;
    static constexpr int containedDefaultStyle = 1;
    ShortcutsContainer(sdk::Rect frame, const std::vector<ShortcutViewModel>& shortcuts, int style);
    // Built and laid out at once.
    static std::shared_ptr<ShortcutsContainer> make(sdk::Rect frame, const std::vector<ShortcutViewModel>& shortcuts,
                                                    int style);

    std::weak_ptr<ShortcutsContainerDelegate> delegate;
    const std::vector<std::shared_ptr<VizDS::ui::VizShortcut>>& controls() const { return controls_; }
    // What activating the tile at the index does.
    void select(int index);

    const std::vector<ShortcutViewModel> shortcuts;
    const int style;
    // "Funções da Revista Interativa", "E-Magazine’s features", "Funciones de la Revista Interactiva".
    const std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    // The tiles in a row across the layout margins, equally wide.
    const std::shared_ptr<sdk::StackView> shortcutsStackView = std::make_shared<sdk::StackView>();

private:
    std::vector<std::shared_ptr<VizDS::ui::VizShortcut>> controls_;
};

}  // namespace Duridi
