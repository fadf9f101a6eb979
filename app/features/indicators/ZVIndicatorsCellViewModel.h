// ZVIndicatorsCellViewModel.h — the view models of the indicators table's rows: one carousel row
// per indicator (its cards grow as deeper levels arrive), the section titles, and where the two
// titles go among the rows.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/authentication/user/UserRoleCode.h"
#include "platform/graphql/clients/GraphQLIndicatorClient.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVIndicatorsCellViewModel final : public ZVViewModel {
public:
    ZVIndicatorsCellViewModel(std::vector<IndicatorQL> indicators, UserRoleCode userRoleCode,
                              std::function<void(const IndicatorQL&)> onTouchButtonSeeResult)
        : indicators(std::move(indicators)), userRoleCode(std::move(userRoleCode)),
          onTouchButtonSeeResult(std::move(onTouchButtonSeeResult)) {}

    std::vector<IndicatorQL> indicators;  // one per card, the row's own first
    UserRoleCode userRoleCode;
    std::function<void(const std::vector<IndicatorQL>&)> onFillIndicators;
    std::function<void(const IndicatorQL&)> onTouchButtonSeeResult;
    int currentPage = 0;

    // The page control shows only for Mexico (the stored country).
    static bool isPageControlVisible();
};

class ZVIndicatorSeparatorCellViewModel final : public ZVViewModel {
public:
    explicit ZVIndicatorSeparatorCellViewModel(std::string title) : title(std::move(title)) {}
    std::string title;
};

inline constexpr const char* kZVEarningsSectionTitle = "INDICADORES DE GANANCIA";
inline constexpr const char* kZVOtherSectionTitle = "OTROS INDICADORES";

// Where the two section titles are inserted: the first into the list as it is, the second into
// the list after the first insertion. `rowsBefore` rows stood before the new indicator rows,
// `total` rows stand after them. Colombia's places are 2 and 6, everywhere else the first goes
// before the new rows and the second after as many rows as there are earnings indicators. A
// place is never past the end of the list it is inserted into.
std::pair<std::size_t, std::size_t> sectionTitleIndexes(std::size_t rowsBefore, std::size_t earningsCount,
                                                        std::size_t total, bool colombia);

}  // namespace Zadovov
