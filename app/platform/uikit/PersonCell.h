// PersonCell.h — the group member's row as lists outside the team area show it: the team area
// registers the row's interface file; such a list registers that file under the same reuse
// identifier and loads each row it dequeues with its person.
#pragma once

#include <string_view>

#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

class ZVPersonCellLoadable {
public:
    // The interface file of the row, and the reuse identifier a list registers it under.
    static constexpr std::string_view nibName = "ZVPersonTableViewCell";

    virtual ~ZVPersonCellLoadable() = default;
    // Fills the row from the person: name, level, code, origin, avatar with photo and initials,
    // status dot, and the check mark when she is ticked.
    virtual void loadPerson(const ZVUser& user, bool isSelected) = 0;
    // The height of the level line; 0 collapses it.
    virtual void setLabelTitleHeight(double height) = 0;
};

}  // namespace Zadovov
