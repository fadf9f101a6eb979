// BenefitsService.h — the benefits of the career levels, one value per level, the records the
// comparison table's cells take, and the service that loads them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <ZKDevelopment/GrowthServices.h>

namespace ZKDevelopment {

// Models a benefit as a name with one text value per career level, and declares the service that
// delivers the whole list through a completion. The table's cells take flattened records instead:
// one row's name with the values of up to two compared levels, or just the two chosen levels. A
// level or value that is absent is an empty optional.
struct LevelBenefit {
    std::string benefitValue;
    ConsultantLevel level = ConsultantLevel::undetermined;
    bool operator==(const LevelBenefit&) const = default;
};

// Levels match when their key names for the stored country are the same.
struct Benefit {
    std::string name;
    std::vector<LevelBenefit> levels;

    std::optional<LevelBenefit> getBenefit(ConsultantLevel level) const;
    void setBenefit(const std::string& value, ConsultantLevel level);
    // Compares the levels in list order and by their enum value, not by key name, so the same
    // entries in another order are unequal.
    bool operator==(const Benefit&) const = default;
};

enum class CellBackgroundColor { white, gray, dark };

struct BenefitCellModel {
    int cellPosition = 0;
    bool isLastPosition = false;
    CellBackgroundColor cellBackground = CellBackgroundColor::white;
    std::string benefitName;
    std::optional<std::string> firstBenefit;
    std::optional<ConsultantLevel> firstBenefitLevel;
    bool isFirstLevelConsultantLevel = false;
    std::optional<std::string> secondBenefit;
    std::optional<ConsultantLevel> secondBenefitLevel;
    bool isSecondLevelConsultantLevel = false;
    bool operator==(const BenefitCellModel&) const = default;
};

struct BenefitSelectionModel {
    std::optional<ConsultantLevel> firstSelectedLevel;
    bool isFirstLevelConsultantLevel = false;
    std::optional<ConsultantLevel> secondSelectedLevel;
    bool isSecondLevelConsultantLevel = false;
    bool operator==(const BenefitSelectionModel&) const = default;
};

class BenefitsServiceContract {
public:
    virtual ~BenefitsServiceContract() = default;
    virtual void getBenefits(GrowthCompletion<std::vector<Benefit>> completion) = 0;
};

// shared_from_this needs an instance owned by a shared_ptr, so create the service with
// std::make_shared.
class BenefitsService final : public BenefitsServiceContract, public std::enable_shared_from_this<BenefitsService> {
public:
    BenefitsService() : client(ZKGraphQLClient::shared()) {}
    explicit BenefitsService(std::shared_ptr<ZKGraphQLClientContract> c) : client(std::move(c)) {}
    void getBenefits(GrowthCompletion<std::vector<Benefit>> completion) override;

    const std::shared_ptr<ZKGraphQLClientContract> client;
};

}  // namespace ZKDevelopment
