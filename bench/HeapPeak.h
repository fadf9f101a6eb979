// HeapPeak.h — the most heap one pass of a benchmark held above what was held when it began, read
// from the allocator's own counters (glibc's mallinfo2: the arena's chunks in use and the blocks
// it mapped for large requests). Unlike the process's resident high-water mark, it is the pass's
// own: a benchmark that runs after a hungrier one in the same process still reports its own peak.
#pragma once

#include <malloc.h>

#include <algorithm>
#include <cstddef>

namespace bench {

class HeapPeak {
public:
    HeapPeak() : start_(inUse()), peak_(start_) {}
    // Takes the heap in use now into the peak; called at the pass's fullest moments.
    void sample() { peak_ = std::max(peak_, inUse()); }
    // The peak above the start, in megabytes.
    double megabytes() const { return static_cast<double>(peak_ - start_) / (1024.0 * 1024.0); }

    static std::size_t inUse() {
        const struct mallinfo2 counters = mallinfo2();
        return counters.uordblks + counters.hblkhd;
    }

private:
    std::size_t start_;
    std::size_t peak_;
};

}  // namespace bench
