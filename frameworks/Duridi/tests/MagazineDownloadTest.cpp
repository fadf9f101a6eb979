// MagazineDownloadTest.cpp — the download flow against the local back end: the confirmation in
// each language, share instead, a real transfer whose body must open as a PDF, the file in the
// temporary directory, the share sheet with it, and the error dialogs.
#include <Duridi/MagazineDownload.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <sdk/foundation/ErrorTexts.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Window.h>

#include <Duridi/Dialog.h>
#include <Duridi/MagazineShareManager.h>

#include "DuridiTestSupport.h"
#include "HomeTestSupport.h"

namespace magazine_download_test {

using namespace Duridi;
using DuridiTest::configuration;
using nlohmann::json;

namespace {

// Plays the screen a download starts from. It is what the dialogs are presented on, and it also
// names the view the share sheet is anchored to.
class SourceScreen final : public sdk::ViewController, public ShareViewSourceProvider {
public:
    std::shared_ptr<sdk::View> anchor = std::make_shared<sdk::View>();
    ShareViewSource shareViewSource() const override { return ShareViewSource::ofView(anchor); }
};

// Runs the real download manager on a visible screen, with only the trackers replaced by
// recorders, so each test goes through the dialogs, the transfer and the file system.
class MagazineDownloadTest : public DuridiTest::SettingsTest {
protected:
    void SetUp() override {
        DuridiTest::SettingsTest::SetUp();
        DuridiSettings::shared().analyticsTracker = analytics;
        DuridiSettings::shared().performanceTracker = performance;
        ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "receiver-token", 1);
        // The screen must be in a visible window before a download starts, since the helpers below
        // find each dialog as the controller it presents.
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        // The cast reaches the concrete class, whose progressView and callShareAction the tests
        // use.
        manager = std::dynamic_pointer_cast<MagazineDownloadManager>(MagazineDownloadManagerFactory::make());
    }
    // Waits until all performance tasks have ended, then runs what they left on the main queue, so
    // that no late callback meets settings already torn down.
    void TearDown() override {
        sdk::test::runMainQueueUntil([&] { return performance->allLeft(); });
        sdk::test::drainMainQueue();
        ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
        DuridiTest::SettingsTest::TearDown();
    }
    // Builds the download address from a file name: "magazine.pdf" becomes the base URL followed
    // by /duridi/magazines/magazine.pdf. Without a file the address stays unset, which is the case
    // of a magazine that cannot be downloaded.
    Magazine magazine(std::optional<std::string> file, std::string name = "Revista 05") const {
        Magazine value{"u-1", std::move(name), std::nullopt, std::nullopt, "2026", std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt, std::nullopt};
        if (file) value.downloadUrl = backend.baseURL() + "/duridi/magazines/" + *file;
        return value;
    }
    // The dialog appears through the main queue, so the queue is run first. Gives null when
    // nothing is presented or when it is not a dialog.
    std::shared_ptr<DialogController> confirmation() {
        sdk::test::drainMainQueue();
        return std::dynamic_pointer_cast<DialogController>(screen->presentedViewController());
    }
    // Confirms the download and waits for what follows the progress dialog.
    std::shared_ptr<sdk::ViewController> confirmAndWait() {
        auto dialog = confirmation();
        EXPECT_TRUE(dialog);
        if (!dialog) return nullptr;
        // The second button is the one that downloads; the first one shares instead.
        dialog->tapSecondary();
        // The transfer ends in a share sheet or in an error dialog. The progress dialog is of the
        // same type as the error dialog, so it is told apart by its title in three languages. A
        // test in a language with another progress title must add it here, or the wait ends too
        // early.
        sdk::test::runMainQueueUntil([&] {
            auto shown = std::dynamic_pointer_cast<DialogController>(screen->presentedViewController());
            return (shown && shown->title() != "Baixando" && shown->title() != "Descargando" &&
                    shown->title() != "Downloading") ||
                   std::dynamic_pointer_cast<MagazineShareSheet>(screen->presentedViewController()) != nullptr;
        });
        return screen->presentedViewController();
    }
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& post : backend.receiverReceived()) out.push_back(json::parse(post["body"].get<std::string>())["action"]);
        return out;
    }

    DuridiTest::Backend backend;
    std::shared_ptr<DuridiTest::RecordingAnalytics> analytics = std::make_shared<DuridiTest::RecordingAnalytics>();
    std::shared_ptr<DuridiTest::RecordingPerformance> performance = std::make_shared<DuridiTest::RecordingPerformance>();
    std::shared_ptr<SourceScreen> screen = std::make_shared<SourceScreen>();
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<MagazineDownloadManager> manager;
};

}  // namespace

TEST_F(MagazineDownloadTest, APDFIsWrittenAndSharedAsAFile) {
    configure(configuration());
    // The name holds a path on purpose. Each slash becomes an underscore, giving ".._Revista_05",
    // and the leading dots are dropped, so the file is "_Revista_05.pdf" and stays inside the
    // temporary directory.
    manager->download(magazine("magazine.pdf", "../Revista/05"), MagazineSection::user({}), RovadaCore::Brand::zodod, screen);
    auto dialog = confirmation();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Informação");
    EXPECT_EQ(dialog->primaryButtonTitle(), "Compartilhar");
    EXPECT_EQ(dialog->secondaryButtonTitle(), "Download");
    auto sheet = std::dynamic_pointer_cast<MagazineShareSheet>(confirmAndWait());
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    // The one shared item carries the path of the file, and the test reads the file back from
    // there to prove that a whole PDF was written.
    const auto path = sheet->activityItems()[0].text;
    EXPECT_EQ(path, sdk::FileManager::temporaryDirectory() + "/_Revista_05.pdf");
    auto written = sdk::FileManager::contents(path);
    ASSERT_TRUE(written);
    EXPECT_TRUE(isPDFDocument(*written));
    // The sheet takes its anchor from the screen that started the download, through
    // shareViewSource.
    EXPECT_EQ(sheet->anchor.view, screen->anchor);
    EXPECT_EQ(manager->progressView->progress(), 1.0f);
    // Only the first and the last event are fixed, so others may be reported between them.
    ASSERT_GE(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events.front().action, "confirm download");
    EXPECT_EQ(analytics->events.back().action, "downloaded");
    // The confirmation and the finished download are posted separately and may arrive in either
    // order. The test waits for both and sorts them; the shorter name sorts first because it is
    // the start of the longer one.
    sdk::test::runMainQueueUntil([&] { return backend.receiverReceived().size() >= 2; });
    auto sent = actions();
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"RI_ZODOD_SPACE_DOWNLOAD", "RI_ZODOD_SPACE_DOWNLOAD_CONFIRM"}));
}

TEST_F(MagazineDownloadTest, OnlyAStatus200WithAPDFBodyIsAccepted) {
    struct Case {
        std::optional<std::string> file;
        const char* name;
        // Null means that the text of the dialog is not checked, only its title and button.
        const char* body;
    };
    configure(configuration(RovadaCore::Language::colombia));
    // The three cases fail at different points: a body that is not a PDF, a status other than 200,
    // and no address to ask at all. They all end in the same error dialog.
    for (const auto& c : std::vector<Case>{{"not_a_pdf.pdf", "HTML body", "No se pudo descargar la revista en PDF"},
                                           {"missing.pdf", "404", nullptr},
                                           {std::nullopt, "no address", "Não encontramos a url"}}) {
        SCOPED_TRACE(c.name);
        manager->download(magazine(c.file), MagazineSection::user({}), RovadaCore::Brand::zodod, screen);
        EXPECT_EQ(confirmation()->title(), "Estás seguro que deseas descargar la Revista en PDF?");
        auto error = std::dynamic_pointer_cast<DialogController>(confirmAndWait());
        ASSERT_TRUE(error);
        EXPECT_EQ(error->title(), "Uups, Algo salió mal.");
        EXPECT_EQ(error->primaryButtonTitle(), "Entendi");
        if (c.body) {
            EXPECT_EQ(error->body(), c.body);
        }
        // The dialog must be closed before the next turn, because the same manager and screen
        // serve all the cases.
        error->tapPrimary();
        sdk::test::drainMainQueue();
        EXPECT_EQ(screen->presentedViewController(), nullptr);
    }
    // The default name keeps its space, so this is the path a successful download would have used.
    // None of the failed ones may leave a file there.
    EXPECT_FALSE(sdk::FileManager::fileExists(sdk::FileManager::temporaryDirectory() + "/Revista 05.pdf"));
}

// A file that cannot be written says what the file system says; a full disk is reported to the
// analytics first, as "No storage space". Neither shares anything.
TEST_F(MagazineDownloadTest, AFileThatCannotBeWrittenShowsTheFileSystemsWords) {
    configure(configuration(RovadaCore::Language::colombia));
    const auto file = sdk::FileManager::temporaryDirectory() + "/Revista 05.pdf";
    struct Case {
        const char* name;
        bool diskFull;
        std::string body;
        bool outOfSpace;
    };
    const Case cases[] = {
        {"a full disk", true, sdk::ErrorTexts::outOfSpaceDescription("Revista 05.pdf"), true},
        {"a folder in the file's place", false, "Cannot write " + file + ": Is a directory", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Events add up in the recorder, so they are cleared to keep the labels of one case out of
        // the next.
        analytics->events.clear();
        manager->download(magazine("magazine.pdf"), MagazineSection::user({}), RovadaCore::Brand::zodod, screen);
        // The obstacle is set after download but before the confirmation, since the file is
        // written only once the user has confirmed. A folder with the file's own name makes the
        // write fail while the disk still has room.
        if (c.diskFull) sdk::FileManager::setDiskFull(true);
        else ASSERT_TRUE(sdk::FileManager::createDirectory(file));
        auto error = std::dynamic_pointer_cast<DialogController>(confirmAndWait());
        // The switch is global, so it is put back before the assertions: one that fails leaves the
        // test at once and would leave the disk full for later tests.
        sdk::FileManager::setDiskFull(false);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->title(), "Uups, Algo salió mal.");
        EXPECT_EQ(error->body(), c.body);
        std::vector<std::string> labels;
        for (const auto& event : analytics->events) labels.push_back(event.action + " " + event.label);
        ASSERT_FALSE(labels.empty());
        // Compares two truths, so the storage event must come last when the disk is full and must
        // not come last otherwise.
        EXPECT_EQ(labels.back() == "error Download Magazine - No storage space", c.outOfSpace) << labels.back();
        // Finding "downloaded" at position 0 means that the label starts with it; a failed write
        // must not be reported as a finished download.
        EXPECT_EQ(std::count_if(labels.begin(), labels.end(), [](const auto& l) { return l.rfind("downloaded", 0) == 0; }), 0);
        error->tapPrimary();
        sdk::test::drainMainQueue();
        EXPECT_EQ(screen->presentedViewController(), nullptr);
        (void)sdk::FileManager::removeItem(file);
    }
}

TEST_F(MagazineDownloadTest, ShareInsteadRunsTheShareActionAndTheTextsFollowTheLanguage) {
    configure(configuration(RovadaCore::Language::argentina));
    int shares = 0;
    // The owner of the manager sets this action; the first button runs it once and closes the
    // dialog, and nothing is transferred.
    manager->callShareAction = [&] { ++shares; };
    manager->download(magazine("magazine.pdf"), MagazineSection::user({}), RovadaCore::Brand::zodod, screen);
    auto dialog = confirmation();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "¿Estás segura/o que querés descargar la Revista Interactiva en PDF?");
    EXPECT_NE(dialog->body().find("• ZK puede ver info de pedidos de clientes en el botón de Pedidos."), std::string::npos);
    EXPECT_EQ(dialog->primaryButtonTitle(), "Compartir");
    dialog->tapPrimary();
    sdk::test::drainMainQueue();
    EXPECT_EQ(shares, 1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    // The language changes while the manager lives on, so its texts must be read at each download
    // and not kept from the first.
    configure(configuration(RovadaCore::Language::malaysia));
    manager->callShareAction = nullptr;
    manager->download(magazine("magazine.pdf"), MagazineSection::user({}), RovadaCore::Brand::zodod, screen);
    dialog = confirmation();
    EXPECT_EQ(dialog->primaryButtonTitle(), "Share");
    dialog->tapPrimary();  // no action set: the dialog only closes
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen->presentedViewController(), nullptr);
    // A leading dot is dropped, and both kinds of slash become underscores, so a magazine's name
    // cannot point to another folder.
    EXPECT_EQ(safeFileName(".hidden"), "hidden");
    EXPECT_EQ(safeFileName("a/b\\c"), "a_b_c");
}

}  // namespace magazine_download_test
