// ContentExportBench.cpp — a 15 s 960×540 recording exported upright with a frame laid over it
// by the camera's video processor, beside a plain transcode of the same clip by the movie
// composer without any picture over it. Prints the ratio.
#include <benchmark/benchmark.h>

#include <string>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/media/VideoComposer.h>
#include <sdk/testing/Testing.h>

#include "RatioReporter.h"
#include "features/content/camera/ZVVideoProcessor.h"

namespace content_export_bench {
namespace {

const std::string& clip() {
    static const std::string path = [] {
        const auto folder = sdk::FileManager::temporaryDirectory() + "/content-export-bench";
        (void)sdk::FileManager::createDirectory(folder);
        const auto file = folder + "/clip.mov";
        if (!sdk::FileManager::fileExists(file)) (void)sdk::video::writeTestMovie(file, 960, 540, 15 * 30, 30, 90);
        return file;
    }();
    return path;
}

sdk::Image frameOverlay() {
    sdk::Image image;
    image.pixelWidth = 540;
    image.pixelHeight = 960;
    image.rgba.assign(static_cast<std::size_t>(540) * 960 * 4, 0);
    for (int y = 0; y < 960; ++y)
        for (int x = 0; x < 540; ++x)
            if (x < 24 || y < 24 || x >= 516 || y >= 936) {
                auto* p = &image.rgba[(static_cast<std::size_t>(y) * 540 + x) * 4];
                p[0] = 233;
                p[1] = 170;
                p[2] = 37;
                p[3] = 255;
            }
    return image;
}

void BM_ProcessorExportWithFrame(benchmark::State& state) {
    Zadovov::ZVMediaItem item(clip());
    auto element = std::make_shared<Zadovov::ZVMediaElement>(frameOverlay());
    element->frame = {0, 0, 540, 960};
    item.add(element);
    for (auto _ : state) {
        bool done = false, ok = false;
        Zadovov::ZVVideoProcessor().process(item, [&](Zadovov::MediaProcessResult result, std::optional<sdk::Error>) {
            ok = result.processedUrl.has_value();
            done = true;
        });
        sdk::test::runMainQueueUntil([&] { return done; }, 600);
        if (!ok) state.SkipWithError("the export failed");
    }
}
BENCHMARK(BM_ProcessorExportWithFrame)->Unit(benchmark::kMillisecond)->Iterations(2);

// The baseline: the same clip re-encoded upright with nothing over it.
void BM_PlainTranscode(benchmark::State& state) {
    sdk::video::ExportRequest request;
    request.sourcePath = clip();
    request.outputPath = sdk::FileManager::temporaryDirectory() + "/content-export-bench/plain.mov";
    request.renderWidth = 540;
    request.renderHeight = 960;
    request.transform = Zadovov::ZVVideoProcessor::layerTransform({960, 540}, Zadovov::ZVVideoOrientation::up, 1);
    for (auto _ : state) {
        (void)sdk::FileManager::removeItem(request.outputPath);
        if (!sdk::video::exportMovie(request)) state.SkipWithError("the transcode failed");
    }
}
BENCHMARK(BM_PlainTranscode)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace content_export_bench

int main(int argc, char** argv) {
    return bench::runAndPrintRatios(argc, argv,
                                    {{"BM_ProcessorExportWithFrame/iterations:2", "BM_PlainTranscode/iterations:2",
                                      "export with a frame / plain transcode"}});
}
