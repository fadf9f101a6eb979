// PhoneNumberUtility.cpp — the telephone-number utility over libphonenumber.
#include <sdk/phonenumber/PhoneNumberUtility.h>

#include <phonenumbers/asyoutypeformatter.h>
#include <phonenumbers/logger.h>
#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

#include <memory>

namespace sdk::phonenumber {
namespace {

using i18n::phonenumbers::PhoneNumberUtil;
using LibNumber = i18n::phonenumbers::PhoneNumber;

// Each library call in this code goes through here, so the logger swap happens before the first
// parse or format. The function-local static runs the lambda once, even when several threads make
// the first call together, and later calls only return the stored pointer.
PhoneNumberUtil& util() {
    static PhoneNumberUtil* instance = [] {
        // The library's own diagnostics are not the application's output.
        PhoneNumberUtil::GetInstance()->SetLogger(new i18n::phonenumbers::NullLogger());
        return PhoneNumberUtil::GetInstance();
    }();
    return *instance;
}

// The extension and the zeros are set only when there is something to carry, so a number without
// them has those protobuf fields absent rather than present and empty.
LibNumber toLib(const PhoneNumber& n) {
    LibNumber out;
    out.set_country_code(n.countryCode);
    out.set_national_number(n.nationalNumber);
    if (!n.extension.empty()) out.set_extension(n.extension);
    // An integer national number can't hold zeros in front: Italian 02 1234567 is kept as 21234567
    // with a count of 1. The library needs the flag as well as the count to write the zeros back.
    if (n.numberOfLeadingZeros > 0) {
        out.set_italian_leading_zero(true);
        out.set_number_of_leading_zeros(n.numberOfLeadingZeros);
    }
    return out;
}

}  // namespace

// Failures come back as values with fixed messages; nothing is thrown for a bad number.
Result<PhoneNumber, PhoneNumberError> PhoneNumberUtility::parse(std::string_view text, std::string_view defaultRegion) {
    using K = PhoneNumberError::Kind;
    // The limit counts bytes, not digits: 250 bytes still go to the library, 251 are refused
    // before any copy is made.
    if (text.size() > 250) return failure(PhoneNumberError{K::tooLong, "The string supplied is too long to be a phone number."});
    LibNumber number;
    // "ZZ" is libphonenumber's unknown region. With it only texts carrying their own "+" country
    // code parse, and a bare "61234567" ends as invalidCountryCode.
    std::string region = defaultRegion.empty() ? std::string("ZZ") : std::string(defaultRegion);
    auto error = util().Parse(std::string(text), region, &number);
    switch (error) {
        case PhoneNumberUtil::NO_PARSING_ERROR: break;
        case PhoneNumberUtil::INVALID_COUNTRY_CODE_ERROR:
            return failure(PhoneNumberError{K::invalidCountryCode, "Invalid country calling code"});
        case PhoneNumberUtil::TOO_SHORT_AFTER_IDD:
            return failure(PhoneNumberError{K::tooShortAfterIdd, "Phone number too short after IDD"});
        case PhoneNumberUtil::TOO_SHORT_NSN:
            return failure(PhoneNumberError{K::tooShortNationalNumber, "The string supplied is too short to be a phone number."});
        case PhoneNumberUtil::TOO_LONG_NSN:
            return failure(PhoneNumberError{K::tooLong, "The string supplied is too long to be a phone number."});
        // Takes NOT_A_NUMBER and any error code without a case above.
        default:
            return failure(PhoneNumberError{K::notANumber, "The string supplied did not seem to be a phone number."});
    }
    PhoneNumber out;
    out.countryCode = number.country_code();
    out.nationalNumber = number.national_number();
    out.extension = number.has_extension() ? number.extension() : std::string();
    // The flag is tested first because the library's zero count defaults to 1 when unset; reading
    // it alone would give each ordinary number a leading zero.
    out.numberOfLeadingZeros = number.italian_leading_zero() ? number.number_of_leading_zeros() : 0;
    return out;
}

std::string PhoneNumberUtility::format(const PhoneNumber& number, PhoneNumberFormat format) {
    // The starting value keeps `f` defined even for an enum value outside the four cases.
    PhoneNumberUtil::PhoneNumberFormat f = PhoneNumberUtil::E164;
    switch (format) {
        case PhoneNumberFormat::e164: f = PhoneNumberUtil::E164; break;
        case PhoneNumberFormat::international: f = PhoneNumberUtil::INTERNATIONAL; break;
        case PhoneNumberFormat::national: f = PhoneNumberUtil::NATIONAL; break;
        case PhoneNumberFormat::rfc3966: f = PhoneNumberUtil::RFC3966; break;
    }
    std::string out;
    // Formatting doesn't check validity, so a number that fails isValid still yields text.
    util().Format(toLib(number), f, &out);
    return out;
}

bool PhoneNumberUtility::isValid(const PhoneNumber& number) { return util().IsValidNumber(toLib(number)); }
// The weaker test: it looks at the length for the country code, while isValid also matches the
// number against the region's patterns.
bool PhoneNumberUtility::isPossible(const PhoneNumber& number) { return util().IsPossibleNumber(toLib(number)); }

PhoneNumberType PhoneNumberUtility::type(const PhoneNumber& number) {
    switch (util().GetNumberType(toLib(number))) {
        case PhoneNumberUtil::FIXED_LINE: return PhoneNumberType::fixedLine;
        case PhoneNumberUtil::MOBILE: return PhoneNumberType::mobile;
        case PhoneNumberUtil::FIXED_LINE_OR_MOBILE: return PhoneNumberType::fixedLineOrMobile;
        case PhoneNumberUtil::TOLL_FREE: return PhoneNumberType::tollFree;
        case PhoneNumberUtil::PREMIUM_RATE: return PhoneNumberType::premiumRate;
        case PhoneNumberUtil::SHARED_COST: return PhoneNumberType::sharedCost;
        case PhoneNumberUtil::VOIP: return PhoneNumberType::voip;
        case PhoneNumberUtil::PERSONAL_NUMBER: return PhoneNumberType::personalNumber;
        case PhoneNumberUtil::PAGER: return PhoneNumberType::pager;
        case PhoneNumberUtil::UAN: return PhoneNumberType::uan;
        case PhoneNumberUtil::VOICEMAIL: return PhoneNumberType::voicemail;
        // Also the answer for a number that fits no known pattern.
        default: return PhoneNumberType::unknown;
    }
}

std::optional<std::string> PhoneNumberUtility::regionCode(const PhoneNumber& number) {
    std::string region;
    util().GetRegionCodeForNumber(toLib(number), &region);
    // "001" is the library's code for non-geographic calling codes such as +800. Like "ZZ" it
    // names no single region, so both become nothing.
    if (region.empty() || region == "ZZ" || region == "001") return std::nullopt;
    return region;
}

int PhoneNumberUtility::countryCode(std::string_view forRegion) { return util().GetCountryCodeForRegion(std::string(forRegion)); }

std::string PhoneNumberUtility::formatAsYouType(std::string_view digits, std::string_view region) {
    // The library hands over ownership of the formatter, and it remembers the digits fed to it. A
    // new one per call means the caller passes the whole input each time, not just the newest
    // digit.
    std::unique_ptr<i18n::phonenumbers::AsYouTypeFormatter> formatter(util().GetAsYouTypeFormatter(std::string(region)));
    std::string out;
    // Each InputDigit rewrites `out` with the full text so far, so the last call leaves the answer
    // and empty input gives an empty string. The cast stops bytes from 0x80 up being sign-extended
    // into huge code points.
    for (char c : digits) formatter->InputDigit(static_cast<unsigned char>(c), &out);
    return out;
}

}  // namespace sdk::phonenumber
