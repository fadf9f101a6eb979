// ZVSimulatorViewController.cpp — the simulator's rules, its request and its screen.
#include "features/indicators/ZVSimulatorViewController.h"

#include <charconv>

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/NumberFormatter.h>

#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/TextFormatting.h"
#include "platform/uikit/Drawing.h"
#include "platform/uikit/ViewExtensions.h"
#include "platform/uikit/PagedContainer.h"

namespace Zadovov {

namespace {

// Turns a chosen level and two typed numbers into one simulation request and shows the money it
// answers. Taps and edits on the screen go to the view model, which keeps them as a level code and
// two texts, checks them after each change and reports back through callbacks that enable the
// button, run the spinner and fill the result labels. Those callbacks must be bound before they
// can have an effect, and the controls they touch must exist when they fire. The level index ties
// together the level keys, the gradients, the country codes and the arrays of views, so their
// orders must agree.
std::string text(std::string_view key) { return localizedForStoredCountry(key); }

// A decimal whole number; nothing for an empty or unreadable text.
std::optional<std::int64_t> wholeNumber(const std::string& value) {
    // An empty text would fail in the parser too; this return just settles it first.
    if (value.empty()) return std::nullopt;
    std::int64_t out = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), out);
    // Both checks are needed: a number beyond 64 bits sets the error, while "12a" parses as 12
    // without one and is refused because the parse ends before the text does.
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    return out;
}

// Puts the country's currency symbol directly before the formatted number, with no space of its
// own between them.
std::string money(std::int64_t amount) {
    sdk::NumberFormatter formatter;
    return text("currency_symbol") + numberString(formatter, static_cast<float>(amount), false);
}

// Follows the order of kZVSimulatorLevels: 0 is bronze, 4 is sapphire, and the default serves 5,
// diamond, along with anything beyond it. A reordered level list needs the same change here.
ViewGradient levelGradient(std::size_t index) {
    switch (index) {
        case 0: return ViewGradient::bronzeCard();
        case 1: return ViewGradient::silverCard();
        case 2: return ViewGradient::goldCard();
        case 3: return ViewGradient::platinumLevel();
        case 4: return ViewGradient::sapphireCard();
        default: return ViewGradient::diamondCard();
    }
}

}  // namespace

// Works in two steps: the key is turned into a position in kZVSimulatorLevels, then that position
// picks the code from the country's table. "gold" is position 2, which gives "C-Bronze" for "AR",
// "oro" for "CL" and "C" for "PE".
std::optional<std::string> simulatorLevelCode(std::string_view country, std::string_view levelKey) {
    // One past the last position stands for "not found" and is tested after the loop.
    std::size_t index = kZVSimulatorLevels.size();
    for (std::size_t i = 0; i < kZVSimulatorLevels.size(); ++i)
        if (!levelKey.empty() && kZVSimulatorLevels[i].find(levelKey) != std::string_view::npos) {
            // The key may be a part of a level's name, and the first level that contains it wins:
            // "plat" gives 3. An empty key is part of every name, so without the check above it
            // would pass for bronze.
            index = i;
            break;
        }
    // This return must come before the tables are read, since the not-found value lies past their
    // ends.
    if (index == kZVSimulatorLevels.size()) return std::nullopt;
    static constexpr std::array<std::string_view, 6> argentina{"A-Bronze", "B-Bronze", "C-Bronze", "D-Bronze", "E-Bronze", "F-Bronze"};
    static constexpr std::array<std::string_view, 6> chile{"bronce", "plata", "oro", "platino", "zafiro", "diamante"};
    static constexpr std::array<std::string_view, 6> letters{"A", "B", "C", "D", "E", "F"};
    if (country == "AR") return std::string(argentina[index]);
    if (country == "CL") return std::string(chile[index]);
    if (country == "CO" || country == "MX" || country == "PE") return std::string(letters[index]);
    return std::nullopt;
}

// The location counts from 0, so digits typed one after another stop after nine: the ninth goes in
// at position 8, and a tenth at position 9 is refused.
bool simulatorAcceptsChange(std::size_t location, const std::string& replacement) {
    if (location >= 9) return false;
    // An empty replacement has no character to find, so a deletion that starts before position 9
    // is accepted.
    return replacement.find_first_not_of("0123456789") == std::string::npos;
}

// MARK: View model

ZVSimulatorViewModel::ZVSimulatorViewModel()
    : graphQLProtocol(std::make_shared<GraphQLSimulateClient>(VizGraphQLClient::VizGraphQLClient::shared())),
      storedUser([] { return loadStoredUser(); }),
      countryCodeISO([] { return ZVService::shared()->countryCodeISO(); }) {}

// The text is stored before the check runs, because canCalculate reads the stored fields and not
// the argument.
void ZVSimulatorViewModel::setPoints(std::string value) {
    totalPoint = std::move(value);
    validateFields();
}

void ZVSimulatorViewModel::setPresence(std::string value) {
    totalPresence = std::move(value);
    validateFields();
}

// A country or key without a code leaves the colour empty rather than keeping the earlier one.
// canCalculate then answers false, so a level without a code can't go out with the code of a level
// chosen before it.
void ZVSimulatorViewModel::selectLevel(std::string_view levelKey) {
    color = simulatorLevelCode(countryCodeISO ? countryCodeISO() : std::string(), levelKey).value_or("");
    validateFields();
}

// An unreadable text counts as 0 and so fails the same test as a typed "0". The numbers must both
// be at least 1, and a level code must be set.
bool ZVSimulatorViewModel::canCalculate() const {
    return !totalPoint.empty() && !totalPresence.empty() && wholeNumber(totalPoint).value_or(0) > 0 &&
           wholeNumber(totalPresence).value_or(0) > 0 && !color.empty();
}

// Reports the state after every change, whether or not it differs from the last one, so the
// listener must bear being told the same thing twice.
void ZVSimulatorViewModel::validateFields() {
    if (isEnableCalculate) isEnableCalculate(canCalculate());
}

// Expects the spinner to be running already: this method stops it but doesn't start it. It tests
// that the numbers can be read, not that they are positive or that a level is chosen;
// calculateButtonPressed makes those checks through canCalculate first.
void ZVSimulatorViewModel::simulate() {
    // Without both numbers, a stored user with a current cycle or a client nothing is sent; the
    // spinner stops so that the button is hers again.
    auto stop = [this] {
        if (onProgressStart) onProgressStart(false);
    };
    const auto points = wholeNumber(totalPoint), presence = wholeNumber(totalPresence);
    if (!points || !presence) return stop();
    const auto user = storedUser ? storedUser() : std::nullopt;
    if (!user || !user->currentCycle || !graphQLProtocol) return stop();
    // The request may outlive the screen, so the callback holds the model weakly and drops a late
    // answer. This needs the model to be owned by a shared_ptr; otherwise the weak pointer is
    // empty and no answer is taken.
    std::weak_ptr<ZVSimulatorViewModel> weak = weak_from_this();
    graphQLProtocol->simulateOrder(*points, *presence, color, user->currentCycle->number(), [weak](Result<ZVSimulate> result) {
        auto self = weak.lock();
        if (!self) return;
        if (self->onProgressStart) self->onProgressStart(false);
        // A failure only stops the spinner: the last figures stay as they were.
        if (!result.isSuccess()) return;
        // Stored before the callback below, which reads the figures back through formattedResult.
        self->simulationResult = *result.successValue();
        if (self->showSimulationResults) self->showSimulationResults();
    });
}

// Before the first success both amounts are formatted as zero, so a caller gets text and needn't
// test for a missing result.
CurrencySimulate ZVSimulatorViewModel::formattedResult() const {
    CurrencySimulate out;
    out.earnings = money(simulationResult ? simulationResult->earnings : 0);
    out.resellerPrice = money(simulationResult ? simulationResult->resellerPrice : 0);
    return out;
}

// MARK: Screen

std::shared_ptr<ZVSimulatorViewModel> ZVSimulatorViewController::viewModel() {
    // Made on first use and then kept, so that the callbacks, the fields and the level buttons all
    // work on one model. A model already attached to the base controller is preferred to a new
    // one.
    if (!viewModel_) {
        viewModel_ = ZVViewController::viewModel<ZVSimulatorViewModel>();
        if (!viewModel_) viewModel_ = std::make_shared<ZVSimulatorViewModel>();
    }
    return viewModel_;
}

void ZVSimulatorViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    setNavigationBarShadowUnlessPaged(*this);
}

void ZVSimulatorViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(screenIdentifier);
    view()->setBackgroundColor(sdk::Color::hex("#F5F5F5"));
    setTitle(text("more.simulator"));
    // The callbacks are bound before the controls exist. They look the controls up when they fire,
    // and nothing fires them until an edit, a tap or an answer comes.
    bindViewModel();
    setupView();
}

void ZVSimulatorViewController::bindViewModel() {
    // The controller owns the model and the model owns these callbacks, so capturing the
    // controller strongly would keep both alive for good. It must itself be held by a shared_ptr
    // for shared_from_this to work.
    std::weak_ptr<ZVSimulatorViewController> weak = std::static_pointer_cast<ZVSimulatorViewController>(shared_from_this());
    auto model = viewModel();
    model->isEnableCalculate = [weak](bool on) { if (auto self = weak.lock()) self->setCalculateEnabled(on); };
    model->onProgressStart = [weak](bool on) {
        auto self = weak.lock();
        if (!self) return;
        if (on) {
            // Measured at the start of each run and not when the spinner is made, because the
            // button has no size until the first layout.
            self->spinner->setFrame(sdk::Rect(0, 0, self->calculateButton->frame().width(), self->calculateButton->frame().height()));
            self->calculateButton->addSubview(self->spinner);
            self->spinner->startAnimating();
        } else {
            self->spinner->stopAnimating();
            self->spinner->removeFromSuperview();
        }
    };
    model->showSimulationResults = [weak] {
        auto self = weak.lock();
        if (!self) return;
        const auto result = self->viewModel()->formattedResult();
        // The result card stays hidden until a first success; nothing hides it again afterwards,
        // so later answers just replace its two texts.
        self->contentViewMoney->setHidden(false);
        self->resellerLabel->setText(result.resellerPrice);
        self->earningsLabel->setText(result.earnings);
    };
}

void ZVSimulatorViewController::setupView() {
    auto root = view();
    auto label = [&](double size, bool bold, sdk::Color color = sdk::Color::hex("#333333")) {
        auto l = std::make_shared<sdk::Label>();
        l->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
        l->textColor = color;
        l->numberOfLines = 0;
        root->addSubview(l);
        return l;
    };
    titleLabel = label(16, true);
    titleLabel->setText(text("simulator-select-level.title"));
    std::weak_ptr<ZVSimulatorViewController> weak = std::static_pointer_cast<ZVSimulatorViewController>(shared_from_this());
    // The commission texts show from the third cycle of the year on.
    const auto user = loadStoredUser();
    // Decided once, while the screen is set up. Cycles 1 and 2 hide the texts, cycle 3 shows them,
    // and so does a missing user or a missing current cycle.
    const bool hideCommissions = user && user->currentCycle && user->currentCycle->cycleNumber() < 3;
    subView = std::make_shared<sdk::View>();
    subView->setBackgroundColor(sdk::Color::hex("#ffa700"));
    for (std::size_t i = 0; i < levelViews.size(); ++i) {
        auto box = sdk::Button::make();
        box->accessibilityIdentifier = "simulator.level." + std::string(kZVSimulatorLevels[i]);
        box->layer()->cornerRadius = 5;
        box->setClipsToBounds(true);
        // The level's band lies under the title.
        auto band = std::make_shared<PWXGradientView>();
        // The band covers the whole box, so it must let touches through to the button it lies in.
        band->isUserInteractionEnabled = false;
        const auto gradient = levelGradient(i);
        if (!gradient.colors.empty()) band->setBackgroundColor(gradient.colors.front().color);
        setGradient(*band, gradient);
        box->insertSubview(band, 0);
        gradientViews[i] = band;
        auto name = std::make_shared<sdk::Label>();
        name->setText(text("carreer." + std::string(kZVSimulatorLevels[i])));
        name->font = sdk::Font::boldSystemFont(15);
        name->textAlignment = sdk::TextAlignment::center;
        // The light platinum band takes a dark name.
        name->textColor = i == 3 ? sdk::Color::hex("#555555") : sdk::Color::whiteColor();
        // Over the band, and over the orange selection band when the level is chosen.
        box->addSubview(name);
        levelNames[i] = name;
        box->addAction([weak, i](sdk::Control&) { if (auto self = weak.lock()) self->touchLevel(i); },
                       sdk::ControlEvent::touchUpInside);
        root->addSubview(box);
        levelViews[i] = box;
        // Added to the root view and not to the box, since it stands below the box, which clips
        // its contents.
        auto commission = label(11, false, sdk::Color::hex("#777777"));
        commission->textAlignment = sdk::TextAlignment::center;
        commission->setText(text("simulator-commision-" + std::string(kZVSimulatorLevels[i])));
        commission->setHidden(hideCommissions);
        commissionLabels[i] = commission;
    }
    totalPointLabel = label(14, false);
    totalPointLabel->setText(text("simulator-total-points"));
    magazineValueLabel = label(14, false);
    magazineValueLabel->setText(text("simulator-magazine-value"));
    // Builds one number field and ties it to the given setter of the view model, so both inputs
    // share their look, their delegate and their path into the model.
    auto field = [&](const char* id, void (ZVSimulatorViewModel::*setter)(std::string)) {
        auto f = std::make_shared<sdk::TextField>();
        f->accessibilityIdentifier = id;
        f->keyboardType = sdk::KeyboardType::numberPad;
        f->borderStyle = sdk::TextField::BorderStyle::roundedRect;
        f->setBackgroundColor(sdk::Color::whiteColor());
        f->delegate = std::static_pointer_cast<ZVSimulatorViewController>(shared_from_this());
        // Runs after an edit is accepted; the delegate has refused unwanted characters before
        // that. The cast holds because this action is attached to a text field and nothing else.
        f->addAction([weak, setter](sdk::Control& control) {
            auto self = weak.lock();
            if (!self) return;
            auto& textField = static_cast<sdk::TextField&>(control);
            ((*self->viewModel()).*setter)(textField.text());
        }, sdk::ControlEvent::editingChanged);
        root->addSubview(f);
        return f;
    };
    totalPointTextField = field("simulator.points", &ZVSimulatorViewModel::setPoints);
    totalPresenceTextField = field("simulator.catalogueValue", &ZVSimulatorViewModel::setPresence);
    calculateButton = sdk::Button::make();
    calculateButton->accessibilityIdentifier = "simulator.calculate";
    calculateButton->setTitle(text("simulator-calculate"));
    calculateButton->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->calculateButtonPressed(); },
                               sdk::ControlEvent::touchUpInside);
    root->addSubview(calculateButton);
    spinner = std::make_shared<sdk::ActivityIndicatorView>();
    contentViewMoney = std::make_shared<sdk::View>();
    contentViewMoney->accessibilityIdentifier = "simulator.results";
    contentViewMoney->setBackgroundColor(sdk::Color::whiteColor());
    addShadow(*contentViewMoney, 8);
    root->addSubview(contentViewMoney);
    auto resultLabel = [&](const std::string& caption, const char* id) {
        auto c = std::make_shared<sdk::Label>();
        c->font = sdk::Font::systemFont(13);
        c->textColor = sdk::Color::hex("#777777");
        c->setText(caption);
        contentViewMoney->addSubview(c);
        auto v = std::make_shared<sdk::Label>();
        v->accessibilityIdentifier = id;
        v->font = sdk::Font::boldSystemFont(20);
        v->textColor = sdk::Color::hex("#F3971F");
        contentViewMoney->addSubview(v);
        return std::make_pair(c, v);
    };
    auto reseller = resultLabel(text("simulator-reseller-price"), "simulator.resellerPrice");
    auto earnings = resultLabel(text("simulator-earnings"), "simulator.earnings");
    resellerLabel = reseller.second;
    earningsLabel = earnings.second;
    reseller.first->setFrame(sdk::Rect(16, 12, 160, 18));
    resellerLabel->setFrame(sdk::Rect(16, 32, 160, 26));
    earnings.first->setFrame(sdk::Rect(180, 12, 160, 18));
    earningsLabel->setFrame(sdk::Rect(180, 32, 160, 26));
    contentViewMoney->setHidden(true);
    // Comes last because it needs the button; the model doesn't report its state until the first
    // change.
    setCalculateEnabled(false);
}

void ZVSimulatorViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // Layout may run before setupView has made the controls; the title label is the first of them,
    // so it stands for the rest.
    if (!titleLabel) return;
    const auto bounds = view()->bounds();
    const double width = bounds.width();
    double y = view()->safeAreaInsets().top + 16;
    titleLabel->setFrame(sdk::Rect(16, y, width - 32, 22));
    y += 32;
    // 48 is the two margins of 16 and the two gaps of 8. At a width of 390 a box is 114 wide, the
    // columns start at 16, 138 and 260, and the last ends at 374, 16 short of the edge.
    const double boxWidth = (width - 48) / 3;
    for (std::size_t i = 0; i < levelViews.size(); ++i) {
        const double x = 16 + (boxWidth + 8) * static_cast<double>(i % 3);
        // Three boxes to a row: index 4 falls in column 1 of row 1. A row takes 86: the box's 56,
        // a gap of 2, the commission's 20 and 8 of space.
        const double top = y + static_cast<double>(i / 3) * 86;
        levelViews[i]->setFrame(sdk::Rect(x, top, boxWidth, 56));
        gradientViews[i]->setFrame(sdk::Rect(0, 0, boxWidth, 56));
        levelNames[i]->setFrame(sdk::Rect(0, 0, boxWidth, 56));
        commissionLabels[i]->setFrame(sdk::Rect(x, top + 58, boxWidth, 20));
    }
    y += 2 * 86 + 8;
    totalPointLabel->setFrame(sdk::Rect(16, y, width - 32, 20));
    totalPointTextField->setFrame(sdk::Rect(16, y + 24, width - 32, 40));
    y += 76;
    magazineValueLabel->setFrame(sdk::Rect(16, y, width - 32, 20));
    totalPresenceTextField->setFrame(sdk::Rect(16, y + 24, width - 32, 40));
    y += 80;
    calculateButton->setFrame(sdk::Rect(16, y, width - 32, 48));
    y += 64;
    contentViewMoney->setFrame(sdk::Rect(16, y, width - 32, 72));
}

// Sets the complete look for either state, so calls may come in any order and may repeat.
void ZVSimulatorViewController::setCalculateEnabled(bool enabled) {
    calculateButton->setEnabled(enabled);
    calculateButton->layer()->cornerRadius = 8;
    calculateButton->layer()->borderWidth = 1;
    if (enabled) {
        calculateButton->setBackgroundColor(sdk::Color::hex("#F3971F"));
        calculateButton->setTitleColor(sdk::Color::whiteColor());
        calculateButton->layer()->borderColor = sdk::Color::hex("#F3971F");
        addShadow(*calculateButton, 8);
    } else {
        addShadow(*calculateButton, sdk::Color::black().withAlphaComponent(0.2), sdk::Size{1, 1}, 8.0, 0.0f);
        calculateButton->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
        calculateButton->setTitleColor(sdk::Color::hex("c2c2c2"));
        calculateButton->layer()->borderColor = sdk::Color::hex("c2c2c2");
        calculateButton->setTitle(text("simulator-calculate"));
    }
}

// An index past the end removes the border from all levels, but leaves the selection band and the
// model as they were.
void ZVSimulatorViewController::touchLevel(std::size_t index) {
    view()->endEditing(true);
    for (std::size_t i = 0; i < levelViews.size(); ++i) {
        levelViews[i]->layer()->borderWidth = i == index ? 1 : 0;
        if (i == index) levelViews[i]->layer()->borderColor = sdk::Color::hex("ffa700");
    }
    if (index < levelViews.size()) {
        // As wide as a level's band and 10 more, as high as the bronze one.
        subView->setFrame(sdk::Rect(0, 0, gradientViews[1]->frame().width() + 10, gradientViews[0]->frame().height()));
        levelViews[index]->addSubview(subView);
        // The chosen level's name stays readable over the band.
        levelViews[index]->bringSubviewToFront(levelNames[index]);
        viewModel()->selectLevel(kZVSimulatorLevels[index]);
    }
}

void ZVSimulatorViewController::calculateButtonPressed() {
    view()->endEditing(true);
    if (!viewModel()->canCalculate()) return;
    // The spinner starts before the request, because simulate may stop it at once when it has
    // nothing to send. In the other order it would go on turning.
    if (viewModel()->onProgressStart) viewModel()->onProgressStart(true);
    viewModel()->simulate();
}

bool ZVSimulatorViewController::shouldChangeCharactersIn(sdk::TextField&, sdk::Range range, const std::string& replacement) {
    return simulatorAcceptsChange(range.location, replacement);
}

void ZVSimulatorViewController::textFieldDidBeginEditing(sdk::TextField& field) {
    field.layer()->borderWidth = 1;
    field.layer()->cornerRadius = 5;
    field.layer()->borderColor = sdk::Color::hex("#F3971F");
}

// Undoes the three border settings made when editing began, so the orange frame marks the field in
// use.
void ZVSimulatorViewController::textFieldDidEndEditing(sdk::TextField& field) {
    field.layer()->borderWidth = 0;
    field.layer()->cornerRadius = 0;
    field.layer()->borderColor = std::nullopt;
}

}  // namespace Zadovov
