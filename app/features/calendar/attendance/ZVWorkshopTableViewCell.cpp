// ZVWorkshopTableViewCell.cpp — the workshop and attendant rows' views and their filling.
#include "features/calendar/attendance/ZVWorkshopTableViewCell.h"

#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Draws the two kinds of row, a workshop card and an attendant's name with code. In both, the
// caller sets viewModel and then calls configure, which builds the views on its first run and
// afterwards only refills them, so a reused cell keeps its labels. Without a model, configure
// leaves after building.
ZVWorkshopTableViewCell::ZVWorkshopTableViewCell()
    : sdk::TableViewCell(Style::defaultStyle, std::string(reuseIdentifier)) {}

void ZVWorkshopTableViewCell::buildViews() {
    // The card is held by contentView, so this weak pointer stays valid once built and a second
    // call adds no duplicate views.
    if (mainView.lock()) return;
    auto card = sdk::View::make<sdk::View>();
    card->setFrame(sdk::Rect(12, 6, 351, 108));
    card->setBackgroundColor(sdk::Color::white(1));
    auto image = sdk::View::make<sdk::ImageView>();
    image->setFrame(sdk::Rect(8, 8, 92, 92));
    auto title = sdk::View::make<sdk::Label>();
    title->font = sdk::Font::boldSystemFont(16);
    title->accessibilityIdentifier = "workshop.title";
    title->setFrame(sdk::Rect(110, 8, 233, 22));
    auto date = sdk::View::make<sdk::Label>();
    date->accessibilityIdentifier = "workshop.date";
    date->setFrame(sdk::Rect(110, 32, 233, 20));
    auto description = sdk::View::make<sdk::Label>();
    description->numberOfLines = 2;
    description->setFrame(sdk::Rect(110, 54, 233, 44));
    for (const auto& v : std::initializer_list<std::shared_ptr<sdk::View>>{image, title, date, description}) card->addSubview(v);
    contentView()->addSubview(card);
    workshopImage = image;
    workshopTitle = title;
    workshopDate = date;
    workshopDescription = description;
    mainView = card;
}

void ZVWorkshopTableViewCell::configure() {
    buildViews();
    if (!viewModel || !viewModel->workshop) return;
    const auto& event = *viewModel->workshop;
    if (auto image = workshopImage.lock()) {
        image->setImage(event.image);
        // Without a picture the texts take its place, rather than leave an empty square.
        image->setHidden(!event.image);
        // The right edge stays at 343 in both cases: with a picture the texts start at 110 and are
        // 233 wide, without one they start at 12 and are 331 wide.
        const double left = event.image ? 110 : 12;
        for (const auto& label : {workshopTitle.lock(), workshopDate.lock(), workshopDescription.lock()}) {
            if (!label) continue;
            const auto f = label->frame();
            label->setFrame(sdk::Rect(left, f.y(), 343 - left, f.height()));
        }
    }
    // Missing values are written as empty text, which clears whatever a reused cell showed before.
    if (auto label = workshopDate.lock()) label->setText(event.date.value_or(""));
    if (auto label = workshopTitle.lock()) label->setText(event.title.value_or(""));
    if (auto label = workshopDescription.lock()) label->setText(event.descriptionWorkshop.value_or(""));
    if (auto card = mainView.lock()) {
        card->translatesAutoresizingMaskIntoConstraints = false;
        addShadow(*card, 3);
    }
}

ZVWorkshopDetailTableViewCell::ZVWorkshopDetailTableViewCell()
    : sdk::TableViewCell(Style::defaultStyle, std::string(reuseIdentifier)) {}

void ZVWorkshopDetailTableViewCell::buildViews() {
    // The name label doubles as the mark that the views exist, so both labels are created together
    // or not at all.
    if (nameText.lock()) return;
    auto name = sdk::View::make<sdk::Label>();
    name->setFrame(sdk::Rect(16, 8, 220, 28));
    auto codeLabel = sdk::View::make<sdk::Label>();
    codeLabel->setFrame(sdk::Rect(240, 8, 110, 28));
    contentView()->addSubview(name);
    contentView()->addSubview(codeLabel);
    nameText = name;
    code = codeLabel;
}

void ZVWorkshopDetailTableViewCell::configure() {
    buildViews();
    if (!viewModel) return;
    // A model without an attendant falls back to a default one, so the labels are still written
    // and old text does not remain.
    const auto attendant = viewModel->attendants.value_or(ZVAttendants{});
    if (auto label = nameText.lock()) label->setText(attendant.name.value_or(""));
    if (auto label = code.lock()) label->setText(attendant.code.value_or(""));
}

}  // namespace Zadovov
