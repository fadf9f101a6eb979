// AttributeValue.cpp — reads, comparison and text of stored attribute values.
#include <sdk/data/AttributeValue.h>

#include <cmath>
#include <cstdio>

namespace sdk {

// Reads a stored value as a date, an integer, a double, a bool or text, and compares two values.
// The numeric readers convert between boolean, integer and real and give nullopt for other kinds,
// so text is never parsed as a number. Equality and ordering build on those readers: numbers
// compare by value across kinds, while the remaining kinds match only their own.
std::optional<Date> AttributeValue::date() const {
    if (const Date* d = std::get_if<Date>(&v_)) return *d;
    return std::nullopt;
}

std::optional<std::int64_t> AttributeValue::integerValue() const {
    switch (kind()) {
        case Kind::boolean: return std::get<bool>(v_) ? 1 : 0;
        case Kind::integer: return std::get<std::int64_t>(v_);
        case Kind::real: {
            double d = std::get<double>(v_);
            // Casting a double outside the int64 range is undefined, and that range ends near
            // 9.223e18, so NaN, infinities and magnitudes from 9.2e18 up give nullopt. The rest
            // lose their fraction toward zero: -2.7 gives -2.
            if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return std::nullopt;
            return static_cast<std::int64_t>(d);
        }
        default: return std::nullopt;
    }
}

std::optional<double> AttributeValue::doubleValue() const {
    switch (kind()) {
        case Kind::boolean: return std::get<bool>(v_) ? 1.0 : 0.0;
        case Kind::integer: return static_cast<double>(std::get<std::int64_t>(v_));
        case Kind::real: return std::get<double>(v_);
        default: return std::nullopt;
    }
}

std::optional<bool> AttributeValue::boolValue() const {
    switch (kind()) {
        case Kind::boolean: return std::get<bool>(v_);
        case Kind::integer: return std::get<std::int64_t>(v_) != 0;
        // Any nonzero real is true, so 0.5 reads as true here although integerValue() gives 0 for
        // it.
        case Kind::real: return std::get<double>(v_) != 0.0;
        default: return std::nullopt;
    }
}

std::string AttributeValue::description() const {
    switch (kind()) {
        case Kind::nil: return {};
        case Kind::boolean: return std::get<bool>(v_) ? "1" : "0";
        case Kind::integer: return std::to_string(std::get<std::int64_t>(v_));
        case Kind::real: {
            char buf[64];
            // Seventeen significant digits let the text be read back as the same double; 0.1 comes
            // out as 0.10000000000000001.
            std::snprintf(buf, sizeof buf, "%.17g", std::get<double>(v_));
            return buf;
        }
        case Kind::string: return std::get<std::string>(v_);
        case Kind::date: {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.3f", std::get<Date>(v_).timeIntervalSince1970);
            return buf;
        }
        case Kind::data: return std::string(std::get<Data>(v_).begin(), std::get<Data>(v_).end());
    }
    return {};
}

bool AttributeValue::operator==(const AttributeValue& other) const {
    if (isNumber() && other.isNumber()) {
        // Without a real on either side the comparison stays in integers, because doubles would
        // make 9007199254740992 and 9007199254740993 equal.
        if (kind() != Kind::real && other.kind() != Kind::real) return *integerValue() == *other.integerValue();
        return *doubleValue() == *other.doubleValue();
    }
    return v_ == other.v_;
}

namespace {
// The three numeric kinds share a rank so that compare() orders them by value; the other ranks
// give nothing, numbers, text, dates, bytes.
int rank(AttributeValue::Kind k) {
    switch (k) {
        case AttributeValue::Kind::nil: return 0;
        case AttributeValue::Kind::boolean:
        case AttributeValue::Kind::integer:
        case AttributeValue::Kind::real: return 1;
        case AttributeValue::Kind::string: return 2;
        case AttributeValue::Kind::date: return 3;
        case AttributeValue::Kind::data: return 4;
    }
    return 5;
}
}  // namespace

std::strong_ordering AttributeValue::compare(const AttributeValue& a, const AttributeValue& b) {
    int ra = rank(a.kind()), rb = rank(b.kind());
    // Past this point both sides have the same rank, which is what lets the cases below
    // dereference their optionals and pointers unchecked.
    if (ra != rb) return ra <=> rb;
    switch (ra) {
        case 0: return std::strong_ordering::equal;
        case 1: {
            if (a.kind() != Kind::real && b.kind() != Kind::real) return *a.integerValue() <=> *b.integerValue();
            double x = *a.doubleValue(), y = *b.doubleValue();
            if (x < y) return std::strong_ordering::less;
            if (x > y) return std::strong_ordering::greater;
            return std::strong_ordering::equal;
        }
        case 2: {
            int c = a.string()->compare(*b.string());
            return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
        }
        case 3: {
            double x = a.date()->timeIntervalSince1970, y = b.date()->timeIntervalSince1970;
            return x < y ? std::strong_ordering::less : x > y ? std::strong_ordering::greater : std::strong_ordering::equal;
        }
        default: return *a.data() <=> *b.data();
    }
}

}  // namespace sdk
