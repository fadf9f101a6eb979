// KeptBytes.cpp — the memory a parsed value holds.
#include "KeptBytes.h"

#include <string>
#include <vector>

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

// What the allocator adds to a block, and rounds it to.
constexpr std::size_t kBlockOverhead = 16;
constexpr std::size_t block(std::size_t bytes) { return (bytes + kBlockOverhead + 15) / 16 * 16; }

// A text's storage: in place up to 15 bytes, a block of its own past them.
std::size_t textBytes(const std::string& text) { return text.size() > 15 ? block(text.capacity() + 1) : 0; }

}  // namespace

std::size_t keptBytes(const Json& value) {
    // Walked without recursion: a deep value costs no stack.
    std::size_t total = 0;
    std::vector<const Json*> pending{&value};
    while (!pending.empty()) {
        const Json* v = pending.back();
        pending.pop_back();
        total += sizeof(Json);
        switch (v->type()) {
            case Json::value_t::object: {
                total += block(sizeof(Json::object_t));
                for (auto it = v->begin(); it != v->end(); ++it) {
                    // A tree node: its links, the member's name and its value's cell (counted as
                    // the value is walked).
                    total += block(4 * sizeof(void*) + sizeof(std::string) + sizeof(Json)) - sizeof(Json);
                    total += textBytes(it.key());
                    pending.push_back(&it.value());
                }
                break;
            }
            case Json::value_t::array: {
                const auto& array = v->get_ref<const Json::array_t&>();
                total += block(sizeof(Json::array_t));
                if (array.capacity() > 0) total += block(array.capacity() * sizeof(Json)) - array.size() * sizeof(Json);
                for (const auto& element : array) pending.push_back(&element);
                break;
            }
            case Json::value_t::string:
                total += block(sizeof(std::string)) + textBytes(v->get_ref<const std::string&>());
                break;
            case Json::value_t::binary:
                total += block(sizeof(Json::binary_t)) + block(v->get_binary().capacity());
                break;
            default:
                break;
        }
    }
    return total;
}

}  // namespace LocalBackend
