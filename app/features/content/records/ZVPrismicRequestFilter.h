// ZVPrismicRequestFilter.h — what one content search asks for, the placeholder values it offers
// the search templates, and the first ref of the content service's root.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/rest/encoding/ZVParameterEncoding.h"

namespace Zadovov {

struct ZVPrismicRequestFilter {
    std::optional<std::string> id;
    std::optional<std::string> masterRef;
    std::optional<std::int64_t> pageSize;
    std::optional<std::int64_t> page;
    std::optional<std::int64_t> cycle;
    std::optional<std::int64_t> subcycle;
    std::optional<std::int64_t> userSector;
    std::optional<std::string> role;
    std::optional<std::string> date;
    std::optional<std::string> placedOrder;
    std::optional<std::string> appVersion;
    std::vector<std::string> ranks;
    std::vector<std::string> situations;
    std::optional<std::string> subCycleCalendar;

    // "lang" and "country" from the stored country's texts, then every field that holds a
    // value under its placeholder name (integers as integers), then "ranks" and "situations"
    // with "Todos" appended, joined by `","`. Never fails.
    ZVParameters parameters() const;
    bool operator==(const ZVPrismicRequestFilter&) const = default;
};

// The content language of the stored country: its text "language", else the locale the
// country's content is written in.
std::string zvContentLanguage();

// The ref of the root's first entry, whatever its id; nothing without an entry or a ref.
std::optional<std::string> zvFirstRef(const ZVPrismicMaster& master);

}  // namespace Zadovov
