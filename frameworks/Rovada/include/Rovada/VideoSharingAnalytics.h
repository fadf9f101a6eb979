// VideoSharingAnalytics.h — the analytics events of the video sharing screen and its screen view.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include <RovadaCore/AnalyticEvent.h>

namespace Rovada {

class VideoSharingAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    struct Open { std::string brand, id; std::optional<std::string> infoBadge; };
    struct Play { std::string videoId; };
    struct ShareEvent {
        enum class Kind { share, shareLink, shareContent } kind = Kind::share;
        std::string brand, videoId;
        bool hasDigitalSpace = false;
        std::optional<std::string> infoBadge;
    };
    struct Save { std::string videoId; };
    struct SuccessfullySaved { std::string videoId; };
    // The photo library's error code ("NOT_AUTHORIZED", "FILE_ERROR", or any other text).
    struct SaveVideoFailed { std::string errorDescription; };
    struct Error { std::string errorMessage; };
    using Case = std::variant<Open, Play, ShareEvent, Save, SuccessfullySaved, SaveVideoFailed, Error>;

    template <class T, class = std::enable_if_t<std::is_constructible_v<Case, T>>>
    VideoSharingAnalytics(T value) : value_(std::move(value)) {}  // NOLINT: implicit by design
    static VideoSharingAnalytics share(std::string brand, std::string videoId, bool hasDigitalSpace,
                                       std::optional<std::string> infoBadge, ShareEvent::Kind kind = ShareEvent::Kind::share) {
        return VideoSharingAnalytics(Case(ShareEvent{kind, std::move(brand), std::move(videoId), hasDigitalSpace, std::move(infoBadge)}));
    }

    RovadaCore::AnalyticEvent asAnalyticEvent() const override;
    // "My Disclosure - <brand title> - <section> - <id> - View", class "VideoSharingViewController".
    static RovadaCore::AnalyticScreenView screenView(const std::string& sectionTitle, const std::string& id,
                                                     const RovadaCore::AnalyticsCustomDimensionsProvider* dimensions);

private:
    Case value_;
};

}  // namespace Rovada
