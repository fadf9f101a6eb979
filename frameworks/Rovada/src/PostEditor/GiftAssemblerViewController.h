// GiftAssemblerViewController.h — the "create your posts" editor: a background, product stickers
// and texts on one canvas, moved, pinched, rotated, deleted and restored; on finishing, the
// canvas becomes a JPEG under "photo/temp" that the share screen receives with the composition.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <sdk/system/Haptics.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/CodeView.h>

#include "BackgroundSelection.h"
#include "CanvasElements.h"
#include "EditView.h"
#include "EditorCanvas.h"
#include "GiftAssemblerViewModel.h"
#include "ProductsViewController.h"
#include "Share/Checkout.h"
#include "TextEntry.h"
#include "Stickers.h"

namespace Rovada {

struct CheckoutProduct {
    std::string sku;
    std::int64_t quantity = 1;
};

// What the share screen receives from an editor.
struct ShareRequest {
    std::optional<RovadaCore::Brand> brand;
    std::string itemPath;
    std::optional<std::string> id;
    bool canEdit = true, canDownload = false, isEdited = true, isCreation = true;
    std::vector<CheckoutProduct> shareableProducts;
    std::optional<std::string> link;
    std::string analyticsBrand;
    std::optional<GiftAssemblerViewState> giftAssemblerViewState;
};

// The screens an editor opens that live elsewhere (the product picker, the sales-options
// sheet, the share screen); each returns the screen to present.
class PostEditorRoutes {
public:
    virtual ~PostEditorRoutes() = default;
    virtual std::shared_ptr<sdk::ViewController> productPicker(const std::shared_ptr<StickerDelegate>& delegate) = 0;
    virtual std::shared_ptr<sdk::ViewController> checkout(const std::vector<std::string>& skus) = 0;
    virtual std::shared_ptr<sdk::ViewController> share(const ShareRequest& request) = 0;
};

class GiftAssemblerViewController final : public sdk::ViewController,
                                          public RovadaCore::CodeView,
                                          public GiftAssemblerViewModelDelegate,
                                          public StickerDelegate,
                                          public CurrentEditViewDelegate,
                                          public BackgroundsDataSourceDelegate,
                                          public EditViewDelegate,
                                          public CheckoutDelegate,
                                          public sdk::GestureRecognizerDelegate {
public:
    // Moving, pinching and rotating an element run together.
    bool shouldRecognizeSimultaneously(sdk::GestureRecognizer&, sdk::GestureRecognizer&) override { return true; }
    static constexpr std::string_view tempFolder = editor::tempFolder;

    static std::shared_ptr<GiftAssemblerViewController> make(std::shared_ptr<GiftAssemblerViewModel> viewModel,
                                                             std::shared_ptr<DependencyContainer> dependencies,
                                                             std::shared_ptr<PostEditorRoutes> routes = nullptr);
    // Again on a kept composition.
    static std::shared_ptr<GiftAssemblerViewController> make(GiftAssemblerViewState state,
                                                             std::shared_ptr<GiftAssemblerViewModel> viewModel,
                                                             std::shared_ptr<DependencyContainer> dependencies,
                                                             std::shared_ptr<PostEditorRoutes> routes = nullptr);

    GiftAssemblerViewController(std::shared_ptr<GiftAssemblerViewModel> viewModel,
                                std::shared_ptr<DependencyContainer> dependencies,
                                std::shared_ptr<PostEditorRoutes> routes);

    void viewDidLoad() override;
    // The introduction until it has been left once; then the editing screen view.
    void viewDidAppear(bool animated) override;
    bool shouldPresentOnboarding() const;
    void onboardingDidFinish();
    void buildViewHierarchy() override;
    void setupConstraints() override {}
    void setupAdditionalConfiguration() override;

    // The editing surface's reports.
    void didButtonAddText() override;
    void didButtonAddSticker() override;
    void didButtonExit() override;
    void didTapInSelectionOKButton() override { unselectView(); }
    void didTapInSelectionCancelButton() override { unselectView(); }
    void didTapInDeleteButton() override;
    void didTapInCompleteEditionButton() override;
    void didTapInTextEditTooltip() override;
    void onClickChangeBackground() override;
    void onTryAgainClicked() override;
    void onUndoClicked();
    void didSelectBackground(int index);
    // The background sheet's confirmed choice.
    void didSelect(int backgroundAt) override { didSelectBackground(backgroundAt); }
    void stayEditing();
    void cancelEditing();

    // The text entry's answer, and its cancel.
    void didTapInDoneButton(const std::string& text, sdk::Size size, int weight, const sdk::Color& color) override;
    void didTapInCancelButton() override;
    // The text entry panel.
    const std::shared_ptr<CurrentEditView>& currentEditView() const { return currentEditView_; }
    // The picker's chosen product.
    void didSelectAnProduct(const ProductsCellViewModel& product) override;
    void handleStickerGenericError() override { viewModel_->interactor()->trackError(false); }
    void handleStickerNoInternetError() override { viewModel_->interactor()->trackError(true); }
    // The sales-options sheet's answer.
    void didFinishCheckout(const std::vector<CheckoutProduct>& products, std::optional<std::string> link);
    void checkoutDidFinish(const std::vector<CheckoutProductCellViewModel>& products,
                           const std::optional<std::string>& link) override;

    void selectView(const std::shared_ptr<sdk::View>& view);
    void unselectView();
    void setButtonsAvailability();
    // Renders, writes and hands over. False when the picture could not be written.
    bool saveImage(const std::vector<CheckoutProduct>& products, std::optional<std::string> link,
                   std::optional<RovadaCore::Brand> brand);

    // GiftAssemblerViewModelDelegate.
    void didDownloadImageFromBackground(const sdk::Image& image) override;
    void configureViewAfterLoading() override;
    void hideLoading() override;
    void disableTopButtons() override;
    void hideContentViews() override;
    void showErrorMessage(const std::string& title, const std::string& message) override;

    const std::shared_ptr<EditView>& editView() const { return editView_; }
    const std::shared_ptr<FeedbackView>& feedbackView() const { return feedbackView_; }
    const std::vector<std::shared_ptr<ImageTextView>>& texts() const { return texts_; }
    const std::vector<ImagePreview>& imagesPreview() const { return imagesPreview_; }
    std::shared_ptr<sdk::View> lastSelectedView() const { return lastSelectedView_; }
    const std::shared_ptr<GiftAssemblerViewModel>& viewModel() const { return viewModel_; }
    // The file the last finish wrote.
    const std::string& lastSavedPath() const { return lastSavedPath_; }
    // The text being entered (the text entry panel is open while it is set).
    bool isTextEntryOpen() const { return textEntryOpen_; }
    const std::string& textEntryInitialText() const { return entryText_; }
    int textEntryInitialWeight() const { return entryWeight_; }

    static std::string analyticsBrandName(std::optional<RovadaCore::Brand> brand);

private:
    void loadViewWith(GiftAssemblerViewState state);
    // The surface pinned to the screen's view, following its size.
    void setupEditView();
    void addElementGestures(const std::shared_ptr<sdk::View>& element);
    void handlePan(sdk::PanGestureRecognizer& recognizer);
    void handlePinch(sdk::PinchGestureRecognizer& recognizer);
    void handleRotate(sdk::RotationGestureRecognizer& recognizer);
    void handleTap(sdk::GestureRecognizer& recognizer);
    void openForReEditing(const std::shared_ptr<ImageTextView>& text);
    void placeSticker(const std::shared_ptr<StickerImageView>& sticker, const sdk::Image& image, const std::string& sku);
    void track(GiftAssemblerAnalytics::Kind kind, std::string payload = {});
    void presentFromPresenter(const std::shared_ptr<sdk::ViewController>& screen);

    std::shared_ptr<GiftAssemblerViewModel> viewModel_;
    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<PostEditorRoutes> routes_;
    std::shared_ptr<RovadaCore::PerformanceTask> taskPerformance_;
    std::vector<std::shared_ptr<ImageTextView>> texts_;
    std::vector<ImagePreview> imagesPreview_;
    std::shared_ptr<sdk::View> lastSelectedView_;
    std::shared_ptr<ImageTextView> currentEditText_;
    std::optional<ImagePreview> lastDeletedImagePreview_;
    sdk::NotificationFeedbackGenerator notificationFeedbackGenerator_;
    std::shared_ptr<ImageTextView> lastDeletedTextView_;
    std::shared_ptr<EditView> editView_;
    std::shared_ptr<FeedbackView> feedbackView_;
    std::shared_ptr<CurrentEditView> currentEditView_;
    std::optional<GiftAssemblerViewState> pendingState_;
    bool textEntryOpen_ = false;
    std::string entryText_;
    int entryWeight_ = 2;
    std::string lastSavedPath_;
    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace Rovada
