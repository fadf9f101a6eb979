/*
 * Checks what an ErrorView shows for each kind of failure and which action its button reports. A
 * call to setup turns an error into text, button title, picture and action, using the language of
 * the current userDataProvider, and a later call replaces what the earlier one set. The tests
 * therefore choose the language first, then make the view, set it up and read its parts or tap its
 * button.
 */
#include <RovadaKeyboard/ErrorView.h>

#include <gtest/gtest.h>

#include <sdk/ui/Describe.h>

#include "KeyboardTestSupport.h"

namespace RovadaKeyboard::error_view_test {
namespace {

using RovadaCore::Language;
using test::FakeConsultant;
using test::ScopedKeyboardStore;

// Keeps the presses in order, repeats included, so a test can compare the whole sequence at once.
class RecordingDelegate final : public ErrorViewDelegate {
public:
    std::vector<ErrorAction> pressed;
    void errorViewActionPressed(ErrorAction action) override { pressed.push_back(action); }
};

// Sets the process-wide provider, so a test calls this before making the view and after opening
// its ScopedKeyboardStore.
void speak(Language language) { RovadaKeyboard::userDataProvider = std::make_shared<FakeConsultant>(1, language); }

TEST(HomeError, TextsAndTitlesInTheThreeLanguages) {
    ScopedKeyboardStore store;
    struct Case {
        HomeError::Case error;
        Language language;
        const char* text;
        const char* button;
    };
    // malaysia stands for the English texts and brazil for the Portuguese ones; colombia, peru,
    // argentina and mexico expect Spanish. Peru and Argentina share one text, which shows that the
    // choice goes by language and not by country. The strings are compared exactly, spaces beside
    // line breaks included, so a changed wording has to be changed here as well.
    const Case cases[] = {
        {HomeError::noInternet, Language::malaysia,
         "No internet connection found.\nPlease check your connection or try again.", "Try again"},
        {HomeError::noInternet, Language::brazil,
         "Nenhuma conexão com a internet encontrada.\nVerifique sua conexão ou tente novamente.", "Tentar de novo"},
        {HomeError::noInternet, Language::colombia,
         "No se encontró conexión a Internet.\nComprueba tu conexión o vuelve a intentarlo.", "Inténtalo de nuevo"},
        {HomeError::keyboardFullAccessNotProvided, Language::brazil,
         "Identificamos que você não concedeu acesso total ao Teclado Zodod.\nPara usar o Teclado Zodod você precisa "
         "conceder o acesso total nos Ajustes.",
         "Ir a Ajustes"},
        {HomeError::keyboardFullAccessNotProvided, Language::malaysia,
         "We have identified that you have not granted full access to the Zodod Keyboard. \nTo use the Zodod Keyboard "
         "you need to grant full access in the Settings.",
         "Go to Settings"},
        {HomeError::missingUserInformation, Language::peru,
         "Lo sentimos, pero no pudimos identificarlo. \nInicie sesión en App Zadovov (marque la opción \"guardar inicio de "
         "sesión \") para usar el teclado Zodod. \n Después de iniciar sesión, simplesmente toque \"actualizar \".",
         "Actualizar"},
        {HomeError::missingUserInformation, Language::argentina,
         "Lo sentimos, pero no pudimos identificarlo. \nInicie sesión en App Zadovov (marque la opción \"guardar inicio de "
         "sesión \") para usar el teclado Zodod. \n Después de iniciar sesión, simplesmente toque \"actualizar \".",
         "Actualizar"},
        {HomeError::missingUserInformation, Language::malaysia,
         "Sorry but we were unable to identify you.\nLog in to Zodod On App (check the option \"save login\") to use Zodod "
         "Keyboard.\nAfter logging in, just tap on\"update\".",
         "Update"},
        {HomeError::keyboardDisabled, Language::mexico,
         "Lo sentimos, pero no pudimos mostrar el contenido. Parece que uno de nuestros pequeños robots se perdió en su "
         "teléfono celular y no encontró el camino de regreso. Puedes volver a intentarlo más tarde ;)",
         "Actualizar"},
        {HomeError::keyboardDisabled, Language::brazil,
         "Desculpe, mas não conseguimos exibir o conteúdo. Parece que um de nossos robozinhos se perdeu no seu celular "
         "e não encontrou o caminho de volta. Mas você pode tentar novamente mais tarde ;)",
         "Atualizar"},
    };
    for (const auto& c : cases) {
        // The text names the failing row, since the checks are the same lines for every case.
        SCOPED_TRACE(c.text);
        speak(c.language);
        // A fresh view for each row keeps the text and title of the previous row from satisfying
        // this one.
        auto view = ErrorView::make();
        view->setup(HomeError(c.error));
        EXPECT_EQ(view->textLabel()->text(), c.text);
        EXPECT_EQ(view->actionButton()->currentTitle(), c.button);
    }
}

TEST(ErrorView, ShowsThePictureOnlyForNoInternetAndReportsItsAction) {
    ScopedKeyboardStore store;
    speak(Language::malaysia);
    auto view = ErrorView::make();
    // Before setup the view has no text and no picture, yet its button already carries the update
    // title in the current language.
    EXPECT_EQ(view->textLabel()->text(), "");
    EXPECT_EQ(view->actionButton()->currentTitle(), "Update");
    EXPECT_TRUE(view->imageView()->isHidden());

    auto delegate = std::make_shared<RecordingDelegate>();
    view->delegate = delegate;
    view->setup(HomeError(HomeError::noInternet));
    EXPECT_FALSE(view->imageView()->isHidden());
    EXPECT_EQ(view->imageView()->image()->assetName, "wifi.no.connection");
    // Going from noInternet to another error must hide the picture again, because the same view is
    // reused.
    view->setup(HomeError(HomeError::keyboardDisabled));
    EXPECT_TRUE(view->imageView()->isHidden());

    // This error brings the settings action, so the first recorded press is settings.
    view->setup(HomeError(HomeError::keyboardFullAccessNotProvided));
    ASSERT_TRUE(sdk::finder::tap(view->actionButton()));
    // An error that is not a HomeError shows its own localizedDescription, offers update and has
    // no picture.
    sdk::Error unreadable;
    unreadable.localizedDescription = "The data couldn't be read.";
    view->setup(unreadable);
    EXPECT_EQ(view->textLabel()->text(), "The data couldn't be read.");
    EXPECT_EQ(view->action(), ErrorAction::update);
    EXPECT_FALSE(view->imageView()->image());
    ASSERT_TRUE(sdk::finder::tap(view->actionButton()));
    // Two taps give two entries, each with the action of the latest setup before it. The
    // keyboardDisabled setup was not tapped and so leaves no entry.
    EXPECT_EQ(delegate->pressed, (std::vector<ErrorAction>{ErrorAction::settings, ErrorAction::update}));

    // The test gives up its reference to the delegate, so this press finds none and must still go
    // through without a crash.
    delegate.reset();
    EXPECT_TRUE(sdk::finder::tap(view->actionButton())) << "a press without a delegate does nothing";
}

}  // namespace
}  // namespace RovadaKeyboard::error_view_test
