// ReportCell.h — the report grid's text cell as grids outside the team area show it: the team
// area registers the cell's interface file; such a grid registers that file under the same reuse
// identifier and loads each cell it dequeues with its text.
#pragma once

#include <string>
#include <string_view>

namespace Zadovov {

class ZVReportCellLoadable {
public:
    // The interface file of the cell, and the reuse identifier a grid registers it under.
    static constexpr std::string_view nibName = "ZVReportCollectionViewCellv2";

    virtual ~ZVReportCellLoadable() = default;
    // Shows the text as a heading (a title cell) or as a value (a content cell).
    virtual void loadReport(const std::string& text, bool isTitle) = 0;
};

}  // namespace Zadovov
