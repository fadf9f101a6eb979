// KeyboardDesign.cpp — the keyboard's tokens and its analytics event.
#include <RovadaKeyboard/KeyboardDesign.h>

#include <array>

#include <RovadaKeyboard/RovadaKeyboard.h>

namespace RovadaKeyboard {
namespace {
// Builds the keyboard's colours and fonts, looks up its images and assembles its analytics events.
// Colours and fonts are function-local statics, made on first use and handed out by const
// reference, so callers share one instance of each. A colour holds two variants, and
// applyBackground picks one through the view's traits. Events carry dimensions read from
// RovadaKeyboard::userDataProvider at the moment they are built.
DynamicColor dynamic(int lr, int lg, int lb, int dr, int dg, int db) {
    return {sdk::Color::rgb255(lr, lg, lb), sdk::Color::rgb255(dr, dg, db)};
}
}  // namespace

const DynamicColor& Color::background() {
    // The first three numbers are one variant's red, green and blue and the last three the
    // other's: here 214, 216, 221 and 56, 58, 64.
    static const DynamicColor c = dynamic(214, 216, 221, 56, 58, 64);
    return c;
}
const DynamicColor& Color::secondaryBackground() {
    static const DynamicColor c = dynamic(180, 184, 193, 41, 46, 50);
    return c;
}
const DynamicColor& Color::tertiaryBackground() {
    static const DynamicColor c = dynamic(255, 255, 255, 112, 115, 118);
    return c;
}
const DynamicColor& Color::label() {
    static const DynamicColor c = dynamic(51, 51, 51, 255, 255, 255);
    return c;
}
const DynamicColor& Color::secondaryLabel() {
    static const DynamicColor c = dynamic(72, 72, 73, 255, 255, 255);
    return c;
}
const DynamicColor& Color::contentLabel() {
    static const DynamicColor c = dynamic(0, 0, 0, 140, 149, 156);
    return c;
}
const DynamicColor& Color::buttonLabel() {
    static const DynamicColor c{sdk::Color::whiteColor(), sdk::Color::whiteColor()};
    return c;
}
const DynamicColor& Color::buttonBackground() {
    static const DynamicColor c = dynamic(112, 115, 118, 112, 115, 118);
    return c;
}

const sdk::Font& Font::body2() {
    static const sdk::Font f = sdk::Font::systemFont(14, sdk::Font::Weight::regular);
    return f;
}
const sdk::Font& Font::caption() {
    static const sdk::Font f = sdk::Font::systemFont(12, sdk::Font::Weight::regular);
    return f;
}

// Only listed names reach sdk::Image::named; any other gives nullopt without a lookup. A new icon
// needs its name in the array and a matching array size: a seventh name with the size left at 6
// does not compile.
std::optional<sdk::Image> keyboardImage(std::string_view name) {
    static constexpr std::array<std::string_view, 6> kNames = {
        "globe", "link", "my.disclosure", "delete.backward", "wifi.no.connection", "expanded.chevron.backward"};
    for (auto known : kNames)
        if (known == name) return sdk::Image::named(std::string(name));
    return std::nullopt;
}

// The colour is resolved against the traits the view has during this call, so a later change of
// traits calls for applying it again.
void applyBackground(sdk::View& view, const DynamicColor& color) {
    view.setBackgroundColor(color.resolved(view.traitCollection()));
}

namespace KeyboardAnalytic {

// Both dimensions are present in every result: without a provider, or with one that has no values,
// the code is an empty string and the country is "XX". The two fall back independently, so a known
// code can go out with "XX".
std::map<std::string, std::string> defaultDimensions() {
    std::string code;
    std::string country = "XX";
    if (auto provider = RovadaKeyboard::userDataProvider) {
        if (auto value = provider->consultantCode()) code = std::to_string(*value);
        if (auto value = provider->country()) country = RovadaCore::language::countryCode(*value);
    }
    return {{std::string(consultantDimension), code}, {std::string(countryDimension), country}};
}

RovadaCore::AnalyticEvent event(std::string category, std::string action, std::string label,
                                RovadaCore::AnalyticNumber value) {
    RovadaCore::AnalyticsEventParameters parameters;
    parameters.customDimensions = defaultDimensions();
    parameters.contentType = std::string();
    return RovadaCore::AnalyticEvent(RovadaCore::AnalyticEvent::AnalyticsEventsConstantType::selectContent, std::nullopt,
                                     std::move(category), std::move(action), std::move(label), value,
                                     std::move(parameters));
}

}  // namespace KeyboardAnalytic
}  // namespace RovadaKeyboard
