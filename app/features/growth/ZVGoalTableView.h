// ZVGoalTableView.h — the goals of a campaign or award as a table that never scrolls: each row
// the goal's image, title, description and a gauge of its completion.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "platform/graphql/clients/GraphQLCampaignsClients.h"
#include "platform/uikit/ProgressViews.h"

namespace Zadovov {

// The gauge's value of a completion: its whole part within 0...100; 0 when absent or not a number.
double goalGaugeValue(const std::optional<double>& completion);
// Whether an image address may be loaded: a web (http or https) address with a host.
bool isLoadableGoalImage(const std::optional<std::string>& address);

class ZVGoalCell final : public sdk::TableViewCell {
public:
    static constexpr std::string_view reuseIdentifier = "ZVGoalCell";
    static constexpr const char* progressColor = "#f36d21";
    static constexpr double rowHeight = 96;

    explicit ZVGoalCell(Style style = Style::defaultStyle, std::string id = std::string(ZVGoalCell::reuseIdentifier));
    std::shared_ptr<sdk::ImageView> goalImageView;
    std::shared_ptr<sdk::Label> titleLabel, descriptionLabel;
    std::shared_ptr<PWXCircleProgressView> goalCircleProgressView;
    std::shared_ptr<sdk::View> separatiorLineView;
    std::optional<ZVGoalCampaign> goal;

    void prepareForReuse() override;
    void layoutSubviews() override;
    // Texts and gauge always; the image only from a web address.
    void setupCell();

private:
    void ensureBuilt();
};

class ZVGoalTableView final : public sdk::TableView {
public:
    // The table is always plain; its rows are set up once it is owned.
    static std::shared_ptr<ZVGoalTableView> make(sdk::Rect frame = {});
    explicit ZVGoalTableView(sdk::Rect frame);
    std::optional<std::vector<ZVGoalCampaign>> items;
    void setupTableView();

private:
    class Rows;
    std::shared_ptr<Rows> rows_;
};

}  // namespace Zadovov
