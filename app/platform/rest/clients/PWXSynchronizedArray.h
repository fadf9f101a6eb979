// PWXSynchronizedArray.h — a thread-safe ordered list: reads run at once and may overlap, each
// write runs alone and takes effect in call order. A write made from inside a read's closure
// waits until that read has ended. Completions of removals run on the main queue.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <sdk/foundation/DispatchQueue.h>

namespace Zadovov {

// Guards a vector with a shared mutex: public reads pass a closure to read(), which holds the lock
// shared, and most changes pass one to write(), which holds it exclusively. Each thread keeps a
// list of the arrays it is currently reading. If write() finds its own array there, it queues the
// change, because taking the exclusive lock on top of the thread's own shared lock would never
// succeed. When the outermost read ends, the queued changes run in order. Closures run under the
// lock, so slow ones hold up other threads.
template <class Element>
class PWXSynchronizedArray : public std::enable_shared_from_this<PWXSynchronizedArray<Element>> {
public:
    PWXSynchronizedArray() = default;
    PWXSynchronizedArray(const PWXSynchronizedArray&) = delete;
    PWXSynchronizedArray& operator=(const PWXSynchronizedArray&) = delete;

    // Reads.
    std::optional<Element> first() const {
        return read([](const auto& a) { return a.empty() ? std::nullopt : std::optional<Element>(a.front()); });
    }
    std::optional<Element> last() const {
        return read([](const auto& a) { return a.empty() ? std::nullopt : std::optional<Element>(a.back()); });
    }
    // The number is a snapshot. Another thread may change the list before the caller uses it, so
    // use at(), which checks the position under the same lock as the access, instead of relying on
    // an earlier count.
    std::size_t count() const {
        return read([](const auto& a) { return a.size(); });
    }
    bool isEmpty() const {
        return read([](const auto& a) { return a.empty(); });
    }
    template <class Predicate>
    std::optional<Element> first(Predicate predicate) const {
        return read([&](const auto& a) -> std::optional<Element> {
            for (const auto& e : a) {
                if (predicate(e)) return e;
            }
            return std::nullopt;
        });
    }
    template <class Predicate>
    std::vector<Element> filter(Predicate predicate) const {
        return read([&](const auto& a) {
            std::vector<Element> out;
            for (const auto& e : a) {
                if (predicate(e)) out.push_back(e);
            }
            return out;
        });
    }
    template <class Predicate>
    std::optional<std::size_t> firstIndex(Predicate predicate) const {
        return read([&](const auto& a) -> std::optional<std::size_t> {
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (predicate(a[i])) return i;
            }
            return std::nullopt;
        });
    }
    // Sorts a copy, so the list keeps its own order. The sort is stable: elements the ordering
    // treats as equal stay in list order.
    template <class Ordering>
    std::vector<Element> sorted(Ordering areInIncreasingOrder) const {
        return read([&](const auto& a) {
            std::vector<Element> out = a;
            std::stable_sort(out.begin(), out.end(), areInIncreasingOrder);
            return out;
        });
    }
    // The transform must return an optional, since the result type is taken from its value_type.
    // Elements for which it returns nothing are skipped, so the result can be shorter than the
    // list.
    template <class Transform>
    auto compactMap(Transform transform) const {
        using Result = typename std::invoke_result_t<Transform, const Element&>::value_type;
        return read([&](const auto& a) {
            std::vector<Result> out;
            for (const auto& e : a) {
                if (auto r = transform(e)) out.push_back(std::move(*r));
            }
            return out;
        });
    }
    template <class Body>
    void forEach(Body body) const {
        read([&](const auto& a) {
            for (const auto& e : a) body(e);
            // read() stores the closure's result in a variable, which is impossible for void, so a
            // dummy value is returned.
            return 0;
        });
    }
    template <class Predicate>
    bool contains(Predicate predicate) const {
        return read([&](const auto& a) { return std::any_of(a.begin(), a.end(), predicate); });
    }
    bool containsElement(const Element& element) const {
        return read([&](const auto& a) { return std::find(a.begin(), a.end(), element) != a.end(); });
    }
    // The element at a position; nothing outside the elements.
    std::optional<Element> at(std::ptrdiff_t index) const {
        return read([&](const auto& a) -> std::optional<Element> {
            // The sign is tested before the cast; otherwise -1 would turn into a huge unsigned
            // position.
            if (index < 0 || static_cast<std::size_t>(index) >= a.size()) return std::nullopt;
            return a[static_cast<std::size_t>(index)];
        });
    }
    // A copy of the elements (what a caller may use freely).
    std::vector<Element> elements() const {
        return read([](const auto& a) { return a; });
    }
    // The list's own text form: its elements in order, "[1, 2, 3]"; a text is quoted, an absent
    // value is "nil", a present optional "Optional(...)" and a closure "(Function)".
    std::string description() const {
        return read([](const auto& a) {
            std::string out = "[";
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (i) out += ", ";
                out += describeElement(a[i]);
            }
            return out + "]";
        });
    }

    // Writes.
    void append(Element element) {
        // The element is moved into the closure because the write may be queued and run after this
        // call has returned. Write is a std::function, so the captured element must be copyable.
        write([e = std::move(element)](std::vector<Element>& a) mutable { a.push_back(std::move(e)); });
    }
    void append(std::vector<Element> elements) {
        write([es = std::move(elements)](std::vector<Element>& a) mutable {
            for (auto& e : es) a.push_back(std::move(e));
        });
    }
    // A position above count is ignored.
    void insert(Element element, std::size_t index) {
        write([e = std::move(element), index](std::vector<Element>& a) mutable {
            // An index equal to the count is valid and appends: with three elements, 3 adds at the
            // end and 4 does nothing.
            if (index <= a.size()) a.insert(a.begin() + static_cast<std::ptrdiff_t>(index), std::move(e));
        });
    }
    // A position outside the elements is ignored (no completion).
    void remove(std::size_t index, std::function<void(Element)> completion = nullptr) {
        write([index, completion](std::vector<Element>& a) {
            if (index >= a.size()) return;
            Element removed = std::move(a[index]);
            a.erase(a.begin() + static_cast<std::ptrdiff_t>(index));
            if (completion) {
                // The completion is posted instead of called here, so it runs without this list's
                // lock and may itself read or change the list.
                sdk::DispatchQueue::main().async([completion, removed]() mutable { completion(std::move(removed)); });
            }
        });
    }
    // Removes only the first match. The predicate runs under the exclusive lock, so it must not
    // call back into this list.
    template <class Predicate>
    void removeWhere(Predicate predicate, std::function<void(Element)> completion = nullptr) {
        write([predicate, completion](std::vector<Element>& a) {
            auto it = std::find_if(a.begin(), a.end(), predicate);
            if (it == a.end()) return;
            Element removed = std::move(*it);
            a.erase(it);
            if (completion) {
                sdk::DispatchQueue::main().async([completion, removed]() mutable { completion(std::move(removed)); });
            }
        });
    }
    // The completion also runs when the list was already empty, and then receives an empty vector.
    // This differs from remove() and removeWhere(), which stay silent when nothing was removed.
    void removeAll(std::function<void(std::vector<Element>)> completion = nullptr) {
        write([completion](std::vector<Element>& a) {
            std::vector<Element> taken;
            taken.swap(a);
            if (completion) {
                sdk::DispatchQueue::main().async([completion, taken]() mutable { completion(std::move(taken)); });
            }
        });
    }
    // Takes every element and empties the list in one write (nothing can slip in between).
    std::vector<Element> takeAll() {
        std::vector<Element> taken;
        // Locks directly instead of going through write(), because the elements must be returned
        // now and a queued change could not deliver them. It must therefore not be called from
        // inside a read closure of the same list.
        std::unique_lock lock(mutex_);
        taken.swap(array_);
        return taken;
    }
    // Replaces the element at a position; nothing, or a position outside the elements, is ignored.
    void set(std::ptrdiff_t index, std::optional<Element> value) {
        if (!value) return;
        write([index, v = std::move(*value)](std::vector<Element>& a) mutable {
            if (index >= 0 && static_cast<std::size_t>(index) < a.size()) a[static_cast<std::size_t>(index)] = std::move(v);
        });
    }
    PWXSynchronizedArray& operator+=(Element element) {
        append(std::move(element));
        return *this;
    }
    PWXSynchronizedArray& operator+=(std::vector<Element> elements) {
        append(std::move(elements));
        return *this;
    }

private:
    using Write = std::function<void(std::vector<Element>&)>;

    template <class T>
    static std::string describeElement(const T& value) {
        // The order of the branches matters: text has to be caught before the stream branch to get
        // its quotes and escapes, and bool too, as a stream would print 1 or 0.
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            std::string out = "\"";
            for (char c : std::string_view(value)) {
                switch (c) {
                    case '"': out += "\\\""; break;
                    case '\\': out += "\\\\"; break;
                    case '\n': out += "\\n"; break;
                    case '\r': out += "\\r"; break;
                    case '\t': out += "\\t"; break;
                    default: out += c;
                }
            }
            return out + "\"";
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (IsOptional<T>::value) {
            // Describes the inner value by recursion, so an optional holding the text a becomes
            // Optional("a"), with the quotes kept.
            return value ? "Optional(" + describeElement(*value) + ")" : "nil";
        } else if constexpr (IsFunction<T>::value) {
            return value ? "(Function)" : "nil";
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T>
    struct IsFunction : std::false_type {};
    template <class Signature>
    struct IsFunction<std::function<Signature>> : std::true_type {};

    template <class F>
    auto read(F f) const {
        // The scope is declared before the lock, so if the closure throws, the lock is released
        // first and the scope's destructor can then run the queued writes.
        ReadScope scope(this);
        std::shared_lock lock(mutex_);
        auto result = f(array_);
        // Must come before leave(), which may take the exclusive lock for queued writes and would
        // block on this thread's own shared lock.
        lock.unlock();
        scope.leave();
        return result;
    }

    void write(Write w) {
        // The check covers only the current thread. Reads on other threads do not cause queuing;
        // the write simply waits below until they finish.
        if (ReadScope::isReading(this)) {
            std::lock_guard guard(deferredMutex_);
            deferred_.push_back(std::move(w));
            return;
        }
        std::unique_lock lock(mutex_);
        w(array_);
    }

    // Marks the reads of this thread so that their closures' writes wait for them.
    class ReadScope {
    public:
        explicit ReadScope(const PWXSynchronizedArray* array) : array_(array) { readers().push_back(array); }
        ~ReadScope() {
            // leave() clears array_, so after a normal read the destructor does nothing. It only
            // acts when an exception skipped the explicit call.
            if (array_) leave();
        }
        void leave() {
            auto& list = readers();
            auto it = std::find(list.rbegin(), list.rend(), array_);
            // Converts the reverse iterator to the forward iterator of the same element. For a
            // list [A, B, A] that is leaving A, the last A goes and [A, B] remains.
            if (it != list.rend()) list.erase(std::next(it).base());
            const auto* array = array_;
            array_ = nullptr;
            // After an inner read the array is still listed for the outer one, so queued writes
            // keep waiting until the last entry is gone.
            if (!isReading(array)) const_cast<PWXSynchronizedArray*>(array)->runDeferred();
        }
        static bool isReading(const PWXSynchronizedArray* array) {
            const auto& list = readers();
            return std::find(list.begin(), list.end(), array) != list.end();
        }

    private:
        static std::vector<const PWXSynchronizedArray*>& readers() {
            // One list per thread and element type, shared by all arrays of that type, which is
            // why entries are compared by address.
            thread_local std::vector<const PWXSynchronizedArray*> list;
            return list;
        }
        const PWXSynchronizedArray* array_;
    };

    void runDeferred() {
        std::vector<Write> pending;
        {
            // The queue is swapped out under its own mutex, which is released before the array
            // lock is taken, so a thread that is still reading can queue writes meanwhile.
            std::lock_guard guard(deferredMutex_);
            pending.swap(deferred_);
        }
        if (pending.empty()) return;
        std::unique_lock lock(mutex_);
        for (auto& w : pending) w(array_);
    }

    mutable std::shared_mutex mutex_;
    std::vector<Element> array_;
    std::mutex deferredMutex_;
    std::vector<Write> deferred_;
};

}  // namespace Zadovov
