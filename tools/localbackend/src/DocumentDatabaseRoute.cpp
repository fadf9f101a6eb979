// DocumentDatabaseRoute.cpp — "/docdb/v1/documents/<path>": the document database's HTTP API
// over the fixture docdb/documents.json (document path → plain JSON fields) and an in-memory
// overlay that takes every write, so the fixture files are never changed.
//
//   GET   <document path>                       → {"name", "fields"} or 404
//   GET   <collection path>?orderBy=&direction=asc|desc&limit=  → {"documents": [...]}
//   PUT   <document path> {"fields"}             replaces the document
//   PATCH <document path> {"fields"}             merges into it (maps field by field)
// Fields travel typed: {"stringValue": ...}, {"integerValue": "42"}, {"doubleValue": 1.5},
// {"booleanValue": true}, {"nullValue": null}, {"timestampValue": {"seconds", "nanos"}},
// {"arrayValue": {"values": [...]}}, {"mapValue": {"fields": {...}}}.
// A document holds at most kMaxDocumentBytes of fields in memory once parsed (past it, 400), and
// the overlay at most kMaxWrittenDocuments documents the fixture does not hold and kMaxWrittenBytes
// more than the fixture's documents held (a write past either, 429); within them every write is
// taken.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "KeptBytes.h"
#include "LocalBackend.h"
#include "Personas.h"
#include "Runtime.h"
#include <sdk/foundation/JSON.h>

namespace LocalBackend {
namespace {

using nlohmann::json;

constexpr std::string_view kDocumentsPrefix = "/docdb/v1/documents/";
constexpr std::string_view kDocumentsFixture = "docdb/documents.json";
// Bounds the recursion of typed() and isTypedValue(), which call themselves for each nested array
// or map. Past it a fixture value turns into null, while a written one makes the whole body a 400.
constexpr int kMaxDepth = 64;
// What the overlay keeps of what it is sent, by the memory it holds once parsed (KeptBytes.h),
// not by the length of its text (a megabyte of empty maps holds twenty): without a bound, writes
// to new paths one after another (or a document merged again and again) would hold the memory
// without end.
constexpr std::size_t kMaxDocumentBytes = std::size_t{1} << 20;
// Counts new paths alone: once it is reached, documents already held can still be replaced or
// merged into.
constexpr std::size_t kMaxWrittenDocuments = 1000;
constexpr std::size_t kMaxWrittenBytes = std::size_t{64} << 20;

// Keeps empty segments, which isValidPath relies on to refuse doubled slashes: "a//b" gives "a",
// "" and "b", and an empty path gives one empty segment.
std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        auto end = path.find('/', start);
        out.push_back(path.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}

// Segments are non-empty, not "." or "..", and free of control characters.
bool isValidPath(const std::string& path) {
    if (path.empty()) return false;
    for (const auto& segment : split(path)) {
        if (segment.empty() || segment == "." || segment == "..") return false;
        // Read as unsigned, so the bytes of a UTF-8 letter (0x80 and up) don't turn negative and
        // fall under 0x20, which would refuse accented names.
        for (unsigned char c : segment) {
            if (c < 0x20 || c == 0x7f) return false;
        }
    }
    return true;
}

// Collections and documents alternate along a path, so an even number of segments names a
// document: "countries/mx/users/7" has four and is one, "countries/mx/users" has three and is a
// collection.
bool isDocumentPath(const std::string& path) { return split(path).size() % 2 == 0; }

// Plain fixture JSON → typed fields.
json typed(const json& value, int depth = 0) {
    if (depth > kMaxDepth) return json{{"nullValue", nullptr}};
    switch (value.type()) {
        case json::value_t::string: return json{{"stringValue", value}};
        case json::value_t::boolean: return json{{"booleanValue", value}};
        case json::value_t::number_integer:
        // Integers travel as decimal text, so 42 becomes "42" and a 64-bit value keeps its digits
        // in clients that read JSON numbers as doubles.
        case json::value_t::number_unsigned: return json{{"integerValue", value.dump()}};
        case json::value_t::number_float: return json{{"doubleValue", value}};
        case json::value_t::array: {
            json values = json::array();
            for (const auto& element : value) values.push_back(typed(element, depth + 1));
            return json{{"arrayValue", {{"values", values}}}};
        }
        case json::value_t::object: {
            json fields = json::object();
            for (const auto& [k, v] : value.items()) fields[k] = typed(v, depth + 1);
            return json{{"mapValue", {{"fields", fields}}}};
        }
        default: return json{{"nullValue", nullptr}};
    }
}

// Whether `value` is a well-formed typed value.
bool isTypedValue(const json& value, int depth = 0);

// Mutually recursive with isTypedValue, and the step that adds a level for maps. An empty object
// passes, so a document may have no fields.
bool isTypedFields(const json& fields, int depth) {
    if (!fields.is_object()) return false;
    for (const auto& [k, v] : fields.items()) {
        if (!isTypedValue(v, depth + 1)) return false;
    }
    return true;
}

bool isTypedValue(const json& value, int depth) {
    // Exactly one member, the kind. rank(), number() and compareTyped() read begin() without
    // checking, so a value that got past this with none would break them.
    if (depth > kMaxDepth || !value.is_object() || value.size() != 1) return false;
    auto entry = value.begin();
    const std::string& kind = entry.key();
    const json& v = entry.value();
    if (kind == "nullValue") return v.is_null();
    if (kind == "booleanValue") return v.is_boolean();
    if (kind == "integerValue") {
        // A bare JSON integer is taken as well as the text form, and is stored as it came;
        // number() therefore reads both.
        if (v.is_number_integer()) return true;
        if (!v.is_string()) return false;
        const auto& text = v.get_ref<const std::string&>();
        long long n = 0;
        // The number must use up the whole text and fit 64 bits: "-42" passes, while "42x" stops
        // early, "+42" has a sign from_chars doesn't take, and a 20-digit number is out of range.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        return ec == std::errc() && end == text.data() + text.size() && !text.empty();
    }
    // JSON has no literal for these three, so they come as text; number() knows the same
    // spellings.
    if (kind == "doubleValue") return v.is_number() || v == "NaN" || v == "Infinity" || v == "-Infinity";
    if (kind == "stringValue") return v.is_string();
    if (kind == "timestampValue") {
        // Whole seconds that fit 64 bits and, when given, whole nanoseconds within a second:
        // anything else would break every later ordered listing.
        if (!v.is_object()) return false;
        auto seconds = v.find("seconds");
        if (seconds == v.end() || !seconds->is_number_integer()) return false;
        // The parser keeps non-negative integers as unsigned, so a value above the signed maximum
        // has to be caught here, before compareTyped reads it as signed. Negative seconds, times
        // before 1970, are fine.
        if (seconds->is_number_unsigned() && seconds->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        auto nanos = v.find("nanos");
        if (nanos == v.end()) return true;
        if (!nanos->is_number_integer()) return false;
        // 999999999 passes and 1000000000 doesn't: a full second belongs in "seconds", or two
        // spellings of one instant would compare as different.
        if (nanos->is_number_unsigned()) return nanos->get<std::uint64_t>() <= 999999999u;
        auto n = nanos->get<std::int64_t>();
        return n >= 0 && n <= 999999999;
    }
    if (kind == "arrayValue") {
        if (!v.is_object()) return false;
        auto values = v.find("values");
        // An array without "values" counts as empty, as does a map without "fields" below;
        // mergeFields has to allow for the latter.
        if (values == v.end()) return true;
        if (!values->is_array()) return false;
        return std::all_of(values->begin(), values->end(), [&](const json& e) { return isTypedValue(e, depth + 1); });
    }
    if (kind == "mapValue") {
        if (!v.is_object()) return false;
        auto fields = v.find("fields");
        // Passes its own depth on, because isTypedFields adds the level; adding one here too would
        // halve the nesting that maps may have.
        return fields == v.end() || isTypedFields(*fields, depth);
    }
    return false;
}

// Query ordering: null, boolean, number, timestamp, string, array, map; then by value.
int rank(const std::string& kind) {
    // Integers and doubles share rank 2 so that they are ordered together by value.
    static const std::map<std::string, int, std::less<>> ranks = {
        {"nullValue", 0}, {"booleanValue", 1}, {"integerValue", 2}, {"doubleValue", 2}, {"timestampValue", 3},
        {"stringValue", 4}, {"arrayValue", 5}, {"mapValue", 6}};
    auto it = ranks.find(kind);
    return it == ranks.end() ? 7 : it->second;
}

double number(const json& value) {
    const json& v = value.begin().value();
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) {
        const auto& text = v.get_ref<const std::string&>();
        // A real NaN compares false both ways and so would tie with every number, which is not a
        // consistent order for the sort. As minus infinity it comes before the finite numbers.
        if (text == "NaN") return -std::numeric_limits<double>::infinity();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
        double d = 0;
        std::from_chars(text.data(), text.data() + text.size(), d);
        return d;
    }
    return 0;
}

// Returns -1, 0 or 1. Both sides must be typed values. Kinds are compared first, so the text "1"
// comes after the number 100; within rank 2, integer "2" against double 1.5 gives 1.
int compareTyped(const json& a, const json& b) {
    const std::string& ka = a.begin().key();
    const std::string& kb = b.begin().key();
    int ra = rank(ka), rb = rank(kb);
    if (ra != rb) return ra < rb ? -1 : 1;
    auto three = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    const json& va = a.begin().value();
    const json& vb = b.begin().value();
    switch (ra) {
        case 1: return three(va.get<bool>(), vb.get<bool>());
        case 2: return three(number(a), number(b));
        case 3:
            // Seconds decide and nanoseconds break the tie, with missing ones counted as 0: {5,
            // 900} comes before {6}, and {5} before {5, 900}.
            return three(std::make_pair(va.value("seconds", 0LL), va.value("nanos", 0LL)),
                         std::make_pair(vb.value("seconds", 0LL), vb.value("nanos", 0LL)));
        case 4: return three(va.get<std::string>(), vb.get<std::string>());
        // Arrays and maps are compared by their JSON text, which gives a steady order rather than
        // an element by element one. Two nulls have the same text and tie.
        default: return three(va.dump(), vb.dump());
    }
}

// Merging {a: {y: 3}} into {a: {x: 1, y: 2}} leaves {a: {x: 1, y: 3}}. Where either side isn't a
// map the new value replaces the old, arrays included. Nothing is removed: a field sent as null
// stays, holding a null.
void mergeFields(json& into, const json& from) {
    for (const auto& [key, value] : from.items()) {
        auto it = into.find(key);
        bool bothMaps = it != into.end() && it->contains("mapValue") && value.contains("mapValue");
        if (bothMaps) {
            json& target = (*it)["mapValue"];
            // A stored map may lack "fields", since isTypedValue accepts that, so it is given an
            // object to merge into.
            if (!target.contains("fields") || !target["fields"].is_object()) target["fields"] = json::object();
            mergeFields(target["fields"], value["mapValue"].value("fields", json::object()));
        } else {
            into[key] = value;
        }
    }
}

json errorBody(const std::string& message) { return json{{"error", {{"message", message}}}}; }

// A consultant's document "countries/<country>/users/<code>": her code, or nothing.
std::optional<std::string> consultantOfDocument(const std::string& path) {
    const auto segments = split(path);
    if (segments.size() != 4 || segments[0] != "countries" || segments[2] != "users") return std::nullopt;
    return segments[3];
}

// The terms she accepted in her document are accepted for the gateway too: her next start-up
// record says so, as the real service's does once the acceptance is recorded.
void recordTermsAcceptance(const LocalBackendConfig& config, const std::string& path, const json& fields) {
    // Called by answer() with the store's mutex held, and takes the runtime state's lock below.
    // Code that needs both must take them in this order, or the two can deadlock.
    auto code = consultantOfDocument(path);
    auto flag = fields.find("termsAndConditionsAccepted");
    // Acts on a true flag and nothing else: a false or missing one leaves the start-up record as
    // it was. The code comes from the request's path, hence the name check before it picks a
    // collection.
    if (!code || !config.runtime || !isSafeFixtureName(*code) || flag == fields.end() ||
        flag->value("booleanValue", json()) != json(true))
        return;
    // The consultant of the document becomes the current persona while her collection is looked
    // up, and the previous one is put back afterwards.
    const std::string previous = CurrentPersona::code();
    CurrentPersona::set(*code);
    {
        // Held for as long as the pointer into the shared state is in use. Without a start-up
        // object nothing is recorded.
        auto guard = config.runtime->state.lock();
        if (json* startup = config.runtime->state.collection(config, *code, "startup"); startup && startup->is_object())
            (*startup)["termsAndConditions"] = json{{"__typename", "TermsAndConditionsType"}, {"isAccepted", true}};
    }
    CurrentPersona::set(previous);
}

// One store serves the three routes. mutex_ guards the maps and the byte total, and two rules hold
// between requests: bytes_ has the same paths as documents_, and heldBytes_ is the sum of its
// sizes.
class DocumentStore {
public:
    explicit DocumentStore(const LocalBackendConfig& config) : config_(config) {
        auto text = readFixture(config, kDocumentsFixture);
        // With a missing or malformed fixture the database starts empty and still takes writes.
        if (!text) return;
        json parsed = json::parse(*text, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) return;
        for (const auto& [path, fields] : parsed.items()) {
            // Entries that a request could not address as a document are left out.
            if (!isValidPath(path) || !isDocumentPath(path) || !fields.is_object()) continue;
            json typedFields = json::object();
            for (const auto& [k, v] : fields.items()) typedFields[k] = typed(v);
            std::size_t& bytes = bytes_[path];
            heldBytes_ -= bytes;
            bytes = keptBytes(typedFields);
            heldBytes_ += bytes;
            documents_[path] = std::move(typedFields);
        }
        // Taken once the loading is done: the limits on writes are measured from these two
        // figures. Documents are never erased, so the count of new ones can't go below zero.
        fixtureDocuments_ = documents_.size();
        fixtureBytes_ = heldBytes_;
    }

    void answer(const httplib::Request& req, httplib::Response& res) {
        std::string path = req.matches.size() > 1 ? std::string(req.matches[1]) : std::string();
        while (!path.empty() && path.back() == '/') path.pop_back();
        if (!isValidPath(path)) return reply(res, 400, errorBody("The path \"" + path + "\" is not valid."));
        bool document = isDocumentPath(path);
        // Reads leave before the lock below, because getDocument and listCollection take the same
        // mutex themselves and it is not recursive.
        if (req.method == "GET") return document ? getDocument(path, res) : listCollection(path, req, res);
        if (!document) return reply(res, 400, errorBody("Only documents can be written."));
        json body = sdk::json::parseOrDiscarded(req.body);
        if (body.is_discarded() || !body.is_object()) return reply(res, 400, errorBody("The body is not a JSON object."));
        // A body without "fields" counts as an empty set: a PUT then empties the document and a
        // PATCH changes nothing, though it creates a document that wasn't there.
        json fields = body.value("fields", json::object());
        if (!isTypedFields(fields, 0)) return reply(res, 400, errorBody("The body's \"fields\" are not typed values."));
        // Held to the end, so that the limits are checked and the document stored in one step; two
        // writes at once could otherwise both take the last room.
        std::lock_guard lock(mutex_);
        auto existing = documents_.find(path);
        if (existing == documents_.end() && documents_.size() - fixtureDocuments_ >= kMaxWrittenDocuments)
            return reply(res, 429, errorBody("The database keeps no more new documents."));
        json written;
        if (req.method == "PUT") {
            written = std::move(fields);
        } else {
            // Merges into a copy, so a write refused further down leaves the stored document
            // untouched.
            written = existing != documents_.end() && existing->second.is_object() ? existing->second : json::object();
            mergeFields(written, fields);
        }
        // Measured after the merge, since a small PATCH can push a large document over the limit.
        const std::size_t bytes = keptBytes(written);
        if (bytes > kMaxDocumentBytes)
            return reply(res, 400, errorBody("The document holds more than " + std::to_string(kMaxDocumentBytes >> 20) + " MB."));
        const auto before = bytes_.find(path);
        // The old size goes out and the new one comes in: with 500 held, rewriting a document from
        // 100 to 150 makes 550.
        const std::size_t held = heldBytes_ - (before != bytes_.end() ? before->second : 0) + bytes;
        if (held > fixtureBytes_ + kMaxWrittenBytes) return reply(res, 429, errorBody("The database keeps no more."));
        // From here nothing is refused, so the total, the size and the document change together.
        heldBytes_ = held;
        bytes_[path] = bytes;
        json& stored = documents_[path];
        stored = std::move(written);
        recordTermsAcceptance(config_, path, stored);
        reply(res, 200, json{{"name", path}, {"fields", stored}});
    }

private:
    static void reply(httplib::Response& res, int status, const json& body) {
        res.status = status;
        // Messages and names repeat the request's path, which may hold broken UTF-8. The default
        // dump would throw on it; this one puts in replacement characters.
        res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
    }

    void getDocument(const std::string& path, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        auto it = documents_.find(path);
        if (it == documents_.end()) return reply(res, 404, errorBody("No document at \"" + path + "\"."));
        reply(res, 200, json{{"name", path}, {"fields", it->second}});
    }

    void listCollection(const std::string& path, const httplib::Request& req, httplib::Response& res) {
        std::string orderBy = req.has_param("orderBy") ? req.get_param_value("orderBy") : std::string();
        bool descending = req.has_param("direction") && req.get_param_value("direction") == "desc";
        std::optional<std::size_t> limit;
        if (req.has_param("limit")) {
            const auto text = req.get_param_value("limit");
            std::size_t n = 0;
            // Parsed as unsigned, so "-1" is refused along with "" and "10x". A limit of 0 is
            // valid and lists nothing.
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (ec != std::errc() || end != text.data() + text.size()) {
                return reply(res, 400, errorBody("The limit \"" + text + "\" is not a number."));
            }
            limit = n;
        }
        std::vector<std::pair<std::string, json>> found;
        {
            std::lock_guard lock(mutex_);
            // The closing slash keeps "a/bc/1" out of the listing of "a/b". The map is sorted, so
            // paths with the prefix lie side by side and the loop can stop at the first without
            // it.
            const std::string prefix = path + "/";
            for (auto it = documents_.lower_bound(prefix); it != documents_.end() && it->first.rfind(prefix, 0) == 0; ++it) {
                if (it->first.find('/', prefix.size()) != std::string::npos) continue;  // deeper
                // A document without the ordering field is left out of the list, which also lets
                // the sort below use at() without a throw.
                if (!orderBy.empty() && !it->second.contains(orderBy)) continue;
                // Copied, so that sorting and writing the answer happen outside the lock.
                found.emplace_back(it->first, it->second);
            }
        }
        if (!orderBy.empty()) {
            // Ties keep their path order in both directions, as descending asks for c > 0 and
            // doesn't reverse the list.
            std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
                int c = compareTyped(a.second.at(orderBy), b.second.at(orderBy));
                return descending ? c > 0 : c < 0;
            });
        }
        // Cut after the sort, so the limit keeps the first in the requested order, not the first
        // by path.
        if (limit && found.size() > *limit) found.resize(*limit);
        json documents = json::array();
        for (auto& [name, fields] : found) documents.push_back(json{{"name", name}, {"fields", std::move(fields)}});
        reply(res, 200, json{{"documents", std::move(documents)}});
    }

    LocalBackendConfig config_;
    std::mutex mutex_;
    // Must stay an ordered map: listCollection finds a collection as a run of neighbouring keys.
    std::map<std::string, json> documents_;  // typed fields by document path
    std::map<std::string, std::size_t> bytes_;  // what each of them holds in memory
    std::size_t heldBytes_ = 0;                 // what they hold in all
    std::size_t fixtureDocuments_ = 0;        // how many of them the fixture gave
    std::size_t fixtureBytes_ = 0;            // and what those held
};

const RouteRegistration registration("document-database", [](httplib::Server& server, const LocalBackendConfig& config) {
    // Shared by the copies of the handler the server keeps, so a PUT shows up in the next GET and
    // the store lives as long as its routes. The fixture is read once, here.
    auto store = std::make_shared<DocumentStore>(config);
    // The capture takes in slashes, so the whole document path reaches answer() as one match.
    const std::string pattern = std::string(kDocumentsPrefix) + "(.+)";
    auto handler = [store](const httplib::Request& req, httplib::Response& res) { store->answer(req, res); };
    server.Get(pattern, handler);
    server.Put(pattern, handler);
    server.Patch(pattern, handler);
});

}  // namespace
}  // namespace LocalBackend
