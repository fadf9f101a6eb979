// Files mapped into memory: their bytes as written, and nothing for what cannot be mapped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sdk/foundation/MappedFile.h>
#include <sdk/testing/Testing.h>

namespace {

TEST(MappedFile, HoldsTheFilesBytes) {
    const auto path = sdk::test::makeTempDir("mapped") + "/face.ttf";
    // The length is given because the first byte is zero, where a plain C string would end: 4
    // bytes, 12 of text and the final 0xFF make 17.
    const std::string bytes("\x00\x01\x00\x00 four tables\xff", 17);
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the file is mapped.
    std::ofstream(path, std::ios::binary) << bytes;
    sdk::MappedFile file(path);
    EXPECT_FALSE(file.empty());
    EXPECT_EQ(file.bytes(), bytes);
}

TEST(MappedFile, WhatCannotBeMappedIsEmpty) {
    const auto dir = sdk::test::makeTempDir("mapped");
    std::ofstream(dir + "/empty.ttf");
    // A missing file, a file of no length, a folder and an empty path must look the same to the
    // caller.
    for (const auto& path : {dir + "/missing.ttf", dir + "/empty.ttf", dir, std::string()}) {
        sdk::MappedFile file(path);
        EXPECT_TRUE(file.empty()) << path;
        EXPECT_EQ(file.bytes().size(), 0u) << path;
    }
}

}  // namespace
