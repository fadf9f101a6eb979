// ZVHitEvents.h — events of the hit-based analytics tracker (category, action, label), sent on
// the tracker the launch created; nothing is sent before there is one.
#pragma once

#include <optional>
#include <string>

namespace Zadovov {

void sendHitEvent(const std::string& category, const std::string& action,
                  const std::optional<std::string>& label = std::nullopt);

}  // namespace Zadovov
