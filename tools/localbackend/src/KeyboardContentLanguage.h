// KeyboardContentLanguage.h — which language's set of the keyboard's content a request of the
// keyboard is answered from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LocalBackend {

// The folders under fixtures/keyboard/ to look in, in order, for a request whose "language"
// header is `language` ("es-ar"), whose "country" header is `country` ("AR") and whose
// consultant's persona speaks `personaLanguage` ("es-AR"); any may be empty. The language tag
// comes first ("es-ar", then "es"), else the country's language, else the persona's; the
// Portuguese set, the keyboard's own default, always ends the list. A value that is no language
// tag or country code is passed over, never made into a path.
std::vector<std::string> keyboardContentFolders(std::string_view language, std::string_view country,
                                                std::string_view personaLanguage);

}  // namespace LocalBackend
