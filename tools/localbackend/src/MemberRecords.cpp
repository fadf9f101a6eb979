// MemberRecords.cpp — the records made for the members of a leader's group (see MemberRecords.h).
#include "MemberRecords.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

#include "FixtureDays.h"
#include "PersonaFigures.h"
#include "Personas.h"

namespace LocalBackend {
namespace member_records {

using Json = nlohmann::json;

// The consultant of her country whose kind of records a member's are made like (her orders'
// products, her programme of levels, her bills' form).
const std::map<std::string, std::string, std::less<>> kLikeConsultantOf{{"AR", "1001"}, {"MX", "6006"}, {"PE", "8008"}};

// Cycles a member's records tell, the running one first: those her leader's indicators compare.
constexpr int kGrowthCycles = 6;
// Orders made for a member whose leader's list holds none of hers, in the cycles of the
// consultant she is like.
constexpr int kMadeOrders = 3;
// Of the cycles before those of the consultant she is like, she orders in two of three.
constexpr int kOrderingCyclesOf = 3;
// Days of a commercial cycle, as the calendars number them (three weeks).
constexpr int kDaysOfACycle = 21;
// Days from a bill's issue to its due date.
constexpr int kDaysToPay = 30;
// The part of her points and amounts sold online.
constexpr double kOnlinePart = 0.4;

Json parsed(const std::optional<std::string>& text) {
    return text ? Json::parse(*text, nullptr, false) : Json();
}

std::string text(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    return {};
}

double rounded(double value) { return std::round(value * 100) / 100; }

std::string upper(std::string word) {
    for (auto& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

struct Member {
    Persona self;
    Persona leader;
    std::string like;  // the consultant of her country her records are made like
};

std::optional<Member> memberOf(const LocalBackendConfig& config, const std::string& code) {
    if (code.empty() || !isSafeFixtureName(code)) return std::nullopt;
    auto self = loadPersona(config, code);
    if (!self) return std::nullopt;
    const Json logins = self->facts.value("logins", Json::array());
    if (logins.is_array() && !logins.empty()) return std::nullopt;  // she signs in: her fixtures are her own
    auto leader = leaderOfMember(config, code);
    if (!leader) return std::nullopt;
    auto like = kLikeConsultantOf.find(self->facts.value("country", std::string()));
    if (like == kLikeConsultantOf.end() || like->second == code) return std::nullopt;
    return Member{std::move(*self), std::move(*leader), like->second};
}

Json ownFixture(const LocalBackendConfig& config, const std::string& code, const std::string& path) {
    return parsed(readSharedFixture(config, std::string(kPersonasFolder) + "/" + code + "/" + path));
}

// "2026-12-29T10:00:00" as that day at midnight UTC; nothing when the text is no such date.
std::optional<std::time_t> dayOf(const std::string& date) {
    std::tm day{};
    if (date.size() < 10 || std::sscanf(date.c_str(), "%4d-%2d-%2d", &day.tm_year, &day.tm_mon, &day.tm_mday) != 3) return std::nullopt;
    day.tm_year -= 1900;
    day.tm_mon -= 1;
    return timegm(&day);
}

std::string dateText(std::time_t day) {
    std::tm utc{};
    gmtime_r(&day, &utc);
    char out[32];
    std::strftime(out, sizeof out, "%Y-%m-%dT%H:%M:00", &utc);
    return out;
}

// Her address, as her profile tells it.
std::string addressOf(const LocalBackendConfig& config, const std::string& code) {
    const Json profile = ownFixture(config, code, "collections/profile.json");
    if (!profile.is_object() || !profile.contains("mainAddresses") || !profile["mainAddresses"].is_object()) return {};
    return profile["mainAddresses"].value("description", std::string());
}

// An order of the consultant she is like, made hers: her code and name on it, her own numbers,
// sent to her address.
Json madeOrder(const Member& member, const Json& like, int n, const std::string& address) {
    char suffix[8];
    std::snprintf(suffix, sizeof suffix, "%02d", n);
    const std::string id = member.self.code + suffix;
    const std::string number = "19" + id;
    std::string textOfOrder = like.dump();
    auto replaceAll = [&textOfOrder](const std::string& from, const std::string& to) {
        if (from.empty()) return;
        for (auto at = textOfOrder.find(from); at != std::string::npos; at = textOfOrder.find(from, at + to.size()))
            textOfOrder.replace(at, from.size(), to);
    };
    replaceAll("\"" + text(like.value("id", Json())) + "\"", "\"" + id + "\"");
    replaceAll(text(like["list"].value("orderNumber", Json())), number);
    Json order = Json::parse(textOfOrder, nullptr, false);
    const std::string name = member.self.facts.value("name", std::string());
    order["user"] = member.self.code;
    order["userName"] = name;
    order["list"]["user"] = member.self.code;
    if (order.contains("detail") && order["detail"].is_object()) {
        order["detail"]["user"] = Json{{"__typename", "OrderUser"}, {"id", member.self.code}, {"name", name}};
        if (order["detail"].contains("deliveryInformation") && order["detail"]["deliveryInformation"].is_object() && !address.empty())
            order["detail"]["deliveryInformation"]["shippingAddress"] = address;
    }
    return order;
}

int cycleOfOrder(const Json& order) {
    const Json& cycle = order["list"].value("cycle", Json());
    return cycle.is_number_integer() ? cycle.get<int>() : std::atoi(text(cycle).c_str());
}

// An order of hers moved `cycles` cycles earlier: its cycle, and each of its days as many cycles
// of days before.
Json movedBack(Json order, int cycles) {
    const int from = cycleOfOrder(order), to = cycleAfter(from, -cycles);
    const std::time_t shift = static_cast<std::time_t>(cycles) * kDaysOfACycle * 24 * 60 * 60;
    std::function<void(Json&)> move = [&](Json& node) {
        if (node.is_object()) {
            for (auto it = node.begin(); it != node.end(); ++it) {
                if (it.key() == "cycle" && it.value().is_number_integer() && it.value().get<int>() == from) {
                    it.value() = to;
                } else {
                    move(it.value());
                }
            }
        } else if (node.is_array()) {
            for (auto& element : node) move(element);
        } else if (node.is_string()) {
            const std::string value = node.get<std::string>();
            const auto day = value.size() >= 10 && value[4] == '-' && value[7] == '-' ? dayOf(value) : std::nullopt;
            if (!day) return;
            std::tm utc{};
            const std::time_t moved = *day - shift;
            gmtime_r(&moved, &utc);
            char out[16];
            std::strftime(out, sizeof out, "%Y-%m-%d", &utc);
            node = std::string(out) + value.substr(10);
        }
    };
    move(order);
    return order;
}

// Her orders: her leader's rows that are hers, else orders made like her country's consultant's:
// some of hers in that consultant's cycles, and, when she ordered in the oldest of them, the
// same again in two of three cycles before it, back to the oldest cycle her records tell.
Json ordersOf(const LocalBackendConfig& config, const Member& member) {
    Json mine = Json::array();
    const Json leaders = ownFixture(config, member.leader.code, "collections/orders.json");
    if (leaders.is_array()) {
        for (const auto& order : leaders)
            if (order.is_object() && order.value("user", std::string()) == member.self.code) mine.push_back(order);
    }
    if (!mine.empty()) return mine;
    Json like = Json::array();
    for (const auto& order : ownFixture(config, member.like, "collections/orders.json"))
        if (order.is_object() && order.value("user", std::string()) == member.like) like.push_back(order);
    if (like.empty()) return mine;
    const std::size_t n = like.size();
    const std::size_t seed = static_cast<std::size_t>(std::atoi(member.self.code.c_str()));
    std::set<std::size_t> chosen;
    for (std::size_t i = 0; chosen.size() < std::min<std::size_t>(kMadeOrders, n); ++i) chosen.insert((seed + i * 5) % n);
    const std::string address = addressOf(config, member.self.code);
    int number = 0;
    for (std::size_t index : chosen) mine.push_back(madeOrder(member, like[index], ++number, address));
    int oldest = cycleOfOrder(like[0]);
    for (const auto& order : like) oldest = std::min(oldest, cycleOfOrder(order));
    std::vector<std::size_t> first;
    for (std::size_t index : chosen)
        if (cycleOfOrder(like[index]) == oldest) first.push_back(index);
    if (first.empty()) return mine;
    const int earliest = servedCycle(1 - kGrowthCycles);
    for (int back = 1; cycleAfter(oldest, -back) >= earliest; ++back) {
        if ((seed + static_cast<std::size_t>(back)) % kOrderingCyclesOf == 0) continue;
        const std::size_t index = first[static_cast<std::size_t>(back - 1) % first.size()];
        mine.push_back(movedBack(madeOrder(member, like[index], ++number, address), back));
    }
    return mine;
}

// Her bills: her leader's bills of her orders, else a paid bill of each invoiced order.
Json billsOf(const LocalBackendConfig& config, const Member& member, const Json& orders) {
    std::set<std::string> numbers;
    for (const auto& order : orders) numbers.insert(text(order["list"].value("orderNumber", Json())));
    Json mine = Json::array();
    const Json leaders = ownFixture(config, member.leader.code, "collections/installments.json");
    bool leaderListsHers = false;
    for (const auto& order : ownFixture(config, member.leader.code, "collections/orders.json"))
        leaderListsHers = leaderListsHers || (order.is_object() && order.value("user", std::string()) == member.self.code);
    if (leaderListsHers) {
        for (const auto& bill : leaders)
            if (bill.is_object() && numbers.count(bill.value("orderNumber", std::string()))) mine.push_back(bill);
        return mine;
    }
    Json paid;
    for (const auto& bill : ownFixture(config, member.like, "collections/installments.json"))
        if (bill.is_object() && !bill["installment"].value("isOpen", true)) {
            paid = bill;
            break;
        }
    if (!paid.is_object()) return mine;
    for (const auto& order : orders) {
        if (order["list"].value("fiscalStatus", std::string()) != "INVOICED") continue;
        const std::string number = text(order["list"].value("orderNumber", Json()));
        const auto ordered = dayOf(order["list"].value("orderingDate", std::string()));
        if (!ordered) continue;
        Json bill = paid;
        bill["orderNumber"] = number;
        bill["user"] = member.self.code;
        auto& installment = bill["installment"];
        installment["number"] = std::stoll("9" + text(order.value("id", Json())));
        installment["orderingNumber"] = std::stoll(number);
        installment["isOpen"] = false;
        installment["isOverdue"] = false;
        installment["issueDate"] = dateText(*ordered);
        installment["dueDate"] = dateText(*ordered + kDaysToPay * 24 * 60 * 60);
        installment["originalValue"] = order["list"].value("totalValue", 0.0);
        installment["currentBalance"] = 0.0;
        mine.push_back(std::move(bill));
    }
    return mine;
}

struct Figures {
    double points = 0, sales = 0;
};

// Her orders' points and amounts, cycle by cycle.
std::map<int, Figures> figuresOf(const Json& orders) {
    std::map<int, Figures> byCycle;
    for (const auto& order : orders) {
        const int number = cycleOfOrder(order);
        byCycle[number].points += order["list"].value("totalPoints", 0.0);
        byCycle[number].sales += order["list"].value("totalValue", 0.0);
    }
    return byCycle;
}

struct Level {
    Json current, next;
};

// Her level among her country's programme, and the one after it.
Level levelOf(const LocalBackendConfig& config, const Member& member) {
    const Json programme = ownFixture(config, member.like, "graphql/GetLoyaltyProgram.json");
    const Json levels = programme.is_object() ? programme["data"]["loyaltyProgram"].value("levels", Json::array()) : Json::array();
    if (!levels.is_array() || levels.empty()) return {};
    const std::size_t at = static_cast<std::size_t>(std::atoi(member.self.code.c_str())) % std::min<std::size_t>(2, levels.size());
    return {levels[at], levels[std::min(at + 1, levels.size() - 1)]};
}

Json growthOf(const LocalBackendConfig& config, const Member& member, const std::map<int, Figures>& figures) {
    Json growth = ownFixture(config, member.like, "graphql/GetUserGrowth.json");
    if (!growth.is_object()) return Json();
    const Level level = levelOf(config, member);
    auto& g = growth["data"]["userGrowth"];
    g["id"] = member.self.code;
    g["userId"] = member.self.code;
    if (level.current.is_object()) {
        const std::string title = level.current.value("title", std::string()), next = level.next.value("title", std::string());
        g["currentRank"] = upper(title);
        g["nextRank"] = upper(next);
        g["currentLevel"] = Json{{"__typename", "CurrentLevel"}, {"id", level.current.value("id", std::string())}, {"title", title}};
        g["nextLevel"] = Json{{"__typename", "NextLevel"}, {"id", level.next.value("id", std::string())}, {"title", upper(next)}};
    }
    // Points are whole; amounts have cents.
    auto split = [](double total, double unit) {
        const double online = std::round(total * kOnlinePart / unit) * unit;
        return std::pair{online, std::round((total - online) / unit) * unit};
    };
    auto figuresOfCycle = [&figures](int cycle) {
        auto it = figures.find(cycle);
        return it == figures.end() ? Figures{} : it->second;
    };
    const double goal = level.next.is_object() ? level.next.value("requiredPoints", 1000.0) : 1000.0;
    // Her points of the period are those of its cycles up to the running one, together: of the
    // cycles her growth tells, those of her period.
    std::set<int> period;
    const Json told = g.value("period", Json());
    for (const auto& cycle : told.is_object() ? told.value("cycles", Json::array()) : Json::array())
        if (cycle.is_number_integer()) period.insert(cycle.get<int>());
    double periodPoints = 0, periodOnline = 0, periodOffline = 0;
    Json cycles = Json::array();
    for (int offset = 0; offset > -kGrowthCycles; --offset) {
        const int cycle = servedCycle(offset);
        const Figures f = figuresOfCycle(cycle);
        const auto [online, offline] = split(f.points, 1);
        const auto [onlineSales, offlineSales] = split(f.sales, 0.01);
        if (period.empty() || period.count(cycle)) {
            periodPoints += f.points;
            periodOnline += online;
            periodOffline += offline;
        }
        cycles.push_back(Json{{"__typename", "CycleRequirements"},
                              {"cycle", std::to_string(cycle)},
                              {"onlineValue", online},
                              {"offlineValue", offline},
                              {"totalValue", f.points},
                              {"revenues",
                               {{"__typename", "Revenues"}, {"onlineValue", onlineSales}, {"offlineValue", offlineSales}, {"totalValue", rounded(f.sales)}}}});
    }
    g["cyclesRequirements"] = std::move(cycles);
    auto& requirement = g["requirements"][0];
    requirement["currentValue"] = periodPoints;
    requirement["goalValue"] = goal;
    requirement["completion"] = goal > 0 ? rounded(periodPoints / goal) : 0.0;
    requirement["currentOnlineValue"] = periodOnline;
    requirement["currentOfflineValue"] = periodOffline;
    return growth;
}

// The points a cycle asks of her: those her indicators of the running cycle ask of the consultant
// she is like (her period's goal is her next level's, which a cycle's is not).
double cyclePointsGoal(const LocalBackendConfig& config, const Member& member) {
    const Json kpis = ownFixture(config, member.like, "graphql/GetKpis.json");
    const Json data = kpis.is_object() ? kpis.value("data", Json()) : Json();
    const Json groups = data.is_object() ? data.value("kpis", Json()) : Json();
    for (const auto& group : groups.is_array() ? groups : Json::array())
        for (const auto& kpi : group.is_array() ? group : Json::array()) {
            if (!kpi.is_object()) continue;
            const std::string name = kpi.value("name", std::string());
            const Json goal = kpi.value("goalValue", Json());
            if ((name == "Puntos" || name == "Points") && goal.is_number() && goal.get<double>() > 0) return goal.get<double>();
        }
    return 1000.0;
}

Json kpisOf(const std::map<int, Figures>& figures, double pointsGoal) {
    const int cycle = servedCycle();
    auto it = figures.find(cycle);
    const Figures now = it == figures.end() ? Figures{} : it->second;
    const double salesGoal = std::max(1000.0, std::ceil(now.sales * 1.25 / 1000) * 1000);
    auto kpi = [cycle](const char* id, const char* name, double value, double goal, const char* type, int order) {
        const double completion = goal > 0 ? rounded(value / goal * 100) : 0.0;
        const char* color = completion >= 100 ? "GREEN" : completion >= 50 ? "YELLOW" : "RED";
        return Json{{"__typename", "Kpi"}, {"id", id},          {"name", name},       {"source", "1"},      {"cycle", cycle},
                    {"currentValue", value}, {"completion", completion}, {"color", color}, {"goalValue", goal},
                    {"businessRoleCode", "7"}, {"hasDetail", false}, {"valueType", type}, {"order", order},
                    {"hasGain", false},      {"cycleList", nullptr}};
    };
    return Json{{"data",
                 {{"kpis", Json::array({Json::array({kpi("1001", "Ventas", rounded(now.sales), salesGoal, "currency", 1),
                                                     kpi("1002", "Puntos", now.points, pointsGoal, "NUMBER", 2)})})}}}};
}

// Her inbox: a notice of each of her orders, the newest first ("facturado" once invoiced), one of
// a bill to pay while she owes one, then the news every consultant of her country reads, one
// hour apart from the day before's morning; the newest two unread.
Json notificationsOf(const LocalBackendConfig& config, const Member& member, const Json& orders, const Json& bills) {
    std::vector<Json> notices;
    std::vector<const Json*> newestFirst;
    for (const auto& order : orders) newestFirst.push_back(&order);
    std::stable_sort(newestFirst.begin(), newestFirst.end(), [](const Json* a, const Json* b) {
        return (*a)["list"].value("orderingDate", std::string()) > (*b)["list"].value("orderingDate", std::string());
    });
    auto notice = [](const std::string& body, const char* type, Json value) {
        return Json{{"__typename", "Notifications"}, {"body", body}, {"data", {{"__typename", "Data"}, {"type", type}, {"value", std::move(value)}}}};
    };
    for (const Json* order : newestFirst) {
        const std::string number = text((*order)["list"].value("orderNumber", Json()));
        const bool invoiced = (*order)["list"].value("fiscalStatus", std::string()) == "INVOICED";
        notices.push_back(notice("Tu pedido " + number + (invoiced ? " fue facturado" : " fue recibido"), "order",
                                 std::atoll(text(order->value("id", Json())).c_str())));
    }
    const bool owes = std::any_of(bills.begin(), bills.end(), [](const Json& bill) { return bill["installment"].value("isOpen", false); });
    if (owes) notices.insert(notices.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(notices.size())), notice("Tienes una factura por pagar", "debt", 0));
    for (const auto& news : ownFixture(config, member.like, "collections/notifications.json"))
        if (news.is_object() && news["data"].value("type", std::string()) == "news") notices.push_back(notice(news.value("body", std::string()), "news", 0));
    Json inbox = Json::array();
    const long long first = std::atoll(servedDay("{{today-1T10:13|%s}}").c_str());
    for (std::size_t i = 0; i < notices.size(); ++i) {
        notices[i]["didUserRead"] = i >= 2;
        notices[i]["timestamp"] = first - static_cast<long long>(i) * 60 * 60;
        inbox.push_back(std::move(notices[i]));
    }
    return inbox;
}

// Her workshops: those of the consultant of her country she is like, on the same days, with her
// leader and the first other consultant of her group attending.
Json eventsOf(const LocalBackendConfig& config, const Member& member) {
    Json attendants = Json::array();
    attendants.push_back(Json{{"__typename", "Attendant"}, {"id", member.leader.code}, {"name", member.leader.facts.value("name", std::string())}});
    for (const auto& code : member.leader.facts.value("group", Json::array())) {
        if (!code.is_string() || code.get<std::string>() == member.self.code) continue;
        auto fellow = loadPersona(config, code.get<std::string>());
        if (!fellow || fellow->facts.value("country", std::string()) != member.self.facts.value("country", std::string())) continue;
        attendants.push_back(Json{{"__typename", "Attendant"}, {"id", fellow->code}, {"name", fellow->facts.value("name", std::string())}});
        break;
    }
    Json events = Json::array();
    for (auto event : ownFixture(config, member.like, "collections/events.json")) {
        if (!event.is_object()) continue;
        event["attendants"] = attendants;
        events.push_back(std::move(event));
    }
    return events;
}

Json creditOf(const LocalBackendConfig& config, const Member& member, const Json& bills) {
    const Json profile = ownFixture(config, member.self.code, "collections/profile.json");
    const Json told = profile.is_object() ? profile.value("creditData", Json()) : Json();
    if (!told.is_object()) return Json();
    double owed = 0;
    for (const auto& bill : bills)
        if (bill["installment"].value("isOpen", false)) owed += bill["installment"].value("currentBalance", 0.0);
    const double limit = told.value("limit", 0.0);
    return Json{{"data",
                 {{"user",
                   {{"__typename", "User"},
                    {"creditData",
                     {{"__typename", "CreditData"}, {"minimumOrder", told.value("minimumOrder", Json(0))}, {"available", rounded(limit - owed)}, {"limit", limit}}}}}}}};
}

// What a record is made of (the fixtures as written and the day) does not change while the back
// end runs, so each record is made once a day: a leader's screens ask for her members' records
// again and again, and making one reads every persona's facts and her leader's lists. That a code
// has none is kept for `kMaxKeptAbsences` codes and paths a day: codes no one has, asked one
// after another, would otherwise be kept without end.
class MadeRecords {
public:
    template <class Make>
    std::optional<std::string> get(const LocalBackendConfig& config, const std::string& code, std::string_view path, Make&& make) {
        const std::string key = config.fixturesRoot + '\n' + code + '\n' + std::string(path);
        const long long day = static_cast<long long>(std::time(nullptr) / (24 * 60 * 60));
        {
            std::lock_guard lock(mutex_);
            if (day != day_) {
                records_.clear();
                absences_ = 0;
                day_ = day;
            }
            if (const auto known = records_.find(key); known != records_.end()) return known->second;
        }
        auto record = make();
        std::lock_guard lock(mutex_);
        if (day != day_ || (!record && absences_ >= kMaxKeptAbsences)) return record;
        if (records_.emplace(key, record).second && !record) ++absences_;
        return record;
    }

private:
    static constexpr std::size_t kMaxKeptAbsences = 4096;
    std::mutex mutex_;
    long long day_ = -1;
    std::map<std::string, std::optional<std::string>> records_;
    std::size_t absences_ = 0;
};

MadeRecords& madeRecords() {
    static auto* records = new MadeRecords();  // answered from threads that may outlive statics
    return *records;
}

std::optional<std::string> makeRecord(const LocalBackendConfig& config, const std::string& code, std::string_view relativePath);

}  // namespace member_records

bool isMadeMember(const LocalBackendConfig& config, const std::string& code) {
    using namespace member_records;
    return madeRecords()
        .get(config, code, "", [&]() -> std::optional<std::string> {
            if (memberOf(config, code)) return std::string("member");
            return std::nullopt;
        })
        .has_value();
}

std::optional<std::string> memberRecord(const LocalBackendConfig& config, const std::string& code, std::string_view relativePath) {
    using namespace member_records;
    static const std::set<std::string, std::less<>> made{"graphql/GetUserGrowth.json", "graphql/GetCurrentRank.json",
                                                         "graphql/GetLoyaltyProgram.json", "graphql/CreditData.json",
                                                         "graphql/GetKpis.json", "collections/orders.json",
                                                         "collections/installments.json", "collections/notifications.json",
                                                         "collections/events.json"};
    if (!made.count(relativePath) || code.empty() || !isSafeFixtureName(code)) return std::nullopt;
    return madeRecords().get(config, code, relativePath, [&] { return makeRecord(config, code, relativePath); });
}

namespace member_records {

std::optional<std::string> makeRecord(const LocalBackendConfig& config, const std::string& code, std::string_view relativePath) {
    const auto member = memberOf(config, code);
    if (!member) return std::nullopt;
    if (relativePath == "graphql/GetLoyaltyProgram.json") {
        return readSharedFixture(config, std::string(kPersonasFolder) + "/" + member->like + "/" + std::string(relativePath));
    }
    if (relativePath == "collections/events.json") return eventsOf(config, *member).dump();
    const Json orders = ordersOf(config, *member);
    if (relativePath == "collections/orders.json") return orders.dump();
    const Json bills = billsOf(config, *member, orders);
    if (relativePath == "collections/installments.json") return bills.dump();
    if (relativePath == "collections/notifications.json") return notificationsOf(config, *member, orders, bills).dump();
    if (relativePath == "graphql/CreditData.json") {
        Json credit = creditOf(config, *member, bills);
        return credit.is_null() ? std::nullopt : std::optional<std::string>(credit.dump());
    }
    const auto figures = figuresOf(orders);
    const Json growth = growthOf(config, *member, figures);
    if (growth.is_null()) return std::nullopt;
    const Json& g = growth["data"]["userGrowth"];
    if (relativePath == "graphql/GetUserGrowth.json") return growth.dump();
    if (relativePath == "graphql/GetCurrentRank.json")
        return Json{{"data", {{"userGrowth", {{"__typename", "UserGrowth"}, {"currentRank", g.value("currentRank", std::string())}}}}}}.dump();
    return kpisOf(figures, cyclePointsGoal(config, *member)).dump();
}

}  // namespace member_records
}  // namespace LocalBackend
