// CodeScanner.cpp — the scanning screen's capture session and preview.
#include "features/calendar/attendance/CodeScanner.h"

namespace Zadovov {

// Wires the default camera to a metadata output and shows its picture in a layer added to the
// given view. The constructor builds the session through setupCaptureSession, which gives none as
// soon as one step fails; the preview exists only with both a session and a view. The scanner does
// not call the stored handler itself: the output reports to the delegate, which fetches the
// handler and passes the code on.
const std::vector<sdk::AVMetadataObjectType>& CodeScanner::metadataObjectTypes() {
    using T = sdk::AVMetadataObjectType;
    static const std::vector<T> types = {T::aztec, T::code128, T::code39, T::code39Mod43, T::code93, T::dataMatrix, T::ean13,
                                         T::ean8, T::face, T::interleaved2of5, T::itf14, T::pdf417, T::qr, T::upce};
    return types;
}

CodeScanner::CodeScanner(std::shared_ptr<void> viewController, std::weak_ptr<sdk::AVCaptureMetadataOutputObjectsDelegate> delegate,
                         const std::shared_ptr<sdk::View>& previewView, std::function<void(const std::string&)> codeOutputHandler)
    : viewController_(viewController), delegate_(std::move(delegate)), codeOutputHandler_(std::move(codeOutputHandler)) {
    // delegate_ has to be set by now, since setupCaptureSession reads it to wire the output.
    captureSession_ = setupCaptureSession();
    if (!captureSession_ || !previewView) return;
    previewLayer_ = sdk::AVCaptureVideoPreviewLayer::make(captureSession_);
    // The bounds are copied once, so the view needs its size before the scanner is built.
    previewLayer_->setFrame(previewView->layer()->bounds());
    previewLayer_->videoGravity = std::string(sdk::AVCaptureVideoPreviewLayer::resizeAspectFill);
    previewView->layer()->addSublayer(previewLayer_);
}

std::shared_ptr<sdk::AVCaptureSession> CodeScanner::setupCaptureSession() {
    auto session = std::make_shared<sdk::AVCaptureSession>();
    auto device = sdk::AVCaptureDevice::defaultDevice(sdk::AVMediaType::video);
    if (!device) return nullptr;
    auto input = sdk::AVCaptureDeviceInput::make(device);
    if (!input) return nullptr;
    auto output = std::make_shared<sdk::AVCaptureMetadataOutput>();
    if (!session->canAddInput(input.value()) || !session->canAddOutput(output)) return nullptr;
    session->addInput(input.value());
    session->addOutput(output);
    if (!delegate_.expired()) {
        output->setMetadataObjectsDelegate(delegate_);
        // Set after addOutput, because an output offers its types only once it belongs to a
        // session with a suitable input.
        output->metadataObjectTypes = metadataObjectTypes();
    }
    output_ = output;
    return session;
}

}  // namespace Zadovov
