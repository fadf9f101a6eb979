// ZVPaymentLinks.cpp — secure addresses, percent-encoding, amounts in cents and Base64.
#include "features/payments/ZVPaymentLinks.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <openssl/evp.h>

#include <sdk/net/TransportSecurity.h>
#include <sdk/net/URL.h>

namespace Zadovov::payments {

namespace zv_payment_links {
namespace {

// Builds page addresses, converts amounts and encodes Base64. The address builders assemble the
// whole text first and hand it to paymentPageAddress, so the transport rule judges the finished
// address and a refusal comes back as nothing. Amounts are held as whole cents in 64-bit integers:
// centsFromAmountText and centsOf produce them, decimalTextOfCents writes them out.
std::string lower(std::string text) {
    for (auto& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace
}  // namespace zv_payment_links

std::optional<std::string> secureAddress(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto url = sdk::URL::fromString(text);
    // The scheme is folded to lower case first, so "HTTPS" is accepted too.
    if (!url || !url->scheme() || zv_payment_links::lower(*url->scheme()) != "https") return std::nullopt;
    const auto host = url->host();
    if (!host || host->empty()) return std::nullopt;
    return url->absoluteString();
}

std::optional<std::string> checkoutPageAddress(std::string_view text) { return paymentPageAddress(text); }

std::optional<std::string> paymentPageAddress(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto url = sdk::URL::fromString(text);
    if (!url || !sdk::isSecureTransport(*url)) return std::nullopt;
    return url->absoluteString();
}

std::string percentEncoded(std::string_view value) {
    static const sdk::CharacterSet unreserved = sdk::CharacterSet::alphanumerics().inserting("-._~");
    return sdk::addingPercentEncoding(value, unreserved);
}

std::optional<std::string> fillAddressFormat(std::string_view format, const std::vector<std::string>& values) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // Only "%@" is a placeholder; another percent sign, as in "%20", is copied unchanged.
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '@') {
            if (next >= values.size()) return std::nullopt;
            // The loop walks the format and not the output, so a "%@" inside a value is never
            // taken for a placeholder.
            out += percentEncoded(values[next++]);
            ++i;
            continue;
        }
        out += format[i];
    }
    if (next != values.size()) return std::nullopt;
    return paymentPageAddress(out);
}

std::optional<std::string> billPaymentAddress(std::string_view base, std::int64_t installmentNumber) {
    std::string address(base);
    while (!address.empty() && address.back() == '/') address.pop_back();
    // Trailing slashes are gone by now, so a base ending in none, one or several still joins with
    // a single slash.
    address += "/mp/index.php/pagar?factura=" + std::to_string(installmentNumber);
    return paymentPageAddress(address);
}

std::optional<std::int64_t> centsFromAmountText(std::string_view text) {
    const auto point = text.find('.');
    // Without a point, find returns npos and substr then takes the whole text.
    const auto whole = text.substr(0, point);
    const auto fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // Fifteen digits times 100 make at most 17 digits, which fit in the 64-bit integer, so the
    // sums below cannot overflow.
    if (whole.empty() || whole.size() > 15) return std::nullopt;
    if (point != std::string_view::npos && (fraction.empty() || fraction.size() > 2)) return std::nullopt;
    auto digits = [](std::string_view part) {
        for (char c : part)
            if (c < '0' || c > '9') return false;
        return true;
    };
    if (!digits(whole) || !digits(fraction)) return std::nullopt;
    std::int64_t cents = 0;
    for (char c : whole) cents = cents * 10 + (c - '0');
    cents *= 100;
    // The first fraction digit counts tens of cents: "7.5" gives 700 + 50 = 750, while "7.05"
    // gives 700 + 0 + 5 = 705.
    if (fraction.size() >= 1) cents += (fraction[0] - '0') * 10;
    if (fraction.size() == 2) cents += fraction[1] - '0';
    return cents;
}

std::int64_t centsOf(double amount) {
    if (!std::isfinite(amount)) return 0;
    const double scaled = std::round(amount * 100.0);
    // Below 2^53, about 9.007e15, so a double holds each whole number of cents in range exactly.
    // Beyond it the result is 0, which a caller cannot tell from a zero amount.
    constexpr double limit = 9.0e15;
    if (scaled > limit || scaled < -limit) return 0;
    return static_cast<std::int64_t>(scaled);
}

std::string decimalTextOfCents(std::int64_t cents) {
    const bool negative = cents < 0;
    // Negating as unsigned also works for the smallest 64-bit value, whose magnitude has no signed
    // counterpart.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string out = (negative ? "-" : "") + std::to_string(magnitude / 100) + ".";
    const auto rest = magnitude % 100;
    if (rest == 0) return out + "0";
    if (rest % 10 == 0) return out + std::to_string(rest / 10);
    // A single-digit rest needs its zero: 1205 cents give "12.05", not "12.5".
    return out + (rest < 10 ? "0" : "") + std::to_string(rest);
}

std::string decimalText(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminator, so the text ends at result.ptr.
    std::string out(buffer, result.ptr);
    // 1500 comes out as "1500" and gets ".0"; a text with an exponent is left alone.
    if (out.find_first_of(".e") == std::string::npos) out += ".0";
    return out;
}

std::string base64(std::string_view bytes) {
    // Four characters for each started group of three bytes: 4 bytes take 8 characters.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    // EVP_EncodeBlock adds a zero byte after the text; it lands on the string's own terminator, so
    // the size leaves it out.
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return out;
}

}  // namespace Zadovov::payments
