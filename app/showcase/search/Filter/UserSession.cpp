// UserSession.cpp — the one filter state of the process.
#include "Filter/UserSession.h"

namespace VizShowcase {

UserSession& UserSession::shared() {
    static UserSession session;
    return session;
}

void UserSession::reset() { *this = UserSession(); }

}  // namespace VizShowcase
