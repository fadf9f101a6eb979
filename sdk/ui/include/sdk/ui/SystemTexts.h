// SystemTexts.h — the texts the platform's own controls and sheets show, in the application's language.
#pragma once

#include <string_view>

namespace sdk {

// One language's texts of the system: the back button, the share sheet's activities, the
// message composer and the bar buttons of the system's items.
struct SystemTexts {
    std::string_view language;
    std::string_view back;
    std::string_view message, mail, copy, saveImage, print;
    std::string_view newMessage, cancel, send, to, textMessage;
    std::string_view done, edit, save, add, close, search;
    // What the share sheet calls a picture it shares as a file.
    std::string_view photo;

    // The texts of the first language the application is shown in that the system speaks
    // (English when it speaks none of them).
    static const SystemTexts& current();
};

}  // namespace sdk
