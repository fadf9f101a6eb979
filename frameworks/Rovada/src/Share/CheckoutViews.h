// CheckoutViews.h — the views of the sales-options sheet: the dimmed backdrop with the sheet at
// its bottom, the sheet (header, content, bottom button), the content (title and cart toggle,
// subtitle, the note on products left out, the horizontal product list or the error area, the
// spinner) and the product card with its thumbnail and reload area.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Constraints.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/View.h>

#include <VizDS/Components.h>

#include <RovadaCore/CodeView.h>

#include <Rovada/BottomSheet.h>
#include <Rovada/ImageLoader.h>

#include "Share/ShareEnvironment.h"

namespace Rovada {

struct CheckoutProductCellViewModel {
    std::string imageURL;
    std::string name;
    std::string price;  // ready to show: currency and the local decimal comma
    std::int64_t quantity = 0;
    std::string sku;
    bool operator==(const CheckoutProductCellViewModel&) const = default;
};

// One product card: a bordered square with the thumbnail (or a reload area when it could not
// be loaded), then name, price and quantity.
class CheckoutProductCell final : public sdk::CollectionViewCell, public RovadaCore::CodeView {
public:
    static constexpr std::string_view cellIdentifier = "CheckoutProductCell";
    static constexpr std::string_view reloadText = "Carregar";

    explicit CheckoutProductCell(std::string reuseIdentifier = std::string(CheckoutProductCell::cellIdentifier));
    // Builds the cell's parts and the reload tap (a cell needs its own handle for them).
    static std::shared_ptr<CheckoutProductCell> make(std::string reuseIdentifier);

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override {}

    // Fills the labels and loads the thumbnail through `imageLoader`.
    void configureWith(const CheckoutProductCellViewModel& viewModel);
    void reloadDidTap();
    void prepareForReuse() override;

    std::shared_ptr<ImageLoaderProtocol> imageLoader;
    // The running thumbnail download's token.
    std::optional<std::string> task;
    std::string imageURL;

    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicator = std::make_shared<sdk::ActivityIndicatorView>();
    std::shared_ptr<sdk::View> cardView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::ImageView> imageView = std::make_shared<sdk::ImageView>();
    std::shared_ptr<sdk::Label> nameLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> priceLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> quantityLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<VizDS::ui::IconView> reloadIconView;
    std::shared_ptr<sdk::Label> reloadLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::View> reloadView = std::make_shared<sdk::View>();

    void layoutSubviews() override;

private:
    void loadImage();
};

// "1 unidad", "3 unidades", "1 unit": the quantity and the unit word of the market.
std::string checkoutQuantityText(std::int64_t quantity);

class CheckoutContentView final : public sdk::View, public RovadaCore::CodeView {
public:
    static constexpr double collapsedHeight = 133;
    static constexpr double expandedHeight = 300;
    static constexpr double noteHeight = 36;

    explicit CheckoutContentView(std::shared_ptr<const ShareTextProviding> texts);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override {}
    void layoutSubviews() override;

    double contentHeight() const { return heightConstraint_ ? heightConstraint_->constant : collapsedHeight; }
    void setContentHeight(double height);
    double noSKUTextHeight() const { return noSKUTextHeightConstraint_ ? noSKUTextHeightConstraint_->constant : 0; }
    void setNoSKUTextHeight(double height);

    std::shared_ptr<sdk::Label> titleText = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> subtitleText = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> noSKUText = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Switch> cartToggle = std::make_shared<sdk::Switch>();
    std::shared_ptr<sdk::CollectionViewFlowLayout> productsLayout = std::make_shared<sdk::CollectionViewFlowLayout>();
    std::shared_ptr<sdk::CollectionView> productsCollection;
    std::shared_ptr<sdk::View> errorView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::Label> titleErrorLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> messageErrorLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicator = std::make_shared<sdk::ActivityIndicatorView>();

private:
    std::shared_ptr<VizDS::ui::Divider> errorDivider_ = std::make_shared<VizDS::ui::Divider>();
    std::shared_ptr<sdk::Constraint> heightConstraint_;
    std::shared_ptr<sdk::Constraint> noSKUTextHeightConstraint_;
};

// The sheet: the framework's sheet container stacking the header, the content and the button
// area. Header events go on to `headerDelegate`.
class CheckoutBottomSheetView final : public sdk::View, public RovadaCore::CodeView, public BottomSheetHeaderViewDelegate {
public:
    static constexpr double buttonAreaHeight = 80;
    static constexpr double cornerRadius = 5;

    explicit CheckoutBottomSheetView(std::shared_ptr<const ShareTextProviding> texts);
    static std::shared_ptr<CheckoutBottomSheetView> make(std::shared_ptr<const ShareTextProviding> texts);
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void layoutSubviews() override;
    // Header, content and button area, over the safe area's bottom inset.
    double preferredHeight() const;

    void onBottomSheetActionClicked() override;
    void onBottomSheetCloseClicked() override;

    std::weak_ptr<BottomSheetHeaderViewDelegate> headerDelegate;
    std::shared_ptr<BottomSheetView> bottomSheetView = std::make_shared<BottomSheetView>();
    std::shared_ptr<CheckoutContentView> bottomSheetContentView;
    std::shared_ptr<VizDS::ui::VizButton> continueButton;
    const std::shared_ptr<BottomSheetHeaderView>& header() const { return bottomSheetHeaderView_; }

private:
    std::shared_ptr<BottomSheetHeaderView> bottomSheetHeaderView_;
    std::shared_ptr<sdk::View> checkoutButtonView_ = std::make_shared<sdk::View>();
};

// The controller's root view: a dimmed backdrop with the sheet pinned to its bottom. A tap on
// the backdrop outside the sheet is the header's action event; a tap on the sheet does nothing.
class CheckoutView final : public sdk::View, public BottomSheetHeaderViewDelegate {
public:
    static constexpr double backgroundHeight = 500;

    static std::shared_ptr<CheckoutView> make(std::shared_ptr<const ShareTextProviding> texts);
    explicit CheckoutView(std::shared_ptr<const ShareTextProviding> texts);
    void layoutSubviews() override;
    void dismissDialog(sdk::GestureRecognizer& recognizer);

    void onBottomSheetActionClicked() override;
    void onBottomSheetCloseClicked() override;

    std::weak_ptr<BottomSheetHeaderViewDelegate> headerDelegate;
    const std::shared_ptr<CheckoutBottomSheetView>& bottomSheetView() const { return bottomSheetView_; }
    CheckoutContentView& content() const { return *bottomSheetView_->bottomSheetContentView; }

private:
    std::shared_ptr<const ShareTextProviding> texts_;
    std::shared_ptr<CheckoutBottomSheetView> bottomSheetView_;
    std::shared_ptr<sdk::View> backgroundView_ = std::make_shared<sdk::View>();
};

}  // namespace Rovada
