// Signpost.cpp — the process's list of named moments.
#include <sdk/foundation/Signpost.h>

#include <chrono>
#include <mutex>

namespace sdk::signpost {
namespace {

constexpr std::size_t kMaxMarks = 256;

struct Marks {
    std::mutex mutex;
    std::vector<Mark> list;
};

Marks& store() {
    static Marks* m = new Marks();  // lives until exit: marks may come from late threads
    return *m;
}

}  // namespace

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void mark(std::string_view name) {
    const double at = now();
    auto& m = store();
    std::lock_guard lock(m.mutex);
    if (m.list.size() < kMaxMarks) m.list.push_back(Mark{std::string(name), at});
}

std::vector<Mark> marks() {
    auto& m = store();
    std::lock_guard lock(m.mutex);
    return m.list;
}

void resetForTesting() {
    auto& m = store();
    std::lock_guard lock(m.mutex);
    m.list.clear();
}

}  // namespace sdk::signpost
