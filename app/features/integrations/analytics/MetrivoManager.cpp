// MetrivoManager.cpp — events with impersonation parameters, screen views and user properties.
#include "features/integrations/analytics/MetrivoManager.h"

#include <VizCommon/Country.h>

#include "platform/authentication/login/LoginMetrivoManager.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov {

// Sends the application's events, screen views and user properties to the event-analytics tracker.
// logEvent sends its events itself, after joining the impersonation parameters when the caller
// asks for them. Screen views and user properties go through a LoginMetrivoManager built for that
// one call from the same tracker and service. The stored user and the session are read again for
// each set of impersonation parameters, so nothing about the consultant is kept here between
// calls.
MetrivoManager::MetrivoManager(std::shared_ptr<Metrivo::MetrivoTrackerProtocol> tracker, std::shared_ptr<ZVService> service)
    : tracker_(std::move(tracker)), service_(std::move(service)) {}

std::shared_ptr<Metrivo::MetrivoTrackerProtocol> MetrivoManager::tracker() const {
    return tracker_ ? tracker_ : eventAnalyticsTracker();
}

std::shared_ptr<ZVService> MetrivoManager::service() const { return service_ ? service_ : ZVService::shared(); }

// Sets the same ten keys with or without a user or session. Three of them hold the text "null",
// which differs from the empty value that marks something absent.
Metrivo::MetrivoParams MetrivoManager::impersonationParameters() const {
    const auto user = loadStoredUser();
    const auto s = service();
    const auto* first = user ? user->commercialStructure() : nullptr;
    auto optional = [](const auto& value) { return value ? std::any(*value) : std::any(); };
    Metrivo::MetrivoParams params;
    params["directSalesId_imp"] = user ? std::any(user->code) : std::any();
    params["salesManagement_imp"] = std::string("null");
    // Without a session this is an empty string, not an empty value like its neighbours.
    params["country_imp"] = std::string(s ? VizCommon::country::abbreviation(s->countryId()) : std::string_view());
    params["region_imp"] = std::string("null");
    params["cycle_imp"] = user && user->currentCycle ? std::any(std::to_string(user->currentCycle->number())) : std::any();
    params["group_imp"] = std::string("null");
    params["sector_imp"] = first ? optional(first->name) : std::any();
    params["sectorId_imp"] = first ? std::any(first->code) : std::any();
    params["level_imp"] = s ? optional(s->userLevel) : std::any();
    if (user) {
        // A user whose profile text is missing or unknown counts as ZK; only a missing user leaves
        // the position empty.
        const auto profile = profileType::fromRawValue(user->userProfileString.value_or(""));
        params["position_imp"] = std::string(profileType::rawValue(profile.value_or(ZVProfileType::ZK)));
    } else {
        params["position_imp"] = std::any();
    }
    return params;
}

void MetrivoManager::logEvent(Metrivo::MetrivoEventsConstants event, const Metrivo::MetrivoParams& parameters) {
    auto t = tracker();
    if (!t) return;
    Metrivo::MetrivoParams params = parameters;
    const std::string impersonated(
        Metrivo::metrivoParamsKeysConstants::rawValue(Metrivo::MetrivoParamsKeysConstants::impersonated));
    if (auto found = params.find(impersonated); found != params.end()) {
        // The pointer form of any_cast gives null for another type instead of throwing, so a bool
        // true does not switch impersonation on; only a std::string "true" does.
        const auto* text = std::any_cast<std::string>(&found->second);
        // The caller's values win: insert keeps what is already there.
        if (text && *text == "true")
            for (auto& [key, value] : impersonationParameters()) params.insert({key, value});
    }
    t->track(std::string(Metrivo::metrivoEventsConstants::event(event)), params);
}

void MetrivoManager::logScreenView(const std::string& name, const std::string& screenClass) {
    LoginMetrivoManager(tracker(), service()).logScreenView(name, screenClass);
}

void MetrivoManager::setUserProperties() { LoginMetrivoManager(tracker(), service()).setUserProperties(); }

}  // namespace Zadovov
