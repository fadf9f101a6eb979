// ZVAwardCells.h — the rows of the awards tabs: the award header with its see-more action, the
// campaign goal card, the recognition goal, the report row and the separator.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/campaigns/ZVAwardV2ViewModel.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/ProgressViews.h"

namespace Zadovov {

// A row of the awards tabs built in code: a clear row that is never selected, whose views join
// it the first time they are needed (subviews need the cell's own pointer).
class ZVAwardCell : public sdk::TableViewCell {
public:
    using sdk::TableViewCell::TableViewCell;
    // Builds the views once; later calls do nothing.
    void build();

protected:
    virtual void buildViews() = 0;
    // A white card with rounded corners and a shadow, added to the content view.
    std::shared_ptr<sdk::View> addCard();

private:
    bool built_ = false;
};

class ZVAwardHeaderViewCell final : public ZVAwardCell {
public:
    static constexpr const char* kIdentifier = "ZVAwardHeaderViewCell";
    // The see-more arrow, drawn as a template in the primary colour.
    static constexpr std::string_view seeMoreArrowImageName = "orangeRightArrow";
    explicit ZVAwardHeaderViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = kIdentifier);
    std::shared_ptr<sdk::Label> titleLabel, descriptionLabel, cycleLabel;
    std::shared_ptr<sdk::Button> seeMoreLabel, seeMoreArrow;
    std::shared_ptr<sdk::ImageView> cycleImage;
    std::function<void(const std::string& pageId)> seeMorePressed;
    std::shared_ptr<ZVAwardHeaderViewModel> viewModel;
    void configure();
    void seeMoreButtonPressedAction();
    void layout(double width);

private:
    void buildViews() override;

public:
    static double height(const ZVAwardHeaderViewModel& model, double width);
};

class ZVCampaignGoalCell final : public ZVAwardCell {
public:
    static constexpr const char* kIdentifier = "ZVCampaignGoalCell";
    explicit ZVCampaignGoalCell(Style style = Style::defaultStyle, std::string reuseIdentifier = kIdentifier);
    std::shared_ptr<sdk::View> grayView, containerView;
    std::shared_ptr<PWXProgressView> progressView;
    // The bar's light-grey track, under the bar.
    std::shared_ptr<PWXGradientView> gradientView;
    // The drawn part of the bar: the progress's share of its width, in its stroke colour.
    std::shared_ptr<sdk::View> progressFill;
    std::shared_ptr<sdk::ImageView> goalStatusImageView, contentImageView;
    std::shared_ptr<sdk::Label> titleLabel, subTitleLabel, descriptionLabel;
    std::shared_ptr<ZVCampaignGoalCellViewModel> viewModel;
    void configure();
    void layout(double width);

private:
    void buildViews() override;

public:
    static constexpr double kHeight = 112;
};

class ZVRecognitionsTableViewCell final : public ZVAwardCell {
public:
    static constexpr const char* kIdentifier = "ZVRecognitionsTableViewCell";
    explicit ZVRecognitionsTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = kIdentifier);
    std::shared_ptr<sdk::View> containerView, circleView;
    std::shared_ptr<sdk::Label> titleLabel, descriptionLabel, circleViewLabel;
    std::shared_ptr<ZVRecognitionsCellViewModel> viewModel;
    void configure();
    void layout(double width);

private:
    void buildViews() override;

public:
    static constexpr double kHeight = 88;
};

class ZVRecognitionsReportTableViewCell final : public ZVAwardCell {
public:
    static constexpr const char* kIdentifier = "ZVRecognitionsReportTableViewCell";
    explicit ZVRecognitionsReportTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = kIdentifier);
    std::shared_ptr<sdk::Button> reportIcon;
    std::shared_ptr<sdk::Button> reportLabel;
    std::function<void()> seeReportPressed;
    std::shared_ptr<ZVRecognitionsReportViewModel> viewModel;
    void configure();
    void seeReportPressedAction();
    void layout(double width);

private:
    void buildViews() override;

public:
    static constexpr double kHeight = 44;
};

class ZVRecognitionsFooterTableViewCell final : public ZVAwardCell {
public:
    static constexpr const char* kIdentifier = "ZVRecognitionsFooterTableViewCell";
    explicit ZVRecognitionsFooterTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = kIdentifier);
    std::shared_ptr<sdk::View> line;
    void layout(double width);

private:
    void buildViews() override;

public:
    static constexpr double kHeight = 25;
};

}  // namespace Zadovov
