// JSON.cpp — decoding errors, parsing, key conversion, base64 and property-value conversion.
#include <sdk/foundation/JSON.h>

#include <cmath>
#include <limits>
#include <utility>

namespace sdk {

// Turns JSON text into values with a bounded nesting depth, and converts those values to and from
// keys in another case, base64 text and property values. Text passes the depth scan before the
// library parses it, so a malformed or too deep document comes back as a DecodingError result and
// not as an exception. The check functions work the other way: they throw a DecodingFailure with
// an empty path, and rethrowBelow, called from the catch blocks of enclosing levels, adds one path
// component at a time. Walks over values of unknown depth use an explicit list of pending nodes,
// and property-value conversion recurses only after such a walk has bounded the depth.
std::string_view rawValue(DecodingError::Kind kind) {
    switch (kind) {
        case DecodingError::Kind::keyNotFound: return "keyNotFound";
        case DecodingError::Kind::typeMismatch: return "typeMismatch";
        case DecodingError::Kind::valueNotFound: return "valueNotFound";
        case DecodingError::Kind::dataCorrupted: return "dataCorrupted";
    }
    // Reached only when the kind holds a value outside the four cases.
    return "dataCorrupted";
}

// Joins the components outermost first, so {"user", "name"} reads "user.name"; an empty path gives
// an empty string.
std::string DecodingError::pathText() const {
    std::string out;
    for (const auto& c : codingPath) {
        if (!out.empty()) out += '.';
        out += c;
    }
    return out;
}

// The path and the detail are each left out when empty, so the shortest form is the bare kind and
// the longest reads like "typeMismatch at user.age: Expected to decode ...".
std::string DecodingError::description() const {
    std::string out(rawValue(kind));
    if (!codingPath.empty()) out += " at " + pathText();
    if (!debugDescription.empty()) out += ": " + debugDescription;
    return out;
}

namespace json {

// Scans the raw characters without building anything, so the cost of a hostile depth is never
// paid. It doesn't check that brackets match in kind, which is left to the parser. With a limit of
// 2, "[[1]]" passes and "[[[" stops at its third bracket.
bool textNestedDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so the quote in \" doesn't end the string and
                // brackets after it still count as text.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Depth counts containers open at the same time, not their total: "[[],[]]" reaches 2.
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// The same limit for a value already in memory. The pending list lives on the heap, so a very deep
// value can't exhaust the call stack while it is being measured.
bool nestedDeeperThan(const Json& value, std::size_t limit) {
    std::vector<std::pair<const Json*, std::size_t>> pending{{&value, 0}};
    while (!pending.empty()) {
        auto [v, level] = pending.back();
        pending.pop_back();
        if (!v->is_structured()) continue;
        // The level is the number of containers around this one, so the container itself adds one,
        // even when empty. With a limit of 1, [1] passes, while the inner array of [[1]] has level
        // 1 and exceeds it.
        if (level + 1 > limit) return true;
        if (v->is_object()) {
            for (auto it = v->begin(); it != v->end(); ++it) pending.emplace_back(&it.value(), level + 1);
        } else {
            for (const auto& e : *v) pending.emplace_back(&e, level + 1);
        }
    }
    return false;
}

Result<Json, DecodingError> parse(std::string_view text) {
    // Must come before the parse: it is what guarantees that a value returned from here nests at
    // most maxNestingDepth levels.
    if (textNestedDeeperThan(text, maxNestingDepth)) {
        return failure(DecodingError{DecodingError::Kind::dataCorrupted, {},
                                     "The given data was not valid JSON: it is nested more than " +
                                         std::to_string(maxNestingDepth) + " levels deep."});
    }
    // With exceptions off, the library reports a syntax error, empty text included, as a discarded
    // value, which becomes the failure below.
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        return failure(DecodingError{DecodingError::Kind::dataCorrupted, {},
                                     "The given data was not valid JSON."});
    }
    return value;
}

// For callers that need no reason for a failure: the error is dropped and a discarded value
// returned. That differs from a null value, which is what the valid text "null" gives, so test
// is_discarded() and not is_null().
Json parseOrDiscarded(std::string_view text) {
    auto parsed = parse(text);
    if (!parsed) return Json(Json::value_t::discarded);
    return std::move(parsed).value();
}

Json parseOrDiscarded(const Data& bytes) {
    return parseOrDiscarded(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

namespace detail {

// Throws in every case. The checks below pass an empty path because they see only the value, not
// where it sits.
void fail(DecodingError::Kind kind, std::vector<std::string> path, std::string description) {
    throw DecodingFailure(DecodingError{kind, std::move(path), std::move(description)});
}

namespace {
// The library calls every numeric value "number"; integers are told apart here so that a mismatch
// message is more exact.
std::string typeName(const Json& v) {
    if (v.is_number_integer() || v.is_number_unsigned()) return "integer";
    if (v.is_number_float()) return "number";
    return v.type_name();
}
[[noreturn]] void mismatch(const char* expected, const Json& v) {
    fail(DecodingError::Kind::typeMismatch, {},
         std::string("Expected to decode ") + expected + " but found " + typeName(v) + " instead.");
}
}  // namespace

void checkString(const Json& v) {
    if (!v.is_string()) mismatch("String", v);
}
void checkBool(const Json& v) {
    if (!v.is_boolean()) mismatch("Bool", v);
}
void checkNumber(const Json& v) {
    if (!v.is_number()) mismatch("Double", v);
}
void checkObject(const Json& v) {
    if (!v.is_object()) mismatch("Dictionary", v);
}
void checkArray(const Json& v) {
    if (!v.is_array()) mismatch("Array", v);
}

// Accepts a number of any stored form as long as its value is whole and lies in the range of the
// given width. Only the value is checked; the conversion is left to the caller.
void checkInteger(const Json& v, bool isUnsigned, int bits) {
    if (!v.is_number()) mismatch("Int", v);
    long double value;
    // The unsigned test has to come first: is_number_integer() is also true for unsigned values,
    // and reading one above the signed maximum as std::int64_t would change it.
    if (v.is_number_unsigned()) {
        value = static_cast<long double>(v.get<std::uint64_t>());
    } else if (v.is_number_integer()) {
        value = static_cast<long double>(v.get<std::int64_t>());
    } else {
        double d = v.get<double>();
        // A float passes when it has no fraction: 3.0 is accepted, 3.5 is not. Infinity equals its
        // own truncation, so it needs the separate finiteness test.
        if (!std::isfinite(d) || std::trunc(d) != d) {
            fail(DecodingError::Kind::dataCorrupted, {},
                 "Parsed JSON number <" + v.dump() + "> does not fit in Int.");
        }
        value = d;
    }
    // For 8 bits this gives -128 to 127 signed and 0 to 255 unsigned, both ends included.
    long double lo = isUnsigned ? 0.0L : -std::ldexp(1.0L, bits - 1);
    long double hi = isUnsigned ? std::ldexp(1.0L, bits) - 1 : std::ldexp(1.0L, bits - 1) - 1;
    if (value < lo || value > hi) {
        fail(DecodingError::Kind::dataCorrupted, {},
             "Parsed JSON number <" + v.dump() + "> does not fit in Int.");
    }
}

// Call only from inside a catch block: the bare throw rethrows the exception being handled, and
// with none it ends the program. It never returns normally. The specific library errors are caught
// before std::exception, their base, which would otherwise take them all and lose their kind.
void rethrowBelow(const std::string& component) {
    try {
        throw;
    } catch (DecodingFailure& f) {
        // The innermost level runs first, so each outer one goes to the front: "name", then "user"
        // before it, gives user.name. The failure is caught by reference, so the bare throw
        // carries the longer path on.
        f.error.codingPath.insert(f.error.codingPath.begin(), component);
        throw;
    } catch (const Json::out_of_range& e) {
        // A record decoder that used `at` directly: name the key the library reports.
        std::string what = e.what();
        // The library uses id 403 for a missing object key; its other range errors, such as an
        // array index past the end, count as corrupted data.
        DecodingError::Kind kind = e.id == 403 ? DecodingError::Kind::keyNotFound : DecodingError::Kind::dataCorrupted;
        std::vector<std::string> path{component};
        auto open = what.find('\'');
        auto close = open == std::string::npos ? open : what.find('\'', open + 1);
        // The message quotes the missing key, as in "key 'name' not found", so below the component
        // "user" the path becomes user.name. Without a closing quote the path stops at the
        // component.
        if (e.id == 403 && close != std::string::npos) path.push_back(what.substr(open + 1, close - open - 1));
        throw DecodingFailure(DecodingError{kind, std::move(path), what});
    } catch (const Json::type_error& e) {
        throw DecodingFailure(DecodingError{DecodingError::Kind::typeMismatch, {component}, e.what()});
    } catch (const std::exception& e) {
        throw DecodingFailure(DecodingError{DecodingError::Kind::dataCorrupted, {component}, e.what()});
    }
}

}  // namespace detail

std::string dump(const Json& value, int indent) {
    // The replace handler writes U+FFFD for invalid UTF-8, where the library's default would
    // throw. Other non-ASCII text is written as it is, and a negative indent gives a single line.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Leading and trailing underscores are kept and only the part between them is converted:
// "_user_name__" becomes "_userName__".
std::string convertFromSnakeCase(std::string_view key) {
    std::size_t first = key.find_first_not_of('_');
    if (first == std::string_view::npos) return std::string(key);  // empty or only underscores
    std::size_t last = key.find_last_not_of('_');
    std::string_view core = key.substr(first, last - first + 1);
    std::vector<std::string_view> words;
    for (std::size_t pos = 0; pos <= core.size();) {
        std::size_t end = core.find('_', pos);
        if (end == std::string_view::npos) end = core.size();
        // Adjacent underscores enclose no word, so "a__b" gives the two words "a" and "b", and
        // then "aB".
        if (end > pos) words.push_back(core.substr(pos, end - pos));
        pos = end + 1;
    }
    auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
    auto upper = [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); };
    std::string joined;
    // Lowercasing a single word would damage a key already in camel case: "myURL" stays as it is,
    // while "my_URL" becomes "myUrl".
    if (words.size() == 1) {
        joined = std::string(core);  // no inner underscore: maybe camel case already
    } else {
        for (std::size_t w = 0; w < words.size(); ++w) {
            for (std::size_t i = 0; i < words[w].size(); ++i) {
                char c = words[w][i];
                joined += (w > 0 && i == 0) ? upper(c) : lower(c);
            }
        }
    }
    return std::string(key.substr(0, first)) + joined + std::string(key.substr(last + 1));
}

// An underscore goes before a capital that follows a lowercase letter or digit, and before the
// last capital of a run when a lowercase letter follows. In "myURLProperty" that is U and P,
// giving "my_url_property". The way back isn't exact: "my_url" converts to "myUrl".
std::string convertToSnakeCase(std::string_view key) {
    std::string out;
    for (std::size_t i = 0; i < key.size(); ++i) {
        char c = key[i];
        if (c >= 'A' && c <= 'Z') {
            bool prevLower = i > 0 && ((key[i - 1] >= 'a' && key[i - 1] <= 'z') || (key[i - 1] >= '0' && key[i - 1] <= '9'));
            bool nextLower = i + 1 < key.size() && key[i + 1] >= 'a' && key[i + 1] <= 'z';
            bool prevUpper = i > 0 && key[i - 1] >= 'A' && key[i - 1] <= 'Z';
            if (i > 0 && (prevLower || (prevUpper && nextLower))) out += '_';
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

Json convertKeysFromSnakeCase(const Json& value) {
    // Copies the tree level by level: each pending pair is a source value and the slot of the
    // copy it fills. Slots are object members or elements of arrays sized before they are
    // filled, so they stay where they are.
    Json out;
    std::vector<std::pair<const Json*, Json*>> pending{{&value, &out}};
    while (!pending.empty()) {
        auto [from, to] = pending.back();
        pending.pop_back();
        if (from->is_object()) {
            *to = Json::object();
            for (auto it = from->begin(); it != from->end(); ++it) {
                // Two keys can convert to the same name, such as "aB" and "a_b", and then share
                // one slot. The list is worked from its end, so the member visited first is
                // written last and its value stays.
                pending.emplace_back(&it.value(), &(*to)[convertFromSnakeCase(it.key())]);
            }
        } else if (from->is_array()) {
            *to = Json::array();
            auto& elements = to->get_ref<Json::array_t&>();
            // Sized once before any element's address is taken; growing the array later would move
            // the elements and leave the pending pointers dangling.
            elements.resize(from->size());
            for (std::size_t i = 0; i < elements.size(); ++i) pending.emplace_back(&(*from)[i], &elements[i]);
        } else {
            *to = *from;
        }
    }
    return out;
}

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

template <class Bytes>
std::string encode64(const Bytes& in) {
    std::string out;
    // Every started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((in.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        // The cast to std::uint8_t comes first because char may be signed: a byte of 0x80 or more
        // would otherwise widen with its upper bits set and spoil the neighbouring bytes.
        std::uint32_t n = (std::uint32_t(std::uint8_t(in[i])) << 16) | (std::uint32_t(std::uint8_t(in[i + 1])) << 8) |
                          std::uint8_t(in[i + 2]);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // One or two bytes are left over, and the missing ones count as zero bits. "M" is 77, whose
    // upper six bits are 19 (T) and lower two, shifted up, 16 (Q), so it encodes as "TQ==".
    if (i < in.size()) {
        std::uint32_t n = std::uint32_t(std::uint8_t(in[i])) << 16;
        if (i + 1 < in.size()) n |= std::uint32_t(std::uint8_t(in[i + 1])) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < in.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

int value64(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string base64Encode(const Data& bytes) { return encode64(bytes); }
std::string base64Encode(std::string_view bytes) { return encode64(bytes); }

// Strict: the length must be a multiple of four, and a line break, space or other character
// outside the alphabet makes the whole result empty. Empty text is valid and gives empty data, not
// nullopt.
std::optional<Data> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    Data out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding counts only as the third or fourth character of the last group. Anywhere
            // else '=' reaches value64, which returns -1 for it, and the text is refused.
            if (c == '=' && last && k >= 2) {
                v[k] = 0;
                ++pad;
                continue;
            }
            if (pad > 0) return std::nullopt;  // data after padding
            v[k] = value64(c);
            if (v[k] < 0) return std::nullopt;
        }
        std::uint32_t n = (std::uint32_t(v[0]) << 18) | (std::uint32_t(v[1]) << 12) | (std::uint32_t(v[2]) << 6) | std::uint32_t(v[3]);
        out.push_back(std::uint8_t(n >> 16));
        // Each padding character takes one byte off the group: "TQ==" has two and yields just the
        // byte 77.
        if (pad < 2) out.push_back(std::uint8_t(n >> 8));
        if (pad < 1) out.push_back(std::uint8_t(n));
    }
    return out;
}

namespace {
// Declared ahead because toPropertyValue below calls it before its definition.
std::optional<PropertyValue> toPropertyValueBounded(const Json& value);
}  // namespace

std::optional<PropertyValue> toPropertyValue(const Json& value) {
    // The conversion recurses once per level, so the depth is bounded first; a value that is too
    // deep gives nullopt as a whole, not a shortened copy.
    if (nestedDeeperThan(value, maxNestingDepth)) return std::nullopt;
    return toPropertyValueBounded(value);
}

namespace {
std::optional<PropertyValue> toPropertyValueBounded(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string: return PropertyValue(value.get<std::string>());
        case Json::value_t::boolean: return PropertyValue(value.get<bool>());
        case Json::value_t::number_integer: return PropertyValue(value.get<std::int64_t>());
        case Json::value_t::number_unsigned: {
            auto u = value.get<std::uint64_t>();
            // Property integers are signed 64-bit. Up to 9223372036854775807 the value stays an
            // integer; from one above that it becomes a double, which may round it.
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                return PropertyValue(static_cast<std::int64_t>(u));
            }
            return PropertyValue(static_cast<double>(u));
        }
        case Json::value_t::number_float: return PropertyValue(value.get<double>());
        case Json::value_t::array: {
            PropertyArray out;
            for (const auto& e : value) {
                // An element with no property value, such as null, is dropped, so [1, null, 2]
                // becomes two elements and later ones move up. Object members are treated alike: a
                // null member's key is missing from the dictionary.
                if (auto v = toPropertyValueBounded(e)) out.push_back(std::move(*v));
            }
            return PropertyValue(std::move(out));
        }
        case Json::value_t::object: {
            PropertyDictionary out;
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (auto v = toPropertyValueBounded(it.value())) out.emplace(it.key(), std::move(*v));
            }
            return PropertyValue(std::move(out));
        }
        case Json::value_t::binary: {
            const auto& b = value.get_binary();
            return PropertyValue(Data(b.begin(), b.end()));
        }
        // Null and discarded values end here, so a null at the top gives nullopt.
        default: return std::nullopt;
    }
}
}  // namespace

// Not an exact inverse of toPropertyValue: data turns into a base64 string and a date into its
// seconds since 1970, and both would read back as a plain string or number. It recurses once per
// nested array or dictionary, without a depth limit.
Json fromPropertyValue(const PropertyValue& value) {
    switch (value.kind()) {
        case PropertyValue::Kind::string: return *value.string();
        case PropertyValue::Kind::integer: return *value.integerValue();
        case PropertyValue::Kind::real: {
            double d = *value.doubleValue();
            // JSON has no notation for infinity or NaN, so both become null here.
            return std::isfinite(d) ? Json(d) : Json(nullptr);
        }
        case PropertyValue::Kind::boolean: return *value.boolValue();
        case PropertyValue::Kind::data: return base64Encode(*value.data());
        case PropertyValue::Kind::date: return value.date()->timeIntervalSince1970;
        case PropertyValue::Kind::array: {
            Json out = Json::array();
            for (const auto& e : *value.array()) out.push_back(fromPropertyValue(e));
            return out;
        }
        case PropertyValue::Kind::dictionary: {
            Json out = Json::object();
            for (const auto& [k, v] : *value.dictionary()) out[k] = fromPropertyValue(v);
            return out;
        }
    }
    return nullptr;
}

}  // namespace json
}  // namespace sdk
