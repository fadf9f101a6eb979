// LinkSingleton.cpp — the one store of pending navigation targets.
#include "State/LinkSingleton.h"

namespace VizShowcase {

// Keeps, for the whole process, one navigation target per kind: a category, a context and a flag
// saying that it still waits. setPending fills the three together, firstPending and isPending tell
// what waits, category and context read it, and clearPending lowers the flag. Reading does not
// clear, so a target left uncleared is reported again.
LinkSingleton& LinkSingleton::shared() {
    static LinkSingleton instance;
    return instance;
}

void LinkSingleton::setPending(Kind kind, std::optional<std::string> category, std::optional<Context> context) {
    switch (kind) {
        case Kind::crossSell:
            // An earlier target of the same kind is replaced whole; passing no category erases the
            // old one too.
            crossSellCategory = std::move(category), crossSellContext = context, shouldOpenCrossSellCategory = true;
            break;
        case Kind::popover:
            popoverCategory = std::move(category), popoverContext = context, shouldOpenPopoverCategory = true;
            break;
        case Kind::banner:
            bannerCategory = std::move(category), bannerContext = context, shouldOpenBannerCategory = true;
            break;
    }
}

bool LinkSingleton::isPending(Kind kind) const {
    switch (kind) {
        case Kind::crossSell: return shouldOpenCrossSellCategory;
        case Kind::popover: return shouldOpenPopoverCategory;
        case Kind::banner: return shouldOpenBannerCategory;
    }
    return false;
}

// Only the flag drops: category and context still return the old values afterwards, so isPending
// has to be checked before they are used.
void LinkSingleton::clearPending(Kind kind) {
    switch (kind) {
        case Kind::crossSell: shouldOpenCrossSellCategory = false; break;
        case Kind::popover: shouldOpenPopoverCategory = false; break;
        case Kind::banner: shouldOpenBannerCategory = false; break;
    }
}

std::optional<std::string> LinkSingleton::category(Kind kind) const {
    switch (kind) {
        case Kind::crossSell: return crossSellCategory;
        case Kind::popover: return popoverCategory;
        case Kind::banner: return bannerCategory;
    }
    return std::nullopt;
}

std::optional<Context> LinkSingleton::context(Kind kind) const {
    switch (kind) {
        case Kind::crossSell: return crossSellContext;
        case Kind::popover: return popoverContext;
        case Kind::banner: return bannerContext;
    }
    return std::nullopt;
}

std::optional<LinkSingleton::Kind> LinkSingleton::firstPending() const {
    // With several kinds waiting, the order of kinds decides which is given; the others stay
    // pending.
    for (const auto kind : kinds)
        if (isPending(kind)) return kind;
    return std::nullopt;
}

}  // namespace VizShowcase
