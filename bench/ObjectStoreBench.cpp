// ObjectStoreBench.cpp — replacing 10,000 rows of one entity in one save of the object store,
// beside the same rows written by raw prepared SQLite inserts in one transaction
// (goal: the object store takes at most twice as long). The interleaved pair reports the ratio of
// the medians, which the summary at the end prints; the ratio of the separate pair follows it.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include <sdk/data/PersistentContainer.h>

#include "OwnFolder.h"
#include "RatioReporter.h"

namespace {

// Rows written in each pass by both sides. The loops turn the index into the values, so userCode
// runs from 100000 to 109999 and the dates lie one second apart.
constexpr int kRows = 10000;

// The raw benchmarks create their CDPush table by hand with these same five columns plus Z_PK. A
// change to an attribute here has to be made there too, or the two sides no longer write the same
// rows.
constexpr std::string_view kModel = R"({"entities": [{"name": "CDPush", "attributes": [
    {"name": "pushId", "type": "string"}, {"name": "title", "type": "string"}, {"name": "userCode", "type": "integer64"},
    {"name": "pushDate", "type": "date"}, {"name": "status", "type": "integer16"}]}]})";

// The medians of the interleaved pair's last run, for the summary.
struct InterleavedMedians {
    // All four are in seconds and stay 0 until the interleaved benchmark finishes. main takes a
    // raw of 0 to mean that there is nothing to print.
    double store = 0;
    double raw = 0;
    double storeCPU = 0;
    double rawCPU = 0;
};
InterleavedMedians interleaved;

// Counts the processor time of all threads in the process, so work handed to another thread is
// included. Only the difference of two readings means anything: 2 s and 500000000 ns read as 2.5.
double processCPUSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The folder is the caller's to remove. The callers use rmdir, which succeeds only on an empty
// folder, so the database files have to go first.
std::string tempDir() {
    return bench::makeOwnFolder("zv-objectstore-bench");
}

void BM_ObjectStoreReplace(benchmark::State& state) {
    auto model = sdk::ManagedObjectModel::fromJSONText(kModel).value();
    auto container = sdk::PersistentContainer::make("Bench", model);
    container->persistentStoreDescriptions.front().path = tempDir() + "/store.sqlite";
    // An error reported before the loop begins makes the loop run no passes, while the clean-up
    // after it still happens.
    container->loadPersistentStores([&](const sdk::PersistentStoreDescription&, std::optional<sdk::Error> e) {
        if (e) state.SkipWithError(e->localizedDescription.c_str());
    });
    auto context = container->viewContext();
    // Each pass deletes what the last one left and then writes the full set, all of it timed. The
    // first pass finds nothing to delete.
    for (auto _ : state) {
        (void)context->execute(sdk::BatchDeleteRequest(sdk::FetchRequest("CDPush")));
        for (int i = 0; i < kRows; ++i) {
            auto push = context->insertNewObject("CDPush");
            // For i = 4 the row is push-4 with userCode 100004, the date 1700000004 and status 1.
            push->setValue("pushId", "push-" + std::to_string(i));
            push->setValue("title", "Tu pedido fue enviado");
            push->setValue("userCode", 100000 + i);
            push->setValue("pushDate", sdk::Date{1700000000.0 + i});
            push->setValue("status", i % 3);
        }
        // The one save covers all the inserted objects, as the one COMMIT does on the raw side.
        if (!context->save()) state.SkipWithError("save failed");
    }
    const std::string path = container->persistentStoreDescriptions.front().path;
    (void)container->destroyPersistentStore(path);
    // Cutting the path at its last slash leaves the folder that tempDir made.
    rmdir(path.substr(0, path.rfind('/')).c_str());
}
BENCHMARK(BM_ObjectStoreReplace)->Unit(benchmark::kMillisecond);

void BM_RawSQLiteReplace(benchmark::State& state) {
    const std::string path = tempDir() + "/raw.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    // With a write-ahead log and synchronous at NORMAL, SQLite does not sync the log at every
    // commit, so the raw figure holds little waiting for the disk.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE CDPush (Z_PK INTEGER PRIMARY KEY, pushId TEXT, title TEXT, userCode INTEGER, pushDate REAL, "
                 "status INTEGER)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // Prepared once, after the table exists, and reused by every pass, so parsing the SQL stays
    // outside the timed loop.
    sqlite3_prepare_v2(db, "INSERT INTO CDPush (Z_PK, pushId, title, userCode, pushDate, status) VALUES (?, ?, ?, ?, ?, ?)", -1,
                       &insert, nullptr);
    // Keeps counting across passes: the second pass starts at key 10001, so no key is used twice.
    std::int64_t pk = 0;
    for (auto _ : state) {
        // The delete and the inserts share one transaction. Without the BEGIN each insert would
        // commit by itself, and the baseline would be far slower.
        sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM CDPush;", nullptr, nullptr, nullptr);
        for (int i = 0; i < kRows; ++i) {
            std::string id = "push-" + std::to_string(i);
            sqlite3_bind_int64(insert, 1, ++pk);
            // SQLITE_TRANSIENT makes SQLite take its own copy, since id is destroyed at the end of
            // each turn while the binding stays in the statement.
            sqlite3_bind_text(insert, 2, id.data(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, "Tu pedido fue enviado", -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 4, 100000 + i);
            // Row 0 stores 721692800.0, and each later row one more.
            sqlite3_bind_double(insert, 5, 1700000000.0 + i - 978307200.0);
            sqlite3_bind_int64(insert, 6, i % 3);
            sqlite3_step(insert);
            // A stepped statement must be reset before it can be bound and run again. The old
            // bindings survive the reset, but all six are set anew for each row.
            sqlite3_reset(insert);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError("commit failed");
    }
    // The statement goes before the connection, because sqlite3_close refuses to close while a
    // prepared statement is left.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    // SQLite usually removes the -wal and -shm files itself on the last close, and removing a
    // missing file does no harm here.
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((path + suffix).c_str());
    rmdir(path.substr(0, path.rfind('/')).c_str());
}
BENCHMARK(BM_RawSQLiteReplace)->Unit(benchmark::kMillisecond);

// Both in one run, interleaved (ours, raw, ours, raw) so load on the machine hits them alike;
// "ratio" is the object store's median replace over raw SQLite's (goal: at most 2).
void BM_ObjectStoreOverRawSQLite(benchmark::State& state) {
    auto model = sdk::ManagedObjectModel::fromJSONText(kModel).value();
    auto container = sdk::PersistentContainer::make("Bench", model);
    container->persistentStoreDescriptions.front().path = tempDir() + "/store.sqlite";
    container->loadPersistentStores([&](const sdk::PersistentStoreDescription&, std::optional<sdk::Error> e) {
        if (e) state.SkipWithError(e->localizedDescription.c_str());
    });
    auto context = container->viewContext();
    const std::string rawPath = tempDir() + "/raw.sqlite";
    sqlite3* db = nullptr;
    sqlite3_open(rawPath.c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE CDPush (Z_PK INTEGER PRIMARY KEY, pushId TEXT, title TEXT, userCode INTEGER, pushDate REAL, "
                 "status INTEGER)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO CDPush (Z_PK, pushId, title, userCode, pushDate, status) VALUES (?, ?, ?, ?, ?, ?)", -1,
                       &insert, nullptr);
    std::int64_t pk = 0;
    std::vector<double> ours, raw, oursCPU, rawCPU;
    for (auto _ : state) {
        // The two clocks are read around each half separately. The time the library reports for
        // this benchmark covers both halves together, so the comparison is in the counters.
        auto start = std::chrono::steady_clock::now();
        double startCPU = processCPUSeconds();
        (void)context->execute(sdk::BatchDeleteRequest(sdk::FetchRequest("CDPush")));
        for (int i = 0; i < kRows; ++i) {
            auto push = context->insertNewObject("CDPush");
            push->setValue("pushId", "push-" + std::to_string(i));
            push->setValue("title", "Tu pedido fue enviado");
            push->setValue("userCode", 100000 + i);
            push->setValue("pushDate", sdk::Date{1700000000.0 + i});
            push->setValue("status", i % 3);
        }
        if (!context->save()) state.SkipWithError("save failed");
        ours.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        oursCPU.push_back(processCPUSeconds() - startCPU);

        // Both clocks start again here, so nothing of the object store's half is counted in the
        // raw one.
        start = std::chrono::steady_clock::now();
        startCPU = processCPUSeconds();
        sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM CDPush;", nullptr, nullptr, nullptr);
        for (int i = 0; i < kRows; ++i) {
            std::string id = "push-" + std::to_string(i);
            sqlite3_bind_int64(insert, 1, ++pk);
            sqlite3_bind_text(insert, 2, id.data(), static_cast<int>(id.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, "Tu pedido fue enviado", -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(insert, 4, 100000 + i);
            sqlite3_bind_double(insert, 5, 1700000000.0 + i - 978307200.0);
            sqlite3_bind_int64(insert, 6, i % 3);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) state.SkipWithError("commit failed");
        raw.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        rawCPU.push_back(processCPUSeconds() - startCPU);
    }
    // Takes its vector by value, as nth_element reorders it. With 15 values it returns the eighth
    // smallest, and with an even count the upper of the middle two. An empty vector gives 0, which
    // the ratio below guards against.
    auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        auto middle = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
        std::nth_element(v.begin(), middle, v.end());
        return *middle;
    };
    const double oursMedian = median(ours);
    const double rawMedian = median(raw);
    state.counters["ratio"] = rawMedian > 0 ? oursMedian / rawMedian : 0;
    state.counters["store_ms"] = oursMedian * 1e3;
    state.counters["raw_ms"] = rawMedian * 1e3;
    // Processor time leaves out waits for the disk, which the machine's other work lengthens.
    const double oursCPUMedian = median(oursCPU);
    const double rawCPUMedian = median(rawCPU);
    state.counters["store_cpu_ms"] = oursCPUMedian * 1e3;
    state.counters["raw_cpu_ms"] = rawCPUMedian * 1e3;
    // Kept outside the function because main prints the summary after the benchmarks have
    // returned. A repeated run overwrites the earlier figures.
    interleaved = {oursMedian, rawMedian, oursCPUMedian, rawCPUMedian};
    sqlite3_finalize(insert);
    sqlite3_close(db);
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((rawPath + suffix).c_str());
    rmdir(rawPath.substr(0, rawPath.rfind('/')).c_str());
    const std::string path = container->persistentStoreDescriptions.front().path;
    (void)container->destroyPersistentStore(path);
    rmdir(path.substr(0, path.rfind('/')).c_str());
}
// The number of passes is set here, not chosen by the library, so the medians rest on a known
// number of samples.
BENCHMARK(BM_ObjectStoreOverRawSQLite)->Unit(benchmark::kMillisecond)->Iterations(bench::iterations(15));

}  // namespace

int main(int argc, char** argv) {
    bench::initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Nothing is printed when a filter left the interleaved benchmark out or when the reporter
    // holds a failure.
    if (interleaved.raw > 0 && reporter.failures.empty())
        std::printf("object store / raw SQLite: %.2fx wall, %.2fx CPU (interleaved medians: %.2f ms over %.2f ms; goal: at most 2x)\n",
                    interleaved.store / interleaved.raw, interleaved.rawCPU > 0 ? interleaved.storeCPU / interleaved.rawCPU : 0.0,
                    interleaved.store * 1e3, interleaved.raw * 1e3);
    // Looked up with find, so a benchmark that did not run is seen as absent. The second line
    // needs both of the separate runs.
    auto store = reporter.seconds.find("BM_ObjectStoreReplace");
    auto raw = reporter.seconds.find("BM_RawSQLiteReplace");
    if (store != reporter.seconds.end() && raw != reporter.seconds.end() && raw->second > 0)
        std::printf("separate runs, object store / raw SQLite: %.2fx wall, %.2fx CPU\n", store->second / raw->second,
                    reporter.cpuSeconds[store->first] / reporter.cpuSeconds[raw->first]);
    benchmark::Shutdown();
    return reporter.status();
}
