// ZVInstallmentsRequestStrategy.cpp — the installments request's parameters.
#include "features/payments/bills/ZVInstallmentsRequestStrategy.h"

#include <string>

namespace Zadovov::payments {

namespace zv_installments_request_strategy {
namespace {

// A whole decimal text, optionally signed, that fits in 64 bits.
std::optional<std::int64_t> integerOfText(const std::string& text) {
    if (text.empty() || text.size() > 19) return std::nullopt;
    // The sign is skipped here and applied only on return, so "-120" builds 1, 12, 120 and comes
    // back as -120. A plus sign, a space or a decimal point fails the digit test and gives no
    // value.
    std::size_t i = text[0] == '-' ? 1 : 0;
    // A lone "-" has no digits; without this check it would be read as 0.
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return text[0] == '-' ? -value : value;
}

}  // namespace
}  // namespace zv_installments_request_strategy

void ZVInstallmentsRequestStrategy::update(const ZVParameters& properties) {
    namespace s = zv_installments_request_strategy;
    // Anything but an object is read as an empty one, so a wrongly shaped value is handled like
    // missing properties. The conditional yields a temporary whose life this reference extends to
    // the end of the method.
    const ZVParameters& map = properties.is_object() ? properties : ZVParameters::object();
    userCode = integerParameter(map, ZVRequestFilter::userCode);
    // The text form is tried only when no integer was found. Text that does not parse leaves the
    // code empty, and the request then carries "0". The page and its size have no such fallback.
    if (!userCode) {
        auto it = map.find(std::string(ZVRequestFilter::userCode));
        if (it != map.end() && it->is_string()) userCode = s::integerOfText(it->get<std::string>());
    }
    page = integerParameter(map, ZVRequestFilter::page);
    pageSize = integerParameter(map, ZVRequestFilter::pageSize);
}

ZVParameters ZVInstallmentsRequestStrategy::parameters() const {
    ZVParameters p = ZVParameters::object();
    if (pageSize) p[std::string(ZVRequestFilter::pageSize)] = std::to_string(*pageSize);
    if (page) p[std::string(ZVRequestFilter::page)] = std::to_string(*page);
    // Unlike the paging values, this key is written even when its field is empty.
    p[std::string(representativeCodeKey)] = std::to_string(userCode.value_or(0));
    p[std::string(sortOptionsKey)] = std::string(sortByNumberDescending);
    return p;
}

ZVParameters ZVInstallmentsRequestStrategy::parameters(const std::vector<std::shared_ptr<Filter>>& filters) const {
    namespace s = zv_installments_request_strategy;
    ZVParameters p = parameters();
    for (const auto& filter : filters) {
        if (!filter || !filter->hasSelection()) continue;
        auto stored = std::dynamic_pointer_cast<ZVFilter>(filter);
        if (!stored) continue;
        const std::string& key = stored->backendParameter;
        // A switch carries its code on the filter itself, so its options are not looked at.
        if (filter->cellType() == ZVFilterCellType::switchOption) {
            if (stored->code) appendStringValue(p, key, *stored->code);
            continue;
        }
        for (const auto& option : filter->options()) {
            if (!option || !option->isSelected()) continue;
            auto detail = std::dynamic_pointer_cast<ZVDetailFilter>(option);
            if (!detail) continue;
            // An option with code "0" adds nothing to the request, even when it also has a map of
            // codes.
            if (detail->code() && *detail->code() == "0") continue;
            // A map of codes takes precedence over the single code. Its entries go in under their
            // own keys rather than the filter's, and replace a value already there, including one
            // of the base parameters.
            if (detail->codes) {
                for (const auto& [k, v] : *detail->codes) p[k] = v;
            } else if (detail->code()) {
                appendStringValue(p, key, *detail->code());
            }
        }
    }
    return p;
}

// The argument is not read: the result depends on the definitions and fields held at the time of
// the call, so both must be set beforehand.
ZVParameters ZVInstallmentsRequestStrategy::parameters(const std::optional<ZVParameters>&) {
    return parameters(filterDefinitions);
}

}  // namespace Zadovov::payments
