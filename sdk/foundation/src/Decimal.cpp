// Decimal.cpp — parsing, normalising and writing base-10 numbers.
#include <sdk/foundation/Decimal.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <sdk/foundation/JSON.h>

namespace sdk {

// Numbers are held as a digit string without a point, a power of ten and a sign, so 1.20 is the
// digits 12 with exponent -1. The factories build that form and finish in normalize(), which
// strips zeros at both ends and raises the exponent for each one dropped at the back. Zero in any
// spelling, "-0.00" included, becomes no digits, exponent 0 and no minus sign. Doubles go in
// through text and come out through description().
void Decimal::normalize() {
    std::size_t lead = digits_.find_first_not_of('0');
    if (lead == std::string::npos) {
        digits_.clear();
        exponent_ = 0;
        negative_ = false;
        return;
    }
    digits_.erase(0, lead);
    while (!digits_.empty() && digits_.back() == '0') {
        digits_.pop_back();
        ++exponent_;
    }
}

std::optional<Decimal> Decimal::fromString(std::string_view text) {
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        d.negative_ = text[i] == '-';
        ++i;
    }
    // Digits may stand on either side of the point, so "5." and ".5" parse, while "." or a lone
    // sign fails.
    bool anyDigit = false;
    int fraction = 0;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            d.digits_.push_back(c);
            anyDigit = true;
            if (inFraction) ++fraction;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
        } else {
            // A second point also ends the mantissa; the exponent check below then rejects it, as
            // in "1.2.3".
            break;
        }
    }
    if (!anyDigit) return std::nullopt;
    long exponent = 0;
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        if (i >= text.size()) return std::nullopt;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            exponent = exponent * 10 + (text[i] - '0');
            // Checked after each digit, so a long run of digits can't overflow the accumulator.
            if (exponent > 100000) return std::nullopt;
        }
        if (negativeExponent) exponent = -exponent;
    }
    // "1.25e3" has digits 125 and two fraction digits, giving exponent 3 - 2 = 1, which is 1250.
    d.exponent_ = static_cast<int>(exponent) - fraction;
    d.normalize();
    return d;
}

Decimal Decimal::fromInteger(std::int64_t value) {
    Decimal d;
    if (value < 0) {
        d.negative_ = true;
        // The magnitude of the smallest value does not fit a signed integer.
        d.digits_ = std::to_string(static_cast<std::uint64_t>(-(value + 1)) + 1);
    } else {
        d.digits_ = std::to_string(value);
    }
    d.normalize();
    return d;
}

Decimal Decimal::fromUnsigned(std::uint64_t value) {
    Decimal d;
    d.digits_ = std::to_string(value);
    d.normalize();
    return d;
}

std::optional<Decimal> Decimal::fromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // so 0.1 becomes exactly one tenth rather than its long binary expansion.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    if (result.ec != std::errc()) return std::nullopt;
    return fromString(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

std::string Decimal::description() const {
    if (digits_.empty()) return "0";
    std::string out = negative_ ? "-" : "";
    const int length = static_cast<int>(digits_.size());
    if (exponent_ >= 0) {
        out += digits_;
        out.append(static_cast<std::size_t>(exponent_), '0');
    } else if (-exponent_ >= length) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent_ - length), '0');
        out += digits_;
    } else {
        // The point falls inside the digits: 125 with exponent -2 splits after 3 - 2 = 1 digit,
        // giving 1.25.
        out += digits_.substr(0, static_cast<std::size_t>(length + exponent_));
        out += ".";
        out += digits_.substr(static_cast<std::size_t>(length + exponent_));
    }
    return out;
}

double Decimal::doubleValue() const {
    return std::strtod(description().c_str(), nullptr);
}

void from_json(const nlohmann::json& value, Decimal& out) {
    json::detail::checkNumber(value);
    // Tested first because is_number_integer() is also true for unsigned values, and those above
    // the signed maximum would not fit std::int64_t.
    if (value.is_number_unsigned()) {
        out = Decimal::fromUnsigned(value.get<std::uint64_t>());
    } else if (value.is_number_integer()) {
        out = Decimal::fromInteger(value.get<std::int64_t>());
    } else {
        auto d = Decimal::fromDouble(value.get<double>());
        if (!d) {
            // This call must not return, since d is dereferenced right after.
            json::detail::fail(DecodingError::Kind::dataCorrupted, {}, "The number is not a finite decimal.");
        }
        out = *d;
    }
}

}  // namespace sdk
