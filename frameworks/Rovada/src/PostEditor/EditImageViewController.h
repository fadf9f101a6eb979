// EditImageViewController.h — texts written over a content image before it is shared: added,
// re-edited, moved, pinched, rotated, deleted and restored; on finishing the picture becomes a
// JPEG under "photo/temp" and a new share screen receives it with the unrendered edit.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <sdk/system/Haptics.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/ViewController.h>

#include "CanvasElements.h"
#include "EditView.h"
#include "GiftAssemblerViewController.h"
#include "TextEntry.h"

#include <Rovada/ShareTypes.h>

namespace Rovada {

struct EditViewState {
    sdk::Image image;
    std::vector<std::shared_ptr<ImageTextView>> texts;
};

class EditImageViewAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    enum class Kind { exit, exitEditing, stayEditing, editAddText, doneEditing, reedit };
    EditImageViewAnalytics(Kind kind, std::string imageId) : kind_(kind), imageId_(std::move(imageId)) {}
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;

private:
    Kind kind_;
    std::string imageId_;
};

// The user action of a finished edit: "MD_EDIT_IMAGE" with the content's id.
class EditImageTransactionalEvent final : public RovadaCore::TransactionalDataEventConvertible {
public:
    enum class Kind { finishImageEditing };
    EditImageTransactionalEvent(Kind kind, std::string imageId) : kind_(kind), imageId_(std::move(imageId)) {}
    std::shared_ptr<const RovadaCore::DictionaryConvertible> asTransactionalDataEvent() const override;

private:
    Kind kind_;
    std::string imageId_;
};

// What the share screen receives from the image editor.
struct EditedImageShareRequest {
    std::optional<RovadaCore::Brand> brand;
    std::string itemPath;
    std::optional<std::string> id;
    bool canDownload = false, isCreation = false;
    std::string analyticsBrand;
    std::shared_ptr<ImageShareableData> imageData;
    EditViewState editViewState;
};

class EditImageRoutes {
public:
    virtual ~EditImageRoutes() = default;
    virtual std::shared_ptr<sdk::ViewController> share(const EditedImageShareRequest& request) = 0;
};

class EditImageViewController final : public sdk::ViewController,
                                      public EditViewDelegate,
                                      public CurrentEditViewDelegate,
                                      public sdk::GestureRecognizerDelegate {
public:
    // Moving, pinching and rotating a text run together.
    bool shouldRecognizeSimultaneously(sdk::GestureRecognizer&, sdk::GestureRecognizer&) override { return true; }
    static std::shared_ptr<EditImageViewController> make(std::optional<std::string> imageId, bool isCreation,
                                                         bool canDownload, sdk::Image image,
                                                         std::optional<RovadaCore::Brand> brand,
                                                         std::shared_ptr<DependencyContainer> dependencies,
                                                         std::shared_ptr<EditImageRoutes> routes);
    static std::shared_ptr<EditImageViewController> make(std::optional<std::string> imageId, bool isCreation,
                                                         bool canDownload, EditViewState state,
                                                         std::optional<RovadaCore::Brand> brand,
                                                         std::shared_ptr<DependencyContainer> dependencies,
                                                         std::shared_ptr<EditImageRoutes> routes);

    // The shared content's record, which the opener sets after creating the screen; without it
    // no screen view is sent and a finished edit opens no share screen.
    std::shared_ptr<ImageShareableData> imageData;

    // The surface's tap and the undo button wired, and the screen view sent.
    void viewDidLoad() override;

    // The screen's view is the editing surface.
    void loadView() override;
    // The text entry and the toast over the surface, the palette in the text entry's bar.
    void viewDidAppear(bool animated) override;
    // The editing surface's reports.
    void didButtonAddText() override;
    void didButtonAddSticker() override {}
    void didButtonExit() override;
    void didTapInSelectionOKButton() override { unselectView(); }
    void didTapInSelectionCancelButton() override { unselectView(); }
    void didTapInDeleteButton() override;
    void didTapInCompleteEditionButton() override { saveImage(); }
    // Re-opens the selected text, as a second tap on it does.
    void didTapInTextEditTooltip() override;
    void onClickChangeBackground() override {}
    void onTryAgainClicked() override {}

    // The text entry's answer, and its cancel.
    void didTapInDoneButton(const std::string& text, sdk::Size size, int weight, const sdk::Color& color) override;
    void didTapInCancelButton() override;
    void onUndoClicked();
    bool saveImage();
    void selectView(const std::shared_ptr<sdk::View>& view);
    void unselectView();

    const std::shared_ptr<EditView>& editView() const { return editView_; }
    const std::shared_ptr<FeedbackView>& feedbackView() const { return feedbackView_; }
    const std::shared_ptr<CurrentEditView>& currentEditView() const { return currentEditView_; }
    const std::vector<std::shared_ptr<ImageTextView>>& texts() const { return texts_; }
    const std::string& lastSavedPath() const { return lastSavedPath_; }
    // The text entry panel is up.
    bool isTextEntryOpen() const { return currentEditView_ && !currentEditView_->isHidden(); }

    EditImageViewController(std::optional<std::string> imageId, bool isCreation, bool canDownload,
                            std::optional<RovadaCore::Brand> brand, std::shared_ptr<DependencyContainer> dependencies,
                            std::shared_ptr<EditImageRoutes> routes);

private:
    void build();
    void attach(const std::shared_ptr<ImageTextView>& text);
    void track(EditImageViewAnalytics::Kind kind);
    void refreshComplete();
    void reopen(const std::shared_ptr<ImageTextView>& text);
    void trackScreenView();

    std::optional<std::string> imageId_;
    bool isCreation_, canDownload_;
    std::optional<RovadaCore::Brand> brand_;
    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<EditImageRoutes> routes_;
    std::optional<sdk::Image> image_;
    std::vector<std::shared_ptr<ImageTextView>> texts_;
    std::shared_ptr<sdk::View> lastSelectedView_;
    std::shared_ptr<ImageTextView> currentEditText_;
    std::shared_ptr<ImageTextView> lastDeletedTextView_;
    std::shared_ptr<EditView> editView_;
    std::shared_ptr<FeedbackView> feedbackView_;
    std::shared_ptr<CurrentEditView> currentEditView_;
    sdk::NotificationFeedbackGenerator notificationFeedbackGenerator_;
    std::string lastSavedPath_;
    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace Rovada
