// GrowthPlanOperations.cpp — variables, field selections and typed reads of the growth-plan
// operations.
#include <ZKDevelopment/GrowthPlanOperations.h>

namespace ZKDevelopment {

using sdk::graphql::ArgumentValue;
using sdk::graphql::Field;
using sdk::graphql::OutputType;
using sdk::graphql::ScalarType;

namespace {

OutputType str() { return OutputType::scalar(ScalarType::string); }
OutputType i64() { return OutputType::scalar(ScalarType::int64); }
OutputType dbl() { return OutputType::scalar(ScalarType::double_); }
OutputType boolean() { return OutputType::scalar(ScalarType::boolean); }
OutputType nn(OutputType t) { return OutputType::nonNull(std::move(t)); }
OutputType obj(sdk::graphql::SelectionSetFn f) { return OutputType::object(f); }
OutputType list(OutputType t) { return OutputType::list(std::move(t)); }
Field typeNameField() { return Field("__typename", nn(str())); }
std::pair<std::string, ArgumentValue> var(const std::string& name) { return {name, ArgumentValue::variable(name)}; }

template <class T>
std::vector<std::optional<T>> objectList(const ResultMap* list) {
    std::vector<std::optional<T>> out;
    if (!list) return out;
    for (const auto& element : *list) {
        if (element.is_object()) out.emplace_back(T(element)); else out.emplace_back(std::nullopt);
    }
    return out;
}

}  // namespace

// ---- LEVEL ----------------------------------------------------------------------------------

namespace {
constexpr std::pair<LEVEL::Case, std::string_view> kLevels[] = {
    {LEVEL::Case::semente, "SEMENTE"}, {LEVEL::Case::prata, "PRATA"},       {LEVEL::Case::bronze, "BRONZE"},
    {LEVEL::Case::ouro, "OURO"},       {LEVEL::Case::diamante, "DIAMANTE"}, {LEVEL::Case::none, "NONE"},
};
}  // namespace

LEVEL LEVEL::fromRawValue(std::string raw) {
    for (const auto& [c, text] : kLevels) {
        if (raw == text) return LEVEL(c, std::move(raw));
    }
    return LEVEL(Case::unknown, std::move(raw));
}

LEVEL LEVEL::named(Case c) {
    for (const auto& [k, text] : kLevels) {
        if (k == c) return LEVEL(k, std::string(text));
    }
    return LEVEL(Case::unknown, "");
}

const std::vector<LEVEL>& LEVEL::allCases() {
    static const std::vector<LEVEL> all = [] {
        std::vector<LEVEL> v;
        for (const auto& [c, text] : kLevels) v.push_back(LEVEL(c, std::string(text)));
        return v;
    }();
    return all;
}

// ---- reads ----------------------------------------------------------------------------------

std::optional<std::string> SelectionSetView::optString(std::string_view key) const {
    auto it = resultMap.find(key);
    if (it == resultMap.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<std::int64_t> SelectionSetView::optInt(std::string_view key) const {
    auto it = resultMap.find(key);
    if (it == resultMap.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

std::optional<double> SelectionSetView::optDouble(std::string_view key) const {
    auto it = resultMap.find(key);
    if (it == resultMap.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

std::optional<bool> SelectionSetView::optBool(std::string_view key) const {
    auto it = resultMap.find(key);
    if (it == resultMap.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

const ResultMap* SelectionSetView::optObject(std::string_view key) const {
    auto it = resultMap.find(key);
    if (it == resultMap.end() || !it->is_object()) return nullptr;
    return &*it;
}

const ResultMap* SelectionSetView::optList(std::string_view key) const {
    auto it = resultMap.find(key);
    if (it == resultMap.end() || !it->is_array()) return nullptr;
    return &*it;
}

// ---- GetUserGrowth --------------------------------------------------------------------------

std::optional<InputMap> GetUserGrowthQuery::variables() const {
    return InputMap{{"country", country}, {"cycle", cycle}, {"userId", userId}, {"growthId", growthId}};
}

const SelectionSet& GetUserGrowthQuery::Data::selections() {
    static const SelectionSet s{Field("userGrowth", nn(obj(&UserGrowth::selections)),
                                      {var("cycle"), var("userId"), var("growthId"), var("country")})};
    return s;
}

const SelectionSet& GetUserGrowthQuery::Data::UserGrowth::selections() {
    static const SelectionSet s{
        typeNameField(),
        Field("id", nn(str())),
        Field("userId", nn(i64())),
        Field("currentRank", nn(str())),
        Field("nextRank", str()),
        Field("isZkLastLevel", boolean()),
        Field("period", nn(obj(&Period::selections))),
        Field("requirements", nn(list(obj(&Requirement::selections)))),
    };
    return s;
}

const SelectionSet& GetUserGrowthQuery::Data::UserGrowth::Period::selections() {
    static const SelectionSet s{
        typeNameField(),
        Field("cycles", nn(list(i64()))),
        Field("actualCycle", nn(str())),
        Field("actualCycleDateStart", nn(str())),
        Field("actualCycleDateEnd", nn(str())),
        Field("daysFinalDateString", nn(str())),
        Field("name", nn(str())),
        Field("lastPeriodCycle", nn(str())),
        Field("nextCycleDateStart", nn(str())),
    };
    return s;
}

const SelectionSet& GetUserGrowthQuery::Data::UserGrowth::Requirement::selections() {
    static const SelectionSet s{
        typeNameField(),
        Field("currentValue", dbl()),
        Field("currentOnlineValue", dbl()),
        Field("currentOfflineValue", dbl()),
        Field("currentLevelMaintanceValue", i64()),
        Field("levelGrowthValue", i64()),
        Field("percentProgressMaintenanceValue", nn(dbl())),
        Field("goalValue", nn(dbl())),
        Field("completion", nn(dbl())),
        Field("maintenanceValue", i64()),
        Field("averagePointsToKeepLevel", i64()),
        Field("averagePointsToLevelUp", i64()),
        Field("currentLevelMaintanceValue", i64()),
    };
    return s;
}

std::vector<std::optional<std::int64_t>> GetUserGrowthQuery::Data::UserGrowth::Period::cycles() const {
    std::vector<std::optional<std::int64_t>> out;
    if (const auto* l = optList("cycles")) {
        for (const auto& e : *l) {
            if (e.is_number_integer()) out.emplace_back(e.get<std::int64_t>()); else out.emplace_back(std::nullopt);
        }
    }
    return out;
}

GetUserGrowthQuery::Data::UserGrowth::Period GetUserGrowthQuery::Data::UserGrowth::period() const {
    const auto* p = optObject("period");
    return p ? Period(*p) : Period();
}

std::vector<std::optional<GetUserGrowthQuery::Data::UserGrowth::Requirement>>
GetUserGrowthQuery::Data::UserGrowth::requirements() const {
    return objectList<Requirement>(optList("requirements"));
}

std::optional<GetUserGrowthQuery::Data::UserGrowth> GetUserGrowthQuery::Data::userGrowth() const {
    const auto* u = optObject("userGrowth");
    if (!u) return std::nullopt;
    return UserGrowth(*u);
}

// ---- GetCurrentRank -------------------------------------------------------------------------

std::optional<InputMap> GetCurrentRankQuery::variables() const {
    return InputMap{{"country", country}, {"cycle", cycle}, {"userId", userId}, {"growthId", growthId}};
}

const SelectionSet& GetCurrentRankQuery::Data::selections() {
    static const SelectionSet s{Field("userGrowth", nn(obj(&UserGrowth::selections)),
                                      {var("cycle"), var("userId"), var("growthId"), var("country")})};
    return s;
}

const SelectionSet& GetCurrentRankQuery::Data::UserGrowth::selections() {
    static const SelectionSet s{typeNameField(), Field("currentRank", nn(str())),
                                Field("requirements", nn(list(obj(&Requirement::selections))))};
    return s;
}

const SelectionSet& GetCurrentRankQuery::Data::UserGrowth::Requirement::selections() {
    static const SelectionSet s{typeNameField(), Field("currentValue", dbl())};
    return s;
}

std::vector<std::optional<GetCurrentRankQuery::Data::UserGrowth::Requirement>>
GetCurrentRankQuery::Data::UserGrowth::requirements() const {
    return objectList<Requirement>(optList("requirements"));
}

std::optional<GetCurrentRankQuery::Data::UserGrowth> GetCurrentRankQuery::Data::userGrowth() const {
    const auto* u = optObject("userGrowth");
    if (!u) return std::nullopt;
    return UserGrowth(*u);
}

// ---- GetLevelPointsDetails ------------------------------------------------------------------

std::optional<InputMap> GetLevelPointsDetailsQuery::variables() const {
    return InputMap{{"cycle", cycle}, {"userId", userId}};
}

const SelectionSet& GetLevelPointsDetailsQuery::Data::selections() {
    static const SelectionSet s{Field("levelPointsDetails", nn(obj(&LevelPointsDetail::selections)),
                                      {var("cycle"), var("userId")})};
    return s;
}

// The union's members are read together: their fields are optional at this level, and each
// member view checks its own non-null fields against "__typename".
const SelectionSet& GetLevelPointsDetailsQuery::Data::LevelPointsDetail::selections() {
    static const SelectionSet s{
        typeNameField(),
        Field("vivozi", obj(&BrandPoints::selections)),
        Field("zodod", obj(&BrandPoints::selections)),
        Field("message", str()),
    };
    return s;
}

const SelectionSet& GetLevelPointsDetailsQuery::Data::LevelPointsDetail::BrandPoints::selections() {
    static const SelectionSet s{typeNameField(), Field("online", i64()), Field("offline", nn(i64()))};
    return s;
}

bool GetLevelPointsDetailsQuery::Data::LevelPointsDetail::BrandPoints::isComplete() const {
    return optInt("offline").has_value();
}

GetLevelPointsDetailsQuery::Data::LevelPointsDetail::BrandPoints
GetLevelPointsDetailsQuery::Data::LevelPointsDetail::AsLevelPointsDetails::vivozi() const {
    const auto* o = optObject("vivozi");
    return o ? BrandPoints(*o) : BrandPoints();
}

GetLevelPointsDetailsQuery::Data::LevelPointsDetail::BrandPoints
GetLevelPointsDetailsQuery::Data::LevelPointsDetail::AsLevelPointsDetails::zodod() const {
    const auto* o = optObject("zodod");
    return o ? BrandPoints(*o) : BrandPoints();
}

std::optional<GetLevelPointsDetailsQuery::Data::LevelPointsDetail::AsLevelPointsDetails>
GetLevelPointsDetailsQuery::Data::LevelPointsDetail::asLevelPointsDetails() const {
    if (typeName() != "LevelPointsDetails") return std::nullopt;
    const auto* v = optObject("vivozi");
    const auto* z = optObject("zodod");
    if (!v || !z || !BrandPoints(*v).isComplete() || !BrandPoints(*z).isComplete()) return std::nullopt;
    return AsLevelPointsDetails(resultMap);
}

std::optional<GetLevelPointsDetailsQuery::Data::LevelPointsDetail::AsErrorResponse>
GetLevelPointsDetailsQuery::Data::LevelPointsDetail::asErrorResponse() const {
    if (typeName() != "ErrorResponse") return std::nullopt;
    return AsErrorResponse(resultMap);
}

std::optional<GetLevelPointsDetailsQuery::Data::LevelPointsDetail>
GetLevelPointsDetailsQuery::Data::levelPointsDetails() const {
    const auto* l = optObject("levelPointsDetails");
    if (!l) return std::nullopt;
    return LevelPointsDetail(*l);
}

// ---- PointsHistory --------------------------------------------------------------------------

std::optional<InputMap> PointsHistoryQuery::variables() const {
    return InputMap{{"cycle", cycle}, {"includeEmptyCycles", includeEmptyCycles}};
}

using PH = PointsHistoryQuery::Data::PointsHistory;

const SelectionSet& PointsHistoryQuery::Data::selections() {
    static const SelectionSet s{Field("pointsHistory", nn(obj(&PH::selections)),
                                      {var("cycle"), var("includeEmptyCycles")})};
    return s;
}

// Both members' fields are read at this level; each member view checks its own.
const SelectionSet& PH::selections() {
    static const SelectionSet s{
        typeNameField(),
        Field("result", list(obj(&Result::selections))),
        Field("currentCyclePoints", obj(&CurrentCyclePoint::selections)),
        Field("bestCycle", obj(&Cycle::selections)),
        Field("message", str()),
    };
    return s;
}

const SelectionSet& PH::Cycle::selections() {
    static const SelectionSet s{typeNameField(), Field("code", nn(i64())), Field("year", nn(i64())),
                                Field("number", nn(i64()))};
    return s;
}

const SelectionSet& PH::BrandPoints::selections() {
    static const SelectionSet s{typeNameField(), Field("online", i64()), Field("offline", nn(i64()))};
    return s;
}

const SelectionSet& PH::Result::selections() {
    static const SelectionSet s{
        typeNameField(),
        Field("total", nn(i64())),
        Field("achievedLevel", nn(OutputType::scalar(ScalarType::enumeration))),
        Field("vivozi", nn(obj(&BrandPoints::selections))),
        Field("zodod", nn(obj(&BrandPoints::selections))),
        Field("cycle", nn(obj(&Cycle::selections))),
        Field("bonus", nn(i64())),
    };
    return s;
}

const SelectionSet& PH::CurrentCyclePoint::selections() {
    static const SelectionSet s{typeNameField(), Field("total", nn(i64())), Field("cycle", nn(obj(&Cycle::selections)))};
    return s;
}

PH::BrandPoints PH::Result::vivozi() const {
    const auto* o = optObject("vivozi");
    return o ? BrandPoints(*o) : BrandPoints();
}
PH::BrandPoints PH::Result::zodod() const {
    const auto* o = optObject("zodod");
    return o ? BrandPoints(*o) : BrandPoints();
}
PH::Cycle PH::Result::cycle() const {
    const auto* o = optObject("cycle");
    return o ? Cycle(*o) : Cycle();
}
PH::Cycle PH::CurrentCyclePoint::cycle() const {
    const auto* o = optObject("cycle");
    return o ? Cycle(*o) : Cycle();
}

std::vector<std::optional<PH::Result>> PH::AsCyclePointsList::result() const {
    return objectList<Result>(optList("result"));
}
std::optional<PH::CurrentCyclePoint> PH::AsCyclePointsList::currentCyclePoints() const {
    const auto* o = optObject("currentCyclePoints");
    if (!o) return std::nullopt;
    return CurrentCyclePoint(*o);
}
std::optional<PH::Cycle> PH::AsCyclePointsList::bestCycle() const {
    const auto* o = optObject("bestCycle");
    if (!o) return std::nullopt;
    return Cycle(*o);
}

std::optional<PH::AsCyclePointsList> PH::asCyclePointsList() const {
    if (typeName() != "CyclePointsList" || !optList("result")) return std::nullopt;
    return AsCyclePointsList(resultMap);
}
std::optional<PH::AsErrorResponse> PH::asErrorResponse() const {
    if (typeName() != "ErrorResponse") return std::nullopt;
    return AsErrorResponse(resultMap);
}

std::optional<PH> PointsHistoryQuery::Data::pointsHistory() const {
    const auto* o = optObject("pointsHistory");
    if (!o) return std::nullopt;
    return PH(*o);
}

// ---- GetBenefits ----------------------------------------------------------------------------

namespace {
std::optional<std::vector<std::optional<std::string>>> stringList(const ResultMap* list) {
    if (!list) return std::nullopt;
    std::vector<std::optional<std::string>> out;
    for (const auto& e : *list) {
        if (e.is_string()) out.emplace_back(e.get<std::string>()); else out.emplace_back(std::nullopt);
    }
    return out;
}
}  // namespace

using GB = GetBenefitsQuery::Data::GetBenefit;

const SelectionSet& GetBenefitsQuery::Data::selections() {
    static const SelectionSet s{Field("getBenefits", obj(&GB::selections), {var("country")})};
    return s;
}

const SelectionSet& GB::selections() {
    static const SelectionSet s{typeNameField(), Field("beneficios", list(str())),
                                Field("niveis", list(obj(&Nivei::selections)))};
    return s;
}

const SelectionSet& GB::Nivei::selections() {
    static const SelectionSet s{typeNameField(), Field("beneficios", list(str())), Field("id", str()),
                                Field("name", str())};
    return s;
}

std::optional<std::vector<std::optional<std::string>>> GB::Nivei::beneficios() const {
    return stringList(optList("beneficios"));
}
std::optional<std::vector<std::optional<std::string>>> GB::beneficios() const {
    return stringList(optList("beneficios"));
}
std::optional<std::vector<std::optional<GB::Nivei>>> GB::niveis() const {
    const auto* l = optList("niveis");
    if (!l) return std::nullopt;
    return objectList<Nivei>(l);
}
std::optional<GB> GetBenefitsQuery::Data::getBenefits() const {
    const auto* o = optObject("getBenefits");
    if (!o) return std::nullopt;
    return GB(*o);
}

}  // namespace ZKDevelopment
