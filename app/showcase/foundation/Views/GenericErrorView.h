// GenericErrorView.h — what a showcase screen shows when a load failed: a picture, a title, a
// description and a try-again button that counts retries, reports the click and gives up after
// one unsuccessful retry when the screen says how.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <VizDS/Components.h>
#include <VizDS/Feedback.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>

#include "Analytics/AnalyticsSingleton.h"

namespace VizShowcase {

class GenericErrorView : public sdk::View {
public:
    using AnalyticsModel = ErrorAnalyticsModel;
    static constexpr double buttonWidth = 223;

    static std::shared_ptr<GenericErrorView> make(std::optional<sdk::Image> image = std::nullopt, std::optional<std::string> title = std::nullopt,
                                                  std::optional<std::string> description = std::nullopt,
                                                  std::optional<std::string> buttonTitle = std::nullopt,
                                                  std::optional<AnalyticsModel> analytics = std::nullopt,
                                                  std::function<void()> buttonAction = nullptr);

    std::shared_ptr<sdk::StackView> contentStackView;
    std::shared_ptr<sdk::StackView> errorStackView;
    std::shared_ptr<sdk::StackView> errorImageStackView;
    std::shared_ptr<VizDS::ui::VizImage> errorImageView;
    std::shared_ptr<sdk::StackView> errorLabelStackView;
    std::shared_ptr<sdk::Label> errorTitleLabel;
    std::shared_ptr<sdk::Label> errorDescriptionLabel;
    std::shared_ptr<VizDS::ui::VizButton> tryAgainButton;
    std::function<void()> buttonAction;
    std::optional<AnalyticsModel> analytics;
    std::int64_t tryAgainCount = 0;
    std::function<void()> tryAgainExceededAction;

    // The try-again tap; the click is reported through `analyticsTarget` (the shared one).
    void buttonTap();
    AnalyticsSingleton* analyticsTarget = nullptr;

protected:
    virtual void setupViews();
    virtual void setupConstraints();
};

}  // namespace VizShowcase
