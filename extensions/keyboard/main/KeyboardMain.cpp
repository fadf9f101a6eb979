// KeyboardMain.cpp — the keyboard extension's process: started by the keyboard host with a
// session, runs it and leaves the result for the host.
#include <cstdio>
#include <string>

#include <sdk/keyboardhost/KeyboardHost.h>
#include <sdk/net/URLSession.h>

#include "KeyboardViewController.h"

int main() {
    // The system ends keyboards that grow large; the TLS library's error texts are not worth
    // their memory here.
    sdk::URLSession::leaveTLSErrorTextsUnloaded();
    std::string error;
    auto host = sdk::KeyboardHostContext::fromEnvironment(error);
    if (!host) {
        std::fprintf(stderr, "zv-keyboard: %s\n", error.c_str());
        return 2;
    }
    return RovadaKeyboardExtension::runKeyboardSession(*host);
}
