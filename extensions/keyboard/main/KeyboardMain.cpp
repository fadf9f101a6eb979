// KeyboardMain.cpp — the keyboard extension's process: started by the keyboard host with a
// session, runs it and leaves the result for the host.
#include <cstdio>
#include <string>

#include <sdk/keyboardhost/KeyboardHost.h>

#include "KeyboardViewController.h"

int main() {
    std::string error;
    auto host = sdk::KeyboardHostContext::fromEnvironment(error);
    if (!host) {
        std::fprintf(stderr, "zv-keyboard: %s\n", error.c_str());
        return 2;
    }
    return RovadaKeyboardExtension::runKeyboardSession(*host);
}
