// MetrivoManager.h — the application's layer over the event-analytics facade: named events (with
// the impersonated consultant's parameters while impersonating), screen views and the signed-in
// consultant's user properties, all read anew at each call.
#pragma once

#include <memory>
#include <string>

#include <Metrivo/Metrivo.h>
#include <Metrivo/MetrivoConstants.h>

#include "platform/shell/MetrivoProtocol.h"

namespace Zadovov {

class ZVService;

class MetrivoManager final : public MetrivoProtocol {
public:
    // Empty arguments: the application's tracker and the shared session service, looked up at each call.
    explicit MetrivoManager(std::shared_ptr<Metrivo::MetrivoTrackerProtocol> tracker = nullptr,
                            std::shared_ptr<ZVService> service = nullptr);

    // With "impersonated" = "true" among the parameters the ten impersonation parameters join
    // them (a caller's parameter of the same name wins).
    void logEvent(Metrivo::MetrivoEventsConstants event, const Metrivo::MetrivoParams& parameters) override;
    void logScreenView(const std::string& name, const std::string& screenClass) override;
    void setUserProperties() override;

    // The impersonated consultant's parameters; an absent value is an empty value under its key.
    Metrivo::MetrivoParams impersonationParameters() const;

private:
    std::shared_ptr<Metrivo::MetrivoTrackerProtocol> tracker() const;
    std::shared_ptr<ZVService> service() const;

    std::shared_ptr<Metrivo::MetrivoTrackerProtocol> tracker_;
    std::shared_ptr<ZVService> service_;
};

}  // namespace Zadovov
