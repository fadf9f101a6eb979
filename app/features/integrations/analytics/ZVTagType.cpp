// ZVTagType.cpp — the screen names of the tags and the tag's screen hits.
#include "features/integrations/analytics/ZVTagType.h"

#include <array>
#include <cctype>
#include <utility>

#include "features/integrations/adapters/StoredSession.h"
#include "features/integrations/analytics/ZVAnalyticsCoordinator.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov {

namespace {

using C = ZVTagType::Case;

// Translates between screen tags as text, their kinds and the screen names that are reported. One
// table ties each kind to its tag name and its fixed screen name. fromTag reads a tag such as
// "profile 7" into a kind with an optional argument, and screenName turns that into the reported
// name, computing it for four kinds and reading the table for the rest. ZVTagScreenTracking chains
// the two and passes the result to the analytics coordinator.
struct Entry {
    C kind;
    std::string_view name;
    std::string_view screen;
};

// The size must match the number of rows. Too many rows do not compile, while too few leave blank
// entries whose empty name would match an empty tag. Screen names may repeat, as "Indicadores"
// does, so a screen name does not identify its kind.
constexpr std::array<Entry, 39> kEntries{{
    {C::selectCountry, "selectCountry", "Elegir País"},
    {C::login, "login", "Login"},
    {C::signup, "signup", "Quiero ser consultor(a)"},
    {C::forgotMyPassword, "forgotMyPassword", "Olvide mi contraseña"},
    {C::home, "home", "Inicio"},
    {C::sellerData, "sellerData", "Datos de perfíl"},
    {C::cycle, "cycle", "Mi Ciclo"},
    {C::myIndicators, "myIndicators", "Indicadores"},
    {C::group, "group", "Mi Grupo"},
    {C::sellerDetail, "sellerDetail", "Detalle de Consultor(a)"},
    {C::sellerDetailSellerData, "sellerDetailSellerData", "Detalle de Consultor(a) - Datos de la consultora"},
    {C::sellerDetailIndicators, "sellerDetailIndicators", "Indicadores"},
    {C::sellerDetailOrders, "sellerDetailOrders", "Detalle de Consultor(a) - Histórico de pedidos"},
    {C::newsDetail, "newsDetail", "Visualização de revistas"},
    {C::checkStock, "checkStock", "Consulta de stock"},
    {C::orders, "orders", "Pedidos"},
    {C::orderDetail, "orderDetail", "Detalle del pedido"},
    {C::conversation, "conversation", "Mensajeria"},
    {C::more, "more", "Más"},
    {C::resultadosPorPersona, "resultadosPorPersona", "Resultados por persona"},
    {C::magazine, "magazine", "Magazine"},
    {C::posteos, "posteos", ""},
    {C::config, "config", "Configuración"},
    {C::helpCenter, "helpCenter", "Centro de Ayuda"},
    {C::message, "message", "Mensaje"},
    {C::shareables, "shareables", "Historias"},
    {C::shareableDetail, "shareableDetail", "Detalle de Historia"},
    {C::newLeader, "newLeader", ""},
    {C::simulator, "simulator", "Simulador de Ganancias"},
    {C::eventsList, "eventsList", "Eventos"},
    {C::eventDetail, "eventDetail", "Evento"},
    {C::scanAssistance, "scanAssistance", "Scan de Asistencia"},
    {C::manualAssistance, "manualAssistance", "Asistencia Manual"},
    {C::trackingSuccess, "trackingSuccess", "Tomador de Asistencia Éxito"},
    {C::trackingFailure, "trackingFailure", "Tomador de Asistencia Fracaso"},
    {C::magazine_digital, "magazine_digital", "Magazine Digital"},
    {C::profile, "profile", ""},
    {C::card, "card", ""},
    {C::webView, "webView", ""},
}};

std::string lower(std::string_view text) {
    std::string out;
    // The cast matters because std::tolower is undefined for a negative char, which a non-ASCII
    // byte can be.
    for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Without a stored user the answer is false, yet a stored user with a missing or unknown profile
// text counts as ZK.
bool storedUserIsZK() {
    const auto user = loadStoredUser();
    if (!user) return false;
    const auto profile = profileType::fromRawValue(user->userProfileString.value_or("")).value_or(ZVProfileType::ZK);
    return profileType::rawValue(profile) == "ZK";
}

}  // namespace

std::string_view ZVTagType::name(Case kind) {
    for (const auto& e : kEntries)
        if (e.kind == kind) return e.name;
    return "";
}

// Profile, card, webView and newLeader are computed, so their empty table texts are not used. A
// profile value of 7 gives "Perfil 7", and none gives "Mi Perfil".
std::string ZVTagType::screenName() const {
    switch (kind) {
    case C::profile: return profileValue ? "Perfil " + std::to_string(*profileValue) : "Mi Perfil";
    case C::card: return "Card " + text.value_or("");
    case C::webView: return "WebView " + text.value_or("");
    // The name depends on the country and, outside Mexico, on the stored user's profile. In
    // Argentina a ZK user gives "Supervisora"; anyone else, or no user at all, gives "Gerente".
    case C::newLeader: {
        const auto country = countryType::current();
        if (country == ZVCountryType::mexico) return "Lider";
        if (country == ZVCountryType::argentina) return storedUserIsZK() ? "Supervisora" : "Gerente";
        return storedUserIsZK() ? "Lider" : "Gerente";
    }
    default:
        for (const auto& e : kEntries)
            if (e.kind == kind) return std::string(e.screen);
        return "";
    }
}

// The part before the first space names the kind, in any letter case, and all that follows is the
// argument: "card a b" is a card with the text "a b". A tag that names no kind gives nothing.
std::optional<ZVTagType> ZVTagType::fromTag(std::string_view tag) {
    const auto space = tag.find(' ');
    const std::string head = lower(tag.substr(0, space));
    const std::optional<std::string> rest =
        space == std::string_view::npos ? std::nullopt : std::optional<std::string>(std::string(tag.substr(space + 1)));
    for (const auto& e : kEntries) {
        if (lower(e.name) != head) continue;
        ZVTagType type{e.kind, std::nullopt, std::nullopt};
        if (e.kind == C::profile) {
            if (rest) {
                const auto value = decimalInteger(*rest);
                // A profile argument must be a number, so "profile abc" is rejected as a whole
                // instead of falling back to "Mi Perfil".
                if (!value) return std::nullopt;
                type.profileValue = value;
            }
        } else if (e.kind == C::card || e.kind == C::webView) {
            type.text = rest;
            // A webView without an argument gets an empty text where a card gets none; screenName
            // treats both alike.
            if (e.kind == C::webView && !rest) type.text = std::string();
        } else if (rest) {
            // The remaining kinds take no argument, so "home 1" is rejected, and so is "home"
            // followed by a lone space.
            return std::nullopt;
        }
        return type;
    }
    return std::nullopt;
}

// A coordinator that was set wins; otherwise the shared one is fetched at each call.
ZVAnalyticsCoordinator& ZVTagScreenTracking::coordinator() const {
    return coordinator_ ? *coordinator_ : ZVAnalyticsCoordinator::shared();
}

// A tag that fromTag rejects sends no hit.
void ZVTagScreenTracking::trackScreen(const std::string& tag) {
    if (const auto type = ZVTagType::fromTag(tag)) coordinator().trackScreen(type->screenName());
}

void ZVTagScreenTracking::pushScreen(const std::string&) {}

void ZVTagScreenTracking::sendEvent(const std::string& category, const std::string& action, const std::string& label) {
    // Passes no value and no custom dimensions, so the event carries just the consultant's stored
    // ones.
    coordinator().sendEvent(category, action, label);
}

}  // namespace Zadovov
