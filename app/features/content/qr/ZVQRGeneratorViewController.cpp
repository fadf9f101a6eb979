// ZVQRGeneratorViewController.cpp — the personal QR screen.
#include "features/content/qr/ZVQRGeneratorViewController.h"

#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Navigation.h>

#include "platform/uikit/PageControlViewController.h"
#include "platform/uikit/ImageExtensions.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/TextFormatting.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Shows a user's initials, name and code on a card, together with a QR image of that code. The
// view model takes the user it is given or reads the stored one, and turns missing data into
// placeholder or empty texts, so the screen needs no checks of its own. The screen builds its
// views and constraints in viewDidLoad and fills in the texts once, at the end of it. Rounding the
// initials' badge waits for layout, when its size is known.
ZVQRGeneratorViewModel::ZVQRGeneratorViewModel(std::optional<ZVUser> given, bool readStoredUser) : user(std::move(given)) {
    // A given user takes precedence over the stored one. With readStoredUser false and no user
    // given, the model stays without a user and the texts fall back.
    if (!user && readStoredUser) {
        const auto stored = sdk::UserDefaults::standard().string("ZVUserKey");
        user = stored ? ZVUser::fromStoredText(*stored) : std::nullopt;
    }
}

std::string ZVQRGeneratorViewModel::userName() const {
    if (!user || !user->name) return localized("none-symbol");
    // Each word capitalised; the spaces between the words stay as they are.
    const auto& name = *user->name;
    std::string out;
    std::size_t start = 0;
    // Takes one word per turn. For "ANA MARIA" the first space is at 3, so "ANA" becomes "Ana", a
    // space is added and the next word starts at 4; no further space is found, so "Maria" is the
    // last. Two spaces in a row give an empty word between them, which keeps both spaces.
    while (true) {
        const auto end = name.find(' ', start);
        const auto word = name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const auto first = substring(word, 0, 1);
        // The rest of the word starts at the byte length of the first part, not at 1, so a first
        // letter that takes several bytes in UTF-8 is not cut in two.
        out += uppercased(first) + lowercased(word.substr(first.size()));
        // Leaves before the space is added, so the result gains no space that the name did not
        // have.
        if (end == std::string::npos) break;
        out += ' ';
        start = end + 1;
    }
    return out;
}

// Serves both the printed code and the QR image, so the two carry the same text.
std::string ZVQRGeneratorViewModel::userCode() const {
    if (!user) return localized("none-symbol");
    return std::to_string(user->code);
}

std::string ZVQRGeneratorViewModel::nameInitials() const {
    // The namespace is needed: inside this method the plain name would find the member itself and
    // not the free function. A user without a name passes an empty text on.
    return user ? Zadovov::nameInitials(user->name.value_or("")) : std::string();
}

// Finds the model on first use and keeps it: the one handed to the screen if it has the right
// type, otherwise a new default one. The result is therefore not null, but a model handed over
// after the first call is not picked up.
std::shared_ptr<ZVQRGeneratorViewModel> ZVQRGeneratorViewController::viewModel() {
    if (!viewModel_) {
        viewModel_ = ZVViewController::viewModel<ZVQRGeneratorViewModel>();
        if (!viewModel_) viewModel_ = std::make_shared<ZVQRGeneratorViewModel>();
    }
    return viewModel_;
}

void ZVQRGeneratorViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->accessibilityIdentifier = "qr.screen";
    root->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    auto card = sdk::View::make();
    card->setBackgroundColor(sdk::Color::whiteColor());
    card->layer()->cornerRadius = 8;
    // Switched off here and for each view below, because otherwise the constraints made from the
    // autoresizing mask would conflict with the ones activated later.
    card->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(card);
    nameInitialsContentView = sdk::View::make();
    nameInitialsContentView->setBackgroundColor(sdk::Color::hex("#E9AA25"));
    nameInitialsLabel = sdk::View::make<sdk::Label>();
    nameInitialsLabel->font = sdk::Font::boldSystemFont(24);
    nameInitialsLabel->textColor = sdk::Color::whiteColor();
    nameInitialsLabel->textAlignment = sdk::TextAlignment::center;
    nameInitialsLabel->accessibilityIdentifier = "qr.initials";
    userNameLabel = sdk::View::make<sdk::Label>();
    userNameLabel->font = sdk::Font::boldSystemFont(18);
    userNameLabel->textAlignment = sdk::TextAlignment::center;
    userNameLabel->accessibilityIdentifier = "qr.name";
    userCodeLabel = sdk::View::make<sdk::Label>();
    userCodeLabel->font = sdk::Font::systemFont(13);
    userCodeLabel->textColor = sdk::Color::hex("#6E6E6E");
    userCodeLabel->textAlignment = sdk::TextAlignment::center;
    codeLabel = sdk::View::make<sdk::Label>();
    codeLabel->font = sdk::Font::boldSystemFont(22);
    codeLabel->textAlignment = sdk::TextAlignment::center;
    codeLabel->accessibilityIdentifier = "qr.code";
    qrCode = sdk::View::make<sdk::ImageView>();
    qrCode->contentMode = sdk::ContentMode::scaleAspectFit;
    qrCode->accessibilityIdentifier = "qr.image";
    // These five sit directly on the card. The initials' label is added to its coloured badge
    // instead, so that it is centred there.
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{nameInitialsContentView, userNameLabel, userCodeLabel, codeLabel, qrCode}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        card->addSubview(v);
    }
    nameInitialsLabel->translatesAutoresizingMaskIntoConstraints = false;
    nameInitialsContentView->addSubview(nameInitialsLabel);
    // Activated only after every view has its parent, since a constraint needs both its views in
    // one hierarchy. The card has no height of its own: the chain from its top through badge,
    // name, image, caption and code to its bottom sets it. Trailing and bottom constants are
    // negative because they point inwards.
    sdk::Constraint::activate({
        card->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor(), 24),
        card->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 20),
        card->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -20),
        nameInitialsContentView->topAnchor().constraintEqualTo(card->topAnchor(), 24),
        nameInitialsContentView->centerXAnchor().constraintEqualTo(card->centerXAnchor()),
        nameInitialsContentView->widthAnchor().constraintEqualToConstant(64),
        nameInitialsContentView->heightAnchor().constraintEqualToConstant(64),
        nameInitialsLabel->centerXAnchor().constraintEqualTo(nameInitialsContentView->centerXAnchor()),
        nameInitialsLabel->centerYAnchor().constraintEqualTo(nameInitialsContentView->centerYAnchor()),
        userNameLabel->topAnchor().constraintEqualTo(nameInitialsContentView->bottomAnchor(), 12),
        userNameLabel->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 16),
        userNameLabel->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -16),
        qrCode->topAnchor().constraintEqualTo(userNameLabel->bottomAnchor(), 16),
        qrCode->centerXAnchor().constraintEqualTo(card->centerXAnchor()),
        qrCode->widthAnchor().constraintEqualToConstant(220),
        qrCode->heightAnchor().constraintEqualToConstant(220),
        userCodeLabel->topAnchor().constraintEqualTo(qrCode->bottomAnchor(), 16),
        userCodeLabel->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 16),
        userCodeLabel->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -16),
        codeLabel->topAnchor().constraintEqualTo(userCodeLabel->bottomAnchor(), 4),
        codeLabel->leadingAnchor().constraintEqualTo(card->leadingAnchor(), 16),
        codeLabel->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -16),
        codeLabel->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -24),
    });
    auto model = viewModel();
    codeLabel->setText(model->userCode());
    setTitle(localized("QRGenerator.title"));
    userNameLabel->setText(model->userName());
    nameInitialsLabel->setText(model->nameInitials());
    userCodeLabel->setText(localized("QRGenerator.code"));
    // Encodes the same text that codeLabel shows, so a scan gives what can be read below the
    // image.
    qrCode->setImage(Zadovov::qrCode(model->userCode()));
}

void ZVQRGeneratorViewController::viewDidLayoutSubviews() {
    sdk::ViewController::viewDidLayoutSubviews();
    // Half the width makes the square badge a circle: 64 wide gives a radius of 32. This is done
    // after layout because the constraints have not yet given the badge its size in viewDidLoad.
    // The null check covers a layout pass before the badge exists.
    if (nameInitialsContentView) nameInitialsContentView->layer()->cornerRadius = nameInitialsContentView->bounds().width() / 2;
}

void ZVQRGeneratorViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    auto navigation = navigationController();
    if (!navigation) return;
    auto pager = std::dynamic_pointer_cast<ZVPageControlViewController>(parent());
    // The same rule as on the content page: the last argument is false only in a pager with at
    // least two pages. It is applied on each appearance, when the parent is known, and not at
    // load.
    setNavigationBarShadow(*navigation, !(pager && pager->viewControllers.size() >= 2));
}

}  // namespace Zadovov
