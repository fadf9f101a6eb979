// Loading a part of the sdk that lives in a library of its own: found beside the caller's library
// or, for a caller linked into its executable (whose folder holds no libraries), beside the sdk's
// own libraries; what is missing is said.
#include <gtest/gtest.h>

#include <sdk/foundation/LoadableLibrary.h>

#include <string>

#include "../../testing/probes/LoadableProbe.h"

namespace loadable_library_test {

constexpr const char* kProbe = "libsdk_loadable_probe.so";
constexpr const char* kEntry = "sdk_loadable_probe";

// The entry is called through the very type the probe defines it with.
using ProbeTable = sdk::loadable_probe::Table;

// A function of the test executable itself: the anchor of a caller linked into its executable.
int anchorInTheExecutable() { return 0; }

TEST(LoadableLibrary, CallerInTheExecutableFindsTheLibraryBesideTheSdk) {
    std::string why;
    const auto* table = sdk::loadLibraryTable<ProbeTable>(kProbe, kEntry, reinterpret_cast<const void*>(&anchorInTheExecutable), why);
    ASSERT_NE(table, nullptr) << why;
    EXPECT_EQ(table->answer(), 42);
    EXPECT_TRUE(why.empty()) << why;
}

TEST(LoadableLibrary, WithoutAnAnchorTheLibraryIsFoundBesideTheSdk) {
    std::string why;
    const auto* table = sdk::loadLibraryTable<ProbeTable>(kProbe, kEntry, nullptr, why);
    ASSERT_NE(table, nullptr) << why;
    EXPECT_EQ(table->answer(), 42);
}

TEST(LoadableLibrary, LoadingTwiceGivesTheSameTable) {
    std::string why;
    const auto* first = sdk::loadLibraryTable<ProbeTable>(kProbe, kEntry, nullptr, why);
    const auto* second = sdk::loadLibraryTable<ProbeTable>(kProbe, kEntry, reinterpret_cast<const void*>(&anchorInTheExecutable), why);
    ASSERT_NE(first, nullptr) << why;
    EXPECT_EQ(first, second);
}

struct Missing {
    const char* name;
    const char* file;
    const char* symbol;
    const char* said;
};

class LoadableLibraryMissing : public ::testing::TestWithParam<Missing> {};

TEST_P(LoadableLibraryMissing, NothingIsLoadedAndTheReasonIsSaid) {
    std::string why;
    void* entry = sdk::loadLibraryEntry(GetParam().file, GetParam().symbol, reinterpret_cast<const void*>(&anchorInTheExecutable), why);
    EXPECT_EQ(entry, nullptr);
    EXPECT_NE(why.find(GetParam().said), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadableLibraryMissing,
                         ::testing::Values(Missing{"NoLibrary", "libsdk_no_such_part.so", kEntry, "libsdk_no_such_part.so"},
                                           Missing{"NoEntry", kProbe, "sdk_no_such_entry", "has no sdk_no_such_entry"}),
                         [](const ::testing::TestParamInfo<Missing>& info) { return std::string(info.param.name); });

}  // namespace loadable_library_test
