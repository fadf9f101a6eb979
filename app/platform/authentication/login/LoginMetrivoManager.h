// LoginMetrivoManager.h — what the sign-in screens send to the event-analytics layer: named
// events with their parameters, screen views with the session's country, and the signed-in
// consultant's user properties, read anew at every call.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <Metrivo/Metrivo.h>
#include <Metrivo/MetrivoConstants.h>

#include "platform/authentication/session/ZVService.h"

namespace Zadovov {

class LoginMetrivoManager {
public:
    // Empty arguments: the application's tracker and the shared session service, looked up at
    // each call.
    explicit LoginMetrivoManager(std::shared_ptr<Metrivo::MetrivoTrackerProtocol> tracker = nullptr,
                                 std::shared_ptr<ZVService> service = nullptr);
    virtual ~LoginMetrivoManager() = default;

    // The event's name with the parameters as given.
    virtual void logEvent(Metrivo::MetrivoEventsConstants event, const std::map<std::string, std::string>& parameters);
    // "screen_view" with "screen_name", "screen_class" and "country" (the session's two-letter code).
    virtual void logScreenView(const std::string& name, const std::string& screenClass);
    // The ten properties of the stored user, in order; an absent value clears its property.
    virtual void setUserProperties();

    // The parameters of the sign-in screens' events: content type, category, action and label.
    static std::map<std::string, std::string> parameters(Metrivo::MetrivoParamsAnswersConstants contentType,
                                                         Metrivo::MetrivoParamsAnswersConstants category,
                                                         Metrivo::MetrivoParamsAnswersConstants action,
                                                         const std::string& label);

private:
    std::shared_ptr<Metrivo::MetrivoTrackerProtocol> tracker() const;
    std::shared_ptr<ZVService> service() const;

    std::shared_ptr<Metrivo::MetrivoTrackerProtocol> tracker_;
    std::shared_ptr<ZVService> service_;
};

}  // namespace Zadovov
