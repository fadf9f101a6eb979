// ZVSelectProfile.cpp — the classic profile selection.
#include "platform/authentication/classic/ZVSelectProfile.h"

#include <cctype>

#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/Composer.h"

namespace Zadovov {

// Offers several profiles in a picker behind a text field, stores the chosen one and hands over to
// the router. viewDidLoad builds the controls and makes the view model from profilesTypes, so that
// list has to be set before the view loads. A picked row travels from didSelectRow to the view
// model's selectProfile, which records it and calls onProfileSelected, and that callback writes
// the title into the field. The view model's selectedProfile is the state the screen shares: the
// field shows it and the next button saves it.
std::string profileTitle(ZVProfileType profile) {
    std::string text(profileType::rawValue(profile));
    bool wordStart = true;
    for (auto& c : text) {
        // The character functions are undefined for negative values, which a plain char can hold,
        // hence the unsigned copy.
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(wordStart ? std::toupper(u) : std::tolower(u));
        // Looks at the character just read, so a space makes the next letter a capital: "AB CD"
        // becomes "Ab Cd".
        wordStart = std::isspace(u) != 0;
    }
    return text;
}

ZVSelectProfileViewModel::ZVSelectProfileViewModel(std::optional<std::vector<ZVProfileType>> types)
    : profileTypes(std::move(types)) {
    // Starts on the first profile, the row a fresh picker shows, so the person can go on without
    // turning the wheel. With no list or an empty one nothing is selected.
    if (profileTypes && !profileTypes->empty()) selectedProfile = profileTypes->front();
}

void ZVSelectProfileViewModel::selectProfile(int row) {
    // Cleared before the range check, so a row outside the list leaves no selection and the
    // callback gets nullopt, which empties the field.
    selectedProfile.reset();
    if (profileTypes && row >= 0 && row < static_cast<int>(profileTypes->size())) {
        selectedProfile = (*profileTypes)[static_cast<std::size_t>(row)];
    }
    if (onProfileSelected) {
        onProfileSelected(selectedProfile ? std::optional<std::string>(profileTitle(*selectedProfile)) : std::nullopt);
    }
}

void ZVSelectProfileViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    auto root = view();
    // The field stands in its container.
    viewProfiles = std::make_shared<sdk::View>();
    viewProfiles->accessibilityIdentifier = "viewProfiles";
    viewProfiles->setFrame({{24, 200}, {327, 44}});
    textFieldProfiles = std::make_shared<sdk::TextField>();
    textFieldProfiles->accessibilityIdentifier = "textFieldProfiles";
    textFieldProfiles->setFrame({{0, 0}, {327, 44}});
    viewProfiles->addSubview(textFieldProfiles);
    buttonNext = std::make_shared<sdk::Button>();
    buttonNext->accessibilityIdentifier = "buttonNext";
    buttonNext->setTitle("›");
    buttonNext->setFrame({{24, 280}, {327, 48}});
    root->addSubview(viewProfiles);
    root->addSubview(buttonNext);

    auto self = std::static_pointer_cast<ZVSelectProfileViewController>(shared_from_this());
    // The controller owns the controls and the view model, and these hold the closures below; a
    // strong capture would form a cycle and keep the screen alive.
    std::weak_ptr<ZVSelectProfileViewController> weak = self;
    // The picker is the field's input view, with a Done toolbar that closes it.
    picker = std::make_shared<sdk::PickerView>();
    picker->dataSource = std::static_pointer_cast<sdk::PickerViewDataSource>(self);
    picker->delegate = std::static_pointer_cast<sdk::PickerViewDelegate>(self);
    textFieldProfiles->inputView = picker;
    auto done = ZVCoreUtils::doneToolbar([weak] {
        if (auto s = weak.lock()) s->doneToolBar();
    });
    done->accessibilityIdentifier = "doneToolBar";
    textFieldProfiles->inputAccessoryView = done;

    viewModel = std::make_shared<ZVSelectProfileViewModel>(profilesTypes);
    viewModel->onProfileSelected = [weak](const std::optional<std::string>& text) {
        if (auto s = weak.lock()) s->textFieldProfiles->setText(text.value_or(""));
    };
    // The row count is 0 while there is no view model, so the picker has to read its rows again
    // now that one exists.
    picker->reloadAllComponents();
    updateProfileField();
    buttonNext->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->buttonNextPressed();
    }, sdk::ControlEvent::touchUpInside);
}

void ZVSelectProfileViewController::updateProfileField() {
    const std::string title = viewModel && viewModel->selectedProfile ? profileTitle(*viewModel->selectedProfile) : "";
    textFieldProfiles->setText(title);
    // No selected profile gives an empty title, which also disables the next button.
    buttonNext->setEnabled(!title.empty());
}

int ZVSelectProfileViewController::numberOfRowsInComponent(sdk::PickerView&, int) {
    return viewModel && viewModel->profileTypes ? static_cast<int>(viewModel->profileTypes->size()) : 0;
}

std::optional<std::string> ZVSelectProfileViewController::titleForRow(sdk::PickerView&, int row, int) {
    if (!viewModel || !viewModel->profileTypes || row < 0 || row >= static_cast<int>(viewModel->profileTypes->size())) {
        return std::nullopt;
    }
    return profileTitle((*viewModel->profileTypes)[static_cast<std::size_t>(row)]);
}

void ZVSelectProfileViewController::didSelectRow(sdk::PickerView&, int row, int) {
    if (viewModel) viewModel->selectProfile(row);
}

void ZVSelectProfileViewController::doneToolBar() { textFieldProfiles->resignFirstResponder(); }

void ZVSelectProfileViewController::buttonNextPressed() {
    if (!viewModel || !viewModel->selectedProfile) return;
    // The raw value is stored, such as "LIDER", and not the title "Lider". It is saved before the
    // router runs, so that the router can already find the choice.
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string(profileType::rawValue(*viewModel->selectedProfile))),
                                   ZVPersistencyKey::profile);
    auto r = router ? router : ZVRouter::sharedPointer();
    if (r) r->handleCurrentState();
}

}  // namespace Zadovov
