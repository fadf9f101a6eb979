// LayoutPassBench.cpp — one layout pass of a screen built of constraints (a header, a stack of
// ten or forty rows of two labels each, wrapping texts among them), beside a bare baseline: the same
// frames set by hand. The pass runs on the main queue, so it must stay a small part of a frame
// (goal: well under 16 ms, a few times the baseline). Three passes are measured: one after a change
// that moves every view (the rows as before, other constants: solved on from the tableau the last
// pass left), one after a change of a coefficient (rows never seen: solved from nothing), and one
// of the screen as it was laid out last (what most passes are). Prints the ratios at the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include "RatioReporter.h"

namespace {


struct Screen {
    std::shared_ptr<sdk::View> root;
    std::vector<std::shared_ptr<sdk::Label>> labels;
    std::shared_ptr<sdk::Label> title;
    std::shared_ptr<sdk::StackView> stack;
    std::shared_ptr<sdk::Constraint> titleTop, stackLeading, stackTop;
};

Screen buildConstrained(int kRows) {
    Screen s;
    s.root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 390, 844});
    auto title = std::make_shared<sdk::Label>();
    title->setText("Mi negocio");
    title->translatesAutoresizingMaskIntoConstraints = false;
    s.root->addSubview(title);
    s.title = title;
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::vertical;
    stack->spacing = 4;
    stack->translatesAutoresizingMaskIntoConstraints = false;
    s.root->addSubview(stack);
    s.titleTop = title->topAnchor().constraintEqualTo(s.root->topAnchor(), 60);
    s.stackLeading = stack->leadingAnchor().constraintEqualTo(s.root->leadingAnchor(), 16);
    s.stack = stack;
    s.stackTop = stack->topAnchor().constraintEqualTo(title->bottomAnchor(), 12);
    sdk::Constraint::activate({s.titleTop, title->centerXAnchor().constraintEqualTo(s.root->centerXAnchor()), s.stackTop, s.stackLeading,
                               stack->trailingAnchor().constraintEqualTo(s.root->trailingAnchor(), -16)});
    for (int i = 0; i < kRows; ++i) {
        auto row = std::make_shared<sdk::StackView>();
        row->spacing = 8;
        auto name = std::make_shared<sdk::Label>();
        name->setText("Indicador " + std::to_string(i));
        auto value = std::make_shared<sdk::Label>();
        value->numberOfLines = i % 5 == 0 ? 0 : 1;
        value->setText(i % 5 == 0 ? "Un texto largo que no cabe en una línea y se parte en dos o tres" : "1.234,56");
        row->addArrangedSubview(name);
        row->addArrangedSubview(value);
        stack->addArrangedSubview(row);
        s.labels.push_back(name);
        s.labels.push_back(value);
    }
    return s;
}

// Each pass after the title and the stack moved: every view moves, every constraint is solved.
// (No solution kept for the screen serves; the tableau the last pass left does, its constants moved.)
void BM_ConstraintLayoutPass(benchmark::State& state) {
    auto screen = buildConstrained(static_cast<int>(state.range(0)));
    std::int64_t pass = 0;
    for (auto _ : state) {
        // A place not taken before, so that no earlier solution serves.
        const double shift = static_cast<double>(++pass % 1000000) / 1000.0;
        screen.titleTop->constant = 60 + shift;
        screen.stackLeading->constant = 16 + shift;
        screen.root->setNeedsLayout();
        screen.root->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.labels.back()->frame());
    }
}
BENCHMARK(BM_ConstraintLayoutPass)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

// Each pass after the stack's place under the title took a multiplier not taken before (moving it
// by less than a thousandth of a point): rows of a form never solved, solved from nothing.
void BM_FreshConstraintLayoutPass(benchmark::State& state) {
    auto screen = buildConstrained(static_cast<int>(state.range(0)));
    std::int64_t pass = 0;
    for (auto _ : state) {
        const double shift = static_cast<double>(++pass % 1000000) / 1000.0;
        sdk::Constraint::deactivate({screen.stackTop});
        screen.stackTop = screen.stack->topAnchor().constraintEqualTo(screen.title->bottomAnchor(), 1 + shift * 1e-9, 12);
        sdk::Constraint::activate({screen.stackTop});
        screen.root->setNeedsLayout();
        screen.root->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.labels.back()->frame());
    }
}
BENCHMARK(BM_FreshConstraintLayoutPass)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

// A pass of the screen as it stands: nothing moved since the last one.
void BM_UnchangedLayoutPass(benchmark::State& state) {
    auto screen = buildConstrained(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        screen.root->setNeedsLayout();
        screen.root->layoutIfNeeded();
        benchmark::DoNotOptimize(screen.labels.back()->frame());
    }
}
BENCHMARK(BM_UnchangedLayoutPass)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

// The baseline: the same labels placed by hand, as a screen that computes its frames would.
void BM_BareFramesByHand(benchmark::State& state) {
    const int kRows = static_cast<int>(state.range(0));
    auto root = std::make_shared<sdk::View>(sdk::Rect{0, 0, 390, 844});
    std::vector<std::shared_ptr<sdk::Label>> labels;
    for (int i = 0; i < 2 * kRows; ++i) {
        labels.push_back(std::make_shared<sdk::Label>());
        labels.back()->setText(i % 2 ? "1.234,56" : "Indicador " + std::to_string(i / 2));
        root->addSubview(labels.back());
    }
    for (auto _ : state) {
        double y = 80;
        for (std::size_t i = 0; i < labels.size(); i += 2) {
            sdk::Size a = labels[i]->intrinsicContentSize(), b = labels[i + 1]->intrinsicContentSize();
            labels[i]->setFrame(sdk::Rect{16, y, a.width, a.height});
            labels[i + 1]->setFrame(sdk::Rect{24 + a.width, y, 358 - 8 - a.width, b.height});
            y += std::max(a.height, b.height) + 4;
        }
        root->setNeedsLayout();
        root->layoutIfNeeded();
        benchmark::DoNotOptimize(labels.back()->frame());
    }
}
BENCHMARK(BM_BareFramesByHand)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* rows : {"10", "40"}) {
        double bare = reporter.seconds[std::string("BM_BareFramesByHand/") + rows];
        for (const char* pass : {"ConstraintLayoutPass", "FreshConstraintLayoutPass", "UnchangedLayoutPass"}) {
            double layout = reporter.seconds[std::string("BM_") + pass + "/" + rows];
            if (bare > 0 && layout > 0) {
                std::printf("%s rows: %s / frames by hand: %.1f (%.0f us, goal under 16000)\n", rows, pass,
                            layout / bare, layout);
            }
        }
    }
    benchmark::Shutdown();
    return reporter.status();
}
