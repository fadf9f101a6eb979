// FakeLoginViewController.cpp — the developer entry screen.
#include "FakeLoginViewController.h"

#include <charconv>

#include <sdk/ui/Navigation.h>
#include <VizDS/Components.h>
#include <VizDS/VizDS.h>
#include <ZKDevelopment/GrowthPath.h>

#include "GrowthViews.h"
#include "Localized.h"

namespace ZKDevelopment {

namespace C = VizDS::VizColors;
namespace S = VizDS::VizSpacing;

// Lets a developer choose a country, an environment and a user code before opening one of two
// growth screens. A menu button's pick() marks the first item with the given title, shows that
// title and then calls the handler with its index; an unknown title changes nothing and returns
// false. The screen's handlers turn that index into selectedCountry or selectedEnvironment. Both
// access buttons first run applyConfiguration, which passes the choices to the shared
// ZKDevelopmentConfig, and they push nothing if it returns false.
bool MenuSelectButton::pick(const std::string& title) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].title != title) continue;
        for (auto& item : items) item.on = false;
        items[i].on = true;
        setTitle(title);
        if (handler) handler(i);
        return true;
    }
    return false;
}

// Returns an empty string when no item is on, so the button then shows no title.
std::string MenuSelectButton::selectedTitle() const {
    for (const auto& item : items) {
        if (item.on) return item.title;
    }
    return {};
}

// Both selections start from the current settings, so opening a screen without touching the menus
// keeps the country and environment as they are.
FakeLoginViewController::FakeLoginViewController()
    : zododLogo(std::make_shared<sdk::ImageView>(sdk::Image::named(std::string(VizDS::ui::horizontalLogoImage)))),
      stackView(std::make_shared<sdk::StackView>()), countryLabel(std::make_shared<sdk::Label>()),
      countrySelectButton(std::make_shared<MenuSelectButton>()),
      textField(VizDS::ui::TextField::make(VizDS::AvailableTheme::onPrimary)),
      environmentLabel(std::make_shared<sdk::Label>()), environmentSelectButton(std::make_shared<MenuSelectButton>()),
      accessButton(std::make_shared<VizDS::VizButtonView>(VizDS::VizButtonView::Style::contained, 1, ds::kTheme, 0)),
      accessHomeThermometerButton(
          std::make_shared<VizDS::VizButtonView>(VizDS::VizButtonView::Style::contained, 1, ds::kTheme, 0)),
      selectedCountry(storedCountry()), selectedEnvironment(ZKDevelopmentConfig::shared().environment) {
    stackView->axis = sdk::StackView::Axis::vertical;
    stackView->distribution = sdk::StackView::Distribution::fill;
    stackView->spacing = S::tiny;
    countryLabel->setText("Selecione o país:");
    environmentLabel->setText("Selecione o ambiente:");
    // The raw pointers serve just this loop; the members keep the labels alive.
    for (auto* l : {countryLabel.get(), environmentLabel.get()}) {
        l->font = ds::font(6, 2);
        l->textColor = C::highEmphasis();
    }
    countrySelectButton->setTitleColor(C::highEmphasis());
    environmentSelectButton->setTitleColor(C::highEmphasis());
    textField->configureTitle("Código da consultora:");
    textField->configureSize();
    textField->configure(VizDS::ui::TextField::InputType::numeric);
    textField->translatesAutoresizingMaskIntoConstraints = false;
    accessButton->configure_title("Acessar Plano de crescimento");
    accessHomeThermometerButton->configure_title("Acessar Termômetro(Home)");
}

// The order is part of the contract: the menu is filled from this list, and its handler calls the
// function again and indexes the result. Index 4 is Brazil in both places.
std::vector<std::pair<std::string, VizCommon::Country>> FakeLoginViewController::countries() const {
    using K = VizCommon::Country;
    return {{chileString, K::chile},   {peruString, K::peru},       {colombiaString, K::colombia},
            {argentinaString, K::argentina}, {brasilString, K::brazil}, {malasiaString, K::malaysia},
            {equadorString, K::ecuador}};
}

void FakeLoginViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    setup();
}

void FakeLoginViewController::buildViewHierarchy() {
    auto root = view();
    root->addSubview(zododLogo);
    root->addSubview(stackView);
    // The order here is the order from top to bottom, so the country label comes first. The logo
    // is anchored to the top of that label.
    for (auto v : std::initializer_list<std::shared_ptr<sdk::View>>{countryLabel, countrySelectButton, environmentLabel,
                                                                    environmentSelectButton, textField}) {
        stackView->addArrangedSubview(v);
    }
    root->addSubview(accessButton);
    root->addSubview(accessHomeThermometerButton);
}

void FakeLoginViewController::setupConstraints() {
    auto root = view();
    anchor(*zododLogo, {.bottom = countryLabel->topAnchor(), .paddingBottom = S::large, .height = 50});
    anchorCenter(*zododLogo, {.centerX = root->centerXAnchor()});
    anchor(*stackView, {.leading = root->leadingAnchor(), .paddingLeft = S::standard, .trailing = root->trailingAnchor(),
                        .paddingRight = S::standard});
    anchorCenter(*stackView, {.centerY = root->centerYAnchor(), .paddingY = -50});
    anchor(*countrySelectButton, {.height = 44});
    anchor(*environmentSelectButton, {.height = 44});
    // Gets just its sides here. Its height on the screen follows from the next call, which ties
    // the lower button to the safe area and to this button's bottom edge.
    anchor(*accessButton, {.leading = countrySelectButton->leadingAnchor(),
                           .trailing = countrySelectButton->trailingAnchor()});
    anchor(*accessHomeThermometerButton, {.top = accessButton->bottomAnchor(), .paddingTop = S::small,
                                          .bottom = root->safeAreaLayoutGuide()->bottomAnchor(), .paddingBottom = S::small,
                                          .leading = countrySelectButton->leadingAnchor(),
                                          .trailing = countrySelectButton->trailingAnchor()});
}

void FakeLoginViewController::configureViews() {
    view()->setBackgroundColor(C::background());
    const auto& session = ZKDevelopmentConfig::shared().userSession;
    // Shows the id of the current session, or 0 when there is none.
    textField->setText(session ? std::to_string(session->userId) : "0");
    // The buttons belong to this screen and store these closures, so capturing a strong pointer
    // would keep the screen alive through its own children.
    std::weak_ptr<sdk::ViewController> weak = weak_from_this();
    // Yields null once the screen is gone, hence the check in each closure. The static cast is
    // sound because the pointer was taken from this very object.
    auto me = [weak] { return std::static_pointer_cast<FakeLoginViewController>(weak.lock()); };
    accessButton->addAction([me](sdk::Control&) { if (auto s = me()) s->openGrowthPath(); },
                            sdk::ControlEvent::touchUpInside);
    accessHomeThermometerButton->addAction([me](sdk::Control&) { if (auto s = me()) s->openHomeThermometer(); },
                                           sdk::ControlEvent::touchUpInside);
    for (auto* b : {countrySelectButton.get(), environmentSelectButton.get()}) {
        b->setBackgroundColor(C::primary());
        b->setCornerRadius(8);
        b->setClipsToBounds(true);
    }
    const auto stored = storedCountry();
    // Appends to the menu, so running this method twice would list each country twice.
    for (const auto& [title, country] : countries()) countrySelectButton->items.push_back({title, country == stored});
    countrySelectButton->setTitle(countrySelectButton->selectedTitle());
    countrySelectButton->handler = [me](std::size_t i) {
        auto s = me();
        if (!s) return;
        s->selectedCountry = s->countries()[i].second;
        // The country is stored as soon as it is picked, whereas the environment stays in this
        // screen until an access button is tapped.
        storeCountry(s->selectedCountry);
    };
    // Each title is also the raw value that the handler converts back, so changing the wording
    // changes which environment is selected.
    for (const char* title : {"DEV", "HML", "QA", "PROD"}) {
        environmentSelectButton->items.push_back(
            {title, environment::fromRawValue(title) == ZKDevelopmentConfig::shared().environment});
    }
    environmentSelectButton->setTitle(environmentSelectButton->selectedTitle());
    environmentSelectButton->handler = [me](std::size_t i) {
        if (auto s = me()) s->selectedEnvironment = environment::fromRawValue(s->environmentSelectButton->items[i].title);
    };
}

// Replaces the user id in the existing session and passes on the chosen country and environment.
// It returns false, with nothing changed, when there is no session to start from.
bool FakeLoginViewController::applyConfiguration() {
    auto& config = ZKDevelopmentConfig::shared();
    if (!config.userSession) return false;
    // Works on a copy, so the other session fields carry over and the shared configuration changes
    // only through configure().
    UserSession session = *config.userSession;
    const std::string& code = textField->text();
    std::int64_t id = 0;
    const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), id);
    // The whole text must be a number that fits 64 bits. "123" gives 123, while "12a", empty text
    // and a value that is too large all give 0.
    if (ec != std::errc() || end != code.data() + code.size()) id = 0;
    session.userId = id;
    // The leader flag is cleared whatever the previous session held.
    session.isLeader = false;
    config.configure(session, selectedCountry, selectedEnvironment, config.features);
    return true;
}

// Applies the configuration before the factory runs, so the tabs are built after the new values
// are in place. Without a navigation controller nothing is shown, but the configuration stays
// applied.
void FakeLoginViewController::openGrowthPath() {
    if (!applyConfiguration()) return;
    auto tabs = GrowthPathTabFactory::make();
    tabs->setTitle(localized("growthPath.tab.title", "Camino de Crecimiento"));
    if (auto nav = navigationController()) nav->pushViewController(tabs, true);
}

// Follows the same order as openGrowthPath, but builds the component only if there is a navigation
// controller to push it on.
void FakeLoginViewController::openHomeThermometer() {
    if (!applyConfiguration()) return;
    if (auto nav = navigationController()) nav->pushViewController(GrowthPathComponentFactory::make(), true);
}

}  // namespace ZKDevelopment
