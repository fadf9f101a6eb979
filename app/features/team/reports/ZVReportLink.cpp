// ZVReportLink.cpp — reading a report cell's link.
#include "features/team/reports/ZVReportLink.h"

#include "features/team/ZVTeamEnvironment.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov {

namespace zv_report_link {
namespace {

// Splits a link at its slashes, reads the last piece without its query as the screen and the piece
// before it as the person's id. Both resolve and shouldShowButton start from these same pieces and
// then ask the shared team environment which screens the menu knows.
constexpr const char* kIndicators = "indicadores";
constexpr const char* kMetrics = "metrics";

std::optional<std::int64_t> decimal(const std::string& text) {
    // Eighteen digits stay below 10^18, which fits in 64 bits, so the loop cannot overflow. A
    // sign, a space or an empty text also gives nothing.
    if (text.empty() || text.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace
}  // namespace zv_report_link

std::vector<std::string> ZVReportLink::pieces(const std::string& link) { return nonEmptyPieces(link, '/'); }

std::string ZVReportLink::screenPiece(const std::string& lastPiece) {
    const auto at = lastPiece.find('?');
    return at == std::string::npos ? lastPiece : lastPiece.substr(0, at);
}

std::optional<ZVReportLink> ZVReportLink::resolve(const std::string& link) {
    const auto& environment = ZVTeamEnvironment::shared();
    const auto parts = pieces(link);
    if (parts.size() < 2) {
        // A link of one piece has no person, and the whole link is looked up as it stands.
        if (!environment.nativeOption(link)) return std::nullopt;
        return ZVReportLink{{ZVReportLinkOption::Kind::nativeOption, link, {}}, std::nullopt};
    }
    const auto screen = screenPiece(parts.back());
    // For "x/123/indicadores?a=1" the person is 123 and the screen "indicadores"; a piece that is
    // no number leaves the person empty, yet the link still resolves.
    const auto person = zv_report_link::decimal(parts[parts.size() - 2]);
    ZVReportLinkOption option;
    // The indicators open the metrics option without a menu lookup. Native options win over
    // standard web views, and what neither knows becomes a generic one.
    if (screen == zv_report_link::kIndicators) option = {ZVReportLinkOption::Kind::nativeOption, zv_report_link::kMetrics, {}};
    else if (screen.empty()) return std::nullopt;
    else if (environment.nativeOption(screen)) option = {ZVReportLinkOption::Kind::nativeOption, screen, {}};
    else if (environment.standardWebview(screen)) option = {ZVReportLinkOption::Kind::standardWebview, screen, link};
    else option = {ZVReportLinkOption::Kind::genericWebview, screen, link};
    return ZVReportLink{option, person};
}

bool ZVReportLink::shouldShowButton(const ZVReportContent& content) {
    if (content.content.empty()) return false;
    const auto parts = pieces(content.content);
    if (parts.size() < 2) return false;
    const auto screen = screenPiece(parts.back());
    if (screen == zv_report_link::kIndicators || screen == zv_report_link::kMetrics) return true;
    const auto& environment = ZVTeamEnvironment::shared();
    return !environment.nativeOption(screen) && !environment.standardWebview(screen);
}

}  // namespace Zadovov
