// HomeContent.h — the one GraphQL call each magazine home makes (the standard home for one
// brand, the branded home for a list of brands) and the reply both share, which is also the
// form kept in the home cache.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <RovadaCore/Brand.h>

#include <Duridi/DuridiConfiguration.h>
#include <Duridi/GatewayRequest.h>
#include <Duridi/Magazine.h>

namespace Duridi {

class HomeContentRequest final : public DuridiGraphQLRequest {
public:
    HomeContentRequest(std::int64_t userId, std::optional<std::string> shopId, RovadaCore::Brand brand,
                       std::string cycle)
        : userId(userId), shopId(std::move(shopId)), brand(brand), cycle(std::move(cycle)) {}

    std::int64_t userId;
    std::optional<std::string> shopId;
    RovadaCore::Brand brand;
    std::string cycle;

    // {"query":"query { magazines(brand: ..., shopId: \"...\", userId: ..., cycle: \"...\") ... } "}
    std::string query() const override;
};

class HoveraContentRequest final : public DuridiGraphQLRequest {
public:
    HoveraContentRequest(const DuridiConfiguration& configuration, std::optional<std::vector<std::string>> brands);

    std::int64_t userId;
    std::optional<std::string> shopId;
    std::optional<std::vector<std::string>> brands;
    std::string cycle;
    std::vector<std::string> defaultEnumBrands = {"ZODOD", "VIVOZI", "HOME"};

    // The brands asked for, joined by "," and upper-cased; names that are not plain (letters,
    // digits, "_") are left out, and with none left the default brands are asked for.
    std::string brandsList() const;
    std::string query() const override;
};

struct HomeContentResponse {
    std::optional<std::vector<Magazine>> consultantMagazines;  // "magazines"."consultantMagazines"
    std::optional<std::vector<BrandMagazines>> brandMagazines;  // "magazinesByBrand"
    std::optional<std::vector<Magazine>> userMagazines;        // "magazines"."userMagazines"
    std::optional<std::vector<Shortcut>> shortcuts;            // "shortcuts"

    bool operator==(const HomeContentResponse&) const = default;
};
// "magazines" must be an object and "shortcuts" an array; a "magazinesByBrand" that cannot be
// read is dropped without failing the reply.
void from_json(const nlohmann::json& json, HomeContentResponse& out);
// "magazines" always as an object; absent lists are left out.
void to_json(nlohmann::json& json, const HomeContentResponse& value);

}  // namespace Duridi
