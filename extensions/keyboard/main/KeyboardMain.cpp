// KeyboardMain.cpp — the keyboard extension's process: started by the keyboard host with a
// session, it shows its principal controller, KeyboardViewController, as the system does.
#include <sdk/keyboardhost/KeyboardExtensionMain.h>
#include <sdk/net/URLSession.h>

#include <malloc.h>

#include "KeyboardViewController.h"

// curl speaks TLS through OpenSSL here; GnuTLS is mapped only because one of curl's own
// libraries (RTMP, which this process never uses) links it. Its implicit start-up would cost
// some 0.7 MB. This is GnuTLS's own switch for an application to skip it (what its
// GNUTLS_SKIP_GLOBAL_INIT macro defines); the executable exports it so the library sees it.
extern "C" int _gnutls_global_init_skip(void) { return 1; }

int main() {
    // One heap for every thread: the keyboard's few threads allocate little, and a heap of its own
    // for each thread that decodes a picture or reads the network would cost pages of memory each.
    mallopt(M_ARENA_MAX, 1);
    // The system ends keyboards that grow large; the TLS library's error texts are not worth
    // their memory here.
    sdk::URLSession::leaveTLSErrorTextsUnloaded();
    return sdk::KeyboardExtensionMain([](std::shared_ptr<sdk::KeyboardHostContext> host) -> std::shared_ptr<sdk::ViewController> {
        return std::make_shared<RovadaKeyboardExtension::KeyboardViewController>(std::move(host));
    });
}
