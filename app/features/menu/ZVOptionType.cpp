// ZVOptionType.cpp — the option tables and the rules over them.
#include "features/menu/ZVOptionType.h"

#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

namespace {

struct Row {
    std::string_view raw;
    std::string_view titleKey;  // empty: no title
    std::string_view image;     // empty: an image without content
    int icon;                   // 0: no design-system icon
    std::string_view floating;  // empty: the default floating-button image
};

using N = ZVNativeOption;
using W = ZVStandardWebview;

constexpr std::array<Row, nativeOption::caseCount> kNative{{
    {"home", "more.home", "ic-home", 251, ""},
    {"accounts", "more.accounts", "ic_accounts", 0, ""},
    {"helpCenter", "more.help", "ic-help", 0, ""},
    {"faqs", "more.help", "ic-help", 0, ""},
    {"checkStock", "more.checkStock", "ic-stock", 0, ""},
    {"cycle", "more.cycle", "ic-cycle", 0, "floatingButton-cycle"},
    {"cyclePages", "", "ic-cycle", 0, ""},
    {"group", "more.group", "ic-clients", 0, "floatingButton-clients"},
    {"metrics", "more.metrics", "ic-indicator", 0, "floatingButton-indicator"},
    {"orders", "more.orders", "ic-order", 0, "ic_short_pedido"},
    {"group-orders", "more.networkOrders", "ic-order", 0, ""},
    {"config", "more.config", "ic-config", 0, ""},
    {"contactUs", "more.contact", "ic-chat", 0, ""},
    {"calendar", "more.calendar", "ic-calendar", 0, ""},
    {"report", "more.report", "ic-report", 0, ""},
    {"miZodod", "more.miZodod", "ic-rosacea", 0, ""},
    {"posteos", "more.posteos", "ic-shareable-orange", 0, "floatingButton-posteos"},
    {"personate", "more.personate", "ic-impersonate", 0, ""},
    {"logout", "more.logout", "ic-logout", 0, "floatingButton-logout"},
    {"reports", "reports", "ic-report", 0, ""},
    {"recognition", "more.recognition", "ic-recognition", 0, ""},
    {"rules", "more.rules", "ic-generic", 0, ""},
    {"shareables", "shareables.shareable", "ic-shareable-orange", 0, ""},
    {"Imperdibles", "shareables.imperdibles", "ic-shareable-orange", 0, ""},
    {"Promociones", "shareables.promociones", "ic-shareable-orange", 0, ""},
    {"Novedades", "shareables.novedades", "ic-shareable-orange", 0, ""},
    {"Placas", "shareables.placas", "ic-shareable-orange", 0, ""},
    {"Todos", "shareables.todos", "ic-shareable-orange", 0, ""},
    {"Editables", "shareables.editables", "ic-shareable-orange", 0, ""},
    {"profile", "more.profile", "ic-seller-detail-option", 0, ""},
    {"Galeria", "shareables.galeria", "ic-shareable-orange", 0, ""},
    {"comparison", "more.comparison", "ic-report", 0, ""},
    {"catalog", "more.magazine", "ic-magazine", 0, "floatingButton-magazine"},
    {"assistance", "more.assistance", "ic-assistance", 0, ""},
    {"simulator", "more.simulator", "ic-simulator", 0, ""},
    {"caminoCrecimiento", "more.caminoCrecimiento", "ic-camino", 0, "floatingButton-awards"},
    {"caminoCrecimientoOld", "more.caminoCrecimiento", "ic-camino", 0, ""},
    {"documents", "more.documents", "ic-document", 0, ""},
    {"leader-site", "more.leader-site", "ic-generic", 0, ""},
    {"leader", "more.leader", "ic-generic", 0, ""},
    {"recycling", "more.recycling", "ic-recycling", 0, ""},
    {"digitalPanel", "more.leader", "ic-generic", 0, ""},
    {"goal", "more.campaigns", "", 0, ""},
    {"campaigns_resellers", "more.campaigns", "ic-action-rating", 0, ""},
    {"magazineDigital", "more.magazine", "ic-magazine", 0, "floatingButton-magazine"},
    {"wellness", "", "", 0, ""},
    {"CbY0CGBpxB2JHicX8gDJ", "pay-reference.title", "", 0, ""},
}};

constexpr std::array<Row, standardWebview::caseCount> kWeb{{
    {"gestionnegocio", "more.businessManagement", "ic-generic", 296, ""},
    {"gestionnegocio_zk", "more.businessManagement", "ic-generic", 296, ""},
    {"campaigns", "more.campaigns", "ic-campaign", 0, ""},
    {"chatZodod", "more.chatZodod", "ic-chat", 0, ""},
    {"newOrder", "more.newOrder", "ic-newOrder", 0, "floatingButton-new-order"},
    {"trainings", "more.trainings", "ic-certificates", 160, "floatingButton-training"},
    {"cycleConnections", "more.cycleConnections", "ic-cycle", 0, "floatingButton-clients"},
    {"invoice", "more.invoice", "ic-invoice", 0, ""},
    {"awards", "more.awards", "ic-awards", 0, "floatingButton-awards"},
    {"zododStarts", "more.zododStarts", "ic-rosacea", 0, ""},
    {"digitalPanel", "more.digitalPanel", "ic-digital", 0, ""},
    {"magazine", "more.magazine", "ic-magazine", 0, "floatingButton-magazine"},
    {"trackUrl", "more.trackUrl", "ic-rosacea", 0, ""},
    {"recycling", "more.recycling", "ic-recycling", 0, ""},
    {"registerReports", "more.registerReports", "ic-register-reports", 0, ""},
    {"registerConsultant", "more.registerConsultant", "ic-register-consultant", 0, ""},
    {"health", "more.health", "ic-health", 0, ""},
    {"myDigitalSpace", "more.myDigitalSpace", "ic-my-digital-space", 0, ""},
    {"genderViolence", "more.genderViolence", "ic-outlined-social-collaborate", 292, ""},
    {"universe", "more.universeZodod", "ic-generic", 169, ""},
}};

const Row& row(ZVNativeOption option) { return kNative[static_cast<std::size_t>(option)]; }
const Row& row(ZVStandardWebview option) { return kWeb[static_cast<std::size_t>(option)]; }

template <class E, std::size_t Count>
std::array<E, Count> makeCases() {
    std::array<E, Count> cases{};
    for (std::size_t i = 0; i < Count; ++i) cases[i] = static_cast<E>(i);
    return cases;
}

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

constexpr std::string_view kTrainingsPageId = "XQ1iPBAAACIA61Q7";
constexpr std::string_view kPaymentsPageId = "XRTRtxAAAB8ABtVh";

}  // namespace

const std::array<ZVNativeOption, nativeOption::caseCount>& nativeOption::allCases() {
    static const auto cases = makeCases<ZVNativeOption, caseCount>();
    return cases;
}
std::string_view nativeOption::rawValue(ZVNativeOption option) { return row(option).raw; }
std::optional<ZVNativeOption> nativeOption::fromRawValue(std::string_view raw) {
    for (std::size_t i = 0; i < kNative.size(); ++i)
        if (kNative[i].raw == raw) return static_cast<ZVNativeOption>(i);
    return std::nullopt;
}

const std::array<ZVStandardWebview, standardWebview::caseCount>& standardWebview::allCases() {
    static const auto cases = makeCases<ZVStandardWebview, caseCount>();
    return cases;
}
std::string_view standardWebview::rawValue(ZVStandardWebview option) { return row(option).raw; }
std::optional<ZVStandardWebview> standardWebview::fromRawValue(std::string_view raw) {
    for (std::size_t i = 0; i < kWeb.size(); ++i)
        if (kWeb[i].raw == raw) return static_cast<ZVStandardWebview>(i);
    return std::nullopt;
}

std::optional<ZVNativeOption> ZVOptionType::native() const {
    if (const auto* n = std::get_if<NativeOption>(&value_)) return n->option;
    return std::nullopt;
}

std::optional<ZVStandardWebview> ZVOptionType::standard() const {
    if (const auto* w = std::get_if<StandardWebview>(&value_)) return w->option;
    return std::nullopt;
}

std::optional<std::string> ZVOptionType::url() const {
    if (const auto* w = std::get_if<StandardWebview>(&value_)) return w->url;
    if (const auto* g = std::get_if<GenericWebview>(&value_)) return g->url;
    return std::nullopt;
}

std::string ZVOptionType::title() const {
    std::string_view key;
    if (const auto n = native()) {
        if (*n == N::wellness) return "wellness";
        key = row(*n).titleKey;
    } else if (const auto w = standard()) {
        key = row(*w).titleKey;
    }
    if (key.empty()) return {};
    return localizedForStoredCountry(key);
}

std::string_view ZVOptionType::iconName() const {
    return std::visit(Overloaded{
                          [](const NativeOption& n) { return row(n.option).image; },
                          [](const StandardWebview& w) { return row(w.option).image; },
                          [](const Prismic& p) {
                              return p.id == "growthPath" ? std::string_view("ic-camino") : std::string_view("ic-generic");
                          },
                          [](const auto&) { return std::string_view("ic-generic"); },
                      },
                      value_);
}

std::optional<int> ZVOptionType::designSystemIcon() const {
    int entry = 0;
    if (const auto n = native()) entry = row(*n).icon;
    else if (const auto w = standard()) entry = row(*w).icon;
    else if (const auto* p = std::get_if<Prismic>(&value_)) entry = p->id == "trainings" ? 160 : 0;
    if (entry == 0) return std::nullopt;
    return entry;
}

std::string_view ZVOptionType::floatingButtonIconName() const {
    std::string_view name;
    if (const auto n = native()) name = row(*n).floating;
    else if (const auto w = standard()) name = row(*w).floating;
    else if (const auto* p = std::get_if<Prismic>(&value_)) {
        if (p->pageId == kTrainingsPageId) name = "floatingButton-training";
        else if (p->pageId == kPaymentsPageId) name = "ic_short_pagos-online";
        else if (p->id == "trainings") name = "floatingButton-training";
    }
    return name.empty() ? defaultFloatingButtonIcon : name;
}

bool ZVOptionType::operator==(const ZVOptionType& other) const {
    if (value_.index() != other.value_.index()) return false;
    return std::visit(Overloaded{
                          [&](const NativeOption& n) { return n.option == std::get<NativeOption>(other.value_).option; },
                          [&](const StandardWebview& w) {
                              const auto& o = std::get<StandardWebview>(other.value_);
                              return w.option == o.option && w.url == o.url;
                          },
                          [&](const GenericWebview& g) { return g.url == std::get<GenericWebview>(other.value_).url; },
                          [&](const Prismic& p) {
                              const auto& o = std::get<Prismic>(other.value_);
                              return p.id == o.id && p.pageId == o.pageId;
                          },
                          [&](const PrismicPage& p) {
                              return p.page.title == std::get<PrismicPage>(other.value_).page.title;
                          },
                          [](const Unknown&) { return true; },
                      },
                      value_);
}

std::optional<std::string> ZVOptionType::hashText() const {
    return std::visit(Overloaded{
                          [](const NativeOption& n) -> std::optional<std::string> {
                              return std::string(row(n.option).raw);
                          },
                          [](const StandardWebview& w) -> std::optional<std::string> {
                              return std::string(row(w.option).raw);
                          },
                          [](const GenericWebview& g) -> std::optional<std::string> { return g.url; },
                          [](const Prismic& p) -> std::optional<std::string> { return p.pageId; },
                          [](const PrismicPage& p) -> std::optional<std::string> { return p.page.title; },
                          [](const Unknown&) -> std::optional<std::string> { return std::string("unknown"); },
                      },
                      value_);
}

std::size_t ZVOptionType::hashValue() const {
    return std::hash<std::optional<std::string>>{}(hashText());
}

bool ZVOptionType::handle(ZVOptionHandlingEnvironment& environment) const {
    if (std::holds_alternative<StandardWebview>(value_) || std::holds_alternative<GenericWebview>(value_)) return true;
    const auto n = native();
    if (!n) return false;
    switch (*n) {
        case N::home:
            environment.selectRootTab(0);
            return true;
        case N::report:
            environment.invokeBugReporter(bugReportAttachmentTypes);
            return true;
        case N::miZodod:
            if (environment.canOpenURL(std::string(companionAppURL))) environment.openURL(std::string(companionAppURL));
            else environment.openCompanionAppStorePage();
            return true;
        default:
            return false;
    }
}

}  // namespace Zadovov
