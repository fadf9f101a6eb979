// ZVGrowthPathViewModel.cpp — the growth path's load chain and derived texts and numbers.
#include "features/growth/ZVGrowthPathViewModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/NumberFormatter.h>
#include <sdk/foundation/StringFormat.h>
#include <sdk/ui/Font.h>

#include "features/growth/ZVGrowthStyle.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVFeature.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov {

// Fetches the consultant's growth first and the loyalty programme second, because the programme is
// asked for by the level id that the growth answer brings and by the stored user's cycle number.
// The answers land in userGrowth, loyalty and the carousel's cell view models, and a handler then
// tells the screen to read them. The text and number methods compute from userGrowth at each call,
// mostly from its first requirement, while the bar reads the requirement named "Puntos". hasGoal
// picks between the progress texts and the top-level ones.
ZVGrowthPathViewModel::ZVGrowthPathViewModel(std::shared_ptr<GraphQLUserGrowthClientProtocol> growth,
                                             std::shared_ptr<GraphQLLoyaltyProtocol> loyaltyClient)
    : graphQLUserGrowth(std::move(growth)),
      graphQLLoyalty(std::move(loyaltyClient)),
      storedUser([] { return loadStoredUser(); }),
      vaskGrowthPathSwitch([] { return ZVConfig::shared().isOn(ZVFeature::vaskGrowthPath, false); }) {}

// Both clients share one gateway client, so growth and programme go through the same connection
// object.
std::shared_ptr<ZVGrowthPathViewModel> ZVGrowthPathViewModel::make() {
    auto client = VizGraphQLClient::VizGraphQLClient::shared();
    return std::make_shared<ZVGrowthPathViewModel>(std::make_shared<GraphQLUserGrowthClient>(client),
                                                   std::make_shared<GraphQLLoyaltyClient>(client));
}

// An unset handler is skipped, so a load may run before the screen has bound itself.
void ZVGrowthPathViewModel::fail() {
    if (onUserGrowthInformationFailed) onUserGrowthInformationFailed();
}

void ZVGrowthPathViewModel::loadUserGrowth() {
    const auto user = storedUser ? storedUser() : std::nullopt;
    // Nothing to ask without a signed-in user or a client, and it is said: the screen's loader
    // would otherwise stay up.
    if (!user || !graphQLUserGrowth) return fail();
    // The callback holds the model weakly: a request still running does not keep a closed screen's
    // model alive, and its late answer is dropped.
    std::weak_ptr<ZVGrowthPathViewModel> weak = weak_from_this();
    graphQLUserGrowth->fetchUserGrowth(std::to_string(user->code), [weak](Result<UserGrowth> result) {
        auto self = weak.lock();
        if (!self) return;
        if (!result.isSuccess()) return self->fail();
        self->userGrowth = *result.successValue();
        // Without a current level userLevelType keeps its earlier value, and loadLoyaltyProgram
        // then ends in fail().
        if (self->userGrowth.currentLevel) self->userLevelType = userLevel::fromLevelId(self->userGrowth.currentLevel->id);
        self->loadLoyaltyProgram();
    });
}

void ZVGrowthPathViewModel::loadLoyaltyProgram() {
    const auto user = storedUser ? storedUser() : std::nullopt;
    // Without what the programme is asked by, the load ends said, or the screen's loader would stay up.
    if (!user || !user->currentCycle || !user->currentCycle->dolmCycle || !userGrowth.currentLevel || !graphQLLoyalty)
        return fail();
    // Copied before the request, so the cards are built with the level that was asked for even if
    // userGrowth is replaced meanwhile.
    const auto minLevel = userGrowth.currentLevel->id;
    std::weak_ptr<ZVGrowthPathViewModel> weak = weak_from_this();
    graphQLLoyalty->fetchLoyaltyProgram(minLevel, user->currentCycle->number(), [weak, minLevel](Result<ZVLoyalty> result) {
        auto self = weak.lock();
        if (!self) return;
        if (!result.isSuccess()) return self->fail();
        self->loyalty = *result.successValue();
        // Emptied before refilling, or a second load would append its cards to those of the first.
        self->collectionViewCellViewModels.clear();
        const auto& levels = self->loyalty.levels;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Each card also gets the points of the level before it; the first has none before it
            // and uses its own. Levels requiring 0, 500 and 1500 points pass on 0, 0 and 500.
            const auto& previous = levels[i == 0 ? 0 : i - 1];
            self->collectionViewCellViewModels.push_back(
                std::make_shared<ZVGrowthPathCellViewModel>(levels[i], minLevel, std::to_string(previous.requiredPoints)));
        }
        // Called last, when loyalty and the cards belong to the same answer, because the screen
        // reads them from here.
        if (self->onUserGrowthInformationLoaded) self->onUserGrowthInformationLoaded();
    });
}

void ZVGrowthPathViewModel::setPrismicId(const ZVMenuItemResponse& item) {
    prismicId = item.prismicId;
    if (prismicId.empty()) prismicId = item.screens.empty() ? std::string() : item.screens.front().prismicId;
}

// The pointer leads into userGrowth.requirements, so it must not be kept across a load, which
// replaces that list.
const UserGrowthRequirements* ZVGrowthPathViewModel::firstRequirement() const {
    return userGrowth.requirements.empty() ? nullptr : &userGrowth.requirements.front();
}

const UserGrowthRequirements* ZVGrowthPathViewModel::pointsRequirement() const {
    for (const auto& r : userGrowth.requirements)
        if (r.name == pointsRequirementName) return &r;
    return nullptr;
}

// The cast matters for tiny goals: 1e-50 is above zero as a double but becomes 0 as a float, the
// type that missingPoints and circleAngles calculate with.
bool ZVGrowthPathViewModel::hasGoal() const {
    const auto* first = firstRequirement();
    return first && first->goalValue >= 0 && static_cast<float>(first->goalValue) != 0.0f;
}

std::string ZVGrowthPathViewModel::formattedPoints(float value) const {
    sdk::NumberFormatter formatter;
    auto text = numberString(formatter, value, false);
    if (countryType::current() == ZVCountryType::mexico) text = growthText("currency_symbol") + text;
    return text;
}

// A goal of 1000 with 250 reached leaves 750; with 1200 reached the difference is -200 and the
// result is 0. A negative current value is ignored, since subtracting it would raise the goal.
float ZVGrowthPathViewModel::missingPoints() const {
    const auto* first = firstRequirement();
    float goal = first && first->goalValue >= 0 ? static_cast<float>(first->goalValue) : 0.0f;
    if (first && first->currentValue >= 0) goal -= static_cast<float>(first->currentValue);
    return std::max(goal, 0.0f);
}

// Drops the fraction, so 12.9 gives "12", and bypasses formattedPoints with its currency symbol.
std::string ZVGrowthPathViewModel::missingPointsText() const {
    return std::to_string(static_cast<long long>(missingPoints()));
}

std::string ZVGrowthPathViewModel::consultantPointsText() const {
    if (!hasGoal()) return growthText("growth-path-consultant.max-level");
    const auto points = formattedPoints(missingPoints()) + " " + growthText("growth-path-points");
    // With a goal but no next level, the level's place in the sentence is filled with empty text.
    const auto next = userGrowth.nextLevel ? capitalizedWords(userGrowth.nextLevel->title) : std::string();
    return sdk::formatString(growthText("growth-path-consultant.points"), {points, next});
}

std::string ZVGrowthPathViewModel::onlinePointsText() const {
    const auto* first = firstRequirement();
    const float value = first && first->onlineValue ? static_cast<float>(*first->onlineValue) : 0.0f;
    return formattedPoints(value) + " " + growthText("growth-path-points");
}

std::string ZVGrowthPathViewModel::offlinePointsText() const {
    const auto* first = firstRequirement();
    const float value = first && first->offlineValue ? static_cast<float>(*first->offlineValue) : 0.0f;
    return formattedPoints(value) + " " + growthText("growth-path-points");
}

sdk::AttributedString ZVGrowthPathViewModel::pointsLeftAttributedText() const {
    if (!hasGoal()) return sdk::AttributedString(growthText("profile.user-growth.max-level-text"));
    sdk::AttributedString text(sdk::formatString(growthText("profile.user-growth.missing-points"),
                                                 {missingPointsText() + growthText("profile.user-growth.pts")}));
    // Only the appended rank carries the bold font; the sentence before it keeps its own
    // attributes.
    sdk::TextAttributes bold;
    bold.font = sdk::Font::boldSystemFont(15);
    text.append(sdk::AttributedString(capitalizedFirst(userGrowth.nextRank) + "!", bold));
    return text;
}

// Without a goal the scale ends at the first requirement's current value. If that is also the
// points requirement, with 1200 points, maximum and current are both 1200 and the bar is full.
double ZVGrowthPathViewModel::barMaximumPoints() const {
    if (hasGoal()) {
        const auto* points = pointsRequirement();
        return points ? points->goalValue : 0;
    }
    const auto* first = firstRequirement();
    return first ? std::max(first->currentValue, 0.0) : 0;
}

double ZVGrowthPathViewModel::barCurrentPoints() const {
    const auto* points = pointsRequirement();
    return points ? points->currentValue : 0;
}

std::pair<float, float> ZVGrowthPathViewModel::circleAngles() const {
    const auto* first = firstRequirement();
    const float goal = first ? std::max(static_cast<float>(first->goalValue), 0.0f) : 0.0f;
    const float current = first ? std::max(static_cast<float>(first->currentValue), 0.0f) : 0.0f;
    const float start = -std::numbers::pi_v<float> / 2;
    // Share of a full turn, counted from the top. With 250 of 1000 points the sweep is π/2, so the
    // end angle is π/2 - π/2 = 0, a quarter of the circle.
    const float end = 2 * std::numbers::pi_v<float> / goal * current + start;
    return {end, start};
}

double ZVGrowthPathViewModel::onlinePercentage() const {
    const auto* first = firstRequirement();
    if (!first) return 0;
    if (first->onlineValue && *first->onlineValue > 0) {
        const double offline = first->offlineValue.value_or(0);
        // A missing offline value counts as 0: 300 online and 100 offline give 75, 300 online
        // alone gives 100.
        return *first->onlineValue * 100 / (*first->onlineValue + offline);
    }
    if (first->offlineValue && *first->offlineValue > 0) return 1;
    return 0;
}

// A last cycle entry that is not a multiple of 100 keeps the details visible whatever the goal:
// 202403 leaves 3. Otherwise they are hidden exactly when there is no goal.
bool ZVGrowthPathViewModel::hidesConsultantDetails() const {
    if (!userGrowth.cycle.empty() && userGrowth.cycle.back() % 100 != 0) return false;
    return !hasGoal();
}

bool ZVGrowthPathViewModel::showVaskLayout() {
    if (!showVaskLayout_) {
        const auto user = storedUser ? storedUser() : std::nullopt;
        // The switch is asked only for a user whose back-end flag is set. A false is stored like a
        // true, also when it comes from a missing user, so the moment of the first call matters.
        showVaskLayout_ = user && user->isVaskCountryApiBackend && vaskGrowthPathSwitch && vaskGrowthPathSwitch();
    }
    return *showVaskLayout_;
}

}  // namespace Zadovov
