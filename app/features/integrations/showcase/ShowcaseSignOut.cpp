// ShowcaseSignOut.cpp — forgetting the showcase's consultant at each sign-out.
#include "features/integrations/showcase/ShowcaseSignOut.h"

#include <atomic>
#include <mutex>
#include <string>

#include <VizShowcase/Showcase.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/UserDefaults.h>

#include "features/integrations/showcase/ShowcaseConstants.h"
#include "platform/authentication/session/ZVService.h"

namespace Zadovov {
namespace zv_showcase_sign_out {
namespace {

std::atomic<std::uint64_t> signOuts{0};

}  // namespace
}  // namespace zv_showcase_sign_out

void ShowcaseSignOut::install() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        static auto observer = sdk::NotificationCenter::defaultCenter().addObserver(
            std::string(Notifications::sessionDidEnd), nullptr, nullptr,
            [](const sdk::Notification&) { ShowcaseSignOut::forgetConsultant(); });
        (void)observer;
    });
}

void ShowcaseSignOut::forgetConsultant() {
    ++zv_showcase_sign_out::signOuts;
    VizShowcase::Showcase::endSession();
    sdk::UserDefaults::standard().removeObject(std::string(ShowcaseConstants::showcaseEnabled));
}

std::uint64_t ShowcaseSignOut::session() { return zv_showcase_sign_out::signOuts.load(); }

}  // namespace Zadovov
