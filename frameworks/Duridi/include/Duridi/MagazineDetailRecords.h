// MagazineDetailRecords.h — what the magazine viewer's screens share: the detail screen's
// analytics records and the way of sharing the share options sheet returns.
#pragma once

#include <optional>
#include <string>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>

#include <Duridi/Magazine.h>

namespace Duridi {

// How a magazine goes out: its page (orders by WhatsApp) or its page in the consultant's shop.
struct ShareOption {
    enum class Kind { directSales, digitalSpace };
    Kind kind = Kind::directSales;
    std::string url;
    static ShareOption directSales(std::string url) { return {Kind::directSales, std::move(url)}; }
    static ShareOption digitalSpace(std::string url) { return {Kind::digitalSpace, std::move(url)}; }
    bool operator==(const ShareOption&) const = default;
};

namespace MagazineDetail {
class Analytics final : public RovadaCore::AnalyticEventConvertible {
public:
    enum class Kind { download, share };
    static Analytics download(Magazine magazine, std::string section) { return {Kind::download, std::move(magazine), std::move(section)}; }
    static Analytics share(Magazine magazine, std::string section) { return {Kind::share, std::move(magazine), std::move(section)}; }
    // "Digital Magazine - " section " - " name " - " cycle.
    static RovadaCore::AnalyticScreenView screenView(const Magazine& magazine, const std::string& section);
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;

    Kind kind;
    Magazine magazine;
    std::string section;

private:
    Analytics(Kind kind, Magazine magazine, std::string section)
        : kind(kind), magazine(std::move(magazine)), section(std::move(section)) {}
};
}  // namespace MagazineDetail

class MagazineDetailAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    enum class Kind { view, viewMagazine };
    static MagazineDetailAnalytics view(Magazine magazine, std::string section) {
        return {Kind::view, RovadaCore::Brand::zodod, std::move(magazine), std::move(section)};
    }
    static MagazineDetailAnalytics viewMagazine(RovadaCore::Brand brand, Magazine magazine, std::string section) {
        return {Kind::viewMagazine, brand, std::move(magazine), std::move(section)};
    }
    // "digital magazine - " section " - " name " - " cycle.
    static RovadaCore::AnalyticScreenView screenView(const Magazine& magazine, const std::string& section);
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;

    Kind kind;
    RovadaCore::Brand brand;
    Magazine magazine;
    std::string section;

private:
    MagazineDetailAnalytics(Kind kind, RovadaCore::Brand brand, Magazine magazine, std::string section)
        : kind(kind), brand(brand), magazine(std::move(magazine)), section(std::move(section)) {}
};

// The magazine's badge text, or "no status".
std::string magazineStatus(const Magazine& magazine);

}  // namespace Duridi
