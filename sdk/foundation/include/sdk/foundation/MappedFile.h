// MappedFile.h — a file's bytes mapped into memory: pages are read from disk only as far as they
// are looked at, so a reader that needs a few tables of a large file reads a few pages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sdk {

class MappedFile {
public:
    // The file at `path` mapped read-only; empty when it cannot be opened, is no regular file or
    // holds nothing.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {static_cast<const char*>(data_), size_}; }
    bool empty() const { return size_ == 0; }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace sdk
