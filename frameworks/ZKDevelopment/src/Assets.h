// Assets.h — the named images of the framework's asset catalogue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/Image.h>

namespace ZKDevelopment {

struct ImageAsset {
    std::string_view name;
    // The image of that name in the framework's catalogue, asked for anew at each read; an empty
    // image, with the missing name written to the error output, when the catalogue lacks it.
    sdk::Image image() const;
};

namespace Asset {
inline constexpr ImageAsset confetti{"confetti"};
inline constexpr ImageAsset iconBronze{"icon-bronze"};
inline constexpr ImageAsset iconDiamante{"icon-diamante"};
inline constexpr ImageAsset iconOuro{"icon-ouro"};
inline constexpr ImageAsset iconPrata{"icon-prata"};
inline constexpr ImageAsset iconSemente{"icon-semente"};
inline constexpr ImageAsset iconZafiro{"icon-zafiro"};
inline constexpr ImageAsset logoVivozi{"logo-vivozi"};
inline constexpr ImageAsset logoZodod{"logo-zodod"};
inline constexpr ImageAsset sad{"sad"};
inline constexpr ImageAsset tutorial1br{"tutorial1br"};
inline constexpr ImageAsset tutorial1es{"tutorial1es"};
inline constexpr ImageAsset tutorial2br{"tutorial2br"};
inline constexpr ImageAsset tutorial2es{"tutorial2es"};
inline constexpr ImageAsset tutorial3br{"tutorial3br"};
inline constexpr ImageAsset tutorial3es{"tutorial3es"};
}  // namespace Asset

// Every image the catalogue holds: the constants above and the ones the views name directly.
const std::vector<std::string_view>& catalogueImageNames();

}  // namespace ZKDevelopment
