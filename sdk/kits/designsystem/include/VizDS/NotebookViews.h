// NotebookViews.h — the design system's card, contained and outlined button, pill tag, icon view,
// tab strip, divider and expansion panel as the notebook's screens use them. Looks come from the
// tokens of VizDS.h; cases that other code names by position (sizes, themes, colours) are kept as
// those positions and can be read back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include <VizDS/VizDS.h>

namespace VizDS {

// A surface with optional elevation and rounded corners.
class VizCard : public sdk::View {
public:
    VizCard();
    void configure_elevation(bool elevation);
    void configure_borderRadius(bool borderRadius);
    bool hasElevation() const { return elevation_; }
    bool hasBorderRadius() const { return borderRadius_; }

private:
    bool elevation_ = false;
    bool borderRadius_ = false;
};

// A themed button. Styles by position: 0 contained, 1 outlined, 2 text. Its title keeps 16 points
// from a contained or outlined button's edges and 8 from a text button's.
class VizButtonView : public sdk::Button {
public:
    enum class Style { contained, outlined, text };
    VizButtonView(Style style, int sizeCase = 1, int themeCase = 16, int colorCase = 0);
    void configure_title(const std::string& title) { setTitle(title); }
    // The title with the button's room on either side, at the height of its size case (0 small,
    // 1 medium, 2 large: 32, 40 and 48 points).
    sdk::Size intrinsicContentSize() const override;
    Style style() const { return style_; }
    int sizeCase() const { return sizeCase_; }
    int themeCase() const { return themeCase_; }
    int colorCase() const { return colorCase_; }

private:
    Style style_;
    int sizeCase_, themeCase_, colorCase_;
};

// A small pill with a text (drawn by the pill itself). Colour cases: 0 neutral, 1 info, 2 success, 3 alert, 4 warning;
// each writes its text in a colour that stands out on its fill.
// Size cases: 0 small, 1 medium, 2 large.
class VizTag : public sdk::View {
public:
    enum class Style { defaultNeutral, defaultAlert, outlined };
    VizTag(Style style, std::optional<std::string> icon = std::nullopt, std::string text = {}, int themeCase = 16,
           int colorCase = 0, int sizeCase = 0);
    void setText(const std::string& text);
    const std::string& text() const { return label_->text(); }
    // The colour the text is written in over the pill's fill (its background colour).
    sdk::Color textColor() const { return label_->textColor; }
    void setColorCase(int colorCase);
    int colorCase() const { return colorCase_; }
    // A pair of colours of its own instead of its colour case's: the pill's fill and its text's.
    void configureColors(sdk::Color fill, sdk::Color text);
    void setSizeCase(int sizeCase);
    int sizeCase() const { return sizeCase_; }
    Style style() const { return style_; }
    int themeCase() const { return themeCase_; }
    const std::optional<std::string>& icon() const { return icon_; }
    std::string describedText() const override { return label_->text(); }
    // The text's size with the pill's padding around it (none without a text).
    sdk::Size intrinsicContentSize() const override;
    void layoutSubviews() override;
    void didMoveToSuperview() override;
    // The room between the pill's edge and its text, by size case.
    sdk::Size padding() const;

private:
    Style style_;
    std::optional<std::string> icon_;
    int themeCase_, colorCase_, sizeCase_;
    std::shared_ptr<sdk::Label> label_;
};

// One glyph of the icon font.
class IconView : public sdk::View {
public:
    IconView(double fontSize = VizSizes::standard, std::string icon = {});
    double fontSize = VizSizes::standard;
    std::string icon;  // the glyph text
    std::string describedText() const override { return icon; }
    // A glyph stands in a square as wide as its font is large; no glyph, no size.
    sdk::Size intrinsicContentSize() const override;
};

// Told which tab the user picked.
class TabDelegate {
public:
    virtual ~TabDelegate() = default;
    virtual void didChangeSelectedSegmented(int index) = 0;
};

// A strip of tabs, one selected: one button a tab with its title, the chosen one in the primary
// colour with a bar under it. In the fixed arrangement the tabs share the width; in the
// scrollable one each is as wide as its title and they line up from the leading edge. A tap on
// a tab selects it and tells the delegate.
class Tab : public sdk::View {
public:
    enum class Position { fixed, scrollable };
    static constexpr double indicatorHeight = 3;
    static constexpr double scrollableTabPadding = 16;

    explicit Tab(AvailableTheme theme = AvailableTheme::base);
    void configure(Position position);
    Position position() const { return position_; }
    std::weak_ptr<TabDelegate> delegate;
    // Appends a tab with its button; the first tab inserted is the selected one.
    void insertTab(const std::string& title);
    void selectTab(int index);
    // A user's tap on a tab: selects it and tells the delegate.
    void choose(int index);
    const std::vector<std::string>& titles() const { return titles_; }
    int selectedIndex() const { return selected_; }
    const std::vector<std::shared_ptr<sdk::Button>>& buttons() const { return buttons_; }
    const std::shared_ptr<sdk::View>& indicator() const { return indicator_; }
    AvailableTheme theme() const { return theme_; }
    // The tabs' buttons tell their own titles.
    std::string describedText() const override { return {}; }
    std::vector<std::string> describedStates() const override;
    void layoutSubviews() override;

private:
    AvailableTheme theme_;
    Position position_ = Position::fixed;
    std::vector<std::string> titles_;
    std::vector<std::shared_ptr<sdk::Button>> buttons_;
    std::shared_ptr<sdk::View> indicator_;
    int selected_ = -1;
};

// A thin line; the configuration value picks its weight.
class Divider : public sdk::View {
public:
    Divider();
    void configure(int value);
    int configuration() const { return configuration_; }

private:
    int configuration_ = 0;
};

// A panel with a tappable header that shows or hides its content. Events by position:
// 0 expanded, 1 collapsed.
class ExpansionPanel : public sdk::View {
public:
    enum class Event { expand, collapse };
    explicit ExpansionPanel(int themeCase = 16);

    void setTitle(const std::string& title);
    std::string title() const;
    void setTitleColor(sdk::Color color);
    std::optional<sdk::Color> titleColor() const { return titleColor_; }
    void setContentView(std::shared_ptr<sdk::View> view);
    const std::shared_ptr<sdk::View>& contentView() const { return content_; }
    void setColors(sdk::Color first, sdk::Color second);
    const std::vector<sdk::Color>& colors() const { return colors_; }
    void setHandler(Event event, std::function<void()> handler);
    int themeCase() const { return themeCase_; }

    bool isExpanded() const { return expanded_; }
    // What a tap on the header does: toggles and reports the event.
    void toggle();
    const std::shared_ptr<sdk::Button>& headerButton() const { return header_; }
    // The arrow at the header's trailing end: down while folded, up while open.
    const std::shared_ptr<IconView>& arrowView() const { return arrow_; }
    void layoutSubviews() override;
    // The header's height: the row a finger taps to open or fold the panel.
    static constexpr double headerHeight = 56;

private:
    void installHeader();
    void updateArrow();
    // The panel ends under its header while folded, under its content while open.
    void updateBottom();
    int themeCase_;
    std::shared_ptr<sdk::Constraint> foldedBottom_, openBottom_;
    std::shared_ptr<sdk::Button> header_;
    std::shared_ptr<IconView> arrow_;
    std::shared_ptr<sdk::View> content_;
    std::optional<sdk::Color> titleColor_;
    std::vector<sdk::Color> colors_;
    std::function<void()> onExpand_, onCollapse_;
    bool expanded_ = false;
};

}  // namespace VizDS
