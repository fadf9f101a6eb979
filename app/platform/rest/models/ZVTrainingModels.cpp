// ZVTrainingModels.cpp — the training records and the signature of the sign-on request.
#include "platform/rest/models/ZVTrainingModels.h"

#include <openssl/sha.h>

#include <sdk/foundation/UTF8.h>

#include "platform/rest/clients/ZVRestSettings.h"

// Prepares the consultant data and the signed sign-on request, and defines the field tables of the
// training records. A ZVModelUserData is built first and passed to the request, whose constructor
// picks a secret by environment, signs the address, identifier and secret, and stores the data as
// a JSON dictionary. Both constructors read ZVRestSettings, so the settings must be available
// before either record is made.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)
#define ZV_TABLE(R, ...)                                        \
    const ZVFieldTable<R>& R::fieldTable() {                    \
        using Self = R;                                         \
        static const ZVFieldTable<Self> table{__VA_ARGS__};     \
        return table;                                           \
    }
#define F(name) ZV_FIELD(Self, name)

namespace Zadovov {

namespace {
// UTF-16 little-endian bytes of a UTF-8 text (invalid bytes become U+FFFD).
std::string utf16LittleEndian(const std::string& text) {
    // Each pass reads the lead byte to choose a length of one to four, joins the payload bits and
    // writes the units low byte first. "é" is C3 A9, which gives 0xE9 and the bytes E9 00.
    std::string out;
    auto put = [&](std::uint32_t unit) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>((unit >> 8) & 0xFF));
    };
    std::size_t i = 0;
    while (i < text.size()) {
        // Must be unsigned: where char is signed, a byte from 0x80 up would turn negative and fail
        // the shift tests below.
        const auto c = static_cast<unsigned char>(text[i]);
        // Stands when no branch matches, as for a stray continuation byte or a sequence cut off by
        // the end of the text. The length of 1 then moves on by that one byte, so the loop still
        // ends.
        std::uint32_t cp = 0xFFFD;
        std::size_t len = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < text.size()) {
            cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            len = 2;
        } else if ((c >> 4) == 0xE && i + 2 < text.size()) {
            cp = ((c & 0x0F) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                 (static_cast<unsigned char>(text[i + 2]) & 0x3F);
            len = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < text.size()) {
            cp = ((c & 0x07) << 18) | ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 12) |
                 ((static_cast<unsigned char>(text[i + 2]) & 0x3F) << 6) |
                 (static_cast<unsigned char>(text[i + 3]) & 0x3F);
            len = 4;
        }
        // Code points past 16 bits need a surrogate pair: U+1F600 leaves 0xF600, whose upper bits
        // 0x3D give D83D and lower bits 0x200 give DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
        i += len;
    }
    return out;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        // Skips the empty pieces made by leading, trailing or repeated spaces, so "Ana  Lee "
        // gives "Ana" and "Lee".
        if (end > start) out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}
}  // namespace

ZVModelUserData::ZVModelUserData() : password(ZVRestSettings::secret(kZVTrainingPasswordKey).value_or("")) {}

ZVModelUserData::ZVModelUserData(const std::string& fullName, const std::string& mail, const std::string& loginText,
                                 const std::string& identifier, const std::string& unitL4)
    : ZVModelUserData() {
    const auto pieces = words(fullName);
    // front() and back() need a non-empty list. "Ana Maria Lee" gives "Ana" and "Lee" without the
    // middle word, and a single word fills both names.
    if (!pieces.empty()) {
        name = pieces.front();
        lastName = pieces.back();
    }
    email = mail.empty() ? "-" : mail;
    login = loginText;
    clientUniqueIdentifier = identifier;
    // An empty unit leaves the member absent instead of present with empty text.
    if (!unitL4.empty()) businessUnitL4 = unitL4;
}

ZV_TABLE(ZVModelUserData, F(name), F(lastName), F(email), F(login), F(clientUniqueIdentifier), F(password),
         F(occupationArea), F(businessUnitL1), F(businessUnitL2), F(businessUnitL3),
         anyField<Self>("businessUnitL4", &Self::businessUnitL4))

std::string ZVModelMalaysiaTrainingRequest::signature(const std::string& ip, const std::string& identifier,
                                                      const std::string& secret) {
    // The parts are joined in this order with no separator; another order or encoding gives a
    // different signature.
    const auto bytes = utf16LittleEndian(ip + identifier + secret);
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    // The view carries an explicit length because a digest may contain zero bytes. Its 32 bytes
    // become 44 Base64 characters.
    return sdk::json::base64Encode(std::string_view(reinterpret_cast<const char*>(digest), sizeof digest));
}

ZVModelMalaysiaTrainingRequest::ZVModelMalaysiaTrainingRequest(const std::string& identifier,
                                                               const ZVModelUserData& data) {
    const auto environment = ZVRestSettings::infoString("ENVIRONMENT");
    // PRD and STG share the production secret; any other value selects the debug one.
    const bool production = environment == "PRD" || environment == "STG";
    const auto secret =
        ZVRestSettings::secret(production ? kZVTrainingSecretProductionKey : kZVTrainingSecretDebugKey).value_or("");
    // clientIP already has its default here, so the hash covers the value the record carries.
    // Changing clientIP or userIdentifier afterwards leaves hashData out of step.
    hashData = signature(clientIP, identifier, secret);
    userIdentifier = identifier;
    genericData = zvDictionary(data);
}

// Member spelling becomes the field name, so Status, Url and page_size in the tables below must
// keep their case and underscores.
ZV_TABLE(ZVModelMalaysiaTrainingRequest, F(hashData), F(clientIP), F(userIdentifier),
         dictionaryField<Self>("genericData", &Self::genericData))
ZV_TABLE(ZVModelMalaysiaTrainingResponse, F(Status), F(Token), F(Url), F(Message))
ZV_TABLE(ZVModelTrainingEventsRequest, F(page), F(page_size))
ZV_TABLE(ZVModelTrainingEventsData, F(title), F(date), F(image), F(url))
ZV_TABLE(ZVModelTrainingEventsResponse, F(data))

}  // namespace Zadovov
