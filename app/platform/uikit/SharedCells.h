// SharedCells.h — cells of the team area that lists and grids of other areas show: the team area
// registers each cell's interface file; such a list registers that file under the same reuse
// identifier and loads each cell it dequeues through the cell's protocol below.
#pragma once

#include <string>
#include <string_view>

#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

// The group member's row.
class ZVPersonCellLoadable {
public:
    static constexpr std::string_view nibName = "ZVPersonTableViewCell";

    virtual ~ZVPersonCellLoadable() = default;
    // Fills the row from the person: name, level, code, origin, avatar with photo and initials,
    // status dot, and the check mark when she is ticked.
    virtual void loadPerson(const ZVUser& user, bool isSelected) = 0;
    // The height of the level line; 0 collapses it.
    virtual void setLabelTitleHeight(double height) = 0;
};

// The report grid's text cell.
class ZVReportCellLoadable {
public:
    static constexpr std::string_view nibName = "ZVReportCollectionViewCellv2";

    virtual ~ZVReportCellLoadable() = default;
    // Shows the text as a heading (a title cell) or as a value (a content cell).
    virtual void loadReport(const std::string& text, bool isTitle) = 0;
};

}  // namespace Zadovov
