// Locale.cpp — locales by identifier and the device's current locale.
#include <sdk/foundation/Locale.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "ICUSupport.h"

namespace sdk {
namespace {
std::mutex& currentMutex() {
    static std::mutex m;
    return m;
}
// Never destroyed: formatters on background queues may still ask for it while the process exits.
std::optional<Locale>& currentOverride() {
    static auto* l = new std::optional<Locale>();
    return *l;
}
}  // namespace

Locale::Locale(std::string identifier) : identifier_(std::move(identifier)) {
    for (auto& c : identifier_)
        if (c == '-') c = '_';
}

Locale Locale::current() {
    {
        std::lock_guard lock(currentMutex());
        if (currentOverride()) return *currentOverride();
    }
    if (const char* env = std::getenv(std::string(environmentVariable).c_str()); env && *env) return Locale(env);
    return Locale();
}

void Locale::setCurrent(std::optional<Locale> locale) {
    std::lock_guard lock(currentMutex());
    currentOverride() = std::move(locale);
}

namespace {
// Two-letter codes that canonical forms replace ("iw" becomes "he", "UK" becomes "GB").
constexpr std::string_view kReplacedLanguages[] = {"bh", "in", "iw", "ji", "jw", "mo", "sh", "tl", "tw"};
constexpr std::string_view kReplacedRegions[] = {"AN", "BU", "CS", "CT", "DD", "DY", "FQ", "FX", "HV",
                                                 "JT", "MI", "NH", "NQ", "NT", "PC", "PU", "PZ", "QU",
                                                 "RH", "SU", "TP", "UK", "VD", "WK", "YD", "YU", "ZR"};

struct PlainSubtags {
    std::string language;
    std::string region;
};

// The language and region of an identifier of the plain shape "ll" or "ll_RR" (letters, either
// case), as their canonical form has them, read without ICU's locale machinery; nothing for any
// other identifier, or when canonicalization would replace one of the codes.
std::optional<PlainSubtags> plainSubtags(const std::string& id) {
    auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    auto letters = [&](std::size_t from) { return isLetter(id[from]) && isLetter(id[from + 1]); };
    if (!((id.size() == 2 && letters(0)) || (id.size() == 5 && letters(0) && id[2] == '_' && letters(3)))) return std::nullopt;
    PlainSubtags out;
    for (std::size_t i = 0; i < 2; ++i) out.language += static_cast<char>(id[i] | 0x20);
    for (std::size_t i = 3; i < id.size(); ++i) out.region += static_cast<char>(id[i] & ~0x20);
    for (auto replaced : kReplacedLanguages)
        if (out.language == replaced) return std::nullopt;
    for (auto replaced : kReplacedRegions)
        if (out.region == replaced) return std::nullopt;
    return out;
}
}  // namespace

std::string Locale::languageCode() const {
    if (auto plain = plainSubtags(identifier_)) return plain->language;
    return icu_support::locale(*this).getLanguage();
}
std::string Locale::regionCode() const {
    if (auto plain = plainSubtags(identifier_)) return plain->region;
    return icu_support::locale(*this).getCountry();
}

namespace zv_locale {
namespace {

// ICU looks up what a locale lacks (or a locale it does not know) in its default locale, which it
// takes from the process's environment (LANG, LC_ALL): a number or date would then read as the
// shell that started the process reads them. Ours is the root locale, as the platform's is, so
// the same locale formats alike on every machine.
bool rootAsICUDefault() {
    static const bool done = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale::getRoot(), status);
        return U_SUCCESS(status);
    }();
    return done;
}
[[maybe_unused]] const bool kRootedAtLoad = rootAsICUDefault();

// "C" and "POSIX", with or without a code set or modifier ("C.UTF-8", "POSIX@euro"), any case:
// the POSIX locale, which ICU knows as en_US_POSIX.
bool isPOSIXLocale(std::string_view id) {
    const auto end = id.find_first_of(".@");
    const auto name = id.substr(0, end);
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (name.size() != word.size()) return false;
        for (std::size_t i = 0; i < name.size(); ++i)
            if ((name[i] | 0x20) != (word[i] | 0x20)) return false;
        return true;
    };
    return equalsIgnoringCase("c") || equalsIgnoringCase("posix");
}

}  // namespace
}  // namespace zv_locale

namespace icu_support {
icu::Locale locale(const Locale& l) {
    (void)zv_locale::rootAsICUDefault();
    if (zv_locale::isPOSIXLocale(l.identifier())) return icu::Locale("en_US_POSIX");
    return icu::Locale::createCanonical(l.identifier().c_str());
}
}  // namespace icu_support

}  // namespace sdk
