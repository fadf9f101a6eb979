// KeyboardTransactionalData.cpp — the keyboard's user-action receiver and event parameters.
#include <RovadaKeyboard/KeyboardTransactionalData.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/Date.h>
#include <sdk/foundation/TimeZone.h>

#include <RovadaKeyboard/RovadaKeyboard.h>

namespace RovadaKeyboard {
namespace {

bool isProduction() { return RovadaKeyboard::environment == RovadaKeyboardEnvironment::production; }

std::optional<sdk::URL> receiverURL() {
    auto value = sdk::Bundle::main().object(isProduction() ? KeyboardReceiver::productionHostSetting
                                                           : KeyboardReceiver::developmentHostSetting);
    if (!value || !value->string() || value->string()->empty()) return std::nullopt;
    std::string base = *value->string();
    while (!base.empty() && base.back() == '/') base.pop_back();
    return sdk::URL::fromString(base + std::string(RovadaCore::TransactionalDataReceiver::path));
}

// An event with the moment's parameters laid over its own fields.
class ParameterizedEvent final : public RovadaCore::DictionaryConvertible,
                                 public RovadaCore::TransactionalDataEventConvertible {
public:
    ParameterizedEvent(std::shared_ptr<const RovadaCore::DictionaryConvertible> inner,
                       std::map<std::string, std::string> parameters)
        : inner_(std::move(inner)), parameters_(std::move(parameters)) {}

    // A parameter replaces a field of the same name in the inner event. A null inner event, or one
    // that yields no dictionary, gives nullopt, so the parameters are not sent on their own.
    std::optional<RovadaCore::JSONDictionary> asDictionary() const override {
        if (!inner_) return std::nullopt;
        auto dictionary = inner_->asDictionary();
        if (!dictionary) return std::nullopt;
        for (const auto& [key, value] : parameters_) (*dictionary)[key] = value;
        return dictionary;
    }
    // The copy shares the inner event and owns its own parameters, so it can outlive the stack
    // object that track() builds.
    std::shared_ptr<const RovadaCore::DictionaryConvertible> asTransactionalDataEvent() const override {
        return std::make_shared<ParameterizedEvent>(inner_, parameters_);
    }

private:
    std::shared_ptr<const RovadaCore::DictionaryConvertible> inner_;
    std::map<std::string, std::string> parameters_;
};

}  // namespace

// The sign is taken before abs() drops it, and leftover seconds are cut off. For example -12600
// seconds gives '-', 210 minutes and "-03:30"; zero gives "+00:00".
std::string formattedTimezoneOffset() {
    int seconds = sdk::TimeZone::current().secondsFromGMT();
    char sign = seconds < 0 ? '-' : '+';
    int minutes = std::abs(seconds) / 60;
    // Sign, two digits, colon, two digits and the terminator need 7 bytes. The % 100 below holds
    // the hours to two digits.
    char text[8];
    std::snprintf(text, sizeof text, "%c%02d:%02d", sign, (minutes / 60) % 100, minutes % 60);
    return text;
}

// Gives epoch milliseconds shifted by the local offset, not plain epoch time. At an offset of
// -10800 seconds, 1000.5 s becomes 1000500 - 10800000 = -9799500. The offset is asked for the same
// instant, so a clock change between two readings cannot split them.
std::string currentDateWithOffsetInMilliseconds() {
    auto now = sdk::Date::now();
    auto milliseconds = static_cast<long long>(std::floor(now.timeIntervalSince1970 * 1000.0));
    milliseconds += static_cast<long long>(sdk::TimeZone::current().secondsFromGMT(now)) * 1000;
    return std::to_string(milliseconds);
}

// The six keys are present whatever is missing: without a shop id or a consultant code the value
// is an empty string, and without a country it is "XX".
std::map<std::string, std::string> transactionalDataParameters() {
    std::map<std::string, std::string> parameters;
    parameters["sessionId"] = RovadaKeyboard::sessionId();
    const auto& shop = RovadaKeyboard::digitalSpaceShop;
    parameters["shopId"] = shop && shop->id ? *shop->id : std::string();
    auto provider = RovadaKeyboard::userDataProvider;
    auto code = provider ? provider->consultantCode() : std::nullopt;
    parameters["zkId"] = code ? std::to_string(*code) : std::string();
    parameters["date"] = currentDateWithOffsetInMilliseconds();
    auto country = provider ? provider->country() : std::nullopt;
    parameters["country"] = country ? RovadaCore::language::countryCode(*country) : "XX";
    parameters["timezoneOffset"] = formattedTimezoneOffset();
    return parameters;
}

// The environment and the session id are read when this runs, so a tracker keeps the receiver and
// headers that were valid when it was made.
RovadaCore::TransactionalDataConfiguration defaultTransactionalDataConfiguration() {
    std::map<std::string, std::string> headers{{"Content-Type", "application/json"}, {"os", "ios"}};
    // Uses the same isProduction() test as receiverURL(), which keeps the authorization and the
    // host on the same environment.
    headers["Authorization"] = RovadaCore::TransactionalDataReceiver::authorizationHeader(isProduction());
    return RovadaCore::TransactionalDataConfiguration(receiverURL(), std::move(headers),
                                                      {{"sessionId", RovadaKeyboard::sessionId()}}, true);
}

std::shared_ptr<KeyboardTransactionalDataTracker> KeyboardTransactionalDataTracker::makeDefault() {
    return std::make_shared<KeyboardTransactionalDataTracker>(
        RovadaCore::TransactionalDataTrackerFactory::make(defaultTransactionalDataConfiguration()));
}

void KeyboardTransactionalDataTracker::track(const RovadaCore::TransactionalDataEventConvertible& event,
                                             std::optional<RovadaCore::Brand> brand, Completion completion) {
    // Read as each event is tracked, not once when the tracker is made: a tracker made earlier
    // would stamp every later action with the moment, the shop and the consultant of its making.
    ParameterizedEvent withParameters(event.asTransactionalDataEvent(), transactionalDataParameters());
    // The event lives on this stack frame. A holder that needs it after the call has to take the
    // shared copy from asTransactionalDataEvent().
    tracker_->track(withParameters, brand, std::move(completion));
}

}  // namespace RovadaKeyboard
