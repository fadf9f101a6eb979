// ZVCoResponsibleViewModel.cpp — loading, choosing and keeping the co-responsible.
#include "features/team/coresponsible/ZVCoResponsibleViewModel.h"

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/NotificationCenter.h>

#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"

namespace Zadovov {

// Converts a co-responsible to and from JSON, fetches the people a leader may look at, and keeps
// her choice for the whole application. The view model asks for the stored user's list, reports
// through its callbacks, and hands the selected person to the session. The session writes the
// choice to ZVConfig and remembers the code of the consultant who made it, which is what a later
// sign-in is compared with. Its install must run for sign-in and sign-out to have any effect on
// the choice.
sdk::Result<ZVCoResponsible, std::string> decodeCoResponsible(const nlohmann::json& json) {
    if (!json.is_object()) return sdk::failure(std::string("The co-responsible is not an object."));
    const auto code = json.find("personCode");
    // Only a JSON integer passes: 12 is accepted, while 12.0 and "12" fail the whole object.
    if (code == json.end() || !code->is_number_integer()) return sdk::failure(std::string("Key not found or not an integer: personCode"));
    const auto name = json.find("personName");
    if (name == json.end() || !name->is_string()) return sdk::failure(std::string("Key not found or not a text: personName"));
    ZVCoResponsible out;
    out.personCode = code->get<std::int64_t>();
    out.personName = name->get<std::string>();
    for (const auto& [key, field] : {std::pair{"structureCode", &out.structureCode}, std::pair{"structureLevelId", &out.structureLevelId}}) {
        const auto it = json.find(key);
        // An explicit null counts as absent, so the field stays unset; a value of another type
        // fails the decoding.
        if (it == json.end() || it->is_null()) continue;
        if (!it->is_number_integer()) return sdk::failure("Type mismatch: " + std::string(key));
        *field = it->get<std::int64_t>();
    }
    return out;
}

nlohmann::json encodeCoResponsible(const ZVCoResponsible& value) {
    nlohmann::json out = {{"personCode", value.personCode}, {"personName", value.personName}};
    if (value.structureCode) out["structureCode"] = *value.structureCode;
    if (value.structureLevelId) out["structureLevelId"] = *value.structureLevelId;
    return out;
}

ZVCoResponsibleSession& ZVCoResponsibleSession::shared() {
    static ZVCoResponsibleSession session;
    return session;
}

void ZVCoResponsibleSession::install() {
    // Keeps a second call from adding the same observers again.
    if (installed_) return;
    installed_ = true;
    auto& center = sdk::NotificationCenter::defaultCenter();
    center.addObserver(this, std::string(Notifications::sessionDidEnd),
                       [](const sdk::Notification&) { ZVCoResponsibleSession::shared().clear(); });
    center.addObserver(this, std::string(kZVUserDidLoginNotification), [](const sdk::Notification&) {
        // The sign-in's user is read back from storage; when none can be loaded, the empty code
        // passed on clears the choice.
        const auto user = loadStoredUser();
        ZVCoResponsibleSession::shared().userDidSignIn(user ? std::optional<std::int64_t>(user->code) : std::nullopt);
    });
}

void ZVCoResponsibleSession::choose(const ZVCoResponsible& coResponsible, std::int64_t by) {
    // The choice and its chooser are written together, and clear drops both; userDidSignIn relies
    // on the pair matching.
    ZVConfig::shared().coUser = coResponsible;
    chosenBy_ = by;
}

void ZVCoResponsibleSession::clear() {
    ZVConfig::shared().coUser.reset();
    chosenBy_.reset();
}

void ZVCoResponsibleSession::userDidSignIn(std::optional<std::int64_t> code) {
    if (!ZVConfig::shared().coUser && !chosenBy_) return;
    // A choice made by 70 survives a new sign-in of 70 and is cleared by 71 or by an unknown user.
    // One with no recorded chooser is cleared too.
    if (!code || !chosenBy_ || *code != *chosenBy_) clear();
}

// Both arguments may be left out: the shared GraphQL client and the stored user then take their
// place.
ZVCoResponsibleViewModel::ZVCoResponsibleViewModel(std::shared_ptr<GraphQLIndicatorClientProtocol> client,
                                                   std::function<std::optional<ZVUser>()> storedUser)
    : graphQLIndicatorsProtocol(client ? std::move(client)
                                       : std::make_shared<GraphQLIndicatorClient>(VizGraphQLClient::VizGraphQLClient::shared())),
      storedUser_(storedUser ? std::move(storedUser) : std::function<std::optional<ZVUser>()>([] { return loadStoredUser(); })) {}

void ZVCoResponsibleViewModel::loadCoResponsibles() {
    if (onLoadingChanged) onLoadingChanged(true);
    const auto user = storedUser();
    if (!user) {
        // Without a stored user there is no code to ask with, so this fails at once with no error
        // value and sends no request.
        if (onCoResponsibleLoadedFail) onCoResponsibleLoadedFail(std::nullopt);
        return;
    }
    // A reply that arrives after the view model is gone is dropped.
    std::weak_ptr<ZVCoResponsibleViewModel> weak = shared_from_this();
    graphQLIndicatorsProtocol->fetchCoresponsible(user->code, [weak](Result<std::vector<ZVIndicatorCoResponsible>> result) {
        auto self = weak.lock();
        if (!self) return;
        const auto* list = result.successValue();
        if (!list) {
            if (self->onCoResponsibleLoadedFail)
                self->onCoResponsibleLoadedFail(ZVNetworkError(std::string_view("unknown"), std::nullopt, std::nullopt));
            return;
        }
        std::vector<ZVCoResponsible> people;
        for (const auto& p : *list) people.push_back({p.personCode, p.personName, p.structureCode, p.structureLevelId});
        // Set before the success callback, because the screen reads the list's size there to
        // decide between showing it and going on.
        self->coResponsibles = std::move(people);
        if (self->coResponsibles->size() > 1 && self->onLoadingChanged) self->onLoadingChanged(false);
        if (self->onCoResponsibleLoadedSuccess) self->onCoResponsibleLoadedSuccess();
    });
}

bool ZVCoResponsibleViewModel::accessCoResponsible() {
    if (!selectedCoResponsible) return false;
    const auto user = storedUser();
    if (!user) return true;
    if (selectedCoResponsible->personCode == user->code) {
        // Herself: the neutral choice, so the indicator screens read her own code.
        ZVCoResponsibleSession::shared().choose(ZVCoResponsible{-1, "", 0, 0}, user->code);
    } else {
        ZVCoResponsibleSession::shared().choose(*selectedCoResponsible, user->code);
    }
    return true;
}

}  // namespace Zadovov
