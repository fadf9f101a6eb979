// Localize.h — the framework's built-in texts, chosen on every access by the language of the
// configuration in the settings: Portuguese for Brazil and when none is set, English for
// Malaysia, Spanish for every other market.
#pragma once

#include <string>
#include <string_view>

namespace Duridi {

enum class TextLanguage { portuguese, english, spanish };

namespace Localize {
// The group of the configured language, read now.
TextLanguage currentLanguage();
// The configured brand's raw value with "_" as blanks, capitalised word by word ("Zodod");
// "Zodod" without configuration.
std::string brandDisplayName();
// The text of the configured language's group.
std::string choose(std::string_view portuguese, std::string_view english, std::string_view spanish);

namespace Home {
std::string navigationTitle();
std::string userMagazineSectionTitle();
std::string userMagazinesSeeAllScreenTitle(std::string_view brand);
// "Minha Zadovov", "Consultant Magazine" or "Mi Zadovov".
std::string consultantMagazineSectionTitle();
}  // namespace Home

namespace MagazineCycleComponent {
std::string dateIntervalPreposition();  // "até", "to", "hasta"
std::string finishCycleLabel();         // "Término do ciclo", "End of the cycle", "Fin de ciclo"
}  // namespace MagazineCycleComponent

namespace Share {
// The direct-sale message with the brand given (G) or the configured brand (B).
std::string getUserDirectSaleShareMessage(std::string_view brand);
std::string getConsultantsShareMessage(std::string_view brand);
std::string userDirectSaleShareMessage();
std::string userDigitalSpaceShareMessage();
}  // namespace Share

namespace ShareOptions {
std::string digitalSpaceTitle();
std::string digitalSpaceMessage();
}  // namespace ShareOptions
}  // namespace Localize

}  // namespace Duridi
