// BareKeyboard.cpp — the least a keyboard process does: start and read the shared preferences.
// The keyboard memory benchmark compares the keyboard with it.
#include <cstdio>
#include <cstdlib>

#include <fstream>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/keyboardhost/KeyboardHost.h>

int main() {
    // The application group the bundle names, as the keyboard reads it.
    auto group = sdk::Bundle::main().object("APP_GROUP_IDENTIFIER");
    auto suite = group && group->string() ? sdk::UserDefaults::suite(*group->string()) : nullptr;
    long long code = suite ? suite->integer("zkId") : 0;
    auto country = suite ? suite->string("selectedCountry") : std::nullopt;
    std::printf("%lld %s\n", code, country ? country->c_str() : "-");
    // Its own peak, as the keyboard reports its own.
    if (const char* result = std::getenv("ZV_BARE_RESULT")) std::ofstream(result) << sdk::processPeakResidentKilobytes();
    return 0;
}
