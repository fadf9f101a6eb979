// ZVBusinessModels.h — business roles and their types, business models and functions, and
// named sets of calculation parameters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rest/models/ZVCommercialStructureModels.h"

namespace Zadovov {

// Holds plain records whose optional members keep an absent value apart from zero or empty text,
// each with a static field table. Nested single records hang on shared pointers, so copies of an
// outer record share the inner one. The roles request carries its role codes as raw integers, and
// the enum at the end names such codes. fromCode() leads from the integer to the enum, and title()
// from there to the text.
struct ZVDolmModelFunction : ZVModelBase {
    std::optional<ZVNumber> code;
    std::optional<std::string> name;
    static const ZVFieldTable<ZVDolmModelFunction>& fieldTable();
};

struct ZVDolmModelBusinessModel : ZVModelBase {
    std::optional<ZVNumber> code;
    std::optional<std::string> name;
    // Null until set, so check it before reading the function's code or name.
    std::shared_ptr<ZVDolmModelFunction> function;
    std::optional<bool> businessModelDefault;  // code only
    std::optional<ZVNumber> profitabilityDefault;
    static const ZVFieldTable<ZVDolmModelBusinessModel>& fieldTable();
};

struct ZVDolmModelBusinessModelsRequest : ZVModelBase {
    std::optional<std::string> user_id, functionCode, orderingSystemCode;
    static const ZVFieldTable<ZVDolmModelBusinessModelsRequest>& fieldTable();
};

struct ZVDolmModelBusinessRoleTypeInfo : ZVModelBase {
    std::optional<ZVNumber> id;
    std::optional<std::string> _description;
    static const ZVFieldTable<ZVDolmModelBusinessRoleTypeInfo>& fieldTable();
};

struct ZVDolmModelBusinessRole : ZVDolmModelRole {
    std::shared_ptr<ZVDolmModelBusinessRoleTypeInfo> typeInfo;
    static const ZVFieldTable<ZVDolmModelBusinessRole>& fieldTable();
};

struct ZVDolmModelBusinessRolesRequest : ZVModelBase {
    std::optional<std::int64_t> userId, initialCycle, finalCycle;  // code only
    // The default covers thirteen types: activas, the six inactivas, inicios, reinicios,
    // recuperos, cesadas, iniciosCompletos and morosas. The types from bronce on, 1198 to 1203 and
    // 1230 to 1235, are left out unless the caller adds them.
    std::vector<std::int64_t> businessRoles{7, 36, 37, 38, 39, 40, 41, 32, 19, 35, 34, 10001, 311};

    // "businessRoles" always; "sellerCodes", "initialCycle", "finalCycle" when present.
    ZVJson parameters() const;
    static const ZVFieldTable<ZVDolmModelBusinessRolesRequest>& fieldTable();
};

struct ZVDolmModelCalcParameter : ZVModelBase {
    std::optional<ZVNumber> codeParameter, valueParameter;
    std::optional<std::string> descriptionParameter;
    static const ZVFieldTable<ZVDolmModelCalcParameter>& fieldTable();
};

struct ZVDolmModelCalcParameters : ZVModelBase {
    std::optional<ZVNumber> code;
    std::optional<std::string> name, _description;
    // An absent list and an empty one are different states.
    std::optional<std::vector<ZVDolmModelCalcParameter>> parameters;
    static const ZVFieldTable<ZVDolmModelCalcParameters>& fieldTable();
};

// The business-role types by code, with the titles under which the cycle screens group them.
enum class ZVDolmBusinessRoleType : std::int64_t {
    // The numbers are the codes themselves and follow no sequence, so a new case needs its
    // explicit value here and a row in kRows.
    activas = 7, inactivas1 = 36, inactivas2 = 37, inactivas3 = 38, inactivas4 = 39, inactivas5 = 40,
    inactivas6 = 41, inicios = 32, iniciosCompletos = 10001, reinicios = 19, recuperos = 35, cesadas = 34,
    morosas = 311, bronce = 1198, plata = 1199, oro = 1200, platino = 1201, zafiro = 1202, diamante = 1203,
    bronce2 = 1230, plata2 = 1231, oro2 = 1232, platino2 = 1233, zafiro2 = 1234, diamante2 = 1235,
};

namespace businessRoleType {
// Gives nothing for a code outside the enum, so test the result before use.
std::optional<ZVDolmBusinessRoleType> fromCode(std::int64_t code);
std::string_view title(ZVDolmBusinessRoleType type);
// Every case in declaration order.
const std::vector<ZVDolmBusinessRoleType>& allCases();
}  // namespace businessRoleType

}  // namespace Zadovov
