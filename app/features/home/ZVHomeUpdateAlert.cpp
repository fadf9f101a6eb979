// ZVHomeUpdateAlert.cpp — the update alert the home offers (kept apart: the version gate's
// header and the version client's name the same record).
#include <sdk/ui/ViewController.h>

#include "platform/shell/ZVVersionGate.h"

namespace Zadovov {

void presentHomeUpdateAlert(sdk::ViewController& presenter) { ZVVersionGate::showMinimumVersionAlert(presenter); }

}  // namespace Zadovov
