// BareLaunch.cpp — the baseline of the launch benchmark: a process that only starts, reads the
// application's bundle and opens its stores (preferences and the object store), then ends.
#include <cstdio>

#include <sys/resource.h>

#include <sdk/data/PersistentContainer.h>
#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UserDefaults.h>

int main() {
    auto info = sdk::Bundle::main().infoDictionary();
    sdk::UserDefaults::standard().synchronize();
    int opened = 0;
    if (auto container = sdk::PersistentContainer::make("ZVDataModel")) {
        container->loadPersistentStores([&](const auto&, const auto& error) { opened += error ? 0 : 1; });
    }
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("bare launch: %zu bundle keys, %d store opened; peak resident memory %.1f MB\n", info.size(), opened,
                usage.ru_maxrss / 1024.0);
    return 0;
}
