// ZVPersonCellViewModel.cpp — texts, colour and initials of a group member's row.
#include "features/team/group/ZVPersonCellViewModel.h"

#include <cstdio>
#include <limits>

#include <unicode/unistr.h>

#include "features/team/ZVTeamText.h"
#include "platform/rest/models/ZVSellerTelephone.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/DateHelper.h"

namespace Zadovov {

namespace zv_person_cell_view_model {
namespace {

// Converts a group member from the GraphQL answer into a ZVUser and derives from such a user the
// texts and colour of its row. Conversion turns empty strings into absent values, and the row
// methods choose their fallbacks by that absence. A member whose id is not a plain decimal code is
// refused, since the code identifies a user elsewhere, as in the search for an existing cell view
// model.
std::optional<std::int64_t> consultantCode(const std::string& text) {
    // Nineteen digits are at most 9999999999999999999, which fits in 64 unsigned bits, so the loop
    // cannot wrap. The check after it then refuses values from 9223372036854775808 up.
    if (text.empty() || text.size() > 19) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

}  // namespace
}  // namespace zv_person_cell_view_model

std::optional<ZVUser> userFromGraphQLSeller(const GraphQLGroupMember& member) {
    const auto code = zv_person_cell_view_model::consultantCode(member.id);
    if (!code) return std::nullopt;
    ZVUser user;
    user.code = *code;
    user.name = member.name;
    if (!member.origin.empty()) user.origin = member.origin;
    // A role code that is no decimal number reads as 0: every row has one.
    user.roleCode = ZVNumber(static_cast<long long>(zvDecimalInteger(member.roleCode).value_or(0)));
    if (!member.roleName.empty()) user.roleName = member.roleName;
    // The situation text is stored as the colour; statusColorHex compares it with "RED" and
    // "GREEN", in capitals.
    if (!member.situation.empty()) user.color = member.situation;
    if (!member.birthday.empty()) user.birthday = toDate(member.birthday);
    // The text message to selected members goes to each one's first telephone.
    if (!member.telephones.empty()) {
        std::vector<ZVDolmModelTelephone> telephones;
        for (const auto& telephone : member.telephones) telephones.push_back(ZVDolmModelTelephone::withTelephone(telephone));
        user.telephones = std::move(telephones);
    }
    return user;
}

std::string ZVPersonCellViewModel::levelText() const {
    const auto title = teamText("my_group.level");
    if (user.roleName && !user.roleName->empty()) return title + ": " + *user.roleName;
    return title + ": -";
}

std::optional<std::string> ZVPersonCellViewModel::originText() const {
    if (!user.origin) return std::nullopt;
    return teamFormat("my_group.origin", *user.origin);
}

// Inactive cycles take precedence over the colour text: 0 is green, 2 yellow, 4 red, and a
// negative count also ends up red. Without cycles, a text other than the two known ones gives
// yellow, and no text gives no colour.
std::optional<std::string> ZVPersonCellViewModel::statusColorHex() const {
    if (user.inactiveCycles) {
        const auto cycles = user.inactiveCycles->int64Value();
        if (cycles == 0) return std::string(green);
        if (cycles >= 1 && cycles <= 3) return std::string(yellow);
        return std::string(red);
    }
    if (!user.color) return std::nullopt;
    if (*user.color == "RED") return std::string(red);
    if (*user.color == "GREEN") return std::string(green);
    return std::string(yellow);
}

std::optional<sdk::Color> ZVPersonCellViewModel::statusColor() const {
    const auto hex = statusColorHex();
    if (!hex) return std::nullopt;
    return sdk::Color::hex(*hex);
}

// Capitalises words split at the space character and keeps the spaces as they are: "MARIA  da
// SILVA" becomes "Maria  Da Silva", but "ana-maria" becomes "Ana-maria". Splitting by bytes cannot
// cut a UTF-8 character, whose further bytes are 0x80 or more.
std::string ZVPersonCellViewModel::capitalizedWords(const std::string& text) {
    std::string out;
    std::string word;
    auto flush = [&] {
        if (word.empty()) return;
        auto unicode = icu::UnicodeString::fromUTF8(word);
        unicode.toLower();
        const auto first = unicode.char32At(0);
        // Measured after lower-casing, which can change lengths; a first character stored as a
        // surrogate pair counts as 2 units and is not split.
        const auto length = U16_LENGTH(first);
        icu::UnicodeString head(unicode, 0, length);
        head.toUpper();
        icu::UnicodeString rest(unicode, length);
        std::string converted;
        (head + rest).toUTF8String(converted);
        out += converted;
        word.clear();
    };
    for (char c : text) {
        if (c == ' ') {
            flush();
            out += ' ';
        } else {
            word += c;
        }
    }
    // The last word has no space after it to trigger the flush, so without this call it would be
    // lost.
    flush();
    return out;
}

}  // namespace Zadovov
