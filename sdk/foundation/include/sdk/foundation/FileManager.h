// FileManager.h — the application's folders under its data root and small file helpers.
//
// The data root is the folder every stored file of the process lives under: env ZV_DATA_ROOT
// when set (tests set a fresh one per test), else $XDG_DATA_HOME/zadovov, else
// ~/.local/share/zadovov. It is read anew on every call, so a change between tests is seen.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <optional>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/Result.h>

namespace sdk {

// What identifies a file's current contents: a rename over it gives a new inode, a write a new
// size or modification time. Stores compare stamps to see another process's writes.
struct FileStamp {
    bool exists = false;
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modificationTimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

class FileManager {
public:
    static constexpr std::string_view errorDomain = "NSCocoaErrorDomain";
    static constexpr long fileReadNoSuchFileError = 260;
    static constexpr long fileReadUnknownError = 256;
    static constexpr long fileWriteUnknownError = 512;
    // A write the device had no space for (the disk, or the user's quota, is full).
    static constexpr long fileWriteOutOfSpaceError = 640;

    static std::string dataRoot();

    // Standard folders of the application, created when first asked for.
    static std::string documentsDirectory();            // <root>/Documents
    static std::string cachesDirectory();               // <root>/Library/Caches
    static std::string applicationSupportDirectory();   // <root>/Library/Application Support
    static std::string preferencesDirectory();          // <root>/Library/Preferences
    static std::string temporaryDirectory();            // <root>/tmp
    // The folder shared by the application and its extensions in one application group.
    static std::string containerDirectory(std::string_view groupIdentifier);  // <root>/Shared/AppGroup/<id>

    static bool fileExists(const std::string& path);
    // The file's stamp; `exists` is false when there is no file.
    static FileStamp stamp(const std::string& path);
    static bool isDirectory(const std::string& path);
    static Result<Unit, Error> createDirectory(const std::string& path);  // with intermediate folders
    static Result<Unit, Error> removeItem(const std::string& path);       // file or folder tree
    static std::optional<Data> contents(const std::string& path);
    static std::optional<std::string> stringContents(const std::string& path);

    // Writes the bytes to a temporary file beside `path` and renames it over `path`, so a reader
    // sees the old or the new contents, never a part. `mode` is the file's permission bits.
    // Fails with fileWriteOutOfSpaceError when the device has no space left for the file (its
    // description names the file as the phone's does), with fileWriteUnknownError otherwise.
    // Written from the main thread, the new contents are in place (for every reader) when it
    // returns, and reach the disk on a background thread: flushPendingWrites() waits for that,
    // as the process's exit does.
    static Result<Unit, Error> writeAtomically(const std::string& path, std::string_view bytes,
                                               unsigned mode = 0644);
    // Waits until every file written from the main thread is on the disk.
    static void flushPendingWrites();
    // How many of them are still on their way to the disk.
    static std::size_t pendingWrites();

    // Makes the disk full, or gives its space back (tests and journeys): while it is full, every
    // write of bytes through writeAtomically fails as one on a full disk does.
    static void setDiskFull(bool full);
    static bool isDiskFull();
};

}  // namespace sdk
