// ZVSettableCycleViewModel.h — the cycle a consultant picks and where she stands in it: the
// recent cycles for a picker, the chosen cycle's calendar from the commercial back end, and the
// days left, period length, opening and closing dates and progress of its running period.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Date.h>

#include "platform/graphql/clients/GraphQLCycleClient.h"
#include "platform/rest/clients/ZVCallback.h"
#include "platform/rest/models/ZVSubcycleModels.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVSettableCycleViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVSettableCycleViewModel> {
public:
    using SubcyclesCallback = ZVCallback<ZVDolmModelSubcyclesRequest, std::vector<ZVDolmModelSubcycle>>;
    // How the calendar of a cycle is asked for (the shared service client unless replaced).
    using SubcyclesFetcher = std::function<void(SubcyclesCallback)>;
    static constexpr std::int64_t cyclesOffset = -10;

    ZVSettableCycleViewModel();
    // With its sources given (tests).
    ZVSettableCycleViewModel(std::optional<ZVUser> storedUser, std::shared_ptr<GraphQLCycleClientProtocol> graphQLProtocol,
                             SubcyclesFetcher fetchSubcycles, std::optional<std::int64_t> commercialStructureCode);

    std::optional<std::string> masterRef;
    std::optional<ZVUser> user;
    const std::shared_ptr<GraphQLCycleClientProtocol> graphQLProtocol;
    std::vector<std::string> userSituations;
    std::vector<std::string> userColors;
    std::string placeOrder;
    std::int64_t subCycle = 0;
    bool isLoading = true;
    std::string tagType = "cycle";
    std::shared_ptr<ZVCycle> currentCycle;
    std::optional<std::vector<std::shared_ptr<ZVCycle>>> cycles;
    std::optional<std::vector<ZVCycleNumberRecord>> dolmCycles;
    std::optional<ZVDolmModelSubcycle> currentCalendar;
    std::optional<std::vector<ZVDolmModelSubcycle>> calendars;
    std::optional<ZVUser> currentUser;
    std::function<void(const std::shared_ptr<ZVCycle>&)> onCycleChanged;
    std::function<void(const std::vector<std::shared_ptr<ZVCycle>>&)> onCyclesLoaded;
    std::function<void(const std::optional<std::string>&)> onCyclesFailed;
    std::function<void()> onCalendarLoaded;
    std::function<void(const std::optional<std::string>&)> onCalendarsError;

    virtual void loadCycles();
    void setCurrentCycle(const std::shared_ptr<ZVCycle>& cycle);
    void handleCyclesLoaded();
    void selectCurrentCalendar();
    void reportCalendar();

    virtual std::string remainingDaysText() const;
    virtual std::optional<int> daysToClose() const;
    virtual std::string periodLengthText() const;
    virtual std::optional<std::string> closingDateText() const;
    virtual std::optional<std::string> openingDateText() const;
    virtual double cycleProgress() const;

    // The first subcycle detail of the current calendar on period; nothing without one.
    const ZVDolmModelSubcycleDetail* runningSubcycle() const;

private:
    std::optional<std::string> dateText(bool start) const;
    SubcyclesFetcher fetchSubcycles_;
    std::optional<std::int64_t> commercialStructureCode_;
};

}  // namespace Zadovov
