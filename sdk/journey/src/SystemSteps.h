// SystemSteps.h — the journey steps that act from outside the screen: the system handing the
// application a URL, and the local back end told to fail.
#pragma once

#include <string>
#include <vector>

#include <sdk/journey/Journey.h>

namespace sdk::journey::detail {

// Reads a step whose verb is one of these (w[0]); false with `why` set when the words do not make
// one. `known` tells whether the verb is one of these at all.
bool parseSystemStep(const std::vector<std::string>& w, const std::vector<bool>& quoted, Step& step, std::string& why,
                     bool& known);

// Does a step read by parseSystemStep; false with `failure` set when it cannot be done.
bool runSystemStep(const Step& step, const RunnerOptions& options, std::string& failure);

// The fault steps of the walk that no call met (their route is still waiting at the back end,
// untouched), each named with its line: those found at a backend clear or reset (which take the
// faults back) and those still waiting now, at the walk's end. Forgotten once returned.
std::vector<std::string> takeFaultWarnings(const RunnerOptions& options);

}  // namespace sdk::journey::detail
