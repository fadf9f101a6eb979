// GatewayText.cpp — the consultant's headers and GraphQL texts of the content gateways.
#include <RovadaCore/GatewayText.h>

#include <cctype>

namespace RovadaCore {

// Writes a consultant's identity into a request's headers and prepares text for GraphQL queries,
// either by escaping it as a string or by checking that it can stand as a bare name. The functions
// share no state and can be called in any order.
void addConsultantHeaders(HTTPHeaders& headers, const QVConsultantUser& consultant) {
    headers[std::string(ConsultantHeaderKeys::consultantIdKey)] = std::to_string(consultant.zkId);
    if (consultant.segmentationLevelName) {
        headers[std::string(ConsultantHeaderKeys::consultantLevelKey)] = *consultant.segmentationLevelName;
    } else {
        // Drops a level left by an earlier call on the same headers.
        headers.erase(std::string(ConsultantHeaderKeys::consultantLevelKey));
    }
    for (const auto& node : consultant.commercialStructureTree) {
        // The level is part of the key, so of two nodes with the same level the later one wins.
        headers[std::string(ConsultantHeaderKeys::levelKey) + std::to_string(node.level)] = std::to_string(node.code);
    }
}

std::string escapedStringLiteral(std::string_view text) {
    const auto escape = [](std::string_view in) {
        std::string out;
        for (char c : in) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (byte < 0x20) {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[byte >> 4];
                out += hex[byte & 0xF];
            } else {
                out += c;
            }
        }
        return out;
    };
    // Two passes, for a literal nested inside another: a quote becomes \" and then \\\".
    return escape(escape(text));
}

bool isPlainName(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text) {
        // The cast matters: isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

}  // namespace RovadaCore
