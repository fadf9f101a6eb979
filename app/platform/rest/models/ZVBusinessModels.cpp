// ZVBusinessModels.cpp — field tables, the business-roles parameters and the role titles.
#include "platform/rest/models/ZVBusinessModels.h"

// Describes the business records through one static table per record, and maps business-role codes
// to types and titles. The lookups at the end, by code, by type or for the full list, all run over
// the one array kRows, so a type missing there would be unknown to each of them. The roles request
// has two dictionary forms, one from its table and one from parameters(), and their keys differ.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)

namespace Zadovov {

const ZVFieldTable<ZVDolmModelFunction>& ZVDolmModelFunction::fieldTable() {
    using R = ZVDolmModelFunction;
    static const ZVFieldTable<R> table{ZV_FIELD(R, code), ZV_FIELD(R, name)};
    return table;
}

const ZVFieldTable<ZVDolmModelBusinessModel>& ZVDolmModelBusinessModel::fieldTable() {
    using R = ZVDolmModelBusinessModel;
    static const ZVFieldTable<R> table{ZV_FIELD(R, code), ZV_FIELD(R, name), ZV_FIELD(R, function),
                                       ZV_FIELD(R, businessModelDefault), ZV_FIELD(R, profitabilityDefault)};
    return table;
}

const ZVFieldTable<ZVDolmModelBusinessModelsRequest>& ZVDolmModelBusinessModelsRequest::fieldTable() {
    using R = ZVDolmModelBusinessModelsRequest;
    static const ZVFieldTable<R> table{ZV_FIELD(R, user_id), ZV_FIELD(R, functionCode), ZV_FIELD(R, orderingSystemCode)};
    return table;
}

const ZVFieldTable<ZVDolmModelBusinessRoleTypeInfo>& ZVDolmModelBusinessRoleTypeInfo::fieldTable() {
    using R = ZVDolmModelBusinessRoleTypeInfo;
    static const ZVFieldTable<R> table{ZV_FIELD(R, id), ZV_FIELD(R, _description)};
    return table;
}

const ZVFieldTable<ZVDolmModelBusinessRole>& ZVDolmModelBusinessRole::fieldTable() {
    using R = ZVDolmModelBusinessRole;
    // Extends the base record's table, so code, name and funcionCode come along, and a field added
    // to the table of ZVDolmModelRole appears here too.
    static const ZVFieldTable<R> table = ZVFieldTable<R>::including(ZVDolmModelRole::fieldTable(), {ZV_FIELD(R, typeInfo)});
    return table;
}

ZVJson ZVDolmModelBusinessRolesRequest::parameters() const {
    ZVJson out = ZVJson::object();
    // Written without a check: an emptied list still gives the key, with an empty array.
    out["businessRoles"] = businessRoles;
    // The key is sellerCodes here, while the field table calls the same value userId. A single
    // number is written, not a list.
    if (userId) out["sellerCodes"] = *userId;
    if (initialCycle) out["initialCycle"] = *initialCycle;
    if (finalCycle) out["finalCycle"] = *finalCycle;
    return out;
}

const ZVFieldTable<ZVDolmModelBusinessRolesRequest>& ZVDolmModelBusinessRolesRequest::fieldTable() {
    using R = ZVDolmModelBusinessRolesRequest;
    static const ZVFieldTable<R> table{ZV_FIELD(R, userId), ZV_FIELD(R, initialCycle), ZV_FIELD(R, finalCycle),
                                       ZV_FIELD(R, businessRoles)};
    return table;
}

const ZVFieldTable<ZVDolmModelCalcParameter>& ZVDolmModelCalcParameter::fieldTable() {
    using R = ZVDolmModelCalcParameter;
    static const ZVFieldTable<R> table{ZV_FIELD(R, codeParameter), ZV_FIELD(R, valueParameter),
                                       ZV_FIELD(R, descriptionParameter)};
    return table;
}

const ZVFieldTable<ZVDolmModelCalcParameters>& ZVDolmModelCalcParameters::fieldTable() {
    using R = ZVDolmModelCalcParameters;
    static const ZVFieldTable<R> table{ZV_FIELD(R, code), ZV_FIELD(R, name), ZV_FIELD(R, _description),
                                       ZV_FIELD(R, parameters)};
    return table;
}

namespace businessRoleType {
namespace {
struct Row {
    ZVDolmBusinessRoleType type;
    std::string_view title;
};
using T = ZVDolmBusinessRoleType;
// Keep the rows in the enum's order, since allCases() hands them out as they stand. Titles are not
// unique: 1198 and 1230 both read "Bronce", so a title cannot be turned back into one type.
constexpr Row kRows[] = {
    {T::activas, "Activas"},       {T::inactivas1, "Inactivas 1"}, {T::inactivas2, "Inactivas 2"},
    {T::inactivas3, "Inactivas 3"}, {T::inactivas4, "Inactivas 4"}, {T::inactivas5, "Inactivas 5"},
    {T::inactivas6, "Inactivas 6"}, {T::inicios, "Inicios"},       {T::iniciosCompletos, "Inicios Completos"},
    {T::reinicios, "Reinicios"},   {T::recuperos, "Recuperos"},   {T::cesadas, "Cesadas"},
    {T::morosas, "Morosas"},       {T::bronce, "Bronce"},         {T::plata, "Plata"},
    {T::oro, "Oro"},               {T::platino, "Platino"},       {T::zafiro, "Zafiro"},
    {T::diamante, "Diamante"},     {T::bronce2, "Bronce"},        {T::plata2, "Plata"},
    {T::oro2, "Oro"},              {T::platino2, "Platino"},      {T::zafiro2, "Zafiro"},
    {T::diamante2, "Diamante"},
};
}  // namespace

// Compares with the known rows before giving a type, so a number without an enumerator is not cast
// blindly: 36 gives inactivas1, 42 gives nothing.
std::optional<ZVDolmBusinessRoleType> fromCode(std::int64_t code) {
    for (const auto& row : kRows) {
        if (static_cast<std::int64_t>(row.type) == code) return row.type;
    }
    return std::nullopt;
}

std::string_view title(ZVDolmBusinessRoleType type) {
    for (const auto& row : kRows) {
        if (row.type == type) return row.title;
    }
    // Reached only by a value cast from a number outside the enum, since each enumerator has a
    // row.
    return {};
}

const std::vector<ZVDolmBusinessRoleType>& allCases() {
    // Filled once from kRows on the first call; callers share this one vector by reference.
    static const std::vector<ZVDolmBusinessRoleType> all = [] {
        std::vector<ZVDolmBusinessRoleType> v;
        for (const auto& row : kRows) v.push_back(row.type);
        return v;
    }();
    return all;
}
}  // namespace businessRoleType

}  // namespace Zadovov
