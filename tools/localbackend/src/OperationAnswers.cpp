// OperationAnswers.cpp — matching an operation's variables to a fixture's cases, paging,
// searching and filtering a collection, changing it, and filling the answer's template.
#include "OperationAnswers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <vector>

#include "KeptBytes.h"
#include "Runtime.h"

namespace LocalBackend {

using Json = nlohmann::json;

std::string graphQLErrorsBody(const std::string& message, const std::string& code) {
    return Json{{"data", nullptr}, {"errors", {{{"message", message}, {"extensions", {{"code", code}}}}}}}.dump(
        -1, ' ', false, Json::error_handler_t::replace);
}

bool isCaseFixture(const Json& fixture) {
    return fixture.is_object() && fixture.contains("answers") && fixture["answers"].is_array();
}

namespace {

// A value at a dotted path ("filter.status", "items.0.id"); nothing when absent.
const Json* at(const Json& root, std::string_view path) {
    const Json* node = &root;
    if (path.empty()) return node;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto dot = path.find('.', start);
        std::string key(path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (node->is_object()) {
            auto it = node->find(key);
            if (it == node->end()) return nullptr;
            node = &*it;
        } else if (node->is_array() && !key.empty() && key.size() <= 9 && key.find_first_not_of("0123456789") == std::string::npos) {
            std::size_t index = std::stoul(key);
            if (index >= node->size()) return nullptr;
            node = &(*node)[index];
        } else {
            return nullptr;
        }
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return node;
}

// Equal as the gateway compares an argument: a number and its digits are the same value.
bool sameValue(const Json& a, const Json& b) {
    if (a == b) return true;
    auto asText = [](const Json& v) -> std::optional<std::string> {
        if (v.is_string()) return v.get<std::string>();
        if (v.is_number_integer()) return std::to_string(v.get<long long>());
        if (v.is_number_unsigned()) return std::to_string(v.get<unsigned long long>());
        if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
        return std::nullopt;
    };
    auto x = asText(a), y = asText(b);
    return x && y && *x == *y;
}

std::string lowered(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return s;
}

std::string textOf(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    return v.dump();
}

struct Selectors {
    std::mutex mutex;
    std::map<std::string, ItemSelector, std::less<>> byName;
};

Selectors& selectors() {
    static auto* s = new Selectors();  // registrations of other files may run first
    return *s;
}

ItemSelector selectorNamed(const std::string& name) {
    auto& s = selectors();
    std::lock_guard lock(s.mutex);
    const auto found = s.byName.find(name);
    return found == s.byName.end() ? nullptr : found->second;
}

// What a case works with while it is answered.
struct Context {
    Context(const LocalBackendConfig& c, const OperationRequest& r) : config(c), request(r) {}
    const LocalBackendConfig& config;
    const OperationRequest& request;
    Json* collection = nullptr;
    // The items "find" chose (the whole list without one; the record itself), where the
    // collection keeps them: a change is made in place, never on a copy of the collection.
    std::vector<Json*> chosen;
    std::vector<Json> removed;  // the chosen items, as they were before a removal took them out
    Json items = Json::array();     // the page
    long long total = 0, page = 0, size = 0, pages = 0;
    bool paged = false, hasNext = false;
    Json nextCursor;
};

// The value a placeholder names; nothing when it names what is not there.
std::optional<Json> lookup(const Context& ctx, std::string expression) {
    bool asText = false;
    if (expression.rfind("text:", 0) == 0) {
        asText = true;
        expression = expression.substr(5);
    }
    std::optional<Json> value;
    auto from = [&](const Json& root, std::string_view rest) -> std::optional<Json> {
        const Json* v = at(root, rest);
        return v ? std::optional<Json>(*v) : std::nullopt;
    };
    auto after = [&](std::string_view prefix) -> std::optional<std::string_view> {
        std::string_view e(expression);
        if (e == prefix) return std::string_view();
        if (e.size() > prefix.size() && e.substr(0, prefix.size()) == prefix && e[prefix.size()] == '.') {
            return e.substr(prefix.size() + 1);
        }
        return std::nullopt;
    };
    // The back end's own address is the route's to fill, after the answer is chosen.
    if (expression == "base") value = std::string("{{base}}");
    else if (expression == "items") value = ctx.items;
    else if (expression == "total") value = ctx.total;
    else if (expression == "page") value = ctx.page;
    else if (expression == "size") value = ctx.size;
    else if (expression == "pages") value = ctx.pages;
    else if (expression == "hasNextPage") value = ctx.hasNext;
    else if (expression == "nextCursor") value = ctx.nextCursor;
    else if (auto rest = after("item")) {
        if (!ctx.removed.empty()) value = from(ctx.removed.front(), *rest);
        else if (!ctx.chosen.empty()) value = from(*ctx.chosen.front(), *rest);
    } else if (auto rest = after("collection")) {
        if (ctx.collection) value = from(*ctx.collection, *rest);
    } else if (auto rest = after("vars")) {
        value = from(ctx.request.variables, *rest);
    } else if (auto rest = after("persona")) {
        if (ctx.request.persona) {
            if (*rest == "code") value = ctx.request.persona->code;
            else value = from(ctx.request.persona->facts, *rest);
        }
    } else if (expression.rfind("count:", 0) == 0) {
        // count:<path>=<value>: the collection's items whose path holds the value.
        auto rule = expression.substr(6);
        auto eq = rule.find('=');
        long long n = 0;
        if (ctx.collection && ctx.collection->is_array() && eq != std::string::npos) {
            Json expected = Json::parse(rule.substr(eq + 1), nullptr, false);
            if (expected.is_discarded()) expected = rule.substr(eq + 1);
            for (const auto& item : *ctx.collection) {
                const Json* v = at(item, rule.substr(0, eq));
                if (v && sameValue(*v, expected)) ++n;
            }
        }
        value = n;
    }
    if (value && asText) value = textOf(*value);
    return value;
}

// A template filled: a string that is one placeholder ("{{items}}") becomes its value, placeholders
// inside a longer string become text; a member whose placeholder names nothing is left out.
std::optional<Json> fill(const Context& ctx, const Json& templ) {
    if (templ.is_string()) {
        const std::string& s = templ.get_ref<const std::string&>();
        auto open = s.find("{{");
        if (open == std::string::npos) return templ;
        auto close = s.find("}}", open);
        if (open == 0 && close == s.size() - 2 && s.find("{{", 2) == std::string::npos) {
            return lookup(ctx, s.substr(2, s.size() - 4));
        }
        std::string out;
        std::size_t i = 0;
        while (i < s.size()) {
            auto o = s.find("{{", i);
            auto c = o == std::string::npos ? std::string::npos : s.find("}}", o);
            if (o == std::string::npos || c == std::string::npos) {
                out += s.substr(i);
                break;
            }
            out += s.substr(i, o - i);
            if (auto v = lookup(ctx, s.substr(o + 2, c - o - 2))) out += textOf(*v);
            i = c + 2;
        }
        return Json(out);
    }
    if (templ.is_object()) {
        Json out = Json::object();
        for (auto it = templ.begin(); it != templ.end(); ++it) {
            if (auto v = fill(ctx, it.value())) out[it.key()] = std::move(*v);
        }
        return out;
    }
    if (templ.is_array()) {
        Json out = Json::array();
        for (const auto& e : templ) out.push_back(fill(ctx, e).value_or(Json()));
        return out;
    }
    return templ;
}

// Whether a variable asks nothing: it is absent, null, an empty text or an empty list. The
// gateway's peers take such a value as no value at all (a search cleared and sent again is "").
bool asksNothing(const Json* value) {
    return !value || value->is_null() || (value->is_string() && value->get_ref<const std::string&>().empty()) ||
           (value->is_array() && value->empty());
}

// "when": every listed variable holds the value ("*": any value that asks something; null: none).
bool variablesMatch(const Context& ctx, const Json& when) {
    if (!when.is_object()) return true;
    for (auto it = when.begin(); it != when.end(); ++it) {
        const Json* actual = at(ctx.request.variables, it.key());
        // An empty text is no value: a cleared search ("orderId": "") filters nothing, as the
        // gateway answers it, instead of looking for an order numbered "".
        if (it.value() == "*") {
            if (asksNothing(actual)) return false;
            continue;
        }
        if (it.value().is_null()) {
            if (!asksNothing(actual)) return false;
            continue;
        }
        auto expected = fill(ctx, it.value());
        if (!actual || !expected || !sameValue(*actual, *expected)) return false;
    }
    return true;
}

// A path with a "*" step ("attendants.*.id") holds when any entry of that list holds the rest.
bool pathHolds(const Json& item, std::string_view path, const Json& expected) {
    auto star = path.find(".*.");
    if (star == std::string_view::npos) {
        const Json* actual = at(item, path);
        return actual && sameValue(*actual, expected);
    }
    const Json* list = at(item, path.substr(0, star));
    if (!list || !list->is_array()) return false;
    for (const auto& entry : *list)
        if (pathHolds(entry, path.substr(star + 3), expected)) return true;
    return false;
}

bool itemMatches(const Context& ctx, const Json& item, const Json& find) {
    for (auto it = find.begin(); it != find.end(); ++it) {
        auto expected = fill(ctx, it.value());
        if (!expected || !pathHolds(item, it.key(), *expected)) return false;
    }
    return true;
}

// "project": "<path>": the answer's items are that part of each collection item (an order's
// "list" record, where its "detail" is what GetOrder answers).
void project(Json& items, const Json& rule) {
    auto p = rule.find("project");
    if (p == rule.end() || !p->is_string()) return;
    for (auto& item : items) {
        const Json* part = at(item, p->get<std::string>());
        item = part ? *part : Json();
    }
}

struct Failure {
    std::string message, code;
};

// "own": "<path>": when the variables' "userId" names the person answered for (one code, hers),
// only her own items are kept: those whose path holds her code. A leader's list holds her group's
// rows beside hers; asked for one person's, it answers that person's alone. Without a "userId"
// (a leader's network list) or with one that names nobody, every item stays.
bool ownedByAnother(const Context& ctx, const Json& rule, const Json& item) {
    const auto own = rule.find("own");
    if (own == rule.end() || !own->is_string() || !ctx.request.persona) return false;
    const Json* named = at(ctx.request.variables, "userId");
    if (!named) return false;
    const Json* code = named->is_array() ? (named->size() == 1 ? &(*named)[0] : nullptr) : named;
    if (!code || !sameValue(*code, Json(ctx.request.persona->code))) return false;
    const Json* whose = at(item, own->get<std::string>());
    return !whose || !sameValue(*whose, Json(ctx.request.persona->code));
}

// Filters and search over the collection's items, then the page the variables ask for.
std::optional<Failure> pageOf(Context& ctx, const Json& rule, const std::vector<const Json*>& source) {
    std::vector<const Json*> kept;
    const Json filters = rule.value("filters", Json::object());
    const Json search = rule.value("search", Json::object());
    // The selectors the variables ask for, each with what it is asked.
    std::vector<ItemPredicate> selecting;
    const Json selectorsAsked = rule.value("selectors", Json::object());
    for (const auto& [variable, name] : selectorsAsked.items()) {
        const Json* asked = at(ctx.request.variables, variable);
        if (asksNothing(asked)) continue;
        if (auto selector = name.is_string() ? selectorNamed(name.get<std::string>()) : nullptr)
            if (auto keeps = selector(ctx.config, *asked, ctx.request)) selecting.push_back(std::move(keeps));
    }
    std::string needle;
    if (search.is_object()) {
        if (const Json* v = at(ctx.request.variables, search.value("variable", std::string("search")))) needle = lowered(textOf(*v));
    }
    for (const Json* each : source) {
        const Json& item = *each;
        bool keep = !ownedByAnother(ctx, rule, item);
        for (auto f = filters.begin(); keep && f != filters.end(); ++f) {
            const Json* wanted = at(ctx.request.variables, f.key());
            // Nothing asked (no value, null, an empty text or an empty list) filters nothing.
            if (asksNothing(wanted)) continue;
            const Json* actual = at(item, f.value().get<std::string>());
            if (wanted->is_array()) {
                keep = actual && std::any_of(wanted->begin(), wanted->end(), [&](const Json& w) { return sameValue(*actual, w); });
            } else {
                keep = actual && sameValue(*actual, *wanted);
            }
        }
        for (const auto& keeps : selecting)
            if (keep) keep = keeps(item);
        if (keep && !needle.empty()) {
            keep = false;
            for (const auto& field : search.value("fields", Json::array())) {
                const Json* v = field.is_string() ? at(item, field.get<std::string>()) : nullptr;
                if (v && lowered(textOf(*v)).find(needle) != std::string::npos) keep = true;
            }
        }
        if (keep) kept.push_back(each);
    }
    ctx.total = static_cast<long long>(kept.size());
    const Json page = rule.value("page", Json());
    if (!page.is_object()) {
        ctx.items = Json::array();
        for (const Json* item : kept) ctx.items.push_back(*item);
        project(ctx.items, rule);
        return std::nullopt;
    }
    ctx.paged = true;
    auto number = [&](const char* key, long long fallback, long long& out) -> bool {
        out = fallback;
        if (!page.contains(key)) return true;
        const Json* v = at(ctx.request.variables, page[key].get<std::string>());
        if (!v || v->is_null()) return true;
        if (v->is_number_integer()) out = v->get<long long>();
        else if (v->is_string() && !v->get<std::string>().empty() &&
                 v->get<std::string>().find_first_not_of("0123456789") == std::string::npos &&
                 v->get<std::string>().size() < 12) out = std::stoll(v->get<std::string>());
        else return false;
        return true;
    };
    long long size = 0;
    if (!number("size", page.value("defaultSize", 10LL), size) || size <= 0 || size > 1000) {
        return Failure{"The page size must be a number from 1 to 1000.", "BAD_USER_INPUT"};
    }
    long long offset = 0;
    if (page.contains("cursor")) {
        // A cursor is where the last page ended, as this back end handed it out.
        const Json* cursor = at(ctx.request.variables, page["cursor"].get<std::string>());
        if (cursor && !cursor->is_null() && !(cursor->is_string() && cursor->get<std::string>().empty())) {
            const std::string c = textOf(*cursor);
            const std::string digits = c.rfind("cursor-", 0) == 0 ? c.substr(7) : std::string();
            if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) {
                return Failure{"The cursor \"" + c + "\" is not one this list handed out.", "BAD_USER_INPUT"};
            }
            offset = std::stoll(digits);
        }
        ctx.page = offset / size + 1;
    } else {
        const long long first = page.value("first", 1LL);
        long long n = 0;
        if (!number("number", first, n) || n < first) {
            return Failure{"The page number must be " + std::to_string(first) + " or more.", "BAD_USER_INPUT"};
        }
        ctx.page = n;
        offset = (n - first) * size;
    }
    ctx.size = size;
    ctx.pages = (ctx.total + size - 1) / size;
    ctx.items = Json::array();
    for (long long i = offset; i < ctx.total && i < offset + size; ++i) ctx.items.push_back(*kept[static_cast<std::size_t>(i)]);
    project(ctx.items, rule);
    ctx.hasNext = offset + size < ctx.total;
    ctx.nextCursor = ctx.hasNext ? Json("cursor-" + std::to_string(offset + size)) : Json();
    return std::nullopt;
}

// What a change may keep of what a request sends, judged by what it holds in memory once parsed
// (KeptBytes.h), not by the length of its text: each value it sets, appends or adds at most
// kMaxChangeBytes, an item (or a record) it sets into at most kMaxItemBytes, a list grown by "add"
// or "append" at most kMaxGrownItems long, and the collection no more than the store lets it grow
// (StateStore::mayHold). Without them, a mutation sent again and again (a basket's item of another
// product each time, a record merged with new members, a quantity sent as a tree of empty maps)
// would grow a persona's collection without end.
constexpr std::size_t kMaxChangeBytes = 64 * 1024;
constexpr std::size_t kMaxItemBytes = 256 * 1024;
constexpr std::size_t kMaxGrownItems = kMaxGrownListItems;

// "change": "set" merges into the chosen items (or the whole record), "append" adds to a list of
// each, "remove" takes them out, "add" appends a new item. A change past the bounds above is not
// made: the failure says so. A change is judged whole before any of it is made.
std::optional<Failure> applyChange(Context& ctx, const StateStore& state, const Json& change) {
    if (!ctx.collection || !change.is_object()) return std::nullopt;
    const Failure tooMuch{"The change writes more than the list keeps.", "BAD_USER_INPUT"};
    Json& coll = *ctx.collection;
    std::size_t growth = 0;  // the most the collection comes to hold more
    std::optional<Json> patch;
    if (change.contains("set")) {
        patch = fill(ctx, change["set"]).value_or(Json::object());
        const std::size_t bytes = keptBytes(*patch);
        if (bytes > kMaxChangeBytes) return tooMuch;
        // A merge holds at most the item and the patch together.
        for (const Json* item : ctx.chosen) {
            if (keptBytes(*item) + bytes > kMaxItemBytes) return tooMuch;
            growth += bytes;
        }
    }
    // "append": {"<array path>": <item>}: the item goes at the end of that array of each chosen
    // item, once (an attendance registered twice is one).
    std::vector<std::pair<std::string, Json>> appended;
    if (change.contains("append") && change["append"].is_object()) {
        for (auto it = change["append"].begin(); it != change["append"].end(); ++it) {
            auto value = fill(ctx, it.value());
            if (!value) continue;
            const std::size_t bytes = keptBytes(*value);
            if (bytes > kMaxChangeBytes) return tooMuch;
            for (const Json* target : ctx.chosen) {
                const auto list = target->find(it.key());
                const bool holds = list != target->end() && list->is_array() && std::find(list->begin(), list->end(), *value) != list->end();
                if (holds) continue;
                if (list != target->end() && list->is_array() && list->size() >= kMaxGrownItems) return tooMuch;
                if (keptBytes(*target) + bytes > kMaxItemBytes) return tooMuch;
                growth += bytes;
            }
            appended.emplace_back(it.key(), std::move(*value));
        }
    }
    std::optional<Json> added;
    if (change.contains("add") && coll.is_array()) {
        added = fill(ctx, change["add"]);
        if (added) {
            const std::size_t bytes = keptBytes(*added);
            if (coll.size() >= kMaxGrownItems || bytes > kMaxChangeBytes) return tooMuch;
            growth += bytes;
        }
    }
    if (growth > 0 && !state.mayHold(ctx.collection, keptBytes(coll) + growth)) return tooMuch;

    if (patch) {
        for (Json* item : ctx.chosen) item->merge_patch(*patch);
    }
    for (Json* target : ctx.chosen) {
        for (const auto& [key, value] : appended) {
            Json& list = (*target)[key];
            if (!list.is_array()) list = Json::array();
            if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
        }
    }
    if (change.value("remove", false) && coll.is_array() && !ctx.chosen.empty()) {
        // The answer still shows what was taken out.
        const std::set<const Json*> gone(ctx.chosen.begin(), ctx.chosen.end());
        for (const Json* item : ctx.chosen) ctx.removed.push_back(*item);
        Json kept = Json::array();
        for (auto& item : coll) {
            if (!gone.count(&item)) kept.push_back(std::move(item));
        }
        coll = std::move(kept);
        ctx.chosen.clear();
    }
    if (added) {
        coll.push_back(std::move(*added));
        ctx.removed.clear();
        ctx.chosen = {&coll.back()};
    }
    return std::nullopt;
}

// The operation's variables as its document defines them, in a fixture's "variables"
// ({"<name>": "<type>"}, a type as the document writes it: "Int!", "[String]", "ContactInformation!")
// with its input objects in "inputs" ({"<Input>": {"<field>": "<type>"}}): each value is checked
// against its type as the gateway coerces variables (an Int a whole number of 32 bits, an ID a
// text or a whole number, a list of one value or more, an input object with its own fields only),
// and a variable the document does not define never reaches a case. A quantity sent as a tree of
// maps is refused, never kept.
constexpr std::size_t kMaxInputDepth = 32;

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// Whether `value` (null when absent) is a value of `type`; the reason when it is not.
std::optional<std::string> notOfType(const Json& value, std::string_view type, const Json& inputs, std::size_t depth) {
    type = trimmed(type);
    if (depth > kMaxInputDepth) return "it nests too deep";
    const bool required = !type.empty() && type.back() == '!';
    if (required) type = trimmed(type.substr(0, type.size() - 1));
    if (value.is_null()) return required ? std::optional<std::string>("a value is required") : std::nullopt;
    if (type.size() >= 2 && type.front() == '[' && type.back() == ']') {
        const auto element = type.substr(1, type.size() - 2);
        if (!value.is_array()) return notOfType(value, element, inputs, depth + 1);
        for (const auto& each : value)
            if (auto why = notOfType(each, element, inputs, depth + 1)) return why;
        return std::nullopt;
    }
    if (type == "Int") {
        const bool whole = value.is_number_integer() &&
                           (value.is_number_unsigned() ? value.get<std::uint64_t>() <= 2147483647u
                                                       : value.get<std::int64_t>() >= -2147483648LL && value.get<std::int64_t>() <= 2147483647LL);
        return whole ? std::nullopt : std::optional<std::string>("Int cannot represent it");
    }
    if (type == "Float") return value.is_number() ? std::nullopt : std::optional<std::string>("Float cannot represent it");
    if (type == "String") return value.is_string() ? std::nullopt : std::optional<std::string>("String cannot represent it");
    if (type == "Boolean") return value.is_boolean() ? std::nullopt : std::optional<std::string>("Boolean cannot represent it");
    if (type == "ID")
        return value.is_string() || value.is_number_integer() ? std::nullopt : std::optional<std::string>("ID cannot represent it");
    const std::string name(type);
    const auto fields = inputs.is_object() ? inputs.find(name) : inputs.end();
    if (!inputs.is_object() || fields == inputs.end() || !fields->is_object()) return "the type \"" + name + "\" is unknown";
    if (!value.is_object()) return "\"" + name + "\" takes an object";
    for (auto it = value.begin(); it != value.end(); ++it)
        if (!fields->contains(it.key())) return "the field \"" + it.key() + "\" is not defined by \"" + name + "\"";
    for (auto it = fields->begin(); it != fields->end(); ++it) {
        const auto given = value.find(it.key());
        const Json& field = given == value.end() ? Json() : *given;
        if (!it.value().is_string()) continue;
        if (auto why = notOfType(field, it.value().get_ref<const std::string&>(), inputs, depth + 1))
            return "the field \"" + it.key() + "\": " + *why;
    }
    return std::nullopt;
}

// The variables a case sees: those the fixture's "variables" define, each of its type; all of
// them when it defines none. Nothing when one is not of its type (`refused` says which).
std::optional<Json> coercedVariables(const Json& fixture, const Json& variables, Failure& refused) {
    const auto defined = fixture.find("variables");
    if (defined == fixture.end() || !defined->is_object()) return variables;
    const Json inputs = fixture.value("inputs", Json::object());
    Json kept = Json::object();
    for (auto it = defined->begin(); it != defined->end(); ++it) {
        const auto given = variables.is_object() ? variables.find(it.key()) : variables.end();
        const bool present = variables.is_object() && given != variables.end();
        const Json& value = present ? *given : Json();
        if (!it.value().is_string()) continue;
        if (auto why = notOfType(value, it.value().get_ref<const std::string&>(), inputs, 0)) {
            refused = {"Variable \"$" + it.key() + "\" got an invalid value: " + *why + ".", "BAD_USER_INPUT"};
            return std::nullopt;
        }
        if (present) kept[it.key()] = value;
    }
    return kept;
}

}  // namespace

ItemSelectorRegistration::ItemSelectorRegistration(std::string name, ItemSelector selector) {
    auto& s = selectors();
    std::lock_guard lock(s.mutex);
    s.byName[std::move(name)] = std::move(selector);
}

GraphQLAnswer answerFromCases(const LocalBackendConfig& config, StateStore& state, const OperationRequest& request,
                              const Json& fixture) {
    Failure refused;
    auto variables = coercedVariables(fixture, request.variables, refused);
    if (!variables) return {200, graphQLErrorsBody(refused.message, refused.code)};
    OperationRequest coerced{request.name, std::move(*variables), request.persona};
    auto guard = state.lock();
    const std::string persona = request.persona ? request.persona->code : std::string();
    for (const auto& c : fixture["answers"]) {
        if (!c.is_object()) continue;
        Context ctx(config, coerced);
        if (!variablesMatch(ctx, c.value("when", Json::object()))) continue;
        if (c.contains("collection") && c["collection"].is_string()) {
            ctx.collection = state.collection(config, persona, c["collection"].get<std::string>());
            if (!ctx.collection) {
                return {200, graphQLErrorsBody("The collection \"" + c["collection"].get<std::string>() +
                                                   "\" has no fixture.", "INTERNAL_SERVER_ERROR")};
            }
            Json& coll = *ctx.collection;
            if (c.contains("find") && c["find"].is_object()) {
                if (!coll.is_array()) continue;
                for (auto& item : coll) {
                    if (itemMatches(ctx, item, c["find"])) ctx.chosen.push_back(&item);
                }
                if (ctx.chosen.empty()) continue;  // no such item: the next case, or no match
            } else if (coll.is_array()) {
                for (auto& item : coll) ctx.chosen.push_back(&item);
            } else {
                ctx.chosen = {&coll};
            }
            if (auto refused = applyChange(ctx, state, c.value("change", Json::object()))) {
                return {200, graphQLErrorsBody(refused->message, refused->code)};
            }
            // The page is read from the items where they are kept: the chosen ones (what was
            // taken out, after a removal), or the whole list.
            std::vector<const Json*> source;
            if (!ctx.removed.empty() && c.contains("find")) {
                for (const auto& item : ctx.removed) source.push_back(&item);
            } else if (c.contains("find") || !coll.is_array()) {
                source.assign(ctx.chosen.begin(), ctx.chosen.end());
            } else {
                for (const auto& item : coll) source.push_back(&item);
            }
            if (auto failed = pageOf(ctx, c, source)) {
                return {200, graphQLErrorsBody(failed->message, failed->code)};
            }
        }
        auto body = fill(ctx, c.value("answer", Json{{"data", nullptr}}));
        return {c.value("status", 200), body ? body->dump(-1, ' ', false, Json::error_handler_t::replace) : "{\"data\":null}"};
    }
    return {200, graphQLErrorsBody("No answer of " + request.name + " matches these variables.", "NOT_FOUND")};
}

}  // namespace LocalBackend
