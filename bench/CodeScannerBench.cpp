// CodeScannerBench.cpp — one 960×540 camera frame with one QR code read through the capture
// session's metadata output, beside a bare ZXing read of the same frame. Prints the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <sdk/media/CaptureSession.h>
#include <sdk/media/CodeGenerator.h>

#include "RatioReporter.h"

namespace {

const sdk::Image& frame() {
    static const sdk::Image f = sdk::cameraFrame(*sdk::CodeGenerator::qrCode("1001", sdk::QRCorrectionLevel::M, 8), 960, 540);
    return f;
}

void BM_MetadataOutput(benchmark::State& state) {
    sdk::AVCaptureMetadataOutput output;
    output.metadataObjectTypes = sdk::AVCaptureMetadataOutput::availableMetadataObjectTypes();
    for (auto _ : state) {
        auto objects = output.objects(frame(), {});
        if (objects.size() != 1) state.SkipWithError("the code was not read");
        benchmark::DoNotOptimize(objects);
    }
}
BENCHMARK(BM_MetadataOutput)->Unit(benchmark::kMillisecond);

// The bare baseline: ZXing reads the same frame for QR codes only.
void BM_BareZXing(benchmark::State& state) {
    const auto& f = frame();
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    for (auto _ : state) {
        ZXing::ImageView view(f.rgba.data(), f.pixelWidth, f.pixelHeight, ZXing::ImageFormat::RGBX);
        auto results = ZXing::ReadBarcodes(view, hints);
        if (results.size() != 1) state.SkipWithError("the code was not read");
        benchmark::DoNotOptimize(results);
    }
}
BENCHMARK(BM_BareZXing)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndPrintRatios(argc, argv, {{"BM_MetadataOutput", "BM_BareZXing", "metadata output / bare ZXing"}});
}
