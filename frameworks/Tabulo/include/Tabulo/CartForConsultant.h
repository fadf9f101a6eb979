// CartForConsultant.h — the customer's sell-out cart that the application hands to the notebook.
#pragma once

#include <cstdint>
#include <string>

namespace Tabulo {

struct CartForConsultant {
    std::string uuid;               // the cart's identifier, from the customer's link
    std::uint64_t consultantId = 0; // the consultant's code
    std::string country;            // the country code of the gateway's paths ("CL")

    CartForConsultant() = default;
    CartForConsultant(std::string uuid, std::uint64_t consultantId, std::string country)
        : uuid(std::move(uuid)), consultantId(consultantId), country(std::move(country)) {}
};

}  // namespace Tabulo
