// Benefits.h — the benefits comparison tab: its view model (the consultant's level, then the
// benefits, then the two levels she compares), the display it drives, and the screen's factory.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <sdk/ui/ViewController.h>

#include <ZKDevelopment/BenefitsService.h>
#include <ZKDevelopment/GrowthServices.h>

namespace ZKDevelopment {

class BenefitsViewControllerDisplay {
public:
    virtual ~BenefitsViewControllerDisplay() = default;
    virtual void displayBenefitsData() = 0;
    virtual void displayConsultantActualLevel() = 0;
    virtual void displayError() = 0;
};

class BenefitsViewModelContract {
public:
    virtual ~BenefitsViewModelContract() = default;
    virtual void getBenefitsData() = 0;
    virtual void getConsultantActualLevel() = 0;
    // Fills the first free column with the level; false (and nothing changes) when both are taken.
    virtual bool select(ConsultantLevel level) = 0;

    int receivedResponses = 0;
    std::vector<Benefit> benefits;
    std::vector<ConsultantLevel> consultantLevels;
    std::optional<ConsultantLevel> firstSelectedLevel;
    bool isFirstLevelConsultantLevel = false;
    std::optional<ConsultantLevel> secondSelectedLevel;
    bool isSecondLevelConsultantLevel = false;
    std::optional<ConsultantLevel> consultantActualLevel;
};

class BenefitsViewModel final : public BenefitsViewModelContract,
                                public std::enable_shared_from_this<BenefitsViewModel> {
public:
    BenefitsViewModel(std::shared_ptr<BenefitsServiceContract> benefitsService,
                      std::shared_ptr<UserGrowthServiceContract> growthService)
        : service_(std::move(benefitsService)), growthService_(std::move(growthService)) {}

    std::weak_ptr<BenefitsViewControllerDisplay> viewController;

    void getBenefitsData() override;
    void getConsultantActualLevel() override;
    bool select(ConsultantLevel level) override;

private:
    const std::shared_ptr<BenefitsServiceContract> service_;
    const std::shared_ptr<UserGrowthServiceContract> growthService_;
};

struct BenefitsFactory {
    static std::shared_ptr<sdk::ViewController> make();
    static std::shared_ptr<sdk::ViewController> make(std::shared_ptr<BenefitsServiceContract> benefitsService,
                                                     std::shared_ptr<UserGrowthServiceContract> growthService);
};

}  // namespace ZKDevelopment
