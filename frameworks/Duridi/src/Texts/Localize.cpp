// Localize.cpp — texts by the configured language.
#include <Duridi/Localize.h>

#include <cctype>

#include <Duridi/DuridiConfiguration.h>

namespace Duridi::Localize {

TextLanguage currentLanguage() {
    const auto& configuration = DuridiSettings::shared().configuration;
    if (!configuration) return TextLanguage::portuguese;
    switch (configuration->language) {
        case RovadaCore::Language::brazil: return TextLanguage::portuguese;
        case RovadaCore::Language::malaysia: return TextLanguage::english;
        default: return TextLanguage::spanish;
    }
}

std::string brandDisplayName() {
    const auto& configuration = DuridiSettings::shared().configuration;
    std::string raw(configuration ? RovadaCore::brand::rawValue(configuration->target) : std::string_view("ZODOD"));
    bool startOfWord = true;
    for (auto& c : raw) {
        if (c == '_') c = ' ';
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            startOfWord = true;
            continue;
        }
        c = static_cast<char>(startOfWord ? std::toupper(byte) : std::tolower(byte));
        startOfWord = false;
    }
    return raw;
}

std::string choose(std::string_view portuguese, std::string_view english, std::string_view spanish) {
    switch (currentLanguage()) {
        case TextLanguage::portuguese: return std::string(portuguese);
        case TextLanguage::english: return std::string(english);
        case TextLanguage::spanish: return std::string(spanish);
    }
    return std::string(portuguese);
}

namespace Home {
std::string navigationTitle() {
    switch (currentLanguage()) {
        case TextLanguage::english: return brandDisplayName() + " E-Magazine";
        default: return "Revistas";
    }
}

std::string userMagazinesSeeAllScreenTitle(std::string_view brand) {
    switch (currentLanguage()) {
        case TextLanguage::portuguese: return "Espaço " + std::string(brand);
        case TextLanguage::english: return std::string(brand) + " Digital Magazine";
        case TextLanguage::spanish: return "Revista " + std::string(brand);
    }
    return std::string(brand);
}

std::string userMagazineSectionTitle() { return userMagazinesSeeAllScreenTitle(brandDisplayName()); }

std::string consultantMagazineSectionTitle() {
    switch (currentLanguage()) {
        case TextLanguage::portuguese: return "Minha Zadovov";
        case TextLanguage::english: return "Consultant Magazine";
        case TextLanguage::spanish: return "Mi Zadovov";
    }
    return "Minha Zadovov";
}
}  // namespace Home

namespace MagazineCycleComponent {
std::string dateIntervalPreposition() { return choose("até", "to", "hasta"); }
std::string finishCycleLabel() { return choose("Término do ciclo", "End of the cycle", "Fin de ciclo"); }
}  // namespace MagazineCycleComponent

}  // namespace Duridi::Localize
