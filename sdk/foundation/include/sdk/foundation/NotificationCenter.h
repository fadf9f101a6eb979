// NotificationCenter.h — named notifications with a sender and user info, observed by block or target.
#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sdk {

class DispatchQueue;

using UserInfo = std::map<std::string, std::any>;

struct Notification {
    std::string name;
    const void* object = nullptr;  // the sender, compared by identity
    UserInfo userInfo;

    // Typed read of a user-info value; nullopt when absent or of another type.
    template <class T>
    std::optional<T> value(const std::string& key) const {
        auto it = userInfo.find(key);
        if (it == userInfo.end()) return std::nullopt;
        if (const T* v = std::any_cast<T>(&it->second)) return *v;
        return std::nullopt;
    }
};

class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;
    struct Observation;
    using ObserverToken = std::shared_ptr<Observation>;

    static NotificationCenter& defaultCenter();

    // Block observer. An empty name observes every name; a null object every sender. With a
    // queue the block is posted there, otherwise it runs on the posting thread.
    ObserverToken addObserver(std::string name, const void* object, DispatchQueue* queue, Handler block);
    // Target observer: `observer` identifies it for removal.
    void addObserver(const void* observer, std::string name, Handler handler, const void* object = nullptr);

    void removeObserver(const ObserverToken& token);
    // Removes every registration of `observer`, or only those for `name`.
    void removeObserver(const void* observer, const std::optional<std::string>& name = std::nullopt);

    void post(const Notification& notification);
    void post(std::string name, const void* object = nullptr, UserInfo userInfo = {});

    std::size_t observerCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Observation>> observations_;
};

struct NotificationCenter::Observation {
    std::string name;
    const void* object = nullptr;
    const void* owner = nullptr;
    DispatchQueue* queue = nullptr;
    Handler handler;
    std::atomic<bool> active{true};
};

}  // namespace sdk
