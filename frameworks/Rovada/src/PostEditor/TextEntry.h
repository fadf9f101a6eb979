// TextEntry.h — the editors' text entry panel: a text view over the dimmed canvas with cancel,
// done and a bold/light switch, and a bar of colour swatches over the keyboard.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/View.h>

#include "SmallViews.h"

namespace Rovada {

class CurrentEditViewDelegate {
public:
    virtual ~CurrentEditViewDelegate() = default;
    virtual void didTapInCancelButton() = 0;
    // `weight` 2 is bold, 0 light.
    virtual void didTapInDoneButton(const std::string& text, int weight, const sdk::Color& color) = 0;
};

class ColorPickerInputAcessoryView final : public sdk::View, public SelectableColorViewDelegate {
public:
    std::function<void(const sdk::Color&)> onSelectColor;
    const std::vector<sdk::Color>& colors() const { return colors_; }
    const std::vector<std::shared_ptr<SelectableColorView>>& colorsView() const { return swatches_; }
    void setupColors(const std::vector<std::string>& colorsHexs);
    void didSelect(const sdk::Color& color) override;

private:
    std::vector<sdk::Color> colors_;
    std::vector<std::shared_ptr<SelectableColorView>> swatches_;
};

class CurrentEditView final : public sdk::View {
public:
    static std::shared_ptr<CurrentEditView> make();

    std::weak_ptr<CurrentEditViewDelegate> delegate;
    int textWeight = 2;
    bool isEditingAgain = false;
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
    void setFontColorsHex(const std::vector<std::string>& colors) { colorPicker->setupColors(colors); }
    sdk::Color textColor = sdk::Color::whiteColor();
};

}  // namespace Rovada
