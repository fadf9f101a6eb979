// NotificationCenter.cpp — registration, removal and delivery of notifications.
#include <sdk/foundation/NotificationCenter.h>

#include <sdk/foundation/DispatchQueue.h>

#include <algorithm>

namespace sdk {

// Keeps a list of observations and calls those whose name and object match a posted notification.
// Both addObserver forms append to the list; both removeObserver forms take entries out and clear
// their active flag, which post checks again just before a handler runs. mutex_ guards the list
// but is not held during handlers. The default center is never destroyed, so late threads can
// still use it at exit.
NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter* c = new NotificationCenter();
    return *c;
}

NotificationCenter::ObserverToken NotificationCenter::addObserver(std::string name, const void* object,
                                                                  DispatchQueue* queue, Handler block) {
    auto o = std::make_shared<Observation>();
    o->name = std::move(name);
    o->object = object;
    o->queue = queue;
    o->handler = std::move(block);
    std::lock_guard lock(mutex_);
    observations_.push_back(o);
    return o;
}

void NotificationCenter::addObserver(const void* observer, std::string name, Handler handler, const void* object) {
    auto o = std::make_shared<Observation>();
    o->name = std::move(name);
    o->object = object;
    o->owner = observer;
    o->handler = std::move(handler);
    std::lock_guard lock(mutex_);
    observations_.push_back(o);
}

void NotificationCenter::removeObserver(const ObserverToken& token) {
    if (!token) return;
    std::lock_guard lock(mutex_);
    // A running post may already hold this observation in its targets, or a queue may hold its
    // block. Erasing alone would not stop those deliveries; the flag does.
    token->active = false;
    std::erase(observations_, token);
}

void NotificationCenter::removeObserver(const void* observer, const std::optional<std::string>& name) {
    std::lock_guard lock(mutex_);
    std::erase_if(observations_, [&](const std::shared_ptr<Observation>& o) {
        bool match = o->owner == observer && (!name || o->name == *name);
        if (match) o->active = false;
        return match;
    });
}

void NotificationCenter::post(std::string name, const void* object, UserInfo userInfo) {
    post(Notification{std::move(name), object, std::move(userInfo)});
}

void NotificationCenter::post(const Notification& notification) {
    std::vector<std::shared_ptr<Observation>> targets;
    {
        std::lock_guard lock(mutex_);
        for (const auto& o : observations_) {
            // An observation with an empty name accepts any name, and one with a null object
            // accepts any sender.
            if (!o->name.empty() && o->name != notification.name) continue;
            if (o->object && o->object != notification.object) continue;
            targets.push_back(o);
        }
    }
    // The lock is released by now, so a handler may add or remove observers, or post again,
    // without deadlocking.
    for (const auto& o : targets) {
        if (o->queue) {
            // The block can run after post has returned, when the caller's notification may be
            // gone.
            auto copy = notification;
            o->queue->async([o, copy] {
                if (o->active) o->handler(copy);
            });
        } else if (o->active) {
            o->handler(notification);
        }
    }
}

std::size_t NotificationCenter::observerCount() const {
    std::lock_guard lock(mutex_);
    return observations_.size();
}

}  // namespace sdk
