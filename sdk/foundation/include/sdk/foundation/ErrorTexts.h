// ErrorTexts.h — what the system says of its own errors, in the application's language.
#pragma once

#include <string>

namespace sdk {

// The user-facing texts of the system's errors: the URL loading errors, the reason phrases of HTTP
// statuses and the data-reading errors. Each comes in the first language the application is shown
// in that the system speaks, as the phone words them; in English when it speaks none of them, or
// when the device names no preferred language at all.
struct ErrorTexts {
    // The description of a URL loading error (a code of `URLError`); `host` is the server the
    // untrusted-certificate text names.
    static std::string urlErrorDescription(long code, const std::string& host = {});
    static constexpr long resourceUnavailable = -1008;  // URL loading codes `URLError` leaves out
    static constexpr long zeroByteResource = -1014;
    // The reason phrase of an HTTP status ("not found" for 404), lower case as the system has it.
    static std::string reasonPhrase(int statusCode);
    // The description of data that could not be read: `missing` when what was looked for is not
    // there, else when it is not in the form expected.
    static std::string readingErrorDescription(bool missing);
    // The description of a file that could not be written because the device has no space left;
    // `fileName` is the file's own name, without its folder.
    static std::string outOfSpaceDescription(const std::string& fileName);
    // The language the texts are in now ("en", "es", "pt").
    static std::string language();
};

}  // namespace sdk
