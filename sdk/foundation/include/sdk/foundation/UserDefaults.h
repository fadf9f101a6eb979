// UserDefaults.h — the key-value preferences of the application and of its application groups.
//
// Each domain (the standard one of the application, or a named suite such as the application
// group shared with the keyboard extension) is one JSON file,
// <data root>/Library/Preferences/<domain>.json, rewritten atomically on every change, so a later
// run of the process (or another process) sees it. Handles on the same domain share one store.
// The data root is resolved on every call, so tests that change ZV_DATA_ROOT get fresh stores.
// Safe for concurrent use.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk {

class UserDefaults {
public:
    // The domain of the standard preferences when the main bundle names no identifier.
    static constexpr std::string_view fallbackStandardDomain = "Zadovov";

    // The application's own preferences (domain: the main bundle's identifier).
    static UserDefaults& standard();
    // A named suite (an application group's preferences). Nothing for an empty name or for the
    // standard domain's name, as on the phone.
    static std::shared_ptr<UserDefaults> suite(std::string_view suiteName);
    // Forgets every loaded store, so the next use reads the files again (as a new process
    // would). Tests use it to simulate a restart.
    static void resetStandardForTesting();

    // Writing behind: set() keeps the change in memory (every reader of the process sees it at
    // once) and a background queue writes it onto what the file holds then, so keys another
    // process wrote meanwhile are kept; the caller never waits on the disk. flushPendingWrites()
    // and synchronize() off the main thread write at once (synchronize() on it hands the changes
    // to the background queue); the process's exit writes what is left. Off by
    // default (every change is in the file when set() returns); the running application turns
    // it on.
    static void setWritesBehind(bool behind);
    static bool writesBehind();
    // Writes every domain's changes that are on their way to its file; false when one failed.
    static bool flushPendingWrites();

    const std::string& domain() const { return domain_; }

    // The stored value, else the registered default, else nothing.
    std::optional<PropertyValue> object(std::string_view key) const;
    // Typed reads. Absent or of another kind: nothing, 0, 0.0 or false. Integers, reals and
    // Booleans read as one another; text never reads as a number.
    std::optional<std::string> string(std::string_view key) const;
    std::int64_t integer(std::string_view key) const;
    double doubleValue(std::string_view key) const;
    bool boolean(std::string_view key) const;
    std::optional<Data> data(std::string_view key) const;
    std::optional<Date> date(std::string_view key) const;
    std::optional<PropertyDictionary> dictionary(std::string_view key) const;
    std::optional<PropertyArray> array(std::string_view key) const;

    // Stores the value (nothing removes the key) and writes the domain's file (unless the file
    // already holds just that).
    void set(std::optional<PropertyValue> value, std::string_view key);
    void removeObject(std::string_view key);
    // Writes what an earlier failed write left unsaved and picks up changes made by another
    // process. False when the file cannot be written. Within a batch it waits for the batch's end
    // (and answers true).
    bool synchronize();

    // Stored values over the registered defaults.
    PropertyDictionary dictionaryRepresentation() const;
    // Defaults read when a key holds nothing; kept in memory, never written.
    void registerDefaults(const PropertyDictionary& defaults);

    class Store;
    class Batch;
    explicit UserDefaults(std::string domain);

private:
    std::shared_ptr<Store> store() const;
    std::string domain_;
};

// A batch of preference changes. While one lives on a thread, that thread's changes to any
// domain are kept in memory (every reader of the process sees them at once) and each changed
// domain's file is written once, when the outermost batch of the thread ends; batches nest. A
// write that fails then leaves the file as it was, and the changes stay unsaved until a later
// change or synchronize() writes them. Changes made on other threads are written as usual.
class UserDefaults::Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // Whether a batch lives on the calling thread.
    static bool isActive();
};

}  // namespace sdk
