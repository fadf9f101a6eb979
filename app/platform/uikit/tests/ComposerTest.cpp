// ComposerTest.cpp — composers and their window, the address openers (mail through a checked,
// encoded "mailto:" address), the sectioned data source, information texts and simple alerts.
#include <gtest/gtest.h>

#include <sdk/system/URLOpener.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>

#include "platform/shell/AppEnvironment.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Composer.h"
#include "platform/uikit/ZVViewModel.h"
#include "UIKitTestSupport.h"
#include "ViewTestSupport.h"

namespace Zadovov::composer_test {
namespace {

// What the builder's plain fields become in a message composer: no composer when the device cannot
// send texts, empty recipients while phoneNumbers is unset, and an empty body passed on as given.
TEST(ZVComposeBuilder, MessageComposerTakesBodyAndRecipientsWhenGiven) {
    // The flag is static and so shared by whatever runs next; it has to be set back to true before
    // a composer can be expected below.
    sdk::MessageComposeViewController::setCanSendText(false);
    auto builder = std::make_shared<ZVComposeBuilder>();
    EXPECT_EQ(builder->messageComposer(), nullptr);
    sdk::MessageComposeViewController::setCanSendText(true);
    builder->body = "";
    auto composer = builder->messageComposer();
    ASSERT_NE(composer, nullptr);
    EXPECT_TRUE(composer->recipients.empty());
    EXPECT_EQ(composer->body, "");
    // The builder reads its fields when messageComposer() is called, so numbers set after the
    // first composer was made show up in the next one.
    builder->phoneNumbers = std::vector<std::string>{"+56 9 1234"};
    EXPECT_EQ(builder->messageComposer()->recipients, (std::vector<std::string>{"+56 9 1234"}));
}

TEST(ZVComposeBuilder, TheMailComposerGetsAWindowAboveTheOthersThatGoesWhenItFinishes) {
    sdk::test::ScopedManualClock clock;
    sdk::MailComposeViewController::setCanSendMail(true);
    auto main = test::showInWindow(std::make_shared<sdk::ViewController>());
    // Level 2 on the window already showing makes the expected 3 a computed value, one above it,
    // and not a fixed level that happens to match.
    main->windowLevel = 2;
    auto builder = std::make_shared<ZVComposeBuilder>();
    builder->mails = std::vector<std::string>{"lider@zadovov.example"};
    builder->body = "Hola";
    builder->presentMailComposer();
    clock.advance(1);
    ASSERT_NE(builder->customWindow, nullptr);
    // A reference of the test's own: the builder drops customWindow when the mail is finished, and
    // the window is still needed then to see that it was hidden.
    auto window = builder->customWindow;
    EXPECT_EQ(window->windowLevel, 3);
    // The composer is presented by the root controller of the builder's own window, so the screen
    // in the main window presents nothing itself.
    auto composer = std::dynamic_pointer_cast<sdk::MailComposeViewController>(window->rootViewController()->presentedViewController());
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->toRecipients, (std::vector<std::string>{"lider@zadovov.example"}));
    EXPECT_EQ(composer->body, "Hola");
    EXPECT_FALSE(composer->isHTML);
    // Finishing the composer, here as sent, is what makes the builder let go of both its window
    // and its mail controller. The clock is advanced again before looking, as after the
    // presentation.
    composer->finish(sdk::MailComposeDelegate::Result::sent);
    clock.advance(1);
    EXPECT_EQ(builder->customWindow, nullptr);
    EXPECT_EQ(builder->mailController, nullptr);
    EXPECT_TRUE(window->isHidden());
}

TEST(ZVCoreUtils, PhoneOpenersKeepOnlyDigits) {
    auto& opener = sdk::URLOpener::shared();
    // No number at all is answered with false. The two calls after it are therefore the last two
    // entries of the log.
    EXPECT_FALSE(ZVCoreUtils::call(std::nullopt));
    EXPECT_TRUE(ZVCoreUtils::call("(01) 234-56"));
    EXPECT_TRUE(ZVCoreUtils::sendSMS("+56 9"));
    // The opened addresses are read after the main queue has run what the two calls left on it.
    sdk::test::drainMainQueue();
    const auto log = opener.openedURLs();
    ASSERT_GE(log.size(), 2u);
    // The log belongs to the shared opener and may hold addresses from earlier tests, so it is
    // read from its end: the call second to last, the text message last. "(01) 234-56" loses
    // brackets, space and dash but keeps its leading zero, giving 0123456.
    EXPECT_EQ(log[log.size() - 2].url, "tel://0123456");
    EXPECT_EQ(log.back().url, "sms://569");
}

TEST(ZVCoreUtils, MailOpensTheMailApplicationWithTheTextUnchanged) {
    // Pairs a text with the answer expected from openMail. The plus sign in the second address
    // stays as written in the opened URL, whereas mailtoURL turns it into %2B.
    struct Case {
        const char* text;
        bool opened;
    };
    const Case cases[] = {
        {"lider@zadovov.example", true},
        {"ana+ventas@mail.zadovov.cl", true},
        {"ana zadovov@example.com", false},  // no URL results
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZVCoreUtils::openMail(std::string(c.text)), c.opened);
        sdk::test::drainMainQueue();
        // For a refused text the last log entry would belong to an earlier opening, so the log is
        // compared just for the opened ones.
        if (c.opened) {
            EXPECT_EQ(sdk::URLOpener::shared().openedURLs().back().url, std::string("message://") + c.text);
        }
    }
    EXPECT_FALSE(ZVCoreUtils::openMail(std::nullopt));
    // Without the mail application nothing opens.
    const auto installed = sdk::URLOpener::shared().installedSchemes();
    // The list leaves out the "message" scheme, which stands for a device without the mail
    // application. The schemes are state of the shared opener, so the earlier list is put back
    // below; the check between is an EXPECT, which lets the test reach that line even when it
    // fails.
    sdk::URLOpener::shared().setInstalledSchemes({"http", "https"});
    EXPECT_FALSE(ZVCoreUtils::openMail(std::string("lider@zadovov.example")));
    sdk::URLOpener::shared().setInstalledSchemes(installed);
}

// The profile's contact sheet builds its mail link from a validated, percent-encoded address.
TEST(ZVCoreUtils, MailtoAddressesAreValidatedAndEncoded) {
    // An empty url means that the address is refused as a whole; nothing is cut off or repaired to
    // make it pass.
    struct Case {
        const char* text;
        std::optional<std::string> url;
    };
    // In a mailto link "?" and "&" introduce header fields, and a line break could start a header
    // line, so addresses holding them give no URL. The same goes for a space, a missing "@",
    // nothing before the "@", and a domain without a dot. A plus sign is accepted but written as
    // %2B, because some readers of URLs take a bare "+" for a space; the "@" stays literal.
    const Case cases[] = {
        {"lider@zadovov.example", "mailto:lider@zadovov.example"},
        {"ana+ventas@mail.zadovov.cl", "mailto:ana%2Bventas@mail.zadovov.cl"},
        {"ana@zadovov.example?cc=otro@x.example", std::nullopt},
        {"ana@zadovov.example&body=hola", std::nullopt},
        {"ana zadovov@example.com", std::nullopt},
        {"sin-arroba", std::nullopt},
        {"@zadovov.example", std::nullopt},
        {"ana@localhost", std::nullopt},
        {"ana@zadovov.example\r\nBcc: x@y.z", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Both sides are optionals, so one comparison covers the refusals and the exact text of
        // the accepted links.
        EXPECT_EQ(ZVCoreUtils::mailtoURL(c.text), c.url);
    }
}

TEST(ZVCoreUtils, DoneToolbarEndsWithOk) {
    int done = 0;
    // The closure counts taps through a reference to a local, which holds because the bar is
    // tapped before the test returns.
    auto bar = ZVCoreUtils::doneToolbar([&] { ++done; });
    ASSERT_EQ(bar->items().size(), 3u);
    EXPECT_EQ(bar->items()[0]->systemItem, sdk::BarButtonItem::SystemItem::flexibleSpace);
    EXPECT_EQ(bar->barTintColor, colorFromHex("CBCFD5"));
    // The item is found by its title "Ok", and the tap must run the closure given to doneToolbar
    // exactly once.
    EXPECT_TRUE(bar->tapItem("Ok"));
    EXPECT_EQ(done, 1);
}

// The smallest view model a cell can load: one text, which the cells below copy into their label.
class TitleCellVM final : public ZVViewModel {
public:
    explicit TitleCellVM(std::string t) : text(std::move(t)) {}
    std::string text;
};
// A cell whose class name matters: the data source uses "TitleCell" as its identifier, and the
// factory registered in the test must carry the same name.
class TitleCell final : public sdk::TableViewCell, public Loadable<TitleCellVM> {
public:
    using sdk::TableViewCell::TableViewCell;
    void load(const std::shared_ptr<TitleCellVM>& vm) override { textLabel()->setText(vm->text); }
};
// An item for the data source. The section is a plain field that the source learns through the
// closure handed to its constructor.
class TitleItem final : public CellRepresentableType {
public:
    TitleItem(std::string section, std::string text) : section(std::move(section)), vm(std::make_shared<TitleCellVM>(std::move(text))) {}
    std::string section;
    std::shared_ptr<TitleCellVM> vm;
    // A new assembler is made on each call, but they share the item's one view model, so a cell
    // loaded again shows the same data.
    std::shared_ptr<UIAssemblerType> assembler() const override { return std::make_shared<UIAssembler<TitleCell>>(vm); }
};

TEST(ZVDataSourceBindable, SectionsSortedItemsInTheirOrder) {
    // The order B, A, B, C sets the sorted titles apart from the order of arrival, and puts
    // another item between the two of section B, so grouping cannot rely on neighbours.
    std::vector<ZVDataSourceBindable::Item> items{std::make_shared<TitleItem>("B", "b1"), std::make_shared<TitleItem>("A", "a1"),
                                                  std::make_shared<TitleItem>("B", "b2"), std::make_shared<TitleItem>("C", "c1")};
    // The static cast holds because the list is built of TitleItem alone; a list of mixed item
    // classes would need a checked cast.
    auto source = std::make_shared<ZVDataSourceBindable>(
        items, [](const ZVDataSourceBindable::Item& i) { return std::static_pointer_cast<TitleItem>(i)->section; });
    EXPECT_EQ(source->orderedSectionTitles(), (std::vector<std::string>{"A", "B", "C"}));
    // Four items shown by one cell class give one identifier, not four.
    EXPECT_EQ(ZVDataSourceBindable::cellIdentifiers(items), (std::vector<std::string>{"TitleCell"}));
    // The factory is registered on the class, not on this source, and receives the reuse
    // identifier to build the cell with. It has to be in place before registerCells looks the name
    // up.
    ZVDataSourceBindable::registerCellClass("TitleCell", [](const std::string& id) {
        return std::make_shared<TitleCell>(sdk::TableViewCell::Style::defaultStyle, id);
    });
    auto table = std::make_shared<sdk::TableView>(sdk::Rect{0, 0, 320, 600});
    source->registerCells(*table);
    table->setDataSource(source);
    table->layoutIfNeeded();
    EXPECT_EQ(table->numberOfSections(), 3);
    // After sorting, index 1 is section B with b1 and b2. Row 1 of it is b2, so items keep their
    // order of arrival within a section.
    EXPECT_EQ(table->numberOfRows(1), 2);
    auto cell = table->cellForRow({1, 1});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->textLabel()->text(), "b2");

    // Without a section closure the same items give a table no sections at all, while a collection
    // view still gets the four of them in section 0.
    auto unsectioned = std::make_shared<ZVDataSourceBindable>(items, nullptr);
    sdk::TableView other;
    EXPECT_EQ(unsectioned->numberOfSections(other), 0);
    auto layout = std::make_shared<sdk::CollectionViewFlowLayout>();
    sdk::CollectionView collection({0, 0, 320, 600}, layout);
    EXPECT_EQ(unsectioned->numberOfItemsInSection(collection, 0), 4);
}

TEST(InfoString, TextsOnly) {
    test::ScopedTextBundle bundle;
    // FLAVOR is a JSON string and BUILD a JSON number. The number comes back as no value, the same
    // as a missing key, and is not turned into text.
    test::writeFile(bundle.root() / "Info.json", "{\"FLAVOR\": \"zodod\", \"BUILD\": 12}");
    EXPECT_EQ(infoString("FLAVOR"), "zodod");
    EXPECT_FALSE(infoString("BUILD").has_value());
    EXPECT_FALSE(infoString("MISSING").has_value());
}

TEST(Alert, EveryActionCloses_OnlyOnesWithAHandlerRunCode) {
    sdk::test::ScopedManualClock clock;
    auto screen = std::make_shared<sdk::ViewController>();
    // The window is held for the whole test so that the screen stays on display and can present
    // the alert.
    auto window = test::showInWindow(screen);
    int helped = 0;
    // The first action counts its runs; the second has no handler, and tapping it must still close
    // the alert.
    std::vector<AlertAction> actions{{"Olvidé mi contraseña", sdk::AlertAction::Style::defaultStyle, [&] { ++helped; }},
                                     {"Cancelar", sdk::AlertAction::Style::cancel, nullptr}};
    Alert alert;
    alert.show("Ayuda", "", actions, *screen);
    clock.advance(1);
    auto shown = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->message, "");
    EXPECT_TRUE(shown->tapAction("Cancelar"));
    clock.advance(1);
    EXPECT_EQ(helped, 0);
    // The same alert object and the same actions are shown a second time, which works once the
    // first alert has been closed by its cancel action.
    alert.show("Ayuda", "", actions, *screen);
    clock.advance(1);
    shown = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->tapAction("Olvidé mi contraseña"));
    clock.advance(1);
    EXPECT_EQ(helped, 1);
    EXPECT_EQ(screen->presentedViewController(), nullptr);
}


// Does the same as TitleCell, but no factory is registered under its name, which is the one
// difference the test below depends on.
class UnregisteredCell final : public sdk::TableViewCell, public Loadable<TitleCellVM> {
public:
    using sdk::TableViewCell::TableViewCell;
    void load(const std::shared_ptr<TitleCellVM>& vm) override { textLabel()->setText(vm->text); }
};
class UnregisteredItem final : public CellRepresentableType {
public:
    // This text must not reach the screen: with no factory for the cell, the row gets a plain cell
    // and the view model is not loaded into it.
    std::shared_ptr<TitleCellVM> vm = std::make_shared<TitleCellVM>("never shown");
    std::shared_ptr<UIAssemblerType> assembler() const override { return std::make_shared<UIAssembler<UnregisteredCell>>(vm); }
};

TEST(ZVDataSourceBindable, ACellOfNoRegisteredClassIsNamedAndItsRowShowsAPlainCell) {
    std::vector<ZVDataSourceBindable::Item> items{std::make_shared<UnregisteredItem>()};
    auto source = std::make_shared<ZVDataSourceBindable>(items, [](const ZVDataSourceBindable::Item&) { return std::string("A"); });
    auto table = std::make_shared<sdk::TableView>(sdk::Rect{0, 0, 320, 600});
    // registerCells answers with the names of the cell classes it found no factory for, so a
    // forgotten registration can be told by name. An empty item list has nothing to miss and gives
    // an empty answer.
    EXPECT_EQ(source->registerCells(*table), std::vector<std::string>{"UnregisteredCell"});
    EXPECT_TRUE(source->registerCells(*table, std::vector<ZVDataSourceBindable::Item>{}).empty());
    // The source is asked directly. It must hand over a cell even for an unregistered class, and
    // the empty label shows that it is a plain one.
    auto cell = source->cellForRowAt(*table, sdk::IndexPath{0, 0});
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->textLabel()->text(), "");
}

TEST(ZVDataSourceBindable, TheDefaultSectionOrderIsAscendingAndStrict) {
    ZVDataSourceBindable source({}, nullptr);
    EXPECT_TRUE(source.sectionsOrderCriteria("A", "B"));
    EXPECT_FALSE(source.sectionsOrderCriteria("B", "A"));
    // A text does not go before itself. Standard sorting needs such a strict order; answering true
    // for equal texts would break its precondition.
    EXPECT_FALSE(source.sectionsOrderCriteria("A", "A"));
    // Capitals go before small letters whatever their place in the alphabet, as their code points
    // do: Z is 0x5A and a is 0x61.
    EXPECT_TRUE(source.sectionsOrderCriteria("Z", "a"));
    // "é" composed and "e" with a combining acute are one text: neither goes first.
    EXPECT_FALSE(source.sectionsOrderCriteria("Caf\u00e9", "Cafe\u0301"));
    // Compared byte by byte this would be true, since the decomposed text has a plain "e" (0x65)
    // where the composed one starts "é" with 0xC3. Equivalent texts have to compare as equal both
    // ways round.
    EXPECT_FALSE(source.sectionsOrderCriteria("Cafe\u0301", "Caf\u00e9"));
    EXPECT_TRUE(source.sectionsOrderCriteria("Cafe\u0301", "Caf\u00e9s"));
}

}  // namespace
}  // namespace Zadovov::composer_test
