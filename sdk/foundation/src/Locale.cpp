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

namespace icu_support {
icu::Locale locale(const Locale& l) { return icu::Locale::createCanonical(l.identifier().c_str()); }
}  // namespace icu_support

}  // namespace sdk
