// CodeScanner.h — the camera of the scanning screen: a capture session with the default camera
// and a metadata output, its preview in a given view, and each read code handed to a callback.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <sdk/media/CaptureSession.h>
#include <sdk/ui/View.h>

namespace Zadovov {

class CodeScanner {
public:
    // The fourteen kinds of objects the output reports, in this order.
    static const std::vector<sdk::AVMetadataObjectType>& metadataObjectTypes();

    // Builds the session; with one, its preview fills `previewView`. The owner becomes the
    // output's delegate when it is one. The scanner never starts or stops the session itself.
    CodeScanner(std::shared_ptr<void> viewController, std::weak_ptr<sdk::AVCaptureMetadataOutputObjectsDelegate> delegate,
                const std::shared_ptr<sdk::View>& previewView, std::function<void(const std::string&)> codeOutputHandler);

    const std::shared_ptr<sdk::AVCaptureSession>& captureSession() const { return captureSession_; }
    const std::function<void(const std::string&)>& codeOutputHandler() const { return codeOutputHandler_; }
    const std::shared_ptr<sdk::AVCaptureVideoPreviewLayer>& previewLayer() const { return previewLayer_; }

    // A configured session, or none (no camera, no input, input or output refused).
    virtual std::shared_ptr<sdk::AVCaptureSession> setupCaptureSession();
    virtual ~CodeScanner() = default;

private:
    std::shared_ptr<sdk::AVCaptureSession> captureSession_;
    std::shared_ptr<sdk::AVCaptureMetadataOutput> output_;
    std::shared_ptr<sdk::AVCaptureVideoPreviewLayer> previewLayer_;
    std::weak_ptr<void> viewController_;
    std::weak_ptr<sdk::AVCaptureMetadataOutputObjectsDelegate> delegate_;
    std::function<void(const std::string&)> codeOutputHandler_;
};

}  // namespace Zadovov
