// PhoneNumberUtility.h — parsing, validating and formatting telephone numbers per region.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Result.h>

namespace sdk::phonenumber {

struct PhoneNumber {
    int countryCode = 0;
    std::uint64_t nationalNumber = 0;
    std::string extension;
    int numberOfLeadingZeros = 0;  // significant zeros before the national number (Italy)
    bool operator==(const PhoneNumber&) const = default;
};

enum class PhoneNumberFormat { e164, international, national, rfc3966 };

enum class PhoneNumberType {
    fixedLine, mobile, fixedLineOrMobile, tollFree, premiumRate, sharedCost, voip, personalNumber, pager, uan,
    voicemail, unknown,
};

struct PhoneNumberError {
    enum class Kind { invalidCountryCode, notANumber, tooShortAfterIdd, tooShortNationalNumber, tooLong };
    Kind kind = Kind::notANumber;
    std::string message;
    bool operator==(const PhoneNumberError&) const = default;
};

class PhoneNumberUtility {
public:
    // `defaultRegion` is a two-letter region ("CL", "MX") used when the text has no "+"
    // country code; empty or unknown regions accept only international texts.
    static Result<PhoneNumber, PhoneNumberError> parse(std::string_view text, std::string_view defaultRegion = {});
    static std::string format(const PhoneNumber& number, PhoneNumberFormat format);
    static bool isValid(const PhoneNumber& number);
    static bool isPossible(const PhoneNumber& number);
    static PhoneNumberType type(const PhoneNumber& number);
    // The region of a valid number ("PE"); nothing when no single region matches.
    static std::optional<std::string> regionCode(const PhoneNumber& number);
    // The calling code of a region (56 for "CL"); 0 for an unknown one.
    static int countryCode(std::string_view forRegion);
    // Formats partial input as the user types it.
    static std::string formatAsYouType(std::string_view digits, std::string_view region);
};

}  // namespace sdk::phonenumber
