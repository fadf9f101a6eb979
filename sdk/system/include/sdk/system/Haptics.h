// Haptics.h — haptic feedback generators (impact, notification, selection); every feedback is
// recorded in `HapticFeedback::log()` for tests to read.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace sdk {

class FeedbackGenerator {
public:
    virtual ~FeedbackGenerator() = default;
    // Readies the engine for a feedback soon; counted.
    void prepare();
};

class ImpactFeedbackGenerator final : public FeedbackGenerator {
public:
    enum class Style { light = 0, medium = 1, heavy = 2, soft = 3, rigid = 4 };
    explicit ImpactFeedbackGenerator(Style style = Style::medium) : style_(style) {}
    void impactOccurred();
    // Intensity between 0 and 1 (clamped).
    void impactOccurred(double intensity);
    Style style() const { return style_; }

private:
    Style style_;
};

class NotificationFeedbackGenerator final : public FeedbackGenerator {
public:
    enum class FeedbackType { success = 0, warning = 1, error = 2 };
    void notificationOccurred(FeedbackType type);
};

class SelectionFeedbackGenerator final : public FeedbackGenerator {
public:
    void selectionChanged();
};

struct HapticEvent {
    enum class Kind { impact, notification, selection };
    Kind kind = Kind::impact;
    std::optional<ImpactFeedbackGenerator::Style> style;
    std::optional<NotificationFeedbackGenerator::FeedbackType> feedbackType;
    double intensity = 1;
    bool operator==(const HapticEvent&) const = default;
};

namespace HapticFeedback {
std::vector<HapticEvent> log();
int prepareCount();
}  // namespace HapticFeedback

}  // namespace sdk
