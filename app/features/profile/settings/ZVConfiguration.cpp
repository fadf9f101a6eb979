// ZVConfiguration.cpp — the settings' groups, their switches and the version note.
#include "features/profile/settings/ZVConfiguration.h"

#include <sdk/analytics/BugReporter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Constraints.h>

#include "features/profile/ZVProfileText.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVFeature.h"
#include "platform/uikit/PagedContainer.h"

namespace Zadovov::profile {

ZVConfigurationViewModel::ZVConfigurationViewModel(std::shared_ptr<ZVDocumentStoreClientProtocol> client)
    : documentDatabaseClient(client ? std::move(client) : std::make_shared<ZVDocumentStoreClient>()),
      storedUser([] { return loadStoredUser(); }),
      bugReporterEnabled([] { return ZVConfig::shared().isOn(ZVFeature::bugReporter, false); }),
      applicationVersion([] { return Zadovov::applicationVersion(); }) {
    user = storedUser();
}

bool ZVConfigurationViewModel::isShakeOn() {
    return !sdk::UserDefaults::standard().boolean(shakeKey);
}

void ZVConfigurationViewModel::changeShake(bool on) {
    // A stored true means shake-to-report is off.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(!on), std::string(shakeKey));
    sdk::analytics::BugReporter::shared().setInvocationEvents(on ? sdk::analytics::BugReporter::invocationEventShake
                                                                 : sdk::analytics::BugReporter::invocationEventNone);
}

void ZVConfigurationViewModel::changeNotification(std::string_view key, int type, bool on) {
    // The switch's own new state is written, never the negation of a preference that may differ.
    if (storedUser && storedUser()) documentDatabaseClient->updateNotificationSetting(type, on);
    sdk::UserDefaults::standard().set(sdk::PropertyValue(on), std::string(key));
}

void ZVConfigurationViewModel::loadOptions() {
    if (shouldLoaderStart) shouldLoaderStart(true);
    std::weak_ptr<ZVConfigurationViewModel> weak = weak_from_this();
    auto build = [weak](std::optional<ZVNotificationSettings> values) {
        auto self = weak.lock();
        if (!self) return;
        if (self->shouldLoaderStart) self->shouldLoaderStart(false);
        const auto settings = values.value_or(ZVNotificationSettings{});
        const bool news = settings.news, tracking = settings.orderTracking;
        std::vector<Option> notifications = {
            {"config.news", profileText("configuration.news"), [news] { return news; },
             [weak](bool on) {
                 if (auto s = weak.lock()) s->changeNotification(newsKey, newsType, on);
             }},
            {"config.orderTracking", profileText("configuration.orderTracking"), [tracking] { return tracking; },
             [weak](bool on) {
                 if (auto s = weak.lock()) s->changeNotification(orderTrackingKey, orderTrackingType, on);
             }},
        };
        self->items.clear();
        if (self->bugReporterEnabled && self->bugReporterEnabled())
            self->items.push_back(std::make_shared<ZVConfigurationGeneralViewModel>(std::vector<Option>{
                {"config.shake", profileText("configuration.shake"), [] { return isShakeOn(); },
                 [](bool on) { changeShake(on); }}}));
        self->items.push_back(std::make_shared<ZVConfigurationNotificationViewModel>(std::move(notifications)));
        if (self->onOptionsDidLoad) self->onOptionsDidLoad();
    };
    auto current = storedUser ? storedUser() : std::nullopt;
    if (!current) return build(std::nullopt);
    documentDatabaseClient->fetchNotificationSettings(current->code, build);
}

void ZVConfigurationViewModel::checkVersion() {
    if (!user) return;
    std::weak_ptr<ZVConfigurationViewModel> weak = weak_from_this();
    documentDatabaseClient->fetchVersionApp(user->code, [weak](std::optional<std::string> recorded) {
        auto self = weak.lock();
        if (!self || !self->onVersionDidLoad) return;
        // Only a recorded version that differs tells of a newer one.
        const auto running = self->applicationVersion ? self->applicationVersion() : std::string("0");
        self->onVersionDidLoad(recorded.has_value() && *recorded != running);
    });
}

std::shared_ptr<ZVConfigurationViewModel> ZVConfigurationViewController::configurationViewModel() {
    if (!viewModel_) {
        viewModel_ = viewModel<ZVConfigurationViewModel>();
        if (!viewModel_) viewModel_ = std::make_shared<ZVConfigurationViewModel>();
    }
    return viewModel_;
}

void ZVConfigurationViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    setNavigationBarShadowUnlessPaged(*this);
}

void ZVConfigurationViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->accessibilityIdentifier = std::string(identifier);
    root->setBackgroundColor(sdk::Color::hex("#F8F8F8"));
    setTitle(profileText("more.config"));
    auto model = configurationViewModel();
    list_ = sdk::View::make<sdk::View>();
    list_->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(list_);
    versionNumberText = sdk::View::make<sdk::Label>();
    versionNumberText->accessibilityIdentifier = std::string(versionIdentifier);
    versionNumberText->setText(model->applicationVersion ? model->applicationVersion() : std::string("0"));
    versionNumberText->textAlignment = sdk::TextAlignment::center;
    versionNumberText->textColor = sdk::Color::hex("#777777");
    versionNumberText->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(versionNumberText);
    auto note = sdk::View::make<sdk::Label>();
    note->accessibilityIdentifier = std::string(newVersionIdentifier);
    note->setText(profileText("configuration.new_version"));
    note->textAlignment = sdk::TextAlignment::center;
    note->textColor = sdk::Color::hex("#E87722");
    note->translatesAutoresizingMaskIntoConstraints = false;
    note->setHidden(true);
    root->addSubview(note);
    hasNewVersionText = note;
    sdk::Constraint::activate({
        list_->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor(), 8),
        list_->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        list_->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        versionNumberText->topAnchor().constraintEqualTo(list_->bottomAnchor(), 16),
        versionNumberText->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
        versionNumberText->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -16),
        note->topAnchor().constraintEqualTo(versionNumberText->bottomAnchor(), 6),
        note->leadingAnchor().constraintEqualTo(root->leadingAnchor(), 16),
        note->trailingAnchor().constraintEqualTo(root->trailingAnchor(), -16),
    });
    std::weak_ptr<ZVConfigurationViewController> weak =
        std::static_pointer_cast<ZVConfigurationViewController>(shared_from_this());
    model->onOptionsDidLoad = [weak] {
        if (auto self = weak.lock()) self->reloadRows();
    };
    model->onVersionDidLoad = [weak](bool differs) {
        if (auto self = weak.lock()) self->hasNewVersionText->setHidden(!differs);
    };
    model->shouldLoaderStart = [weak](bool start) {
        auto self = weak.lock();
        if (!self) return;
        if (start) self->startLoading();
        else self->stopLoading();
    };
    model->loadOptions();
    model->checkVersion();
}

void ZVConfigurationViewController::reloadRows() {
    const auto old = list_->subviews();
    for (const auto& v : old) v->removeFromSuperview();
    switches.clear();
    std::vector<std::shared_ptr<sdk::Constraint>> constraints;
    std::shared_ptr<sdk::View> above;
    auto pin = [&](const std::shared_ptr<sdk::View>& v, double gap, double height, double inset = 0) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        list_->addSubview(v);
        constraints.push_back(v->leadingAnchor().constraintEqualTo(list_->leadingAnchor(), inset));
        constraints.push_back(v->trailingAnchor().constraintEqualTo(list_->trailingAnchor()));
        constraints.push_back(above ? v->topAnchor().constraintEqualTo(above->bottomAnchor(), gap)
                                    : v->topAnchor().constraintEqualTo(list_->topAnchor(), gap));
        constraints.push_back(v->heightAnchor().constraintEqualToConstant(height));
        above = v;
    };
    for (const auto& item : configurationViewModel()->items) {
        auto header = sdk::View::make<sdk::Label>();
        header->setText(item->sectionTitle());
        header->font = sdk::Font::systemFont(13, sdk::Font::Weight::semibold);
        header->textColor = sdk::Color::hex("#777777");
        pin(header, 16, 28, 16);
        for (const auto& option : item->options) {
            auto row = sdk::View::make<sdk::View>();
            row->setBackgroundColor(sdk::Color::whiteColor());
            pin(row, 1, 50);
            auto title = sdk::View::make<sdk::Label>();
            title->setText(option.title);
            title->textColor = sdk::Color::hex("#333333");
            title->translatesAutoresizingMaskIntoConstraints = false;
            auto toggle = sdk::View::make<sdk::Switch>();
            toggle->accessibilityIdentifier = option.identifier;
            toggle->setOn(option.isEnabled ? option.isEnabled() : false);
            toggle->translatesAutoresizingMaskIntoConstraints = false;
            auto action = option.action;
            toggle->addAction(
                [action](sdk::Control& control) {
                    if (action) action(static_cast<sdk::Switch&>(control).isOn());
                },
                sdk::ControlEvent::valueChanged);
            row->addSubview(title);
            row->addSubview(toggle);
            constraints.push_back(title->leadingAnchor().constraintEqualTo(row->leadingAnchor(), 16));
            constraints.push_back(title->centerYAnchor().constraintEqualTo(row->centerYAnchor()));
            constraints.push_back(toggle->trailingAnchor().constraintEqualTo(row->trailingAnchor(), -16));
            constraints.push_back(toggle->centerYAnchor().constraintEqualTo(row->centerYAnchor()));
            switches.push_back(toggle);
        }
    }
    if (above) constraints.push_back(list_->bottomAnchor().constraintEqualTo(above->bottomAnchor()));
    else constraints.push_back(list_->heightAnchor().constraintEqualToConstant(0));
    sdk::Constraint::activate(constraints);
}

}  // namespace Zadovov::profile
