// MetrivoConstants.cpp — the raw-value tables of the analytics vocabulary.
#include <Metrivo/MetrivoConstants.h>

#include <array>
#include <utility>

namespace Metrivo {

namespace {

// Holds the strings behind the analytics enums and converts in both directions. Each table is
// indexed by the enum's numeric value, so going from constant to string is a direct index, while
// going back is a scan whose position becomes the constant. Events differ: their raw value is the
// number itself, and each has a row of four strings.
struct EventRow {
    std::string_view event, contentType, category, screenName;
};

// Rows must follow the enum's order. A missing row would still compile and leave empty strings at
// the end, so a new event needs the enum, the size and the row changed together.
constexpr std::array<EventRow, 9> kEvents{{
    {"select_content", "screen", "choose_country", "Choose Country"},
    {"login", "screen", "login", "Login"},
    {"home", "home", "top_bar", "Home"},
    {"menu", "menu", "menu", "Menu"},
    {"view_content", "", "", ""},
    {"select_item", "", "", ""},
    {"view_item_list", "", "", ""},
    {"select_promotion", "", "", ""},
    {"view_promotion", "", "", ""},
}};

// Lookups match these spellings exactly, including "card_treatmentcode" and "card_campaigncode",
// which have no underscore before "code".
constexpr std::array<std::string_view, 19> kParamsKeys{
    "content_type",  "category",      "action",        "label",          "impersonated",
    "item_name",     "item_id",       "index",         "card_creation_time", "card_unic_id",
    "card_admin_hash", "card_url",    "card_type",     "promotion_id",   "promotion_name",
    "creative_slot", "creative_name", "card_treatmentcode", "card_campaigncode",
};

constexpr std::array<std::string_view, 17> kParamsAnswers{
    "menu",   "home",           "shortcut", "click", "select", "impersonation", "modal",  "view",      "choose_country",
    "screen", "login",          "card",     "top_bar", "banner", "promotion",   "bottom_bar", "push",
};

constexpr std::array<std::string_view, 13> kUserProperties{
    "salesManagement", "directSalesId", "country", "region", "cycle", "group", "sector",
    "sectorId",        "level",         "position", "LOA",   "GERENCIA DE VENTAS", "GV",
};

// E appears only in the return type, so callers must name it. For example, "index" is found at
// position 7 of the key table, which is MetrivoParamsKeysConstants::index. An unknown string gives
// nullopt.
template <class E, std::size_t N>
std::optional<E> lookup(const std::array<std::string_view, N>& table, std::string_view raw) {
    for (std::size_t i = 0; i < N; ++i) {
        if (table[i] == raw) return static_cast<E>(i);
    }
    return std::nullopt;
}

// There is no range check, so c must be a declared constant. The table is static, so the reference
// stays valid.
const EventRow& row(MetrivoEventsConstants c) { return kEvents[static_cast<std::size_t>(c)]; }

}  // namespace

namespace metrivoEventsConstants {
int rawValue(MetrivoEventsConstants c) { return static_cast<int>(c); }
std::optional<MetrivoEventsConstants> fromRawValue(int raw) {
    // Checked before the cast: 8 gives viewPromotion, while 9 and -1 give nullopt.
    if (raw < 0 || raw >= static_cast<int>(kEvents.size())) return std::nullopt;
    return static_cast<MetrivoEventsConstants>(raw);
}
std::string_view event(MetrivoEventsConstants c) { return row(c).event; }
std::string_view contentType(MetrivoEventsConstants c) { return row(c).contentType; }
std::string_view category(MetrivoEventsConstants c) { return row(c).category; }
std::string_view screenName(MetrivoEventsConstants c) { return row(c).screenName; }
}  // namespace metrivoEventsConstants

namespace metrivoParamsKeysConstants {
std::string_view rawValue(MetrivoParamsKeysConstants c) { return kParamsKeys[static_cast<std::size_t>(c)]; }
std::optional<MetrivoParamsKeysConstants> fromRawValue(std::string_view raw) {
    return lookup<MetrivoParamsKeysConstants>(kParamsKeys, raw);
}
}  // namespace metrivoParamsKeysConstants

namespace metrivoParamsAnswersConstants {
std::string_view rawValue(MetrivoParamsAnswersConstants c) { return kParamsAnswers[static_cast<std::size_t>(c)]; }
std::optional<MetrivoParamsAnswersConstants> fromRawValue(std::string_view raw) {
    return lookup<MetrivoParamsAnswersConstants>(kParamsAnswers, raw);
}
}  // namespace metrivoParamsAnswersConstants

namespace metrivoUserPropertiesConstants {
std::string_view rawValue(MetrivoUserPropertiesConstants c) { return kUserProperties[static_cast<std::size_t>(c)]; }
std::optional<MetrivoUserPropertiesConstants> fromRawValue(std::string_view raw) {
    return lookup<MetrivoUserPropertiesConstants>(kUserProperties, raw);
}
}  // namespace metrivoUserPropertiesConstants

}  // namespace Metrivo
