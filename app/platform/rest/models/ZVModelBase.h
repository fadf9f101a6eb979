// ZVModelBase.h — the JSON mapping of the REST records: a per-record field table (field name,
// JSON key, kind, code-only flag, hooks) and the mapper that fills records from JSON and turns
// them back into dictionaries.
//
// A record derives from ZVModelBase and gives `static const ZVFieldTable<Self>& fieldTable()`.
// Each entry is built from a member pointer; the member's type gives the field's kind:
//   std::optional<std::string>            text
//   std::string                           text, never absent
//   std::optional<ZVNumber>               number (integer, decimal or Boolean, kept as it came)
//   std::optional<sdk::Date>              date, in the mapping's date format
//   std::int64_t                          integer, never absent
//   bool                                  flag, never absent
//   std::vector<std::int64_t>             integer list, never absent
//   std::optional<std::vector<std::string>> text list
//   std::shared_ptr<R>                    nested record
//   std::optional<std::vector<R>>         list of records
//   std::vector<R>                        list of records, never absent
//   std::optional<ZVJson>                 dictionary or any value (dictionaryField / anyField)
//   std::optional<std::int64_t>, std::optional<bool>  code only: never filled from JSON
// A member of the wrong JSON type or null leaves the field as it was; unknown keys are ignored.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/Result.h>

namespace Zadovov {

using ZVJson = nlohmann::json;

// A number object as the mapping produces it: an integer, a decimal or a JSON Boolean.
class ZVNumber {
public:
    ZVNumber() : v_(std::int64_t{0}) {}
    ZVNumber(int v) : v_(static_cast<std::int64_t>(v)) {}                // NOLINT: implicit by design
    ZVNumber(long v) : v_(static_cast<std::int64_t>(v)) {}               // NOLINT
    ZVNumber(long long v) : v_(static_cast<std::int64_t>(v)) {}          // NOLINT
    ZVNumber(double v) : v_(v) {}                                        // NOLINT
    ZVNumber(bool v) : v_(v) {}                                          // NOLINT

    bool isBoolean() const { return std::holds_alternative<bool>(v_); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(v_); }
    bool isDecimal() const { return std::holds_alternative<double>(v_); }
    std::int64_t int64Value() const;
    double doubleValue() const;
    bool boolValue() const;
    // "12", "1.5", "true"
    std::string description() const;
    ZVJson json() const;
    // A JSON number or Boolean; nothing for any other value.
    static std::optional<ZVNumber> fromJson(const ZVJson& value);

    bool operator==(const ZVNumber&) const = default;

private:
    std::variant<std::int64_t, double, bool> v_;
};

// The common base of the mapped records. No state of its own.
struct ZVModelBase {};

// How deep nested records are followed when reading; deeper ones stay absent.
inline constexpr int kZVMaximumRecordDepth = 200;

template <class R>
struct ZVFieldSpec {
    std::string name;  // the field's name
    std::string key;   // its JSON key
    bool codeOnly = false;
    // Fills the field from a member's value (never called for code-only fields).
    std::function<void(R&, const ZVJson&, int depth)> read;
    // The field's dictionary-form value; nothing when the field is absent (left out).
    std::function<std::optional<ZVJson>(const R&)> write;
};

template <class R>
class ZVFieldTable {
public:
    ZVFieldTable(std::initializer_list<ZVFieldSpec<R>> fields) : fields_(fields) {}
    ZVFieldTable(std::vector<ZVFieldSpec<R>> fields) : fields_(std::move(fields)) {}

    // The base's fields first, then these.
    template <class Base>
    static ZVFieldTable including(const ZVFieldTable<Base>& base, std::initializer_list<ZVFieldSpec<R>> own) {
        static_assert(std::is_base_of_v<Base, R>);
        std::vector<ZVFieldSpec<R>> all;
        for (const auto& b : base.fields()) {
            ZVFieldSpec<R> entry;
            entry.name = b.name;
            entry.key = b.key;
            entry.codeOnly = b.codeOnly;
            if (b.read) entry.read = [r = b.read](R& record, const ZVJson& v, int d) { r(record, v, d); };
            entry.write = [w = b.write](const R& record) { return w(record); };
            all.push_back(std::move(entry));
        }
        all.insert(all.end(), own.begin(), own.end());
        return ZVFieldTable(std::move(all));
    }

    const std::vector<ZVFieldSpec<R>>& fields() const { return fields_; }
    const ZVFieldSpec<R>* byKey(std::string_view key) const {
        for (const auto& f : fields_) {
            if (f.key == key) return &f;
        }
        return nullptr;
    }
    const ZVFieldSpec<R>* byName(std::string_view name) const {
        for (const auto& f : fields_) {
            if (f.name == name) return &f;
        }
        return nullptr;
    }

private:
    std::vector<ZVFieldSpec<R>> fields_;
};

// The name rule: the JSON key is the field's name; a leading underscore is dropped.
std::string zvJsonKey(std::string_view fieldName);

// The mapping's date format and its reading and writing.
inline constexpr std::string_view kZVModelDateFormat = "yyyy-MM-dd'T'HH:mm:ssZZZZZ";
std::optional<sdk::Date> zvDateFromText(const std::string& text);
std::string zvTextFromDate(sdk::Date date);

template <class T, class = void>
struct ZVIsRecord : std::false_type {};
template <class T>
struct ZVIsRecord<T, std::void_t<decltype(T::fieldTable())>> : std::true_type {};

template <class R>
R zvRecordFromJson(const ZVJson& object, int depth = 0);
template <class R>
ZVJson zvDictionary(const R& record);

namespace detail {

template <class T> struct IsSharedPtr : std::false_type {};
template <class U> struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
template <class T> struct IsVec : std::false_type {};
template <class U> struct IsVec<std::vector<U>> : std::true_type {};
template <class T> struct IsOpt : std::false_type {};
template <class U> struct IsOpt<std::optional<U>> : std::true_type {};

template <class T>
bool readValue(const ZVJson& v, T& out, int depth);

template <class E>
bool readList(const ZVJson& v, std::vector<E>& out, int depth) {
    if (!v.is_array()) return false;
    std::vector<E> list;
    for (const auto& element : v) {
        E e{};
        if constexpr (ZVIsRecord<E>::value) {
            if (!element.is_object()) continue;  // an element that is no object is skipped
            e = zvRecordFromJson<E>(element, depth + 1);
        } else {
            if (!readValue(element, e, depth)) return false;  // one wrong element: the list is refused
        }
        list.push_back(std::move(e));
    }
    out = std::move(list);
    return true;
}

template <class T>
bool readValue(const ZVJson& v, T& out, int depth) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!v.is_string()) return false;
        out = v.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<T, ZVJson>) {
        if (v.is_null()) return false;
        out = v;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return false;
        out = v.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        if (!v.is_number_integer()) return false;
        if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) return false;
        out = v.get<std::int64_t>();
        return true;
    } else if constexpr (std::is_same_v<T, ZVNumber>) {
        auto n = ZVNumber::fromJson(v);
        if (!n) return false;
        out = *n;
        return true;
    } else if constexpr (std::is_same_v<T, sdk::Date>) {
        if (!v.is_string()) return false;
        auto d = zvDateFromText(v.get<std::string>());
        if (!d) return false;
        out = *d;
        return true;
    } else if constexpr (IsSharedPtr<T>::value) {
        using E = typename T::element_type;
        if (!v.is_object() || depth >= kZVMaximumRecordDepth) return false;
        out = std::make_shared<E>(zvRecordFromJson<E>(v, depth + 1));
        return true;
    } else if constexpr (IsVec<T>::value) {
        return readList(v, out, depth);
    } else if constexpr (IsOpt<T>::value) {
        typename T::value_type inner{};
        if (!readValue(v, inner, depth)) return false;
        out = std::move(inner);
        return true;
    } else {
        static_assert(ZVIsRecord<T>::value, "no mapping for this field type");
        if (!v.is_object()) return false;
        out = zvRecordFromJson<T>(v, depth + 1);
        return true;
    }
}

template <class T>
ZVJson writeValue(const T& v) {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, bool>) {
        return ZVJson(v);
    } else if constexpr (std::is_same_v<T, ZVNumber>) {
        return v.json();
    } else if constexpr (std::is_same_v<T, sdk::Date>) {
        return ZVJson(zvTextFromDate(v));
    } else if constexpr (std::is_same_v<T, ZVJson>) {
        return v;
    } else if constexpr (IsVec<T>::value) {
        ZVJson list = ZVJson::array();
        for (const auto& e : v) list.push_back(writeValue(e));
        return list;
    } else if constexpr (IsSharedPtr<T>::value) {
        return zvDictionary(*v);
    } else {
        return zvDictionary(v);
    }
}

// Whether the member type is one the mapping cannot fill (optional integers and Booleans).
template <class T>
constexpr bool isCodeOnlyType() {
    return std::is_same_v<T, std::optional<std::int64_t>> || std::is_same_v<T, std::optional<bool>>;
}

}  // namespace detail

// A field mapped by the name rule (or under `key` when given). Optional integers and
// Booleans are code only.
template <class R, class C>
using ZVRecordOf = std::conditional_t<std::is_void_v<R>, C, R>;

template <class R = void, class C, class T>
ZVFieldSpec<ZVRecordOf<R, C>> field(std::string name, T C::*member, std::string key = {}) {
    using Rec = ZVRecordOf<R, C>;
    static_assert(std::is_base_of_v<C, Rec>);
    ZVFieldSpec<Rec> entry;
    entry.key = key.empty() ? zvJsonKey(name) : std::move(key);
    entry.name = std::move(name);
    entry.codeOnly = detail::isCodeOnlyType<T>();
    if (!entry.codeOnly) {
        entry.read = [member](Rec& r, const ZVJson& v, int depth) {
            T value{};
            if (detail::readValue(v, value, depth)) r.*member = std::move(value);
        };
    }
    entry.write = [member](const Rec& r) -> std::optional<ZVJson> {
        const T& v = r.*member;
        if constexpr (detail::IsOpt<T>::value) {
            if (!v) return std::nullopt;
            return detail::writeValue(*v);
        } else if constexpr (detail::IsSharedPtr<T>::value) {
            if (!v) return std::nullopt;
            return detail::writeValue(v);
        } else {
            return detail::writeValue(v);
        }
    };
    return entry;
}

// A field that the mapping never fills but whose value the dictionary form carries.
template <class R = void, class C, class T, class W>
ZVFieldSpec<ZVRecordOf<R, C>> codeOnlyField(std::string name, T C::*member, W writer) {
    ZVFieldSpec<ZVRecordOf<R, C>> entry;
    entry.key = zvJsonKey(name);
    entry.name = std::move(name);
    entry.codeOnly = true;
    entry.write = [member, writer](const ZVRecordOf<R, C>& r) -> std::optional<ZVJson> { return writer(r.*member); };
    return entry;
}

// A dictionary field: only a JSON object fills it.
template <class R = void, class C>
ZVFieldSpec<ZVRecordOf<R, C>> dictionaryField(std::string name, std::optional<ZVJson> C::*member) {
    auto entry = field<R>(std::move(name), member);
    entry.read = [member](ZVRecordOf<R, C>& r, const ZVJson& v, int) {
        if (v.is_object()) r.*member = v;
    };
    return entry;
}

// A field of any JSON kind, kept as it came (null leaves it absent).
template <class R = void, class C>
ZVFieldSpec<ZVRecordOf<R, C>> anyField(std::string name, std::optional<ZVJson> C::*member) {
    auto entry = field<R>(std::move(name), member);
    entry.read = [member](ZVRecordOf<R, C>& r, const ZVJson& v, int) {
        if (!v.is_null()) r.*member = v;
    };
    return entry;
}

// A field whose filling the record takes over (its own set-value-by-name for that key).
template <class R>
ZVFieldSpec<R> hookedField(std::string name, std::function<void(R&, const ZVJson&)> read,
                           std::function<std::optional<ZVJson>(const R&)> write) {
    ZVFieldSpec<R> entry;
    entry.key = zvJsonKey(name);
    entry.name = std::move(name);
    entry.read = [read](R& r, const ZVJson& v, int) { read(r, v); };
    entry.write = std::move(write);
    return entry;
}

// Fills a record from a JSON object member by member; anything but an object gives the empty record.
template <class R>
R zvRecordFromJson(const ZVJson& object, int depth) {
    R record{};
    if (!object.is_object()) return record;
    const auto& table = R::fieldTable();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const auto* entry = table.byKey(it.key());
        if (!entry || entry->codeOnly || !entry->read) continue;
        entry->read(record, it.value(), depth);
    }
    return record;
}

// The dictionary form: every present field under its JSON key, code-only fields included.
template <class R>
ZVJson zvDictionary(const R& record) {
    ZVJson out = ZVJson::object();
    for (const auto& entry : R::fieldTable().fields()) {
        if (auto v = entry.write(record)) out[entry.key] = std::move(*v);
    }
    return out;
}

// Mapping from and to text.
struct ZVModelMapper {
    // A record from a JSON object text; a text that is no JSON is an error, a JSON value that
    // is no object gives the empty record.
    template <class R>
    static sdk::Result<R, sdk::DecodingError> object(std::string_view text) {
        auto parsed = sdk::json::parse(text);
        if (!parsed) return sdk::failure(parsed.error());
        return zvRecordFromJson<R>(parsed.value());
    }
    template <class R>
    static R fromJson(const ZVJson& value) {
        return zvRecordFromJson<R>(value);
    }
    // A list of records from a JSON list text; a JSON value that is no list gives an empty
    // list, elements that are no objects are skipped.
    template <class R>
    static sdk::Result<std::vector<R>, sdk::DecodingError> list(std::string_view text) {
        auto parsed = sdk::json::parse(text);
        if (!parsed) return sdk::failure(parsed.error());
        return listFromJson<R>(parsed.value());
    }
    template <class R>
    static std::vector<R> listFromJson(const ZVJson& value) {
        std::vector<R> out;
        if (!value.is_array()) return out;
        for (const auto& element : value) {
            if (element.is_object()) out.push_back(zvRecordFromJson<R>(element));
        }
        return out;
    }
    template <class R>
    static ZVJson dictionary(const R& record) {
        return zvDictionary(record);
    }
    template <class R>
    static std::string jsonText(const R& record) {
        return sdk::json::dump(zvDictionary(record));
    }
};

// Releases a chain of records linked through `link` one at a time, so a long chain does not
// recurse once per link on destruction.
template <class R>
void zvReleaseChain(std::shared_ptr<R>& head, std::shared_ptr<R> R::*link) {
    auto next = std::move(head);
    while (next && next.use_count() == 1) {
        auto after = std::move((*next).*link);
        next = std::move(after);
    }
}

}  // namespace Zadovov
