// ShareScene.h — the share screen: one picture with back, edit, share and save; its interactor
// (events, saving, sharing) and its view. The picture is read off the main thread; each load
// writes a new copy to share in the temporary folder.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>
#include <RovadaCore/CodeView.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/TransactionalDataTracker.h>

#include <Rovada/PhotoLibrary.h>
#include <Rovada/ShareLinkTracking.h>
#include <Rovada/ShareTypes.h>

#include "Share/RNUtils.h"

namespace Rovada {

// The reasons an operation can fail with, carried in ShareViewResult::failure. errorTitle and
// errorDescription each take one of these values and return its text, so a value added here needs
// wording in both.
enum class ShareViewError { noPermission, file, shareFailed };
std::string errorTitle(ShareViewError error);
std::string errorDescription(ShareViewError error);

// The outcome of one operation, with success told by the absence of a failure. A
// default-constructed result therefore already means success, and a failed operation has to set
// the reason explicitly.
struct ShareViewResult {
    std::optional<ShareViewError> failure;  // none: success
    static ShareViewResult success() { return {}; }
    // Compares only the failure field: two successes are equal, and two failures are equal when
    // their reasons are the same.
    bool operator==(const ShareViewResult&) const = default;
};

// A snapshot of values handed from the interactor's side to the controller and on to the view. It
// holds plain copies, so changing one model does not alter another already passed on.
struct ShareViewModel {
    std::optional<RovadaCore::Brand> brand;
    std::string itemPath;
    bool canEdit = false;
    bool canDownload = false;
    bool isEdited = false;
    // Has three states: empty means there is no outcome to report, a result without a failure
    // means success, and a result with a failure gives the reason. Test the outer optional before
    // reading the inner one.
    std::optional<ShareViewResult> operationResult;
};

class ShareViewControllerProtocol {
public:
    virtual ~ShareViewControllerProtocol() = default;
    virtual void showWarningView(const ShareViewModel& viewModel) = 0;
    virtual void shareContent(const sdk::URL& fileURL,
                              std::shared_ptr<ShareDigitalSpaceLinkAnalyticsProtocol> shareDigitalSpaceLinkAnalytics) = 0;
    virtual void displayView(const ShareViewModel& viewModel) = 0;
};

class ShareViewInteractorProtocol {
public:
    virtual ~ShareViewInteractorProtocol() = default;
    // Weak because the controller holds its interactor through a shared_ptr; a strong pointer back
    // would keep both alive for good. Lock it before each use and allow for null, as the screen
    // may be gone when slow work ends.
    std::weak_ptr<ShareViewControllerProtocol> controller;
    virtual void trackOpenImage() = 0;
    virtual void loadView(std::optional<RovadaCore::Brand> brand) = 0;
    virtual void persistImage() = 0;
    // Takes the address as a string, while the controller's method of the same name takes an
    // sdk::URL and the link analytics, so the two are separate steps and not overrides of each
    // other.
    virtual void shareContent(const std::string& localURL) = 0;
    virtual void trackEditContent() = 0;
    virtual void trackSaveEdit() = 0;
    virtual void trackShare() = 0;
    virtual void trackExit() = 0;
    virtual void trackExitView() = 0;
    virtual void trackStayViewing() = 0;
    virtual void trackGenericError() = 0;
};

struct ShareViewInteractorConfiguration {
    std::shared_ptr<PhotoLibraryProtocol> localLibrary;
    std::string itemPath;
    // The default "Kit" doubles as the mark for content without an id of its own.
    // ShareViewInteractor::isIdentified() compares against this exact text, so the two must change
    // together.
    std::string id = "Kit";
    bool canEdit = false, canDownload = false, isEdited = false, isCreation = false;
    std::optional<ShareBadge> infoBadge;
    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker;
    std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker;
    bool hasDigitalSpace = false;
    std::shared_ptr<ShareDigitalSpaceLinkAnalyticsProtocol> shareDigitalSpaceLinkAnalytics;
    std::string sectionTitle;
    bool isSpecialContent = false;
    std::optional<RovadaCore::Brand> brand;
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker;
    // A plain pointer that is not owned and may be null. The provider has to outlive the
    // interactor that keeps this configuration.
    const RovadaCore::AnalyticsCustomDimensionsProvider* dimensions = nullptr;
};

// Has to be held by a shared_ptr, since shared_from_this() and weak_from_this() work only on an
// object that already has such an owner.
class ShareViewInteractor final : public ShareViewInteractorProtocol,
                                  public std::enable_shared_from_this<ShareViewInteractor> {
public:
    explicit ShareViewInteractor(ShareViewInteractorConfiguration configuration) : c_(std::move(configuration)) {}

    void trackOpenImage() override;
    void loadView(std::optional<RovadaCore::Brand> brand) override;
    void persistImage() override;
    void shareContent(const std::string& localURL) override;
    void trackEditContent() override;
    void trackSaveEdit() override;
    void trackShare() override;
    void trackExit() override;
    void trackExitView() override;
    void trackStayViewing() override;
    void trackGenericError() override;

    // The comparison is exact and case-sensitive: the default "Kit" gives false, while "42" or
    // "kit" gives true. The analytics choose their category and id texts from a flag of this kind.
    bool isIdentified() const { return c_.id != "Kit"; }
    // Returns a reference into the interactor, valid only while the interactor lives; copy the
    // configuration to keep it longer.
    const ShareViewInteractorConfiguration& configuration() const { return c_; }

private:
    // Takes the event through its interface, so a ShareViewAnalytics can be passed as a temporary.
    // The reference must not be kept after the call.
    void track(const RovadaCore::AnalyticEventConvertible& event);
    void failureHandler(const RovadaBridgeError& error);
    void successHandler(bool success);
    ShareViewModel resultModel(ShareViewResult result) const;

    ShareViewInteractorConfiguration c_;
};

class ShareViewController;

class ShareView final : public sdk::View, public RovadaCore::CodeView {
public:
    ShareView();

    // Takes the model's values, starts reading the picture (once per address) and builds the views.
    void loadView(const ShareViewModel& viewModel, std::shared_ptr<ImageShareableData> imageData);
    void showWaringView(const ShareViewModel& viewModel);

    void buildViewHierarchy() override;
    // The bar under the safe area's top, the picture a square under it, the buttons over the
    // safe area's bottom; made anew for each load, in place of the last load's.
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    void wantsToShareItem();
    void wantsToSaveItem();
    void wantsToEditItem();
    void wantsToGoBack();

    // Weak for the same reason as the interactor's controller: the controller owns this view
    // through contentView_, and a strong pointer here would close a cycle.
    std::weak_ptr<ShareViewController> delegate;

    std::shared_ptr<sdk::View> navigationBar = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::Button> backButton = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::Label> textNavigationTitle = std::make_shared<sdk::Label>();
    std::shared_ptr<ds::VizButton> editButton = ds::makeButton(ds::VizButton::Style::text, std::string());
    std::shared_ptr<sdk::View> itemToShare = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::View> textEditSuccessContent = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::Label> textEditSuccess = std::make_shared<sdk::Label>();
    // Null until a view is assigned, unlike the neighbouring views, which exist as soon as
    // ShareView is constructed.
    std::shared_ptr<sdk::View> textEditSuccessIcon;
    // The design system's buttons: the share button contained (in the brand's colour under a
    // brand), the save button outlined.
    std::shared_ptr<ds::VizButton> buttonShare;
    // Starts out null like buttonShare, so code that can run before the buttons are made has to
    // check both.
    std::shared_ptr<sdk::Button> buttonSave;

    std::optional<RovadaCore::Brand> brand;
    bool isEdited = false, canEdit = false, canDownload = false;
    std::string itemPath;
    std::shared_ptr<ImageShareableData> imageData;
    std::optional<std::string> urlToShare;
    std::optional<sdk::Image> imageToShare;
    // Whether the picture is still being read.
    bool isLoadingPicture() const { return loading_; }

private:
    void adaptPath();
    void removeCopy();
    // The constraints of the latest load, kept because the next load puts new ones in their place.
    // Leaving the old ones active would set two layouts against each other.
    std::vector<std::shared_ptr<sdk::Constraint>> constraints_;
    bool targetsAdded_ = false;
    bool shareTargetAdded_ = false;
    bool loading_ = false;
    std::string loadedPath_;
    std::optional<std::string> copyPath_;
};

// What opens an editor again from the share screen.
struct ShareEditRequest {
    std::optional<std::string> id;
    bool isCreation = false, canDownload = false;
    std::optional<sdk::Image> image;
    std::optional<RovadaCore::Brand> brand;
    // Shared and not copied, unlike the picture and the brand above: whoever receives the request
    // sees the same object as the share screen.
    std::shared_ptr<ImageShareableData> imageData;
};
using ShareEditorFactory = std::function<std::shared_ptr<sdk::ViewController>(const ShareEditRequest&)>;

// Everything the screen takes from the framework, filled by the opener.
struct ShareSceneDependencies {
    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker;
    std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker;
    ShareSheetEnvironment sheet;
    std::shared_ptr<PhotoLibraryProtocol> photoLibrary;
    // An empty std::function is possible here, and calling one throws std::bad_function_call, so
    // check that it is set before opening an editor.
    ShareEditorFactory editorFactory;
    // A fresh edit of the content is recorded; opening an editor again on a kept edit is not.
    bool editResumesKeptEdit = false;
    // Not owned. It must stay valid for as long as the controller keeps these dependencies.
    const RovadaCore::AnalyticsCustomDimensionsProvider* dimensions = nullptr;
};

// Sits between the view and the interactor and owns both strongly, while each of them points back
// weakly. Releasing the controller therefore releases its own hold on the whole screen.
class ShareViewController final : public sdk::ViewController,
                                  public ShareViewSourceProvider,
                                  public ShareViewControllerProtocol {
public:
    struct Arguments {
        std::optional<RovadaCore::Brand> brand;
        std::string itemPath;
        std::optional<std::string> id;
        bool canEdit = false, canDownload = false, isEdited = false, isCreation = false;
        std::optional<ShareBadge> infoBadge;
        std::shared_ptr<ImageShareableData> imageData;
        std::shared_ptr<ShareDigitalSpaceLinkAnalyticsProtocol> shareDigitalSpaceLinkAnalytics;
    };
    // The way to create the screen, as the constructor is private. The weak pointers back from the
    // view and the interactor need a shared_ptr to the controller first, which does not exist yet
    // inside a constructor.
    static std::shared_ptr<ShareViewController> make(Arguments arguments, ShareSceneDependencies dependencies);

    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void displayView(const ShareViewModel& viewModel) override;
    void showWarningView(const ShareViewModel& viewModel) override;
    void shareContent(const sdk::URL& fileURL,
                      std::shared_ptr<ShareDigitalSpaceLinkAnalyticsProtocol> shareDigitalSpaceLinkAnalytics) override;
    void wantsToEditItem();
    // Reads the share button at the time of the call, so it gives whichever button the view then
    // holds, or null if none has been made.
    ShareViewSource shareViewSource() const override { return {ShareViewSource::View{contentView_->buttonShare}}; }

    const std::shared_ptr<ShareViewInteractorProtocol>& interactor() const { return interactor_; }
    const std::shared_ptr<ShareView>& contentView() const { return contentView_; }
    std::shared_ptr<ImageShareableData> imageData;
    std::optional<std::string> id;
    bool isEdited = false, isCreation = false, canDownload = false;
    std::optional<RovadaCore::Brand> brand;

private:
    // Being private, it cannot be reached by std::make_shared; creation has to happen inside a
    // member such as make().
    ShareViewController() = default;
    // Created together with the controller, so contentView() and shareViewSource() have a view to
    // work with even before loadView() has run.
    std::shared_ptr<ShareView> contentView_ = std::make_shared<ShareView>();
    std::shared_ptr<ShareViewInteractorProtocol> interactor_;
    ShareSceneDependencies dependencies_;
};

}  // namespace Rovada
