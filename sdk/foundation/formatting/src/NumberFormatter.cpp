// NumberFormatter.cpp — number styles over ICU's DecimalFormat with the platform's overrides.
#include <sdk/foundation/NumberFormatter.h>

#include <cctype>
#include <mutex>
#include <string>
#include <unordered_map>

#include <unicode/ucurr.h>

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numfmt.h>

#include "ICUFormatting.h"

namespace sdk {

namespace zv_number_formatter {
namespace {

// Formats built from the locale's data are kept by their settings: building one (reading the
// locale's patterns and symbols) takes far longer than copying a kept one, and screens make a
// formatter of the same settings for each row they fill.
constexpr std::size_t kKeptFormats = 64;

// Store shared by every formatter in the process. The mutex guards both the map and the counter,
// and the map's own objects never leave it: build() hands out clones, so a formatter can use its
// format without holding this lock.
struct KeptFormats {
    std::mutex mutex;
    std::unordered_map<std::string, std::unique_ptr<icu::DecimalFormat>> formats;
    // Counts successful builds from locale data, not clones served from the map;
    // formatsBuiltFromTheLocale() reports it.
    std::size_t built = 0;
};

// Initialization of a function-local static is thread-safe, so the first callers may arrive on
// different threads.
KeptFormats& keptFormats() {
    static auto* kept = new KeptFormats;  // left alive for formatters used while the process exits
    return *kept;
}

// Writes a text with its length in front, so "USD" becomes "3:USD" and an unset text "-". The
// length keeps neighbouring texts from running together: "a" then "bc" gives "1:a2:bc", while "ab"
// then "c" gives "2:ab1:c". An empty text that was set gives "0:", distinct from unset.
void appendPart(std::string& key, const std::optional<std::string>& part) {
    if (!part) {
        key += '-';
        return;
    }
    key += std::to_string(part->size());
    key += ':';
    key += *part;
}

// Numbers end in a semicolon instead: 2 becomes "2;" and an unset value "-;", so 1 then 23 cannot
// read like 12 then 3.
void appendPart(std::string& key, const std::optional<int>& part) {
    key += part ? std::to_string(*part) : std::string("-");
    key += ';';
}

}  // namespace
}  // namespace zv_number_formatter

// Holds the settings and the ICU format lazily built from them. An empty optional means that the
// locale or style decides. A new setting that shapes the output has to be added to the copy
// constructor, key() and buildFromLocale(); left out of key(), two formatters that differ only in
// it would share one kept format.
struct NumberFormatter::Impl {
    Style style = Style::none;
    Locale locale = Locale::current();
    std::optional<std::string> currencyCode, currencySymbol, groupingSeparator, decimalSeparator, currencyGroupingSeparator,
        currencyDecimalSeparator;
    std::optional<bool> usesGrouping;
    std::optional<int> groupingSize, minimumFraction, maximumFraction, minimumInteger;
    RoundingMode rounding = RoundingMode::halfEven;

    // Guards the settings and the built format together. Both are mutable because const getters
    // also lock and may build the format on first use.
    mutable std::mutex mutex;
    mutable std::unique_ptr<icu::DecimalFormat> format;

    Impl() = default;
    // Copies the settings only. The mutex cannot be copied, and the copy starts without a format,
    // so its first use goes through build() and usually gets a clone from the kept formats.
    Impl(const Impl& o)
        : style(o.style), locale(o.locale), currencyCode(o.currencyCode), currencySymbol(o.currencySymbol),
          groupingSeparator(o.groupingSeparator), decimalSeparator(o.decimalSeparator),
          currencyGroupingSeparator(o.currencyGroupingSeparator), currencyDecimalSeparator(o.currencyDecimalSeparator),
          usesGrouping(o.usesGrouping), groupingSize(o.groupingSize), minimumFraction(o.minimumFraction),
          maximumFraction(o.maximumFraction), minimumInteger(o.minimumInteger), rounding(o.rounding) {}

    void invalidate() { format.reset(); }

    // Every setting that shapes the built format, each part told apart from the next.
    std::string key() const {
        namespace k = zv_number_formatter;
        // With locale en_US and nothing else set, the style and rounding numbers are followed by
        // "5:en_US", six dashes for the texts, and "-;" five times for the grouping flag and the
        // four numbers.
        std::string out = std::to_string(static_cast<int>(style)) + ';' + std::to_string(static_cast<int>(rounding)) + ';';
        k::appendPart(out, std::optional<std::string>(locale.identifier()));
        for (const auto* part : {&currencyCode, &currencySymbol, &groupingSeparator, &decimalSeparator, &currencyGroupingSeparator,
                                 &currencyDecimalSeparator})
            k::appendPart(out, *part);
        out += usesGrouping ? (*usesGrouping ? "1;" : "0;") : "-;";
        for (const auto* part : {&groupingSize, &minimumFraction, &maximumFraction, &minimumInteger}) k::appendPart(out, *part);
        return out;
    }

    // Returns the format for the current settings, or null when ICU cannot make one. The caller
    // must hold this object's mutex. The pointer belongs to `format` and is valid only until the
    // next invalidate(). The kept formats' mutex is taken second, inside this object's; taking
    // them in the opposite order elsewhere could deadlock.
    icu::DecimalFormat* build() const {
        if (format) return format.get();
        auto& kept = zv_number_formatter::keptFormats();
        const std::string settings = key();
        {
            std::lock_guard lock(kept.mutex);
            if (auto found = kept.formats.find(settings); found != kept.formats.end()) {
                // Cloned while the lock is held, since another thread may clear the map as soon as
                // it is released. If the clone fails, the code goes on to build from the locale.
                format.reset(found->second->clone());
                if (format) return format.get();
            }
        }
        // Runs without the kept formats' lock, so a slow build does not hold up other formatters.
        // Two threads may therefore build the same settings at once; both builds are counted, and
        // emplace keeps the first copy.
        auto* built = buildFromLocale();
        if (!built) return nullptr;
        std::lock_guard lock(kept.mutex);
        ++kept.built;
        // A full store is emptied whole rather than entry by entry: with 64 formats kept, the next
        // build leaves just its own. Formatters already in use are unaffected because they own
        // their clones.
        if (kept.formats.size() >= zv_number_formatter::kKeptFormats) kept.formats.clear();
        if (std::unique_ptr<icu::DecimalFormat> copy(built->clone()); copy) kept.formats.emplace(settings, std::move(copy));
        return built;
    }

    // Applies the settings in layers: the locale's pattern for the style, then the style's
    // defaults, then the symbols, then the explicit settings, so that later layers win. `format`
    // is assigned only at the end, so a failure leaves it null and the next use tries again.
    icu::DecimalFormat* buildFromLocale() const {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale loc = icu_support::locale(locale);
        std::unique_ptr<icu::NumberFormat> base;
        switch (style) {
            case Style::none:
            case Style::decimal: base.reset(icu::NumberFormat::createInstance(loc, status)); break;
            case Style::currency: base.reset(icu::NumberFormat::createCurrencyInstance(loc, status)); break;
            case Style::percent: base.reset(icu::NumberFormat::createPercentInstance(loc, status)); break;
        }
        auto* decimal = dynamic_cast<icu::DecimalFormat*>(base.get());
        if (U_FAILURE(status) || !decimal) return nullptr;
        // The cast succeeded, so ownership passes from `base` to `f`, which holds the same object.
        // On the failing path above, `base` still owns it and frees it.
        base.release();
        std::unique_ptr<icu::DecimalFormat> f(decimal);
        if (style == Style::none) {
            // With the default half-even rounding, the style none writes 1234.5 as "1234" and
            // 1235.5 as "1236" in an English locale. Explicit settings applied further down can
            // turn grouping and fraction digits back on.
            f->setGroupingUsed(false);
            f->setMaximumFractionDigits(0);
        } else if (f->getGroupingSize() <= 0) {
            // A locale whose patterns group no digits (the POSIX locale's "0.######") groups them
            // by three, as the root locale does: only the style none writes digits ungrouped.
            f->setGroupingSize(3);
            f->setGroupingUsed(true);
        }
        if (style == Style::currency && currencyCode) {
            icu::UnicodeString code = icu_support::unicode(*currencyCode);
            f->setCurrency(code.getTerminatedBuffer(), status);
            // A currency code that ICU rejects does not fail the build. The status is cleared
            // because ICU calls return at once when handed one that already holds a failure.
            status = U_ZERO_ERROR;
        }
        // The format exposes its symbols as const, so the overrides go into a copy that is then
        // set back. Symbols without an override keep the locale's text.
        icu::DecimalFormatSymbols symbols(*f->getDecimalFormatSymbols());
        using S = icu::DecimalFormatSymbols;
        if (currencySymbol) symbols.setSymbol(S::kCurrencySymbol, icu_support::unicode(*currencySymbol));
        if (groupingSeparator) symbols.setSymbol(S::kGroupingSeparatorSymbol, icu_support::unicode(*groupingSeparator));
        if (decimalSeparator) symbols.setSymbol(S::kDecimalSeparatorSymbol, icu_support::unicode(*decimalSeparator));
        // ICU uses the monetary separators in currency patterns and the plain ones elsewhere, so
        // setting groupingSeparator alone does not change currency texts.
        if (currencyGroupingSeparator)
            symbols.setSymbol(S::kMonetaryGroupingSeparatorSymbol, icu_support::unicode(*currencyGroupingSeparator));
        if (currencyDecimalSeparator) symbols.setSymbol(S::kMonetarySeparatorSymbol, icu_support::unicode(*currencyDecimalSeparator));
        f->setDecimalFormatSymbols(symbols);
        if (style == Style::currency && currencyCode) {
            // Setting the symbols resets the currency to the locale's; put it back.
            icu::UnicodeString code = icu_support::unicode(*currencyCode);
            f->setCurrency(code.getTerminatedBuffer(), status);
            status = U_ZERO_ERROR;
        }
        // Comes after the style's defaults, so an explicit true gives even the style none its
        // grouping.
        if (usesGrouping) f->setGroupingUsed(*usesGrouping);
        if (groupingSize) f->setGroupingSize(*groupingSize);
        if (minimumInteger) f->setMinimumIntegerDigits(*minimumInteger);
        // ICU keeps the minimum and maximum consistent by moving the other one, so with only a
        // maximum of 0 set, a currency that normally shows two digits shows none.
        if (maximumFraction) f->setMaximumFractionDigits(*maximumFraction);
        if (minimumFraction) f->setMinimumFractionDigits(*minimumFraction);
        // Indexed by the numeric value of RoundingMode, so its enumerators must keep this order,
        // and a new one needs an entry here. At zero fraction digits, half-even turns 2.5 into 2
        // and half-up turns it into 3.
        static const icu::DecimalFormat::ERoundingMode modes[] = {
            icu::DecimalFormat::kRoundCeiling, icu::DecimalFormat::kRoundFloor,    icu::DecimalFormat::kRoundDown,
            icu::DecimalFormat::kRoundUp,      icu::DecimalFormat::kRoundHalfEven, icu::DecimalFormat::kRoundHalfDown,
            icu::DecimalFormat::kRoundHalfUp};
        f->setRoundingMode(modes[static_cast<int>(rounding)]);
        // Makes parsing strict, which number() relies on to refuse loosely written text.
        f->setLenient(false);
        format = std::move(f);
        return format.get();
    }

    // Reads a symbol from the built format, so the caller must hold the mutex; gives an empty text
    // when no format can be built.
    std::string symbol(icu::DecimalFormatSymbols::ENumberFormatSymbol s) const {
        auto* f = build();
        return f ? icu_support::utf8(f->getDecimalFormatSymbols()->getSymbol(s)) : std::string();
    }
};

NumberFormatter::NumberFormatter() : impl_(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
NumberFormatter::~NumberFormatter() = default;
NumberFormatter::NumberFormatter(const NumberFormatter& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
NumberFormatter& NumberFormatter::operator=(const NumberFormatter& other) {
    // The new Impl is complete before the old one is replaced, so an exception while copying
    // leaves this formatter as it was.
    if (this != &other) impl_ = std::make_unique<Impl>(*other.impl_);
    return *this;
}

// Defines a setter that stores the value under the lock and drops the built format; without the
// drop, later calls would keep using the old settings. The rebuild waits for the next use, so
// several setters in a row cost one build.
#define ZV_SETTER(name, member, type)                 \
    void NumberFormatter::name(type value) {          \
        std::lock_guard lock(impl_->mutex);           \
        impl_->member = std::move(value);             \
        impl_->invalidate();                          \
    }

NumberFormatter::Style NumberFormatter::numberStyle() const { return impl_->style; }
// Clears the explicit fraction digits so that the new style's own apply. Callers must therefore
// set the style first: a maximum of 3 set before switching to currency is lost. Other settings,
// such as separators and grouping, stay.
void NumberFormatter::setNumberStyle(Style style) {
    std::lock_guard lock(impl_->mutex);
    impl_->style = style;
    impl_->minimumFraction.reset();
    impl_->maximumFraction.reset();
    impl_->invalidate();
}
const Locale& NumberFormatter::locale() const { return impl_->locale; }
ZV_SETTER(setLocale, locale, Locale)

std::string NumberFormatter::currencyCode() const {
    std::lock_guard lock(impl_->mutex);
    if (impl_->currencyCode) return *impl_->currencyCode;
    return impl_->locale.currencyCode();
}
ZV_SETTER(setCurrencyCode, currencyCode, std::string)
std::string NumberFormatter::currencySymbol() const {
    std::lock_guard lock(impl_->mutex);
    if (impl_->currencySymbol) return *impl_->currencySymbol;
    // Without an explicit symbol, the currency is taken from the built format and its symbol
    // looked up for the locale: code EUR with the currency style in en_US gives "€".
    auto* f = impl_->build();
    if (!f) return {};
    const char16_t* code = f->getCurrency();
    if (!code || !*code) return impl_->locale.currencySymbol();
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoice = false;
    int32_t length = 0;
    // For a currency it has no name for, ICU returns the code itself with a warning status, which
    // U_SUCCESS accepts. The text belongs to ICU and is copied here.
    const UChar* name = ucurr_getName(code, icu_support::locale(impl_->locale).getName(), UCURR_SYMBOL_NAME, &isChoice, &length, &status);
    return U_SUCCESS(status) && name ? icu_support::utf8(icu::UnicodeString(name, length)) : std::string();
}
ZV_SETTER(setCurrencySymbol, currencySymbol, std::string)
std::string NumberFormatter::groupingSeparator() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->groupingSeparator ? *impl_->groupingSeparator : impl_->symbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
}
ZV_SETTER(setGroupingSeparator, groupingSeparator, std::string)
std::string NumberFormatter::decimalSeparator() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->decimalSeparator ? *impl_->decimalSeparator : impl_->symbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
}
ZV_SETTER(setDecimalSeparator, decimalSeparator, std::string)
std::string NumberFormatter::currencyGroupingSeparator() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->currencyGroupingSeparator ? *impl_->currencyGroupingSeparator
                                            : impl_->symbol(icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol);
}
ZV_SETTER(setCurrencyGroupingSeparator, currencyGroupingSeparator, std::string)
std::string NumberFormatter::currencyDecimalSeparator() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->currencyDecimalSeparator ? *impl_->currencyDecimalSeparator
                                           : impl_->symbol(icu::DecimalFormatSymbols::kMonetarySeparatorSymbol);
}
ZV_SETTER(setCurrencyDecimalSeparator, currencyDecimalSeparator, std::string)

bool NumberFormatter::usesGroupingSeparator() const {
    std::lock_guard lock(impl_->mutex);
    // The effective value may come from the locale's pattern, so this getter, like the digit
    // getters below, builds the format if needed and gives false or 0 when that fails.
    auto* f = impl_->build();
    return f && f->isGroupingUsed();
}
ZV_SETTER(setUsesGroupingSeparator, usesGrouping, bool)
int NumberFormatter::groupingSize() const {
    std::lock_guard lock(impl_->mutex);
    auto* f = impl_->build();
    return f ? f->getGroupingSize() : 0;
}
ZV_SETTER(setGroupingSize, groupingSize, int)

int NumberFormatter::minimumFractionDigits() const {
    std::lock_guard lock(impl_->mutex);
    auto* f = impl_->build();
    return f ? f->getMinimumFractionDigits() : 0;
}
void NumberFormatter::setMinimumFractionDigits(int digits) {
    std::lock_guard lock(impl_->mutex);
    impl_->minimumFraction = digits < 0 ? 0 : digits;
    // The latest call wins: with a maximum of 2, setting a minimum of 4 raises the maximum to 4.
    // An unset maximum stays unset here, and ICU raises the pattern's own one during the build if
    // necessary.
    if (impl_->maximumFraction && *impl_->maximumFraction < *impl_->minimumFraction) impl_->maximumFraction = impl_->minimumFraction;
    impl_->invalidate();
}
int NumberFormatter::maximumFractionDigits() const {
    std::lock_guard lock(impl_->mutex);
    auto* f = impl_->build();
    return f ? f->getMaximumFractionDigits() : 0;
}
void NumberFormatter::setMaximumFractionDigits(int digits) {
    std::lock_guard lock(impl_->mutex);
    impl_->maximumFraction = digits < 0 ? 0 : digits;
    // The mirror case: with a minimum of 2, setting a maximum of 0 lowers the minimum to 0.
    if (impl_->minimumFraction && *impl_->minimumFraction > *impl_->maximumFraction) impl_->minimumFraction = impl_->maximumFraction;
    impl_->invalidate();
}
int NumberFormatter::minimumIntegerDigits() const {
    std::lock_guard lock(impl_->mutex);
    auto* f = impl_->build();
    return f ? f->getMinimumIntegerDigits() : 0;
}
ZV_SETTER(setMinimumIntegerDigits, minimumInteger, int)
NumberFormatter::RoundingMode NumberFormatter::roundingMode() const { return impl_->rounding; }
ZV_SETTER(setRoundingMode, rounding, RoundingMode)

#undef ZV_SETTER

std::size_t NumberFormatter::formatsBuiltFromTheLocale() {
    auto& kept = zv_number_formatter::keptFormats();
    std::lock_guard lock(kept.mutex);
    return kept.built;
}

// Gives nothing only when no format can be built. The lock is held through formatting so that a
// setter on another thread cannot free the format in use.
std::optional<std::string> NumberFormatter::string(double number) const {
    std::lock_guard lock(impl_->mutex);
    auto* f = impl_->build();
    if (!f) return std::nullopt;
    icu::UnicodeString out;
    f->format(number, out);
    return icu_support::utf8(out);
}

std::optional<double> NumberFormatter::number(const std::string& text) const {
    std::lock_guard lock(impl_->mutex);
    auto* f = impl_->build();
    if (!f || text.empty()) return std::nullopt;
    icu::UnicodeString u = icu_support::unicode(text);
    icu::Formattable result;
    icu::ParsePosition pos(0);
    f->parse(u, result, pos);
    // The whole text must be consumed: "12abc" stops at index 2 of 5 and gives nothing. Both
    // numbers count UTF-16 units of `u`, not bytes of `text`.
    if (pos.getErrorIndex() != -1 || pos.getIndex() != u.length()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // ICU may store the parsed result as an integer; getDouble converts it and reports a failure
    // through the status if the result is not numeric.
    double v = result.getDouble(status);
    if (U_FAILURE(status)) return std::nullopt;
    return v;
}

}  // namespace sdk
