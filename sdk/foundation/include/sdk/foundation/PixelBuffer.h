// PixelBuffer.h — an image's pixel bytes, shared by every copy of the image and copied only when one copy changes them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace sdk {

// Reads like a std::vector of bytes. Copying it shares the bytes; reading never copies them. A
// writing call (the non-const data(), operator[], begin() and end(), and what resizes or assigns)
// first takes a copy of its own when another buffer still shares the bytes, so a change is seen
// by that copy alone. A pointer or iterator written through stays this buffer's only while no copy
// of the buffer is made in the meantime.
class PixelBuffer {
public:
    using value_type = std::uint8_t;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = std::uint8_t&;
    using const_reference = const std::uint8_t&;
    using pointer = std::uint8_t*;
    using const_pointer = const std::uint8_t*;
    using iterator = std::uint8_t*;
    using const_iterator = const std::uint8_t*;

    PixelBuffer() = default;
    PixelBuffer(std::vector<std::uint8_t> bytes) {  // NOLINT: a vector of bytes is a buffer
        if (!bytes.empty()) bytes_ = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
    }
    PixelBuffer(std::initializer_list<std::uint8_t> bytes) { fresh().assign(bytes); }
    PixelBuffer(size_type count, std::uint8_t value) { fresh().assign(count, value); }

    PixelBuffer& operator=(std::vector<std::uint8_t> bytes) {
        if (bytes.empty()) bytes_.reset();
        else bytes_ = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
        return *this;
    }
    PixelBuffer& operator=(std::initializer_list<std::uint8_t> bytes) {
        fresh().assign(bytes);
        return *this;
    }

    // Reading.
    size_type size() const { return bytes_ ? bytes_->size() : 0; }
    bool empty() const { return size() == 0; }
    size_type capacity() const { return bytes_ ? bytes_->capacity() : 0; }
    const std::uint8_t* data() const { return bytes_ ? bytes_->data() : nullptr; }
    const std::uint8_t& operator[](size_type i) const { return (*bytes_)[i]; }
    const std::uint8_t& front() const { return bytes_->front(); }
    const std::uint8_t& back() const { return bytes_->back(); }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    // The bytes as a vector, for a call that takes one (no copy).
    const std::vector<std::uint8_t>& bytes() const { return bytes_ ? *bytes_ : emptyBytes(); }
    operator const std::vector<std::uint8_t>&() const { return bytes(); }  // NOLINT: reads as the vector it was
    // Whether the two hold the very same bytes (a copy that neither has changed since).
    bool sharesBytesWith(const PixelBuffer& other) const { return bytes_ && bytes_ == other.bytes_; }

    // Writing.
    std::uint8_t* data() { return own().data(); }
    std::uint8_t& operator[](size_type i) { return own()[i]; }
    std::uint8_t& front() { return own().front(); }
    std::uint8_t& back() { return own().back(); }
    iterator begin() { return data(); }
    iterator end() { return data() + size(); }
    void resize(size_type count) { own().resize(count); }
    void resize(size_type count, std::uint8_t value) { own().resize(count, value); }
    void reserve(size_type count) { own().reserve(count); }
    void shrink_to_fit() {
        if (bytes_) own().shrink_to_fit();
    }
    void clear() { bytes_.reset(); }
    void assign(size_type count, std::uint8_t value) { fresh().assign(count, value); }
    void assign(std::initializer_list<std::uint8_t> bytes) { fresh().assign(bytes); }
    template <typename InputIt, typename = typename std::iterator_traits<InputIt>::iterator_category>
    void assign(InputIt first, InputIt last) {
        // The range may be this buffer's own bytes: they are read before they are let go.
        auto bytes = std::make_shared<std::vector<std::uint8_t>>(first, last);
        bytes_ = std::move(bytes);
    }
    void push_back(std::uint8_t value) { own().push_back(value); }
    void pop_back() { own().pop_back(); }
    iterator insert(const_iterator pos, std::uint8_t value) {
        const auto at = offset(pos);
        auto& bytes = own();
        return bytes.data() + (bytes.insert(bytes.begin() + at, value) - bytes.begin());
    }
    iterator insert(const_iterator pos, size_type count, std::uint8_t value) {
        const auto at = offset(pos);
        auto& bytes = own();
        return bytes.data() + (bytes.insert(bytes.begin() + at, count, value) - bytes.begin());
    }
    iterator insert(const_iterator pos, std::initializer_list<std::uint8_t> values) {
        const auto at = offset(pos);
        auto& bytes = own();
        return bytes.data() + (bytes.insert(bytes.begin() + at, values) - bytes.begin());
    }
    template <typename InputIt, typename = typename std::iterator_traits<InputIt>::iterator_category>
    iterator insert(const_iterator pos, InputIt first, InputIt last) {
        const auto at = offset(pos);
        std::vector<std::uint8_t> values(first, last);  // the range may be this buffer's own bytes
        auto& bytes = own();
        return bytes.data() + (bytes.insert(bytes.begin() + at, values.begin(), values.end()) - bytes.begin());
    }
    iterator erase(const_iterator first, const_iterator last) {
        const auto from = offset(first), to = offset(last);
        auto& bytes = own();
        return bytes.data() + (bytes.erase(bytes.begin() + from, bytes.begin() + to) - bytes.begin());
    }
    // The bytes as a vector of the caller's own: taken without a copy when no other buffer shares them.
    std::vector<std::uint8_t> release() && {
        auto bytes = std::move(bytes_);
        if (!bytes) return {};
        if (bytes.use_count() == 1) return std::move(*bytes);
        return *bytes;
    }

    bool operator==(const PixelBuffer& other) const {
        return bytes_ == other.bytes_ || (size() == other.size() && std::equal(begin(), end(), other.begin()));
    }
    bool operator==(const std::vector<std::uint8_t>& other) const {
        return size() == other.size() && std::equal(begin(), end(), other.begin());
    }

private:
    static const std::vector<std::uint8_t>& emptyBytes() {
        static const std::vector<std::uint8_t> none;
        return none;
    }
    difference_type offset(const_iterator pos) const { return bytes_ ? pos - bytes_->data() : 0; }
    // The bytes, this buffer's alone.
    std::vector<std::uint8_t>& own() {
        if (!bytes_) bytes_ = std::make_shared<std::vector<std::uint8_t>>();
        else if (bytes_.use_count() > 1) bytes_ = std::make_shared<std::vector<std::uint8_t>>(*bytes_);
        return *bytes_;
    }
    // An empty vector of this buffer's own, to be filled anew (nothing of the shared bytes copied).
    std::vector<std::uint8_t>& fresh() {
        if (!bytes_ || bytes_.use_count() > 1) bytes_ = std::make_shared<std::vector<std::uint8_t>>();
        else bytes_->clear();
        return *bytes_;
    }

    std::shared_ptr<std::vector<std::uint8_t>> bytes_;
};

}  // namespace sdk
