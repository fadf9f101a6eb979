// BareKeyboard.cpp — the least a keyboard process does: start and read the shared preferences.
// The keyboard memory benchmark compares the keyboard with it.
#include <cstdio>
#include <cstdlib>

#include <sdk/foundation/UserDefaults.h>

int main() {
    const char* group = std::getenv("ZV_INFO_APP_GROUP_IDENTIFIER");
    auto suite = sdk::UserDefaults::suite(group && *group ? group : "group.com.zadovov.shared");
    long long code = suite ? suite->integer("zkId") : 0;
    auto country = suite ? suite->string("selectedCountry") : std::nullopt;
    std::printf("%lld %s\n", code, country ? country->c_str() : "-");
    return 0;
}
