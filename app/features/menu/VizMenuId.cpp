// VizMenuId.cpp — the identifier list and the mapping of picked side-menu items.
#include "features/menu/VizMenuId.h"

namespace Zadovov {

namespace {
// A side-menu entry described by the server's identifier is turned here into an item the app can
// open. The identifier's text is looked up in this table, its position gives the enum value, and a
// switch picks a native screen, a standard web view or the fallback. Nested entries are converted
// the same way, children first. The table therefore has to follow the enum's order exactly: a name
// added, removed or moved in one alone would shift every later identifier onto the wrong option.
constexpr std::array<std::string_view, vizMenuId::caseCount> kRaw{
    "accounts", "awardsCatalog", "baseProgramCDC", "baseProgramZKE", "buildingCampaign",
    "businessManagement", "businessPanel", "businessPlan", "businessRelationship", "campaigns",
    "carrerMoment", "changeImpersonation", "changeRequest", "chatCen", "commercialContract", "comparison",
    "compensationPlan", "consultantPartner", "consultRegister", "contact", "contactMeans", "contactUs",
    "coupon", "creditRequest", "cycle", "delivery", "deliveryCoverage", "diamondPlan", "documents",
    "digitalPanel", "digitalTools", "digitalInvoice", "dreamClub", "emailChangeRequest", "emporium", "exit",
    "faq", "findOut", "frequentQuestions", "formatRestarts", "giftSpecial", "genderViolence", "goal",
    "group", "growthProgram", "guaranteePolicy", "health", "helpCenter", "home", "impersonate",
    "inspiringStories", "invoice", "leadersContract", "leaderSite", "leadingModel", "learning",
    "leaveImpersonation", "magazineDigital", "mandatoryWorkshops", "metrics", "myAccount", "myAgenda",
    "myCreditCardMachine", "myCustomers", "myDigitalSpace", "myMetrics", "myOrders", "myPosts",
    "myReferrals", "mySales", "myServices", "myStock", "zododApps", "network", "myGroupOrders",
    "zododLaboratory", "zododPlus", "zododTraining", "newOrder", "newSale", "noticePrivacy", "orders",
    "onlinePayments", "onlineSales", "pac", "passionConquests", "payments", "paymentComplement",
    "paymentCampaign", "paymentPoints", "profile", "programZKE", "programDescription", "recognition",
    "recognitionBook", "registerConsultant", "registerReports", "reports", "rules", "sales",
    "salesCalculator", "salesCard", "salvation", "seedsZk", "showcase", "simulator", "shareables",
    "solution", "summary", "tasks", "training", "weekNews", "welcomeKit", "wellness", "universe", "legales",
    "cartillaVentas", "cartillaNegocio", "politicaEntrega", "politicaGarantia", "contratoLideres",
    "politicas", "enterate"
};
}  // namespace

// The array is built once, on the first call, by casting each position to the enum. This relies on
// the enum's values running from 0 to caseCount - 1 without gaps.
const std::array<VizMenuId, vizMenuId::caseCount>& vizMenuId::allCases() {
    static const auto cases = [] {
        std::array<VizMenuId, caseCount> all{};
        for (std::size_t i = 0; i < caseCount; ++i) all[i] = static_cast<VizMenuId>(i);
        return all;
    }();
    return cases;
}

// The value indexes the table unchecked, so it must be one of the enum's declared cases.
std::string_view vizMenuId::rawValue(VizMenuId id) { return kRaw[static_cast<std::size_t>(id)]; }

// A linear, case-sensitive search: "awardsCatalog" stands at position 1 and gives the enum value
// 1, while a text that is not in the table gives nullopt.
std::optional<VizMenuId> vizMenuId::fromRawValue(std::string_view raw) {
    for (std::size_t i = 0; i < kRaw.size(); ++i)
        if (kRaw[i] == raw) return static_cast<VizMenuId>(i);
    return std::nullopt;
}

ZVOptionType optionType(const VizMenu::VizMenuInfo& info) {
    using Id = VizMenuId;
    using N = ZVNativeOption;
    using O = ZVOptionType;
    // Shared by the two ways of finding no option: an identifier outside the table, and a known
    // one without a case of its own, such as "exit". An entry of type prismicId then opens its
    // content by id and address, and any other becomes unknown.
    const auto fallback = [&] {
        return info.type == VizMenu::VizMenuItemType::prismicId ? O::prismic(info.id, info.contentUrl) : O::unknown();
    };
    const auto id = vizMenuId::fromRawValue(info.id);
    if (!id) return fallback();
    switch (*id) {
        case Id::accounts: return O::nativeOption(N::accounts);
        // The entry's shape decides here: a business plan without subitems opens growth, one with
        // subitems growthOld.
        case Id::businessPlan: return O::nativeOption(info.subitems.empty() ? N::growth : N::growthOld);
        case Id::campaigns: return O::nativeOption(N::campaignsResellers);
        case Id::comparison: return O::nativeOption(N::comparison);
        case Id::contactUs: return O::nativeOption(N::contactUs);
        case Id::cycle: return O::nativeOption(N::cycle);
        case Id::documents: return O::nativeOption(N::documents);
        case Id::faq: return O::nativeOption(N::faqs);
        case Id::goal: return O::nativeOption(N::goal);
        case Id::group: return O::nativeOption(N::group);
        case Id::helpCenter: return O::nativeOption(N::helpCenter);
        case Id::impersonate: return O::nativeOption(N::personate);
        case Id::leaderSite: return O::nativeOption(N::leaderSite);
        case Id::magazineDigital: return O::nativeOption(N::duridi);
        // Three identifiers share one screen, so the picked option no longer tells which of them
        // was chosen; the item's own id does.
        case Id::metrics:
        case Id::myMetrics:
        case Id::summary: return O::nativeOption(N::metrics);
        // Web views take their address from the entry, unlike native options, which carry nothing
        // from it.
        case Id::myDigitalSpace: return O::standardWebview(ZVStandardWebview::myDigitalSpace, info.contentUrl);
        case Id::myGroupOrders: return O::nativeOption(N::networkOrders);
        case Id::myOrders:
        case Id::orders: return O::nativeOption(N::orders);
        case Id::myPosts: return O::nativeOption(N::posteos);
        case Id::myStock: return O::nativeOption(N::checkStock);
        case Id::newOrder: return O::standardWebview(ZVStandardWebview::newOrder, info.contentUrl);
        case Id::recognition: return O::nativeOption(N::recognition);
        case Id::registerConsultant: return O::standardWebview(ZVStandardWebview::registerConsultant, info.contentUrl);
        case Id::registerReports: return O::standardWebview(ZVStandardWebview::registerReports, info.contentUrl);
        case Id::reports: return O::nativeOption(N::reports);
        case Id::rules: return O::nativeOption(N::rules);
        case Id::simulator: return O::nativeOption(N::simulator);
        case Id::wellness: return O::nativeOption(N::wellness);
        // Because of this default, the compiler need not report an enum value added without a
        // case; such an entry quietly takes the fallback.
        default: return fallback();
    }
}

std::shared_ptr<ZVMenuItem> menuItem(const VizMenu::VizMenuInfo& info) {
    std::vector<std::shared_ptr<ZVMenuItem>> screens;
    // Each subitem goes through this same function, so the result keeps the menu's nesting and
    // order. An entry without subitems ends the recursion with an empty list.
    for (const auto& sub : info.subitems) screens.push_back(menuItem(sub));
    // The option is worked out from the source entry and not from the converted children, so
    // moving the children into the item in the same call cannot affect it.
    return std::make_shared<ZVMenuItem>(info.id, info.title, false, info.contentUrl, info.contentUrl, 0,
                                        std::vector<ZVRoleType>{}, std::move(screens), optionType(info));
}

}  // namespace Zadovov
