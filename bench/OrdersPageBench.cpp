// OrdersPageBench.cpp — one page of 15 orders as the orders list takes it: the answers' JSON text
// decoded into orders and status rows, turned into cards and the list reloaded with its cells,
// beside a bare baseline: the same JSON text parsed alone. Prints the ratio at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "features/orders/ZVOrdersViewController.h"

#include "OwnFolder.h"
#include "RatioReporter.h"

namespace {

using namespace Zadovov;

std::string pageText() {
    nlohmann::json orders = nlohmann::json::array();
    for (int i = 0; i < 15; ++i) {
        const std::string id = std::to_string(1001 + i);
        orders.push_back({{"__typename", "OrderList"}, {"id", id}, {"orderNumber", "1001" + id}, {"cycle", 202405},
                          {"orderingDate", "2024-05-20"}, {"totalPoints", 1250 + i}, {"totalValue", 125990.5 + i},
                          {"user", "1001"}, {"status", {{"__typename", "Status"}, {"id", 1 + i % 8}, {"name", "Pendiente"}}},
                          {"deliveryDate", "2024-05-27"}, {"invoiceNumber", "F-" + id}, {"fiscalStatus", "1"},
                          {"businessModelCode", 1}});
    }
    return nlohmann::json{{"data", {{"orders", orders}}}}.dump();
}

// Answers each page at once from the decoded text it is handed.
class PageClient final : public GraphQLOrderClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    // Page 1 is the decoded page; the further page the last card asks for is empty.
    void fetchOrders(std::optional<std::string>, std::optional<std::string>, int64_t page, int64_t,
                     std::optional<std::vector<int64_t>>, std::optional<std::string>,
                     std::function<void(Result<std::vector<Order>>)> completion) override {
        if (page > 1) return completion(Result<std::vector<Order>>::success({}));
        completion(Result<std::vector<Order>>::success(*ordersFromAnswer(data["data"])));
    }
    void fetchOrdersStatus(std::optional<std::string>, std::optional<std::string>, int64_t, int64_t,
                           std::optional<std::vector<int64_t>>, std::optional<std::string>,
                           std::function<void(Result<std::vector<OrdersStatus>>)> completion) override {
        completion(Result<std::vector<OrdersStatus>>::success(*ordersStatusFromAnswer(data["data"])));
    }
    void fetchOrder(const std::string&, const std::string&, std::function<void(Result<Order>)>) override {}
    void fetchOrderInvoice(const std::string&, const std::string&, std::function<void(Result<OrderInvoice>)>) override {}
    void fetchOrderReport(const std::string&, std::function<void(Result<OrderReport>)>) override {}
    void editOrder(const std::string&, std::function<void(Result<bool>)>) override {}
    void cancelOrder(const std::string&, std::function<void(Result<bool>)>) override {}
    void fetchCheckoutSession(const std::string&, const std::string&, const std::string&,
                              std::function<void(Result<CheckoutSession>)>) override {}
    nlohmann::json data;
};

void setDataRoot() {
    static const bool done = [] {
        ::setenv("ZV_DATA_ROOT", bench::makeOwnFolder("zv-orders-bench").c_str(), 1);
        return true;
    }();
    (void)done;
}

void BM_BareParse(benchmark::State& state) {
    const std::string text = pageText();
    for (auto _ : state) {
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        benchmark::DoNotOptimize(parsed);
    }
}

void BM_OrdersPage(benchmark::State& state) {
    setDataRoot();
    const std::string text = pageText();
    auto client = std::make_shared<PageClient>();
    ZVOrdersViewModel::Dependencies deps;
    deps.orders = client;
    deps.switches = [] { return ZVOrdersSwitches{}; };
    deps.shortcutMenuItems = [](auto done) { done({}); };
    ZVUser user(1001);
    ZVUserBusinessModel model;
    model.id = std::string("1");  // a moved string: GCC 12 takes assigning the literal for an overlapping copy
    user.businessModels = std::vector<ZVUserBusinessModel>{model};
    auto viewModel = ZVOrdersViewModel::make(user, deps);
    auto screen = std::make_shared<ZVOrdersViewController>(viewModel);
    screen->view();  // loads the screen and its table
    // The table is reloaded here in each round rather than on the main queue.
    viewModel->onDataSourceChanged = nullptr;
    std::size_t cells = 0;
    for (auto _ : state) {
        client->data = nlohmann::json::parse(text, nullptr, false);
        viewModel->ordersStatusButtons.reset();
        screen->loadFirstPage();
        screen->tableView()->reloadData();
        cells = screen->tableView()->visibleCells().size();
        benchmark::DoNotOptimize(cells);
    }
    state.counters["cells"] = static_cast<double>(cells);
}

BENCHMARK(BM_BareParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OrdersPage)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    bench::initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (auto r = reporter.ratio("BM_OrdersPage", "BM_BareParse")) std::printf("orders page / bare parse: %.1f\n", *r);
    benchmark::Shutdown();
    return reporter.status();
}
