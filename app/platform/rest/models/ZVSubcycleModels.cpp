// ZVSubcycleModels.cpp — field tables of the subcycle and token records.
#include "platform/rest/models/ZVSubcycleModels.h"

// Defines the field tables that tie names in JSON to record members, and builds the sample
// subcycles and the subcycles request's parameters. Plain records list their members through the
// macros, which take text and member pointer from one word, so renaming a member renames its field
// too. Token records use hand-made entries because one member can be filled from two spellings,
// and the back end's token extends the table of the general one. Tables are function-local
// statics, built once on the first call, even with several threads.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)
#define ZV_TABLE(R, ...)                                        \
    const ZVFieldTable<R>& R::fieldTable() {                    \
        using Self = R;                                         \
        static const ZVFieldTable<Self> table{__VA_ARGS__};     \
        return table;                                           \
    }
// Works just where Self is declared, which ZV_TABLE does inside the function it defines.
#define F(name) ZV_FIELD(Self, name)

namespace Zadovov {

std::vector<ZVDolmModelSubcycleDetail> ZVDolmModelSubcycleDetail::generateSubcycles() {
    // The size must stay at least 2, as both elements are indexed below without a check. subCycle
    // is left absent in both.
    std::vector<ZVDolmModelSubcycleDetail> out(2);
    for (auto& d : out) {
        d.initialDate = "2018-11-22T00:00:00Z";
        d.endDate = "2018-11-30T00:00:00Z";
    }
    out[0].isSubCycleOnPeriod = ZVNumber(true);
    out[1].isSubCycleOnPeriod = ZVNumber(false);
    return out;
}

ZV_TABLE(ZVDolmModelSubcycleDetail, F(subCycle), F(isSubCycleOnPeriod), F(initialDate), F(endDate))
ZV_TABLE(ZVDolmModelSubcycle, F(cycleNumber), F(commercialStructureCode), F(openingDate), F(closingDate),
         F(daysToClose), F(daysToClosingDate), F(closingDateExtendedOrdering), F(subCycles))
ZV_TABLE(ZVDolmModelSubcyclesRequest, F(initialCycleNumber), F(finalCycleNumber), F(commercialStructureCode))
namespace {

template <class R>
ZVFieldSpec<R> tokenSpec(std::string name, std::string key, std::function<void(R&, const ZVJson&)> read,
                         std::function<std::optional<ZVJson>(const R&)> write) {
    ZVFieldSpec<R> out;
    out.name = std::move(name);
    out.key = std::move(key);
    // The table's reader takes a third, integer argument that token fields do not use; this
    // wrapper drops it and keeps its own copy of the function.
    out.read = [read](R& r, const ZVJson& v, int) { read(r, v); };
    out.write = std::move(write);
    return out;
}

// The second spelling of a key is only read; the record writes its field under the first.
ZVFieldSpec<ZVModelToken> tokenText(std::string name, std::string key, std::optional<std::string> ZVModelToken::*member,
                                    bool writes) {
    return tokenSpec<ZVModelToken>(
        std::move(name), std::move(key),
        [member](ZVModelToken& r, const ZVJson& v) {
            // Assigns in either case, so a value that is not text clears the member instead of
            // leaving what it held.
            r.*member = v.is_string() ? std::optional(v.get<std::string>()) : std::nullopt;
        },
        [member, writes](const ZVModelToken& r) -> std::optional<ZVJson> {
            // No value is produced for the second spelling or for an absent member.
            if (!writes || !(r.*member)) return std::nullopt;
            return ZVJson(*(r.*member));
        });
}

}  // namespace

const ZVFieldTable<ZVModelToken>& ZVModelToken::fieldTable() {
    using R = ZVModelToken;
    // Whole JSON numbers are taken, so 3600 gives 3600, while the text "3600" and the fraction
    // 3600.0 both give 0. The write under the first spelling has no absent case and gives 0 as
    // well.
    auto expires = [](R& r, const ZVJson& v) { r.expiresIn = v.is_number_integer() ? v.get<std::int64_t>() : 0; };
    static const ZVFieldTable<R> table{
        tokenText("accessToken", "accessToken", &R::accessToken, true),
        tokenText("accessToken", "access_token", &R::accessToken, false),
        tokenText("tokenType", "tokenType", &R::tokenType, true),
        tokenText("tokenType", "token_type", &R::tokenType, false),
        tokenSpec<R>("expiresIn", "expiresIn", expires, [](const R& r) -> std::optional<ZVJson> { return ZVJson(r.expiresIn); }),
        tokenSpec<R>("expiresIn", "expires_in", expires, [](const R&) -> std::optional<ZVJson> { return std::nullopt; }),
        ZV_FIELD(R, refreshToken)};
    return table;
}

const ZVFieldTable<ZVDolmModelToken>& ZVDolmModelToken::fieldTable() {
    using R = ZVDolmModelToken;
    // refresh_token is a member apart from the inherited refreshToken; neither name fills the
    // other, unlike the paired spellings in the base table.
    static const ZVFieldTable<R> table = ZVFieldTable<R>::including(
        ZVModelToken::fieldTable(), {ZV_FIELD(R, refresh_token), ZV_FIELD(R, user_id), ZV_FIELD(R, user_name),
                                     ZV_FIELD(R, client_id), ZV_FIELD(R, refreshToken_expires)});
    return table;
}

ZVJson ZVDolmModelSubcyclesRequest::parameters() const {
    ZVJson out = ZVJson::object();
    out["includeOptions"] = ZVJson::array({"subcycles"});
    // Tests presence, not value, so a 0 is still sent. With just a final cycle of 202412 the
    // result holds includeOptions and finalCycleNumber. The keys are written by hand, so a new
    // request member has to be added here as well as to the table.
    if (initialCycleNumber) out["initialCycleNumber"] = *initialCycleNumber;
    if (finalCycleNumber) out["finalCycleNumber"] = *finalCycleNumber;
    if (commercialStructureCode) out["commercialStructureCode"] = *commercialStructureCode;
    return out;
}

}  // namespace Zadovov
