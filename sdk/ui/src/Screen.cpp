// Screen.cpp — the main screen.
#include <sdk/ui/Screen.h>

namespace sdk {

Screen& Screen::main() {
    static auto* screen = new Screen();
    return *screen;
}

}  // namespace sdk
