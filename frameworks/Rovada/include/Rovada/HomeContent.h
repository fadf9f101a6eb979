// HomeContent.h — the classic home's one content query (texts, the consultant's link and the
// cycle's sections), its answer, the publication of the home configuration into the framework's
// properties, the building of that configuration from the stored settings, and the home's
// analytics events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>

#include <Rovada/BrandSettings.h>
#include <Rovada/ContentItem.h>
#include <Rovada/ContentRequest.h>
#include <Rovada/HomeConfiguration.h>
#include <Rovada/PropertiesMapper.h>
#include <Rovada/TextManager.h>

namespace Rovada {

class HomeContentRequest final : public ContentGraphQLRequest {
public:
    HomeContentRequest(std::int64_t userId, std::string cycle) : userId(userId), cycle(std::move(cycle)) {}
    // Rebuilt from the framework's brand on every read.
    std::string query() const override;
    std::int64_t userId;
    std::string cycle;
};

struct HomeContentResponse {
    ShareableLink shareableLink;
    std::vector<HomeContentSection> content;
    std::vector<MyDisclosureText> myDisclosureTexts;
    bool operator==(const HomeContentResponse&) const = default;
};
void from_json(const nlohmann::json& json, HomeContentResponse& out);
void to_json(nlohmann::json& json, const HomeContentResponse& value);

class HomeConfigurationRepository {
public:
    virtual ~HomeConfigurationRepository() = default;
    virtual void storeConfiguration(const std::string& with, const std::string& brand, const HomeConfiguration& config,
                                    const ShareableLink& shareableLink) = 0;
};

// Publishes the configuration's JSON form with "nickname", "createYourPostLink" and
// "currentBrand" as the framework's properties, and the configuration itself; both live in
// memory only.
struct RovadaHomeConfigurationRepository final : HomeConfigurationRepository {
    void storeConfiguration(const std::string& with, const std::string& brand, const HomeConfiguration& config,
                            const ShareableLink& shareableLink) override;
};

// The current brand key: RovadaServices::brand upper-cased when it names a brand, else ZODOD.
RovadaCore::Brand currentBrand();
// The configuration of the current brand from the stored settings list (with the video host's
// credentials of this process); nothing when the list has no entry for it.
std::optional<HomeConfiguration> homeConfiguration(const std::vector<BrandSettings>& settings);

struct HomeAnalytics final : RovadaCore::AnalyticEventConvertible {
    enum class Kind { selectItem, seeAll, stories, createYourPosts, keyboardOnboarding, welcome, view };
    explicit HomeAnalytics(Kind kind, std::string label = {}) : kind(kind), label(std::move(label)) {}
    static HomeAnalytics selectItem(std::string id) { return HomeAnalytics(Kind::selectItem, std::move(id)); }
    static HomeAnalytics seeAll(std::string title) { return HomeAnalytics(Kind::seeAll, std::move(title)); }
    Kind kind;
    std::string label;
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;
};

}  // namespace Rovada
