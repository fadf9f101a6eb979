// JourneyPictures.cpp — the journey's pictures through the screen renderer.
#include "JourneyPictures.h"

#include <cstdlib>
#include <fstream>

#include <sdk/foundation/Locale.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/ui/Window.h>

namespace sdk::journey::detail {
namespace {

Result<Unit, Error> writePicture(const Window& window, const std::string& path, double scale) {
    ScreenRenderOptions render;
    render.scale = scale;
    // The keys are drawn unless the field being edited shows input views of its own in their
    // place; under an accessory shown alone, the keys are what lies below it.
    if (Keyboard::shared().isVisible()) {
        render.keyboardType = Keyboard::shared().keyboardType();
        render.returnKeyType = Keyboard::shared().returnKeyType();
        if (render.keyboardType == KeyboardType::decimalPad) render.decimalSeparator = Locale::current().decimalSeparator();
        render.keyboardFrame = window.keysFrame();
    }
    auto picture = ScreenRenderer::render(window, render);
    auto png = ImageCodec::pngData(picture);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (png) file.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
    file.close();
    if (!png || !file) {
        return Result<Unit, Error>::fail(Error{"sdk.journey", 1, "the picture could not be written to " + path, {}});
    }
    // Every text of the screen a person looks at is drawn where it stands.
    const char* unchecked = std::getenv("ZV_JOURNEY_PICTURES_UNCHECKED");
    std::vector<Rect> drawnOver;
    if (render.keyboardFrame) drawnOver.push_back(*render.keyboardFrame);
    if (auto missing = undrawnTexts(window, picture, drawnOver); !missing.empty() && !(unchecked && *unchecked)) {
        std::string message = "the picture " + path + " does not show:";
        for (const auto& m : missing) message += "\n  " + m;
        return Result<Unit, Error>::fail(Error{"sdk.journey", 2, message, {}});
    }
    return Unit{};
}

bool installTextMeasurement() { return ScreenRenderer::installTextMeasurement(); }

constexpr PictureBackend kBackend{&writePicture, &installTextMeasurement};

}  // namespace
}  // namespace sdk::journey::detail

extern "C" __attribute__((visibility("default"))) const sdk::journey::detail::PictureBackend* sdk_journey_picture_backend() {
    return &sdk::journey::detail::kBackend;
}
