// ZVTrackingResultViewModels.h — what the attendance result screens show: the registered code
// (success), the workshop of a duplicate registration, and the workshop of a failed one.
#pragma once

#include <optional>
#include <string>

#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVTrackingSuccessViewModel : public ZVViewModel {
public:
    static constexpr const char* codeKey = "assistance-success.code";

    ZVTrackingSuccessViewModel(std::string eventName, std::string userCode)
        : eventName(std::move(eventName)), userCode(std::move(userCode)) {}

    std::string eventName;
    std::string userCode;

    // The code line: the country's text of "assistance-success.code", ": " and the code.
    std::string codeText() const;
};

class ZVTrackingDuplicateViewModel : public ZVViewModel {
public:
    explicit ZVTrackingDuplicateViewModel(std::optional<std::string> eventName) : eventName(std::move(eventName)) {}
    std::optional<std::string> eventName;
};

class ZVTrackingFailureViewModel : public ZVViewModel {
public:
    ZVTrackingFailureViewModel(std::optional<std::string> eventId, std::optional<std::string> eventName)
        : eventId(std::move(eventId)), eventName(std::move(eventName)) {}
    std::optional<std::string> eventId;
    std::optional<std::string> eventName;
};

}  // namespace Zadovov
