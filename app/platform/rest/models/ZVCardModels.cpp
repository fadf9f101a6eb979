// ZVCardModels.cpp — the field tables of the card records.
#include "platform/rest/models/ZVCardModels.h"

// Builds the four card tables with macros: ZV_TABLE writes a whole fieldTable() body around the
// fields listed in it. Each table is built on the first call and then reused. The country is the
// one field that does not use F; its two hooks translate between text and ZVCountryType.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)
#define ZV_TABLE(R, ...)                                        \
    const ZVFieldTable<R>& R::fieldTable() {                    \
        using Self = R;                                         \
        static const ZVFieldTable<Self> table{__VA_ARGS__};     \
        return table;                                           \
    }
// Works only inside ZV_TABLE, which defines Self as the record's type.
#define F(name) ZV_FIELD(Self, name)

namespace Zadovov {

namespace {

// "country" takes a country's raw value; a value that names none leaves the field as it was.
ZVFieldSpec<ZVModelCardDetails> countryField() {
    return hookedField<ZVModelCardDetails>(
        "country",
        [](ZVModelCardDetails& details, const ZVJson& value) {
            // A null or a number is ignored too, so it does not clear a country set earlier.
            if (!value.is_string()) return;
            if (auto country = countryType::fromRawValue(value.get<std::string>())) details.country = *country;
        },
        [](const ZVModelCardDetails& details) -> std::optional<ZVJson> {
            // No country gives no value at all, not an empty text.
            if (!details.country) return std::nullopt;
            return ZVJson(std::string(countryType::rawValue(*details.country)));
        });
}

}  // namespace

ZV_TABLE(ZVModelCardMedia, F(id), F(card_id), F(name), F(principal))
ZV_TABLE(ZVModelCardDetails, F(id), F(title), F(type), F(icon), F(available_at), F(_description), F(summary), F(imageUrl),
         F(medias), F(link), F(width), F(height), F(embed_url), countryField(), F(fakeImage))
ZV_TABLE(ZVModelCard, F(id), F(card_id), F(created_at), F(updated_at), F(available_at), F(card))
ZV_TABLE(ZVModelCardRequest, F(pageOffset), F(pageLength))

}  // namespace Zadovov
