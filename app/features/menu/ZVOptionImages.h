// ZVOptionImages.h — the pictures of the menu options' images ("ic-order", "ic-cycle"...): each
// drawn as a symbol of the machine's DejaVu Sans face in the tint of the view that shows it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zadovov {

// The symbol (UTF-8) that stands for an option image; nothing for a name that is no option's.
std::optional<std::string> optionImageSymbol(std::string_view imageName);

// Lets the screen drawing find the option images by name (once; later calls do nothing).
void registerOptionImages();

}  // namespace Zadovov
