// ZVOptionType.h — what a menu entry opens: a screen of the application, a known web page, any
// web page, a content page, or nothing; with each option's title, images and in-place handling.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Zadovov {

enum class ZVNativeOption {
    home, accounts, helpCenter, faqs, checkStock, cycle, cyclePages, group, metrics, orders, networkOrders,
    config, contactUs, calendar, report, miZodod, posteos, personate, logout, reports, recognition, rules,
    shareables, Imperdibles, Promociones, Novedades, Placas, Todos, Editables, profile, Galeria, comparison,
    catalog, assistance, simulator, growth, growthOld, documents, leaderSite, leader, recycling, digitalPanel,
    goal, campaignsResellers, duridi, wellness, payReference
};

enum class ZVStandardWebview {
    businessManagement, businessManagementZK, campaigns, chatZodod, newOrder, trainings, cycleConnections,
    invoice, awards, zododStarts, digitalPanel, magazine, trackUrl, recycling, registerReports,
    registerConsultant, health, myDigitalSpace, genderViolence, universe
};

namespace nativeOption {
inline constexpr std::size_t caseCount = 47;
// Every case in declaration order.
const std::array<ZVNativeOption, caseCount>& allCases();
std::string_view rawValue(ZVNativeOption option);
// Exact and case-sensitive; nothing for any other text.
std::optional<ZVNativeOption> fromRawValue(std::string_view raw);
}  // namespace nativeOption

namespace standardWebview {
inline constexpr std::size_t caseCount = 20;
const std::array<ZVStandardWebview, caseCount>& allCases();
std::string_view rawValue(ZVStandardWebview option);
std::optional<ZVStandardWebview> fromRawValue(std::string_view raw);
}  // namespace standardWebview

// A content page already loaded, as an option carries it.
struct ZVOptionPage {
    std::optional<std::string> title;
    bool operator==(const ZVOptionPage&) const = default;
};

// What the options that open no screen reach: the window's tab bar, the bug reporter and the
// system's address opener. The application installs the real one; tests install a recorder.
class ZVOptionHandlingEnvironment {
public:
    virtual ~ZVOptionHandlingEnvironment() = default;
    // Selects the tab at `index` of the key window's root tab bar; false when there is none.
    virtual bool selectRootTab(int index) = 0;
    // Allows the attachment types of `mask` and shows the bug reporter.
    virtual void invokeBugReporter(int attachmentTypesMask) = 0;
    virtual bool canOpenURL(const std::string& url) = 0;
    virtual void openURL(const std::string& url) = 0;
    virtual void openCompanionAppStorePage() = 0;
};

class ZVOptionType {
public:
    struct NativeOption {
        ZVNativeOption option;
    };
    struct StandardWebview {
        ZVStandardWebview option;
        std::string url;
    };
    struct GenericWebview {
        std::string url;
    };
    struct Prismic {
        std::string id;
        std::string pageId;
    };
    struct PrismicPage {
        ZVOptionPage page;
    };
    struct Unknown {};
    using Value = std::variant<NativeOption, StandardWebview, GenericWebview, Prismic, PrismicPage, Unknown>;

    static constexpr std::string_view defaultFloatingButtonIcon = "floatingButton-rosacea";
    static constexpr std::string_view companionAppURL = "miveyra://";
    static constexpr int bugReportAttachmentTypes = 84;

    ZVOptionType() : value_(Unknown{}) {}
    static ZVOptionType nativeOption(ZVNativeOption option) { return ZVOptionType(NativeOption{option}); }
    static ZVOptionType standardWebview(ZVStandardWebview option, std::string url) {
        return ZVOptionType(StandardWebview{option, std::move(url)});
    }
    static ZVOptionType genericWebview(std::string url) { return ZVOptionType(GenericWebview{std::move(url)}); }
    static ZVOptionType prismic(std::string id, std::string pageId) {
        return ZVOptionType(Prismic{std::move(id), std::move(pageId)});
    }
    static ZVOptionType prismicPage(ZVOptionPage page) { return ZVOptionType(PrismicPage{std::move(page)}); }
    static ZVOptionType unknown() { return ZVOptionType(); }

    const Value& value() const { return value_; }
    bool isUnknown() const { return std::holds_alternative<Unknown>(value_); }
    std::optional<ZVNativeOption> native() const;
    std::optional<ZVStandardWebview> standard() const;
    // The address of a web option; nothing for the other kinds.
    std::optional<std::string> url() const;

    // The title translated for the stored country; empty for web, content and unknown options.
    std::string title() const;
    // The name of the cell image in the application's images; empty for the imageless options.
    std::string_view iconName() const;
    // The design-system icon entry, when the option has one.
    std::optional<int> designSystemIcon() const;
    // The name of the floating-button image.
    std::string_view floatingButtonIconName() const;

    // Two options are equal when of the same kind with the same payload (a content page by its
    // title; unknown always equals unknown).
    bool operator==(const ZVOptionType& other) const;
    // The one text whose hash is the option's hash (a web option by its case alone).
    std::optional<std::string> hashText() const;
    std::size_t hashValue() const;

    // Carries out the options that open no screen; true when the option counts as handled.
    bool handle(ZVOptionHandlingEnvironment& environment) const;

private:
    explicit ZVOptionType(Value value) : value_(std::move(value)) {}
    Value value_;
};

}  // namespace Zadovov

template <>
struct std::hash<Zadovov::ZVOptionType> {
    std::size_t operator()(const Zadovov::ZVOptionType& option) const { return option.hashValue(); }
};
