// ZVShareableCells.h — a shareable's tile (image, title, subtitle, video and edit marks) and the
// shareables list's row of one category: its name, a strip of at most five tiles and the two
// buttons that open the category.
#pragma once

#include <functional>
#include <memory>

#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/content/shareables/ZVShareable.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVShareableTableCellViewModel final : public ZVViewModel {
public:
    explicit ZVShareableTableCellViewModel(std::shared_ptr<ZVShareableCategory> category) : category(std::move(category)) {}
    std::shared_ptr<ZVShareableCategory> category;
};

class ZVShareableCollectionCellViewModel final : public ZVViewModel {
public:
    explicit ZVShareableCollectionCellViewModel(std::shared_ptr<ZVShareable> shareable) : shareable(std::move(shareable)) {}
    std::shared_ptr<ZVShareable> shareable;
};

class ZVShareableCategoryCollectionViewCell final : public sdk::CollectionViewCell {
public:
    static constexpr const char* identifier = "ZVShareableCategoryCollectionViewCell";
    explicit ZVShareableCategoryCollectionViewCell(std::string reuseIdentifier = identifier);
    // Builds the tile's views once it is owned (called by the registration).
    void build();
    // Registers the tile under its identifier.
    static void registerIn(sdk::CollectionView& view);
    std::shared_ptr<sdk::ImageView> imageShareable;
    std::shared_ptr<sdk::Label> titleLabel;
    std::shared_ptr<sdk::Label> subtitleLabel;
    std::shared_ptr<sdk::ImageView> videoButton;
    std::shared_ptr<sdk::ImageView> editMark;
    std::shared_ptr<ZVShareableCollectionCellViewModel> viewModel;
    void configure();
    void layoutSubviews() override;
    void prepareForReuse() override;

private:
    bool built_ = false;
};

// Opens a shareable from a list: the image visor when it has editable texts, the detail screen
// otherwise, pushed on `from`'s navigation controller.
void zvOpenShareable(const std::shared_ptr<ZVShareable>& shareable, const std::shared_ptr<sdk::ViewController>& from);

class ZVShareableTableViewCell final : public sdk::TableViewCell,
                                       public sdk::CollectionViewDataSource,
                                       public sdk::CollectionViewDelegate,
                                       public sdk::CollectionViewDelegateFlowLayout {
public:
    static constexpr const char* identifier = "ZVShareableTableViewCell";
    static constexpr int maximumTiles = 5;
    ZVShareableTableViewCell(Style style, std::string reuseIdentifier);
    std::shared_ptr<sdk::Label> categoryLabel;
    std::shared_ptr<sdk::CollectionView> collectionView;
    std::shared_ptr<sdk::Button> labelButton;
    std::shared_ptr<sdk::Button> imageButton;
    std::weak_ptr<ZVViewController> myParent;
    std::shared_ptr<ZVShareableTableCellViewModel> viewModel;

    void awakeFromNib();
    void prepareForReuse() override;
    void setupCollectionView();
    // The action of both "see all" buttons.
    void setupSeeAllButton();
    void showCategory();
    void openShareable(const std::shared_ptr<ZVShareable>& shareable);

    int numberOfItemsInSection(sdk::CollectionView&, int) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    void didSelectItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override;

private:
    bool built_ = false;
};

}  // namespace Zadovov
