// TextEntry.h — the editors' text entry panel: a text view over the dimmed canvas with cancel,
// done and a bold/light switch, and a bar of colour swatches over the keyboard.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/View.h>

#include <RovadaCore/CodeView.h>

#include "SmallViews.h"

namespace Rovada {

class CurrentEditViewDelegate {
public:
    virtual ~CurrentEditViewDelegate() = default;
    virtual void didTapInCancelButton() = 0;
    // `weight` 2 is bold, 0 light; `size` is the text view's size at that moment.
    virtual void didTapInDoneButton(const std::string& text, sdk::Size size, int weight, const sdk::Color& color) = 0;
};

class ColorPickerInputAcessoryViewDelegate {
public:
    virtual ~ColorPickerInputAcessoryViewDelegate() = default;
    virtual void didSelectColor(const sdk::Color& color) = 0;
};

// The swatches in a centred row, 30 by 30 each, 10 points apart, 15 points clear of the bar's
// bottom.
class ColorPickerInputAcessoryView final : public sdk::View,
                                           public RovadaCore::CodeView,
                                           public SelectableColorViewDelegate {
public:
    static constexpr double height = 45;
    static constexpr double swatchSide = 30;
    ColorPickerInputAcessoryView();

    std::weak_ptr<ColorPickerInputAcessoryViewDelegate> delegate;
    std::shared_ptr<sdk::StackView> colorsStackView = std::make_shared<sdk::StackView>();
    const std::vector<sdk::Color>& colors() const { return colors_; }
    const std::vector<std::shared_ptr<SelectableColorView>>& colorsView() const { return swatches_; }
    void setupColors(const std::vector<std::string>& colorsHexs);
    // Rings every swatch of the colour, and no other.
    void markSelected(const sdk::Color& color);
    void didSelect(const sdk::Color& color) override;

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;
    void layoutSubviews() override;

private:
    std::vector<sdk::Color> colors_;
    std::vector<std::shared_ptr<SelectableColorView>> swatches_;
    std::vector<std::shared_ptr<sdk::Constraint>> constraints_;
};

// Covers the editor's canvas, dimmed; the host adds it, pins it to its surface's edges and then
// adds the buttons and the text view to it (buildViewHierarchy does the same).
class CurrentEditView final : public sdk::View,
                              public RovadaCore::CodeView,
                              public sdk::TextViewDelegate,
                              public ColorPickerInputAcessoryViewDelegate {
public:
    static constexpr double buttonSide = 32;
    // Built hidden, with its three buttons; the text view and the colour bar are built on first use.
    static std::shared_ptr<CurrentEditView> make();

    std::vector<std::string> fontColorsHex;
    int textWeight = 2;
    bool isEditingAgain = false;
    std::weak_ptr<CurrentEditViewDelegate> delegate;
    std::string currentText;
    int currentTextWeight = 2;
    sdk::Color currentColor = sdk::Color::clear();
    std::shared_ptr<sdk::TextView> textView;
    std::shared_ptr<sdk::Button> cancelButton, doneButton, fontButton;
    std::shared_ptr<ColorPickerInputAcessoryView> colorPicker;

    void didButtonAddText(const std::string& text, int weight, const sdk::Color& color);
    void didTapInDoneButton();
    void didTapInCancelButton();
    void didTapInFontButton();
    // The font button names the current weight in the framework's language.
    void changeTextWeight();
    void setFontColorsHex(const std::vector<std::string>& colors);

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    void textViewDidBeginEditing(sdk::TextView& view) override;
    void didSelectColor(const sdk::Color& color) override;
    // The parts where the constraints put them, the top measured from the safe area the panel
    // has where it stands now.
    void layoutSubviews() override;
};

}  // namespace Rovada
