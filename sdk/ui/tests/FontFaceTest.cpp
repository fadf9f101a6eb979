// The faces of font files: their names, weight and slant read from the file, their registration
// for the process, and damaged data read as no face.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sdk/testing/Testing.h>
#include <sdk/ui/FontFace.h>

namespace {

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/";
const std::string kRoboto = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/";

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A copy of a system font under a path of its own, so each test registers a file no other did.
std::string copyOf(const std::string& source, const std::string& name) {
    const auto dir = sdk::test::makeTempDir("faces");
    const auto path = dir + "/" + name;
    std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
    return path;
}

struct FaceCase {
    std::string file;
    std::string postScriptName;
    std::string family;
    std::string style;
    int weightClass;
    bool italic;
    sdk::Font::Weight weight;
};

class FontFileFaces : public testing::TestWithParam<FaceCase> {};

TEST_P(FontFileFaces, NamesWeightAndSlantComeFromTheFile) {
    const auto& c = GetParam();
    ASSERT_TRUE(std::filesystem::exists(c.file)) << c.file;
    auto face = sdk::FontFace::read(bytesOf(c.file), c.file);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->postScriptName, c.postScriptName);
    EXPECT_EQ(face->family, c.family);
    EXPECT_EQ(face->style, c.style);
    EXPECT_EQ(face->weightClass, c.weightClass);
    EXPECT_EQ(face->italic, c.italic);
    EXPECT_EQ(face->weight(), c.weight);
    EXPECT_EQ(face->path, c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FontFileFaces,
    testing::Values(
        FaceCase{kDejaVu + "DejaVuSans.ttf", "DejaVuSans", "DejaVu Sans", "Book", 400, false, sdk::Font::Weight::regular},
        FaceCase{kDejaVu + "DejaVuSans-Bold.ttf", "DejaVuSans-Bold", "DejaVu Sans", "Bold", 700, false,
                 sdk::Font::Weight::bold},
        FaceCase{kRoboto + "Roboto-Medium.ttf", "Roboto-Medium", "Roboto", "Medium", 500, false,
                 sdk::Font::Weight::medium},
        FaceCase{kRoboto + "Roboto-BoldItalic.ttf", "Roboto-BoldItalic", "Roboto", "Bold Italic", 700, true,
                 sdk::Font::Weight::bold},
        FaceCase{kRoboto + "Roboto-ThinItalic.ttf", "Roboto-ThinItalic", "Roboto", "Thin Italic", 250, true,
                 sdk::Font::Weight::light}));

TEST(FontFace, DataThatIsNoFontReadsAsNoFace) {
    const std::string header("\x00\x01\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00", 12);
    for (const std::string& data : {std::string(), std::string("not a font at all"), std::string("OTTO"),
                                    std::string("ttcf\x00\x01\x00\x00\x00\x00\x00\x01\xff\xff\xff\xff", 16),
                                    // One table said to lie far past the end of the file.
                                    header.substr(0, 4) + std::string("\x00\x01", 2) + header.substr(6) +
                                        std::string("name\x00\x00\x00\x00\x7f\xff\xff\xff\x00\x00\x10\x00", 16),
                                    // Tables, none of them names.
                                    header}) {
        EXPECT_EQ(sdk::FontFace::read(data, "/x.ttf"), std::nullopt) << data.size() << " bytes";
    }
}

TEST(FontFace, ACutOrDamagedFileNeverReadsPastItsData) {
    const auto whole = bytesOf(kDejaVu + "DejaVuSans-Bold.ttf");
    ASSERT_GT(whole.size(), 4096u);
    // Cut anywhere in its table directory or tables: no face is read from outside the data.
    for (std::size_t size = 0; size < 4096; size += 7) {
        auto face = sdk::FontFace::read(std::string_view(whole).substr(0, size), "/cut.ttf");
        if (face) {
            EXPECT_FALSE(face->postScriptName.empty());
        }
    }
    // Bytes overwritten through the directory and the first tables: a face or none, never a fault.
    std::string damaged = whole;
    for (std::size_t at = 0; at < 2048; at += 3) {
        damaged[at] = static_cast<char>(damaged[at] ^ 0xA5);
        (void)sdk::FontFace::read(damaged, "/damaged.ttf");
    }
}

TEST(FontFace, ARegisteredFileFaceIsNamedByItsPostScriptName) {
    const auto path = copyOf(kRoboto + "Roboto-BoldItalic.ttf", "Roboto-BoldItalic.ttf");
    auto face = sdk::FontFace::read(bytesOf(path), path);
    ASSERT_TRUE(face);
    const auto before = sdk::FontManager::registeredFileCount();
    EXPECT_EQ(sdk::FontManager::registerFace(*face), sdk::FontManager::Registration::registered);
    EXPECT_EQ(sdk::FontManager::registeredFileCount(), before + 1);
    EXPECT_EQ(sdk::FontManager::registeredFiles(before), std::vector<std::string>{path});

    auto font = sdk::Font::named("Roboto-BoldItalic", 15);
    ASSERT_TRUE(font);
    EXPECT_FALSE(font->isSystem);
    EXPECT_EQ(font->name, "Roboto-BoldItalic");
    EXPECT_EQ(font->pointSize, 15);
    EXPECT_EQ(font->weight, sdk::Font::Weight::bold);
    EXPECT_TRUE(sdk::Font::isRegistered("Roboto-BoldItalic"));
    EXPECT_EQ(sdk::FontManager::registeredFace("Roboto-BoldItalic"), face);
    // The family is no face's name.
    EXPECT_EQ(sdk::Font::named("Roboto", 15), std::nullopt);
}

// One reading of a font's name for every text: the system font is the machine's sans-serif face
// at its weight, a registered face is its family, weight, slant and file, any other name is a
// family the font library looks up.
TEST(FontFace, AFontsQueryNamesTheFaceEveryTextIsDrawnIn) {
    using W = sdk::Font::Weight;
    struct Case {
        const char* name;
        sdk::Font font;
        sdk::FontQuery query;
    };
    const auto path = copyOf(kRoboto + "Roboto-ThinItalic.ttf", "Roboto-ThinItalic.ttf");
    auto face = sdk::FontFace::read(bytesOf(path), path);
    ASSERT_TRUE(face);
    sdk::FontManager::registerFace(*face);
    const auto thinItalic = sdk::Font::named("Roboto-ThinItalic", 20);
    ASSERT_TRUE(thinItalic);
    // The name keeps the first file registered for it.
    const auto registered = sdk::FontManager::registeredFace("Roboto-ThinItalic");
    ASSERT_TRUE(registered);
    const Case cases[] = {
        {"system", sdk::Font::systemFont(17), {"DejaVu Sans", 400, false, ""}},
        {"system, bold", sdk::Font::boldSystemFont(17), {"DejaVu Sans", 700, false, ""}},
        {"system, thin", sdk::Font::systemFont(17, W::thin), {"DejaVu Sans", 100, false, ""}},
        {"system, black", sdk::Font::systemFont(17, W::black), {"DejaVu Sans", 1000, false, ""}},
        {"no name", sdk::Font{"", 12, W::semibold, false}, {"DejaVu Sans", 600, false, ""}},
        {"registered from its file", *thinItalic, {"Roboto", face->weightClass, true, registered->path}},
        {"a family by name", sdk::Font{"Liberation Serif", 12, W::medium, false}, {"Liberation Serif", 500, false, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sdk::FontManager::query(c.font), c.query);
    }
}

TEST(FontFace, TheSameFileRegisteredAgainChangesNothing) {
    const auto path = copyOf(kDejaVu + "DejaVuSans.ttf", "DejaVuSans.ttf");
    auto face = sdk::FontFace::read(bytesOf(path), path);
    ASSERT_TRUE(face);
    sdk::FontManager::registerFace(*face);
    const auto count = sdk::FontManager::registeredFileCount();
    const auto first = sdk::FontManager::registeredFace("DejaVuSans");
    EXPECT_EQ(sdk::FontManager::registerFace(*face), sdk::FontManager::Registration::alreadyRegistered);
    EXPECT_EQ(sdk::FontManager::registeredFileCount(), count);
    EXPECT_EQ(sdk::FontManager::registeredFace("DejaVuSans"), first);

    // Another file of the same face is registered; the name keeps the face it had.
    const auto other = copyOf(kDejaVu + "DejaVuSans.ttf", "DejaVuSans.ttf");
    auto second = sdk::FontFace::read(bytesOf(other), other);
    ASSERT_TRUE(second);
    EXPECT_EQ(sdk::FontManager::registerFace(*second), sdk::FontManager::Registration::registered);
    EXPECT_EQ(sdk::FontManager::registeredFileCount(), count + 1);
    EXPECT_EQ(sdk::FontManager::registeredFace("DejaVuSans"), first);
}

}  // namespace
