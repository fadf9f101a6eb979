// Pasteboard.h — the general pasteboard: texts, addresses, images and typed data; every write is
// recorded for tests to read.
//
// The pasteboard holds a list of items; each item holds one value per type identifier. Setting a
// text, an address, an image or data replaces every item (as the platform's setters do).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk {

class Pasteboard {
public:
    static constexpr std::string_view plainTextType = "public.utf8-plain-text";
    static constexpr std::string_view urlType = "public.url";
    static constexpr std::string_view imageType = "public.png";

    using Value = std::variant<std::string, Image, Data>;
    using Item = std::map<std::string, Value>;

    struct Write {
        int changeCount = 0;
        std::vector<Item> items;
        bool operator==(const Write&) const = default;
    };

    static Pasteboard& general();

    // The first item's text; setting nullopt empties the pasteboard.
    std::optional<std::string> string() const;
    void setString(std::optional<std::string> text);
    std::vector<std::string> strings() const;
    void setStrings(const std::vector<std::string>& texts);
    // The first item's address.
    std::optional<std::string> url() const;
    void setURL(std::optional<std::string> url);
    std::optional<Image> image() const;
    void setImage(std::optional<Image> image);
    std::vector<Image> images() const;
    void setImages(const std::vector<Image>& images);
    // Typed bytes ("com.compuserve.gif", ...), as one item.
    void setData(Data data, const std::string& pasteboardType);
    std::optional<Data> data(const std::string& pasteboardType) const;

    bool hasStrings() const;
    bool hasURLs() const;
    bool hasImages() const;

    std::vector<Item> items() const;
    void setItems(std::vector<Item> items);
    // Grows by one on every write.
    int changeCount() const;

    // --- Tests ---
    std::vector<Write> writes() const;

private:
    Pasteboard() = default;
};

}  // namespace sdk
