// Signpost.h — named moments of the process on the monotonic clock, for timing a launch from
// outside (a benchmark that started the process reads them against its own start time).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sdk::signpost {

struct Mark {
    std::string name;
    double seconds = 0;  // the steady (monotonic) clock's reading, shared by every process
    bool operator==(const Mark&) const = default;
};

// Records that `name` happened now. Safe from any thread; cheap enough for a launch's few moments
// (the list keeps its first 256 marks and drops later ones).
void mark(std::string_view name);
// The marks so far, in the order they were made.
std::vector<Mark> marks();
// The steady clock's reading now, in the marks' unit.
double now();
void resetForTesting();

}  // namespace sdk::signpost
