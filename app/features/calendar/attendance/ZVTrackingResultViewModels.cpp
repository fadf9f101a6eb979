// ZVTrackingResultViewModels.cpp — the derived texts of the attendance result screens.
#include "features/calendar/attendance/ZVTrackingResultViewModels.h"

#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

std::string ZVTrackingSuccessViewModel::codeText() const { return localizedForStoredCountry(codeKey) + ": " + userCode; }

}  // namespace Zadovov
