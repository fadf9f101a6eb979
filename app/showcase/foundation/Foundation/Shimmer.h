// Shimmer.h — the loading placeholders of the showcase lists: views marked as placeholders and
// the moving gradient laid over them while their content loads.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <sdk/ui/View.h>

namespace VizShowcase::Shimmer {

inline constexpr std::string_view backgroundLayerName = "backgroundLayerName";
inline constexpr std::string_view animationLayerName = "animationLayerName";
inline constexpr std::string_view animationKey = "gradientLayerShimmerAnimation";

// Whether the view is a placeholder block (false until set).
bool isShimmerPlaceholder(const sdk::View& view);
void setShimmerPlaceholder(sdk::View& view, bool placeholder);

// The placeholders under the view, depth first; a placeholder's own subviews are not searched.
std::vector<std::shared_ptr<sdk::View>> targets(const sdk::View& view);
// Each placeholder gets a grey background layer and a moving gradient over it, clipped to it.
void startShimmer(sdk::View& view);
// Takes the two layers away from every placeholder and stops clipping.
void stopShimmer(sdk::View& view);

}  // namespace VizShowcase::Shimmer
