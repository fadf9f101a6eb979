// GrowthPlanOperations.cpp — variables, possible types, field selections and the constructors
// from field values of the growth-plan operations.
#include <ZKDevelopment/GrowthPlanOperations.h>

namespace ZKDevelopment {

using sdk::graphql::ArgumentValue;
using sdk::graphql::Field;
using sdk::graphql::OutputType;
using sdk::graphql::ScalarType;

namespace {

// Describes five growth-plan queries: the variables each sends, the fields it reads back and the
// constructors that build the same results from plain values. Selections nest, with each object
// field naming the function that lists its own fields, while small helpers spell out types and
// nullability. Constructors write values into a result map under the same keys the selections use,
// so a field's name, type and nullability must agree in both places. Two queries answer with
// either data or an error. Their union type holds one map and offers a member view according to
// the type name in it. LEVEL turns the server's level text into cases and keeps text it does not
// know.
OutputType str() { return OutputType::scalar(ScalarType::string); }
OutputType i64() { return OutputType::scalar(ScalarType::int64); }
OutputType dbl() { return OutputType::scalar(ScalarType::double_); }
OutputType boolean() { return OutputType::scalar(ScalarType::boolean); }
OutputType level() { return OutputType::scalar(ScalarType::enumeration); }
// Fields are nullable unless wrapped in this. Position matters: nn(list(i64())) requires the list
// but lets its entries be null, which is why constructors take a vector of optionals for such
// fields.
OutputType nn(OutputType t) { return OutputType::nonNull(std::move(t)); }
// Takes the function that builds the selection, so callers pass &Type::selections without calling
// it.
OutputType obj(sdk::graphql::SelectionSetBuilder f) { return OutputType::object(f); }
OutputType list(OutputType t) { return OutputType::list(std::move(t)); }
Field typeNameField() { return Field("__typename", nn(str())); }
// Uses one name for both sides: var("cycle") fills the argument "cycle" from the variable "cycle".
// That name must therefore also be a key in the query's variables().
std::pair<std::string, ArgumentValue> var(const std::string& name) { return {name, ArgumentValue::variable(name)}; }

}  // namespace

// Each list is made on its first read, once even when threads ask together, and then shared.
#define ZK_POSSIBLE_TYPES(Path, ...)                                       \
    const std::vector<std::string>& Path::possibleTypes() {              \
        static const std::vector<std::string> types{__VA_ARGS__};        \
        return types;                                                    \
    }

// ---- LEVEL ----------------------------------------------------------------------------------

namespace {
// This one table serves parsing, naming and listing, so a new level needs its row here.
// Case::unknown has no row, which is how the lookups below fall through to it.
constexpr std::pair<LEVEL::Case, std::string_view> kLevels[] = {
    {LEVEL::Case::semente, "SEMENTE"}, {LEVEL::Case::prata, "PRATA"},       {LEVEL::Case::bronze, "BRONZE"},
    {LEVEL::Case::ouro, "OURO"},       {LEVEL::Case::diamante, "DIAMANTE"}, {LEVEL::Case::none, "NONE"},
};
}  // namespace

// The match is exact and case-sensitive: "OURO" gives Case::ouro, while "ouro" gives Case::unknown
// with "ouro" kept as its text. The text is moved only in a return, so it stays intact while later
// rows are compared.
LEVEL LEVEL::fromRawValue(std::string raw) {
    for (const auto& [c, text] : kLevels) {
        if (raw == text) return LEVEL(c, std::move(raw));
    }
    return LEVEL(Case::unknown, std::move(raw));
}

// Asking for Case::unknown finds no row and yields empty text, unlike a parsed unknown level,
// which keeps what was received.
LEVEL LEVEL::named(Case c) {
    for (const auto& [k, text] : kLevels) {
        if (k == c) return LEVEL(k, std::string(text));
    }
    return LEVEL(Case::unknown, "");
}

// Follows the table's order, from semente to none, and leaves out Case::unknown because that has
// no row.
const std::vector<LEVEL>& LEVEL::allCases() {
    static const std::vector<LEVEL> all = [] {
        std::vector<LEVEL> v;
        for (const auto& [c, text] : kLevels) v.push_back(LEVEL(c, std::string(text)));
        return v;
    }();
    return all;
}

// Two kinds of bad input end differently: a number or null is no level at all and gives nullopt,
// while an unfamiliar string still gives a LEVEL with Case::unknown.
std::optional<LEVEL> LEVEL::fromJSONValue(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    return fromRawValue(value.get<std::string>());
}

// ---- GetUserGrowth --------------------------------------------------------------------------

using UG = GetUserGrowthQuery::Data::UserGrowth;

// The keys here are the names that var() refers to in the selections below. Renaming one means
// changing both, or the argument points to a variable that is not sent.
std::optional<InputMap> GetUserGrowthQuery::variables() const {
    return InputMap{{"country", country_}, {"cycle", cycle_}, {"userId", userId_}, {"growthId", growthId_}};
}

// The constructors pass the front name to typed(), so the first name in a list is the one a
// locally built object carries.
ZK_POSSIBLE_TYPES(GetUserGrowthQuery::Data, "Query")
ZK_POSSIBLE_TYPES(UG, "UserGrowth")
ZK_POSSIBLE_TYPES(UG::Period, "Period")
ZK_POSSIBLE_TYPES(UG::Requirement, "Requirements")

SelectionSet GetUserGrowthQuery::Data::selections() {
    return {Field("userGrowth", nn(obj(&UG::selections)), {var("cycle"), var("userId"), var("growthId"), var("country")})};
}

// nextRank and isZkLastLevel are left nullable, so the constructor takes them as optionals. The
// requirements list itself is required, but a single entry in it may be null.
SelectionSet UG::selections() {
    return {
        typeNameField(),
        Field("id", nn(str())),
        Field("userId", nn(i64())),
        Field("currentRank", nn(str())),
        Field("nextRank", str()),
        Field("isZkLastLevel", boolean()),
        Field("period", nn(obj(&Period::selections))),
        Field("requirements", nn(list(obj(&Requirement::selections)))),
    };
}

// All the dates are read as plain strings, with no parsing here. cycles is a required list whose
// numbers may each be null.
SelectionSet UG::Period::selections() {
    return {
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
}

// Of the values, only percentProgressMaintenanceValue, goalValue and completion are required, and
// they are the plain doubles in the constructor. The others may be missing, so readers have to
// handle an empty optional.
SelectionSet UG::Requirement::selections() {
    return {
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
}

// Wraps the object under the root field's name, the same key that the selection above asks for, so
// a locally built answer has the shape of a received one.
GetUserGrowthQuery::Data::Data(UserGrowth userGrowth) : SelectionSetView(typed(possibleTypes().front())) {
    write("userGrowth", userGrowth);
}

// Period and the requirements are built by the caller first and written in as nested objects.
UG::UserGrowth(std::string id, std::int64_t userId, std::string currentRank, std::optional<std::string> nextRank,
               std::optional<bool> isZkLastLevel, Period period, std::vector<std::optional<Requirement>> requirements)
    : SelectionSetView(typed(possibleTypes().front())) {
    write("id", id);
    write("userId", userId);
    write("currentRank", currentRank);
    write("nextRank", nextRank);
    write("isZkLastLevel", isZkLastLevel);
    write("period", period);
    write("requirements", requirements);
}

// Seven strings follow the cycles, so the compiler cannot catch two of them passed in the wrong
// order. Check calls against this parameter list when changing it.
UG::Period::Period(std::vector<std::optional<std::int64_t>> cycles, std::string actualCycle,
                   std::string actualCycleDateStart, std::string actualCycleDateEnd, std::string daysFinalDateString,
                   std::string name, std::string lastPeriodCycle, std::string nextCycleDateStart)
    : SelectionSetView(typed(possibleTypes().front())) {
    write("cycles", cycles);
    write("actualCycle", actualCycle);
    write("actualCycleDateStart", actualCycleDateStart);
    write("actualCycleDateEnd", actualCycleDateEnd);
    write("daysFinalDateString", daysFinalDateString);
    write("name", name);
    write("lastPeriodCycle", lastPeriodCycle);
    write("nextCycleDateStart", nextCycleDateStart);
}

// The parameters mix optional doubles, optional integers and plain doubles, and a plain number
// converts to an optional without notice. A shifted argument can therefore compile and land under
// the wrong key.
UG::Requirement::Requirement(std::optional<double> currentValue, std::optional<double> currentOnlineValue,
                             std::optional<double> currentOfflineValue,
                             std::optional<std::int64_t> currentLevelMaintanceValue,
                             std::optional<std::int64_t> levelGrowthValue, double percentProgressMaintenanceValue,
                             double goalValue, double completion, std::optional<std::int64_t> maintenanceValue,
                             std::optional<std::int64_t> averagePointsToKeepLevel,
                             std::optional<std::int64_t> averagePointsToLevelUp)
    : SelectionSetView(typed(possibleTypes().front())) {
    write("currentValue", currentValue);
    write("currentOnlineValue", currentOnlineValue);
    write("currentOfflineValue", currentOfflineValue);
    write("currentLevelMaintanceValue", currentLevelMaintanceValue);
    write("levelGrowthValue", levelGrowthValue);
    write("percentProgressMaintenanceValue", percentProgressMaintenanceValue);
    write("goalValue", goalValue);
    write("completion", completion);
    write("maintenanceValue", maintenanceValue);
    write("averagePointsToKeepLevel", averagePointsToKeepLevel);
    write("averagePointsToLevelUp", averagePointsToLevelUp);
}

// ---- GetCurrentRank -------------------------------------------------------------------------

using CR = GetCurrentRankQuery::Data::UserGrowth;

std::optional<InputMap> GetCurrentRankQuery::variables() const {
    return InputMap{{"country", country_}, {"cycle", cycle_}, {"userId", userId_}, {"growthId", growthId_}};
}

ZK_POSSIBLE_TYPES(GetCurrentRankQuery::Data, "Query")
ZK_POSSIBLE_TYPES(CR, "UserGrowth")
ZK_POSSIBLE_TYPES(CR::Requirement, "Requirements")

SelectionSet GetCurrentRankQuery::Data::selections() {
    // Asks for the same root field with the same arguments as GetUserGrowth but reads far fewer
    // fields. Its nested types are separate from that query's, so a field added there does not
    // appear here.
    return {Field("userGrowth", nn(obj(&CR::selections)), {var("cycle"), var("userId"), var("growthId"), var("country")})};
}

// Keeps just the rank and the requirements, whose entries may be null as in the fuller query.
SelectionSet CR::selections() {
    return {typeNameField(), Field("currentRank", nn(str())), Field("requirements", nn(list(obj(&Requirement::selections))))};
}

SelectionSet CR::Requirement::selections() { return {typeNameField(), Field("currentValue", dbl())}; }

GetCurrentRankQuery::Data::Data(UserGrowth userGrowth) : SelectionSetView(typed(possibleTypes().front())) {
    write("userGrowth", userGrowth);
}

CR::UserGrowth(std::string currentRank, std::vector<std::optional<Requirement>> requirements)
    : SelectionSetView(typed(possibleTypes().front())) {
    write("currentRank", currentRank);
    write("requirements", requirements);
}

CR::Requirement::Requirement(std::optional<double> currentValue) : SelectionSetView(typed(possibleTypes().front())) {
    write("currentValue", currentValue);
}

// ---- GetLevelPointsDetails ------------------------------------------------------------------

using LPD = GetLevelPointsDetailsQuery::Data::LevelPointsDetail;

// Takes no country or growth id, unlike the two queries above, so the selection names these two
// variables alone.
std::optional<InputMap> GetLevelPointsDetailsQuery::variables() const {
    return InputMap{{"cycle", cycle_}, {"userId", userId_}};
}

ZK_POSSIBLE_TYPES(GetLevelPointsDetailsQuery::Data, "Query")
ZK_POSSIBLE_TYPES(LPD, "LevelPointsDetails", "ErrorResponse")
ZK_POSSIBLE_TYPES(LPD::AsLevelPointsDetails, "LevelPointsDetails")
ZK_POSSIBLE_TYPES(LPD::AsLevelPointsDetails::Vivozi, "BrandPoints")
ZK_POSSIBLE_TYPES(LPD::AsLevelPointsDetails::Zodod, "BrandPoints")
ZK_POSSIBLE_TYPES(LPD::AsErrorResponse, "ErrorResponse")

SelectionSet GetLevelPointsDetailsQuery::Data::selections() {
    return {Field("levelPointsDetails", nn(obj(&LPD::selections)), {var("cycle"), var("userId")})};
}

// The answer's "__typename" picks the member's fields; any other type name reads it alone.
SelectionSet LPD::selections() {
    // The case names must stay equal to the members' possible types. If they differed, the fields
    // read for an answer and the member view offered for it would no longer agree.
    return {Field::cases({{"LevelPointsDetails", AsLevelPointsDetails::selections()},
                          {"ErrorResponse", AsErrorResponse::selections()}},
                         {typeNameField()})};
}

SelectionSet LPD::AsLevelPointsDetails::selections() {
    return {typeNameField(), Field("vivozi", nn(obj(&Vivozi::selections))), Field("zodod", nn(obj(&Zodod::selections)))};
}

// online may be missing while offline is required, so a brand's total has to allow for an empty
// online value. Zodod follows the same rule.
SelectionSet LPD::AsLevelPointsDetails::Vivozi::selections() {
    return {typeNameField(), Field("online", i64()), Field("offline", nn(i64()))};
}

SelectionSet LPD::AsLevelPointsDetails::Zodod::selections() {
    return {typeNameField(), Field("online", i64()), Field("offline", nn(i64()))};
}

SelectionSet LPD::AsErrorResponse::selections() { return {typeNameField(), Field("message", nn(str()))}; }

GetLevelPointsDetailsQuery::Data::Data(LevelPointsDetail levelPointsDetails)
    : SelectionSetView(typed(possibleTypes().front())) {
    write("levelPointsDetails", levelPointsDetails);
}

LPD::AsLevelPointsDetails::AsLevelPointsDetails(Vivozi vivozi, Zodod zodod)
    : SelectionSetView(typed(possibleTypes().front())) {
    write("vivozi", vivozi);
    write("zodod", zodod);
}

LPD::AsLevelPointsDetails::Vivozi::Vivozi(std::optional<std::int64_t> online, std::int64_t offline)
    : SelectionSetView(typed(possibleTypes().front())) {
    write("online", online);
    write("offline", offline);
}

LPD::AsLevelPointsDetails::Zodod::Zodod(std::optional<std::int64_t> online, std::int64_t offline)
    : SelectionSetView(typed(possibleTypes().front())) {
    write("online", online);
    write("offline", offline);
}

LPD::AsErrorResponse::AsErrorResponse(std::string message) : SelectionSetView(typed(possibleTypes().front())) {
    write("message", message);
}

namespace {
// Whether the map's "__typename" is one of the member's possible types (exact comparison).
template <class Member>
bool isMemberType(const std::string& typeName) {
    for (const auto& t : Member::possibleTypes()) {
        if (t == typeName) return true;
    }
    return false;
}
}  // namespace

// Builds the member first and takes over its map, so the union carries the member's type name.
// asLevelPointsDetails() then finds it, and asErrorResponse() returns nullopt.
LPD LPD::makeLevelPointsDetails(AsLevelPointsDetails::Vivozi vivozi, AsLevelPointsDetails::Zodod zodod) {
    return LPD(AsLevelPointsDetails(std::move(vivozi), std::move(zodod)).resultMap);
}

LPD LPD::makeErrorResponse(std::string message) { return LPD(AsErrorResponse(std::move(message)).resultMap); }

// The type name is checked before the view is made, because an error answer holds a message and
// none of the brand fields this view reads.
std::optional<LPD::AsLevelPointsDetails> LPD::asLevelPointsDetails() const {
    if (!isMemberType<AsLevelPointsDetails>(typeName())) return std::nullopt;
    return AsLevelPointsDetails(resultMap);
}

// A value replaces the whole map, type name included, so it can turn an error answer into a points
// answer. An empty optional changes nothing and does not clear the union.
void LPD::setAsLevelPointsDetails(const std::optional<AsLevelPointsDetails>& value) {
    if (value) resultMap = value->resultMap;
}

std::optional<LPD::AsErrorResponse> LPD::asErrorResponse() const {
    if (!isMemberType<AsErrorResponse>(typeName())) return std::nullopt;
    return AsErrorResponse(resultMap);
}

// Works the other way round too: setting an error over point details drops the brand values along
// with the old type name.
void LPD::setAsErrorResponse(const std::optional<AsErrorResponse>& value) {
    if (value) resultMap = value->resultMap;
}

// ---- PointsHistory --------------------------------------------------------------------------

using PH = PointsHistoryQuery::Data::PointsHistory;
using CPL = PH::AsCyclePointsList;

// Both keys are named again by var() in the root selection, so they change together.
std::optional<InputMap> PointsHistoryQuery::variables() const {
    return InputMap{{"cycle", cycle_}, {"includeEmptyCycles", includeEmptyCycles_}};
}

ZK_POSSIBLE_TYPES(PointsHistoryQuery::Data, "Query")
ZK_POSSIBLE_TYPES(PH, "CyclePointsList", "ErrorResponse")
ZK_POSSIBLE_TYPES(CPL, "CyclePointsList")
ZK_POSSIBLE_TYPES(CPL::Result, "CyclePoints")
ZK_POSSIBLE_TYPES(CPL::Result::Vivozi, "BrandPoints")
ZK_POSSIBLE_TYPES(CPL::Result::Zodod, "BrandPoints")
ZK_POSSIBLE_TYPES(CPL::Result::Cycle, "Cycle")
ZK_POSSIBLE_TYPES(CPL::CurrentCyclePoint, "CyclePoints")
ZK_POSSIBLE_TYPES(CPL::CurrentCyclePoint::Cycle, "Cycle")
ZK_POSSIBLE_TYPES(CPL::BestCycle, "Cycle")
ZK_POSSIBLE_TYPES(PH::AsErrorResponse, "ErrorResponse")

SelectionSet PointsHistoryQuery::Data::selections() {
    return {Field("pointsHistory", nn(obj(&PH::selections)), {var("cycle"), var("includeEmptyCycles")})};
}

// The answer's "__typename" picks the member's fields; any other type name reads it alone.
SelectionSet PH::selections() {
    return {Field::cases({{"CyclePointsList", AsCyclePointsList::selections()},
                          {"ErrorResponse", AsErrorResponse::selections()}},
                         {typeNameField()})};
}

// The result list is required with nullable entries. currentCyclePoints and bestCycle may be null
// as a whole, for which the constructor takes optionals.
SelectionSet CPL::selections() {
    return {
        typeNameField(),
        Field("result", nn(list(obj(&Result::selections)))),
        Field("currentCyclePoints", obj(&CurrentCyclePoint::selections)),
        Field("bestCycle", obj(&BestCycle::selections)),
    };
}

// achievedLevel is read as an enumeration and is the counterpart of the LEVEL the constructor
// takes; the other plain values are integers.
SelectionSet CPL::Result::selections() {
    return {
        typeNameField(),
        Field("total", nn(i64())),
        Field("achievedLevel", nn(level())),
        Field("vivozi", nn(obj(&Vivozi::selections))),
        Field("zodod", nn(obj(&Zodod::selections))),
        Field("cycle", nn(obj(&Cycle::selections))),
        Field("bonus", nn(i64())),
    };
}

namespace {
// Shared by the two brand types of a history result. The brand types of GetLevelPointsDetails list
// the same fields on their own, so a change here does not reach them.
SelectionSet brandPointsSelections() { return {typeNameField(), Field("online", i64()), Field("offline", nn(i64()))}; }
// Shared by the result's cycle, the current cycle and the best cycle, so a field added here is
// read for all three and needs a place in the cycle constructor macro.
SelectionSet cycleSelections() {
    return {typeNameField(), Field("code", nn(i64())), Field("year", nn(i64())), Field("number", nn(i64()))};
}
}  // namespace

SelectionSet CPL::Result::Vivozi::selections() { return brandPointsSelections(); }
SelectionSet CPL::Result::Zodod::selections() { return brandPointsSelections(); }
SelectionSet CPL::Result::Cycle::selections() { return cycleSelections(); }
SelectionSet CPL::CurrentCyclePoint::Cycle::selections() { return cycleSelections(); }
SelectionSet CPL::BestCycle::selections() { return cycleSelections(); }

// The current cycle brings a total and its cycle, without the level, brands or bonus of a full
// result.
SelectionSet CPL::CurrentCyclePoint::selections() {
    return {typeNameField(), Field("total", nn(i64())), Field("cycle", nn(obj(&Cycle::selections)))};
}

SelectionSet PH::AsErrorResponse::selections() { return {typeNameField(), Field("message", nn(str()))}; }

PointsHistoryQuery::Data::Data(PointsHistory pointsHistory) : SelectionSetView(typed(possibleTypes().front())) {
    write("pointsHistory", pointsHistory);
}

CPL::AsCyclePointsList(std::vector<std::optional<Result>> result, std::optional<CurrentCyclePoint> currentCyclePoints,
                       std::optional<BestCycle> bestCycle)
    : SelectionSetView(typed(possibleTypes().front())) {
    write("result", result);
    write("currentCyclePoints", currentCyclePoints);
    write("bestCycle", bestCycle);
}

CPL::Result::Result(std::int64_t total, LEVEL achievedLevel, Vivozi vivozi, Zodod zodod, Cycle cycle, std::int64_t bonus)
    : SelectionSetView(typed(possibleTypes().front())) {
    write("total", total);
    write("achievedLevel", achievedLevel);
    write("vivozi", vivozi);
    write("zodod", zodod);
    write("cycle", cycle);
    write("bonus", bonus);
}

// Path and Name are separate because a macro cannot take the last part of Path to name the
// constructor. possibleTypes() resolves inside the class being defined, so each type uses its own
// list.
#define ZK_BRAND_POINTS_CONSTRUCTOR(Path, Name)                                            \
    Path::Name(std::optional<std::int64_t> online, std::int64_t offline)                  \
        : SelectionSetView(typed(possibleTypes().front())) {                              \
        write("online", online);                                                          \
        write("offline", offline);                                                        \
    }
// The three integers share a type, so a swapped year and number would compile; the order is code,
// year, number.
#define ZK_CYCLE_CONSTRUCTOR(Path, Name)                                                   \
    Path::Name(std::int64_t code, std::int64_t year, std::int64_t number)                 \
        : SelectionSetView(typed(possibleTypes().front())) {                              \
        write("code", code);                                                              \
        write("year", year);                                                              \
        write("number", number);                                                          \
    }

// The first line expands to CPL::Result::Vivozi::Vivozi(online, offline). For BestCycle the name
// differs from Cycle, though the fields are the same.
ZK_BRAND_POINTS_CONSTRUCTOR(CPL::Result::Vivozi, Vivozi)
ZK_BRAND_POINTS_CONSTRUCTOR(CPL::Result::Zodod, Zodod)
ZK_CYCLE_CONSTRUCTOR(CPL::Result::Cycle, Cycle)
ZK_CYCLE_CONSTRUCTOR(CPL::CurrentCyclePoint::Cycle, Cycle)
ZK_CYCLE_CONSTRUCTOR(CPL::BestCycle, BestCycle)

CPL::CurrentCyclePoint::CurrentCyclePoint(std::int64_t total, Cycle cycle)
    : SelectionSetView(typed(possibleTypes().front())) {
    write("total", total);
    write("cycle", cycle);
}

PH::AsErrorResponse::AsErrorResponse(std::string message) : SelectionSetView(typed(possibleTypes().front())) {
    write("message", message);
}

// Goes through the member's constructor and keeps its map, so the union reports "CyclePointsList"
// as its type. Empty optionals are valid for the last two arguments.
PH PH::makeCyclePointsList(std::vector<std::optional<CPL::Result>> result,
                           std::optional<CPL::CurrentCyclePoint> currentCyclePoints,
                           std::optional<CPL::BestCycle> bestCycle) {
    return PH(CPL(std::move(result), std::move(currentCyclePoints), std::move(bestCycle)).resultMap);
}

PH PH::makeErrorResponse(std::string message) { return PH(AsErrorResponse(std::move(message)).resultMap); }

// An error answer gives nullopt here, so callers can try this view first and then
// asErrorResponse(). A type name that is neither of the two makes both return nullopt.
std::optional<CPL> PH::asCyclePointsList() const {
    if (!isMemberType<CPL>(typeName())) return std::nullopt;
    return CPL(resultMap);
}

// An empty optional leaves the present answer in place; a value replaces it whole, even when the
// union held an error.
void PH::setAsCyclePointsList(const std::optional<AsCyclePointsList>& value) {
    if (value) resultMap = value->resultMap;
}

std::optional<PH::AsErrorResponse> PH::asErrorResponse() const {
    if (!isMemberType<AsErrorResponse>(typeName())) return std::nullopt;
    return AsErrorResponse(resultMap);
}

void PH::setAsErrorResponse(const std::optional<AsErrorResponse>& value) {
    if (value) resultMap = value->resultMap;
}

// ---- GetBenefits ----------------------------------------------------------------------------

using GB = GetBenefitsQuery::Data::GetBenefit;

std::optional<InputMap> GetBenefitsQuery::variables() const { return InputMap{{"country", country_}}; }

ZK_POSSIBLE_TYPES(GetBenefitsQuery::Data, "Query")
ZK_POSSIBLE_TYPES(GB, "Benefits")
ZK_POSSIBLE_TYPES(GB::Nivei, "Levels")

SelectionSet GetBenefitsQuery::Data::selections() {
    // The one root field here that is not marked as required: an answer may have no benefits at
    // all, so Data takes an optional.
    return {Field("getBenefits", obj(&GB::selections), {var("country")})};
}

// Nothing but the type name is required: either list may be null, and so may an entry inside it.
// Readers need a check at both depths.
SelectionSet GB::selections() {
    return {typeNameField(), Field("beneficios", list(str())), Field("niveis", list(obj(&Nivei::selections)))};
}

// beneficios appears on each level as well as on the parent object, and the two lists are separate
// values.
SelectionSet GB::Nivei::selections() {
    return {typeNameField(), Field("beneficios", list(str())), Field("id", str()), Field("name", str())};
}

GetBenefitsQuery::Data::Data(std::optional<GetBenefit> getBenefits) : SelectionSetView(typed(possibleTypes().front())) {
    write("getBenefits", getBenefits);
}

GB::GetBenefit(OptionalList<std::string> beneficios, OptionalList<Nivei> niveis)
    : SelectionSetView(typed(possibleTypes().front())) {
    write("beneficios", beneficios);
    write("niveis", niveis);
}

// Each argument may be empty, so a level can exist without an id or a name to show.
GB::Nivei::Nivei(OptionalList<std::string> beneficios, std::optional<std::string> id, std::optional<std::string> name)
    : SelectionSetView(typed(possibleTypes().front())) {
    write("beneficios", beneficios);
    write("id", id);
    write("name", name);
}

#undef ZK_CYCLE_CONSTRUCTOR
#undef ZK_BRAND_POINTS_CONSTRUCTOR
#undef ZK_POSSIBLE_TYPES

}  // namespace ZKDevelopment
