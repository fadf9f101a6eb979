// ZVCampaignResellerViewController.cpp — the detail of one reseller-indication campaign.
#include "features/campaigns/ZVCampaignResellerViewController.h"

#include <algorithm>

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <VizDS/VizDS.h>
#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/ui/Navigation.h>

#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/Drawing.h"
#include "platform/uikit/LayoutExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace zv_campaign_reseller_view_controller {
namespace {

using namespace VizDS;
// Shows a campaign as a scrolling column of cards whose positions are computed by hand. The view
// model's closures lead to setupUI, which clears the column, builds the cards and records each
// with its height in sections_; relayout then stacks them from top to bottom. A card that grows or
// shrinks stores its new height through setSectionHeight, and the next relayout moves what lies
// below. The persons' names come with a separate load, asked for when the indications card is
// opened. A change of width builds the content again.
std::string text(std::string_view key) { return localizedForStoredCountry(key); }
// The names header over the indication rows.
constexpr double kNamesHeaderHeight = 20;

// Adds the label to its parent at once but gives it no frame, so the caller has to place it.
// Passing 0 for lines lets the text wrap over as many lines as it needs.
std::shared_ptr<sdk::Label> label(sdk::View& into, const std::string& value, int size, int weight, int lines = 1) {
    auto l = std::make_shared<sdk::Label>();
    l->setText(value);
    l->font = VizFonts::font(size, weight);
    l->numberOfLines = lines;
    l->textColor = VizColors::highEmphasis();
    into.addSubview(l);
    return l;
}

// The height the text takes at this width. The 10000 is a generous upper limit for measuring, not
// a size to draw at.
double fit(const sdk::Label& l, double width) { return l.sizeThatFits(sdk::Size(width, 10000)).height; }

// A label placed at x, y with its text's own size (width limited).
void place(sdk::Label& l, double x, double y, double maxWidth) {
    auto s = l.sizeThatFits(sdk::Size(maxWidth, 10000));
    // The measured width is capped, so a long text does not run past the room its caller set
    // aside.
    l.setFrame(sdk::Rect(x, y, std::min(maxWidth, s.width), s.height));
}

// The screen's buttons: outlined, of the medium height, on the on-primary theme, colour case 0.
std::shared_ptr<VizDS::ui::VizButton> outlinedButton() {
    return std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::Style::outlined, VizDS::ui::VizButton::Height::medium,
                                                  AvailableTheme::onPrimary, 0);
}

std::shared_ptr<sdk::View> card() {
    auto v = std::make_shared<sdk::View>();
    v->setBackgroundColor(VizColors::surface());
    addShadow(*v, 5);
    return v;
}

// Brings a name to composed form (NFC), so that an accented letter stored as one code point equals
// the same letter stored as a base and an accent. If ICU reports an error, the name comes back
// unchanged and is compared as it is.
std::string normalised(const std::string& s) {
    UErrorCode status = U_ZERO_ERROR;
    const auto* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) return s;
    auto out = nfc->normalize(icu::UnicodeString::fromUTF8(s), status);
    if (U_FAILURE(status)) return s;
    std::string utf8;
    return out.toUTF8String(utf8);
}

}  // namespace
}  // namespace zv_campaign_reseller_view_controller

// Any id other than 1 and 2 reads as finished, so a new status gets that hint until it has a case
// here.
std::string statusHintKey(std::int64_t statusId) {
    if (statusId == 1) return "campaign-resellers.status.hint.activa";
    if (statusId == 2) return "campaign-resellers.status.hint.future";
    return "campaign-resellers.status.hint.finished";
}

// Raises the first letter of each word and lowers the rest: "NEW york" becomes "New York". The
// root locale keeps the result the same whatever the device's language; Turkish rules, for
// example, would give "i" a dotted capital.
std::string capitalizedName(const std::string& name) {
    auto u = icu::UnicodeString::fromUTF8(name);
    u.toTitle(nullptr, icu::Locale::getRoot());
    std::string out;
    return u.toUTF8String(out);
}

std::string rulePanelTitle(std::int64_t goal) {
    using zv_campaign_reseller_view_controller::text;
    // Exactly 1 takes the singular word, while 0 and 2 take the plural. The pieces are joined
    // without spaces, so any space has to be part of the localised texts.
    return text("campaign-resellers.award-for") + std::to_string(goal) +
           text(goal == 1 ? "campaign-resellers.rules.indication" : "campaign-resellers.rules.indications");
}

// Sorts a copy, so the list passed in keeps its own order. The field "name" compares names; any
// other value compares cycles.
std::vector<ZVCampaignPersonIndication> sortedPersons(const std::vector<ZVCampaignPersonIndication>& persons,
                                                      const ZVIndicationsOrder& order, const std::optional<ZVResults>& results) {
    using zv_campaign_reseller_view_controller::normalised;
    // Takes the first indication that matches the person, as the list does for its rows. A person
    // without one counts as cycle 0 and so comes before positive cycles in ascending order and
    // after them in reverse.
    auto cycleOf = [&](const ZVCampaignPersonIndication& p) -> std::int64_t {
        if (!results) return 0;
        for (const auto& i : results->indications)
            if (i.personUid == p.personId) return i.cycle;
        return 0;
    };
    auto sorted = persons;
    if (order.field == "name") {
        // Names are compared byte by byte, so case counts: "Zoe" comes before "ana". Reverse swaps
        // the operands instead of turning the finished list round, so with the stable sort equal
        // names keep their incoming order in both directions.
        std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
            const auto na = normalised(a.name), nb = normalised(b.name);
            return order.reverse ? nb < na : na < nb;
        });
    } else {
        std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
            return order.reverse ? cycleOf(b) < cycleOf(a) : cycleOf(a) < cycleOf(b);
        });
    }
    return sorted;
}

ZVCampaignResellerViewController::ZVCampaignResellerViewController()
    : loadingView_(LoadingViewWithTips::make(zv_campaign_reseller_view_controller::text("loading-view.loading"),
                                             zv_campaign_reseller_view_controller::text("loading-view.tip-campaign-reseller"), -70)) {}

void ZVCampaignResellerViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = "campaignReseller.screen";
    view()->setBackgroundColor(VizDS::VizColors::background());
    bindViewModel();
}

void ZVCampaignResellerViewController::bindViewModel() {
    if (viewModel) {
        // The closures stay in the view model, which may outlive the screen, so they hold the
        // controller weakly: an answer that comes after it has gone does nothing. A retry passes
        // through here again and replaces them.
        std::weak_ptr<ZVCampaignResellerViewController> weak =
            std::static_pointer_cast<ZVCampaignResellerViewController>(shared_from_this());
        viewModel->onCampaignDidLoad = [weak] { if (auto s = weak.lock()) s->campaignDidLoad(); };
        viewModel->showError = [weak] { if (auto s = weak.lock()) s->campaignDidFail(); };
        viewModel->onPersonIndicationLoad = [weak] { if (auto s = weak.lock()) s->personIndicationsDidLoad(); };
        viewModel->loadCampaign();
    }
    startLoading();
}

void ZVCampaignResellerViewController::campaignDidLoad() {
    stopLoading();
    // A load can succeed and still bring no campaign; that ends in the error view instead of an
    // empty screen.
    if (viewModel && viewModel->campaignReseller) setupUI();
    else showError("error_empty.title");
}

void ZVCampaignResellerViewController::campaignDidFail() {
    stopLoading();
    showError("error_oops");
}

void ZVCampaignResellerViewController::showError(const std::string& message) {
    using zv_campaign_reseller_view_controller::text;
    showGeneralError(text(message), text("error_sorry"), sdk::Image::named("ic-warning"), true, text("error.button_try_again"));
    // The identifiers and the retry action below belong to the view that showGeneralError puts up,
    // so without one there is nothing left to set.
    if (!errorView_) return;
    errorView_->accessibilityIdentifier = "campaignReseller.error";
    if (errorView_->tryAgainButton) errorView_->tryAgainButton->accessibilityIdentifier = "campaignReseller.retry";
    std::weak_ptr<ZVCampaignResellerViewController> weak = std::static_pointer_cast<ZVCampaignResellerViewController>(shared_from_this());
    errorView_->onTryAgainDidPressed = [weak] { if (auto s = weak.lock()) s->retryLoading(); };
}

void ZVCampaignResellerViewController::retryLoading() {
    hideGeneralError();
    bindViewModel();
}

// Has to run before the cards are built again: buildAchievements takes an empty misLogrosList as
// the sign of the first milestone, and buildDetails numbers the rules by the size of awardPanels.
void ZVCampaignResellerViewController::clearContent() {
    // Walks a copy of the subview list, because removing a view changes the scroll view's own list
    // during the loop.
    for (auto v : std::vector<std::shared_ptr<sdk::View>>(scrollView->subviews())) v->removeFromSuperview();
    sections_.clear();
    misLogrosLinesView.clear();
    misLogrosList.clear();
    misLogrosImageList.clear();
    awardPanels.clear();
    awardContentsViews.clear();
    awardContentsLabels.clear();
    indicationPanels.clear();
}

// The order of the calls is the order on screen, and relayout treats the first section as the
// full-width header. No position is set here; relayout works it out from the stored heights.
void ZVCampaignResellerViewController::addSection(std::shared_ptr<sdk::View> v, double height) {
    scrollView->addSubview(v);
    sections_.push_back({std::move(v), height});
}

void ZVCampaignResellerViewController::relayout() {
    using namespace VizDS;
    const double width = view()->bounds().width();
    double y = 0, bottom = 0;
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        auto& s = sections_[i];
        const bool header = i == 0;
        const bool button = s.view == backButton;
        const double x = header ? 0 : VizSpacing::small;
        const double w = header ? width : width - VizSpacing::semi;
        if (button) {
            // y already stands a small step below the last card, so adding standard minus small
            // makes the gap above the back button one standard step. The button is 140 wide and
            // ends a small step from the right edge.
            y += VizSpacing::standard - VizSpacing::small;
            s.view->setFrame(sdk::Rect(width - VizSpacing::small - 140, y, 140, s.height));
        } else {
            s.view->setFrame(sdk::Rect(x, y, w, s.height));
        }
        // Kept apart from y, which already includes the gap to a next section that may not come.
        // The content size has to count from the last view's real edge.
        bottom = s.view->frame().maxY();
        y = bottom + VizSpacing::small;
    }
    // The content ends 110 below the back button.
    scrollView->setContentSize(sdk::Size(width, bottom + 110));
    // The hint shares the scroll view with the cards, so it is raised after them to lie on top
    // when open. The bubble goes up last and covers the triangle where they meet.
    if (statusHintView && statusHintButton) {
        if (triangleView) scrollView->bringSubviewToFront(triangleView);
        scrollView->bringSubviewToFront(statusHintView);
    }
}

void ZVCampaignResellerViewController::setupUI() {
    using namespace VizDS;
    using namespace zv_campaign_reseller_view_controller;
    if (!viewModel || !viewModel->campaignReseller) return showError("error_empty.title");
    const auto campaign = *viewModel->campaignReseller;
    clearContent();
    if (!scrollView->superview()) view()->addSubview(scrollView);
    scrollView->setBackgroundColor(VizColors::background());
    const double width = view()->bounds().width();
    // Kept so that viewDidLayoutSubviews can tell whether the frames computed here still suit the
    // current width.
    builtWidth_ = width;
    // The header: description, type, status and participation rows.
    auto header = std::make_shared<sdk::View>();
    descriptionLabel = label(*header, campaign.description, 4, 0, 0);
    const double inner = width - 2 * VizSpacing::small;
    descriptionLabel->setFrame(sdk::Rect(VizSpacing::small, VizSpacing::standard, inner, fit(*descriptionLabel, inner)));
    double y = descriptionLabel->frame().maxY() + VizSpacing::tiny;
    // A row is `small` high: its icon at its top-left corner, the label a tiny step after the
    // icon and the value right after the label.
    auto row = [&](int icon, const std::string& key, const std::string& value, double top) {
        auto v = std::make_shared<sdk::View>(sdk::Rect(VizSpacing::small, top, inner, VizSpacing::small));
        header->addSubview(v);
        auto i = std::make_shared<IconView>(VizSizes::standard, VizDSIcons::getIcon(icon));
        i->setFrame(sdk::Rect(0, 0, VizSizes::standard, VizSizes::standard));
        v->addSubview(i);
        auto l = label(*v, text(key), 9, 0);
        place(*l, i->frame().maxX() + VizSpacing::tiny, 0, inner / 2);
        auto value_ = label(*v, value, 9, 2);
        place(*value_, l->frame().maxX(), 0, inner - l->frame().maxX() - 40);
        return std::pair{v, value_};
    };
    campaignTypeValue = row(105, "campaign-resellers.type", campaign.campaignType, y).second;
    y += VizSpacing::small + VizSpacing::tiny;
    auto [statusRow, statusValue] = row(84, "campaign-resellers.status", campaign.status, y);
    campaignStatusValue = statusValue;
    y += VizSpacing::small;
    participationView = nullptr;
    // Status 2 leaves the participation row out, and participationView then stays null. A campaign
    // without a status id does get the row, because an empty optional differs from 2.
    if (campaign.statusId != std::optional<std::int64_t>(2)) {
        y += VizSpacing::small;
        auto p = row(109, "campaign-resellers.participating",
                     text(campaign.isParticipating == true ? "campaign-resellers.participatingYes" : "campaign-resellers.participatingNo"), y);
        participationView = p.first;
        participationValue = p.second;
        y += VizSpacing::small;
    }
    // The status hint: a question mark beside the status and its bubble.
    statusHintButton = nullptr;
    statusHintView = nullptr;
    if (campaign.statusId) {
        statusHintButton = sdk::Button::make();
        statusHintButton->setImage(sdk::Image::named("gray-question-mark"));
        statusHintButton->setTintColor(VizColors::highlight());
        statusHintButton->accessibilityIdentifier = "campaignReseller.statusHintButton";
        const auto sf = statusRow->frame();
        // The value's frame is relative to its row, so the row's own x is added. The limit keeps
        // the button 16 clear of the right edge: at a width of 320 its x is at most 286, and with
        // its 18 it ends at 304.
        statusHintButton->setFrame(sdk::Rect(std::min(width - 34, sf.minX() + campaignStatusValue->frame().maxX() + VizSpacing::standard - 18), sf.minY(), 18, 18));
        std::weak_ptr<ZVCampaignResellerViewController> weak = std::static_pointer_cast<ZVCampaignResellerViewController>(shared_from_this());
        statusHintButton->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->showStatusHint(); }, sdk::ControlEvent::touchDown);
        header->addSubview(statusHintButton);
        statusHintView = std::make_shared<sdk::View>();
        statusHintView->setBackgroundColor(VizColors::surface());
        addShadow(*statusHintView, 9);
        statusHint = label(*statusHintView, text(statusHintKey(*campaign.statusId)), 9, 0, 0);
        // Hidden at first, so a rebuild also closes a hint that was open.
        statusHintView->setHidden(true);
        statusHintView->accessibilityIdentifier = "campaignReseller.statusHint";
        triangleView = TriangleView::make(sdk::Color::whiteColor(), 16, 16);
        triangleView->translatesAutoresizingMaskIntoConstraints = true;
        triangleView->setHidden(true);
    }
    addSection(header, y);
    // Progress, achievements and indications are shown to participants. Without participation the
    // column is the header, the details and the back button.
    if (campaign.isParticipating == true) {
        buildProgress(campaign, width);
        buildAchievements(campaign, width);
        if (campaign.indicationsIsHidden == false) {
            const bool hasIndications = campaign.results && !campaign.results->indications.empty();
            if (hasIndications) {
                indicationView = card();
                indicationView->accessibilityIdentifier = "campaignReseller.indications";
                indicationContent = std::make_shared<sdk::View>();
                indicationView->addSubview(indicationContent);
                auto title = label(*indicationView, text("campaign-resellers.indications.title"), 8, 1);
                title->setFrame(sdk::Rect(VizSpacing::small, VizSpacing::small, width - 64, 20));
                indicationButton = outlinedButton();
                indicationButton->accessibilityIdentifier = "campaignReseller.indications.toggle";
                std::weak_ptr<ZVCampaignResellerViewController> weak =
                    std::static_pointer_cast<ZVCampaignResellerViewController>(shared_from_this());
                indicationButton->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->toggleIndication(); },
                                            sdk::ControlEvent::touchDown);
                indicationView->addSubview(indicationButton);
                // The section goes in with height 0, before its content is drawn, because
                // renderIndicationContent ends in setSectionHeight, which updates a section
                // already in the list but does not add one.
                addSection(indicationView, 0);
                renderIndicationContent();
            } else {
                emptyView = std::make_shared<ZVEmptyIndicationsView>();
                emptyView->setBackgroundColor(VizColors::surface());
                addShadow(*emptyView, 5);
                emptyView->setupConstraints();
                // Measured at the width relayout gives the card; at another width the wrapped text
                // could need a different height.
                addSection(emptyView, emptyView->preferredHeight(width - VizSpacing::semi));
            }
        }
    }
    buildDetails(campaign, width);
    backButton = outlinedButton();
    backButton->configure(uppercased(text("general.back")));
    backButton->accessibilityIdentifier = "campaignReseller.back";
    std::weak_ptr<ZVCampaignResellerViewController> weak = std::static_pointer_cast<ZVCampaignResellerViewController>(shared_from_this());
    backButton->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->backClick(); }, sdk::ControlEvent::touchDown);
    // The back button has to stay the last section: layoutRulePanels takes it at the end of
    // sections_ as the sign that the column is complete.
    addSection(backButton, 40);
    if (statusHintView) {
        scrollView->addSubview(triangleView);
        scrollView->addSubview(statusHintView);
        // This frame is relative to the header, yet it serves directly as a position in the scroll
        // view, because the header is the first section and relayout puts it at 0, 0. With
        // anything above the header, the hint would need converting.
        const auto bf = statusHintButton->frame();
        // The triangle hangs under the question mark and the bubble under the triangle.
        triangleView->setFrame(sdk::Rect(bf.minX() + VizSpacing::micro, bf.maxY(), 16, 16));
        addShadow(*triangleView, 9);
        statusHintView->setFrame(sdk::Rect(VizSpacing::small, triangleView->frame().maxY(), width - VizSpacing::semi, 98));
        statusHint->setFrame(sdk::Rect(VizSpacing::small, VizSpacing::small, width - VizSpacing::semi - VizSpacing::semi, 98 - VizSpacing::semi));
    }
    relayout();
}

void ZVCampaignResellerViewController::buildProgress(const ZVCampaignsResellersDetails& campaign, double width) {
    using namespace VizDS;
    using namespace zv_campaign_reseller_view_controller;
    misIndicacionesView = std::make_shared<ZVMisIndicationsView>();
    // Without results the card shows "0" and keeps its place and height, so the column looks the
    // same in both cases.
    misIndicacionesView->totalValidIndications = campaign.results ? std::to_string(campaign.results->totalValidIndications) : "0";
    misIndicacionesView->setupView();
    addSection(misIndicacionesView, 147);
    misPremiosView = std::make_shared<ZVMisPremiosView>();
    misPremiosView->totalAwards = campaign.results ? std::to_string(campaign.results->totalEarnedRewards) : "0";
    misPremiosView->setupView();
    addSection(misPremiosView, 147);
    // Without results the validity stays a plain view that holds nothing.
    misValidezView = campaign.results ? card() : std::make_shared<sdk::View>();
    if (campaign.results) {
        auto title = label(*misValidezView, text("campaign-resellers.validez.card"), 8, 1);
        title->setFrame(sdk::Rect(VizSpacing::small, VizSpacing::small, width - 64, 20));
        auto start = label(*misValidezView, text("campaign-resellers.start-cycle"), 8, 0);
        place(*start, 56, 60, 140);
        auto startValue = label(*misValidezView, std::to_string(campaign.results->startCycle), 4, 2);
        place(*startValue, 56, start->frame().maxY() + 4, 140);
        auto end = label(*misValidezView, text("campaign-resellers.end-cycle"), 8, 0);
        // The second column starts a large step after the first label's end, so a longer
        // translation pushes it to the right. Its value below takes the x of this label to stay
        // lined up with it.
        place(*end, start->frame().maxX() + VizSpacing::large, 60, 140);
        auto endValue = label(*misValidezView, std::to_string(campaign.results->endCycle), 4, 2);
        place(*endValue, end->frame().minX(), end->frame().maxY() + VizSpacing::micro, 140);
    }
    addSection(misValidezView, 147);
}

void ZVCampaignResellerViewController::buildAchievements(const ZVCampaignsResellersDetails& campaign, double width) {
    using namespace VizDS;
    using namespace zv_campaign_reseller_view_controller;
    misLogrosView = card();
    misLogrosView->accessibilityIdentifier = "campaignReseller.achievements";
    const double w = width - VizSpacing::semi;
    auto title = label(*misLogrosView, text("campaign-resellers.achivements"), 8, 1);
    title->setFrame(sdk::Rect(VizSpacing::small, VizSpacing::small, w - 32, 20));
    double last = title->frame().maxY();
    if (campaign.results) {
        for (const auto& rule : campaign.results->rules) {
            // Depends on clearContent having emptied the list. The first row is 21 below the title
            // and later ones 18 below the row before; as rows are 18 high, their tops are 36
            // apart.
            const bool first = misLogrosList.empty();
            const double top = first ? last + 21 : last + 18;
            auto row = std::make_shared<sdk::View>(sdk::Rect(VizSpacing::small, top, w - 32, 18));
            misLogrosView->addSubview(row);
            // The icon at the milestone's top-left corner, its text 12 after it, centred on it.
            auto icon = std::make_shared<IconView>(VizSizes::standard, VizDSIcons::getIcon(rule.isGoalAchieved ? 2 : 127));
            icon->setTintColor(sdk::Color::hex(rule.isGoalAchieved ? "#569A32" : "#777777"));
            icon->setFrame(sdk::Rect(0, 0, VizSizes::standard, VizSizes::standard));
            row->addSubview(icon);
            auto l = label(*row, std::to_string(rule.indicationGoal) + " " + rule.message, 11, 0);
            // The text gets the row's width less 36, the room set aside for the icon and the gap.
            // Since it is centred on the icon, a text taller than the icon reaches out equally
            // above and below it.
            const double textHeight = fit(*l, w - 32 - 36);
            l->setFrame(sdk::Rect(icon->frame().maxX() + 12, icon->frame().midY() - textHeight / 2, w - 32 - 36, textHeight));
            if (!first) {
                // From 2 under the milestone above to 2.5 into this one, in this rule's state.
                auto line = std::make_shared<sdk::View>(sdk::Rect(11, -16, rule.isGoalAchieved ? 2 : 1, 18.5));
                line->setBackgroundColor(rule.isGoalAchieved ? VizColors::success() : VizColors::highEmphasis());
                // The line belongs to this row but begins above it, so it shows in full as long as
                // the row does not clip its subviews.
                row->addSubview(line);
                // This list mixes connecting lines with rows: three milestones leave five entries,
                // in the order row, line, row, line, row. misLogrosList and misLogrosImageList
                // have one entry per milestone, so their indexes do not match this one.
                misLogrosLinesView.push_back(line);
            }
            misLogrosLinesView.push_back(row);
            misLogrosList.push_back(l);
            misLogrosImageList.push_back(icon);
            last = row->frame().maxY();
        }
    }
    auto image = std::make_shared<IconView>(VizSizes::medium, VizDSIcons::getIcon(129));
    // last is the bottom of the last milestone, or of the title when there is none, so the image
    // follows in both cases.
    image->setFrame(sdk::Rect((w - 48) / 2, last + 20, 48, 48));
    misLogrosView->addSubview(image);
    auto message = label(*misLogrosView, text("campaign-resellers.award-hint"), 9, 1, 0);
    message->textAlignment = sdk::TextAlignment::center;
    message->setFrame(sdk::Rect(VizSpacing::small, image->frame().maxY() + 12, w - VizSpacing::semi, fit(*message, w - VizSpacing::semi)));
    misLogrosButton = outlinedButton();
    misLogrosButton->configure(text("campaign-resellers.see-rules"));
    misLogrosButton->accessibilityIdentifier = "campaignReseller.seeRules";
    misLogrosButton->setFrame(sdk::Rect((w - 180) / 2, message->frame().maxY() + VizSpacing::small, 180, 40));
    std::weak_ptr<ZVCampaignResellerViewController> weak = std::static_pointer_cast<ZVCampaignResellerViewController>(shared_from_this());
    misLogrosButton->addAction([weak](sdk::Control&) { if (auto s = weak.lock()) s->scrollToDetailsView(); }, sdk::ControlEvent::touchDown);
    misLogrosView->addSubview(misLogrosButton);
    // The height is taken from the button, the lowest view, and so grows with the wrapped hint
    // above it and with the number of milestones.
    addSection(misLogrosView, misLogrosButton->frame().maxY() + VizSpacing::small);
}

void ZVCampaignResellerViewController::buildDetails(const ZVCampaignsResellersDetails& campaign, double width) {
    using namespace VizDS;
    using namespace zv_campaign_reseller_view_controller;
    detailsView = card();
    detailsView->accessibilityIdentifier = "campaignReseller.details";
    const double w = width - VizSpacing::semi, inner = w - VizSpacing::semi;
    double y = VizSpacing::small;
    // Stacks a wrapped text under the one before: the shared y moves down by the gap and then to
    // the new label's bottom. The calls below must therefore stay in reading order.
    auto add = [&](const std::string& key, int size, int weight, double gap) {
        auto l = label(*detailsView, text(key), size, weight, 0);
        y += gap;
        l->setFrame(sdk::Rect(VizSpacing::small, y, inner, fit(*l, inner)));
        y = l->frame().maxY();
        return l;
    };
    add("campaign-resellers.details", 8, 1, 0);
    add("campaign-resellers.check-period", 9, 0, VizSpacing::tiny);
    add("campaign-resellers.indication-validity", 8, 1, VizSpacing::small);
    add("campaign-resellers.indication-validity.hint", 9, 0, VizSpacing::tiny);
    add("campaign-resellers.indication-validity.cancel", 9, 2, VizSpacing::tiny);
    if (campaign.results) {
        add("campaign-resellers.rules", 8, 1, VizSpacing::small);
        for (const auto& rule : campaign.results->rules) {
            auto panel = std::make_shared<ExpansionPanel>(16);
            panel->setTitle(rulePanelTitle(rule.indicationGoal));
            panel->setTitleColor(VizColors::onSurface());
            // The content has a fixed size, and layoutRulePanels uses the same 280 by 130 for an
            // open panel. A further line of text here may need both places changed.
            auto content = std::make_shared<sdk::View>(sdk::Rect(0, 0, 280, 130));
            // The rule's labels, kept in the order they join the content.
            auto l = [&](const std::string& value, int size, int weight) {
                auto lab = label(*content, value, size, weight);
                awardContentsLabels.push_back(lab);
                return lab;
            };
            // Its validity: the heading, the start and end labels, then their values.
            auto heading = l(text("campaign-resellers.rules.validity"), 9, 2);
            auto start = l(text("campaign-resellers.start-cycle"), 11, 0);
            auto end = l(text("campaign-resellers.end-cycle"), 11, 0);
            auto startValue = l(std::to_string(rule.startCycle), 11, 2);
            auto endValue = l(std::to_string(rule.endCycle), 11, 2);
            place(*heading, 0, 0, 260);
            const double validityTop = heading->frame().maxY() + 11;
            // Label, value, label, value run from left to right, each starting from the right edge
            // of the one before. They have to be placed in this order, as a label has no usable
            // frame until place has set it.
            place(*start, 0, validityTop, 200);
            place(*startValue, start->frame().maxX() + VizSpacing::micro, validityTop, 200);
            place(*end, startValue->frame().maxX() + VizSpacing::small, validityTop, 200);
            place(*endValue, end->frame().maxX() + VizSpacing::micro, validityTop, 200);
            // Its terms: the heading under the start label, then the amount and the restart.
            auto terms = l(text("campaign-resellers.rules.terms"), 9, 2);
            place(*terms, start->frame().minX(), start->frame().maxY() + VizSpacing::small, 260);
            const double termsTop = terms->frame().maxY() + 11;
            auto amount = l(text("campaign-resellers.rules.amount"), 11, 0);
            place(*amount, 0, termsTop, 200);
            auto amountValue = l(std::to_string(rule.indicationGoal), 11, 2);
            place(*amountValue, amount->frame().maxX() + VizSpacing::micro, termsTop, 200);
            auto restart = l(text("campaign-resellers.rules.restart"), 11, 0);
            place(*restart, amountValue->frame().maxX() + VizSpacing::small, termsTop, 200);
            auto restartValue = l(rule.restart, 11, 2);
            place(*restartValue, restart->frame().maxX() + VizSpacing::micro, termsTop, 200);
            panel->setContentView(content);
            // Read before the panel joins the list, so the first rule gets number 0.
            panel->headerButton()->accessibilityIdentifier = "campaignReseller.rule." + std::to_string(awardPanels.size());
            // The controller keeps the panels and the panels keep their handlers, so a strong
            // capture would tie them into a cycle that is never released.
            std::weak_ptr<ZVCampaignResellerViewController> weak =
                std::static_pointer_cast<ZVCampaignResellerViewController>(shared_from_this());
            auto relayoutRules = [weak] { if (auto s = weak.lock()) s->layoutRulePanels(); };
            panel->setHandler(ExpansionPanel::Event::expand, relayoutRules);
            panel->setHandler(ExpansionPanel::Event::collapse, relayoutRules);
            detailsView->addSubview(panel);
            awardPanels.push_back(panel);
            awardContentsViews.push_back(content);
        }
    }
    // The bottom of the fixed texts is kept because layoutRulePanels starts from it again whenever
    // a rule opens or closes.
    rulesTop_ = y;
    // The section has to be in the list before layoutRulePanels can store its height. The value
    // given here already fits a card without rules; with rules it is replaced at once.
    addSection(detailsView, y + VizSpacing::small);
    layoutRulePanels();
}

// A view that is not in sections_ is passed over silently. The new height takes effect on screen
// with the next relayout.
void ZVCampaignResellerViewController::setSectionHeight(const std::shared_ptr<sdk::View>& v, double height) {
    for (auto& s : sections_)
        if (s.view == v) s.height = height;
}

void ZVCampaignResellerViewController::layoutRulePanels() {
    using namespace VizDS;
    if (!detailsView) return;
    // During the build the card has no frame yet, so its width comes from the screen less the
    // margins, the same width relayout gives it later.
    const double w = detailsView->frame().width() > 0 ? detailsView->frame().width() : view()->bounds().width() - VizSpacing::semi;
    // The first panel a small step below the rules' title, each next one a micro step below the
    // last; the card ends a small step below its last view (the title without rules).
    double y = rulesTop_;
    for (std::size_t i = 0; i < awardPanels.size(); ++i) {
        auto& panel = awardPanels[i];
        y += i == 0 ? VizSpacing::small : VizSpacing::micro;
        // A panel is its header of 48 plus 130 when open. With two rules and the first one open,
        // the heights are 178 and 48, and the card's height counts both with their gaps.
        const double h = 48 + (panel->isExpanded() ? 130 : 0);
        panel->setFrame(sdk::Rect(VizSpacing::small, y, w - VizSpacing::semi, h));
        panel->headerButton()->setFrame(sdk::Rect(0, 0, w - VizSpacing::semi, 48));
        if (panel->contentView()) panel->contentView()->setFrame(sdk::Rect(VizSpacing::small, 48, 280, 130));
        y += h;
    }
    setSectionHeight(detailsView, y + VizSpacing::small);
    // While buildDetails runs, the back button is not the last section yet, and the relayout at
    // the end of setupUI does the stacking. On a finished screen a rule that opens or closes moves
    // the back button at once.
    if (!sections_.empty() && sections_.back().view == backButton) relayout();
}

void ZVCampaignResellerViewController::renderIndicationContent() {
    using namespace VizDS;
    using namespace zv_campaign_reseller_view_controller;
    if (!indicationView || !indicationContent) return;
    for (auto v : std::vector<std::shared_ptr<sdk::View>>(indicationContent->subviews())) v->removeFromSuperview();
    indicationPanels.clear();
    const double width = view()->bounds().width(), w = width - VizSpacing::semi, inner = w - VizSpacing::semi;
    double contentHeight = 0;
    // Closed, the card has a short description; open, it has a spinner until showIndicationsList
    // replaces the content. Both branches set the content's height and give the button the text
    // and icon of its next action.
    if (closeIndications) {
        auto description = label(*indicationContent, text("campaign-resellers.indications.description"), 11, 0, 0);
        description->textAlignment = sdk::TextAlignment::center;
        description->setFrame(sdk::Rect(VizSpacing::tiny, 0, inner - 2 * VizSpacing::tiny, VizSizes::semiX));
        contentHeight = description->frame().maxY() + VizSpacing::micro;
        indicationButton->configure(text("campaign-resellers.indications.see-names"));
        indicationButton->configureIcon(VizDSIcons::getIcon(44), 0);
    } else {
        cardLoading = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
        cardLoading->color = sdk::Color::hex("#E9AA25");
        cardLoading->startAnimating();
        // Centred in the content, which ends 10 below it.
        const auto size = cardLoading->frame().size;
        // Twice 10 leaves the same margin above and below the spinner: one that is 20 high gives a
        // content of 40 and is placed at 10.
        contentHeight = size.height + 2 * 10;
        cardLoading->setFrame(sdk::Rect((inner - size.width) / 2, (contentHeight - size.height) / 2, size.width, size.height));
        indicationContent->addSubview(cardLoading);
        indicationButton->configure(text("campaign-resellers.indications.close"));
        indicationButton->configureIcon(VizDSIcons::getIcon(47), 0);
    }
    // The content begins below the card's title: a small step, the title's 20 and another small
    // step. layoutIndicationPanels repeats this origin, so a change of the title's height concerns
    // both.
    indicationContent->setFrame(sdk::Rect(VizSpacing::small, 20 + 2 * VizSpacing::small, inner, contentHeight));
    pinIndicationButton();
}

void ZVCampaignResellerViewController::pinIndicationButton() {
    using namespace VizDS;
    const double w = view()->bounds().width() - VizSpacing::semi;
    const double height = VizDS::VizButton::height(VizDS::VizButton::Height::medium);
    // The button ends a large step under the content, the card a small step under the button.
    const double buttonBottom = indicationContent->frame().maxY() + VizSpacing::large;
    // Worked out upward from the button's bottom edge, which hangs on the content. The content's
    // frame must therefore be set before this method is called, as both callers do. Storing the
    // height and calling relayout then moves the cards below.
    indicationButton->setFrame(sdk::Rect((w - 160) / 2, buttonBottom - height, 160, height));
    setSectionHeight(indicationView, indicationButton->frame().maxY() + VizSpacing::small);
    relayout();
}

void ZVCampaignResellerViewController::toggleIndication() {
    closeIndications = !closeIndications;
    // Asked for on opening, not on closing. The names come back through onPersonIndicationLoad,
    // which leads to showIndicationsList.
    if (!closeIndications && viewModel) viewModel->loadPersonDetails();
    renderIndicationContent();
}

void ZVCampaignResellerViewController::personIndicationsDidLoad() { showIndicationsList(); }

void ZVCampaignResellerViewController::changeIndicationsOrder(const std::string& field) {
    if (!viewModel) return;
    viewModel->indicationsOrder.reverse = !viewModel->indicationsOrder.reverse;
    viewModel->indicationsOrder.field = field;
    // Draws again from the persons the view model already has, without a new request. The new
    // order must be stored first, as the list reads it from there.
    showIndicationsList();
}

void ZVCampaignResellerViewController::showIndicationsList() {
    using namespace VizDS;
    using namespace zv_campaign_reseller_view_controller;
    if (!indicationView || !indicationContent || !viewModel) return;
    // Clears whatever the content has, be it the description, the spinner or an earlier list,
    // since the header and the rows are all built again below.
    for (auto v : std::vector<std::shared_ptr<sdk::View>>(indicationContent->subviews())) v->removeFromSuperview();
    indicationPanels.clear();
    const double width = view()->bounds().width(), w = width - VizSpacing::semi, inner = w - VizSpacing::semi;
    // The header: the name and cycle sort buttons with their arrows, and the details column.
    auto header = std::make_shared<sdk::View>(sdk::Rect(0, 0, inner, kNamesHeaderHeight));
    indicationContent->addSubview(header);
    const auto& order = viewModel->indicationsOrder;
    std::weak_ptr<ZVCampaignResellerViewController> weak = std::static_pointer_cast<ZVCampaignResellerViewController>(shared_from_this());
    auto sortButton = [&](const std::string& key, const std::string& field, double x, double bw, double bh, sdk::Font font,
                          double arrowSize, double arrowGap, bool leadingTitle) {
        auto b = sdk::Button::make();
        b->setTitle(text(key));
        b->titleLabel()->font = font;
        b->setTitleColor(sdk::Color::black());
        if (leadingTitle) b->contentHorizontalAlignment = sdk::Button::ContentHorizontalAlignment::leading;
        b->accessibilityIdentifier = "campaignReseller.sort." + field;
        b->setFrame(sdk::Rect(x, 0, bw, bh));
        b->addAction([weak, field](sdk::Control&) { if (auto s = weak.lock()) s->changeIndicationsOrder(field); }, sdk::ControlEvent::touchDown);
        header->addSubview(b);
        const bool active = order.field == field;
        auto up = std::make_shared<IconView>(arrowSize, VizDSIcons::getIcon(47));
        auto down = std::make_shared<IconView>(arrowSize, VizDSIcons::getIcon(44));
        // In the active column one arrow turns dark: down for ascending order, up for reverse. The
        // arrows of the other column stay light.
        up->setTintColor(sdk::Color::hex(active && order.reverse ? "#333333" : "#bbbbbb"));
        down->setTintColor(sdk::Color::hex(active && !order.reverse ? "#333333" : "#bbbbbb"));
        // The up arrow hangs from the header's top, the down arrow stands on its bottom.
        up->setFrame(sdk::Rect(x + bw + arrowGap, 0, arrowSize, arrowSize));
        down->setFrame(sdk::Rect(x + bw + arrowGap, kNamesHeaderHeight - arrowSize, arrowSize, arrowSize));
        header->addSubview(up);
        header->addSubview(down);
    };
    sortButton("campaign-resellers.indications.name", "name", VizSpacing::tiny, 60, 26, VizFonts::font(9, 2), VizSpacing::tiny,
               VizSpacing::tiny, true);
    sortButton("campaign-resellers.indications.cicle", "cycle", 156, 44, 20, sdk::Font::boldSystemFont(14), 2 * VizSizes::micro,
               VizSpacing::micro, false);
    auto detailsLabel = label(*header, text("campaign-resellers.indications.details"), 9, 2);
    // The title takes its natural width and is set from the right, so that it ends a tiny step
    // before the edge in any language.
    const double dw = detailsLabel->sizeThatFits(sdk::Size(200, 30)).width;
    detailsLabel->setFrame(sdk::Rect(inner - VizSpacing::tiny - dw, (kNamesHeaderHeight - 18) / 2, dw, 18));
    double y = header->frame().maxY() + VizSpacing::tiny;
    const auto persons = viewModel->personDetails ? sortedPersons(*viewModel->personDetails, order, viewModel->campaignReseller->results)
                                                  : std::vector<ZVCampaignPersonIndication>{};
    for (std::size_t i = 0; i < persons.size(); ++i) {
        const auto& person = persons[i];
        // The first matching indication supplies the order and the cycle, the same choice as in
        // sortedPersons, so a row shows the cycle it was sorted by. Without a match the cycle is
        // blank, and the detail is made with an empty order uid and no code.
        const ZVIndications* indication = nullptr;
        if (viewModel->campaignReseller->results)
            for (const auto& ind : viewModel->campaignReseller->results->indications)
                if (ind.personUid == person.personId) {
                    indication = &ind;
                    break;
                }
        const auto colour = sdk::Color::hex(i % 2 == 0 ? "#fafafa" : "#EDEDED");
        auto detail = ZVOrderIndicationView::make(indication ? indication->orderUid : "", colour,
                                                  indication ? std::optional<std::string>(std::to_string(indication->orderCode)) : std::nullopt,
                                                  std::make_shared<GraphQLOrderClient>(VizGraphQLClient::VizGraphQLClient::shared()));
        detail->setFrame(sdk::Rect(0, 0, ZVOrderIndicationView::kWidth, detail->height()));
        auto panel = std::make_shared<ExpansionPanel>(16);
        panel->setTitle("");
        panel->setBackgroundColor(colour);
        auto head = std::make_shared<sdk::View>(sdk::Rect(0, VizSpacing::small, inner - 10, VizSizes::standard));
        // The name and the cycle lie over the panel's header. As they take no touches, a tap on
        // them is left to the header button that opens the row.
        head->isUserInteractionEnabled = false;
        auto name = label(*head, capitalizedName(person.name), 11, 0, 0);
        name->setFrame(sdk::Rect(VizSpacing::tiny, 0, 160, VizSizes::standard));
        auto cycle = label(*head, indication ? std::to_string(indication->cycle) : "", 11, 0);
        cycle->setFrame(sdk::Rect(160, 0, 60, VizSizes::standard));
        panel->addSubview(head);
        panel->setContentView(detail);
        panel->headerButton()->accessibilityIdentifier = "campaignReseller.indication." + std::to_string(i);
        auto relayoutRows = [weak] { if (auto s = weak.lock()) s->layoutIndicationPanels(); };
        panel->setHandler(ExpansionPanel::Event::expand, relayoutRows);
        panel->setHandler(ExpansionPanel::Event::collapse, relayoutRows);
        // The detail's height can change by itself, for which the same layout runs as for opening
        // a row; without it the rows below would keep their old places.
        detail->onHeightChange = relayoutRows;
        indicationContent->addSubview(panel);
        indicationPanels.push_back(panel);
    }
    // Has to be set before layoutIndicationPanels, which places the first row here. It is a member
    // because later openings and closings start from it too.
    indicationsTop_ = y;
    indicationContent->bringSubviewToFront(header);
    layoutIndicationPanels();
}

void ZVCampaignResellerViewController::layoutIndicationPanels() {
    using namespace VizDS;
    // Laid out whenever the names came, also after the card was closed again.
    if (!indicationView || !indicationContent) return;
    const double width = view()->bounds().width(), w = width - VizSpacing::semi, inner = w - VizSpacing::semi;
    double y = indicationsTop_;
    for (std::size_t i = 0; i < indicationPanels.size(); ++i) {
        auto& panel = indicationPanels[i];
        // The first row gets no gap of its own, as indicationsTop_ already includes the step below
        // the header.
        y += i == 0 ? 0 : VizSpacing::micro;
        const auto order = std::dynamic_pointer_cast<ZVOrderIndicationView>(panel->contentView());
        const double detail = order ? order->height() : ZVOrderIndicationView::kHeight;
        // The row's header is 56, and an open row adds the detail's current height. With a detail
        // of 200, for example, the row goes from 56 to 256 and the rows after it move down by 200.
        const double h = 56 + (panel->isExpanded() ? detail : 0);
        panel->setFrame(sdk::Rect(0, y, inner, h));
        panel->headerButton()->setFrame(sdk::Rect(0, 0, inner, 56));
        if (panel->contentView()) panel->contentView()->setFrame(sdk::Rect(0, 56, ZVOrderIndicationView::kWidth, detail));
        y += h;
    }
    // The content has to take its new height first, because pinIndicationButton reads its bottom
    // edge to place the button and size the card.
    indicationContent->setFrame(sdk::Rect(VizSpacing::small, 20 + 2 * VizSpacing::small, inner, y + VizSpacing::tiny));
    pinIndicationButton();
}

void ZVCampaignResellerViewController::showStatusHint() {
    if (!statusHintView) return;
    // Works as a switch: a visible bubble gives true and is hidden. The triangle takes the
    // bubble's new state instead of reversing its own, so the two stay together.
    const bool hide = !statusHintView->isHidden();
    statusHintView->setHidden(hide);
    if (triangleView) triangleView->setHidden(hide);
}

void ZVCampaignResellerViewController::backClick() {
    if (auto nav = navigationController()) nav->popViewController(true);
}

void ZVCampaignResellerViewController::scrollToDetailsView() {
    if (!detailsView) return;
    const auto origin = detailsView->superview() ? detailsView->superview()->convert(detailsView->frame().origin, scrollView)
                                                 : detailsView->frame().origin;
    // The rectangle is as high as the viewport, so the details' top comes to the top of the screen
    // as far as the content allows; a low one could stop as soon as it came into view. At x 0 and
    // 1 wide, it asks for no sideways movement.
    scrollView->scrollRectToVisible(sdk::Rect(0, origin.y, 1, scrollView->frame().height()), true);
}

void ZVCampaignResellerViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    scrollView->setFrame(contentFrame(*this));
    // Nothing is built again before the first build or while the width stays the same. setupUI
    // stores the new width, so a layout pass that it causes does not start another build.
    if (!sections_.empty() && view()->bounds().width() != builtWidth_) {
        // A new width builds the content again at that width.
        const bool opened = !closeIndications;
        setupUI();
        // setupUI leaves an open card with its spinner, and no new load is started here, so the
        // list is drawn from what the view model already has.
        if (opened) showIndicationsList();
    }
}

}  // namespace Zadovov
