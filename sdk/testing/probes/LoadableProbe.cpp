// LoadableProbe.cpp — a loadable library with one entry point, built beside the sdk's libraries,
// for the tests of loading a part of the sdk that lives in a library of its own.
#include "LoadableProbe.h"

namespace sdk::loadable_probe {

int answer() { return 42; }

const Table table{&answer};

}  // namespace sdk::loadable_probe

extern "C" __attribute__((visibility("default"))) const sdk::loadable_probe::Table* sdk_loadable_probe() {
    return &sdk::loadable_probe::table;
}
