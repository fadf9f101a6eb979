// Components.h — the design system's views and controls over the sdk view tree: icon view,
// buttons, tag, radio buttons and checkbox, divider, list cell, home tile, navigation drawer,
// the standard dialog and the app-bar helpers. They keep the values they are given so that
// headless tests can read what a user would see.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>

#include <VizDS/Feedback.h>
#include <VizDS/VizDS.h>

namespace VizDS::ui {

// Draws one icon glyph (none draws nothing) in its tint colour.
class IconView : public sdk::View {
public:
    IconView(double fontSize, std::optional<std::string> icon);
    double fontSize() const { return fontSize_; }
    const std::optional<std::string>& icon() const { return icon_; }
    void setIcon(std::optional<std::string> icon) { icon_ = std::move(icon); }
    std::vector<std::string> describedStates() const override;
    // A glyph is as wide and as tall as its font size.
    sdk::Size intrinsicContentSize() const override { return {fontSize_, fontSize_}; }

private:
    double fontSize_;
    std::optional<std::string> icon_;
};

// The design system's text button; "contained" is the primary style.
class VizButton : public sdk::Button {
public:
    using Style = VizDS::VizButton::Style;
    using Height = VizDS::VizButton::Height;
    static constexpr Style contained = Style::primary;

    VizButton(Style style, Height size, AvailableTheme theme = AvailableTheme::onPrimary, int color = 0);
    void configure(const std::string& title) { setTitle(title); }
    Style style() const { return style_; }
    Height size() const { return size_; }
    AvailableTheme theme() const { return theme_; }
    // An icon of the icon set (its glyph) beside the title: at position 0 before it, against the
    // leading edge, at position 1 after it, against the trailing edge. It is drawn in the
    // title's colour and takes no touch, so that the whole button takes the tap. None removes it.
    static constexpr double iconSize = 18;
    void configureIcon(std::optional<std::string> glyph, int position = 0);
    const std::shared_ptr<IconView>& iconView() const { return iconView_; }
    int iconPosition() const { return iconPosition_; }
    // As wide as its title (and its icon) and as high as its height step.
    sdk::Size intrinsicContentSize() const override {
        sdk::Size s = sdk::Button::intrinsicContentSize();
        const double icon = iconView_ ? iconSize + VizSpacing::tiny : 0;
        return {s.width + 2 * VizSpacing::small + icon, VizDS::VizButton::height(size_)};
    }
    void layoutSubviews() override;

private:
    Style style_;
    Height size_;
    AvailableTheme theme_;
    std::shared_ptr<IconView> iconView_;
    int iconPosition_ = 0;
};

// A round button showing one glyph.
class VizIconButton : public sdk::Button {
public:
    using Style = VizDS::VizIconButton::Style;
    VizIconButton(Style style, int sizeStep);
    void configure(const std::string& icon) { icon_ = icon; }
    // What a tap runs (touch-up-inside); a new action replaces the last.
    void configure(std::function<void()> action) { action_ = std::move(action); }
    // A badge over the button's corner; a new one replaces the last.
    void configureBadge(std::shared_ptr<sdk::View> badge);
    const std::shared_ptr<sdk::View>& badge() const { return badge_; }
    const std::string& icon() const { return icon_; }
    Style style() const { return style_; }
    int sizeStep() const { return sizeStep_; }
    bool hasAction() const { return static_cast<bool>(action_); }
    // The colour the glyph is drawn in instead of its style's, where the button stands on a
    // surface of another colour (the app bar's content colour); none: the style's own.
    void configureContentColor(std::optional<Color> color) { contentColor_ = color; }
    const std::optional<Color>& contentColor() const { return contentColor_; }
    // The fill drawn behind the glyph instead of its style's; none clears it, so that only the
    // view's own background colour shows.
    void configureBackground(std::optional<Color> background) { background_ = std::move(background); }
    // The fill behind the glyph: the configured one, else the style's.
    std::optional<Color> glyphBackground() const;
    enum class State { enabled, disabled };
    // A disabled button draws its glyph faded and takes no tap.
    void configureState(State state);
    State state() const { return isEnabled() ? State::enabled : State::disabled; }
    // A square of its size step's side, whatever it shows.
    sdk::Size intrinsicContentSize() const override;
    // Keeps the badge on the corner of the button's laid-out bounds; a button with a background
    // colour of its own is drawn round.
    void layoutSubviews() override;

private:
    void placeBadge();

    Style style_;
    int sizeStep_;
    std::optional<Color> contentColor_;
    std::optional<std::optional<Color>> background_;
    std::string icon_;
    std::function<void()> action_;
    std::shared_ptr<sdk::View> badge_;
};

// A small coloured label ("new").
class VizTag : public sdk::View {
public:
    explicit VizTag(AvailableTheme theme = AvailableTheme::onPrimary);
    // Views that hold subviews or gestures are made through make(), which builds them once
    // the view is owned.
    static std::shared_ptr<VizTag> make(AvailableTheme theme = AvailableTheme::onPrimary);
    void configure(int color) { color_ = color; }
    // A pair of colours of its own instead of the theme's: the pill's fill and its text's.
    void configure(sdk::Color background, sdk::Color text);
    void configureText(const std::string& text);
    const std::string& text() const;
    sdk::Color textColor() const;
    int color() const { return color_; }
    std::string describedText() const override { return text(); }
    // A pill around its text: the text with its padding.
    sdk::Size intrinsicContentSize() const override;
    void layoutSubviews() override;
    static constexpr double horizontalPadding = 8, verticalPadding = 2;

private:
    std::shared_ptr<sdk::Label> label_;
    int color_ = 0;
};

// The design system's text field: a themed field with an optional trailing icon button.
class VizTextField : public sdk::TextField, public RecordedSettings {
public:
    explicit VizTextField(AvailableTheme theme = AvailableTheme::onPrimary);
    AvailableTheme theme() const { return theme_; }
    // The button shown at the field's trailing end, always, centred on its height.
    void configureTrailingButton(std::shared_ptr<sdk::Button> button);
    const std::shared_ptr<sdk::Button>& trailingButton() const { return trailing_; }
    static constexpr double trailingInset = 8;
    void layoutSubviews() override;

private:
    AvailableTheme theme_;
    std::shared_ptr<sdk::Button> trailing_;
};

// The design system's form field: its title over a themed input and, under the input, the
// message of its feedback state (neutral shows none; success and error their message in their
// colour, the error also around the input). What is typed goes to `textField()`, whose
// delegate the screen sets.
class TextField : public sdk::View, public RecordedSettings {
public:
    enum class FeedbackState { neutral, success, error };
    enum class InputType { text, numeric };
    static constexpr double titleHeight = 18, inputHeight = 48, messageHeight = 16, gap = 4;

    explicit TextField(AvailableTheme theme = AvailableTheme::onPrimary);
    static std::shared_ptr<TextField> make(AvailableTheme theme = AvailableTheme::onPrimary);
    // The field's standard size: as high as its title, input and message.
    void configureSize();
    void configure(InputType type);
    void configureTitle(const std::string& title);
    void configureState(FeedbackState state, const std::string& message = {});
    // An "OK" over the keys (after a flexible space, in the done style) ends the field's editing.
    void addDoneButton();
    FeedbackState state() const { return state_; }
    const std::shared_ptr<VizTextField>& textField() const { return input_; }
    const std::shared_ptr<sdk::Label>& titleLabel() const { return title_; }
    const std::shared_ptr<sdk::Label>& messageLabel() const { return message_; }
    const std::string& text() const { return input_->text(); }
    void setText(std::string text) { input_->setText(std::move(text)); }
    // Editing the field is editing its input.
    bool becomeFirstResponder() override { return input_->becomeFirstResponder(); }
    bool resignFirstResponder() override { return input_->resignFirstResponder(); }
    sdk::Size intrinsicContentSize() const override;
    void layoutSubviews() override;

private:
    void placeSubviews();
    std::shared_ptr<VizTextField> input_;
    std::shared_ptr<sdk::Label> title_, message_;
    FeedbackState state_ = FeedbackState::neutral;
    bool placed_ = false;
};

// The design system's select: a text field that shows the chosen option, with the arrow that
// opens the list of options on its trailing end; its label stands in the field while nothing is
// chosen. A select that takes no touch (user interaction off) is read-only: it only shows.
class VizSelect : public sdk::View, public RecordedSettings {
public:
    static constexpr std::string_view arrowIcon = "outlined-navigation-arrowctrlcompactbottom";
    static constexpr double arrowInset = 12;
    VizSelect(std::shared_ptr<VizTextField> textField, AvailableTheme theme = AvailableTheme::onPrimary);
    // Views that hold subviews are made through make(), which builds them once the view is owned.
    static std::shared_ptr<VizSelect> make(std::shared_ptr<VizTextField> textField, AvailableTheme theme = AvailableTheme::onPrimary);
    void configureLabel(const std::string& label);
    void configureOptions(std::vector<std::string> options);
    const std::string& label() const { return label_; }
    const std::vector<std::string>& options() const { return options_; }
    const std::shared_ptr<VizTextField>& textField() const { return textField_; }
    const std::shared_ptr<IconView>& arrow() const { return arrow_; }
    AvailableTheme theme() const { return theme_; }
    // As high as its field.
    sdk::Size intrinsicContentSize() const override;
    void layoutSubviews() override;

private:
    AvailableTheme theme_;
    std::shared_ptr<VizTextField> textField_;
    std::shared_ptr<IconView> arrow_;
    std::string label_;
    std::vector<std::string> options_;
};

// The text part of a radio button or checkbox.
class VizSelectionControl : public sdk::View {
public:
    std::string text;
    std::string describedText() const override { return text; }
};

// One option of a group; choosing it clears the others of its group.
class VizRadioButton : public sdk::Control {
public:
    using Handler = std::function<void(const std::shared_ptr<VizRadioButton>& button, bool selected)>;
    explicit VizRadioButton(AvailableTheme theme = AvailableTheme::onPrimary);
    void configure(const std::string& text);
    void configureAddToGroup(const std::vector<std::shared_ptr<VizRadioButton>>& group);
    Handler selectionHandler;
    std::shared_ptr<VizSelectionControl> radioButton = std::make_shared<VizSelectionControl>();
    // A user's tap: selects this one, clears the rest of the group, runs the handler.
    bool choose();
    std::string describedText() const override { return radioButton->text; }
    void setSelected(bool selected) override;
    void setEnabled(bool enabled) override;
    // With a text: a 20-point ring at the leading edge, its dot when chosen, the text 12 points
    // after it.
    sdk::Size intrinsicContentSize() const override;
    void layoutSubviews() override;
    const std::shared_ptr<sdk::View>& ring() const { return ring_; }
    const std::shared_ptr<sdk::View>& dot() const { return dot_; }
    const std::shared_ptr<sdk::Label>& label() const { return label_; }

private:
    void paint();
    std::vector<std::weak_ptr<VizRadioButton>> group_;
    std::shared_ptr<sdk::View> ring_;
    std::shared_ptr<sdk::View> dot_;
    std::shared_ptr<sdk::Label> label_;
};

class VizCheckbox : public sdk::Control {
public:
    using Handler = std::function<void(bool checked)>;
    explicit VizCheckbox(AvailableTheme theme = AvailableTheme::onPrimary);
    void configure(const std::string& text);
    const std::string& text() const { return text_; }
    Handler selectionHandler;
    // A user's tap: flips the state and runs the handler with the new one.
    bool toggle();
    std::string describedText() const override { return text_; }
    void setSelected(bool selected) override;
    void setEnabled(bool enabled) override;
    // With a text: a 20-point box at the leading edge, filled with its tick when ticked, the text
    // 12 points after it.
    sdk::Size intrinsicContentSize() const override;
    void layoutSubviews() override;
    const std::shared_ptr<sdk::View>& box() const { return box_; }
    const std::shared_ptr<sdk::Label>& tick() const { return tick_; }
    const std::shared_ptr<sdk::Label>& label() const { return label_; }

private:
    void paint();
    std::string text_;
    std::shared_ptr<sdk::View> box_;
    std::shared_ptr<sdk::Label> tick_;
    std::shared_ptr<sdk::Label> label_;
};

// A hairline: one point high, in the low-emphasis colour, as wide as it is placed.
class Divider : public sdk::View {
public:
    static constexpr double thickness = 1;
    Divider();
    sdk::Size intrinsicContentSize() const override { return {noIntrinsicMetric, thickness}; }
};

// The list row of the design system.
class VizListItemCell : public sdk::TableViewCell {
public:
    using sdk::TableViewCell::TableViewCell;
};

// The home tile: icon in a circle, title, optional badge, tap action.
class VizShortcut : public sdk::View {
public:
    // The tile's height and its disc; the title under the disc takes two lines, shrinking a word
    // too wide for the tile down to the smallest share of its size.
    static constexpr double tileHeight = 104;
    static constexpr double discSide = 56;
    static constexpr double glyphSize = 28;
    static constexpr double titleSize = 12;
    static constexpr double minimumTitleScale = 0.75;

    VizShortcut(int style, int color, AvailableTheme theme = AvailableTheme::onPrimary);
    static std::shared_ptr<VizShortcut> make(int style, int color, AvailableTheme theme = AvailableTheme::onPrimary);

    // A look chosen by name after the tile is made (a chip's): the whole tile filled in the
    // colour (contained) or ringed in it on the surface (outlined), the disc left clear. Colour
    // variant 0 is the theme's primary, any other the neutral grey.
    enum class Style { contained, outlined };
    static constexpr double styledCornerRadius = 12;
    void configureStyle(Style style);
    void configureColor(int color);
    void configureState(int state) { state_ = state; }
    std::optional<Style> style() const { return style_; }
    int color() const { return color_; }
    int state() const { return state_; }
    AvailableTheme theme() const { return theme_; }
    // A disabled tile keeps its look whatever its row does to the others.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    void configureText(const std::string& text);
    // The icon set's glyph; without one the disc shows the title's first letter.
    void configureIcon(const std::string& icon);
    void configureBadgeValue(unsigned value);
    void setAction(std::function<void()> action) { action_ = std::move(action); }
    const std::string& text() const { return text_; }
    const std::string& icon() const { return icon_; }
    std::optional<unsigned> badgeValue() const { return badge_; }
    std::string describedText() const override { return text_; }
    sdk::Size intrinsicContentSize() const override { return {-1, tileHeight}; }
    void layoutSubviews() override;

    const std::shared_ptr<sdk::View>& disc() const { return disc_; }
    // The glyph's view, or the label with the title's first letter.
    std::shared_ptr<sdk::View> iconView() const;
    const std::shared_ptr<sdk::Label>& titleLabel() const { return title_; }
    const std::shared_ptr<sdk::Label>& badgeLabel() const { return badgeLabel_; }

private:
    void build();
    void applyStyle();
    std::optional<Style> style_;
    int color_ = 0;
    int state_ = 0;
    AvailableTheme theme_ = AvailableTheme::onPrimary;
    bool enabled_ = true;
    std::string text_;
    std::string icon_;
    std::optional<unsigned> badge_;
    std::function<void()> action_;
    std::shared_ptr<sdk::View> disc_;
    std::shared_ptr<IconView> glyph_;
    std::shared_ptr<sdk::Label> letter_;
    std::shared_ptr<sdk::Label> title_;
    std::shared_ptr<sdk::Label> badgeLabel_;
};

// A row of the navigation drawer.
class NavigationDrawerItemCell : public sdk::TableViewCell {
public:
    using sdk::TableViewCell::TableViewCell;
    std::string title;
    std::string icon;
    std::optional<std::string> tagText;
    bool isDisabled = false;
    void prepareForReuse() override;
    std::string describedText() const override { return title; }
    std::vector<std::string> describedStates() const override;
};

struct DrawerIndex {
    int item = 0;
    int subitem = 0;
};

class NavigationDrawerDelegate {
public:
    virtual ~NavigationDrawerDelegate() = default;
    virtual int numberOfItems() = 0;
    virtual int numberOfSubitems(int item) = 0;
    virtual void didSelectItem(int index) = 0;
    virtual void didSelectSubitem(DrawerIndex index) = 0;
    virtual void configureItem(NavigationDrawerItemCell& cell, int index) = 0;
    virtual void configureSubitem(NavigationDrawerItemCell& cell, DrawerIndex index) = 0;
};

// A list of entries and their sub-entries over a table view.
class NavigationDrawer : public sdk::View {
public:
    NavigationDrawer(std::shared_ptr<sdk::TableView> tableView, std::shared_ptr<sdk::View> headerView,
                     std::shared_ptr<sdk::View> footerView);
    static std::shared_ptr<NavigationDrawer> make(std::shared_ptr<sdk::TableView> tableView,
                                                  std::shared_ptr<sdk::View> headerView = nullptr,
                                                  std::shared_ptr<sdk::View> footerView = nullptr);
    ~NavigationDrawer() override;
    void setDelegate(const std::shared_ptr<NavigationDrawerDelegate>& delegate);
    void reloadData();
    const std::shared_ptr<sdk::TableView>& tableView() const { return table_; }

private:
    struct Source;
    std::shared_ptr<sdk::TableView> table_;
    std::shared_ptr<Source> source_;
};

// The standard dialog: a title, a body, a primary button and an optional secondary one, over a
// dimmed backdrop. A button's action runs with the dialog still shown; the dialog never takes
// itself down, the presenter does. A dialog that is not dismissable is modal in presentation.
class VizDialogController : public sdk::ViewController {
public:
    struct ButtonConfiguration {
        std::string title;
        AvailableTheme theme = AvailableTheme::onPrimary;
        std::function<void()> action;
    };
    struct Configuration {
        std::string title;
        std::string body;
        bool isDismissable = true;
        std::optional<ButtonConfiguration> primary;
        std::optional<ButtonConfiguration> secondary;
        // A view shown under the body (a progress bar), when one is given.
        std::shared_ptr<sdk::View> customBody;
        std::function<void()> dismissActionHandler;
        bool divider = false;
    };

    // Collects the dialog's parts step by step; build() makes a new dialog each time.
    class Builder {
    public:
        Builder& configureTitle(std::string title);
        Builder& configureBody(std::string body);
        Builder& configureIsDismissable(bool isDismissable);
        Builder& configurePrimaryButtonTitle(std::string title, AvailableTheme theme, std::function<void()> action);
        Builder& configureSecondaryButtonTitle(std::string title, AvailableTheme theme, std::function<void()> action);
        Builder& configureCustomBody(std::shared_ptr<sdk::View> view);
        // What a dismissal (a tap on the backdrop) runs, and whether a line parts the buttons.
        Builder& configureDismissActionHandler(std::function<void()> handler);
        Builder& configureDivider(bool divider);
        std::shared_ptr<VizDialogController> build() const;
        // The steps taken so far, in order ("configure(title:)", "configure(divider:true)").
        const std::vector<std::string>& settings() const { return settings_; }

    private:
        Configuration configuration_;
        std::vector<std::string> settings_;
    };

    explicit VizDialogController(Configuration configuration);
    // A body and one primary button.
    VizDialogController(std::string body, std::string buttonTitle, std::function<void()> action);
    static Builder standardStyleBuilder() { return Builder(); }
    static std::shared_ptr<VizDialogController> standardStyleBuilder(std::string body, std::string buttonTitle,
                                                                     std::function<void()> action);

    // The dialog's title is the controller's title().
    const std::string& body() const { return configuration_.body; }
    bool isDismissable() const { return configuration_.isDismissable; }
    const std::shared_ptr<sdk::View>& customBody() const { return configuration_.customBody; }
    bool hasDivider() const { return configuration_.divider; }
    bool hasDismissActionHandler() const { return static_cast<bool>(configuration_.dismissActionHandler); }
    const std::string& primaryButtonTitle() const;
    const std::string& secondaryButtonTitle() const;
    const std::string& buttonTitle() const { return primaryButtonTitle(); }
    std::optional<AvailableTheme> primaryButtonTheme() const;
    std::optional<AvailableTheme> secondaryButtonTheme() const;
    // A user's tap on a button; false when the dialog has no such button.
    bool tapPrimary();
    bool tapSecondary();

    // A card centred on the dimmed backdrop: the title, the body, then the buttons stacked.
    void loadView() override;
    std::shared_ptr<sdk::View> cardView() const { return card_; }

private:
    Configuration configuration_;
    std::shared_ptr<sdk::View> card_;
};

// A bar button drawn from an icon glyph, with a badge.
class IconBarButtonItem : public sdk::BarButtonItem {
public:
    IconBarButtonItem(std::string icon, std::function<void()> action);
    const std::string& icon() const { return icon_; }
    void setBadgeValue(int value) { badge_ = value; }
    std::optional<int> badgeValue() const { return badge_; }

private:
    std::string icon_;
    std::optional<int> badge_;
};

// The app bar's content: a text or an image.
struct AppBarContentType {
    enum class Kind { text, image };
    Kind kind = Kind::text;
    std::string text;
    std::string imageName;
    static AppBarContentType ofText(std::string t) { return {Kind::text, std::move(t), {}}; }
    static AppBarContentType ofImage(std::string name) { return {Kind::image, {}, std::move(name)}; }
    bool operator==(const AppBarContentType&) const = default;
};

// The company logo used as a bar's title.
inline constexpr std::string_view horizontalLogoImage = "VizLogoHorizontal";
// The company logo standing over a form.
inline constexpr std::string_view verticalLogoImage = "logo_vertical";

// What an app bar was configured with; kept per navigation controller.
struct AppBarConfiguration {
    AppBarColor color = AppBarColor::primary;
    AppBarContentType content;
    bool elevated = false;
    bool operator==(const AppBarConfiguration&) const = default;
};
void configureAppBar(sdk::NavigationController& navigation, AppBarColor color, const AppBarContentType& content);
void configureAppBarElevation(sdk::NavigationController& navigation, bool elevation);
std::optional<AppBarConfiguration> appBarConfiguration(const sdk::NavigationController& navigation);
// A screen's bar content: a text title, or an image view as its title view.
void configureAppBarContent(sdk::ViewController& screen, const AppBarContentType& content);
void configureButtons(sdk::ViewController& screen, std::vector<std::shared_ptr<sdk::BarButtonItem>> buttons);
// A screen's own views on the left or right of its app bar. On a bar configured with
// configureAppBar they read in the bar's colours, whichever is set first: the icon buttons drawn
// without a background of their own in the bar's tint, the texts in its title colour.
void configureAppBarActionLeft(sdk::ViewController& screen, std::shared_ptr<sdk::View> view);
void configureAppBarActionRight(sdk::ViewController& screen, std::shared_ptr<sdk::View> view);

}  // namespace VizDS::ui
