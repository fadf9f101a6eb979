// Keychain.cpp — the sealed item file, its key and the item operations.
#include <sdk/data/Keychain.h>

#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/UTF8.h>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace sdk {
namespace {

// These five bytes open every store file and are also fed to the cipher as authenticated data.
// open() rejects a file that starts differently, so changing any of them makes existing stores
// read as unreadable.
constexpr unsigned char kMagic[] = {'Z', 'V', 'K', 'C', 1};
// seal() and open() both cut the file by these sizes: 5 magic bytes, a 12-byte nonce, the
// ciphertext, then a 16-byte tag. An empty list is the 2-byte text "[]", and GCM keeps the length,
// so the smallest store written takes 5 + 12 + 2 + 16 = 35 bytes.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kKeySize = 32;
using Key = std::array<unsigned char, kKeySize>;

// Cleansing has to come before clear(), which sets the size to zero and leaves the old bytes in
// the buffer. OPENSSL_cleanse is used because a plain memset before a release may be optimised
// away.
void wipe(std::string& s) {
    if (!s.empty()) OPENSSL_cleanse(s.data(), s.size());
    s.clear();
}
void wipe(Data& d) {
    if (!d.empty()) OPENSSL_cleanse(d.data(), d.size());
    d.clear();
}

struct Item {
    std::string service;
    std::string account;
    std::string group;
    Data secret;
};

// An empty access group in the query matches items of every group, but an item with an empty group
// is not matched by a query that names one. A set() without a group therefore replaces the entries
// of that service and account in all groups with a single one.
bool matches(const Item& item, const KeychainQuery& q) {
    return item.service == q.service && item.account == q.account && (q.accessGroup.empty() || item.group == q.accessGroup);
}

// Accepts exactly 64 digits of either case, two per byte with the high half first: "1f" gives 1 *
// 16 + 15 = 31. A wrong length or any other character yields nullopt rather than a partial key.
std::optional<Key> keyFromHex(std::string_view hex) {
    if (hex.size() != kKeySize * 2) return std::nullopt;
    Key key{};
    for (std::size_t i = 0; i < kKeySize; ++i) {
        auto nibble = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        int hi = nibble(hex[2 * i]), lo = nibble(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        key[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return key;
}

}  // namespace

// Holds the decrypted items of one folder in memory and keeps them in step with the sealed file.
// The operations follow one path: lock, ensureKey(), refresh(), work on items_, then either
// write() or, inside a batch, deferWrite(). Each public operation takes mutex_, which is not
// recursive, so the private helpers rely on it being held and must not call a public one.
class Keychain::Store {
public:
    Store(std::string folder, std::string hexKey) : folder_(std::move(folder)), hexKey_(std::move(hexKey)) {}
    ~Store() {
        for (auto& item : items_) wipe(item.secret);
        if (key_) OPENSSL_cleanse(key_->data(), key_->size());
    }

    // With onlyAdd an existing match is refused; otherwise all matches are dropped and one new
    // item is appended. Success inside a batch means only that the change is in memory, since the
    // file is written when the batch ends.
    KeychainStatus set(const KeychainQuery& q, const Data& secret, bool onlyAdd) {
        // Either name may be empty, but not both.
        if (q.service.empty() && q.account.empty()) return KeychainStatus::param;
        // The item file is JSON text: names that are not UTF-8 could not be written back.
        if (!utf8::isValid(q.service) || !utf8::isValid(q.account) || !utf8::isValid(q.accessGroup))
            return KeychainStatus::param;
        std::lock_guard lock(mutex_);
        if (!ensureKey()) return KeychainStatus::notAvailable;
        refresh();
        // A full copy taken before anything is erased, because the loop wipes the replaced secrets
        // in place and a failed write has to bring them back.
        auto old = items_;
        bool existed = false;
        for (auto it = items_.begin(); it != items_.end();) {
            if (matches(*it, q)) {
                existed = true;
                // Leaves before any item is touched, so a refused add needs no rollback.
                if (onlyAdd) break;
                wipe(it->secret);
                it = items_.erase(it);
            } else {
                ++it;
            }
        }
        if (onlyAdd && existed) return KeychainStatus::duplicateItem;
        items_.push_back(Item{q.service, q.account, q.accessGroup, secret});
        if (deferWrite()) {
            for (auto& item : old) wipe(item.secret);
            return KeychainStatus::success;
        }
        if (!write()) {
            items_ = std::move(old);  // a failed write leaves the earlier item in place
            return KeychainStatus::ioError;
        }
        for (auto& item : old) wipe(item.secret);
        return KeychainStatus::success;
    }

    // Returns the first match in list order, which matters when the query names no group and
    // several groups hold the same service and account. A key that cannot be obtained gives
    // nullopt, just like a missing item.
    std::optional<Data> read(const KeychainQuery& q) {
        std::lock_guard lock(mutex_);
        // Nothing was ever stored (no file, nothing kept in memory): nothing to read, and no
        // key is made for it (the first write makes it).
        std::error_code ec;
        if (!key_ && items_.empty() && !fs::exists(storePath(), ec)) return std::nullopt;
        if (!ensureKey()) return std::nullopt;
        refresh();
        for (const auto& item : items_) {
            if (matches(item, q)) return item.secret;
        }
        return std::nullopt;
    }

    // With a query, removes what matches it; with a null query, removes the items of the service,
    // or every item when the service is empty.
    KeychainStatus remove(const KeychainQuery* q, std::string_view service) {
        std::lock_guard lock(mutex_);
        // Nothing was ever stored: nothing to remove, and no key is made for it.
        std::error_code ec;
        if (!key_ && items_.empty() && !fs::exists(storePath(), ec)) return KeychainStatus::itemNotFound;
        if (!ensureKey()) return KeychainStatus::notAvailable;
        refresh();
        std::vector<Item> kept, removed;
        // The loop moves each item out of items_, so every way out below has to assign or refill
        // the list.
        for (auto& item : items_) {
            bool hit = q ? matches(item, *q) : (service.empty() || item.service == service);
            (hit ? removed : kept).push_back(std::move(item));
        }
        if (removed.empty()) {
            items_ = std::move(kept);
            return KeychainStatus::itemNotFound;
        }
        items_ = std::move(kept);
        if (deferWrite()) {
            for (auto& item : removed) wipe(item.secret);
            return KeychainStatus::success;
        }
        if (!write()) {
            // Puts the removed items back at the end, so the order can change: if removing A from
            // A, B, C fails to write, the list becomes B, C, A.
            for (auto& item : removed) items_.push_back(std::move(item));
            return KeychainStatus::ioError;
        }
        for (auto& item : removed) wipe(item.secret);
        return KeychainStatus::success;
    }

    // Writes the changes a batch kept in memory (the end of the batch).
    void flush() {
        std::lock_guard lock(mutex_);
        // Another thread's change outside a batch may already have written the whole list,
        // including the pending changes, and cleared the flag. A store whose operation failed or
        // changed nothing also ends here.
        if (!dirty_) return;
        // After a failed write the flag stays set, so refresh() keeps the unsaved items instead of
        // reloading the older file over them.
        if (write()) dirty_ = false;
    }

    // Makes the installation's key when nothing is stored yet (no store file), so the first
    // write finds it; a store already there is left to preload().
    void prepareKey() {
        std::lock_guard lock(mutex_);
        std::error_code ec;
        if (key_ || fs::exists(storePath(), ec)) return;
        (void)ensureKey();
    }

    void preload() {
        std::lock_guard lock(mutex_);
        std::error_code ec;
        if (!fs::exists(storePath(), ec)) return;
        const char* env = std::getenv(std::string(keyEnvironmentVariable).c_str());
        // A store file without a configured key or a key file must not reach ensureKey(): that
        // would make a new random key, which cannot open the existing store.
        if (!key_ && hexKey_.empty() && !(env && *env) && !fs::exists(keyPath(), ec)) return;
        if (!ensureKey()) return;
        // Decrypts now, so a later read finds the stamp unchanged and is served from memory.
        refresh();
    }

private:
    std::string storePath() const { return (fs::path(folder_) / storeFileName).string(); }
    std::string keyPath() const { return (fs::path(folder_) / keyFileName).string(); }

    // Only the latest message is remembered: problems A, A, B, A print as A, B, A.
    void report(const std::string& what) {
        if (reported_ == what) return;  // once per distinct problem
        reported_ = what;
        std::fprintf(stderr, "Keychain: %s\n", what.c_str());
    }

    bool ensureFolder() {
        std::error_code ec;
        fs::create_directories(folder_, ec);
        // create_directories also returns false for a folder that already exists, so the outcome
        // is judged by whether a directory is there now.
        if (!fs::is_directory(folder_, ec)) return false;
        ::chmod(folder_.c_str(), 0700);
        return true;
    }

    // Sources are tried in order: the key already held, the explicit setting, the environment
    // variable, then the key file, which is created when missing. A setting that is present but
    // malformed fails here and does not fall back to the key file.
    bool ensureKey() {
        if (key_) return true;
        std::string hex = hexKey_;
        if (hex.empty()) {
            // A variable that is set but empty counts as not set.
            if (const char* env = std::getenv(std::string(keyEnvironmentVariable).c_str()); env && *env) hex = env;
        }
        if (!hex.empty()) {
            key_ = keyFromHex(hex);
            wipe(hex);
            if (!key_) report("the key setting is not 64 hexadecimal digits; the store is not available");
            return key_.has_value();
        }
        if (!ensureFolder()) {
            report("cannot create " + folder_);
            return false;
        }
        std::string path = keyPath();
        // O_EXCL makes creation succeed only when no file is there, so an existing key is never
        // overwritten; that case returns EEXIST and is read further down. The mode keeps the file
        // private from the moment it exists.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            Key key{};
            bool ok = RAND_bytes(key.data(), static_cast<int>(key.size())) == 1 &&
                      ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
            ::close(fd);
            // A half-written key file has to go, or the next call would find it, see the wrong
            // size and report the key as unusable.
            if (!ok) {
                ::unlink(path.c_str());
                OPENSSL_cleanse(key.data(), key.size());
                report("cannot create the key file " + path);
                return false;
            }
            key_ = key;
            // key_ holds its own copy of the array, so the one on the stack is cleared separately.
            OPENSSL_cleanse(key.data(), key.size());
            return true;
        }
        if (errno != EEXIST) {
            report("cannot create the key file " + path + ": " + std::strerror(errno));
            return false;
        }
        // An existing installation key.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        struct stat st {};
        // Only a regular file of exactly 32 bytes is taken as a key. O_NOFOLLOW makes the open
        // itself fail when the path is a symbolic link.
        if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != static_cast<off_t>(kKeySize)) {
            if (fd >= 0) ::close(fd);
            report("the key file " + path + " is unusable; the store is not available");
            return false;
        }
        // The mask picks the group and other bits: mode 0644 gives 044 and is tightened, while
        // 0600 gives 0. The key is still used afterwards.
        if ((st.st_mode & 077) != 0) {
            report("the key file " + path + " was readable by others; restricting it to its owner");
            ::fchmod(fd, 0600);
        }
        Key key{};
        bool ok = ::read(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
        ::close(fd);
        if (!ok) {
            report("cannot read the key file " + path);
            return false;
        }
        key_ = key;
        OPENSSL_cleanse(key.data(), key.size());
        return true;
    }

    // Within a batch of the calling thread the change stays in memory and the store is written
    // once, when the batch ends.
    bool deferWrite();

    // Reloads the items when the file changed since this store last read or wrote it (changes
    // a batch has not written yet are kept).
    void refresh() {
        // Reloading here would throw away the changes that are only in memory.
        if (dirty_) return;
        std::string path = storePath();
        FileStamp now = FileManager::stamp(path);
        if (loaded_ && now == stamp_) return;
        // Loaded state and stamp are recorded before the file is read, so a store that fails to
        // open is not decrypted again on each call, only once its stamp changes.
        loaded_ = true;
        stamp_ = now;
        unreadable_ = false;
        for (auto& item : items_) wipe(item.secret);
        items_.clear();
        // A missing file is an ordinary empty store, not an unreadable one, so the next write has
        // nothing to set aside.
        if (!now.exists) return;
        auto sealed = FileManager::contents(path);
        std::string plain;
        if (!sealed || !open(*sealed, plain)) {
            unreadable_ = true;
            report("the store " + path + " cannot be opened (wrong key or damaged file); it reads as empty");
            return;
        }
        auto parsed = json::parse(plain);
        wipe(plain);
        if (!parsed || !parsed.value().is_array()) {
            unreadable_ = true;
            report("the store " + path + " holds no item list; it reads as empty");
            return;
        }
        for (const auto& e : parsed.value()) {
            if (!e.is_object()) continue;
            // A name field that is missing or not text becomes an empty string, whereas an entry
            // without a decodable secret is skipped altogether.
            auto text = [&](const char* k) { auto it = e.find(k); return it != e.end() && it->is_string() ? it->get<std::string>() : std::string(); };
            auto value = e.find("v");
            if (value == e.end() || !value->is_string()) continue;
            // This copy holds the secret as base64 text, hence the wipe right after decoding; the
            // text in the tree is cleared once the loop is done.
            std::string encoded = value->get<std::string>();
            auto secret = json::base64Decode(encoded);
            wipe(encoded);
            if (!secret) continue;
            items_.push_back(Item{text("s"), text("a"), text("g"), std::move(*secret)});
        }
        // The parsed tree held the secrets' text; clear it before it is freed.
        for (auto& e : parsed.value()) {
            if (auto it = e.find("v"); e.is_object() && it != e.end() && it->is_string()) wipe(it->get_ref<std::string&>());
        }
    }

    // Seals the whole of items_ each time, so one call saves every pending change of the store. On
    // failure stamp_ and dirty_ keep their values, and the callers decide what to do with items_.
    bool write() {
        if (!ensureFolder()) return false;
        std::string path = storePath();
        if (unreadable_) {
            // Keep what could not be opened: the right key may still open it.
            std::string aside = path + ".unreadable-" + std::to_string(std::time(nullptr));
            std::error_code ec;
            // Renaming frees the usual path for the new file, which then holds only what is in
            // items_, a list that was emptied when the old file failed to open.
            fs::rename(path, aside, ec);
            if (!ec) report("kept the unreadable store as " + aside);
            unreadable_ = false;
        }
        json::Json list = json::Json::array();
        for (const auto& item : items_) {
            list.push_back({{"s", item.service}, {"a", item.account}, {"g", item.group}, {"v", json::base64Encode(item.secret)}});
        }
        // The replace handler substitutes invalid UTF-8, where the default one would throw in the
        // middle of a write.
        std::string plain = list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        // The tree's base64 copies can be cleared only after dump() has read them; the dumped text
        // is wiped once sealed.
        for (auto& e : list) wipe(e["v"].get_ref<std::string&>());
        std::string sealed;
        bool ok = seal(plain, sealed);
        wipe(plain);
        if (!ok) {
            report("cannot encrypt the store");
            return false;
        }
        auto written = FileManager::writeAtomically(path, sealed, 0600);
        if (!written) {
            report(written.error().localizedDescription);
            return false;
        }
        // Takes the stamp of the file just written, so the next refresh() does not mistake this
        // store's own write for an outside change and reload it.
        stamp_ = FileManager::stamp(path);
        loaded_ = true;
        dirty_ = false;
        return true;
    }

    // Encrypts with AES-256-GCM and puts magic, nonce, ciphertext and tag into `out`, which is
    // left untouched on failure. Needs key_ to be set.
    bool seal(const std::string& plain, std::string& out) {
        unsigned char nonce[kNonceSize];
        // A new nonce for every write: GCM loses its protection when a nonce is used twice with
        // the same key.
        if (RAND_bytes(nonce, sizeof nonce) != 1) return false;
        std::vector<unsigned char> cipher(plain.size() + kTagSize);
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        int len = 0, total = 0;
        // The order matters: the nonce length is set before the key and nonce are given, and the
        // magic goes in, with a null output, before the text. Data passed that way is covered by
        // the tag but not encrypted.
        bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
                  EVP_EncryptInit_ex(ctx, nullptr, nullptr, key_->data(), nonce) == 1 &&
                  EVP_EncryptUpdate(ctx, nullptr, &len, kMagic, sizeof kMagic) == 1 &&
                  EVP_EncryptUpdate(ctx, cipher.data(), &len, reinterpret_cast<const unsigned char*>(plain.data()),
                                    static_cast<int>(plain.size())) == 1;
        total = len;
        ok = ok && EVP_EncryptFinal_ex(ctx, cipher.data() + total, &len) == 1;
        total += ok ? len : 0;
        unsigned char tag[kTagSize];
        // The tag exists only after EncryptFinal has run.
        ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagSize, tag) == 1;
        EVP_CIPHER_CTX_free(ctx);
        if (!ok) return false;
        out.assign(reinterpret_cast<const char*>(kMagic), sizeof kMagic);
        out.append(reinterpret_cast<const char*>(nonce), kNonceSize);
        out.append(reinterpret_cast<const char*>(cipher.data()), static_cast<std::size_t>(total));
        out.append(reinterpret_cast<const char*>(tag), kTagSize);
        return true;
    }

    // Reverses seal(). A wrong key, a changed byte or a cut file all end in false, with `plain`
    // unchanged.
    bool open(const Data& sealed, std::string& plain) {
        // The fixed parts take 5 + 12 + 16 = 33 bytes. Without this check the unsigned subtraction
        // for cipherSize would wrap round on a shorter file.
        if (sealed.size() < sizeof kMagic + kNonceSize + kTagSize) return false;
        if (std::memcmp(sealed.data(), kMagic, sizeof kMagic) != 0) return false;
        const unsigned char* nonce = sealed.data() + sizeof kMagic;
        const unsigned char* cipher = nonce + kNonceSize;
        std::size_t cipherSize = sealed.size() - sizeof kMagic - kNonceSize - kTagSize;
        unsigned char tag[kTagSize];
        std::memcpy(tag, cipher + cipherSize, kTagSize);
        std::vector<unsigned char> out(cipherSize + kTagSize);
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        int len = 0, total = 0;
        bool ok = ctx && EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
                  EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
                  EVP_DecryptInit_ex(ctx, nullptr, nullptr, key_->data(), nonce) == 1 &&
                  EVP_DecryptUpdate(ctx, nullptr, &len, kMagic, sizeof kMagic) == 1 &&
                  EVP_DecryptUpdate(ctx, out.data(), &len, cipher, static_cast<int>(cipherSize)) == 1;
        total = len;
        // The expected tag has to be set before DecryptFinal, which is the step that compares it.
        // Until that succeeds the bytes in `out` are unverified, so `plain` is assigned only
        // afterwards.
        ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1 &&
             EVP_DecryptFinal_ex(ctx, out.data() + total, &len) == 1;
        total += ok ? len : 0;
        EVP_CIPHER_CTX_free(ctx);
        if (ok) plain.assign(reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(total));
        // Runs on failure too, since the buffer may already hold decrypted bytes.
        OPENSSL_cleanse(out.data(), out.size());
        return ok;
    }

    std::mutex mutex_;
    std::string folder_;
    std::string hexKey_;
    // Once set it is kept until the store is destroyed, so a later change to the key file or the
    // environment has no effect on this object.
    std::optional<Key> key_;
    std::vector<Item> items_;
    // The file's state when it was last loaded or written; it means something only while loaded_
    // is true.
    FileStamp stamp_;
    bool loaded_ = false;
    // Set when a file is there but could not be decrypted or parsed; tells write() to move it
    // aside rather than replace it.
    bool unreadable_ = false;
    // True while items_ holds changes the file lacks; it blocks refresh() and is cleared by a
    // successful write().
    bool dirty_ = false;
    std::string reported_;
};

namespace {

// The calling thread's batch: how deeply batches nest, and the stores changed meanwhile.
struct KeychainBatchState {
    int depth = 0;
    // Shared ownership keeps a changed store alive until its flush, even if its Keychain is
    // released during the batch.
    std::vector<std::shared_ptr<Keychain::Store>> changed;
};
// One per thread, so a batch delays only the changes of the thread that opened it.
thread_local KeychainBatchState tKeychainBatch;

}  // namespace

// Defined here because it needs the batch state declared above. Callers hold mutex_, which guards
// dirty_.
bool Keychain::Store::deferWrite() {
    if (tKeychainBatch.depth == 0) return false;
    dirty_ = true;
    return true;
}

Keychain::Batch::Batch() { ++tKeychainBatch.depth; }

Keychain::Batch::~Batch() {
    // Only the outermost batch writes: with two nested, the inner end takes the depth from 2 to 1
    // and returns, and the outer one reaches 0 and flushes.
    if (--tKeychainBatch.depth > 0) return;
    // The list is taken out of the thread's state first, so that state is already empty while the
    // stores are being written.
    auto changed = std::move(tKeychainBatch.changed);
    tKeychainBatch.changed.clear();
    for (const auto& store : changed) store->flush();
}

bool Keychain::Batch::isActive() { return tKeychainBatch.depth > 0; }

// Lists the store for the flush at the end of the batch. The changing operations call it before
// they touch the store; if nothing changes after all, flush() finds nothing pending. The search
// keeps each store in the list once.
void Keychain::remember() const {
    if (tKeychainBatch.depth == 0) return;
    auto& changed = tKeychainBatch.changed;
    if (std::find(changed.begin(), changed.end(), store_) == changed.end()) changed.push_back(store_);
}

namespace {

struct Registry {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<Keychain>> byFolder;
};

// Never destroyed: a background queue may still open the store while the process exits.
Registry& registry() {
    static auto* r = new Registry();
    return *r;
}

}  // namespace

std::shared_ptr<Keychain> Keychain::open(const std::string& folder, std::string hexKey) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // A store opened with an explicit key is its own; the usual one is shared per folder.
    std::string id = folder + (hexKey.empty() ? std::string() : "\n#explicit");
    auto& slot = r.byFolder[id];
    // An explicit key makes a new store on every call and takes over the slot; holders of the
    // earlier one keep it through their own pointer. Without a key, the first call makes the store
    // and later calls get the same one, so they share its lock and items.
    if (!slot || !hexKey.empty()) slot = std::make_shared<Keychain>(std::make_shared<Store>(folder, std::move(hexKey)));
    return slot;
}

std::shared_ptr<Keychain> Keychain::shared() {
    // The data root is asked for on each call, so a different root leads to a different store.
    return open((fs::path(FileManager::dataRoot()) / "Library" / "Keychains").string());
}

void Keychain::resetForTesting() {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // Forgets the stores without closing them: a Keychain still held elsewhere goes on working,
    // while the next open() of its folder builds a new one that loads from disk.
    r.byFolder.clear();
}

KeychainStatus Keychain::set(const KeychainQuery& query, const Data& secret) {
    remember();
    return store_->set(query, secret, false);
}

KeychainStatus Keychain::set(const KeychainQuery& query, std::string_view secret) {
    remember();
    // The bytes are copied only to fit the store's interface, and this copy is wiped whatever the
    // outcome.
    Data bytes(secret.begin(), secret.end());
    auto status = store_->set(query, bytes, false);
    wipe(bytes);
    return status;
}

KeychainStatus Keychain::add(const KeychainQuery& query, const Data& secret) {
    remember();
    return store_->set(query, secret, true);
}

std::optional<Data> Keychain::read(const KeychainQuery& query) const { return store_->read(query); }

std::optional<std::string> Keychain::readString(const KeychainQuery& query) const {
    auto bytes = store_->read(query);
    if (!bytes) return std::nullopt;
    std::string out(bytes->begin(), bytes->end());
    // Clears the intermediate bytes; the returned string still holds the secret and is the
    // caller's to clear.
    wipe(*bytes);
    return out;
}

KeychainStatus Keychain::remove(const KeychainQuery& query) {
    remember();
    return store_->remove(&query, {});
}
KeychainStatus Keychain::removeAll(std::string_view service) {
    remember();
    // The null query selects removal by service, so an empty service empties the whole store.
    return store_->remove(nullptr, service);
}

void Keychain::preload() const { store_->preload(); }

void Keychain::prepareKey() const { store_->prepareKey(); }

}  // namespace sdk
