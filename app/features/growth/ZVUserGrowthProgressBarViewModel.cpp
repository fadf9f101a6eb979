// ZVUserGrowthProgressBarViewModel.cpp — the growth bar's load, numbers and sentences.
#include "features/growth/ZVUserGrowthProgressBarViewModel.h"

#include <algorithm>
#include <cmath>

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/NumberFormatter.h>
#include <sdk/foundation/StringFormat.h>

#include "features/growth/ZVGrowthStyle.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVProfileType.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov {

namespace zv_user_growth_progress_bar_view_model {
namespace {

// Turns one growth answer into the numbers and sentences of the growth bar. loadUserGrowth stores
// the answer in userGrowth and then calls back; the getters compute from that field at each call
// and fall back to zero, null or empty values before it is filled. The numbers hang on
// selectedRequirement, while the sentences are chosen by audience and by the country in force when
// they are asked for. These small helpers format the amounts and names that go into them.
std::string money(double value) {
    sdk::NumberFormatter formatter;
    return currencyString(formatter, static_cast<float>(value), true);
}

// Cuts the fraction off instead of rounding, so 749.9 reads as "749".
std::string whole(double value) { return std::to_string(static_cast<long long>(std::trunc(value))); }

std::string firstCapitalised(const std::string& text) {
    if (text.empty()) return text;
    // Steps over the UTF-8 continuation bytes so that a multi-byte first letter is raised as a
    // whole: for "élite" the loop stops at 2 and both bytes of the letter go to uppercased.
    std::size_t first = 1;
    while (first < text.size() && (static_cast<unsigned char>(text[first]) & 0xC0) == 0x80) ++first;
    return uppercased(text.substr(0, first)) + text.substr(first);
}

}  // namespace
}  // namespace zv_user_growth_progress_bar_view_model

// Starts no request itself; make does that. The qualified call inside the lambda is needed because
// the member isCurrentUser hides the free function of the same name.
ZVUserGrowthProgressBarViewModel::ZVUserGrowthProgressBarViewModel(UserGrowthType type, std::optional<ZVUser> u, ZVCountryType country,
                                                                   std::shared_ptr<GraphQLUserGrowthClientProtocol> client)
    : user(std::move(u)),
      userGrowthType(type),
      graphQLUserGrowthProtocol(client ? std::move(client)
                                       : std::make_shared<GraphQLUserGrowthClient>(VizGraphQLClient::VizGraphQLClient::shared())),
      selectedCountry(country),
      isCurrentUser([](const ZVUser& u) { return Zadovov::isCurrentUser(u); }) {}

std::shared_ptr<ZVUserGrowthProgressBarViewModel> ZVUserGrowthProgressBarViewModel::make(UserGrowthType type, std::optional<ZVUser> user,
                                                                                         ZVCountryType country,
                                                                                         std::shared_ptr<GraphQLUserGrowthClientProtocol> client) {
    // The model must be owned by a shared_ptr before it loads, because loadUserGrowth takes
    // weak_from_this. Called from the constructor, that pointer would be empty and the answer
    // would be dropped.
    auto model = std::make_shared<ZVUserGrowthProgressBarViewModel>(type, std::move(user), country, std::move(client));
    // A leader's growth is not visible by isProgressVisible, so whoever makes a leader model has
    // to call loadUserGrowth itself.
    if (model->isProgressVisible()) model->loadUserGrowth();
    return model;
}

// The leader type wins before the user is looked at. Without a user, or with isCurrentUser
// emptied, the result is other.
ZVUserGrowthProgressBarViewModel::Audience ZVUserGrowthProgressBarViewModel::audience() const {
    if (userGrowthType == UserGrowthType::leader) return Audience::leader;
    if (user && isCurrentUser && isCurrentUser(*user)) return Audience::herself;
    return Audience::other;
}

void ZVUserGrowthProgressBarViewModel::loadUserGrowth() {
    // Returns without calling either callback, so a model with no user stays in whatever state its
    // screen shows.
    if (!user || !graphQLUserGrowthProtocol) return;
    // The pending request does not keep the model alive; an answer for a released model is
    // ignored.
    std::weak_ptr<ZVUserGrowthProgressBarViewModel> weak = weak_from_this();
    auto done = [weak](Result<UserGrowth> result) {
        auto self = weak.lock();
        if (!self) return;
        if (result.isSuccess()) {
            // Stored before the callback runs, since the listener reads the getters. A failure
            // leaves an earlier growth in place.
            self->userGrowth = *result.successValue();
            if (self->onUserGrowthInformationLoaded) self->onUserGrowthInformationLoaded();
        } else if (self->onUserGrowthInformationFailed) {
            self->onUserGrowthInformationFailed();
        }
    };
    const auto code = std::to_string(user->code);
    if (userGrowthType == UserGrowthType::leader) graphQLUserGrowthProtocol->fetchUserGrowthLeader(code, done);
    else graphQLUserGrowthProtocol->fetchUserGrowth(code, done);
}

// Points into userGrowth, so the result must not be kept across another load. A reseller follows
// the first requirement named exactly "Puntos". Other types follow the one named after the next
// rank, with both names passed through capitalizedWords before they are compared.
const UserGrowthRequirements* ZVUserGrowthProgressBarViewModel::selectedRequirement() const {
    if (!userGrowth) return nullptr;
    const auto next = capitalizedWords(userGrowth->nextRank);
    for (const auto& r : userGrowth->requirements) {
        if (userGrowthType == UserGrowthType::reseller ? r.name == "Puntos" : capitalizedWords(r.name) == next) return &r;
    }
    return nullptr;
}

double ZVUserGrowthProgressBarViewModel::currentPoints() const {
    const auto* r = selectedRequirement();
    return r ? r->currentValue : 0;
}

double ZVUserGrowthProgressBarViewModel::goalPoints() const {
    const auto* r = selectedRequirement();
    if (!r) return 0;
    // A goal of 0 is replaced by her current points, so 420 points with no goal give a goal of 420
    // rather than a zero.
    return r->goalValue == 0 ? currentPoints() : r->goalValue;
}

// Held at 0 once the goal is passed, then cut to a whole number: 750 of 1000 gives 250, and 420
// with a goal of 0 gives 0.
long long ZVUserGrowthProgressBarViewModel::missingPoints() const {
    const auto* r = selectedRequirement();
    return r ? static_cast<long long>(std::trunc(std::max(r->goalValue - r->currentValue, 0.0))) : 0;
}

// Uses the same clamped difference as missingPoints, but hands it to the currency formatter with
// its fraction still on.
std::string ZVUserGrowthProgressBarViewModel::missingPointsCurrencyText() const {
    const auto* r = selectedRequirement();
    return zv_user_growth_progress_bar_view_model::money(r ? std::max(r->goalValue - r->currentValue, 0.0) : 0.0);
}

// Without a growth or a current level it passes nullopt, and fromLevelId decides which level
// stands for that.
ZVUserLevelType ZVUserGrowthProgressBarViewModel::levelType() const {
    return userLevel::fromLevelId(userGrowth && userGrowth->currentLevel ? std::optional<std::string>(userGrowth->currentLevel->id)
                                                                         : std::nullopt);
}

std::optional<std::string> ZVUserGrowthProgressBarViewModel::currentRankName() const {
    if (!userGrowth) return std::nullopt;
    // The comparison is on the lowercased rank, so "BRONCE" matches too. In Argentina that rank is
    // shown under another name; elsewhere the service's own text is returned.
    if (countryType::current() == ZVCountryType::argentina && lowercased(userGrowth->currentRank) == "bronce") return "Consultor Zodod";
    return userGrowth->currentRank;
}

// Names the rank by the title of the level, not by the currentRank text, so it does not pass
// through the renaming in currentRankName.
std::string ZVUserGrowthProgressBarViewModel::currentRankDescription() const {
    const char* key = audience() == Audience::leader    ? "growth-module-current-rank-description-leader"
                      : audience() == Audience::herself ? "growth-module-current-rank-description-zk-self"
                                                        : "growth-module-current-rank-description-zk";
    return sdk::formatString(growthText(key), {lowercased(userLevel::title(levelType()))});
}

std::string ZVUserGrowthProgressBarViewModel::currentPointsDescription() const {
    // Read from the process-wide setting at each call, not from selectedCountry; changing that
    // field does not change this text.
    const auto country = countryType::current();
    switch (audience()) {
        case Audience::leader:
            // A leader in Colombia gets no points sentence, and nextRankDescription likewise names
            // the next rank there without an amount.
            if (country == ZVCountryType::colombia) return "";
            return growthText(country == ZVCountryType::peru ? "growth-module-current-points-description-coin-peru"
                                                             : "growth-module-current-points-description-coin") +
                   zv_user_growth_progress_bar_view_model::money(currentPoints());
        case Audience::herself:
            // In Mexico the amount is money appended after the text. In other countries it is a
            // whole number put into the text's placeholder.
            if (country == ZVCountryType::mexico) return growthText("growth-module-current-points-description-self-coin") + zv_user_growth_progress_bar_view_model::money(currentPoints());
            return sdk::formatString(growthText("growth-module-current-points-description-self-pts"), {zv_user_growth_progress_bar_view_model::whole(currentPoints())});
        case Audience::other:
            if (country == ZVCountryType::mexico) return growthText("growth-module-current-points-description-coin") + zv_user_growth_progress_bar_view_model::money(currentPoints());
            return sdk::formatString(growthText("growth-module-current-points-description-pts"), {zv_user_growth_progress_bar_view_model::whole(currentPoints())});
    }
    // Reached only by a value outside the three enumerators, as each case above returns.
    return "";
}

std::string ZVUserGrowthProgressBarViewModel::nextRankDescription() const {
    const auto country = countryType::current();
    const std::string next = userGrowth ? userGrowth->nextRank : std::string();
    const auto missing = std::to_string(missingPoints());
    switch (audience()) {
        case Audience::leader:
            if (country == ZVCountryType::colombia) return growthText("growth-module-next-rank-description-next-rank") + zv_user_growth_progress_bar_view_model::firstCapitalised(next);
            // The missing amount fills the placeholder, while the rank is appended after the
            // formatted text; the localized strings must therefore end where the rank's name
            // belongs.
            return sdk::formatString(growthText(country == ZVCountryType::peru ? "growth-module-next-rank-description-self-coin-peru"
                                                                               : "growth-module-next-rank-description-self-coin"),
                                     {missingPointsCurrencyText()}) +
                   lowercased(next);
        case Audience::herself:
            return sdk::formatString(growthText(country == ZVCountryType::mexico ? "growth-module-next-rank-description-self-coin"
                                                                                 : "growth-module-next-rank-description-self-pts"),
                                     {missing}) +
                   lowercased(next);
        case Audience::other:
            return sdk::formatString(growthText(country == ZVCountryType::mexico ? "growth-module-next-rank-description-coin"
                                                                                 : "growth-module-next-rank-description-pts"),
                                     {missing}) +
                   lowercased(next);
    }
    return "";
}

// Also decides whether make loads at all, so a change here changes which users cause a request.
bool ZVUserGrowthProgressBarViewModel::isProgressVisible() const {
    if (userGrowthType == UserGrowthType::leader) return false;
    if (!user || user->isCollaborator) return false;
    const auto profile = profileType::fromRawValue(user->userProfileString.value_or(""));
    // A profile that fromRawValue does not recognise counts as visible; only recognised profiles
    // are held to the list below.
    if (!profile) return true;
    return *profile == ZVProfileType::ZK || *profile == ZVProfileType::LNN || *profile == ZVProfileType::LIDER;
}

}  // namespace Zadovov
