// CameraFrameFuzzer.cpp — camera frames through the capture session's code reader, every kind
// of code asked for: whatever the pixels, the reader answers (often with nothing), and every code
// it reports has a box of its own.
//
// Input: the frame's width in pixels (two bytes, little-endian; 0 reads as 1), then its RGBX
// pixels row by row; a last row that is not whole is dropped.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <sdk/media/CaptureSession.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int width = std::max(1, data[0] | (data[1] << 8));
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const std::size_t height = (size - 2) / rowBytes;
    if (height == 0 || height > 4096) return 0;
    sdk::Image frame;
    frame.pixelWidth = width;
    frame.pixelHeight = static_cast<int>(height);
    frame.rgba = std::vector<std::uint8_t>(data + 2, data + 2 + height * rowBytes);

    sdk::AVCaptureMetadataOutput output;
    output.metadataObjectTypes = sdk::AVCaptureMetadataOutput::availableMetadataObjectTypes();
    for (const auto& object : output.objects(frame, {})) {
        const auto& b = object->bounds;
        if (b.width() < 0 || b.height() < 0) __builtin_trap();
    }
    return 0;
}
