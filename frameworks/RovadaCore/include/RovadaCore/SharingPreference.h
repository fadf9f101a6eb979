// SharingPreference.h — how a consultant sells what she shares, and the interface through which
// a framework reads and changes it.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace RovadaCore {

enum class SharingPreference {
    directSales,     // "WHATSAPP": a direct sale in a conversation
    digitalSpace,    // "ECOMMERCE": through her online store
    customerChoice,  // "CUSTOMER_DECISION": the customer decides
};

namespace sharingPreference {
inline constexpr std::array<SharingPreference, 3> allCases = {
    SharingPreference::directSales, SharingPreference::digitalSpace, SharingPreference::customerChoice};
std::string_view rawValue(SharingPreference preference);
std::optional<SharingPreference> fromRawValue(std::string_view text);
}  // namespace sharingPreference

// Implemented by the frameworks that keep the preference (held by shared_ptr).
class SharingPreferenceProvider {
public:
    virtual ~SharingPreferenceProvider() = default;
    virtual SharingPreference sharingPreference() const = 0;
    virtual void setSharingPreference(SharingPreference preference) = 0;
};

}  // namespace RovadaCore
