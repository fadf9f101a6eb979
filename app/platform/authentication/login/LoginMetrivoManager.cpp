// LoginMetrivoManager.cpp — the sign-in screens' events, screen views and user properties.
#include "platform/authentication/login/LoginMetrivoManager.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <VizCommon/Country.h>

#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov {

namespace {

using Metrivo::MetrivoParamsKeysConstants;
using Metrivo::MetrivoUserPropertiesConstants;

// Turns what happens on the sign-in screens into calls on the analytics tracker. Every send first
// resolves the tracker, the injected one or the application's, and does nothing if there is none.
// Screen views and user properties also consult the session service, and the user properties read
// the stored user as well. Event, parameter and property names come from the library's constants
// as raw strings, while the screen view uses literal ones.
std::string key(MetrivoParamsKeysConstants k) { return std::string(Metrivo::metrivoParamsKeysConstants::rawValue(k)); }
std::string property(MetrivoUserPropertiesConstants p) {
    return std::string(Metrivo::metrivoUserPropertiesConstants::rawValue(p));
}

}  // namespace

LoginMetrivoManager::LoginMetrivoManager(std::shared_ptr<Metrivo::MetrivoTrackerProtocol> tracker,
                                         std::shared_ptr<ZVService> service)
    : tracker_(std::move(tracker)), service_(std::move(service)) {}

std::shared_ptr<Metrivo::MetrivoTrackerProtocol> LoginMetrivoManager::tracker() const {
    return tracker_ ? tracker_ : eventAnalyticsTracker();
}

std::shared_ptr<ZVService> LoginMetrivoManager::service() const { return service_ ? service_ : ZVService::shared(); }

std::map<std::string, std::string> LoginMetrivoManager::parameters(Metrivo::MetrivoParamsAnswersConstants contentType,
                                                                   Metrivo::MetrivoParamsAnswersConstants category,
                                                                   Metrivo::MetrivoParamsAnswersConstants action,
                                                                   const std::string& label) {
    using Metrivo::metrivoParamsAnswersConstants::rawValue;
    // Only the label is free text: the sign-in passes "success" or "unsuccess" there, while the
    // other three come from the library's fixed answers.
    return {{key(MetrivoParamsKeysConstants::contentType), std::string(rawValue(contentType))},
            {key(MetrivoParamsKeysConstants::category), std::string(rawValue(category))},
            {key(MetrivoParamsKeysConstants::action), std::string(rawValue(action))},
            {key(MetrivoParamsKeysConstants::label), label}};
}

void LoginMetrivoManager::logEvent(Metrivo::MetrivoEventsConstants event,
                                   const std::map<std::string, std::string>& parameters) {
    auto t = tracker();
    if (!t) return;
    Metrivo::MetrivoParams params;
    // The tracker takes its own parameter type, so the strings are copied over one by one; an
    // empty map still sends the event.
    for (const auto& [k, v] : parameters) params[k] = v;
    t->track(std::string(Metrivo::metrivoEventsConstants::event(event)), params);
}

void LoginMetrivoManager::logScreenView(const std::string& name, const std::string& screenClass) {
    auto t = tracker();
    if (!t) return;
    const auto s = service();
    Metrivo::MetrivoParams params;
    params["screen_name"] = name;
    params["screen_class"] = screenClass;
    // Without a session service the country is sent as an empty text, so the key is present in
    // every screen view.
    params["country"] = std::string(s ? VizCommon::country::abbreviation(s->countryId()) : std::string_view());
    t->track("screen_view", params);
}

void LoginMetrivoManager::setUserProperties() {
    auto t = tracker();
    if (!t) return;
    const auto s = service();
    using P = MetrivoUserPropertiesConstants;
    using Value = std::optional<std::string>;
    // The stored user is read anew for each property that needs it.
    auto structure = [](const std::optional<ZVUser>& user) -> const ZVDolmModelCommercialStructure* {
        // The pointer is used only while its user is alive: each row keeps the user in a local
        // until it has copied out what it needs.
        return user ? user->commercialStructure() : nullptr;
    };
    // The functions run only in the loop below, while the service and the helper they capture by
    // reference are still in scope. Region and group answer with no value each time.
    const std::vector<std::pair<P, std::function<Value()>>> rows{
        {P::salesManagement,
         [&]() -> Value {
             const auto user = loadStoredUser();
             const auto* first = structure(user);
             // Any missing link on the way from the user to the parent's name gives no value
             // instead of a null dereference.
             if (!first || !first->parent || !first->parent->name) return std::nullopt;
             return *first->parent->name;
         }},
        {P::directSalesId,
         []() -> Value {
             const auto user = loadStoredUser();
             return user ? Value(std::to_string(user->code)) : std::nullopt;
         }},
        {P::country, [&]() -> Value { return std::string(s ? VizCommon::country::abbreviation(s->countryId()) : ""); }},
        {P::region, []() -> Value { return std::nullopt; }},
        {P::cycle,
         []() -> Value {
             const auto user = loadStoredUser();
             if (!user || !user->currentCycle) return std::nullopt;
             return std::to_string(user->currentCycle->number());
         }},
        {P::group, []() -> Value { return std::nullopt; }},
        {P::sector,
         [&]() -> Value {
             const auto user = loadStoredUser();
             const auto* first = structure(user);
             return first ? first->name : std::nullopt;
         }},
        {P::sectorId,
         [&]() -> Value {
             const auto user = loadStoredUser();
             const auto* first = structure(user);
             return first ? Value(std::to_string(first->code)) : std::nullopt;
         }},
        {P::level, [&]() -> Value { return s ? s->userLevel : std::nullopt; }},
        {P::position,
         []() -> Value {
             const auto user = loadStoredUser();
             if (!user) return std::nullopt;
             // A profile that isn't recognised is reported as ZK; only a missing user gives no
             // value.
             const auto profile = profileType::fromRawValue(user->userProfileString.value_or(""));
             return std::string(profileType::rawValue(profile.value_or(ZVProfileType::ZK)));
         }},
    };
    // No row is skipped: one without a value is still passed on, so a property left by an earlier
    // user doesn't linger.
    for (const auto& [name, value] : rows) t->setUserProperties(property(name), value());
}

}  // namespace Zadovov
