// GatewayText.h — what the content gateways' requests share: the consultant's headers and the
// texts written into a JSON-quoted GraphQL operation.
#pragma once

#include <string>
#include <string_view>

#include <RovadaCore/QVConsultantUser.h>
#include <RovadaCore/Request.h>

namespace RovadaCore {

struct ConsultantHeaderKeys {
    static constexpr std::string_view consultantIdKey = "consultantid";
    static constexpr std::string_view consultantLevelKey = "consultantlevel";
    static constexpr std::string_view levelKey = "lvl";
};

// Adds the consultant's identifier, her segmentation level's name (removing a stale one when
// she has none) and one "lvl<level>" header a node of her commercial structure.
void addConsultantHeaders(HTTPHeaders& headers, const QVConsultantUser& consultant);

// A text written inside a GraphQL string literal of a JSON-quoted operation: escaped once for
// the GraphQL string and once more for the JSON string, so no value can end the literal.
std::string escapedStringLiteral(std::string_view text);
// Whether a text may be written bare into a query (letters, digits, underscores, not empty).
bool isPlainName(std::string_view text);

}  // namespace RovadaCore
