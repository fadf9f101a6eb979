// Localize.cpp — texts by the configured language.
#include <Duridi/Localize.h>

#include <cctype>
#include <optional>

#include <Duridi/DuridiConfiguration.h>

namespace Duridi::Localize {

// Supplies the texts of the home, share and viewer screens in the language of the shared
// configuration. Plain labels go through this function, which folds the configured countries into
// three languages, while the share messages branch on the country itself because their wording
// differs between Spanish-speaking markets. The configuration is read again at each call, so a
// change shows in the next text asked for. Without a configuration the texts fall back to Brazil's
// Portuguese and the brand to ZODOD.
TextLanguage currentLanguage() {
    const auto& configuration = DuridiSettings::shared().configuration;
    if (!configuration) return TextLanguage::portuguese;
    switch (configuration->language) {
        case RovadaCore::Language::brazil: return TextLanguage::portuguese;
        case RovadaCore::Language::malaysia: return TextLanguage::english;
        // Each configured country other than Brazil and Malaysia reads Spanish, and a newly added
        // one would too until it gets its own case.
        default: return TextLanguage::spanish;
    }
}

// Turns the raw brand value into a title: underscores become spaces, the first letter of each word
// is raised and the rest lowered. "ZODOD" becomes "Zodod", and a value such as "ONE_TWO" would
// become "One Two".
std::string brandDisplayName() {
    const auto& configuration = DuridiSettings::shared().configuration;
    // Held in a string of its own, since the loop rewrites the characters in place.
    std::string raw(configuration ? RovadaCore::brand::rawValue(configuration->target) : std::string_view("ZODOD"));
    bool startOfWord = true;
    for (auto& c : raw) {
        // Replaced before the test for a space, so an underscore also starts a new word.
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

// Takes the three texts in the order Portuguese, English, Spanish. All three are built by the
// caller before one is picked, and the result is a copy, so it may outlive the views passed in.
std::string choose(std::string_view portuguese, std::string_view english, std::string_view spanish) {
    switch (currentLanguage()) {
        case TextLanguage::portuguese: return std::string(portuguese);
        case TextLanguage::english: return std::string(english);
        case TextLanguage::spanish: return std::string(spanish);
    }
    // Reached only by a value outside the three cases; without it such a value would run off the
    // end of the function.
    return std::string(portuguese);
}

namespace Home {
std::string navigationTitle() {
    // Only the English title names the brand; Portuguese and Spanish share one word.
    switch (currentLanguage()) {
        case TextLanguage::english: return brandDisplayName() + " E-Magazine";
        default: return "Revistas";
    }
}

// Uses the brand exactly as given, so the caller decides its spelling; userMagazineSectionTitle
// passes the configured brand already formatted.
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

namespace {
using RovadaCore::Language;
// Keeps the exact country, which currentLanguage() loses, and leaves the fallback to the callers;
// they all choose Brazil.
std::optional<Language> configuredLanguage() {
    const auto& configuration = DuridiSettings::shared().configuration;
    return configuration ? std::optional(configuration->language) : std::nullopt;
}
// Puts the brand between a country's prefix and suffix. The spaces around the brand belong to
// those literals: for Mexico and "Zodod" the text reads "la Revista Zodod Interactiva. Solo
// elige". The starred flag changes only the texts for Colombia and Peru.
std::string directSale(std::string_view brand, bool starred) {
    const auto language = configuredLanguage().value_or(Language::brazil);
    std::string prefix, suffix;
    // There is no default: a language without a case would leave both parts empty and return the
    // bare brand.
    switch (language) {
        case Language::brazil:
            prefix = "Olá! Este é o link da Revista Interativa ";
            suffix = ". É só escolher os produtos online e me enviar o pedido por WhatsApp:";
            break;
        case Language::malaysia:
            prefix = "Do you already know the new Interactive ";
            suffix = " Magazine? You can choose your products online and then send me directly though whatsapp. Take a look, "
                     "I`m sure you`ll like it:";
            break;
        case Language::argentina:
            prefix = "¡Hola! Este es el link de mi Revista ";
            suffix = " Interactiva. Agregá tus productos al Carrito de compras y enviame el pedido a través de WhatsApp. No "
                     "olvides de dejarme tus datos.";
            break;
        case Language::chile:
        case Language::ecuador:
            prefix = "¡Hola! Este es el link de la Revista Digital ";
            suffix = ". Solo elige los productos online y envíame el pedido a través de Whatsapp. ";
            break;
        case Language::mexico:
            prefix = "¡Hola! Este es el link de la Revista ";
            suffix = " Interactiva. Solo elige los productos online y envíame el pedido a través de Whatsapp. ";
            break;
        case Language::colombia:
        case Language::peru:
            // WhatsApp shows text between asterisks in bold. The opening one sits in the prefix
            // and the closing one starts the suffix, so the two must be edited together to keep
            // the greeting's link sentence and the brand inside the pair.
            if (starred) {
                prefix = "¡Hola! *Este es el enlace de la Revista Interactiva ";
                suffix = "*\nEncuentra, aquí, todas las ofertas y productos que\nnecesitas, arma tu pedido y envíamelo por\nWhatsApp👇:";
            } else {
                prefix = "¡Hola! Este es el enlace de la Revista Interactiva ";
                suffix = "\nEncuentra, aquí, todos las ofertas y productos que\nnecesitas, arma tu pedido y envíamelo por\nWhatsApp👇:";
            }
            break;
    }
    return prefix + std::string(brand) + suffix;
}
}  // namespace

namespace Share {
// This variant takes the caller's brand unchanged and asks for the starred text; the next one
// formats the configured brand and leaves the stars out.
std::string getUserDirectSaleShareMessage(std::string_view brand) { return directSale(brand, true); }
std::string userDirectSaleShareMessage() { return directSale(brandDisplayName(), false); }

// The brand appears in the English text alone. The joined English string is a temporary, but it
// lives until choose() has returned its own copy.
std::string getConsultantsShareMessage(std::string_view brand) {
    return choose("Olá, Consultora! Este é o link da Revista Minha Zodod. Fique por dentro das novidades do próximo ciclo:",
                  "Have you already known the news that Zodod brings to you in this new cycle? \nI`m now sharing to you the My " +
                      std::string(brand) + " Magazine where you can find it. \nTake a look, I know that will help you in your sales!\n",
                  "¡Hola consultor/a! Este es el link a la Revista Mi Zodod. Revisala para mantenerte al día de las noticias del ciclo:");
}

// Has its own set of texts rather than sharing directSale(), because here the customer finishes
// the order online instead of sending it back by WhatsApp. Some texts end in a space or a colon,
// and these endings are part of the message.
std::string userDigitalSpaceShareMessage() {
    const auto b = brandDisplayName();
    switch (configuredLanguage().value_or(Language::brazil)) {
        case Language::brazil:
            return "Olá! Este é o link da Revista Interativa " + b +
                   ". É só escolher os produtos online e finalizar o pedido pelo meu Espaço Digital:";
        case Language::malaysia:
            return "Do you already know the new Interactive " + b +
                   " Magazine? You can now choose your products and close deals online, staying at home!";
        case Language::argentina:
            return "¡Hola! Este es el link de la Revista " + b +
                   " Interactiva. Solo elegí los productos online y finalizá el pedido a través de mi Tienda Online: ";
        case Language::chile:
        case Language::ecuador:
            return "¡Hola! Este es el link de la Revista Digital " + b +
                   ". Solo elige los productos online y finaliza el pedido a través de mi Tienda Online: ";
        case Language::colombia:
            return "¡Hola! Este es el link de la Revista " + b +
                   " Interactiva. Solo elige los productos online y finaliza el pedido a través de mi Tienda Online: ";
        case Language::mexico:
            return "¡Hola! Este es el link de la Revista " + b +
                   " Interactiva. Solo elige los productos online y finaliza el pedido a través de mi Sitio Digital: ";
        case Language::peru:
            return "¡Hola! Este es el link de la Revista " + b +
                   ". Solo elige los productos online y finaliza el pedido a través de mi Tienda Online: ";
    }
    // Gives an empty message for a language value that has no case above.
    return {};
}
}  // namespace Share

namespace ShareOptions {
// Argentina, Chile, Colombia, Ecuador and Peru share the last return. Only Mexico names the brand,
// as in "Por tu Sitio Zodod Digital".
std::string digitalSpaceTitle() {
    const auto language = configuredLanguage().value_or(Language::brazil);
    if (language == Language::brazil) return "Pelo Espaço Digital";
    if (language == Language::malaysia) return "Or using your Digital Space";
    if (language == Language::mexico) return "Por tu Sitio " + brandDisplayName() + " Digital";
    return "O utilizando la Tienda Online";
}

// Countries are grouped by wording, and the groups differ from those of
// userDigitalSpaceShareMessage: Peru goes with Argentina here but has its own text there. A change
// for one country in a group needs its case split off first.
std::string digitalSpaceMessage() {
    switch (configuredLanguage().value_or(Language::brazil)) {
        case Language::brazil:
            return "Seus clientes concluem a compra pelo seu Espaço Digital e a Zodod entrega o pedido.";
        case Language::malaysia:
            return "Your customer chooses the products in the Interactive Magazine, and ends up the order through your Digital "
                   "Space, paying directly in the website. Your customer receives the products at home.";
        case Language::argentina:
        case Language::peru:
            return "Tu cliente escoge sus productos en la Revista Interactiva, y concluye el pedido a través de tu Tienda "
                   "Online, pagando directamente en el sitio. Los productos llegan a la casa del cliente.";
        case Language::chile:
        case Language::ecuador:
            return "Tu cliente escoge sus productos en la Revista Digital, y concluye el pedido a través de tu Tienda Online, "
                   "pagando directamente en el sitio. Los productos llegan a la casa del cliente.";
        case Language::colombia:
            return "Tu cliente escoge sus productos en la Revista Interactiva, y concluye su pedido a través de tu Tienda "
                   "Online, pagando directamente en el sitio. Los productos llegan a la casa de tu cliente.";
        // Mexico's text takes the configured brand, whereas the Brazilian one names Zodod whatever
        // brand is set.
        case Language::mexico:
            return "Tu cliente escoge sus productos en la Revista Interactiva y concluye el pedido a través de tu Sitio " +
                   brandDisplayName() + " Digital, pagando directamente en el sitio. Los productos llegan a la casa del cliente.";
    }
    return {};
}
}  // namespace ShareOptions

}  // namespace Duridi::Localize
