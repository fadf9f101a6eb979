// ShowcaseOffersBench.cpp — 300 offer cards with pictures shown by the offer-card table and
// scrolled through inside the home's scroll view, every picture decoded from PNG bytes as a
// download brings them, beside a bare baseline that only decodes the same 300 pictures. The table
// lays out the rows of the first screenful at once and the rest on the next turn of the main
// queue, so each pass runs that turn as the screen would: every card gets its cell and asks for
// its picture, and a pass where fewer did is an error. Reports the time ratio, the cells and
// pictures the table asked for, the heap each benchmark holds at its fullest (one untimed pass of
// each, read from the allocator's counters, so neither inherits the other's peak), and that the
// table's picture cache holds each picture once: none is asked for twice.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include <VirazEdad/VizSessionManager.h>
#include <sdk/media/ImageDecoder.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Window.h>

#include "Offers/OfferCardsConverter.h"
#include "Offers/OffersView.h"

#include "HeapPeak.h"
#include "RatioReporter.h"

namespace {

constexpr int kCards = 300;

const sdk::Data& pictureBytes() {
    static const sdk::Data bytes = [] {
        std::ifstream in(sdk::test::sourcePath("tools/localbackend/fixtures/showcase/images/labial-mate.png"), std::ios::binary);
        return sdk::Data(std::istreambuf_iterator<char>(in), {});
    }();
    return bytes;
}

// Answers every picture at once with the decoded bytes, as the screens' downloads do.
class PictureSource final : public VizShowcase::OffersViewDelegate {
public:
    int decoded = 0;  // pictures the table asked for
    void loadMoreCards() override {}
    void downloadImage(const std::string&, std::function<void(std::optional<sdk::Image>)> completion) override {
        ++decoded;
        completion(sdk::ImageDecoder::decode(pictureBytes()));
    }
    void addToBasket(VizShowcase::OffersView&, const VizShowcase::OfferCardsModels::CardViewModel&, std::optional<std::int64_t>,
                     std::int64_t) override {}
    void showProducts(VizShowcase::OffersView&, const VizShowcase::OfferCardsModels::CardViewModel&, std::int64_t, bool) override {}
    void tryAgain() override {}
    void tryAgainExceeded() override {}
};

VizShowcase::OfferCardsModels::ViewModel page() {
    std::vector<VizShowcase::Card> cards;
    for (int i = 0; i < kCards; ++i) {
        VizShowcase::Card card;
        card.image = "https://images.test/" + std::to_string(i) + ".png";
        card.name = "Labial mate número " + std::to_string(i);
        card.description = "Larga duración; Acabado mate";
        card.brand = "Zodod";
        card.code = std::to_string(10000 + i);
        card.points = 12;
        card.purchasePrice = VizShowcase::Price{4590.0f, 3672.0f};
        card.resalePrice = VizShowcase::Price{6590.0f, std::nullopt};
        card.type = i % 10 == 9 ? VizShowcase::CardType::list : VizShowcase::CardType::simple;
        card.discountTag = {"-20%"};
        card.products = std::vector<VizShowcase::CardProducts>{VizShowcase::CardProducts{}};
        card.products->front().code = 10000 + i;
        cards.push_back(std::move(card));
    }
    VizShowcase::OfferCardsModels::ViewModel model;
    model.cards = VizShowcase::OfferCardsConverter::viewModels(cards);
    model.rawCards = std::move(cards);
    model.isLastPage = true;
    model.loadMoreButton = VizShowcase::Button{std::string("Ver más"), true, true};
    model.category = VizShowcase::Category{"maquillaje", "Maquillaje", std::nullopt, std::nullopt};
    return model;
}

struct Scrolled {
    std::size_t cached = 0;  // pictures the table's cache holds at the end
    int decoded = 0;         // pictures the table asked for
    int cells = 0;           // cells the table made or handed out again
};

// The table shown in a window and scrolled from top to bottom. With `peak`, the heap is read after
// each step of the scroll.
Scrolled scrollThrough(const VizShowcase::OfferCardsModels::ViewModel& model, bench::HeapPeak* peak) {
    auto window = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {390, 844}});
    auto scroll = std::make_shared<sdk::ScrollView>(sdk::Rect{{0, 0}, {390, 844}});
    auto source = std::make_shared<PictureSource>();
    auto offers = VizShowcase::OffersView::make();
    offers->delegate = source;
    offers->translatesAutoresizingMaskIntoConstraints = false;
    scroll->addSubview(offers);
    window->addSubview(scroll);
    sdk::Constraint::activate({offers->topAnchor().constraintEqualTo(scroll->topAnchor()),
                               offers->bottomAnchor().constraintEqualTo(scroll->bottomAnchor()),
                               offers->leftAnchor().constraintEqualTo(scroll->leftAnchor()),
                               offers->widthAnchor().constraintEqualTo(scroll->widthAnchor())});
    offers->setupLayout();
    offers->configure(model, VizDS::AvailableTheme::zodod, true);
    window->layoutIfNeeded();
    if (peak) peak->sample();
    // The turn of the main queue that gives the rows below the first screenful their cells, and
    // the passes that measure them and make the table as tall as they are.
    sdk::test::drainMainQueue();
    for (int pass = 0; pass < 4 && window->needsLayoutBelow(); ++pass) window->layoutIfNeeded();
    for (double y = 0; y < scroll->contentSize().height; y += 844) {
        scroll->setContentOffset({0, y});
        window->layoutIfNeeded();
        if (peak) peak->sample();
    }
    benchmark::DoNotOptimize(source->decoded);
    const auto& table = *offers->offersTableView;
    return Scrolled{offers->cachedImageCount(), source->decoded, table.createdCellCount() + table.reusedCellCount()};
}

void BM_OfferCardsScrolledWithPictures(benchmark::State& state) {
    VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
    const auto model = page();
    Scrolled scrolled;
    for (auto _ : state) scrolled = scrollThrough(model, nullptr);
    const std::size_t cached = scrolled.cached;
    bench::HeapPeak peak;
    scrollThrough(model, &peak);
    state.counters["peak_heap_MB"] = peak.megabytes();
    state.counters["cells_asked"] = static_cast<double>(scrolled.cells);
    state.counters["pictures_asked"] = static_cast<double>(scrolled.decoded);
    state.counters["cached_pictures"] = static_cast<double>(cached);
    if (scrolled.cells < kCards || scrolled.decoded < kCards) state.SkipWithError("the table did not show every card with its picture");
    if (scrolled.decoded > kCards || cached != static_cast<std::size_t>(kCards))
        state.SkipWithError("the table asked for a picture it had already fetched");
}
BENCHMARK(BM_OfferCardsScrolledWithPictures)->Unit(benchmark::kMillisecond);

// The 300 pictures decoded one after the other, each dropped before the next; with `peak`, the
// heap is read while each is held.
void decodeAll(bench::HeapPeak* peak) {
    for (int i = 0; i < kCards; ++i) {
        auto image = sdk::ImageDecoder::decode(pictureBytes());
        if (peak) peak->sample();
        benchmark::DoNotOptimize(image);
    }
}

void BM_BarePictureDecoding(benchmark::State& state) {
    for (auto _ : state) decodeAll(nullptr);
    bench::HeapPeak peak;
    decodeAll(&peak);
    state.counters["peak_heap_MB"] = peak.megabytes();
}
BENCHMARK(BM_BarePictureDecoding)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bench::runAndPrintRatios(argc, argv, {{"BM_OfferCardsScrolledWithPictures", "BM_BarePictureDecoding",
                                                  "300 offer cards with pictures scrolled / decoding the 300 pictures alone"}});
}
