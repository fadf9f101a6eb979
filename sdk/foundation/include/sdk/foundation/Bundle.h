// Bundle.h — resource folders of the application and of its modules, their strings tables and
// the application's property list.
//
// A module's bundle is the folder <bundle root>/<module name>/ (the build copies each module's
// resources/ folder there). The bundle root is env ZV_BUNDLE_ROOT, else the "bundles" folder
// beside the executable's folder (build/bin/../bundles). The main bundle is the "Zadovov" one.
//
// The property list of a bundle is its Info.json (a JSON object). For the main bundle, an
// environment variable ZV_INFO_<KEY> replaces the text of <KEY> (or adds it), so that scripts
// can point the application at a local back end: ZV_INFO_GRAPHQL_URL=http://127.0.0.1:8080/graphql.
//
// Language folders are "<language>.lproj"; a strings table is "<table>.strings" in the
// phone's text form: "key" = "value"; with /* */ and // comments.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/PropertyValue.h>

namespace sdk {

class Bundle {
public:
    static constexpr std::string_view mainBundleName = "Zadovov";
    static constexpr std::string_view infoFileName = "Info.json";
    static constexpr std::string_view infoOverridePrefix = "ZV_INFO_";
    static constexpr std::string_view defaultTable = "Localizable";

    static Bundle main();
    static Bundle forModule(std::string_view name);
    // The bundle at a folder; nothing when there is no such folder.
    static std::optional<Bundle> atPath(const std::string& path);
    static std::string bundleRoot();
    // Points the main bundle at another folder (tests); an empty path restores the default.
    static void setMainPathForTesting(const std::string& path);

    // The device's preferred languages, most preferred first ("es-CL", "es"); by default the
    // device locale's language (ZV_LOCALE), then LANGUAGE / LC_ALL / LC_MESSAGES / LANG. Settable
    // for tests; an empty list gives the device's own back.
    static std::vector<std::string> preferredLanguages();
    static void setPreferredLanguages(std::vector<std::string> languages);

    const std::string& bundlePath() const;
    std::string resourcePath() const { return bundlePath(); }
    std::optional<std::string> bundleIdentifier() const;  // "CFBundleIdentifier"

    // The file <bundle>/<directory>/<name>.<type>, or, when `localization` is given, in
    // <bundle>/<directory>/<localization>.lproj/. A type may be given with or without its dot,
    // or as part of the name. Nothing when the file (or folder) does not exist.
    std::optional<std::string> path(std::string_view forResource, std::string_view ofType = {},
                                    std::string_view inDirectory = {}, std::string_view forLocalization = {}) const;
    // Every file of that type directly in the directory, sorted.
    std::vector<std::string> paths(std::string_view forResourcesOfType, std::string_view inDirectory = {}) const;
    // The same as a file URL text ("file:///...").
    std::optional<std::string> url(std::string_view forResource, std::string_view withExtension = {},
                                   std::string_view subdirectory = {}) const;
    std::optional<Data> contents(std::string_view forResource, std::string_view ofType = {},
                                 std::string_view inDirectory = {}) const;

    // The languages this bundle has folders for ("Base" included), sorted.
    std::vector<std::string> localizations() const;
    // The bundle's languages in the order the device prefers them (the development region
    // when none matches).
    std::vector<std::string> preferredLocalizations() const;
    // The text for the key in the table of the preferred localization (or, for a bundle that
    // is itself a language folder, in its own table); when missing, `value` when not empty,
    // else the key.
    std::string localizedString(std::string_view key, std::string_view value = {}, std::string_view table = {}) const;

    PropertyDictionary infoDictionary() const;
    std::optional<PropertyValue> object(std::string_view forInfoDictionaryKey) const;

    bool operator==(const Bundle& other) const { return bundlePath() == other.bundlePath(); }

    struct Impl;
    explicit Bundle(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

private:
    std::shared_ptr<Impl> impl_;
};

}  // namespace sdk
