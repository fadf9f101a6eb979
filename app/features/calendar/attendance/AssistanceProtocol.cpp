// AssistanceProtocol.cpp — the result screens' pushes, the attendance sources and clients.
#include "features/calendar/attendance/AssistanceProtocol.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "features/calendar/attendance/ZVTrackingResultViewControllers.h"

namespace Zadovov {

namespace {
// Read in both directions by the two lookups below, which take the first match, so each type and
// each text must appear once. The texts are not consecutive and cannot be computed from the enum's
// order.
constexpr std::pair<TypeAssistance, std::string_view> kSources[] = {
    {TypeAssistance::scannerQR, "1"}, {TypeAssistance::scannerDNI, "6"}, {TypeAssistance::manual, "8"}};

// Does nothing when there is no navigation or the screen cannot be made. The model is set before
// the push so that the screen already has it when navigation takes over.
template <class Screen>
void push(const std::shared_ptr<sdk::NavigationController>& navigation, std::shared_ptr<ZVViewModel> model) {
    if (!navigation) return;
    auto screen = ZVViewController::instantiate<Screen>();
    if (!screen) return;
    screen->baseViewModel = std::move(model);
    screen->completion = nullptr;
    navigation->pushViewController(screen, true);
}
}  // namespace

// The view points at a string literal and stays valid for the whole run. A type absent from the
// table gives an empty view.
std::string_view rawValue(TypeAssistance type) {
    for (const auto& [t, raw] : kSources)
        if (t == type) return raw;
    return {};
}

// Needs the exact text: "6" gives scannerDNI, while "06" gives nullopt.
std::optional<TypeAssistance> typeAssistanceFromRawValue(std::string_view raw) {
    for (const auto& [t, r] : kSources)
        if (r == raw) return t;
    return std::nullopt;
}

// Returns a reference to the stored maker, so a caller can assign another one and later calls will
// use it. The default builds a new client at each call, over the one shared GraphQL client.
std::function<std::shared_ptr<GraphQLUserClientProtocol>()>& attendanceUserClient() {
    static std::function<std::shared_ptr<GraphQLUserClientProtocol>()> make = [] {
        return std::make_shared<GraphQLUserClient>(VizGraphQLClient::VizGraphQLClient::shared());
    };
    return make;
}

std::function<std::shared_ptr<GraphQLGroupClientProtocol>()>& attendanceGroupClient() {
    static std::function<std::shared_ptr<GraphQLGroupClientProtocol>()> make = [] {
        return std::make_shared<GraphQLGroupClient>(VizGraphQLClient::VizGraphQLClient::shared());
    };
    return make;
}

void AssistanceProtocol::showSuccess(const std::string& eventName, const std::string& userCode) {
    push<ZVTrackingSuccessViewController>(assistanceNavigation(), std::make_shared<ZVTrackingSuccessViewModel>(eventName, userCode));
}

void AssistanceProtocol::showDuplicate(const std::string& eventName) {
    push<ZVTrackingDuplicateViewController>(assistanceNavigation(), std::make_shared<ZVTrackingDuplicateViewModel>(eventName));
}

// Unlike the other two results, this one also hands the event's id to its model.
void AssistanceProtocol::showFailure(const std::string& eventId, const std::string& eventName) {
    push<ZVTrackingFailureViewController>(assistanceNavigation(), std::make_shared<ZVTrackingFailureViewModel>(eventId, eventName));
}


}  // namespace Zadovov
