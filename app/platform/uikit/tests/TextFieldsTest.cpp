// TextFieldsTest.cpp — the titled fields' layout, error line, border and password toggle, and
// the copyable label.
#include <gtest/gtest.h>

#include <VizDS/VizDS.h>
#include <sdk/system/Pasteboard.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/MenuController.h>

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/TextFields.h"
#include "ViewTestSupport.h"

namespace Zadovov::text_fields_test {
namespace {

using sdk::LayoutAttribute;

// Checks the fields through their own subviews: constraint constants are read with constantOf,
// which sees active constraints only, then properties are changed and the visible result compared.
// On DefaultTextField, error and applyBorderError are plain members that show once updateErrorText
// or updateBorderColor runs, while the JXTextField setters refresh the views themselves. Password
// mode differs too: the first field enters it on true alone, the second on any assignment. The
// copyable label is driven through its gesture recognizer and read back from the shared menu and
// pasteboard.
TEST(DefaultTextField, LayoutErrorsAndThePasswordToggle) {
    auto field = DefaultTextField::make();
    EXPECT_EQ(test::constantOf(field->titleLabel, LayoutAttribute::height), 20);
    EXPECT_EQ(test::constantOf(field->textFieldContainerView, LayoutAttribute::height), 48);
    EXPECT_EQ(test::constantOf(field->textField, LayoutAttribute::leading), 16);
    EXPECT_EQ(test::constantOf(field->messageErrorLabel, LayoutAttribute::top), 5);
    field->setTitle("Contraseña");
    EXPECT_EQ(field->titleLabel->text(), "Contraseña");
    field->error = "Requerida";
    field->updateErrorText();
    EXPECT_EQ(field->messageErrorLabel->text(), "Requerida");
    EXPECT_EQ(field->messageErrorLabel->textColor, VizDS::VizColors::alert());
    // Resetting the optional must empty the label, otherwise the previous message would stay on
    // screen.
    field->error.reset();
    field->updateErrorText();
    EXPECT_EQ(field->messageErrorLabel->text(), "");
    field->applyBorderError = true;
    field->updateBorderColor();
    EXPECT_EQ(field->textFieldContainerView->layer()->borderColor, VizDS::VizColors::alert());

    field->setObservePassword(true);
    EXPECT_TRUE(field->textField->isSecureTextEntry);
    // Password mode switches off the text field's own trailing constraint; in plain mode, checked
    // in the next test, it stays active.
    EXPECT_FALSE(field->trailingTextFieldContraint->isActive());
    EXPECT_EQ(field->observePassButton->image()->assetName, "ic-eye-closed");
    // Each tap flips three things together: hidden text goes with the closed eye and the primary
    // colour, readable text with the open eye and #333333.
    EXPECT_TRUE(field->observePassButton->tap());
    EXPECT_FALSE(field->textField->isSecureTextEntry);
    EXPECT_EQ(field->textField->textColor, colorFromHex("#333333"));
    EXPECT_EQ(field->observePassButton->image()->assetName, "ic-eye");
    field->observePassButton->tap();
    EXPECT_TRUE(field->textField->isSecureTextEntry);
    EXPECT_EQ(field->textField->textColor, VizDS::VizColors::primary());
    EXPECT_EQ(field->observePassButton->image()->assetName, "ic-eye-closed");
}

// Passing false must leave the field untouched: the text stays readable, the eye button stays out
// of the view tree and the trailing constraint stays active.
TEST(DefaultTextField, PasswordModeOnTrueAloneAndTheColoursOfTheThemeInUse) {
    auto field = DefaultTextField::make();
    field->setObservePassword(false);
    EXPECT_FALSE(field->observePassword());
    EXPECT_FALSE(field->textField->isSecureTextEntry);
    EXPECT_FALSE(field->isSecureEntry);
    EXPECT_EQ(field->observePassButton->superview(), nullptr);
    EXPECT_TRUE(field->trailingTextFieldContraint->isActive());

    // The brand theme given after the field was made is the one its colours come from.
    VizDS::DesignSystem().configure(VizDS::AvailableTheme::vivozi);
    // If both themes had the same primary colour, the checks below would pass even with colours
    // taken from the wrong theme.
    ASSERT_NE(VizDS::VizColors::primary(), VizDS::colors(VizDS::AvailableTheme::base).primary);
    field->setObservePassword(true);
    EXPECT_TRUE(field->observePassword());
    EXPECT_TRUE(field->textField->isSecureTextEntry);
    EXPECT_EQ(field->textField->textColor, VizDS::VizColors::primary());
    field->applyBorderError = true;
    field->updateBorderColor();
    EXPECT_EQ(field->textFieldContainerView->layer()->borderColor, VizDS::VizColors::alert());
    field->applyBorderError = false;
    field->updateBorderColor();
    // Without the error flag the border goes back to the low-emphasis colour, again only after
    // updateBorderColor.
    EXPECT_EQ(field->textFieldContainerView->layer()->borderColor, VizDS::VizColors::lowEmphasis());
    field->error = "Requerida";
    field->updateErrorText();
    EXPECT_EQ(field->messageErrorLabel->textColor, VizDS::VizColors::alert());
    // The theme is shared by the whole process, so it is reset here for the tests that run
    // afterwards.
    VizDS::DesignSystem::resetForTesting();
}

TEST(JXTextField, BrandColoursAndPasswordModeOnAnyAssignment) {
    auto field = JXTextField::make();
    EXPECT_EQ(field->textFieldContainerView->layer()->borderColor, colorFromHex("#333333"));
    // No separate update call follows: the setter repaints the border, in both directions.
    field->setApplyBorderError(true);
    EXPECT_EQ(field->textFieldContainerView->layer()->borderColor, colorFromHex("#ED743E"));
    field->setApplyBorderError(false);
    EXPECT_EQ(field->textFieldContainerView->layer()->borderColor, colorFromHex("#333333"));
    field->setError("Clave incorrecta");
    EXPECT_EQ(field->messageErrorLabel->text(), "Clave incorrecta");
    // Even false turns password mode on here, unlike in DefaultTextField, and puts the eye button
    // into the container.
    field->setObservePassword(false);
    EXPECT_TRUE(field->textField->isSecureTextEntry);
    EXPECT_EQ(field->observePassButton->superview(), field->textFieldContainerView);
    // Two toggles show the text and hide it again, so the field must end in its starting state,
    // with the brand colour and the closed eye.
    field->didTouchObservePassButton();
    field->didTouchObservePassButton();
    EXPECT_TRUE(field->textField->isSecureTextEntry);
    EXPECT_EQ(field->textField->textColor, colorFromHex("#F5A828"));
    EXPECT_EQ(field->observePassButton->image()->assetName, "ic-eye-closed");
}

TEST(ZVCopyableLabel, ALongPressOffersCopyAndCopyTakesTheWholeText) {
    auto label = ZVCopyableLabel::make();
    label->setText("Código 12345");
    label->setFrame({0, 0, 120, 20});
    ASSERT_EQ(label->gestureRecognizers().size(), 1u);
    // fire() runs the recognizer's action directly, so no touch or waiting time has to be
    // simulated.
    label->gestureRecognizers()[0]->fire();
    EXPECT_TRUE(sdk::MenuController::shared().isMenuVisible());
    EXPECT_EQ(sdk::MenuController::shared().targetView(), label);
    EXPECT_TRUE(label->canPerformCopy());
    // Copying does two things: it puts the label's whole text on the pasteboard and closes the
    // menu the long press opened.
    label->copy();
    EXPECT_EQ(sdk::Pasteboard::general().string(), "Código 12345");
    EXPECT_FALSE(sdk::MenuController::shared().isMenuVisible());
}

}  // namespace
}  // namespace Zadovov::text_fields_test
