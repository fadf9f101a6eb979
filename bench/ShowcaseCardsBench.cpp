// ShowcaseCardsBench.cpp — a cards answer of 100 cards decoded through the cards query and
// turned into the cells' card view models, beside a bare baseline that only parses the same
// answer's JSON. Prints the ratio at the end.
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include <VirazEdad/VizSessionManager.h>

#include "Models/CardViewModel.h"
#include "Network/ShowcaseQueries.h"

#include "RatioReporter.h"

namespace {

// One JSON text of 100 varied cards, built on first use and then shared, feeds both benchmarks.
// The card benchmark decodes it into cards and makes a view model from each, with no views or
// window involved. The baseline only parses the text. Both fetch the text before their loops, so
// building it is never timed.
constexpr int kCards = 100;

const std::string& answer() {
    static const std::string text = [] {
        nlohmann::json cards = nlohmann::json::array();
        for (int i = 0; i < kCards; ++i) {
            nlohmann::json products = nlohmann::json::array();
            // A card has one to three products, 199 in all. Steps of ten per card keep product
            // codes and ids apart: card 11 has three, item-110 to item-112, and card 12 starts at
            // item-120. Only a third product, p == 2, is low in stock.
            for (int p = 0; p < 1 + i % 3; ++p)
                products.push_back({{"code", 10000 + i * 10 + p}, {"itemId", "item-" + std::to_string(i * 10 + p)},
                                    {"name", "Producto " + std::to_string(p)}, {"stockStatus", p == 2 ? "baixo estoque" : "disponível"},
                                    {"purchasePrice", {{"from", 4590.0 + p}}}});
            // In nlohmann::json a braced list of key and value pairs becomes an object, while a
            // lone string in braces, as for discountTag and categories, becomes an array of one.
            // The remainders mix the kinds: "LIST" falls on the 34 cards where i % 3 is zero,
            // which have one product each, and "progressive" on every fifth card, 20 in all.
            cards.push_back({{"image", "https://images.test/" + std::to_string(i) + ".png"},
                             {"name", "Labial mate número " + std::to_string(i)},
                             {"description", "Labial de larga duración con acabado mate."},
                             {"brand", "Zodod"},
                             {"context", i % 2 ? "VIVOZI" : "ZODOD"},
                             {"discountTag", {"-20%"}},
                             {"categories", {"maquillaje"}},
                             {"code", std::to_string(10000 + i)},
                             {"points", 12},
                             {"purchasePrice", {{"from", 4590.0}, {"to", 3672.0}}},
                             {"resalePrice", {{"from", 6590.0}}},
                             {"type", i % 3 ? "SIMPLE" : "LIST"},
                             {"uxType", i % 5 ? "common" : "progressive"},
                             {"promotionType", "DISCOUNT"},
                             {"percentageDiscount", 20.0},
                             {"products", products},
                             {"quantity", i % 4}});
        }
        return nlohmann::json{{"data", {{"cardSection", {{"cards", cards}, {"totalItens", kCards}, {"totalPages", 1}}}}}}.dump();
    }();
    return text;
}

void BM_CardViewModelsFromAnswer(benchmark::State& state) {
    VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
    const std::string& text = answer();
    const sdk::Data bytes(text.begin(), text.end());
    const VizShowcase::CardsQueryRequest request;
    for (auto _ : state) {
        auto decoded = request.decode(bytes);
        if (!decoded) state.SkipWithError("the answer did not decode");
        std::vector<VizShowcase::OfferCardsModels::CardViewModel> models;
        // Room for all the cards at once keeps the vector's regrowth out of the measured time; the
        // allocation itself is still counted in each pass.
        models.reserve(kCards);
        for (const auto& card : decoded.value().data.cardSection.cards)
            models.push_back(VizShowcase::OfferCardsModels::CardViewModel::make(card, std::string("maquillaje")));
        benchmark::DoNotOptimize(models);
    }
}
BENCHMARK(BM_CardViewModelsFromAnswer);

void BM_BareJSONParse(benchmark::State& state) {
    const std::string& text = answer();
    for (auto _ : state) {
        // With false as the last argument, malformed text gives a discarded value and no
        // exception.
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_BareJSONParse);

}  // namespace

int main(int argc, char** argv) {
    // The names must equal the registered ones. Adding an Arg() would append to a benchmark's
    // name, and the ratio line would then silently not be printed.
    return bench::runAndPrintRatios(argc, argv, {{"BM_CardViewModelsFromAnswer", "BM_BareJSONParse",
                                                  "100 cards into card view models / bare JSON parse"}});
}
