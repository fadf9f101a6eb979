// ZVAssistanceScannerViewController.cpp — the scanning screen's camera, crosshair, permission
// steps and registration of the code read.
#include "features/calendar/attendance/ZVAssistanceScannerViewController.h"

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>

#include "features/calendar/attendance/ZVAssistanceLayout.h"
#include "features/calendar/attendance/ZVManualAssistanceViewController.h"
#include "features/calendar/attendance/ZVWorkshopDetailViewController.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/AlertExtensions.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Runs one scanning round per appearance: the camera starts once access is granted, a code read
// stops it and is sent with the workshop's identifier, and the reply pushes a result screen. Reads
// arrive in metadataOutput, pass through the scanner's handler to registerAttendance and end in
// answered. Coming back calls viewWillAppear, which checks access again and restarts the session,
// so scanning resumes without any other reset. Callbacks hold the screen weakly, and a reply that
// comes after it has gone is dropped.
ZVAssistanceScannerViewModel::ZVAssistanceScannerViewModel(const std::string& eventId, const std::string& eventName,
                                                           std::shared_ptr<GraphQLUserClientProtocol> userClient,
                                                           std::shared_ptr<GraphQLEventsClientProtocol> event)
    : userClient(std::move(userClient)), event(std::move(event)) {
    eventParam.id = eventId;
    eventParam.title = eventName;
}

ZVAssistanceScannerViewController::ZVAssistanceScannerViewController() : loadingView_(SmallLoadingView::make()) {}

// Reads the view model once and keeps the answer, even a null one, so a call made before the view
// model is set leaves the screen without one for good.
std::shared_ptr<ZVAssistanceScannerViewModel> ZVAssistanceScannerViewController::scannerViewModel() {
    if (!viewModelRead_) {
        viewModel_ = viewModel<ZVAssistanceScannerViewModel>();
        viewModelRead_ = true;
    }
    return viewModel_;
}

std::optional<std::string> ZVAssistanceScannerViewController::tagType() const {
    // A const method cannot fill the cache of scannerViewModel, so the view model is looked up
    // afresh; without one there is no tag.
    if (!viewModel<ZVAssistanceScannerViewModel>()) return std::nullopt;
    return std::string(ZVAssistanceScannerViewModel::tagType);
}

void ZVAssistanceScannerViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    // Has to come before the scanner is made: it sets cameraContainer, whose bounds the scanner
    // copies for its preview.
    buildViews();
    if (auto model = scannerViewModel(); model && model->eventParam.title) setTitle(*model->eventParam.title);
    setBackButtonTitle(*this);
    std::weak_ptr<ZVAssistanceScannerViewController> weak = std::static_pointer_cast<ZVAssistanceScannerViewController>(shared_from_this());
    // The scanner holds its screen weakly: the screen owns the scanner.
    scanner_ = std::make_shared<CodeScanner>(nullptr, weak, cameraContainer.lock(), [weak](const std::string& code) {
        if (auto self = weak.lock()) self->registerAttendance(code);
    });
}

void ZVAssistanceScannerViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    checkMediaAccess();
    // openManualEntry turns the button off; each return to the screen turns it on again.
    if (auto button = manualCodeButton.lock()) button->setEnabled(true);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, true);
}

void ZVAssistanceScannerViewController::viewWillDisappear(bool animated) {
    ZVViewController::viewWillDisappear(animated);
    // Also reached when a result screen is pushed after a read; the session is stopped by then and
    // the call does nothing.
    stopSession();
}

// May be called repeatedly: a running session is left alone, and without a camera there is no
// session to start.
void ZVAssistanceScannerViewController::startSession() {
    if (!scanner_ || !scanner_->captureSession()) return;
    if (!scanner_->captureSession()->isRunning()) scanner_->captureSession()->startRunning();
}

void ZVAssistanceScannerViewController::stopSession() {
    if (!scanner_ || !scanner_->captureSession()) return;
    if (scanner_->captureSession()->isRunning()) scanner_->captureSession()->stopRunning();
}

// With access already granted the session starts at once. Otherwise the system is asked; it shows
// its prompt only while the user has not decided and later answers from the stored choice, so an
// earlier refusal brings the alert back on each appearance.
void ZVAssistanceScannerViewController::checkMediaAccess() {
    if (sdk::AVCaptureDevice::authorizationStatus(sdk::AVMediaType::video) == sdk::AVAuthorizationStatus::authorized) {
        startSession();
        return;
    }
    std::weak_ptr<ZVAssistanceScannerViewController> weak = std::static_pointer_cast<ZVAssistanceScannerViewController>(shared_from_this());
    sdk::AVCaptureDevice::requestAccess(sdk::AVMediaType::video, [weak](bool granted) {
        // The answer can arrive on any queue, while presenting an alert belongs on the main one.
        // The screen is looked up only there, so one closed in the meantime is left alone.
        sdk::DispatchQueue::main().async([weak, granted] {
            auto self = weak.lock();
            if (!self) return;
            if (granted) self->mediaAccessGranted();
            else self->mediaAccessDenied();
        });
    });
}

void ZVAssistanceScannerViewController::mediaAccessGranted() { startSession(); }

void ZVAssistanceScannerViewController::mediaAccessDenied() {
    auto alert = sdk::AlertController::make(localizedForStoredCountry("profile.image_camera"), localizedForStoredCountry("scanner.permits"),
                                            sdk::AlertController::Style::alert);
    std::weak_ptr<ZVAssistanceScannerViewController> weak = std::static_pointer_cast<ZVAssistanceScannerViewController>(shared_from_this());
    alert->addAction(sdk::AlertAction::make(localizedForStoredCountry("accept"), sdk::AlertAction::Style::defaultStyle,
                                            [weak](sdk::AlertAction&) {
                                                if (auto self = weak.lock()) self->dismiss(true);
                                            }));
    present(alert, true);
}

void ZVAssistanceScannerViewController::metadataOutput(sdk::AVCaptureMetadataOutput&,
                                                       const std::vector<std::shared_ptr<sdk::AVMetadataObject>>& objects) {
    if (!scanner_ || objects.empty()) return;
    // Only the first object of a batch is looked at. A face is among the requested types but is no
    // machine-readable code, so the cast gives null and it is dropped, as is a code without a
    // string value.
    auto code = std::dynamic_pointer_cast<sdk::AVMetadataMachineReadableCodeObject>(objects.front());
    if (!code || !code->stringValue) return;
    if (scanner_->codeOutputHandler()) scanner_->codeOutputHandler()(*code->stringValue);
}

void ZVAssistanceScannerViewController::registerAttendance(const std::string& code) {
    auto model = scannerViewModel();
    if (!model) return;
    // Stopped before the request goes out, so that the camera does not go on reading codes while
    // this one is being registered.
    stopSession();
    startLoading();
    // Without a client the usual reply path is still taken, so the loading view goes away and the
    // failure screen opens.
    if (!model->event) return answered(Result<ZVLoadAttendants>::error(""), code);
    std::weak_ptr<ZVAssistanceScannerViewController> weak = std::static_pointer_cast<ZVAssistanceScannerViewController>(shared_from_this());
    // The callback keeps a copy of the code, because answered hands it to the success screen.
    model->event->loadAttendant(model->eventParam.id.value_or(""), code, std::string(rawValue(TypeAssistance::scannerQR)),
                                [weak, code](Result<ZVLoadAttendants> result) {
                                    if (auto self = weak.lock()) self->answered(result, code);
                                });
}

void ZVAssistanceScannerViewController::answered(const Result<ZVLoadAttendants>& result, const std::string& code) {
    stopLoading();
    auto model = scannerViewModel();
    const std::string id = model ? model->eventParam.id.value_or("") : std::string();
    const std::string title = model ? model->eventParam.title.value_or("") : std::string();
    const auto* answer = result.successValue();
    // An error and a reply that leaves `successful` unset both count as failure; the identifier
    // goes along with the title so that the failure screen can tell which workshop it was.
    if (!answer || !answer->successful) return showFailure(id, title);
    if (*answer->successful) showDuplicate(title);
    else showSuccess(title, code);
}

void ZVAssistanceScannerViewController::openManualEntry() {
    auto model = scannerViewModel();
    if (!model) return;
    // Off until the next viewWillAppear, so a second tap during the push cannot open a second
    // screen.
    if (auto button = manualCodeButton.lock()) button->setEnabled(false);
    auto navigation = navigationController();
    auto screen = ZVViewController::instantiate<ZVManualAssistanceViewController>();
    if (!navigation || !screen) return;
    // Set before the push, so that the screen has its view model by the time it loads.
    screen->baseViewModel = ZVManualAssistanceViewModel::make(model->eventParam.id.value_or(""), model->eventParam.title.value_or(""));
    screen->completion = nullptr;
    navigation->pushViewController(screen, true);
}

void ZVAssistanceScannerViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(sdk::Color::white(1));
    // The frames give the views a first size, and the constraints at the end take over from them.
    // With no bounds yet, a screen of 375 by 812 is assumed, which gives the camera 812 - 88 - 200
    // = 524 points of height.
    const double width = root->bounds().width() > 0 ? root->bounds().width() : 375;
    const double height = root->bounds().height() > 0 ? root->bounds().height() : 812;
    auto camera = sdk::View::make<sdk::View>();
    camera->accessibilityIdentifier = "assistanceScanner.camera";
    camera->setFrame(sdk::Rect(0, 88, width, height - 88 - 200));
    camera->setBackgroundColor(sdk::Color{0.1, 0.1, 0.1, 1});
    camera->setClipsToBounds(true);
    // The crosshair is a square of 60% of the camera's smaller dimension: at 375 by 812 that is
    // min(225, 314.4) = 225, placed at x = 75 and y = 88 + (524 - 225) / 2 = 237.5.
    const double side = std::min(width * 0.6, (height - 88 - 200) * 0.6);
    auto crossHair = sdk::View::make<sdk::View>();
    crossHair->accessibilityIdentifier = "assistanceScanner.crosshair";
    crossHair->setFrame(sdk::Rect((width - side) / 2, 88 + (camera->frame().height() - side) / 2, side, side));
    // The corner pieces reach 4 points past the square, so clipping would cut them off.
    crossHair->setClipsToBounds(false);
    auto frame = sdk::View::make<sdk::View>();
    frame->setFrame(sdk::Rect(0, 0, side, side));
    frame->layer()->borderWidth = 1;
    frame->layer()->borderColor = sdk::Color::white(1);
    crossHair->addSubview(frame);
    const double corner = 36;
    auto makeCorner = [&](double x, double y, BorderPosition vertical, BorderPosition horizontal) {
        auto v = sdk::View::make<sdk::View>();
        v->setFrame(sdk::Rect(x, y, corner, corner));
        for (auto position : {vertical, horizontal}) {
            std::shared_ptr<BorderView> bar;
            switch (position) {
                case BorderPosition::top: bar = addTopBorder(*v, borderProperties, LayoutMode::frame); break;
                case BorderPosition::bottom: bar = addBottomBorder(*v, borderProperties, LayoutMode::frame); break;
                case BorderPosition::left: bar = addLeftBorder(*v, borderProperties, LayoutMode::frame); break;
                case BorderPosition::right: bar = addRightBorder(*v, borderProperties, LayoutMode::frame); break;
            }
            // Half the thickness makes the ends of a bar fully round: 5 gives a radius of 2.5.
            if (bar && borderProperties.roundedCorners) bar->layer()->cornerRadius = borderProperties.thickness / 2;
        }
        crossHair->addSubview(v);
        return v;
    };
    auto topLeft = makeCorner(-4, -4, BorderPosition::top, BorderPosition::left);
    // With a side of 225 the piece starts at 225 - 36 + 4 = 193 and ends at 229, 4 points past the
    // edge, which mirrors the -4 on the left.
    auto topRight = makeCorner(side - corner + 4, -4, BorderPosition::top, BorderPosition::right);
    auto bottomLeft = makeCorner(-4, side - corner + 4, BorderPosition::bottom, BorderPosition::left);
    auto bottomRight = makeCorner(side - corner + 4, side - corner + 4, BorderPosition::bottom, BorderPosition::right);
    auto instructions = sdk::View::make<sdk::Label>();
    instructions->accessibilityIdentifier = "assistanceScanner.instructions";
    instructions->numberOfLines = 0;
    instructions->textAlignment = sdk::TextAlignment::center;
    instructions->setText(localizedForStoredCountry("qr-scanner-instructions.text"));
    instructions->setFrame(sdk::Rect(24, height - 190, width - 48, 48));
    auto manual = sdk::View::make<JXButton>();
    manual->accessibilityIdentifier = "assistanceScanner.manualCode";
    manual->typeButton = TypeButton::zodod;
    // The button is made in code and no nib wakes it, so this is called by hand, with typeButton
    // already set.
    manual->awakeFromNib();
    addShadow(*manual, 8);
    manual->setTitle(localizedForStoredCountry("assistance-scanner.manual-code-button"));
    manual->setFrame(sdk::Rect(24, height - 130, width - 48, 48));
    std::weak_ptr<ZVAssistanceScannerViewController> weak = std::static_pointer_cast<ZVAssistanceScannerViewController>(shared_from_this());
    // The button lives in the screen's own view, so a strong reference here would keep the screen
    // alive through its button.
    manual->addAction([weak](sdk::Control&) {
        if (auto self = weak.lock()) self->onManualCodePressed();
    }, sdk::ControlEvent::touchUpInside);
    using namespace assistanceLayout;
    pinBottom(root, manual, 16, 48);
    // The button takes 16 to 64 points above the safe area's bottom; starting at 72 leaves 8
    // points between the two.
    pinBottom(root, instructions, 72, 48);
    camera->translatesAutoresizingMaskIntoConstraints = false;
    crossHair->translatesAutoresizingMaskIntoConstraints = false;
    // Both join the root before the constraints below are activated, since these tie them to views
    // already in it. The crosshair comes second so that it lies over the camera.
    root->addSubview(camera);
    root->addSubview(crossHair);
    // The camera gets no height of its own: its bottom stays 8 points above the instructions,
    // which reach up to 72 + 48 = 120, so it ends 128 points above the safe area's bottom. The
    // crosshair keeps the side worked out above and follows the camera's centre.
    sdk::Constraint::activate({
        camera->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor()),
        camera->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        root->trailingAnchor().constraintEqualTo(camera->trailingAnchor()),
        instructions->topAnchor().constraintEqualTo(camera->bottomAnchor(), 8),
        crossHair->centerXAnchor().constraintEqualTo(camera->centerXAnchor()),
        crossHair->centerYAnchor().constraintEqualTo(camera->centerYAnchor()),
        crossHair->widthAnchor().constraintEqualToConstant(side),
        crossHair->heightAnchor().constraintEqualToConstant(side),
    });
    // The members are weak: the view tree keeps the views alive once the local pointers are gone.
    cameraContainer = camera;
    crossHairContainer = crossHair;
    crossHairMainBorderView = frame;
    topLeftBorderView = topLeft;
    topRightBorder = topRight;
    bottomLeftBorder = bottomLeft;
    bottomRightBorder = bottomRight;
    instructionsLabel = instructions;
    manualCodeButton = manual;
}

}  // namespace Zadovov
