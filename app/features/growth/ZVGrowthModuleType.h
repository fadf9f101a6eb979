// ZVGrowthModuleType.h — which figures a growth module shows: points or the sales amount.
#pragma once

namespace Zadovov {

enum class ZVGrowthModuleType { points, revenue };

}  // namespace Zadovov
