// DateFormatter.cpp — pattern and style date formatting over ICU's SimpleDateFormat.
#include <sdk/foundation/DateFormatter.h>

#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

#include <unicode/dtfmtsym.h>
#include <unicode/smpdtfmt.h>

#include "ICUFormatting.h"

namespace sdk {

namespace zv_date_formatter {
namespace {

// Formats built from the locale's data are kept by their settings: building one reads the
// locale's patterns, symbols and calendar, copying a kept one does not, and screens make a
// formatter of the same settings for each text they read or write. The strict reader is made
// from the format when a text is first read, so formatters that only write hold no second copy.
struct KeptFormat {
    std::unique_ptr<icu::SimpleDateFormat> format;
};

// The mutex guards both the map and the count. It is held for lookups and stores, not while a
// format is built.
struct KeptFormats {
    std::mutex mutex;
    std::unordered_map<std::string, KeptFormat> formats;
    // Only grows; emptying the map does not reset it.
    std::size_t built = 0;
};

KeptFormats& keptFormats() {
    static auto* kept = new KeptFormats;  // left alive for formatters used while the process exits
    return *kept;
}

// When this many are kept, the next store empties the map first.
constexpr std::size_t kKeptFormats = 64;

// The length in front keeps neighbouring parts apart: "ab" then "c" gives "2:ab1:c", while "a"
// then "bc" gives "1:a2:bc".
void appendPart(std::string& key, const std::string& part) {
    key += std::to_string(part.size());
    key += ':';
    key += part;
}

void appendPart(std::string& key, const std::optional<std::string>& part) {
    // A missing part is "-", which cannot be mistaken for an empty one, "0:", as a present part
    // starts with a digit.
    if (part) appendPart(key, *part);
    else key += '-';
}

std::unique_ptr<icu::SimpleDateFormat> copied(const std::unique_ptr<icu::SimpleDateFormat>& format) {
    return format ? std::unique_ptr<icu::SimpleDateFormat>(static_cast<icu::SimpleDateFormat*>(format->clone())) : nullptr;
}

}  // namespace
}  // namespace zv_date_formatter

// Holds the settings and the ICU objects made from them. A setter changes a setting and calls
// invalidate(); the next string() or date() calls build(), which takes a copy of a kept format or
// builds one from the locale. The methods here take no lock on the formatter's own mutex, so
// callers must hold it.
struct DateFormatter::Impl {
    std::string pattern;
    Locale locale = Locale::current();
    TimeZone zone = TimeZone::current();
    Calendar calendar = Calendar::current();
    // While false, the calendar takes the formatter's locale when a format is built.
    bool calendarSet = false;
    Style dateStyle = Style::none, timeStyle = Style::none;
    // Unset symbols leave the locale's own in place.
    std::optional<std::string> am, pm;
    bool lenient = false;

    // Mutable, like the two formats, because the const calls string() and date() build on demand.
    mutable std::mutex mutex;
    mutable std::unique_ptr<icu::SimpleDateFormat> format;  // built on first use after a change
    // For strict reading: the pattern followed by a sentinel literal, so that a text that stops
    // before the pattern's own last literal cannot match. Made on the first read.
    mutable std::unique_ptr<icu::SimpleDateFormat> parser;

    Impl() = default;
    // Copies settings only. The mutex cannot be copied, and the new formatter gets its formats on
    // first use, often from the kept ones.
    Impl(const Impl& o)
        : pattern(o.pattern), locale(o.locale), zone(o.zone), calendar(o.calendar), calendarSet(o.calendarSet),
          dateStyle(o.dateStyle), timeStyle(o.timeStyle), am(o.am), pm(o.pm), lenient(o.lenient) {}

    // The parser goes too, since it is a clone of the format and would keep the old settings.
    void invalidate() {
        format.reset();
        parser.reset();
    }

    // Every setting that shapes the built format, each part told apart from the next.
    std::string key() const {
        namespace k = zv_date_formatter;
        // Pattern "HH:mm" in en_US and GMT, strict and without symbols, starts
        // "S;5:HH:mm5:en_US3:GMT--". A new setting that changes the format must be added here, or
        // formatters would pick up a kept format with the wrong value.
        std::string out = lenient ? "L;" : "S;";
        k::appendPart(out, pattern);
        k::appendPart(out, locale.identifier());
        k::appendPart(out, zone.identifier());
        k::appendPart(out, am);
        k::appendPart(out, pm);
        out += std::to_string(static_cast<int>(calendar.identifier()));
        // A calendar that was not set takes its locale from the formatter, so its identifier is
        // enough. The calendar's zone is left out because the formatter's zone replaces it.
        if (calendarSet) {
            out += ";set;";
            k::appendPart(out, calendar.locale().identifier());
            out += std::to_string(calendar.firstWeekday()) + ';' + std::to_string(calendar.minimumDaysInFirstWeek());
        }
        return out;
    }

    icu::SimpleDateFormat* build() const {
        if (format) return format.get();
        namespace k = zv_date_formatter;
        auto& kept = k::keptFormats();
        const std::string settings = key();
        {
            std::lock_guard lock(kept.mutex);
            if (auto found = kept.formats.find(settings); found != kept.formats.end()) {
                format = k::copied(found->second.format);
                // If the clone failed, fall through and build from the locale.
                if (format) return format.get();
            }
        }
        // No lock on the kept formats is held here, so slow locale loading does not block other
        // formatters. Two may build the same settings at once; the later store replaces the
        // earlier.
        auto* built = buildFromLocale();
        if (!built) return nullptr;
        std::lock_guard lock(kept.mutex);
        ++kept.built;
        if (kept.formats.size() >= k::kKeptFormats) kept.formats.clear();
        // A copy is stored and the formatter keeps its own, so no ICU object is shared between
        // formatters.
        kept.formats[settings] = k::KeptFormat{k::copied(format)};
        return built;
    }

    // The strict reader of the built format (nothing for a lenient one), made on first use.
    icu::SimpleDateFormat* strictParser() const {
        // Needs build() to have run first, since the reader is cloned from the format with its
        // calendar, symbols and strictness.
        if (lenient || !format) return nullptr;
        if (parser) return parser.get();
        parser.reset(static_cast<icu::SimpleDateFormat*>(format->clone()));
        if (!parser) return nullptr;
        icu::UnicodeString p;
        // The pattern comes from the format, not from the setting, because buildFromLocale() may
        // have fallen back to an empty one.
        format->toPattern(p);
        p.append(static_cast<UChar>(0x0001));  // not a pattern letter: a literal
        parser->applyPattern(p);
        return parser.get();
    }

    icu::SimpleDateFormat* buildFromLocale() const {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale loc = icu_support::locale(locale);
        auto f = std::make_unique<icu::SimpleDateFormat>(icu_support::unicode(pattern), loc, status);
        if (U_FAILURE(status)) {
            // A pattern ICU refuses is replaced by an empty one in the same locale. Only if that
            // fails too is there no format.
            status = U_ZERO_ERROR;
            f = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(), loc, status);
            if (U_FAILURE(status)) return nullptr;
        }
        Calendar cal = calendar;
        if (!calendarSet) cal.setLocale(locale);
        auto icuCalendar = icu_support::makeCalendar(cal);
        // The formatter's zone wins over the calendar's, even for a calendar set by the caller.
        // ICU takes ownership of both the zone and the calendar, hence the release() calls.
        icuCalendar->adoptTimeZone(icu_support::timeZone(zone).release());
        icuCalendar->setLenient(lenient);
        f->adoptCalendar(icuCalendar.release());
        // This has to follow adoptCalendar, which loads the symbols afresh for the calendar and
        // would drop the overrides. Both strings are set together, so the one not overridden is
        // carried over from the locale.
        if (am || pm) {
            icu::DateFormatSymbols symbols(*f->getDateFormatSymbols());
            int32_t count = 0;
            const icu::UnicodeString* current = symbols.getAmPmStrings(count);
            icu::UnicodeString both[2] = {count > 0 ? current[0] : icu::UnicodeString("AM"),
                                          count > 1 ? current[1] : icu::UnicodeString("PM")};
            if (am) both[0] = icu_support::unicode(*am);
            if (pm) both[1] = icu_support::unicode(*pm);
            symbols.setAmPmStrings(both, 2);
            f->setDateFormatSymbols(symbols);
        }
        f->setLenient(lenient);
        // Strict reading also refuses a text that stops before the pattern's last literal.
        UErrorCode attributeStatus = U_ZERO_ERROR;
        f->setBooleanAttribute(UDAT_PARSE_PARTIAL_LITERAL_MATCH, lenient, attributeStatus);
        // When on, a MMMM field also reads a short month name such as "Jan"; strict reading wants
        // the full name.
        f->setBooleanAttribute(UDAT_PARSE_MULTIPLE_PATTERNS_FOR_MATCH, lenient, attributeStatus);
        f->setBooleanAttribute(UDAT_PARSE_ALLOW_WHITESPACE, lenient, attributeStatus);
        f->setBooleanAttribute(UDAT_PARSE_ALLOW_NUMERIC, lenient, attributeStatus);
        format = std::move(f);
        return format.get();
    }
};

namespace {
icu::DateFormat::EStyle icuStyle(DateFormatter::Style s) {
    switch (s) {
        case DateFormatter::Style::short_: return icu::DateFormat::kShort;
        case DateFormatter::Style::medium: return icu::DateFormat::kMedium;
        case DateFormatter::Style::long_: return icu::DateFormat::kLong;
        case DateFormatter::Style::full: return icu::DateFormat::kFull;
        default: return icu::DateFormat::kNone;
    }
}
}  // namespace

namespace {
// Works out the pattern from the styles and locale, replacing whatever was there; with both styles
// none it becomes empty. Callers already hold the formatter's mutex, so locking it here would
// deadlock.
void applyStyles(DateFormatter::Impl& impl) {
    if (impl.dateStyle == DateFormatter::Style::none && impl.timeStyle == DateFormatter::Style::none) {
        impl.pattern.clear();
    } else {
        std::unique_ptr<icu::DateFormat> styled(icu::DateFormat::createDateTimeInstance(
            icuStyle(impl.dateStyle), icuStyle(impl.timeStyle), icu_support::locale(impl.locale)));
        // The pattern can be read only from a SimpleDateFormat; for anything else the old one
        // stays.
        if (auto* s = dynamic_cast<icu::SimpleDateFormat*>(styled.get())) {
            icu::UnicodeString p;
            impl.pattern = icu_support::utf8(s->toPattern(p));
        }
    }
    impl.invalidate();
}
}  // namespace

DateFormatter::DateFormatter() : impl_(std::make_unique<Impl>()) {}
DateFormatter::~DateFormatter() = default;
DateFormatter::DateFormatter(const DateFormatter& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
DateFormatter& DateFormatter::operator=(const DateFormatter& other) {
    // A whole new Impl is made because the mutex cannot be assigned.
    if (this != &other) impl_ = std::make_unique<Impl>(*other.impl_);
    return *this;
}

const std::string& DateFormatter::dateFormat() const { return impl_->pattern; }
void DateFormatter::setDateFormat(std::string pattern) {
    std::lock_guard lock(impl_->mutex);
    impl_->pattern = std::move(pattern);
    impl_->invalidate();
}

const Locale& DateFormatter::locale() const { return impl_->locale; }
void DateFormatter::setLocale(Locale locale) {
    std::lock_guard lock(impl_->mutex);
    impl_->locale = std::move(locale);
    // With a style set, the pattern belongs to the locale and is worked out again; otherwise the
    // given pattern is kept.
    if (impl_->dateStyle != Style::none || impl_->timeStyle != Style::none) applyStyles(*impl_);
    impl_->invalidate();
}

const TimeZone& DateFormatter::timeZone() const { return impl_->zone; }
void DateFormatter::setTimeZone(TimeZone zone) {
    std::lock_guard lock(impl_->mutex);
    impl_->zone = std::move(zone);
    impl_->invalidate();
}

const Calendar& DateFormatter::calendar() const { return impl_->calendar; }
void DateFormatter::setCalendar(Calendar calendar) {
    std::lock_guard lock(impl_->mutex);
    impl_->calendar = std::move(calendar);
    // From here on the calendar's own locale and week rules are used, not those of the formatter's
    // locale.
    impl_->calendarSet = true;
    impl_->invalidate();
}

DateFormatter::Style DateFormatter::dateStyle() const { return impl_->dateStyle; }
DateFormatter::Style DateFormatter::timeStyle() const { return impl_->timeStyle; }


void DateFormatter::setDateStyle(Style style) {
    std::lock_guard lock(impl_->mutex);
    impl_->dateStyle = style;
    applyStyles(*impl_);
}

void DateFormatter::setTimeStyle(Style style) {
    std::lock_guard lock(impl_->mutex);
    impl_->timeStyle = style;
    applyStyles(*impl_);
}

std::optional<std::string> DateFormatter::amSymbol() const { return impl_->am; }
void DateFormatter::setAMSymbol(std::string symbol) {
    std::lock_guard lock(impl_->mutex);
    impl_->am = std::move(symbol);
    impl_->invalidate();
}
std::optional<std::string> DateFormatter::pmSymbol() const { return impl_->pm; }
void DateFormatter::setPMSymbol(std::string symbol) {
    std::lock_guard lock(impl_->mutex);
    impl_->pm = std::move(symbol);
    impl_->invalidate();
}

bool DateFormatter::isLenient() const { return impl_->lenient; }
void DateFormatter::setLenient(bool lenient) {
    std::lock_guard lock(impl_->mutex);
    impl_->lenient = lenient;
    impl_->invalidate();
}

std::size_t DateFormatter::formatsBuiltFromTheLocale() {
    auto& kept = zv_date_formatter::keptFormats();
    std::lock_guard lock(kept.mutex);
    return kept.built;
}

std::string DateFormatter::string(Date date) const {
    std::lock_guard lock(impl_->mutex);
    // No pattern means no text, and date() likewise reads nothing.
    if (impl_->pattern.empty()) return {};
    auto* f = impl_->build();
    if (!f) return {};
    icu::UnicodeString out;
    f->format(icu_support::udate(date), out);
    return icu_support::utf8(out);
}

std::optional<Date> DateFormatter::date(const std::string& text) const {
    std::lock_guard lock(impl_->mutex);
    if (impl_->pattern.empty()) return std::nullopt;
    auto* f = impl_->build();
    if (!f) return std::nullopt;
    icu::UnicodeString u = icu_support::unicode(text);
    icu::SimpleDateFormat* reader = f;
    if (auto* strict = impl_->strictParser()) {
        reader = strict;
        // The text gets the same sentinel as the strict pattern. With "HH:mm", the text "12:30"
        // matches up to and including it, while "12:30x" meets the x first and fails.
        u.append(static_cast<UChar>(0x0001));
    }
    std::unique_ptr<icu::Calendar> cal(reader->getCalendar()->clone());
    // Fields the pattern lacks then take ICU's defaults and not the current time: "12:30" read
    // with "HH:mm" is 12:30 on 1 January 1970 in the formatter's zone.
    cal->clear();
    icu::ParsePosition pos(0);
    reader->parse(u, *cal, pos);
    // The whole text must be used up, so trailing characters are refused in lenient reading too.
    if (pos.getErrorIndex() != -1 || pos.getIndex() != u.length()) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // A strict calendar checks its fields here, so 30 February fails; a lenient one rolls it over
    // into March.
    UDate t = cal->getTime(status);
    if (U_FAILURE(status)) return std::nullopt;
    return icu_support::date(t);
}

void DateFormatter::loadData(const Locale& locale) {
    static std::mutex mutex;
    static auto* loaded = new std::set<std::string>();  // formatters are made on late threads too
    {
        std::lock_guard lock(mutex);
        // The locale is marked before loading starts, so a second caller returns at once, even
        // while the first is still loading. The lock is released before the formatters below do
        // their work.
        if (!loaded->insert(locale.identifier()).second) return;
    }
    // ICU keeps what these load (resource bundles, symbols, calendars, zone rules) in caches of
    // its own, shared by every formatter made afterwards.
    const Date now = Date::now();
    // Writing and then reading back makes both the format and its strict reader.
    DateFormatter stamp;
    stamp.setLocale(locale);
    stamp.setDateFormat("yyyy-MM-dd'T'HH:mm:ss.SSSZ");
    (void)stamp.date(stamp.string(now));
    DateFormatter minutes;
    minutes.setLocale(locale);
    minutes.setDateFormat("yyyy-MM-dd HH:mm");
    (void)minutes.date(minutes.string(now));
    // Brings in the weekday, month and AM/PM names, which the numeric patterns above do not use.
    DateFormatter names;
    names.setLocale(locale);
    names.setDateFormat("EEEE d 'de' MMMM yyyy h:mm a");
    (void)names.string(now);
    // Brings in the locale's own style patterns.
    DateFormatter styled;
    styled.setLocale(locale);
    styled.setDateStyle(Style::medium);
    styled.setTimeStyle(Style::short_);
    (void)styled.string(now);
}

}  // namespace sdk
