// ShareablesGridBench.cpp — the shareables category grid filled with 200 tiles whose thumbnails
// are fetched from a loopback server and decoded by the image loader and laid out, with the
// process's peak memory, beside decoding the same 200 thumbnails alone. Prints the ratio.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "RatioReporter.h"
#include "features/content/ZVContentEnvironment.h"
#include "features/content/media/ZVContentImageLoader.h"
#include "features/content/shareables/ZVShareableViewController.h"

namespace shareables_grid_bench {
namespace {

constexpr int kTiles = 200;

const sdk::Data& thumbnail() {
    static const sdk::Data bytes = [] {
        std::ifstream in(sdk::test::sourcePath("tools/localbackend/fixtures/rest/content/media/promo-labial-thumb.png"), std::ios::binary);
        return sdk::Data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

// The process's peak resident memory in kilobytes.
double peakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6));
    return 0;
}

// Serves the thumbnail at every path.
sdk::test::LocalServer& pictures() {
    static sdk::test::LocalServer server;
    static const bool ready = [] {
        server.setCatchAll([](const sdk::test::RecordedRequest&) {
            sdk::test::CannedResponse answer;
            answer.body.assign(thumbnail().begin(), thumbnail().end());
            answer.contentType = "image/png";
            return answer;
        });
        return true;
    }();
    (void)ready;
    return server;
}

std::shared_ptr<Zadovov::ZVShareableCategory> category() {
    auto c = std::make_shared<Zadovov::ZVShareableCategory>();
    c->category = "Imperdibles";
    for (int i = 0; i < kTiles; ++i) {
        auto s = std::make_shared<Zadovov::ZVShareable>();
        s->id = "s" + std::to_string(i);
        s->title = "Tile " + std::to_string(i);
        s->thumbImageUrl = pictures().url("/thumb-" + std::to_string(i) + ".png");
        c->shareables.push_back(s);
    }
    return c;
}

void BM_ShareablesGrid(benchmark::State& state) {
    const auto grid = category();
    const auto last = pictures().url("/thumb-" + std::to_string(kTiles - 1) + ".png");
    for (auto _ : state) {
        Zadovov::ZVContentImageLoader::shared().clear();
        sdk::ImageLoader::shared().clearDiskCache();
        auto screen = std::make_shared<Zadovov::ZVCategoryViewController>();
        screen->baseViewModel = std::make_shared<Zadovov::ZVShareableTableCellViewModel>(grid);
        auto window = std::make_shared<sdk::Window>();
        window->setRootViewController(std::make_shared<sdk::NavigationController>(screen));
        window->makeKeyAndVisible();
        screen->view()->layoutIfNeeded();
        // Every tile of the grid is made, scrolled into view, and gets its decoded picture.
        for (int i = 0; i < kTiles; i += 4) {
            screen->collectionView->scrollToItem(sdk::IndexPath::forItem(i, 0), sdk::CollectionView::ScrollPosition::top, false);
            screen->collectionView->layoutIfNeeded();
        }
        sdk::test::runMainQueueUntil(
            [&] { return Zadovov::ZVContentImageLoader::shared().cachedImage(last).has_value(); }, 60);
    }
    state.counters["peak_kB"] = peakKilobytes();
}
BENCHMARK(BM_ShareablesGrid)->Unit(benchmark::kMillisecond);

// The baseline: the same 200 thumbnails decoded alone.
void BM_DecodeThumbnails(benchmark::State& state) {
    for (auto _ : state)
        for (int i = 0; i < kTiles; ++i) benchmark::DoNotOptimize(sdk::ImageDecoder::decode(thumbnail()));
    state.counters["peak_kB"] = peakKilobytes();
}
BENCHMARK(BM_DecodeThumbnails)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace shareables_grid_bench

int main(int argc, char** argv) {
    return bench::runAndPrintRatios(argc, argv, {{"BM_ShareablesGrid", "BM_DecodeThumbnails", "shareables grid / decoding alone"}});
}
