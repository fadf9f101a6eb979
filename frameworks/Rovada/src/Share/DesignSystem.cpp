// DesignSystem.cpp — the framework's choices over the design-system kit.
#include "Share/DesignSystem.h"

namespace Rovada::ds {

sdk::Font font(int sizeStep, int weightStep) { return VizFonts::font(sizeStep, weightStep); }

std::string icon(int position) { return VizDSIcons::getIcon(position); }

std::string icon(std::string_view named) { return VizDSIcons::getIcon(named); }

std::shared_ptr<VizButton> makeButton(VizButton::Style style, const std::string& title) {
    // The height is a cast step number, so the compiler does not check that it names a real step.
    auto button = std::make_shared<VizButton>(style, static_cast<VizButton::Height>(1), ButtonTheme::standard, 0);
    button->configure(title);
    return button;
}

std::shared_ptr<VizIconButton> makeIconButton(const std::string& icon, std::function<void()> action) {
    auto button = std::make_shared<VizIconButton>(VizIconButton::Style::standardDefault, 0);
    button->configure(icon);
    // The action is moved into the button, so `action` must not be used after this line.
    button->configure(std::move(action));
    return button;
}

// The two named languages are tested first and any other value falls through to Spanish, including
// one added to the enumeration later. With malaysia and the texts "Sim", "Yes", "Sí" the result is
// "Yes".
std::string byLanguage(RovadaCore::Language language, std::string portuguese, std::string english, std::string spanish) {
    if (language == RovadaCore::Language::brazil) return portuguese;
    if (language == RovadaCore::Language::malaysia) return english;
    return spanish;
}

}  // namespace Rovada::ds
