// LoadableProbe.h — the table the loadable probe library hands back through its entry point.
#pragma once

namespace sdk::loadable_probe {

struct Table {
    int (*answer)();
};

}  // namespace sdk::loadable_probe

extern "C" const sdk::loadable_probe::Table* sdk_loadable_probe();
