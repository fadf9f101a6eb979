// ResponseBody.h — a response's body as it arrives, kept so that what it holds never passes what
// arrived by more than one block: the first megabyte in one buffer, the rest in blocks of a fixed
// size, joined when the body is whole. A single growing buffer would reallocate as it goes, each
// time holding the old and the new (about twice the body), and past a limit's last doubling
// reserve far beyond the limit before the body is refused.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include <cstdint>

#include <sdk/foundation/PropertyValue.h>

namespace sdk::detail {

class ResponseBody {
public:
    static constexpr std::size_t blockSize = std::size_t{1} << 20;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    void append(const char* data, std::size_t length) {
        size_ += length;
        while (length > 0) {
            Data& last = blocks_.empty() ? first_ : blocks_.back();
            if (last.size() >= blockSize) {
                blocks_.emplace_back();
                blocks_.back().reserve(blockSize);
                continue;
            }
            const std::size_t n = std::min(length, blockSize - last.size());
            // The first buffer grows as a vector does, but never past a block.
            if (last.size() + n > last.capacity()) last.reserve(std::min(blockSize, std::max(2 * last.capacity(), last.size() + n)));
            last.insert(last.end(), reinterpret_cast<const std::uint8_t*>(data), reinterpret_cast<const std::uint8_t*>(data) + n);
            data += n;
            length -= n;
        }
    }

    // Lets go of everything it holds.
    void clear() {
        Data().swap(first_);
        std::vector<Data>().swap(blocks_);
        size_ = 0;
    }

    // The whole body in one buffer; each block is let go of as soon as it is copied.
    Data take() {
        if (blocks_.empty()) {
            size_ = 0;
            return std::move(first_);
        }
        Data whole;
        whole.reserve(size_);
        whole.insert(whole.end(), first_.begin(), first_.end());
        Data().swap(first_);
        for (auto& block : blocks_) {
            whole.insert(whole.end(), block.begin(), block.end());
            Data().swap(block);
        }
        clear();
        return whole;
    }

    // The bytes its buffers have room for.
    std::size_t heldBytes() const {
        std::size_t held = first_.capacity();
        for (const auto& block : blocks_) held += block.capacity();
        return held;
    }

private:
    Data first_;
    std::vector<Data> blocks_;
    std::size_t size_ = 0;
};

}  // namespace sdk::detail
