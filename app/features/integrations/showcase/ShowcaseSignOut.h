// ShowcaseSignOut.h — the showcase's part of a sign-out: what the showcase and its host keep of
// the consultant for the process is forgotten when she signs out.
#pragma once

#include <cstdint>

namespace Zadovov {

class ShowcaseSignOut {
public:
    // Registers, once, the end of her session (Notifications::sessionDidEnd, on every road that ends
    // it) as the moment the showcase forgets her.
    static void install();
    // The showcase module forgets her (basket count, filters, sort orders, search history,
    // pending categories, analytics state, basket bar), her "showcaseEnabled" goes, and an
    // order-system answer asked for before now is no longer hers to keep.
    static void forgetConsultant();
    // Counts the sign-outs so far: an answer asked for under one count and received under
    // another belongs to a consultant who has signed out.
    static std::uint64_t session();
};

}  // namespace Zadovov
