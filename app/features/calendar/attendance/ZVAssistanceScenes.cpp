// ZVAssistanceScenes.cpp — the attendance screens' scenes and the detail's way to the scanner.
#include "features/calendar/attendance/ZVAssistanceScenes.h"

#include "features/calendar/attendance/AssistanceProtocol.h"
#include "features/calendar/attendance/ZVAssistanceScannerViewController.h"
#include "features/calendar/attendance/ZVAssistanceViewController.h"
#include "features/calendar/attendance/ZVManualAssistanceViewController.h"
#include "features/calendar/attendance/ZVTrackingResultViewControllers.h"
#include "features/calendar/attendance/ZVWorkshopDetailViewController.h"

namespace Zadovov {

// Registers the attendance screens as scenes and sets the hook through which the workshop detail
// opens the scanner. It has to run before the detail's button is used, since the hook is set here.
// The hook gives the scanner a view model of its own and pushes it on the navigation controller of
// the calling screen.
void registerAssistanceScenes() {
    ZVViewController::registerScene<ZVAssistanceViewController>();
    ZVViewController::registerScene<ZVWorkshopDetailViewController>();
    ZVViewController::registerScene<ZVAssistanceScannerViewController>();
    ZVViewController::registerScene<ZVManualAssistanceViewController>();
    ZVViewController::registerScene<ZVTrackingSuccessViewController>();
    ZVViewController::registerScene<ZVTrackingDuplicateViewController>();
    ZVViewController::registerScene<ZVTrackingFailureViewController>();
    // The workshop detail's button opens the scanning screen for its workshop.
    ZVWorkshopDetailViewController::scannerOpener() = [](ZVViewController& from, const std::string& eventId, const std::string& eventName) {
        auto navigation = from.navigationController();
        auto screen = ZVViewController::instantiate<ZVAssistanceScannerViewController>();
        // Without a navigation controller or a screen the tap does nothing.
        if (!navigation || !screen) return;
        // The first brackets fetch the factory and the second call it, so each opening asks for
        // its clients anew. The view model is set before the push because the scanner reads it
        // once, on loading.
        screen->baseViewModel = std::make_shared<ZVAssistanceScannerViewModel>(eventId, eventName, attendanceUserClient()(),
                                                                               attendanceEventsClient()());
        screen->completion = nullptr;
        navigation->pushViewController(screen, true);
    };
}

}  // namespace Zadovov
