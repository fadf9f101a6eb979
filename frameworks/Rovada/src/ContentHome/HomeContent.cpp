// HomeContent.cpp — the home query, its answer, the configuration's publication and the home's events.
#include <Rovada/HomeContent.h>


#include <sdk/foundation/JSON.h>

#include <Rovada/DependencyContainer.h>
#include <Rovada/RovadaAnalytics.h>
#include <Rovada/RovadaServices.h>

namespace Rovada {

// The brand goes in bare only when it is a plain name and the cycle as an escaped string: a
// configured value can then not change what the query asks for.
std::string HomeContentRequest::query() const {
    // The result is a finished JSON body assembled by hand. The `\"` pair around the cycle is a
    // JSON escape, which decodes to the quotes that open and close the string inside the query
    // text. The brand and the user number stand there unquoted, so a user 42 gives `userId: 42`.
    // An unescaped quote added to these literals would end the JSON string early.
    const auto brand = ContentGateway::enumArgument(RovadaServices::upperCasedBrand());
    const auto code = std::to_string(userId);
    return R"({"query":"query { myDisclosureTexts(brand: )" + brand + R"() { key text } shareableLink(brand: )" + brand +
           ", type: CSP, userId: " + code + ") { link } content(brand: " + brand + ", userId: " + code +
           R"(, cycle: \")" + ContentGateway::escapedStringLiteral(cycle) +
           R"(\") { id, name headerTitle linkMoreTitle sectionDuridi items { id name type imageThumb imageMini imageFull fileUrl productCustomLink productCustomText isMagazine viewUrl viewShopUrl downloadUrl coverUrl customLinkType year cycle badge { text } skus { product amount } } } }"})";
}

void from_json(const nlohmann::json& json, HomeContentResponse& out) {
    sdk::json::require(json, "shareableLink", out.shareableLink);
    sdk::json::require(json, "content", out.content);
    sdk::json::require(json, "myDisclosureTexts", out.myDisclosureTexts);
}

// Writes the same three keys that from_json reads, so a stored answer can be read back. A field
// added to one belongs in the other too.
void to_json(nlohmann::json& json, const HomeContentResponse& value) {
    json = nlohmann::json{
        {"shareableLink", value.shareableLink}, {"content", value.content}, {"myDisclosureTexts", value.myDisclosureTexts}};
}

void RovadaHomeConfigurationRepository::storeConfiguration(const std::string& with, const std::string& brand,
                                                           const HomeConfiguration& config,
                                                           const ShareableLink& shareableLink) {
    // The three assignments below replace any entry of the same name that the configuration
    // brought along. A configuration that does not serialise to an object ends the call here, with
    // the published properties and configuration left as they were.
    nlohmann::json dictionary = config;
    if (!dictionary.is_object()) return;
    dictionary["nickname"] = with;
    dictionary["createYourPostLink"] = shareableLink;
    dictionary["currentBrand"] = brand;
    DependencyContainer container;
    RovadaServices::setProperties(PropertiesMapper(std::move(dictionary), container.toggleSettings(), container.cacheStorage()));
    RovadaServices::configuration = config;
}

RovadaCore::Brand currentBrand() {
    // Before a brand is configured the home works as zodod, which also decides the cache keys and
    // the toggles that are looked up.
    return RovadaServices::configuredBrand().value_or(RovadaCore::Brand::zodod);
}

std::optional<HomeConfiguration> homeConfiguration(const std::vector<BrandSettings>& settings) {
    const auto brand = currentBrand();
    auto entry = brandSettings::forBrand(settings, brand);
    if (!entry) return std::nullopt;
    // Credentials carried by the settings win; the shared ones fill in when the entry has none.
    if (!entry->vimeo) entry->vimeo = VideoCredentials::shared().forBrand(brand);
    return HomeConfiguration::from(*entry);
}

RovadaCore::AnalyticEvent HomeAnalytics::asAnalyticEvent() const {
    // The category holds for all kinds except stories, which replaces it. With seeAll and the
    // label "Tips" the event reads "my disclosure", "see all", "Tips"; createYourPosts leaves the
    // text empty.
    std::string category = "my disclosure", action, text;
    switch (kind) {
        case Kind::selectItem: action = "click"; text = label; break;
        case Kind::seeAll: action = "see all"; text = label; break;
        case Kind::stories: category = "my disclosure - filters"; action = "click"; text = "start"; break;
        case Kind::createYourPosts: action = "custom post"; break;
        case Kind::keyboardOnboarding: action = "keyboard - onboarding"; text = "click"; break;
        case Kind::welcome: action = "welcome screen"; text = "start"; break;
        case Kind::view: action = "view"; text = "screen"; break;
    }
    return makeAnalyticEvent(std::nullopt, std::nullopt, category, action, text, 0, "", "", "no status");
}

}  // namespace Rovada
