// ZVIndicatorsRulesViewController.cpp — the rules' load, sections, rows and screen.
#include "features/indicators/ZVIndicatorsRulesViewController.h"

#include <cctype>
#include <charconv>

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>

#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ProgressViews.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace {

// Loads the growth rules of the signed-in user and shows them as a table of cards and headings.
// loadRules fetches the answer, buildSections turns it into sections of row records, and the
// table's source reads those sections back to size and fill the cells. The view model knows
// nothing of the screen: it reports through three callbacks, for progress, rows and failure. The
// screen sets these before it starts the first load, because a load can report at once. The
// sections are the state both sides share, replaced as a whole and then followed by a table
// reload.
std::string text(std::string_view key) { return localizedForStoredCountry(key); }

// The middle part of the heading keys: evolution gives "indicator-rule-evolution-title" and
// "indicator-rule-evolution-description". A new category needs a case here and both texts,
// otherwise it falls to the last return and reads as maintenance.
std::string_view categoryKey(RuleCategory category) {
    switch (category) {
        case RuleCategory::maintenance: return "maintenance";
        case RuleCategory::evolution: return "evolution";
        case RuleCategory::monitoring: return "monitoring";
    }
    return "maintenance";
}

}  // namespace

std::string localizedTitle(RuleCategory category) {
    return text("indicator-rule-" + std::string(categoryKey(category)) + "-title");
}
std::string localizedDescription(RuleCategory category) {
    return text("indicator-rule-" + std::string(categoryKey(category)) + "-description");
}

// Both sides are lower-cased before comparing, so "GOLD" and "Gold" both give the gold level.
// Surrounding spaces are not trimmed, so a name that carries them ends as undetermined.
ZVUserLevelType rankLevelType(const std::string& rankName) {
    for (auto level : {ZVUserLevelType::bronze, ZVUserLevelType::silver, ZVUserLevelType::gold, ZVUserLevelType::platinum,
                       ZVUserLevelType::sapphire, ZVUserLevelType::diamond}) {
        if (lowercased(userLevel::title(level)) == lowercased(rankName)) return level;
    }
    return ZVUserLevelType::undetermined;
}

std::string rulesMoneyText(double value) {
    char buffer[64];
    // to_chars without a format writes the shortest text that reads back to the same double and
    // ignores the locale, so the decimal mark is a point everywhere. 64 characters are more than
    // such a text needs.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string out = error == std::errc() ? std::string(buffer, end) : std::string("0");
    // 1500 is written "1500" and becomes "$1500.0", while 1234.5 already has its point and stays
    // "$1234.5". The "e" keeps a text with an exponent as it is, and the "n" does the same for
    // "inf" and "nan".
    if (out.find_first_of(".eEn") == std::string::npos) out += ".0";
    return "$" + out;
}

// Collects characters into a word and writes it out at a space or at the end: "SAPPHIRE elite"
// becomes "Sapphire Elite". The plain space is the one separator, so "semi-gold" counts as a
// single word. Spaces are copied as they come, and several in a row stay several.
std::string capitalizedWords(const std::string& value) {
    std::string out;
    bool start = true;
    std::string word;
    auto flush = [&] {
        // Leading, trailing and doubled spaces arrive here with an empty word; without this
        // return, substr would still work but the call would do needless case conversions.
        if (word.empty()) return;
        auto lower = lowercased(word);
        auto upper = uppercased(lower);
        // The first character (a whole UTF-8 sequence) upper-cased, the rest lower case.
        std::size_t firstLength = 1;
        while (firstLength < lower.size() && (static_cast<unsigned char>(lower[firstLength]) & 0xC0) == 0x80) ++firstLength;
        // Measured again on the upper-cased word, since a letter's upper-case form may take a
        // different number of bytes than its lower-case one.
        std::size_t upperFirst = 1;
        while (upperFirst < upper.size() && (static_cast<unsigned char>(upper[upperFirst]) & 0xC0) == 0x80) ++upperFirst;
        out += upper.substr(0, upperFirst) + lower.substr(firstLength);
        word.clear();
    };
    for (char c : value) {
        if (c == ' ') {
            flush();
            out += c;
            start = true;
        } else {
            word += c;
            start = false;
        }
    }
    (void)start;
    // The last word has no space after it and would be lost without this call.
    flush();
    return out;
}

// One identifier for each kind, so a reused cell was last filled with a row of the same kind.
// These names must match the ones viewDidLoad registers, or the table cannot hand out a cell for
// the row.
std::string IndicatorsRulesCellType::cellIdentifier() const {
    switch (kind) {
        case Kind::ruleCell: return "ZVIndicatorsRulesCell";
        case Kind::titleCell: return "ZVIndicatorsRulesTitleCell";
        case Kind::rankCell: return "ZVIndicatorsRulesRankCell";
        case Kind::cycleCell: return "ZVIndicatorsRulesCycleCell";
        case Kind::moneyCell: return "ZVIndicatorsRulesMoneyCell";
    }
    return "";
}

// MARK: View model

ZVIndicatorsRulesViewModel::ZVIndicatorsRulesViewModel()
    : graphQLProtocol(std::make_shared<GraphQLUserGrowthClient>(VizGraphQLClient::VizGraphQLClient::shared())),
      storedUser([] { return loadStoredUser(); }) {}

// Reports progress first, then asks for the leader's growth by user code. It can be called again
// at will, as the retry button does; a failed load leaves the earlier answer and sections
// untouched.
void ZVIndicatorsRulesViewModel::loadRules() {
    if (onProgressStart) onProgressStart(true);
    const auto user = storedUser ? storedUser() : std::nullopt;
    // Without a signed-in user there is nothing to ask, and it is said: the loader shown for the
    // load would otherwise stay over the screen.
    if (!user || !graphQLProtocol) {
        if (showError) showError();
        return;
    }
    // The answer may come after the screen is gone, so the callback holds the model weakly and
    // drops a late result. This needs the model to be owned by a shared_ptr; otherwise the weak
    // pointer is empty and no result is ever taken.
    std::weak_ptr<ZVIndicatorsRulesViewModel> weak = weak_from_this();
    graphQLProtocol->fetchUserGrowthLeader(std::to_string(user->code), [weak](Result<UserGrowth> result) {
        auto self = weak.lock();
        if (!self) return;
        if (!result.isSuccess()) {
            // No onProgressStart(false) is sent on this path, so whoever handles showError must
            // also stop the loader, as this file's screen does.
            if (self->showError) self->showError();
            return;
        }
        self->userGrowthLeader = *result.successValue();
        // Reads userGrowthLeader, so the answer has to be stored first.
        self->buildSections();
        if (self->onProgressStart) self->onProgressStart(false);
    });
}

// Builds four sections: the period in section 0, then one for each category in 1 to 3. A category
// without requirements still gets its heading row. The requirements keep the order of the answer
// within their category.
void ZVIndicatorsRulesViewModel::buildSections() {
    if (!userGrowthLeader) return;
    std::vector<std::vector<IndicatorsRulesCellType>> built(4);
    IndicatorsRulesCellType period;
    period.kind = IndicatorsRulesCellType::Kind::cycleCell;
    period.text = userGrowthLeader->period;
    built[0].push_back(period);
    // The order here is the order on screen: index s fills section s + 1, so evolution, at index
    // 1, becomes section 2.
    const RuleCategory categories[] = {RuleCategory::maintenance, RuleCategory::evolution, RuleCategory::monitoring};
    for (std::size_t s = 0; s < 3; ++s) {
        IndicatorsRulesCellType title;
        title.kind = IndicatorsRulesCellType::Kind::titleCell;
        title.ruleType = categories[s];
        built[s + 1].push_back(title);
        for (const auto& requirement : userGrowthLeader->requirements) {
            if (requirement.category != categories[s]) continue;
            IndicatorsRulesCellType row;
            row.requirement = requirement;
            switch (requirement.type) {
                case RuleType::check: row.kind = IndicatorsRulesCellType::Kind::ruleCell; break;
                case RuleType::bar:
                    // A rank row carries the name twice, in the requirement and in text; the cell
                    // takes both its title and the bar's colour from text.
                    row.kind = IndicatorsRulesCellType::Kind::rankCell;
                    row.text = requirement.name;
                    break;
                case RuleType::money: row.kind = IndicatorsRulesCellType::Kind::moneyCell; break;
            }
            built[s + 1].push_back(std::move(row));
        }
    }
    // The new sections go in whole before the callback, because the table counts and reads them
    // during the reload it triggers.
    sections = std::move(built);
    if (onRulesDidLoad) onRulesDidLoad();
}

// MARK: Screen

namespace {

// One cell class fills every kind of row: a card for the requirements, plain text for headings.
class ZVIndicatorsRulesRowCell final : public sdk::TableViewCell {
public:
    using sdk::TableViewCell::TableViewCell;
    // The white card, or the clear backing of a heading; the labels, the image and the bar all sit
    // inside it, so their frames are relative to it.
    std::shared_ptr<sdk::View> shadowView;
    std::shared_ptr<sdk::Label> titleLabel, descriptionLabel, situationLabel;
    std::shared_ptr<sdk::ImageView> statusImageView;
    // The light-grey track under the rank's progress bar.
    std::shared_ptr<sdk::View> gradiendView;
    std::shared_ptr<PWXProgressView> progressView;

    // Builds the subviews on the first call and afterwards only places and fills them. Check, rank
    // and money rows must carry a requirement, which buildSections sees to; the heading and period
    // rows have none and must not read it.
    void fill(const IndicatorsRulesCellType& row, double width) {
        // The title label doubles as the mark that the subviews exist, so a reused cell does not
        // get a second set.
        if (!titleLabel) {
            selectionStyle = SelectionStyle::none;
            contentView()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
            shadowView = std::make_shared<sdk::View>();
            shadowView->setBackgroundColor(sdk::Color::whiteColor());
            contentView()->addSubview(shadowView);
            titleLabel = label(16, true);
            descriptionLabel = label(13, false);
            situationLabel = label(13, false);
            statusImageView = std::make_shared<sdk::ImageView>();
            shadowView->addSubview(statusImageView);
            // Added before the progress bar so that it lies underneath; the other way round the
            // grey track would cover the bar.
            gradiendView = std::make_shared<sdk::View>();
            shadowView->addSubview(gradiendView);
            progressView = std::make_shared<PWXProgressView>();
            shadowView->addSubview(progressView);
        }
        using K = IndicatorsRulesCellType::Kind;
        const bool card = row.kind != K::titleCell;
        shadowView->setBackgroundColor(card ? sdk::Color::whiteColor() : sdk::Color::clear());
        if (card && row.kind != K::cycleCell) addShadow(*shadowView, 5);
        shadowView->setFrame(sdk::Rect(12, 6, width - 24, height(row) - 12));
        // 56 is the 12 point margin outside the card plus 16 inside, on both sides. At a table
        // width of 375 the card is 351 wide and its content 319.
        const double inner = width - 56;
        // Visibility is set in both directions on every fill, so the result does not depend on
        // what the cell showed before.
        statusImageView->setHidden(row.kind != K::ruleCell);
        progressView->setHidden(row.kind != K::rankCell);
        gradiendView->setHidden(row.kind != K::rankCell);
        descriptionLabel->setHidden(false);
        situationLabel->setHidden(false);
        // The 32 points taken off leave room for the status icon. With a content width of 319 the
        // title ends at 303 and the icon spans 311 to 335.
        titleLabel->setFrame(sdk::Rect(16, 10, inner - 32, 22));
        descriptionLabel->setFrame(sdk::Rect(16, 36, inner, 36));
        situationLabel->setFrame(sdk::Rect(16, 74, inner, 18));
        switch (row.kind) {
            case K::cycleCell:
                titleLabel->setText(row.text);
                descriptionLabel->setHidden(true);
                situationLabel->setHidden(true);
                break;
            case K::titleCell:
                titleLabel->setText(localizedTitle(row.ruleType));
                descriptionLabel->setText(localizedDescription(row.ruleType));
                situationLabel->setHidden(true);
                break;
            case K::ruleCell:
                titleLabel->setText(row.requirement->name);
                descriptionLabel->setText(row.requirement->description);
                situationLabel->setText(row.requirement->currentStatus);
                // Only a completion of exactly 1 gets the green check; 0.99 still shows the red
                // one.
                statusImageView->setImage(sdk::Image::named(row.requirement->completion == 1 ? "ic-check-green" : "ic-uncheck-red"));
                statusImageView->setFrame(sdk::Rect(inner - 8, 10, 24, 24));
                break;
            case K::rankCell: {
                titleLabel->setText(capitalizedWords(row.text));
                descriptionLabel->setText(row.requirement->currentStatus);
                situationLabel->setHidden(true);
                progressView->setFrame(sdk::Rect(16, 76, inner, 8));
                // A clear background lets the track behind show through the part of the bar that
                // is not filled.
                progressView->setBackgroundColor(sdk::Color::clear());
                // Copies the bar's frame, so it has to come after the frame is set above.
                applyGradient();
                // The colour belongs to the level the rank name matches; an unknown name takes the
                // colour of the undetermined level. The raw text is used, not the capitalised
                // title, though the match ignores case.
                progressView->setStrokeColor(userLevel::color(rankLevelType(row.text)));
                progressView->setProgress(row.requirement->completion);
                break;
            }
            case K::moneyCell:
                // The amount alone.
                titleLabel->setText(rulesMoneyText(row.requirement->currentValue));
                descriptionLabel->setHidden(true);
                situationLabel->setHidden(true);
                break;
        }
    }
    // The track takes the bar's place, light grey and rounded at its ends.
    void applyGradient() {
        // With the bar 8 points high, the corner radius below comes to 4, which makes the ends
        // half circles.
        gradiendView->setFrame(progressView->frame());
        setGradient(*gradiendView, ViewGradient::lightGray());
        Zadovov::setCornerRadius(*gradiendView, gradiendView->frame().height() / 2);
    }
    // Shared by the table's row height and by the card's frame in fill, so the two agree. The
    // values follow the frames there: a check row of 108 leaves a card of 96, and its last label
    // ends at 92. Moving a label down means raising the height here.
    static double height(const IndicatorsRulesCellType& row) {
        using K = IndicatorsRulesCellType::Kind;
        switch (row.kind) {
            case K::cycleCell: return 56;
            case K::titleCell: return 84;
            case K::ruleCell: return 108;
            case K::rankCell: return 104;
            case K::moneyCell: return 84;
        }
        return 84;
    }

private:
    // Adds the label to the card, so the card must exist before the first call. The bold flag
    // picks the darker colour along with the font.
    std::shared_ptr<sdk::Label> label(double size, bool bold) {
        auto l = std::make_shared<sdk::Label>();
        l->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
        l->textColor = sdk::Color::hex(bold ? "#333333" : "#777777");
        l->numberOfLines = 2;
        shadowView->addSubview(l);
        return l;
    }
};

}  // namespace

// Feeds the table from the view model's sections and keeps no copy. The controller owns this
// object, so the reference back is weak; a shared one would keep both alive for good.
class ZVIndicatorsRulesViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    explicit Table(std::weak_ptr<ZVIndicatorsRulesViewController> owner) : owner_(std::move(owner)) {}
    int numberOfSections(sdk::TableView&) override {
        auto owner = owner_.lock();
        return owner ? static_cast<int>(owner->viewModel->sections.size()) : 0;
    }
    int numberOfRowsInSection(sdk::TableView&, int section) override {
        auto owner = owner_.lock();
        // A section past the end counts as empty, and so does a table whose controller is gone.
        if (!owner || section >= static_cast<int>(owner->viewModel->sections.size())) return 0;
        return static_cast<int>(owner->viewModel->sections[static_cast<std::size_t>(section)].size());
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override {
        auto owner = owner_.lock();
        const auto& row = owner->viewModel->sections[static_cast<std::size_t>(path.section)][static_cast<std::size_t>(path.row)];
        auto cell = table.dequeueReusableCell(row.cellIdentifier(), path);
        // Counts from zero and includes the headings: "rules.row.1.0" is the maintenance heading
        // and "rules.row.1.1" its first requirement.
        cell->accessibilityIdentifier = "rules.row." + std::to_string(path.section) + "." + std::to_string(path.row);
        if (auto rules = std::dynamic_pointer_cast<ZVIndicatorsRulesRowCell>(cell)) rules->fill(row, table.bounds().width());
        return cell;
    }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath& path) override {
        auto owner = owner_.lock();
        if (!owner) return 0;
        return ZVIndicatorsRulesRowCell::height(
            owner->viewModel->sections[static_cast<std::size_t>(path.section)][static_cast<std::size_t>(path.row)]);
    }
    // The headings are rows of their own, so the table's section headers and footers take no
    // space.
    double heightForHeaderInSection(sdk::TableView&, int) override { return 0; }
    double heightForFooterInSection(sdk::TableView&, int) override { return 0; }

private:
    std::weak_ptr<ZVIndicatorsRulesViewController> owner_;
};

ZVIndicatorsRulesViewController::ZVIndicatorsRulesViewController() : loadingView_(LoadingView::make()) {}

void ZVIndicatorsRulesViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(screenIdentifier);
    view()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, true);
    setTitle(text("award-title"));
    tableView_ = std::make_shared<sdk::TableView>(view()->bounds());
    tableView_->estimatedRowHeight = 250;
    tableView_->separatorStyle = sdk::TableView::SeparatorStyle::none;
    tableView_->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    tableView_->setClipsToBounds(true);
    // One class serves all five names; the separate names keep the reuse queues apart by kind.
    for (const char* name : {"ZVIndicatorsRulesCell", "ZVIndicatorsRulesTitleCell", "ZVIndicatorsRulesRankCell",
                             "ZVIndicatorsRulesCycleCell", "ZVIndicatorsRulesMoneyCell"})
        tableView_->registerCell<ZVIndicatorsRulesRowCell>(name);
    // The callbacks below are stored in the view model, which this controller owns. Capturing the
    // controller strongly would form a cycle and neither would be released.
    std::weak_ptr<ZVIndicatorsRulesViewController> weak =
        std::static_pointer_cast<ZVIndicatorsRulesViewController>(shared_from_this());
    table_ = std::make_shared<Table>(weak);
    tableView_->setDataSource(table_);
    tableView_->setDelegate(table_);
    view()->addSubview(tableView_);
    viewModel->onRulesDidLoad = [weak] { if (auto self = weak.lock()) self->tableView_->reloadData(); };
    viewModel->onProgressStart = [weak](bool on) {
        auto self = weak.lock();
        if (!self) return;
        // Takes away an earlier error when a retry starts, so it does not stay over the loader or
        // the new rows.
        if (self->errorView_) self->hideGeneralError();
        if (on) self->startLoading();
        else self->stopLoading();
    };
    viewModel->showError = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        // An error still on screen is removed before the next is shown, so repeated failures do
        // not pile up. The pointer is cleared so that the check after showGeneralError sees a new
        // view and not the old one.
        if (self->errorView_) self->errorView_->removeFromSuperview();
        self->errorView_ = nullptr;
        self->showGeneralError(text("error_load_generic"));
        if (!self->errorView_) return;
        self->errorView_->accessibilityIdentifier = "rules.error";
        if (self->errorView_->tryAgainButton) self->errorView_->tryAgainButton->accessibilityIdentifier = "rules.retry";
        // The retry does not hide the error itself: loadRules reports progress first, and that
        // callback hides it.
        self->errorView_->onTryAgainDidPressed = [weak] { if (auto s = weak.lock()) s->viewModel->loadRules(); };
    };
    // Comes last because loadRules calls onProgressStart straight away and, without a stored user,
    // showError before it returns.
    viewModel->loadRules();
}

void ZVIndicatorsRulesViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // Replaces the full-size frame from viewDidLoad once the bars' insets are known.
    if (tableView_) tableView_->setFrame(contentFrame(*this));
}

}  // namespace Zadovov
