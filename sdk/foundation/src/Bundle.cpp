// Bundle.cpp — resource lookup, strings tables and the property list of bundles.
#include <sdk/foundation/Bundle.h>

#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/StringFormat.h>


#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>

#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace sdk {

struct Bundle::Impl {
    std::string path;
    bool isMain = false;
    std::mutex mutex;
    std::optional<PropertyDictionary> info;
    std::map<std::string, std::shared_ptr<const std::map<std::string, std::string>>> tables;  // by file path
    // The localisation folders found, with the stamp of the bundle's folder when they were
    // listed: a folder added or removed changes that stamp, and the list is made again.
    std::optional<std::pair<FileStamp, std::vector<std::string>>> localizations;

    // The property list, read once (the caller holds `mutex`).
    const PropertyDictionary& loadedInfo();
};

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Bundle::Impl>> byPath;
    std::string mainPathOverride;
    // The main bundle last made, with what its folder was made from ("root:" and the bundles'
    // root, or "override:" and the folder a test set): every text, image and setting asks for
    // the main bundle, and its folder is made again only when one of them changed.
    std::string mainMadeFrom;
    std::shared_ptr<Bundle::Impl> mainImpl;
    std::uint64_t mainGeneration = 0;  // counts the folders a test set
    std::optional<std::vector<std::string>> languages;
};

// Never destroyed: a background queue may still read a bundle's settings while the process exits.
Registry& registry() {
    static auto* r = new Registry();
    return *r;
}

std::shared_ptr<Bundle::Impl> implFor(const std::string& path, bool isMain) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    std::string key = (isMain ? "main:" : "") + path;
    auto& slot = r.byPath[key];
    if (!slot) {
        slot = std::make_shared<Bundle::Impl>();
        slot->path = path;
        slot->isMain = isMain;
    }
    return slot;
}

std::string readExecutableDir() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return exe.parent_path().string();
}

// "json", ".json" or "" — and a name that already carries its type.
std::string fileName(std::string_view name, std::string_view type) {
    std::string out(name);
    if (type.empty()) return out;
    if (type.front() == '.') type.remove_prefix(1);
    return out + "." + std::string(type);
}

// A resource name stays inside the bundle: no absolute paths, no "..".
bool safeRelative(std::string_view part) {
    if (part.empty()) return true;
    fs::path p{std::string(part)};
    if (p.is_absolute()) return false;
    for (const auto& c : p) {
        if (c == "..") return false;
    }
    return true;
}

std::map<std::string, std::string> loadTable(const std::string& path) {
    auto text = FileManager::stringContents(path);
    if (!text) return {};
    auto table = parseStringsTable(*text);
    if (!table) {
        std::fprintf(stderr, "Bundle: %s is not a valid strings table\n", path.c_str());
        return {};
    }
    return std::move(*table);
}

// The strings tables read so far, by file, with the stamp of the file each was read from: a
// language folder opened as a bundle of its own reads the same files as the bundle holding it,
// and each file is parsed once for all of them (again only when it changed).
struct SharedTables {
    std::mutex mutex;
    std::map<std::string, std::pair<FileStamp, std::shared_ptr<const std::map<std::string, std::string>>>> byPath;
};

std::shared_ptr<const std::map<std::string, std::string>> sharedTable(const std::string& path) {
    static auto* tables = new SharedTables();  // lives until exit: texts are looked up from any thread
    const FileStamp stamp = FileManager::stamp(path);
    {
        std::lock_guard lock(tables->mutex);
        if (auto it = tables->byPath.find(path); it != tables->byPath.end() && stamp.exists && it->second.first == stamp)
            return it->second.second;
    }
    auto table = std::make_shared<const std::map<std::string, std::string>>(loadTable(path));
    std::lock_guard lock(tables->mutex);
    if (stamp.exists) tables->byPath[path] = {stamp, table};
    return table;
}

std::vector<std::string> languagesFromEnvironment() {
    std::vector<std::string> out;
    auto add = [&](std::string tag) {
        auto cut = tag.find_first_of(".@");
        if (cut != std::string::npos) tag.resize(cut);
        std::replace(tag.begin(), tag.end(), '_', '-');
        if (tag.empty() || tag == "C" || tag == "POSIX") return;
        if (std::find(out.begin(), out.end(), tag) == out.end()) out.push_back(tag);
        auto dash = tag.find('-');
        if (dash != std::string::npos) {
            std::string lang = tag.substr(0, dash);
            if (std::find(out.begin(), out.end(), lang) == out.end()) out.push_back(lang);
        }
    };
    // The device's locale (ZV_LOCALE, as `Locale` reads it) names its language first: a phone set
    // to es_AR prefers "es-AR", then "es".
    if (const char* device = std::getenv("ZV_LOCALE"); device && *device) add(device);
    if (const char* language = std::getenv("LANGUAGE"); language && *language) {
        std::string list = language;
        std::size_t pos = 0;
        while (pos <= list.size()) {
            auto end = list.find(':', pos);
            if (end == std::string::npos) end = list.size();
            add(list.substr(pos, end - pos));
            pos = end + 1;
        }
    }
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = std::getenv(var); v && *v) {
            add(v);
            break;
        }
    }
    return out;
}

}  // namespace

std::string Bundle::bundleRoot() {
    if (const char* root = std::getenv("ZV_BUNDLE_ROOT"); root && *root) return root;
    // The running program stays where it was started from: its folder is read once.
    static const std::string beside = (fs::path(readExecutableDir()) / ".." / "bundles").lexically_normal().string();
    return beside;
}

Bundle Bundle::main() {
    auto& r = registry();
    std::string madeFrom;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(r.mutex);
        madeFrom = r.mainPathOverride.empty() ? "root:" + bundleRoot() : "override:" + r.mainPathOverride;
        if (r.mainImpl && r.mainMadeFrom == madeFrom) return Bundle(r.mainImpl);
        generation = r.mainGeneration;
    }
    const bool overridden = madeFrom.rfind("override:", 0) == 0;
    const std::string path = overridden ? madeFrom.substr(std::string_view("override:").size())
                                        : (fs::path(madeFrom.substr(std::string_view("root:").size())) / mainBundleName).string();
    auto impl = implFor(path, true);
    std::lock_guard lock(r.mutex);
    if (r.mainGeneration == generation) {
        r.mainMadeFrom = std::move(madeFrom);
        r.mainImpl = impl;
    }
    return Bundle(std::move(impl));
}

Bundle Bundle::forModule(std::string_view name) {
    std::string safe(name);
    if (!safeRelative(safe)) safe.assign(1, '_');
    return Bundle(implFor((fs::path(bundleRoot()) / safe).string(), false));
}

std::optional<Bundle> Bundle::atPath(const std::string& path) {
    if (path.empty() || !FileManager::isDirectory(path)) return std::nullopt;
    return Bundle(implFor(fs::path(path).lexically_normal().string(), false));
}

void Bundle::setMainPathForTesting(const std::string& path) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    r.mainPathOverride = path;
    r.mainMadeFrom.clear();
    r.mainImpl.reset();
    ++r.mainGeneration;
    // A fresh read of the property list next time.
    for (auto it = r.byPath.begin(); it != r.byPath.end();) {
        it = it->second->isMain ? r.byPath.erase(it) : std::next(it);
    }
}

std::vector<std::string> Bundle::preferredLanguages() {
    auto& r = registry();
    {
        std::lock_guard lock(r.mutex);
        if (r.languages) return *r.languages;
    }
    return languagesFromEnvironment();
}

void Bundle::setPreferredLanguages(std::vector<std::string> languages) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // An empty list gives the device's own languages back.
    if (languages.empty()) r.languages.reset();
    else r.languages = std::move(languages);
}

const std::string& Bundle::bundlePath() const { return impl_->path; }

std::optional<std::string> Bundle::bundleIdentifier() const {
    auto v = object("CFBundleIdentifier");
    return v ? v->stringValue() : std::nullopt;
}

std::optional<std::string> Bundle::path(std::string_view forResource, std::string_view ofType,
                                        std::string_view inDirectory, std::string_view forLocalization) const {
    if (forResource.empty() && ofType.empty()) return std::nullopt;
    if (!safeRelative(forResource) || !safeRelative(inDirectory) || !safeRelative(forLocalization)) return std::nullopt;
    fs::path p(impl_->path);
    if (!inDirectory.empty()) p /= std::string(inDirectory);
    if (!forLocalization.empty()) p /= std::string(forLocalization) + ".lproj";
    p /= fileName(forResource, ofType);
    std::error_code ec;
    if (!fs::exists(p, ec)) return std::nullopt;
    return p.string();
}

std::vector<std::string> Bundle::paths(std::string_view forResourcesOfType, std::string_view inDirectory) const {
    std::vector<std::string> out;
    if (!safeRelative(inDirectory)) return out;
    fs::path dir(impl_->path);
    if (!inDirectory.empty()) dir /= std::string(inDirectory);
    std::string ext(forResourcesOfType);
    if (!ext.empty() && ext.front() != '.') ext = "." + ext;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (ext.empty() || it->path().extension() == ext) out.push_back(it->path().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<std::string> Bundle::url(std::string_view forResource, std::string_view withExtension,
                                       std::string_view subdirectory) const {
    auto p = path(forResource, withExtension, subdirectory);
    if (!p) return std::nullopt;
    std::string out = "file://";
    for (unsigned char c : fs::absolute(*p).string()) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                     c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::optional<Data> Bundle::contents(std::string_view forResource, std::string_view ofType,
                                     std::string_view inDirectory) const {
    auto p = path(forResource, ofType, inDirectory);
    if (!p) return std::nullopt;
    return FileManager::contents(*p);
}

std::vector<std::string> Bundle::localizations() const {
    // Every text lookup asks for these: the folder is listed again only when it changed.
    const FileStamp folder = FileManager::stamp(impl_->path);
    {
        std::lock_guard lock(impl_->mutex);
        if (impl_->localizations && folder.exists && impl_->localizations->first == folder) return impl_->localizations->second;
    }
    std::vector<std::string> out;
    std::error_code listed;
    for (fs::directory_iterator it(impl_->path, listed), end; !listed && it != end; it.increment(listed)) {
        if (it->path().extension() == ".lproj" && it->is_directory(listed)) out.push_back(it->path().stem().string());
    }
    std::sort(out.begin(), out.end());
    std::lock_guard lock(impl_->mutex);
    if (folder.exists) impl_->localizations.emplace(folder, out);
    else impl_->localizations.reset();
    return out;
}

std::vector<std::string> Bundle::preferredLocalizations() const {
    auto available = localizations();
    std::vector<std::string> out;
    for (const auto& lang : preferredLanguages()) {
        std::string match;
        if (std::find(available.begin(), available.end(), lang) != available.end()) {
            match = lang;
        } else {
            auto dash = lang.find('-');
            std::string base = lang.substr(0, dash);
            if (std::find(available.begin(), available.end(), base) != available.end()) match = base;
        }
        if (!match.empty()) {
            out.push_back(match);
            break;
        }
    }
    if (out.empty()) {
        auto dev = object("CFBundleDevelopmentRegion");
        std::string region = dev && dev->string() ? *dev->string() : std::string();
        if (!region.empty() && std::find(available.begin(), available.end(), region) != available.end()) {
            out.push_back(region);
        } else if (std::find(available.begin(), available.end(), "Base") != available.end()) {
            out.push_back("Base");
        } else if (!available.empty()) {
            out.push_back(available.front());
        }
    }
    return out;
}

std::string Bundle::localizedString(std::string_view key, std::string_view value, std::string_view table) const {
    std::string tableFile = fileName(table.empty() ? defaultTable : table, "strings");
    fs::path file;
    if (fs::path(impl_->path).extension() == ".lproj") {
        file = fs::path(impl_->path) / tableFile;
    } else {
        auto langs = preferredLocalizations();
        file = langs.empty() ? fs::path(impl_->path) / tableFile
                             : fs::path(impl_->path) / (langs.front() + ".lproj") / tableFile;
    }
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->tables.find(file.string());
    if (it == impl_->tables.end()) {
        it = impl_->tables.emplace(file.string(), sharedTable(file.string())).first;
    }
    if (auto found = it->second->find(std::string(key)); found != it->second->end()) return found->second;
    return value.empty() ? std::string(key) : std::string(value);
}

const PropertyDictionary& Bundle::Impl::loadedInfo() {
    if (!info) {
        info.emplace();
        auto file = (fs::path(path) / infoFileName).string();
        if (auto text = FileManager::stringContents(file)) {
            auto parsed = json::parse(*text);
            std::optional<PropertyValue> value;
            if (parsed) value = json::toPropertyValue(parsed.value());
            if (value && value->dictionary()) {
                info = *value->dictionary();
            } else {
                std::fprintf(stderr, "Bundle: %s is not a JSON object; the property list is empty\n", file.c_str());
            }
        }
    }
    return *info;
}

PropertyDictionary Bundle::infoDictionary() const {
    PropertyDictionary info;
    {
        std::lock_guard lock(impl_->mutex);
        info = impl_->loadedInfo();
    }
    if (impl_->isMain) {
        for (char** env = environ; env && *env; ++env) {
            std::string_view entry(*env);
            if (entry.substr(0, infoOverridePrefix.size()) != infoOverridePrefix) continue;
            auto eq = entry.find('=');
            if (eq == std::string_view::npos || eq == infoOverridePrefix.size()) continue;
            info[std::string(entry.substr(infoOverridePrefix.size(), eq - infoOverridePrefix.size()))] =
                PropertyValue(std::string(entry.substr(eq + 1)));
        }
    }
    return info;
}

std::optional<PropertyValue> Bundle::object(std::string_view forInfoDictionaryKey) const {
    if (impl_->isMain) {
        std::string var = std::string(infoOverridePrefix) + std::string(forInfoDictionaryKey);
        if (const char* v = std::getenv(var.c_str())) return PropertyValue(std::string(v));
    }
    // The variable of the key was looked at above: the rest of the environment changes nothing
    // here, so the one value is taken from the property list without copying it.
    std::lock_guard lock(impl_->mutex);
    const auto& info = impl_->loadedInfo();
    auto it = info.find(std::string(forInfoDictionaryKey));
    if (it == info.end()) return std::nullopt;
    return it->second;
}

}  // namespace sdk
