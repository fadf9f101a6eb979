// ZVUser.cpp — field tables of the user record and its cycle.
#include "platform/rest/models/ZVUser.h"

#define ZV_FIELD(R, name) field<R>(#name, &R::name)

namespace Zadovov {


const ZVFieldTable<ZVCycle>& ZVCycle::fieldTable() {
    using R = ZVCycle;
    static const ZVFieldTable<R> table{ZV_FIELD(R, dolmCycle)};
    return table;
}

const ZVFieldTable<ZVUser>& ZVUser::fieldTable() {
    using R = ZVUser;
    static const ZVFieldTable<R> table{ZV_FIELD(R, code),
                                       ZV_FIELD(R, name),
                                       ZV_FIELD(R, mainEmail),
                                       ZV_FIELD(R, currentCycle),
                                       ZV_FIELD(R, address),
                                       ZV_FIELD(R, structures),
                                       ZV_FIELD(R, userProfileString),
                                       ZV_FIELD(R, canImpersonate),
                                       ZV_FIELD(R, isCollaborator),
                                       ZV_FIELD(R, isPrepaid),
                                       ZV_FIELD(R, isVaskCountryApiBackend)};
    return table;
}

}  // namespace Zadovov
