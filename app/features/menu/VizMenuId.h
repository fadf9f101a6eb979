// VizMenuId.h — the side-menu item identifiers the application accepts, and how a picked
// side-menu item becomes an option and a menu item of the application.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include <VizMenu/VizMenuModels.h>

#include "features/menu/ZVMenuItem.h"

namespace Zadovov {

// The case names are the identifiers' texts.
enum class VizMenuId {
    accounts, awardsCatalog, baseProgramCDC, baseProgramZKE, buildingCampaign, businessManagement,
    businessPanel, businessPlan, businessRelationship, campaigns, carrerMoment, changeImpersonation,
    changeRequest, chatCen, commercialContract, comparison, compensationPlan, consultantPartner,
    consultRegister, contact, contactMeans, contactUs, coupon, creditRequest, cycle, delivery,
    deliveryCoverage, diamondPlan, documents, digitalPanel, digitalTools, digitalInvoice, dreamClub,
    emailChangeRequest, emporium, exit, faq, findOut, frequentQuestions, formatRestarts, giftSpecial,
    genderViolence, goal, group, growthProgram, guaranteePolicy, health, helpCenter, home, impersonate,
    inspiringStories, invoice, leadersContract, leaderSite, leadingModel, learning, leaveImpersonation,
    magazineDigital, mandatoryWorkshops, metrics, myAccount, myAgenda, myCreditCardMachine, myCustomers,
    myDigitalSpace, myMetrics, myOrders, myPosts, myReferrals, mySales, myServices, myStock, zododApps,
    network, myGroupOrders, zododLaboratory, zododPlus, zododTraining, newOrder, newSale, noticePrivacy,
    orders, onlinePayments, onlineSales, pac, passionConquests, payments, paymentComplement, paymentCampaign,
    paymentPoints, profile, programZKE, programDescription, recognition, recognitionBook, registerConsultant,
    registerReports, reports, rules, sales, salesCalculator, salesCard, salvation, seedsZk, showcase,
    simulator, shareables, solution, summary, tasks, training, weekNews, welcomeKit, wellness, universe,
    legales, cartillaVentas, cartillaNegocio, politicaEntrega, politicaGarantia, contratoLideres, politicas,
    enterate
};

namespace vizMenuId {
inline constexpr std::size_t caseCount = 123;
const std::array<VizMenuId, caseCount>& allCases();
std::string_view rawValue(VizMenuId id);
// Exact and case-sensitive.
std::optional<VizMenuId> fromRawValue(std::string_view raw);
}  // namespace vizMenuId

// The option a picked side-menu item opens.
ZVOptionType optionType(const VizMenu::VizMenuInfo& info);
// The application's item for a picked side-menu item, its sub-items made the same way.
std::shared_ptr<ZVMenuItem> menuItem(const VizMenu::VizMenuInfo& info);

}  // namespace Zadovov
