// ImageView.cpp — the image view and image headers.
#include <sdk/ui/ImageView.h>

#include <array>
#include <atomic>
#include <mutex>
#include <set>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/ImageData.h>
#include <sdk/media/ImageDecoder.h>

namespace sdk {

namespace image {

namespace {
std::uint32_t be32(const std::vector<std::uint8_t>& d, std::size_t i) {
    return (std::uint32_t{d[i]} << 24) | (std::uint32_t{d[i + 1]} << 16) | (std::uint32_t{d[i + 2]} << 8) | d[i + 3];
}
std::uint32_t be16(const std::vector<std::uint8_t>& d, std::size_t i) { return (std::uint32_t{d[i]} << 8) | d[i + 1]; }
std::uint32_t le16(const std::vector<std::uint8_t>& d, std::size_t i) { return (std::uint32_t{d[i + 1]} << 8) | d[i]; }
}  // namespace

namespace {
// The image files of the application's bundle and the bundles beside it, listed once per main
// bundle: a name is then looked up without a file-system call, in the order of the roots (the
// main bundle first), their folders and the scales.
struct BundledImages {
    std::vector<std::filesystem::path> roots;
    std::vector<std::array<std::set<std::string>, 3>> files;  // per root and folder: the PNG names
    std::map<std::string, std::optional<Size>> sizes;
};

constexpr std::array<const char*, 3> kImageFolders{"Assets", "", "Images"};

// The names of the entries of `folder` (none when it cannot be read) that are folders (or, with
// `files`, regular files), read from the directory itself: a launch lists every bundle's images
// once, a few hundred entries, and paths made for each one cost more than the listing.
std::vector<std::string> entriesOf(const std::string& folder, bool files) {
    std::vector<std::string> out;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return out;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..") continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN || type == DT_LNK) {
            // What the entry is (or, for a link, what it leads to) from the file itself.
            struct stat st {};
            const std::string path = folder + "/" + std::string(name);
            if (::stat(path.c_str(), &st) != 0) continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == (files ? DT_REG : DT_DIR)) out.emplace_back(name);
    }
    ::closedir(dir);
    return out;
}

BundledImages indexBundles(const std::filesystem::path& main) {
    namespace fs = std::filesystem;
    BundledImages index;
    index.roots.push_back(main);
    const fs::path parent = main.parent_path();
    std::vector<std::string> beside = entriesOf(parent.string(), false);
    // The listing's own order, as the folder gave it.
    for (const auto& name : beside) {
        fs::path root = parent / name;
        if (root != main) index.roots.push_back(std::move(root));
    }
    for (const auto& root : index.roots) {
        auto& folders = index.files.emplace_back();
        for (std::size_t f = 0; f < kImageFolders.size(); ++f) {
            const std::string folder = kImageFolders[f][0] ? (root / kImageFolders[f]).string() : root.string();
            for (auto& name : entriesOf(folder, true)) {
                if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) folders[f].insert(std::move(name));
            }
        }
    }
    return index;
}
}  // namespace

// The point size of a named image of the application's bundles (or the frameworks' bundles
// beside it): its PNG's header read once, at the scale its file name gives (name@3x.png).
std::optional<Size> bundledSize(const std::string& name) {
    if (name.empty()) return std::nullopt;
    namespace fs = std::filesystem;
    // Kept per main bundle: a process (a test) that changes its main bundle reads the new one.
    // Screens are laid out on the main queue and may be drawn beside it: one lock keeps both.
    static std::mutex mutex;
    static auto* byMain = new std::map<std::string, BundledImages>();  // drawn from while the process ends
    const fs::path main = Bundle::main().bundlePath();
    std::lock_guard lock(mutex);
    auto at = byMain->find(main.string());
    if (at == byMain->end()) at = byMain->emplace(main.string(), indexBundles(main)).first;
    BundledImages& index = at->second;
    auto it = index.sizes.find(name);
    if (it != index.sizes.end()) return it->second;
    std::optional<Size> found;
    for (std::size_t r = 0; r < index.roots.size() && !found; ++r) {
        for (std::size_t f = 0; f < kImageFolders.size() && !found; ++f) {
            for (const char* suffix : {"", "@3x", "@2x"}) {
                const std::string file = name + suffix + ".png";
                if (found || !index.files[r][f].count(file)) continue;
                std::ifstream in(index.roots[r] / kImageFolders[f] / file, std::ios::binary);
                std::vector<std::uint8_t> head(24);
                in.read(reinterpret_cast<char*>(head.data()), 24);
                if (in.gcount() < 24) continue;
                double scale = suffix[0] ? suffix[1] - '0' : 1;
                if (auto i = headerImage(head, scale)) found = i->size();
            }
        }
    }
    return index.sizes[name] = found;
}

std::optional<Image> decode(const std::vector<std::uint8_t>& data, double scale) {
    if (!ImageDecoder::format(data)) return std::nullopt;
    auto decoded = ImageDecoder::decode(data);
    if (!decoded || decoded->rgba.empty() || decoded->pixelWidth <= 0 || decoded->pixelHeight <= 0) return std::nullopt;
    decoded->scale = scale > 0 ? scale : 1;
    decoded->assetName = "data:" + std::to_string(decoded->pixelWidth) + "x" + std::to_string(decoded->pixelHeight);
    return decoded;
}

std::optional<Image> fromData(const std::vector<std::uint8_t>& data, double scale) {
    if (auto decoded = decode(data, scale)) return decoded;
    return headerImage(data, scale);
}

std::optional<Image> headerImage(const std::vector<std::uint8_t>& d, double scale) {
    int w = 0, h = 0;
    static const std::uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (d.size() >= 24 && std::equal(std::begin(png), std::end(png), d.begin()) && d[12] == 'I' && d[13] == 'H' &&
        d[14] == 'D' && d[15] == 'R') {
        w = static_cast<int>(be32(d, 16));
        h = static_cast<int>(be32(d, 20));
    } else if (d.size() >= 10 && d[0] == 'G' && d[1] == 'I' && d[2] == 'F') {
        w = static_cast<int>(le16(d, 6));
        h = static_cast<int>(le16(d, 8));
    } else if (d.size() >= 4 && d[0] == 0xFF && d[1] == 0xD8) {
        // Walk the JPEG segments to the first start-of-frame.
        std::size_t i = 2;
        while (i + 9 < d.size()) {
            if (d[i] != 0xFF) return std::nullopt;
            std::uint8_t marker = d[i + 1];
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                i += 2;
                continue;
            }
            std::uint32_t len = be16(d, i + 2);
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                h = static_cast<int>(be16(d, i + 5));
                w = static_cast<int>(be16(d, i + 7));
                break;
            }
            if (len < 2) return std::nullopt;
            i += 2 + len;
        }
    } else if (d.size() >= 30 && d[0] == 'R' && d[1] == 'I' && d[2] == 'F' && d[3] == 'F' && d[8] == 'W' &&
               d[9] == 'E' && d[10] == 'B' && d[11] == 'P') {
        if (d[12] == 'V' && d[13] == 'P' && d[14] == '8' && d[15] == 'X') {
            w = 1 + static_cast<int>(d[24] | (d[25] << 8) | (d[26] << 16));
            h = 1 + static_cast<int>(d[27] | (d[28] << 8) | (d[29] << 16));
        } else if (d[15] == ' ') {
            w = static_cast<int>(le16(d, 26) & 0x3FFF);
            h = static_cast<int>(le16(d, 28) & 0x3FFF);
        } else if (d[15] == 'L' && d.size() >= 25) {
            std::uint32_t bits = d[21] | (d[22] << 8) | (d[23] << 16) | (static_cast<std::uint32_t>(d[24]) << 24);
            w = static_cast<int>((bits & 0x3FFF) + 1);
            h = static_cast<int>(((bits >> 14) & 0x3FFF) + 1);
        }
    }
    if (w <= 0 || h <= 0) return std::nullopt;
    Image img;
    img.assetName = "data:" + std::to_string(w) + "x" + std::to_string(h);
    img.pixelWidth = w;
    img.pixelHeight = h;
    img.scale = scale > 0 ? scale : 1;
    return img;
}

}  // namespace image

ImageView::ImageView() { isUserInteractionEnabled = false; }

ImageView::ImageView(std::optional<Image> image) : ImageView() {
    setImage(std::move(image));
    if (image_) setFrame(Rect{Point{}, image_->size()});
}

void ImageView::setImage(std::optional<Image> image) {
    image_ = std::move(image);
    invalidateIntrinsicContentSize();
}

bool ImageView::setImageData(const std::vector<std::uint8_t>& data) {
    auto header = image::headerImage(data);
    if (!header) {
        setImage(std::nullopt);
        return false;
    }
    std::weak_ptr<View> weak = weak_from_this();
    if (weak.expired()) {
        // A view no one holds cannot be reached later: it decodes now.
        setImage(image::fromData(data));
        return true;
    }
    // The view waits for these bytes' pixels under a token of its own, as it waits for a URL's:
    // a later image, bytes or URL given to it leaves the late pixels unused.
    static std::atomic<std::uint64_t> tokens{0};
    const std::string token = "data:#" + std::to_string(++tokens);
    imageURL = token;
    setImage(header);
    DispatchQueue::global().async([weak, data, token, header = std::move(*header)] {
        auto decoded = image::decode(data);
        if (!decoded) return;
        DispatchQueue::main().async([weak, token, header, decoded = std::move(decoded)]() mutable {
            auto view = std::static_pointer_cast<ImageView>(weak.lock());
            if (view && view->imageURL == token && view->image() == header) view->setImage(std::move(decoded));
        });
    });
    return true;
}

Size ImageView::intrinsicContentSize() const {
    if (!image_) return Size{noIntrinsicMetric, noIntrinsicMetric};
    if (image_->rgba.empty()) {
        // A named asset: its size from the bundle's file, when there is one.
        if (auto size = image::bundledSize(image_->assetName)) return *size;
        return Size{noIntrinsicMetric, noIntrinsicMetric};
    }
    return image_->size();
}

std::string ImageView::describedText() const {
    if (!accessibilityLabel.empty()) return accessibilityLabel;
    return image_ ? image_->assetName : std::string{};
}

}  // namespace sdk
