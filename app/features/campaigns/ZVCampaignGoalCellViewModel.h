// ZVCampaignGoalCellViewModel.h — what a goal row shows: the campaign goal's state sentence,
// picture address and bar colour, and a recognition goal's title and circle texts, with the
// report row's view model.
#pragma once

#include <optional>
#include <string>

#include <sdk/ui/Color.h>

#include "platform/graphql/clients/GraphQLCampaignsClients.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVCampaignGoalCellViewModel final : public ZVViewModel {
public:
    std::optional<ZVGoalCampaign> goal;

    // The localised state sentence (progress, almost, finished, expired), or empty.
    std::string goalDescription() const;
    // The key of that sentence, or empty.
    std::string goalDescriptionKey() const;
    // The picture's address; nothing when absent or not an http(s) address.
    std::optional<std::string> imageURL() const;
    sdk::Color progressColor() const;
    // Whether the check mark shows: a completion of at least 1.
    bool isFinished() const;
    // Whether the goal is still running (`isEnabled` true); anything else counts as expired.
    bool isEnabled() const;
};

// The whole part of a completion in decimal; nothing when it is not finite or does not fit an
// integer.
std::optional<std::string> integerText(double completion);

class ZVRecognitionsCellViewModel final : public ZVViewModel {
public:
    std::optional<ZVGoalCampaign> goal;
    ZVAwardDataType dataType = ZVAwardDataType::position;

    virtual std::string titleText() const;
    virtual std::string circleText() const;
    // The description beside a time goal; empty for a position.
    std::string descriptionText() const;
};

class ZVRecognitionsReportViewModel final : public ZVViewModel {
public:
    std::optional<std::string> reportId;
    // A report id that is present and not empty.
    bool hasReport() const { return reportId && !reportId->empty(); }
};

}  // namespace Zadovov
