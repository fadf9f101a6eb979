// Wellness.cpp — the wellness kit's configuration and its two offers screens.
#include "Wellness/Wellness.h"

#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>

namespace Wellness {

// The kit's shared configuration is kept here and its two offers screens are built from it. The
// host calls configure() first and then a factory; each screen reads the country, the user and the
// offers once, in viewDidLoad, so a later configure() does not alter a screen already loaded. The
// country code chooses both the fixed texts and the built-in offers. The home pushes itself when
// cordinatorStart() is called, while the classic list is returned for the caller to show.
Environment environmentAt(int position) {
    switch (position) {
        case 0: return Environment::mock;
        case 1: return Environment::hml;
        case 2: return Environment::qa;
        default: return Environment::prd;
    }
}

std::shared_ptr<GraphQLClient> GraphQLClient::shared() {
    static auto* client = new std::shared_ptr<GraphQLClient>(std::make_shared<GraphQLClient>());  // never destroyed
    return *client;
}

namespace {

// The kit speaks the consultant's language: English in Malaysia, Portuguese in Brazil, Spanish
// everywhere else (and before any configuration).
struct Texts {
    // Views of string literals, which live as long as the process; a view of a temporary string
    // would dangle.
    std::string_view greeting, homeTitle, offersTitle;
};

// The comparison is exact, so "my" in lower case gets Spanish.
bool isEnglish(std::string_view country) { return country == "MY"; }
bool isPortuguese(std::string_view country) { return country == "BR"; }

// The greeting ends in a comma and a space because the name is appended directly: "Hola, " and
// "Ana" give "Hola, Ana".
Texts textsFor(std::string_view country) {
    if (isEnglish(country)) return {"Hi, ", "Wellness", "Offers"};
    if (isPortuguese(country)) return {"Olá, ", "Bem-estar", "Ofertas"};
    return {"Hola, ", "Bienestar", "Ofertas"};
}

}  // namespace

// The ids are the same in every language, so an offer id such as "w-2" picks the same offer
// whatever the country.
std::vector<Offer> builtInOffers(std::string_view country) {
    if (isEnglish(country))
        return {{"w-1", "Whole wellness", "Nutrition and fitness consultations at a discount."},
                {"w-2", "Emotional care", "Support sessions for you and your family."}};
    if (isPortuguese(country))
        return {{"w-1", "Bem-estar integral", "Consultas de nutrição e atividade física com desconto."},
                {"w-2", "Cuidado emocional", "Sessões de acompanhamento para você e sua família."}};
    return {{"w-1", "Bienestar integral", "Consultas de nutrición y actividad física con descuento."},
            {"w-2", "Cuidado emocional", "Sesiones de acompañamiento para ti y tu familia."}};
}

// Starts from the list of the empty country, matching the `country` field's initial value, so the
// first configure() recognises the list as built in and may replace it.
WellnessConfig::WellnessConfig() : offers(builtInOffers("")) {}

WellnessConfig& WellnessConfig::shared() {
    static auto* config = new WellnessConfig();
    return *config;
}

// Each argument replaces its field, so passing no user data or features clears the earlier ones.
void WellnessConfig::configure(std::optional<Environment> environment_, std::string country_, std::string accessToken_,
                               std::optional<Features> features_, std::shared_ptr<GraphQLClientProtocol> graphQLClient_,
                               std::optional<UserData> userData_) {
    environment = environment_;
    // The built-in offers follow the country; offers set by their owner stay as they are.
    if (offers == builtInOffers(country)) offers = builtInOffers(country_);
    // Set only after the offers were compared with the old country's list. Going from "BR" to
    // "MY", an earlier assignment would compare Portuguese offers with the English list and leave
    // them in place.
    country = std::move(country_);
    accessToken = std::move(accessToken_);
    features = features_;
    graphQLClient = std::move(graphQLClient_);
    userData = std::move(userData_);
    ++configurations;
}

// Assigns into the same object, so references obtained from shared() stay valid; the count of
// configurations returns to 0.
void WellnessConfig::resetForTesting() { *this = WellnessConfig(); }

namespace {

// A title, a greeting for the configured consultant and one line per offer, stacked under the
// navigation bar (the screen's safe area), each text wrapping to the screen's width.
void layOffers(sdk::ViewController& screen, const std::string& title, std::string_view identifier,
               const std::optional<std::string>& highlighted) {
    // Adds a new stack on each call, so it is meant to run once per screen, from viewDidLoad.
    auto view = screen.view();
    view->accessibilityIdentifier = std::string(identifier);
    view->setBackgroundColor(sdk::Color::whiteColor());
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::vertical;
    stack->spacing = 8;
    stack->translatesAutoresizingMaskIntoConstraints = false;
    view->addSubview(stack);
    // `after` is the space below this label, used in place of the stack's general spacing.
    auto add = [&](const std::string& text, sdk::Font font, std::string id, double after) {
        auto label = std::make_shared<sdk::Label>();
        label->setText(text);
        label->font = font;
        // Zero means no limit on lines, which lets long details wrap.
        label->numberOfLines = 0;
        label->accessibilityIdentifier = std::move(id);
        label->translatesAutoresizingMaskIntoConstraints = false;
        stack->addArrangedSubview(label);
        stack->setCustomSpacing(after, label);
    };
    add(title, sdk::Font::boldSystemFont(22), std::string(identifier) + ".title", 8);
    const auto& config = WellnessConfig::shared();
    if (config.userData) add(std::string(textsFor(config.country).greeting) + config.userData->name, sdk::Font::systemFont(16), std::string(identifier) + ".greeting", 16);
    for (const auto& offer : config.offers) {
        // The chosen offer differs only in its title, 18 points instead of 17. An id that matches
        // no offer highlights nothing.
        const bool chosen = highlighted && *highlighted == offer.id;
        add(offer.title, sdk::Font::boldSystemFont(chosen ? 18 : 17), "wellness.offer." + offer.id, 4);
        add(offer.detail, sdk::Font::systemFont(14), "wellness.offer." + offer.id + ".detail", 16);
    }
    auto safe = view->safeAreaLayoutGuide();
    // The trailing constant is negative to move inwards: on a view 390 wide the stack runs from 16
    // to 374.
    sdk::Constraint::activate({stack->topAnchor().constraintEqualTo(safe->topAnchor(), 24),
                               stack->leadingAnchor().constraintEqualTo(view->leadingAnchor(), 16),
                               stack->trailingAnchor().constraintEqualTo(view->trailingAnchor(), -16)});
}

}  // namespace

void OffersHomeViewController::setNavigationController(std::shared_ptr<sdk::NavigationController> navigationController) {
    // Held weakly, since a navigation controller keeps the screens pushed on it and a strong
    // reference back would form a cycle.
    navigation_ = navigationController;
}

void OffersHomeViewController::cordinatorStart() {
    // Gives nothing if no controller was set or it is already gone. shared_from_this() needs the
    // screen to be owned by a shared_ptr, as the factory makes it.
    if (auto navigation = navigation_.lock())
        navigation->pushViewController(std::static_pointer_cast<sdk::ViewController>(shared_from_this()), true);
}

void OffersHomeViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    // A title set before the view loads wins over the country's own.
    layOffers(*this, title().empty() ? std::string(textsFor(WellnessConfig::shared().country).homeTitle) : title(), identifier, offerId);
}

void OffersViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    layOffers(*this, title().empty() ? std::string(textsFor(WellnessConfig::shared().country).offersTitle) : title(), identifier,
              std::nullopt);
}

std::shared_ptr<OffersHomeViewController> OffersHomeFactory::make(std::shared_ptr<sdk::NavigationController> navigationController,
                                                                  std::optional<std::string> offerId) {
    auto screen = std::make_shared<OffersHomeViewController>(std::move(offerId));
    // Only remembers the controller; the screen appears once cordinatorStart() is called.
    screen->setNavigationController(std::move(navigationController));
    return screen;
}

std::shared_ptr<sdk::ViewController> OffersFactory::make(std::shared_ptr<sdk::NavigationController>) {
    return std::make_shared<OffersViewController>();
}

}  // namespace Wellness
