// ShowcaseSliderBench.cpp — the filter sheet's points slider configured over ranges of a
// thousand and of ten million points, its maximum thumb dragged across the whole track, beside a
// bare loop doing the same arithmetic inline. Time and the heap a drag keeps in use are reported
// for each width: neither grows with it. Prints the ratio at ten million points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <malloc.h>

#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

#include "Slider/RangeSlider.h"

#include "RatioReporter.h"

namespace {

constexpr int kSteps = 300;

struct SliderHost {
    std::shared_ptr<sdk::ViewController> screen = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, 667}});
    std::shared_ptr<VizShowcase::RangeSlider> slider = VizShowcase::RangeSlider::make();
    SliderHost() {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        slider->setFrame({{0, 100}, {332, 140}});
        screen->view()->addSubview(slider);
        window->layoutIfNeeded();
    }
    sdk::PanGestureRecognizer& pan() {
        for (const auto& g : slider->maxThumb->gestureRecognizers())
            if (auto p = std::dynamic_pointer_cast<sdk::PanGestureRecognizer>(g)) return *p;
        std::abort();
    }
};

void BM_SliderDragAcrossRange(benchmark::State& state) {
    const std::int64_t width = state.range(0);
    SliderHost host;
    auto& recognizer = host.pan();
    double held = 0;
    for (auto _ : state) {
        const auto before = mallinfo2().uordblks;
        if (!host.slider->configure(0, width, 0, width)) state.SkipWithError("the bounds were refused");
        const double track = host.slider->scale()->width;
        recognizer.simulate(sdk::GestureRecognizer::State::began, {-1, 0});
        for (int i = 0; i <= kSteps; ++i) recognizer.simulate(sdk::GestureRecognizer::State::changed, {-track * i / kSteps, 0});
        recognizer.simulate(sdk::GestureRecognizer::State::ended, {-track, 0});
        benchmark::DoNotOptimize(host.slider->selectedMax);
        held = std::max(held, static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before));
    }
    // The most heap a configure and drag kept in use: no list of one entry per value.
    state.counters["heapHeldBytes"] = benchmark::Counter(held);
}
BENCHMARK(BM_SliderDragAcrossRange)->Arg(1'000)->Arg(10'000'000);

// The same places and nearest values, inline, with nothing around them.
void BM_BareSliderArithmetic(benchmark::State& state) {
    const std::int64_t width = state.range(0);
    const double track = 300;
    for (auto _ : state) {
        std::int64_t selected = width;
        for (int i = 0; i <= kSteps; ++i) {
            const double x = track - track * i / kSteps;
            const long double exact = static_cast<long double>(x) * width / track;
            selected = static_cast<std::int64_t>(std::llround(static_cast<double>(exact)));
            const double place = static_cast<double>(static_cast<long double>(selected) * track / width);
            benchmark::DoNotOptimize(place);
        }
        benchmark::DoNotOptimize(selected);
    }
}
BENCHMARK(BM_BareSliderArithmetic)->Arg(1'000)->Arg(10'000'000);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndPrintRatios(argc, argv,
                                    {{"BM_SliderDragAcrossRange/10000000", "BM_BareSliderArithmetic/10000000",
                                      "slider dragged across ten million points / bare arithmetic"},
                                     {"BM_SliderDragAcrossRange/10000000", "BM_SliderDragAcrossRange/1000",
                                      "ten million points / a thousand points"}});
}
