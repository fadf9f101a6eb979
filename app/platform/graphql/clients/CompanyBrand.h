// CompanyBrand.h — the company brands of the group a product belongs to, by their codes; shared
// by the gateway's order records and the commercial back end's product lines.
#pragma once

#include <cstdint>
#include <optional>

namespace Zadovov {

enum class CompanyBrandEnum : std::int64_t { zodod = 1, vivozi = 2, dizuvev = 3 };
std::optional<CompanyBrandEnum> companyBrandFromRawValue(std::int64_t raw);

}  // namespace Zadovov
