// JourneyHands.cpp — the journey's hands outside the screen: the codes it shows the running camera,
// the answer to the photo library's question, its sign-in on the system browser's page and its
// taps on a web page's buttons.
#include "JourneyHands.h"

#include "BrowserSignIn.h"

#include <sdk/media/CaptureSession.h>
#include <sdk/media/CodeGenerator.h>
#include <sdk/media/PhotoLibrary.h>
#include <sdk/web/WebForms.h>
#include <sdk/web/WebView.h>

namespace sdk::journey::detail {
namespace {

bool showCamera(const std::vector<std::string>& arguments, const std::string& text, std::string& failure) {
    if (!arguments.empty() && (arguments.front() == "allow" || arguments.front() == "deny")) {
        // The person's answer to the system's camera question, from now on.
        AVCaptureDevice::setAccessAnswer(AVMediaType::video, arguments.front() == "allow");
        // A camera that records asks for the microphone next: the same answer.
        AVCaptureDevice::setAccessAnswer(AVMediaType::audio, arguments.front() == "allow");
        return true;
    }
    const bool qr = arguments.empty() || arguments.front() == "qr";
    auto code = qr ? CodeGenerator::qrCode(text, QRCorrectionLevel::M, 8) : CodeGenerator::code128(text, 3, 3);
    if (!code) {
        failure = "the camera cannot show a code of \"" + text + "\"";
        return false;
    }
    if (AVCaptureSession::runningSessionCount() == 0) {
        failure = noRunningCamera;
        return false;
    }
    // The scene as a phone held upright sees it: a portrait frame, the code in its middle.
    AVCaptureSession::deliverFrameToRunningSessions(cameraFrame(*code, 540, 960));
    return true;
}

void answerPhotos(bool allow) {
    PHPhotoLibrary::shared().setPromptAnswer(allow ? PHAuthorizationStatus::authorized : PHAuthorizationStatus::denied);
}

bool tapWebButton(const std::shared_ptr<View>& view, const std::string& text, std::string& failure) {
    auto webView = std::dynamic_pointer_cast<WebView>(view);
    if (!webView) {
        failure = "it is no web view";
        return false;
    }
    if (webView->isLoading() || !webView->page().html()) {
        failure = "its page has not loaded";
        return false;
    }
    if (!submitForm(*webView, FormSubmitter{std::nullopt, text})) {
        failure = "its page has no button \"" + text + "\" that sends a form";
        return false;
    }
    return true;
}

constexpr HandsBackend kBackend{&showCamera, &answerPhotos, &completeBrowserSignIn, &tapWebButton, &tapSystemBrowserButton};

}  // namespace
}  // namespace sdk::journey::detail

extern "C" __attribute__((visibility("default"))) const sdk::journey::detail::HandsBackend* sdk_journey_hands_backend() {
    return &sdk::journey::detail::kBackend;
}
