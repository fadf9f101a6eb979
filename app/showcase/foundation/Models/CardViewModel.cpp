// CardViewModel.cpp — the module-wide basket count.
#include "Models/CardViewModel.h"

#include <atomic>

namespace VizShowcase {
namespace zv_card_view_model {
namespace {

std::atomic<std::int64_t> badgeCount{0};

}  // namespace
}  // namespace zv_card_view_model

std::int64_t basketBadgeCount() { return zv_card_view_model::badgeCount.load(); }

void setBasketBadgeCount(std::int64_t count) { zv_card_view_model::badgeCount.store(count); }

}  // namespace VizShowcase
