// Wellness.h — the stand-in of the outside wellness kit the application imports: its shared
// configuration (environment, country, token, user data), its GraphQL client, and the factories
// of its offers screens (the newer home, which starts its own coordinator, and the classic list).
// The screens show the offers the kit holds for the configured consultant.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>

namespace Wellness {

enum class Environment { mock, hml, qa, prd };
// The environment at a position (0 mock, 1 hml, 2 qa, 3 prd); any other position is prd.
Environment environmentAt(int position);

struct Features {
    bool showCategories = true;
    bool operator==(const Features&) const = default;
};

// The consultant as the kit shows her: name, e-mail and code, in this order.
struct UserData {
    std::string name;
    std::string email;
    std::string code;
    bool operator==(const UserData&) const = default;
};

class GraphQLClientProtocol {
public:
    virtual ~GraphQLClientProtocol() = default;
};
class GraphQLClient final : public GraphQLClientProtocol {
public:
    static std::shared_ptr<GraphQLClient> shared();
};

// One offer of the kit.
struct Offer {
    std::string id;
    std::string title;
    std::string detail;
    bool operator==(const Offer&) const = default;
};

// The kit's own offers in the language of a country (its two-letter code): English for "MY",
// Portuguese for "BR", Spanish for any other and for none.
std::vector<Offer> builtInOffers(std::string_view country);

class WellnessConfig {
public:
    static WellnessConfig& shared();
    // The country is the host's country as its two-letter code ("PE"), empty for none.
    void configure(std::optional<Environment> environment, std::string country, std::string accessToken,
                   std::optional<Features> features, std::shared_ptr<GraphQLClientProtocol> graphQLClient,
                   std::optional<UserData> userData);

    std::optional<Environment> environment;
    std::string country;
    std::string accessToken;
    std::optional<Features> features;
    std::shared_ptr<GraphQLClientProtocol> graphQLClient;
    std::optional<UserData> userData;
    int configurations = 0;
    // The offers the screens show (the built-in list of the configured country until replaced).
    std::vector<Offer> offers;
    void resetForTesting();

private:
    WellnessConfig();
};

// The newer home: shown by its own coordinator on the navigation controller it is given.
class OffersHomeViewController final : public sdk::ViewController {
public:
    static constexpr std::string_view identifier = "wellness.offersHome";
    explicit OffersHomeViewController(std::optional<std::string> offerId) : offerId(std::move(offerId)) {}
    void setNavigationController(std::shared_ptr<sdk::NavigationController> navigationController);
    // Pushes the home on its navigation controller, animated; nothing without one.
    void cordinatorStart();
    void viewDidLoad() override;

    const std::optional<std::string> offerId;

private:
    std::weak_ptr<sdk::NavigationController> navigation_;
};

// The classic offers list.
class OffersViewController final : public sdk::ViewController {
public:
    static constexpr std::string_view identifier = "wellness.offers";
    void viewDidLoad() override;
};

struct OffersHomeFactory {
    static std::shared_ptr<OffersHomeViewController> make(std::shared_ptr<sdk::NavigationController> navigationController,
                                                          std::optional<std::string> offerId);
};
struct OffersFactory {
    static std::shared_ptr<sdk::ViewController> make(std::shared_ptr<sdk::NavigationController> navigationController);
};

}  // namespace Wellness
