// RemoteConfigVariantsRoute.cpp — "/remote-config/v1/<variant>": the remote-configuration
// document of the fixture remoteconfig/config.json with a few entries changed, for launches that
// need a switch the plain document keeps off:
//   classic-login  the login module switched off, so the launch signs in on the classic screens
//   classic-outdated the same, with a minimum version above every build's, so the classic
//                  country screen offers the update
//   rating         the rating prompt switched on, so the home asks for a rating when it is due
//   side-menu      the grouped side menu switched on for Argentina's consultants and leaders
//   side-menu-leaders  the same, also for the leaders of the business role "LNN" (the leader
//                  2002), whose menu then offers "Nuevo pedido"
//   side-menu-peru the same, also for Peru's consultants and leaders (the leader 7007), whose
//                  menu then offers "Nuevo pedido"
//   growth-path    the development framework's growth path switched off for Argentina, so the
//                  application's own growth path opens
//   growth-vask    the growth path of the per-country back end switched on as well, so its
//                  consultants' growth path shows the score bar and the current cycle
//   checkout       the hosted checkout of a bill ("app_sorvex_payment") switched on, so
//                  Argentina's bills are paid on the checkout page
//   remuneration   the remuneration calculation in force, with four remuneration indicators
//   country-vask   the earnings of the per-country back end ("show_ganancia" for a Vask
//                  country), which gives a leader's indicators their section titles
//   calculator-off the estimated-profit calculator switched off, so a leader's indicators
//                  begin with her indicator cards
//   coresponsible  the co-responsible choice switched on for every profile, so a leader's
//                  indicators option first asks whose indicators to show
//   signature      the digital signature and the selling-guidelines terms of the sign-in road
//                  switched on
//   signature-peru the digital signature alone switched on, for the browser sign-on of Peru
//                  (the consultant 8008 has a contract waiting for her signature)
//   personal-data  the embedded screens' personal data listed among the profile's rows
//   mgm-banner     the invitation banner of the profile shown, as the service shows it, to
//                  consultants, leaders and managers
//   selling-banners the selling home's banners of the content-management components gateway
//                  shown above its sections
//   chatbot        the selling home's banners of the components gateway with the main brand's
//                  chat-catalogue banner ("md_show_banner_chatbot"), which opens the screen
//                  that copies the consultant's catalogue link
//   branded-home   the selling framework's branded home ("md_zizo") with the tabs of two brands
//                  ("md_brand_tabs") and their per-brand switches ("md_toggles"): the main brand's
//                  keyboard and posts banners, search and stories buttons; the second brand's
//                  posts banner; the content search's category and sub-brand chips
//   branded-home-banners the branded home of two brands whose main brand's banners come from the
//                  content-management components ("md_new_banners_component")
//   growth-extract the development framework's growth path with its points statement tab
//   content-editors the selling home's stories camera, its "create your posts" editor and the
//                  share screen's edit of a picture switched on for the brand ZODOD
//   magazine-branded the magazine framework's branded home ("ri_zizo"): one
//                  row per brand of the group, the cycle card, shortcuts and the preferences button
#include <httplib.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "LocalBackend.h"

namespace LocalBackend {
namespace {

constexpr std::string_view kRemoteConfigFixture = "remoteconfig/config.json";

// The entries each variant puts over the plain document's.
const std::map<std::string, std::map<std::string, std::string>>& variants() {
    static const std::map<std::string, std::map<std::string, std::string>> table{
        {"classic-login", {{"app_enable_login_module", "false"}}},
        {"classic-outdated", {{"app_enable_login_module", "false"}, {"minimum_version", "99.0"}}},
        {"rating", {{"request_rating", "true"}}},
        {"side-menu", {{"app_new_menu_zorudede", R"({"AR":["ZK","LIDER"]})"}}},
        {"side-menu-ungrouped",
         {{"app_new_menu_zorudede", R"({"AR":["ZK","LIDER"]})"}, {"app_new_menu_ungrouped", R"({"AR":["ZK"]})"}}},
        {"side-menu-leaders", {{"app_new_menu_zorudede", R"({"AR":["ZK","LIDER","LNN"]})"}}},
        {"side-menu-peru", {{"app_new_menu_zorudede", R"({"AR":["ZK","LIDER"],"PE":["ZK","LIDER","LNN"]})"}}},
        {"growth-path", {{"app_new_growth_path", R"({"AR":false,"default":false})"}}},
        {"growth-vask",
         {{"app_new_growth_path", R"({"AR":false,"default":false})"}, {"app_enable_vask_growth_path", "true"}}},
        {"checkout", {{"app_sorvex_payment", "true"}}},
        {"remuneration",
         {{"remuneration_calculation", "true"},
          {"indicators_remuneration",
           R"([{"name":"Activas","code":1},{"name":"Facturación","code":2},{"name":"Retención","code":3},{"name":"Nuevas","code":4}])"}}},
        {"country-vask", {{"show_ganancia", R"({"is_country_vask":true,"show_ganancia_from_cycle":0})"}}},
        {"calculator-off", {{"app_status_calculator_ios", "disabled"}}},
        {"coresponsible", {{"coresponsible", R"({"enable":true,"profiles":[]})"}}},
        {"signature", {{"digital_firm_enabled", "true"}, {"cb_term_ventas_enabled", "true"}}},
        {"signature-peru", {{"digital_firm_enabled", "true"}}},
        {"personal-data", {{"show_zorudede_profile_ios", "true"}}},
        {"mgm-banner", {{"show_mgm_banner", R"({"show":true,"ShowToCB":true,"ShowToLeader":true,"ShowToManager":true})"}}},
        {"selling-banners", {{"md_toggles", R"({"ZODOD":{"md_new_banners_component":"true"}})"}}},
        {"chatbot",
         {{"md_toggles", R"({"ZODOD":{"md_new_banners_component":"true","md_show_banner_chatbot":"true"}})"}}},
        {"branded-home",
         {{"md_zizo", "true"},
          {"md_search_category_sub_brands", "true"},
          {"md_brand_tabs",
           R"([{"name":"ZODOD","header":"Zodod","color":"#EB6619"},{"name":"VIVOZI","header":"Vivozi","color":"#6221BD"}])"},
          {"md_toggles",
           R"({"ZODOD":{"md_enable_keyboard":"true","md_create_your_posts":"true","md_show_content_searchButton":"true","md_show_moldure":"true"},)"
           R"("VIVOZI":{"md_create_your_posts":"true"}})"}}},
        {"branded-home-banners",
         {{"md_zizo", "true"},
          {"md_brand_tabs",
           R"([{"name":"ZODOD","header":"Zodod","color":"#EB6619"},{"name":"VIVOZI","header":"Vivozi","color":"#6221BD"}])"},
          {"md_toggles", R"({"ZODOD":{"md_new_banners_component":"true","md_create_your_posts":"true"}})"}}},
        {"growth-extract", {{"pxr_growthpath_extract_ios", "true"}}},
        {"content-editors",
         {{"md_toggles",
           R"({"ZODOD":{"md_show_moldure":"true","md_create_your_posts":"true","md_show_edit_content_option":"true"}})"}}},
        {"magazine-branded", {{"ri_zizo", "true"}, {"ri_checkout_type_preference", "true"}}},
    };
    return table;
}

const RouteRegistration registration("remote-config-variants", [](httplib::Server& server, const LocalBackendConfig& config) {
    for (const auto& [name, entries] : variants()) {
        server.Get("/remote-config/v1/" + name, [config, entries = entries](const httplib::Request& req, httplib::Response& res) {
            const auto text = readFixture(config, kRemoteConfigFixture);
            auto document = text ? nlohmann::json::parse(withOwnAddress(*text, req.get_header_value("Host")), nullptr, false)
                                 : nlohmann::json();
            if (!document.is_object() || !document.contains("entries") || !document["entries"].is_object()) {
                res.status = 404;
                res.set_content(R"({"error":{"message":"No remote configuration fixture."}})", "application/json");
                return;
            }
            for (const auto& [key, value] : entries) document["entries"][key] = value;
            res.set_content(document.dump(), "application/json");
        });
    }
});

}  // namespace
}  // namespace LocalBackend
