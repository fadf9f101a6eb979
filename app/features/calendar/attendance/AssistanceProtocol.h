// AssistanceProtocol.h — what the screens that register attendance share: the pushes of the
// three result screens and the clients the attendance screens talk through.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Navigation.h>

#include "platform/graphql/clients/GraphQLCalendarEventsClients.h"
#include "platform/graphql/clients/GraphQLTeamClients.h"
#include "platform/graphql/clients/GraphQLUserClient.h"

namespace Zadovov {

// The ways an attendance is taken, as sent in the registration's `source`.
enum class TypeAssistance { scannerQR, scannerDNI, manual };
std::string_view rawValue(TypeAssistance type);
std::optional<TypeAssistance> typeAssistanceFromRawValue(std::string_view raw);

// The user and group clients of the attendance screens (by default over the shared GraphQL
// client); the events client is `attendanceEventsClient()`.
std::function<std::shared_ptr<GraphQLUserClientProtocol>()>& attendanceUserClient();
std::function<std::shared_ptr<GraphQLGroupClientProtocol>()>& attendanceGroupClient();

// Adopted by the screens that register attendance: each push goes, animated, on the adopter's
// navigation controller; without one nothing happens.
class AssistanceProtocol {
public:
    virtual ~AssistanceProtocol() = default;
    void showSuccess(const std::string& eventName, const std::string& userCode);
    void showDuplicate(const std::string& eventName);
    void showFailure(const std::string& eventId, const std::string& eventName);

protected:
    virtual std::shared_ptr<sdk::NavigationController> assistanceNavigation() = 0;
};

}  // namespace Zadovov
