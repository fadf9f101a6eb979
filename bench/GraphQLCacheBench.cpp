// GraphQLCacheBench.cpp — writing and reading back 6,000 records in the normalised GraphQL
// cache (goal: under 50 ms each way), beside the bare baseline of the same records parsed from
// their JSON text and mapped into plain structures. Prints the ratios at the end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sdk/graphql/GraphQLCache.h>

#include "RatioReporter.h"

using namespace sdk::graphql;
using nlohmann::json;

namespace {

// Also used as the page size, so a single page holds the 2,000 orders and their 6,000 records.
constexpr int kOrders = 2000;  // each order holds a customer and an address: 3 records per order

// The selection sets are static and are referred to by function address, so a parent can name its
// child's set without building it first, and the references stay valid for the whole run.
const SelectionSet& addressSelections() {
    static const SelectionSet s = {
        Field("__typename", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("street", OutputType::scalar(ScalarType::string)),
        Field("number", OutputType::scalar(ScalarType::int64)),
    };
    return s;
}
// Neither the customer nor its address selects an id, yet the record count checked below expects
// each to be stored as a record of its own.
const SelectionSet& customerSelections() {
    static const SelectionSet s = {
        Field("__typename", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("name", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("address", OutputType::object(&addressSelections)),
    };
    return s;
}
const SelectionSet& orderSelections() {
    static const SelectionSet s = {
        Field("__typename", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("id", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("total", OutputType::scalar(ScalarType::double_)),
        Field("paid", OutputType::scalar(ScalarType::boolean)),
        Field("customer", OutputType::nonNull(OutputType::object(&customerSelections))),
    };
    return s;
}
// The arguments take their values from the variables of the call, so the write and the read must
// be given the same ones to mean the same list.
const SelectionSet& rootSelections() {
    static const SelectionSet s = {
        Field("orders", OutputType::list(OutputType::object(&orderSelections)),
              {{"page", ArgumentValue::variable("page")}, {"pageSize", ArgumentValue::variable("pageSize")}}),
    };
    return s;
}

// Values follow from the index, so each run sees the same data: order 3 has id "O3", total 4.5,
// paid false, and house number 3. The key "orders" must match the field in rootSelections.
const json& data() {
    static const json d = [] {
        json orders = json::array();
        for (int i = 0; i < kOrders; ++i) {
            orders.push_back({{"__typename", "Order"},
                              {"id", "O" + std::to_string(i)},
                              {"total", i * 1.5},
                              {"paid", i % 2 == 0},
                              {"customer",
                               {{"__typename", "Customer"},
                                {"name", "Customer " + std::to_string(i)},
                                {"address", {{"__typename", "Address"}, {"street", "Main"}, {"number", i}}}}}});
        }
        return json{{"orders", orders}};
    }();
    return d;
}

// Shared by the write and the read benchmark, so that the read finds what publish stored.
const InputMap kVariables = json{{"page", 1}, {"pageSize", kOrders}};

void BM_WriteRecords(benchmark::State& state) {
    for (auto _ : state) {
        // A new store for each iteration, so that records are always inserted into an empty cache
        // and not merged with earlier ones. It is held by pointer so that it can be freed while
        // the clock is paused.
        auto store = std::make_unique<GraphQLStore>();
        store->publish(data(), rootSelections(), kVariables, CacheKey(queryRootCacheKey));
        benchmark::DoNotOptimize(store->recordCount());
        state.PauseTiming();
        // 3 × 2000 + 1 = 6001: the three records of each order, plus the one for the query root.
        if (store->recordCount() != 3 * kOrders + 1) state.SkipWithError("unexpected record count");
        store.reset();  // freeing the records is not part of the write
        state.ResumeTiming();
    }
    state.counters["records"] = 3 * kOrders;
}
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond);

// The store is filled once before the loop, so the timing covers just the load, which rebuilds the
// nested answer from the separate records.
void BM_ReadRecords(benchmark::State& state) {
    GraphQLStore store;
    store.publish(data(), rootSelections(), kVariables, CacheKey(queryRootCacheKey));
    for (auto _ : state) {
        auto loaded = store.load(rootSelections(), kVariables, CacheKey(queryRootCacheKey));
        // A failed load is caught first, before the result is dereferenced; a shortened list
        // counts as a miss too.
        if (!loaded || (*loaded)["orders"].size() != kOrders) state.SkipWithError("cache miss");
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["records"] = 3 * kOrders;
}
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond);

// The bare baseline: the answer's text parsed and its records mapped into plain structures,
// with no cache.
struct PlainAddress {
    // These structures hold the same fields as the selections above except __typename, so the
    // baseline extracts the same values that the cache stores.
    std::string street;
    std::int64_t number = 0;
};
struct PlainCustomer {
    std::string name;
    PlainAddress address;
};
struct PlainOrder {
    std::string id;
    double total = 0;
    bool paid = false;
    PlainCustomer customer;
};

// The text is made before the loop, so serialising is not timed; parsing and mapping are.
void BM_BareParseAndMap(benchmark::State& state) {
    const std::string text = data().dump();
    for (auto _ : state) {
        // The last argument turns exceptions off: text that cannot be parsed would give a
        // discarded value instead of a throw.
        const json parsed = json::parse(text, nullptr, false);
        std::vector<PlainOrder> orders;
        orders.reserve(kOrders);
        for (const auto& o : parsed["orders"]) {
            PlainOrder order;
            order.id = o["id"].get<std::string>();
            order.total = o["total"].get<double>();
            order.paid = o["paid"].get<bool>();
            const auto& c = o["customer"];
            order.customer.name = c["name"].get<std::string>();
            order.customer.address.street = c["address"]["street"].get<std::string>();
            order.customer.address.number = c["address"]["number"].get<std::int64_t>();
            orders.push_back(std::move(order));
        }
        // Guards against timing a loop that mapped fewer orders than the cache benchmarks handle.
        if (orders.size() != kOrders) state.SkipWithError("records lost");
        benchmark::DoNotOptimize(orders.data());
    }
    state.counters["records"] = 3 * kOrders;
}
BENCHMARK(BM_BareParseAndMap)->Unit(benchmark::kMillisecond);

// Remembers each benchmark's time per iteration to print the ratios.

}  // namespace

// Both directions are divided by the same baseline. The names must match the registered functions
// exactly; they carry no iteration suffix because these benchmarks do not fix their count.
int main(int argc, char** argv) {
    return bench::runAndPrintRatios(argc, argv,
                                    {{"BM_WriteRecords", "BM_BareParseAndMap", "BM_WriteRecords / bare parse and map"},
                                     {"BM_ReadRecords", "BM_BareParseAndMap", "BM_ReadRecords / bare parse and map"}});
}
