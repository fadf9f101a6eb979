// DataRootScoped.h — state of a system service that belongs to the current data root.
//
// A phone keeps its system state (permission answers, the vendor identifier, what was recorded)
// per installation; here an installation is a data root. When the data root changes (every test
// gets a fresh one) the service starts again from a fresh state, so nothing leaks between tests.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include <sdk/foundation/FileManager.h>

namespace sdk::detail {

template <class State>
class DataRootScoped {
public:
    // The state of the current data root, created (and loaded from disk) on first use.
    std::shared_ptr<State> get() {
        std::lock_guard<std::mutex> lock(mutex_);
        auto root = FileManager::dataRoot();
        if (!state_ || root != root_) {
            root_ = root;
            state_ = std::make_shared<State>();
        }
        return state_;
    }

private:
    std::mutex mutex_;
    std::string root_;
    std::shared_ptr<State> state_;
};

// Where a system service keeps its files: <data root>/System/<name>.
inline std::string systemStatePath(const std::string& name) {
    return FileManager::dataRoot() + "/System/" + name;
}

}  // namespace sdk::detail
