// ShowcaseBasketBench.cpp — a basket of two brand carts with 150 lines each decoded through the
// basket query, shown in both basket screens' views (the classic brand blocks and the unified
// sections, their tables reloaded), beside a bare baseline that only parses the same answer's
// JSON. Prints the ratio at the end.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include <VirazEdad/VizSessionManager.h>
#include <sdk/ui/Window.h>

#include "BasketUnifiedView.h"
#include "BasketView.h"
#include "Network/ShowcaseQueries.h"

#include "RatioReporter.h"

namespace {

// Both benchmarks draw on one JSON text, built on the first call of answer() and kept for the rest
// of the process, so the ratio compares work on the same input. The basket benchmark makes its
// window and views once, then in each pass decodes the answer and feeds the one resulting section
// to both views. The baseline stops once the text is parsed. main hands both benchmark names to
// runAndPrintRatios, which looks up their measured times by name.
constexpr int kLines = 150;

const std::string& answer() {
    static const std::string text = [] {
        nlohmann::json carts = nlohmann::json::array();
        for (const char* context : {"ZODOD", "VIVOZI"}) {
            nlohmann::json products = nlohmann::json::array();
            // The remainders vary the lines: i % 7 is zero for 22 of the 150 (0, 7, up to 147),
            // which take the other brand, and i % 5 is zero for 30, which take "baixo estoque".
            // Item ids restart with each cart, so "item-0" occurs in both.
            for (int i = 0; i < kLines; ++i)
                products.push_back({{"itemId", "item-" + std::to_string(i)},
                                    {"code", 10000 + i},
                                    {"name", "Producto de la línea número " + std::to_string(i)},
                                    {"brand", i % 7 ? context : "DIZUVEV"},
                                    {"points", 10 + i % 40},
                                    {"quantity", 1 + i % 3},
                                    {"price", {{"from", "$ 4.590,00"}, {"to", "$ 3.672,00"}}},
                                    {"stockStatus", i % 5 ? "disponível" : "baixo estoque"}});
            // The totals are literals and do not follow kLines: 300 products is the sum of the
            // quantities, 50 rounds of 1 + 2 + 3 over 150 lines, and the 600 further down is both
            // carts together.
            carts.push_back({{"cartId", std::string("cart-") + context},
                             {"context", context},
                             {"totalPoints", 4000},
                             {"totalProducts", 300},
                             {"totalPrice", "$ 550.800,00"},
                             {"minimumPointsOrder", 300},
                             {"productivePointsOrder", 600},
                             {"pointsStatus", "PRODUCTIVE_POINTS_REACHED"},
                             {"pointsMessage", "Tu pedido es productivo."},
                             {"popoverMessage", {{"title", "Pedido mínimo"}, {"message", "Suma 300 puntos."}, {"linkPopoverButton", "maquillaje"}}},
                             {"crossSellCategory", "fragancias"},
                             {"products", products}});
        }
        return nlohmann::json{{"data", {{"getCart", {{"carts", carts}, {"availablePoints", 1250}, {"totalProducts", 600},
                                                     {"totalPrice", "$ 1.101.600,00"}}}}}}
            .dump();
    }();
    return text;
}

void BM_BasketIntoBothScreens(benchmark::State& state) {
    VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
    const std::string& text = answer();
    // Copied before the loop, so the copy is not part of the measured time.
    const sdk::Data bytes(text.begin(), text.end());
    const VizShowcase::BasketQueryRequest request;
    // The views outlive the passes, so a pass measures refilling them and not building them.
    auto window = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, 812}});
    auto classic = VizShowcase::BasketView::make();
    auto unified = VizShowcase::BasketUnifiedView::make();
    classic->setFrame({{0, 0}, {375, 812}});
    unified->setFrame({{0, 0}, {375, 812}});
    window->addSubview(classic);
    window->addSubview(unified);
    for (auto _ : state) {
        auto decoded = request.decode(bytes);
        if (!decoded) state.SkipWithError("the answer did not decode");
        const auto& section = decoded.value().data.basketSection;
        classic->configure(section);
        unified->display(section);
        // The score is built from the same carts and must be assigned before
        // updateProductiveScore() is called.
        unified->productiveScoreSection =
            VizShowcase::ProductiveScoreViewModel{VizShowcase::ProductiveScoreItemViewModel::items(section.carts)};
        unified->updateProductiveScore();
        benchmark::DoNotOptimize(unified->productsTableView->numberOfRows(1));
    }
}
// The ratio divides times already scaled to each benchmark's unit, so a Unit() given here must be
// given to the baseline too.
BENCHMARK(BM_BasketIntoBothScreens);

void BM_BareJSONParse(benchmark::State& state) {
    const std::string& text = answer();
    for (auto _ : state) {
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_BareJSONParse);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndPrintRatios(argc, argv, {{"BM_BasketIntoBothScreens", "BM_BareJSONParse",
                                                  "two carts of 150 lines into both basket screens / bare JSON parse"}});
}
