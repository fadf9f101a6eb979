// LinkSingleton.h — the pending navigation targets through which a basket or a banner asks the
// showcase home to open a category of a brand once the home is in front again.
#pragma once

#include <optional>
#include <string>

#include "Models/Context.h"

namespace VizShowcase {

// Read and written on the main thread only. Opening a target lowers its kind's flag alone: the
// kind's category and context keep their last values until the next target of that kind.
class LinkSingleton {
public:
    static LinkSingleton& shared();

    std::optional<std::string> crossSellCategory;
    std::optional<Context> crossSellContext;
    bool shouldOpenCrossSellCategory = false;
    std::optional<std::string> popoverCategory;
    std::optional<Context> popoverContext;
    bool shouldOpenPopoverCategory = false;
    std::optional<std::string> bannerCategory;
    std::optional<Context> bannerContext;
    bool shouldOpenBannerCategory = false;

    // The kinds of target, in the order the home opens them.
    enum class Kind { crossSell, popover, banner };
    static constexpr Kind kinds[] = {Kind::crossSell, Kind::popover, Kind::banner};
    // A producer's step: the kind's category and context stored, its flag raised.
    void setPending(Kind kind, std::optional<std::string> category, std::optional<Context> context);
    bool isPending(Kind kind) const;
    void clearPending(Kind kind);
    std::optional<std::string> category(Kind kind) const;
    std::optional<Context> context(Kind kind) const;
    // The first pending kind in the home's order, whatever its context.
    std::optional<Kind> firstPending() const;
    // A stopper leaves when one of these is pending (the banner flag is not looked at).
    bool hasPendingBasketTarget() const { return shouldOpenCrossSellCategory || shouldOpenPopoverCategory; }

    // Back to the state of a new process, every target, category and context gone: the sign-out
    // calls it (Showcase::endSession), so that no target of one consultant opens for the next.
    void reset() { *this = LinkSingleton{}; }
};

}  // namespace VizShowcase
