// MetrivoConstants.h — the analytics vocabulary shared by every sender: events, keys, values, properties.
#pragma once

#include <optional>
#include <string_view>

namespace Metrivo {

// Named events with their fixed parameters; raw values 0 to 8.
enum class MetrivoEventsConstants {
    selectContent = 0,
    login,
    home,
    menu,
    viewContent,
    selectItem,
    viewItemList,
    selectPromotion,
    viewPromotion,
};

namespace metrivoEventsConstants {
int rawValue(MetrivoEventsConstants c);
std::optional<MetrivoEventsConstants> fromRawValue(int raw);
std::string_view event(MetrivoEventsConstants c);
std::string_view contentType(MetrivoEventsConstants c);
std::string_view category(MetrivoEventsConstants c);
std::string_view screenName(MetrivoEventsConstants c);
}  // namespace metrivoEventsConstants

// Parameter keys.
enum class MetrivoParamsKeysConstants {
    contentType,
    category,
    action,
    label,
    impersonated,
    itemName,
    itemId,
    index,
    cardCreationTime,
    cardUnicId,
    cardAdminHash,
    cardUrl,
    cardType,
    promotionId,
    promotionName,
    creativeSlot,
    creativeName,
    cardTreatmentCode,
    cardCampaignCode,
};

namespace metrivoParamsKeysConstants {
std::string_view rawValue(MetrivoParamsKeysConstants c);
// Exact, case-sensitive match.
std::optional<MetrivoParamsKeysConstants> fromRawValue(std::string_view raw);
}  // namespace metrivoParamsKeysConstants

// Parameter values.
enum class MetrivoParamsAnswersConstants {
    menu,
    home,
    shortcut,
    click,
    select,
    impersonation,
    modal,
    view,
    chooseCountry,
    screen,
    login,
    card,
    topBar,
    banner,
    promotion,
    bottomBar,
    push,
};

namespace metrivoParamsAnswersConstants {
std::string_view rawValue(MetrivoParamsAnswersConstants c);
std::optional<MetrivoParamsAnswersConstants> fromRawValue(std::string_view raw);
}  // namespace metrivoParamsAnswersConstants

// User-property keys.
enum class MetrivoUserPropertiesConstants {
    salesManagement,
    directSalesId,
    country,
    region,
    cycle,
    group,
    sector,
    sectorId,
    level,
    position,
    loa,
    salesManagementText,
    gv,
};

namespace metrivoUserPropertiesConstants {
std::string_view rawValue(MetrivoUserPropertiesConstants c);
std::optional<MetrivoUserPropertiesConstants> fromRawValue(std::string_view raw);
}  // namespace metrivoUserPropertiesConstants

// The constant applied as a function gives its raw value.
inline std::string_view callAsFunction(MetrivoParamsKeysConstants c) { return metrivoParamsKeysConstants::rawValue(c); }
inline std::string_view callAsFunction(MetrivoParamsAnswersConstants c) {
    return metrivoParamsAnswersConstants::rawValue(c);
}

}  // namespace Metrivo
