// Screen.cpp — the main screen.
#include <sdk/ui/Screen.h>

namespace sdk {

Screen& Screen::main() {
    static Screen screen;
    return screen;
}

}  // namespace sdk
