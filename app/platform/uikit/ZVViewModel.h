// ZVViewModel.h — the base of every screen and cell view model, and the marker of values a
// screen hands back to its opener through its completion.
#pragma once

#include <functional>
#include <memory>

namespace Zadovov {

// No state of its own: any view model fits a screen's `baseViewModel`.
class ZVViewModel {
public:
    ZVViewModel() = default;
    virtual ~ZVViewModel() = default;
    ZVViewModel(const ZVViewModel&) = delete;
    ZVViewModel& operator=(const ZVViewModel&) = delete;
};

// Values a screen may hand back through `completion` (request filters, a picked structure).
class ZVCompletionProtocol {
public:
    virtual ~ZVCompletionProtocol() = default;
};

using ZVCompletion = std::function<void(std::shared_ptr<ZVCompletionProtocol>)>;

}  // namespace Zadovov
