// ZVAssistanceScannerViewController.h — registering the attendants of one workshop by the codes
// they show the camera: the first code read is registered, and its answer opens a result screen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Label.h>

#include "features/calendar/attendance/AssistanceProtocol.h"
#include "features/calendar/attendance/CodeScanner.h"
#include "platform/uikit/Borders.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// Keeps the workshop and the clients in a view model, and the camera, loading view and
// registration in a screen that works on them. The screen is itself the delegate of the camera
// output and supplies the navigation controller on which the AssistanceProtocol pushes run. Its
// appearance starts the work: access is checked, the session runs, and a code read goes to
// registerAttendance, whose reply comes to answered.
class ZVAssistanceScannerViewModel : public ZVViewModel {
public:
    static constexpr std::string_view tagType = "scanAssistance";
    ZVAssistanceScannerViewModel(const std::string& eventId, const std::string& eventName,
                                 std::shared_ptr<GraphQLUserClientProtocol> userClient,
                                 std::shared_ptr<GraphQLEventsClientProtocol> event);
    std::shared_ptr<GraphQLUserClientProtocol> userClient;
    std::shared_ptr<GraphQLEventsClientProtocol> event;
    ZVEvent eventParam;  // only the workshop's identifier and title
};

// Has to be owned by a shared_ptr, because its methods call shared_from_this to make the weak
// references their callbacks hold.
class ZVAssistanceScannerViewController : public ZVViewController,
                                          public LoadingState,
                                          public AssistanceProtocol,
                                          public sdk::AVCaptureMetadataOutputObjectsDelegate {
public:
    static constexpr std::string_view kStoryboardName = "AssistanceScanner";
    ZVAssistanceScannerViewController();

    // These are null until viewDidLoad has built the views, and again once the view tree has let
    // them go.
    std::weak_ptr<sdk::View> cameraContainer, crossHairContainer, crossHairMainBorderView;
    std::weak_ptr<sdk::View> bottomRightBorder, bottomLeftBorder, topLeftBorderView, topRightBorder;
    std::weak_ptr<JXButton> manualCodeButton;
    std::weak_ptr<sdk::Label> instructionsLabel;
    // The look of the crosshair's corner bars. It is read while the views are built, so a later
    // change does not reach them.
    BorderViewProperties borderProperties{5.0f, sdk::Color::white(1), true};

    std::shared_ptr<ZVAssistanceScannerViewModel> scannerViewModel();
    const std::shared_ptr<CodeScanner>& scanner() const { return scanner_; }
    std::optional<std::string> tagType() const override;
    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    virtual void openManualEntry();
    virtual void registerAttendance(const std::string& code);
    void onManualCodePressed() { openManualEntry(); }

    // Camera permission, checked on every appearance.
    void checkMediaAccess();
    // Both are run on the main queue when checkMediaAccess has had to ask for access.
    void mediaAccessGranted();
    void mediaAccessDenied();

    void metadataOutput(sdk::AVCaptureMetadataOutput& output,
                        const std::vector<std::shared_ptr<sdk::AVMetadataObject>>& objects) override;

protected:
    std::shared_ptr<sdk::NavigationController> assistanceNavigation() override { return navigationController(); }

private:
    void buildViews();
    void startSession();
    void stopSession();
    void answered(const Result<ZVLoadAttendants>& result, const std::string& code);
    std::shared_ptr<SmallLoadingView> loadingView_;
    std::shared_ptr<CodeScanner> scanner_;
    std::shared_ptr<ZVAssistanceScannerViewModel> viewModel_;
    // Tells a view model not yet read from one read and found missing, which a null viewModel_
    // alone could not.
    bool viewModelRead_ = false;
};

}  // namespace Zadovov
