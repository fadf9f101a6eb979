// JourneyPictures.cpp — the journey's pictures through the screen renderer.
#include "JourneyPictures.h"

#include <sdk/media/ScreenRenderer.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/Window.h>

namespace sdk::journey::detail {
namespace {

Result<Unit, Error> writePicture(const Window& window, const std::string& path, double scale) {
    ScreenRenderOptions render;
    render.scale = scale;
    if (Keyboard::shared().isVisible()) render.keyboardFrame = Keyboard::shared().frame();
    return ScreenRenderer::writePNG(window, path, render);
}

constexpr PictureBackend kBackend{&writePicture};

}  // namespace
}  // namespace sdk::journey::detail

extern "C" __attribute__((visibility("default"))) const sdk::journey::detail::PictureBackend* sdk_journey_picture_backend() {
    return &sdk::journey::detail::kBackend;
}
