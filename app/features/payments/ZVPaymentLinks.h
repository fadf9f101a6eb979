// ZVPaymentLinks.h — the addresses and amounts the payment screens build: https-only addresses,
// values percent-encoded into address formats, amounts in cents, the default decimal text of an
// amount and the Base64 of the checkout metadata.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zadovov::payments {

// The address when it reads as an https URL with a host; nothing otherwise.
std::optional<std::string> secureAddress(std::string_view text);
// The address of a payment page (the hosted checkout, a bill's payment page and ticket, the card
// payment): an https address with a host, or a plain http one the run's settings allow (a local
// back end: sdk/net/TransportSecurity.h); nothing otherwise.
std::optional<std::string> paymentPageAddress(std::string_view text);
// The hosted checkout page's address, by the rule of every payment page.
std::optional<std::string> checkoutPageAddress(std::string_view text);

// Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as %XX, so a value
// never adds a separator of its own ("+", "/", "=", "&", "?", "@" included).
std::string percentEncoded(std::string_view value);

// The format with each "%@" replaced, in order, by the percent-encoded value; the format's own
// separators stay as they are. Nothing when the number of "%@" is not the number of values, or
// when the result is no payment page's address.
std::optional<std::string> fillAddressFormat(std::string_view format, const std::vector<std::string>& values);

// The web payment page of a bill: the base followed by "/mp/index.php/pagar?factura=" and the
// number; nothing when that is no payment page's address.
std::optional<std::string> billPaymentAddress(std::string_view base, std::int64_t installmentNumber);

// An amount typed by the consultant, in cents: digits, then optionally a point and one or two
// digits; nothing for anything else (a sign, an exponent, a comma, blanks, NaN, infinity, more
// than two fraction digits, an amount too large to hold).
std::optional<std::int64_t> centsFromAmountText(std::string_view text);
// An amount of the back end, rounded to cents (0 for a value that is not finite).
std::int64_t centsOf(double amount);
// Cents as the default decimal text of an amount: always a fraction part, no grouping
// (150000 → "1500.0", 9950 → "99.5", 1234 → "12.34").
std::string decimalTextOfCents(std::int64_t cents);
// The default decimal text of a double: "1500.0", "99.5".
std::string decimalText(double value);

// Standard Base64 with padding and no line breaks.
std::string base64(std::string_view bytes);

}  // namespace Zadovov::payments
