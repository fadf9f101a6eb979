// ZVEndpoint.h — fixed REST paths and the content-management document-search templates
// (kept unescaped; placeholders are a key in braces).
#pragma once

#include <string>
#include <string_view>

namespace Zadovov {

// Gathers request paths and search templates as plain texts, with no filling or sending of its
// own. A key in braces must match a parameter's name exactly, case included, because
// fillPlaceholders and ZVContentSearchPath::fill both look it up as written. The constexpr members
// are ready at compile time, while the methods return a reference to a string built on their first
// call.
struct ZVEndpoint {
    static constexpr std::string_view calendars = "api/calendars";
    static constexpr std::string_view chatAuthentication = "authenticate";
    static constexpr std::string_view businessRoles = "api/sellers/businessRoles";
    static constexpr std::string_view sellerIndicators = "api/sellers/{user_id}/kpis";
    static constexpr std::string_view sellerIndicatorsByDepth = "api/sellersZodod/{user_id}/kpis";
    // {code} has no name before it because fillPlaceholders writes a list together with its key:
    // the list A, B under code gives code=A&code=B. A single value would be put in without the
    // code= part.
    static constexpr std::string_view structureIndicators = "api/commercialStructures/{commercialCode}/kpis?cycle={cycle}&{code}";
    static constexpr std::string_view calendarsByStructure =
        "api/calendars?commercialStructureCode={commercialStructureCode}&initialCycleNumber={initialCycleNumber}"
        "&finalCycleNumber={finalCycleNumber}";
    static constexpr std::string_view trainingEvents = "/users/{user_id}/events";
    static constexpr std::string_view trainingSignOn = "api/services/integrationLogin/sso";

    static const std::string& versionNewsSearch();
    static const std::string& helpArticlesSearch();
    static const std::string& shareablesSearch();
    static const std::string& pagesByDateSearch();
    static const std::string& pagesByCycleSearch();
    static const std::string& pageByIdSearch();
    // Both placeholders follow an equals sign, so ZVContentSearchPath::fill writes them as query
    // values.
    static constexpr std::string_view cameraFiltersSearch =
        "/documents/search?ref={masterRef}&q=[[at(document.type,\"camera_filters\")]]&lang={lang}";
    static constexpr std::string_view paymentMethodsSearch =
        "/documents/search?&q=[[at(document.tags,[\"payment-methods\"])]]&ref={masterRef}&lang={lang}";
    static constexpr std::string_view legalsSearch =
        "/documents/search?ref={masterRef}&q=[[at(document.type,\"legals\")]]&lang={lang}";
    static constexpr std::string_view salesDocumentsSearch =
        "/documents/search?ref={masterRef}&q=[[at(document.type,\"ventas\")]]&lang={lang}";
    static constexpr std::string_view contactUsSearch =
        "/documents/search?ref={masterRef}&q=[[at(document.type,\"contact_us\")]]&lang={lang}";
};

}  // namespace Zadovov
