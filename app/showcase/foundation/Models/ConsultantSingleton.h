// ConsultantSingleton.h — the consultant record of the showcase answer that every screen
// shares: her cart and her showcase switches.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace VizShowcase {

struct ConsultantToggle {
    std::string name;
    bool active = false;
    bool operator==(const ConsultantToggle&) const = default;
};

class ConsultantSingleton {
public:
    static constexpr std::string_view unifiedBasketsToggle = "UNIFIED_BASKETS";
    static constexpr std::string_view seeOffersButtonToggle = "SHOW_SEE_OFFERS_BUTTON";

    static ConsultantSingleton& shared();

    std::optional<std::string> cartId() const;
    void setCartId(std::optional<std::string> cartId);
    std::optional<std::vector<ConsultantToggle>> toggles() const;
    void setToggles(std::optional<std::vector<ConsultantToggle>> toggles);
    // The consultant section of the home's answer ({"cartId", "toggles": [{"name", "active"}]}).
    void update(const nlohmann::json& consultantSection);

    // The first toggle of that name; true when there are no toggles or none has the name.
    bool isUnifiedBasketsEnabled() const { return isEnabled(unifiedBasketsToggle); }
    bool isSeeOffersButtonEnabled() const { return isEnabled(seeOffersButtonToggle); }
    bool isEnabled(std::string_view toggle) const;

    void reset();

private:
    mutable std::mutex mutex_;
    std::optional<std::string> cartId_;
    std::optional<std::vector<ConsultantToggle>> toggles_;
};

}  // namespace VizShowcase
