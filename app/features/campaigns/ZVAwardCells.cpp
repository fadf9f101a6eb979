// ZVAwardCells.cpp — the awards rows, built in code.
#include "features/campaigns/ZVAwardCells.h"

#include <algorithm>

#include <VizDS/VizDS.h>
#include <sdk/foundation/Image.h>
#include <sdk/ui/ImageLoader.h>

#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace zv_award_cells {
namespace {

// Builds the rows of the awards tabs in code, then fills and places them. For a row with content,
// the owner sets the view model, calls configure() to copy texts, colours and states into the
// views, then calls layout() with the table's width to set the frames by plain arithmetic. Both
// methods start with build(), which creates the views on the first call and returns at once after
// that. The award header is the one row whose height depends on its text: height() measures a
// model without a cell and repeats the sums of layout(), so the two must change together.
std::shared_ptr<sdk::Label> label(sdk::View& into, sdk::Font font, sdk::Color color, int lines = 1) {
    auto l = std::make_shared<sdk::Label>();
    l->font = font;
    l->textColor = color;
    l->numberOfLines = lines;
    into.addSubview(l);
    return l;
}

// Measures with a label that joins no view. The font and line limit have to be those of the label
// that will show the text, or the frame won't fit it. The 10000 just leaves the text room to grow
// downwards.
double textHeight(const std::string& text, const sdk::Font& font, double width, int lines) {
    sdk::Label probe;
    probe.font = font;
    probe.numberOfLines = lines;
    probe.setText(text);
    return probe.sizeThatFits(sdk::Size(width, 10000)).height;
}

// One font object, made on first use and shared by buildViews(), height() and layout(), so the
// header's title is measured in the font it is drawn in. detailFont() does the same for the
// description.
const sdk::Font& titleFont() {
    static const sdk::Font font = sdk::Font::systemFont(20, sdk::Font::Weight::semibold);
    return font;
}
const sdk::Font& detailFont() {
    static const sdk::Font font = sdk::Font::systemFont(15);
    return font;
}

}  // namespace
}  // namespace zv_award_cells

// MARK: Rows built in code

void ZVAwardCell::build() {
    if (built_) return;
    // Set before buildViews() because the header and report rows call configure() from there, and
    // configure() calls build() again. Set afterwards, the flag would let that recursion run
    // without end.
    built_ = true;
    selectionStyle = SelectionStyle::none;
    setBackgroundColor(sdk::Color::clear());
    buildViews();
}

// The card comes back without a frame; the caller keeps the pointer and places it in layout().
// Views added to the card have frames that count from the card's corner, not the row's.
std::shared_ptr<sdk::View> ZVAwardCell::addCard() {
    auto card = std::make_shared<sdk::View>();
    card->setBackgroundColor(sdk::Color::whiteColor());
    Zadovov::setCornerRadius(*card, 4);
    addShadow(*card, 4);
    contentView()->addSubview(card);
    return card;
}

// MARK: Award header

ZVAwardHeaderViewCell::ZVAwardHeaderViewCell(Style style, std::string reuseIdentifier)
    : ZVAwardCell(style, std::move(reuseIdentifier)) {}

void ZVAwardHeaderViewCell::buildViews() {
    using namespace zv_award_cells;
    auto content = contentView();
    titleLabel = label(*content, titleFont(), sdk::Color::hex("#333333"), 0);
    descriptionLabel = label(*content, detailFont(), sdk::Color::hex("8a8a8a"), 0);
    seeMoreLabel = sdk::Button::make();
    // Read once, when the views are built; configure() doesn't refresh this title.
    seeMoreLabel->setTitle(localizedForStoredCountry("award.see-more"));
    seeMoreArrow = sdk::Button::make();
    for (const auto& b : {seeMoreLabel, seeMoreArrow}) {
        // The action holds a plain this: a shared pointer would make a cycle from cell to button
        // to action and back. The buttons therefore must not outlive the cell.
        b->addAction(
            [this](sdk::Control&) { seeMoreButtonPressedAction(); }, sdk::ControlEvent::touchUpInside);
        content->addSubview(b);
    }
    cycleImage = std::make_shared<sdk::ImageView>();
    cycleLabel = std::make_shared<sdk::Label>();
    content->addSubview(cycleImage);
    content->addSubview(cycleLabel);
    cycleImage->setHidden(true);
    cycleLabel->setHidden(true);
    // Fills the new views straight away if a view model is already set, so a row whose first call
    // is layout() measures real text.
    configure();
}

void ZVAwardHeaderViewCell::configure() {
    build();
    if (!viewModel) return;
    const auto& c = viewModel->campaign;
    // A missing campaign or title becomes empty text, so a reused row doesn't keep the previous
    // campaign's title.
    titleLabel->setText(c && c->title ? *c->title : "");
    descriptionLabel->setText(c && c->detail ? *c->detail : "");
    seeMoreLabel->setTitleColor(VizDS::VizColors::primary());
    // Template rendering drops the image's own colours, so the tint set below decides how the
    // arrow looks.
    seeMoreArrow->setImage(sdk::Image::named(std::string(seeMoreArrowImageName)).withRenderingMode(sdk::Image::RenderingMode::alwaysTemplate));
    seeMoreArrow->setTintColor(VizDS::VizColors::primary());
}

// Both see-more buttons end here. Without a campaign the handler still runs, with an empty page
// id, so it has to cope with one.
void ZVAwardHeaderViewCell::seeMoreButtonPressedAction() {
    if (!seeMorePressed) return;
    std::string pageId;
    if (viewModel && viewModel->campaign) pageId = viewModel->campaign->page.id;
    seeMorePressed(pageId);
}

// Adds up what layout() stacks: 16 above, the title and 6, a non-empty description and 6, then 36
// for the 28 high buttons and 8 below them. A title 24 high without a description gives 16 + 24 +
// 6 + 36 = 82; a description 18 high makes it 106.
double ZVAwardHeaderViewCell::height(const ZVAwardHeaderViewModel& model, double width) {
    using namespace zv_award_cells;
    const double inner = width - 32;
    const auto& c = model.campaign;
    double h = 16 + textHeight(c && c->title ? *c->title : " ", titleFont(), inner, 0) + 6;
    if (c && c->detail && !c->detail->empty()) h += textHeight(*c->detail, detailFont(), inner, 0) + 6;
    return h + 36;
}

void ZVAwardHeaderViewCell::layout(double width) {
    build();
    using namespace zv_award_cells;
    const double inner = width - 32;
    double y = 16;
    // Relies on configure() having set the text. An empty title is measured as one space, as
    // height() does for a missing title.
    const double th = textHeight(titleLabel->text().empty() ? " " : titleLabel->text(), titleFont(), inner, 0);
    titleLabel->setFrame(sdk::Rect(16, y, inner, th));
    y += th + 6;
    if (!descriptionLabel->text().empty()) {
        const double dh = textHeight(descriptionLabel->text(), detailFont(), inner, 0);
        descriptionLabel->setFrame(sdk::Rect(16, y, inner, dh));
        y += dh + 6;
    }
    // At width 375 the label spans 239 to 335 and the arrow 335 to 359, which leaves the same 16
    // margin as on the left.
    seeMoreLabel->setFrame(sdk::Rect(width - 136, y, 96, 28));
    seeMoreArrow->setFrame(sdk::Rect(width - 40, y, 24, 28));
}

// MARK: Campaign goal

ZVCampaignGoalCell::ZVCampaignGoalCell(Style style, std::string reuseIdentifier)
    : ZVAwardCell(style, std::move(reuseIdentifier)) {}

void ZVCampaignGoalCell::buildViews() {
    using namespace zv_award_cells;
    containerView = addCard();
    contentImageView = std::make_shared<sdk::ImageView>();
    contentImageView->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    containerView->addSubview(contentImageView);
    titleLabel = label(*containerView, sdk::Font::boldSystemFont(16), sdk::Color::hex("#333333"));
    subTitleLabel = label(*containerView, sdk::Font::systemFont(13), sdk::Color::hex("#777777"));
    // Order of adding is order of drawing: the grey track first, then the bar with a clear
    // background over it, so the track shows where progressFill ends.
    gradientView = std::make_shared<PWXGradientView>();
    setGradient(*gradientView, ViewGradient::lightGray());
    containerView->addSubview(gradientView);
    progressView = std::make_shared<PWXProgressView>();
    progressView->setBackgroundColor(sdk::Color::clear());
    containerView->addSubview(progressView);
    progressFill = std::make_shared<sdk::View>();
    progressView->addSubview(progressFill);
    descriptionLabel = label(*containerView, sdk::Font::systemFont(13), sdk::Color::hex("#555555"));
    goalStatusImageView = std::make_shared<sdk::ImageView>();
    containerView->addSubview(goalStatusImageView);
    grayView = std::make_shared<sdk::View>();
    grayView->setBackgroundColor(sdk::Color::hex("#e0e0e0"));
    grayView->setAlpha(0.5);
    // Added last so that it covers the whole card; at half opacity it dims a goal that isn't
    // enabled.
    containerView->addSubview(grayView);
}

void ZVCampaignGoalCell::configure() {
    build();
    if (!viewModel) return;
    const auto& g = viewModel->goal;
    titleLabel->setText(g && g->title ? *g->title : "");
    subTitleLabel->setText(g && g->detail ? *g->detail : "");
    descriptionLabel->setText(viewModel->goalDescription());
    progressView->setStrokeColor(viewModel->progressColor());
    // A missing completion counts as 0. The value is stored as it comes; layout() clamps it when
    // sizing the fill.
    progressView->setProgress(g && g->completion ? *g->completion : 0);
    if (viewModel->isFinished()) goalStatusImageView->setImage(sdk::Image::named("icCheck"));
    else goalStatusImageView->setImage(std::nullopt);
    if (auto url = viewModel->imageURL()) sdk::ImageLoader::shared().setImage(contentImageView, *url);
    grayView->setHidden(viewModel->isEnabled());
}

// Has to follow configure(), because the fill takes its colour and share from progressView. At
// width 375 the card is 343 wide, and texts and bar start at 80 (12 + 56 + 12) and are 343 - 80 -
// 44 = 219 wide, ending 8 before the status icon.
void ZVCampaignGoalCell::layout(double width) {
    build();
    const double w = width - 32;
    containerView->setFrame(sdk::Rect(16, 6, w, kHeight - 12));
    contentImageView->setFrame(sdk::Rect(12, 12, 56, 56));
    // The radius is read from the frame just set; half of 56 turns the square into a circle.
    Zadovov::setCornerRadius(*contentImageView, contentImageView->frame().height() / 2);
    const double x = 80, inner = w - x - 44;
    titleLabel->setFrame(sdk::Rect(x, 10, inner, 20));
    subTitleLabel->setFrame(sdk::Rect(x, 32, inner, 18));
    progressView->setFrame(sdk::Rect(x, 56, inner, 8));
    Zadovov::setCornerRadius(*progressView, progressView->bounds().height() / 2);
    gradientView->setFrame(progressView->frame());
    Zadovov::setCornerRadius(*gradientView, gradientView->bounds().height() / 2);
    progressView->updateShape();
    progressFill->setBackgroundColor(progressView->strokeColor().value_or(sdk::Color::clear()));
    // Clamping keeps the fill inside the bar: with 219 available, 0.5 gives 109.5 and 1.4 gives
    // 219.
    progressFill->setFrame(sdk::Rect(0, 0, inner * std::clamp(progressView->progress(), 0.0, 1.0), 8));
    descriptionLabel->setFrame(sdk::Rect(x, 70, inner, 18));
    goalStatusImageView->setFrame(sdk::Rect(w - 36, 10, 24, 24));
    grayView->setFrame(sdk::Rect(0, 0, w, kHeight - 12));
}

// MARK: Recognition goal

ZVRecognitionsTableViewCell::ZVRecognitionsTableViewCell(Style style, std::string reuseIdentifier)
    : ZVAwardCell(style, std::move(reuseIdentifier)) {}

void ZVRecognitionsTableViewCell::buildViews() {
    using namespace zv_award_cells;
    containerView = addCard();
    circleView = std::make_shared<sdk::View>();
    circleView->contentMode = sdk::ContentMode::scaleAspectFill;
    circleView->setBackgroundColor(VizDS::VizColors::primary());
    containerView->addSubview(circleView);
    circleViewLabel = label(*circleView, sdk::Font::boldSystemFont(16), sdk::Color::whiteColor());
    circleViewLabel->textAlignment = sdk::TextAlignment::center;
    titleLabel = label(*containerView, sdk::Font::boldSystemFont(16), sdk::Color::hex("#333333"));
    descriptionLabel = label(*containerView, sdk::Font::systemFont(13), sdk::Color::hex("#777777"), 2);
}

void ZVRecognitionsTableViewCell::configure() {
    build();
    if (!viewModel) return;
    titleLabel->setText(viewModel->titleText());
    descriptionLabel->setText(viewModel->descriptionText());
    circleViewLabel->setText(viewModel->circleText());
    // The font is set in both branches because a reused cell may come from the other kind of goal.
    if (viewModel->dataType == ZVAwardDataType::position) titleLabel->font = sdk::Font::namedOrSystem("SF-Pro-Display-Medium", 25, sdk::Font::Weight::medium);
    else titleLabel->font = sdk::Font::boldSystemFont(16);
}

void ZVRecognitionsTableViewCell::layout(double width) {
    build();
    const double w = width - 32, h = kHeight - 12;
    containerView->setFrame(sdk::Rect(16, 6, w, h));
    // The card is 76 high, so the 52 high circle sits at (76 - 52) / 2 = 12, the same as its left
    // margin.
    circleView->setFrame(sdk::Rect(12, (h - 52) / 2, 52, 52));
    Zadovov::setCornerRadius(*circleView, circleView->frame().width() / 2);
    circleViewLabel->setFrame(sdk::Rect(2, 14, 48, 24));
    const double x = 80, inner = w - x - 12;
    // Must test the same dataType as configure(), since the larger font needs the 32 high frame.
    // Without a view model the ordinary two-text layout applies.
    if (viewModel && viewModel->dataType == ZVAwardDataType::position) {
        // The position is centred on the card.
        titleLabel->setFrame(sdk::Rect(x, (h - 32) / 2, inner, 32));
        // Zero height leaves the description no room in this layout.
        descriptionLabel->setFrame(sdk::Rect(x, h - 4, inner, 0));
    } else {
        titleLabel->setFrame(sdk::Rect(x, 12, inner, 22));
        descriptionLabel->setFrame(sdk::Rect(x, 36, inner, 36));
    }
}

// MARK: Report row

ZVRecognitionsReportTableViewCell::ZVRecognitionsReportTableViewCell(Style style, std::string reuseIdentifier)
    : ZVAwardCell(style, std::move(reuseIdentifier)) {}

void ZVRecognitionsReportTableViewCell::buildViews() {
    reportIcon = sdk::Button::make();
    reportIcon->setTitle("▤");
    reportLabel = sdk::Button::make();
    reportLabel->setTitle(localizedForStoredCountry("award-recognitions.see-report"));
    for (const auto& b : {reportIcon, reportLabel}) {
        b->setTitleColor(VizDS::VizColors::primary());
        b->addAction([this](sdk::Control&) { seeReportPressedAction(); }, sdk::ControlEvent::touchUpInside);
        contentView()->addSubview(b);
    }
    // With no view model yet, this hides both buttons, so an unconfigured row shows no report
    // link.
    configure();
}

// Unlike the other rows, it doesn't return early without a view model: a missing model counts as
// no report and switches the buttons off.
void ZVRecognitionsReportTableViewCell::configure() {
    build();
    const bool shown = viewModel && viewModel->hasReport();
    reportIcon->setHidden(!shown);
    reportLabel->setHidden(!shown);
    reportIcon->isUserInteractionEnabled = shown;
    reportLabel->isUserInteractionEnabled = shown;
}

void ZVRecognitionsReportTableViewCell::seeReportPressedAction() {
    // Tests the model again, so a call made directly, not through a button, can't announce a
    // report that isn't there.
    if (!viewModel || !viewModel->hasReport()) return;
    if (seeReportPressed) seeReportPressed();
}

void ZVRecognitionsReportTableViewCell::layout(double width) {
    build();
    reportIcon->setFrame(sdk::Rect(16, 8, 28, 28));
    reportLabel->setFrame(sdk::Rect(48, 8, width - 64, 28));

}

// MARK: Separator

ZVRecognitionsFooterTableViewCell::ZVRecognitionsFooterTableViewCell(Style style, std::string reuseIdentifier)
    : ZVAwardCell(style, std::move(reuseIdentifier)) {}

void ZVRecognitionsFooterTableViewCell::buildViews() {
    line = std::make_shared<sdk::View>();
    line->setBackgroundColor(sdk::Color::hex("#DDDDDD"));
    contentView()->addSubview(line);
}

void ZVRecognitionsFooterTableViewCell::layout(double width) {
    build();
    // 12 above, 1 for the line and 12 below make up the 25 of kHeight.
    line->setFrame(sdk::Rect(16, 12, width - 32, 1));
}

}  // namespace Zadovov
