// ShareViewAnalytics.h — the share screen's analytics: its events and its screen view.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include <RovadaCore/AnalyticEvent.h>

namespace Rovada {

// An event built the framework's way: the host's custom dimensions in its parameters, and the
// "select content" kind when it has neither a kind nor a name.
RovadaCore::AnalyticEvent frameworkEvent(std::optional<std::string> eventName, std::string category, std::string action,
                                         std::string label, std::optional<std::string> contentType,
                                         std::optional<std::string> status,
                                         const RovadaCore::AnalyticsCustomDimensionsProvider* dimensions);

class ShareViewAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    struct Edit { std::string id; };
    struct Save { std::string id; bool isEdited = false, isIdentified = false; };
    struct SavedContent { std::string id; bool isEdited = false, isIdentified = false; };
    struct ShareImageEdition {
        std::string id;
        bool hasDigitalSpace = false;
        std::optional<std::string> badge;
        bool isSpecialContent = false, isEdited = false, isIdentified = false;
    };
    // The photo library's error code.
    struct SaveImageError { std::string error; bool isEdited = false, isIdentified = false; };
    struct Exit { std::string id; bool isIdentified = false; };
    struct ExitView { std::string id; bool isIdentified = false; };
    struct StayViewing { std::string id; bool isIdentified = false; };
    struct Open { std::string id, brand; std::optional<std::string> badge; bool isIdentified = false; };
    using Case = std::variant<Edit, Save, SavedContent, ShareImageEdition, SaveImageError, Exit, ExitView, StayViewing, Open>;

    template <class T, class = std::enable_if_t<std::is_constructible_v<Case, T>>>
    ShareViewAnalytics(T value, const RovadaCore::AnalyticsCustomDimensionsProvider* dimensions = nullptr)  // NOLINT
        : value_(std::move(value)), dimensions_(dimensions) {}

    std::optional<std::string> eventName() const;
    std::string category() const;
    std::string action() const;
    std::string label() const;
    std::string contentType() const;
    std::string status() const;
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;

private:
    Case value_;
    const RovadaCore::AnalyticsCustomDimensionsProvider* dimensions_;
};

struct ShareViewScreenViewAnalytics {
    std::string sectionTitle;
    std::string id;
    const RovadaCore::AnalyticsCustomDimensionsProvider* dimensions = nullptr;
    // "My Disclosure - <brand> - <section> - <id> - View", class "ShareViewController".
    RovadaCore::AnalyticScreenView screenView() const;
};

}  // namespace Rovada
