// FieldValue.cpp — field values, their ordering and their wire form.
#include <sdk/docdb/FieldValue.h>

#include <charconv>
#include <cmath>
#include <limits>

#include <sdk/docdb/Firestore.h>

namespace sdk::docdb {
namespace {

using nlohmann::json;

// Builds the error of the decoders below. With the path "m.b" and "is not a boolean" the text is:
// The field "m.b" is not a boolean. An empty path, which stands for the top-level value, gives
// "The field value" instead.
Error dataLoss(const std::string& path, const std::string& what) {
    return Error{std::string(errorDomain), ErrorCode::dataLoss,
                 "The field " + (path.empty() ? std::string("value") : "\"" + path + "\"") + " " + what + ".", {}};
}

// Extends the dotted path used in error texts: "m" and "b" give "m.b", while a key at the top
// level stands alone, without a leading dot.
std::string join(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

// Declared ahead because the two decoders call each other: fields hold values, and a map value
// holds fields.
Result<FieldValue, Error> decodeAt(const json& value, const std::string& path, int depth);

// Decodes an object of named typed values and stops at the first bad one, so a caller gets the
// whole map or an error, not a partial map. Null counts as no fields; the callers pass null when
// the "fields" key is absent.
Result<DocumentData, Error> decodeFieldsAt(const json& fields, const std::string& path, int depth) {
    if (fields.is_null()) return DocumentData{};
    if (!fields.is_object()) return failure(dataLoss(path, "has fields that are not an object"));
    DocumentData out;
    for (const auto& [key, v] : fields.items()) {
        // The depth grows here for maps and in the array branch for elements, so each level of
        // nesting costs exactly one.
        auto decoded = decodeAt(v, join(path, key), depth + 1);
        if (!decoded) return failure(std::move(decoded).error());
        out.emplace(key, std::move(decoded).value());
    }
    return out;
}

// Decodes one value of the form {"kind": content}, recursing into arrays and maps. The path serves
// only the error texts; the depth limits the recursion, so that deeply nested input ends in an
// error instead of using up the stack. A value at depth 64 is still read, one at 65 is refused.
Result<FieldValue, Error> decodeAt(const json& value, const std::string& path, int depth) {
    constexpr int kMaxDepth = 64;
    if (depth > kMaxDepth) return failure(dataLoss(path, "is nested too deeply"));
    // The single key names the type, so an object with two keys would be ambiguous and is refused,
    // as is a plain value like "x".
    if (!value.is_object() || value.size() != 1) return failure(dataLoss(path, "is not a typed value"));
    auto entry = value.begin();
    const std::string& kind = entry.key();
    const json& v = entry.value();
    if (kind == "nullValue") return FieldValue(nullptr);
    if (kind == "booleanValue") {
        if (!v.is_boolean()) return failure(dataLoss(path, "is not a boolean"));
        return FieldValue(v.get<bool>());
    }
    if (kind == "integerValue") {
        // The JSON library keeps signed and unsigned integers apart, and its parser stores 5 as
        // unsigned and -5 as signed. Both count as `is_number_integer`, hence the extra test here
        // and the range check below, without which a number above the 64-bit signed maximum would
        // turn negative.
        if (v.is_number_integer() && !v.is_number_unsigned()) return FieldValue(static_cast<long long>(v.get<std::int64_t>()));
        if (v.is_number_unsigned() && v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return FieldValue(static_cast<long long>(v.get<std::uint64_t>()));
        }
        if (v.is_string()) {
            const auto& text = v.get_ref<const std::string&>();
            long long n = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            // The whole text has to be consumed: for "12x" the parser reads 12 and stops at the x,
            // so `end` is not the end of the text and the value is refused. Out-of-range numbers
            // set `ec`.
            if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return FieldValue(n);
        }
        return failure(dataLoss(path, "is not a 64-bit integer"));
    }
    if (kind == "doubleValue") {
        // A number written without a fraction is accepted as well: 3 becomes 3.0 and stays a
        // double, since the key decides the type.
        if (v.is_number()) return FieldValue(v.get<double>());
        if (v == "NaN") return FieldValue(std::numeric_limits<double>::quiet_NaN());
        if (v == "Infinity") return FieldValue(std::numeric_limits<double>::infinity());
        if (v == "-Infinity") return FieldValue(-std::numeric_limits<double>::infinity());
        return failure(dataLoss(path, "is not a number"));
    }
    if (kind == "timestampValue") {
        if (!v.is_object()) return failure(dataLoss(path, "is not a timestamp"));
        auto seconds = v.find("seconds");
        auto nanos = v.find("nanos");
        if (seconds == v.end() || !seconds->is_number_integer()) return failure(dataLoss(path, "is not a timestamp"));
        Timestamp t{seconds->get<std::int64_t>(), 0};
        // The nanoseconds may be left out and then count as 0. When present they have to lie
        // within one second, 0 to 999999999.
        if (nanos != v.end()) {
            if (!nanos->is_number_integer() || nanos->get<std::int64_t>() < 0 || nanos->get<std::int64_t>() > 999999999) {
                return failure(dataLoss(path, "has a timestamp with bad nanoseconds"));
            }
            t.nanoseconds = static_cast<std::int32_t>(nanos->get<std::int64_t>());
        }
        return FieldValue(t);
    }
    if (kind == "stringValue") {
        if (!v.is_string()) return failure(dataLoss(path, "is not a string"));
        return FieldValue(v.get<std::string>());
    }
    if (kind == "arrayValue") {
        if (!v.is_object()) return failure(dataLoss(path, "is not an array"));
        FieldValue::Array out;
        auto values = v.find("values");
        // A missing or null list means an empty array.
        if (values != v.end() && !values->is_null()) {
            if (!values->is_array()) return failure(dataLoss(path, "is not an array"));
            std::size_t index = 0;
            for (const auto& element : *values) {
                // Elements are named by their index, so a bad second element of "l" is reported as
                // "l.1".
                auto decoded = decodeAt(element, join(path, std::to_string(index)), depth + 1);
                if (!decoded) return failure(std::move(decoded).error());
                out.push_back(std::move(decoded).value());
                ++index;
            }
        }
        return FieldValue(std::move(out));
    }
    if (kind == "mapValue") {
        if (!v.is_object()) return failure(dataLoss(path, "is not a map"));
        auto fields = v.find("fields");
        // The depth is passed on unchanged because `decodeFieldsAt` adds the level itself.
        auto decoded = decodeFieldsAt(fields == v.end() ? json() : *fields, path, depth);
        if (!decoded) return failure(std::move(decoded).error());
        return FieldValue(std::move(decoded).value());
    }
    return failure(dataLoss(path, "has the unknown type \"" + kind + "\""));
}

// Gives the order between kinds for `compare`. Integers and doubles share a rank, so that they are
// ordered by their number and not by their type.
int rank(FieldValue::Kind kind) {
    switch (kind) {
        case FieldValue::Kind::null: return 0;
        case FieldValue::Kind::boolean: return 1;
        case FieldValue::Kind::integer:
        case FieldValue::Kind::double_: return 2;
        case FieldValue::Kind::timestamp: return 3;
        case FieldValue::Kind::string: return 4;
        case FieldValue::Kind::array: return 5;
        case FieldValue::Kind::map: return 6;
    }
    return 7;
}

// Needs only `<` from the type and returns -1, 0 or 1; two values of which neither is less count
// as equal.
template <class T>
int threeWay(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

// Splits the date into whole seconds, rounded down, and nanoseconds counted forward from there, so
// the nanoseconds are not negative even before 1970: -1.5 becomes -2 seconds and 500000000
// nanoseconds.
Timestamp Timestamp::fromDate(Date date) {
    // Timestamps name the years 1 to 9999; a date beyond them becomes the nearest end.
    constexpr double first = -62135596800.0;  // 0001-01-01T00:00:00Z
    constexpr double last = 253402300799.0;   // 9999-12-31T23:59:59Z
    double t = date.timeIntervalSince1970;
    // Has to come before the range checks: NaN fails both comparisons and would reach the
    // conversion to an integer, which is undefined for it.
    if (std::isnan(t)) t = 0;
    if (t < first) return Timestamp{static_cast<std::int64_t>(first), 0};
    // Compares with `last + 1` so that fractions within the final second survive: 253402300799.25
    // is still split normally.
    if (t >= last + 1) return Timestamp{static_cast<std::int64_t>(last), 999999999};
    date = Date{t};
    double seconds = std::floor(date.timeIntervalSince1970);
    auto nanos = static_cast<std::int32_t>(std::llround((date.timeIntervalSince1970 - seconds) * 1e9));
    // Rounding can reach a full second: 0.9999999999 gives 1000000000 nanoseconds, which is
    // carried over to 1 second and 0 nanoseconds.
    if (nanos >= 1000000000) {
        seconds += 1;
        nanos -= 1000000000;
    }
    return Timestamp{static_cast<std::int64_t>(seconds), nanos};
}

// A double cannot hold nanoseconds for present-day dates, so a timestamp taken through a date and
// back may differ in its last digits.
Date Timestamp::dateValue() const { return Date{static_cast<double>(seconds) + nanoseconds / 1e9}; }

// Like the other typed reads below, it answers only for exactly its own kind and converts nothing:
// an integer 3 has no double value.
std::optional<bool> FieldValue::boolValue() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    return std::nullopt;
}
std::optional<std::int64_t> FieldValue::integerValue() const {
    if (auto* i = std::get_if<std::int64_t>(&v_)) return *i;
    return std::nullopt;
}
std::optional<double> FieldValue::doubleValue() const {
    if (auto* d = std::get_if<double>(&v_)) return *d;
    return std::nullopt;
}
std::optional<Timestamp> FieldValue::timestampValue() const {
    if (auto* t = std::get_if<Timestamp>(&v_)) return *t;
    return std::nullopt;
}

// Orders any two values: first by the rank of their kinds, then by content, with a negative, zero
// or positive result. Arrays and maps recurse into their elements.
int compare(const FieldValue& a, const FieldValue& b) {
    int ra = rank(a.kind()), rb = rank(b.kind());
    if (ra != rb) return threeWay(ra, rb);
    switch (a.kind()) {
        case FieldValue::Kind::null: return 0;
        case FieldValue::Kind::boolean: return threeWay(*a.boolValue(), *b.boolValue());
        case FieldValue::Kind::integer:
        case FieldValue::Kind::double_: {
            // Two integers are compared as integers, because neighbours beyond 2^53 can become the
            // same double. With a double on either side both are compared as doubles, so 2 equals
            // 2.0.
            if (a.integerValue() && b.integerValue()) return threeWay(*a.integerValue(), *b.integerValue());
            double x = a.integerValue() ? static_cast<double>(*a.integerValue()) : *a.doubleValue();
            double y = b.integerValue() ? static_cast<double>(*b.integerValue()) : *b.doubleValue();
            // NaN is unordered under `<` and would seem equal to every number. Comparing the "is a
            // number" flags puts it before them all and makes two NaNs equal.
            if (std::isnan(x) || std::isnan(y)) return threeWay(!std::isnan(x), !std::isnan(y));  // NaN first
            return threeWay(x, y);
        }
        case FieldValue::Kind::timestamp: return threeWay(*a.timestampValue(), *b.timestampValue());
        case FieldValue::Kind::string: return threeWay(*a.stringValue(), *b.stringValue());
        case FieldValue::Kind::array: {
            const auto& x = *a.arrayValue();
            const auto& y = *b.arrayValue();
            // The first differing element decides, and length counts only after a common start:
            // [1] comes before [1, 2], but [2] comes after [1, 5].
            for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
                if (int c = compare(x[i], y[i]); c != 0) return c;
            }
            return threeWay(x.size(), y.size());
        }
        case FieldValue::Kind::map: {
            const auto& x = *a.mapValue();
            const auto& y = *b.mapValue();
            auto i = x.begin();
            auto j = y.begin();
            // Entries are compared in pairs, key before value, so at the first difference a
            // smaller key wins whatever its value is.
            for (; i != x.end() && j != y.end(); ++i, ++j) {
                if (int c = threeWay(i->first, j->first); c != 0) return c;
                if (int c = compare(i->second, j->second); c != 0) return c;
            }
            return threeWay(x.size(), y.size());
        }
    }
    return 0;
}

namespace wire {

// The inverse of `decode`: wraps the content in an object whose single key names the type,
// recursing through arrays and maps.
nlohmann::json encode(const FieldValue& value) {
    switch (value.kind()) {
        case FieldValue::Kind::null: return json{{"nullValue", nullptr}};
        case FieldValue::Kind::boolean: return json{{"booleanValue", *value.boolValue()}};
        // Sent as text so that all digits survive a reader that holds JSON numbers as doubles;
        // 9007199254740993 would become 9007199254740992 there.
        case FieldValue::Kind::integer: return json{{"integerValue", std::to_string(*value.integerValue())}};
        case FieldValue::Kind::double_: {
            double d = *value.doubleValue();
            // JSON numbers have no NaN or infinities: those travel as texts.
            if (std::isnan(d)) return json{{"doubleValue", "NaN"}};
            if (std::isinf(d)) return json{{"doubleValue", d > 0 ? "Infinity" : "-Infinity"}};
            return json{{"doubleValue", d}};
        }
        case FieldValue::Kind::timestamp: {
            auto t = *value.timestampValue();
            return json{{"timestampValue", {{"seconds", t.seconds}, {"nanos", t.nanoseconds}}}};
        }
        case FieldValue::Kind::string: return json{{"stringValue", *value.stringValue()}};
        case FieldValue::Kind::array: {
            // Starts as an explicit array, so an empty list is sent as [] and not as null.
            json values = json::array();
            for (const auto& element : *value.arrayValue()) values.push_back(encode(element));
            return json{{"arrayValue", {{"values", std::move(values)}}}};
        }
        case FieldValue::Kind::map: return json{{"mapValue", {{"fields", encodeFields(*value.mapValue())}}}};
    }
    return json{{"nullValue", nullptr}};
}

nlohmann::json encodeFields(const DocumentData& data) {
    json out = json::object();
    for (const auto& [key, value] : data) out[key] = encode(value);
    return out;
}

// Starts with an empty path, so an error in the outermost value speaks of "The field value".
Result<FieldValue, Error> decode(const nlohmann::json& value) { return decodeAt(value, "", 0); }

Result<DocumentData, Error> decodeFields(const nlohmann::json& fields) { return decodeFieldsAt(fields, "", 0); }

}  // namespace wire
}  // namespace sdk::docdb
