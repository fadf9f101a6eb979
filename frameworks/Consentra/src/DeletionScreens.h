// DeletionScreens.h — the deletion flow's screens: shared views, the disclaimer, the form and the scene.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>

#include <VizDS/Components.h>
#include <Consentra/ConsentraConfig.h>

#include "LgpdService.h"

namespace Consentra {

// Declares the two screens of a data-deletion flow and the scene that joins them. Each screen is a
// controller that owns a view model and a prebuilt view. The view model works through a repository
// interface and reports back to the controller through a weak delegate, which shows the loading
// view, texts or an alert. From the disclaimer, okAction asks the scene for the form; cancelling
// on either screen asks the scene to dismiss. The form enables its delete button only while a
// reason is chosen and the checkbox is ticked.
std::string flowText(const std::string& key);

// Pairs an icon with a text, keeping the two source strings beside the views that show them. The
// label exists from construction, but iconView has no initialiser here and is null until something
// assigns it.
class IconLabelView : public sdk::View {
public:
    static std::shared_ptr<IconLabelView> make(std::string icon, std::string text);
    std::string icon;
    std::string text;
    std::shared_ptr<VizDS::ui::IconView> iconView;
    std::shared_ptr<sdk::Label> textLabel = std::make_shared<sdk::Label>();
};

// Wraps a large activity indicator so that both screens can hide or show it as one view; their
// setLoading methods toggle this view itself and leave the indicator inside it alone.
class LoadingView : public sdk::View {
public:
    static std::shared_ptr<LoadingView> make();
    std::shared_ptr<sdk::ActivityIndicatorView> loadingView =
        std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::large);
};

// MARK: Disclaimer

class DisclamerViewModelDelegate {
public:
    virtual ~DisclamerViewModelDelegate() = default;
    virtual void setLoading(bool visible) = 0;
    // Carries the name back to the screen: the controller passes it on to setupTitleLabel, so the
    // title depends on this call being made.
    virtual void showUserMessage(const std::string& userName) = 0;
    virtual void showAlert(const std::string& title) = 0;
};

// Drives the disclaimer. It keeps everything the status check needs from construction on, so
// viewDidLoad takes no arguments. It must be owned by a shared_ptr before weak_from_this or
// shared_from_this can give a usable pointer.
class DisclamerViewModel : public std::enable_shared_from_this<DisclamerViewModel> {
public:
    DisclamerViewModel(std::string userName, CheckDeleteRequestModel requestData, std::shared_ptr<DisclamerRepositoryProtocol> repository)
        : repository_(std::move(repository)), requestData_(std::move(requestData)), userName_(std::move(userName)) {}
    void viewDidLoad();
    // Weak because the controller holds the view model strongly; a strong pointer back would keep
    // both alive after the screen is gone. Lock it before each use and expect null, both before it
    // is set and after the controller is released.
    std::weak_ptr<DisclamerViewModelDelegate> delegate;

private:
    std::shared_ptr<DisclamerRepositoryProtocol> repository_;
    CheckDeleteRequestModel requestData_;
    std::string userName_;
};

class DisclamerView : public sdk::View {
public:
    static std::shared_ptr<DisclamerView> make();
    // Takes the user name separately from make(), so the view can be built before the name is
    // reported.
    void setupTitleLabel(const std::string& userName);
    std::shared_ptr<sdk::ScrollView> scrollView = std::make_shared<sdk::ScrollView>();
    std::shared_ptr<sdk::View> backgroundView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::StackView> infoStackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::Label> infoTitleLabel = std::make_shared<sdk::Label>();
    // These rows, like the buttons and the loading view below, start out null, unlike the members
    // above that are created in place. Code that reaches into the view relies on them having been
    // assigned first.
    std::shared_ptr<IconLabelView> info1IconLabelView, info2IconLabelView, info3IconLabelView;
    std::shared_ptr<VizDS::ui::VizButton> okButton, cancelButton;
    std::shared_ptr<LoadingView> loadingView;
};

// Connects the disclaimer's view, view model and scene. As the view model's delegate it turns
// reports into view changes, and it leaves navigation to the scene so that the screen knows
// nothing of the stack it sits on.
class DisclamerViewController : public sdk::ViewController, public DisclamerViewModelDelegate {
public:
    static std::shared_ptr<DisclamerViewController> make(std::shared_ptr<DisclamerViewModel> viewModel,
                                                         std::shared_ptr<DeleteUserDataSceneProtocol> deleteDataScene);
    // Builds the view here and not in loadView, so setLoading and showUserMessage have a view to
    // act on even if they are called before the screen is loaded.
    DisclamerViewController(std::shared_ptr<DisclamerViewModel> viewModel, std::shared_ptr<DeleteUserDataSceneProtocol> scene)
        : viewModel_(std::move(viewModel)), deleteDataScene_(std::move(scene)), disclamerView_(DisclamerView::make()) {}
    void loadView() override { setView(disclamerView_); }
    void viewDidLoad() override;
    // The flag is inverted: visible true means hidden false. loadingView is dereferenced without a
    // check, so it must be set by the time the view is handed over.
    void setLoading(bool visible) override { disclamerView_->loadingView->setHidden(!visible); }
    void showUserMessage(const std::string& userName) override { disclamerView_->setupTitleLabel(userName); }
    void showAlert(const std::string& title) override;
    void okAction() { deleteDataScene_->showDeletionForm(); }
    void cancelAction() { deleteDataScene_->dismissScene(); }
    const std::shared_ptr<DisclamerView>& disclamerView() const { return disclamerView_; }
    // Null until an alert has been stored in alert_.
    const std::shared_ptr<sdk::AlertController>& alert() const { return alert_; }

private:
    std::shared_ptr<DisclamerViewModel> viewModel_;
    std::shared_ptr<DeleteUserDataSceneProtocol> deleteDataScene_;
    std::shared_ptr<DisclamerView> disclamerView_;
    std::shared_ptr<sdk::AlertController> alert_;
};

// MARK: Form

class DeletionFormViewModelDelegate {
public:
    virtual ~DeletionFormViewModelDelegate() = default;
    virtual void setLoading(bool visible) = 0;
    // Receives a finished text and not an error value, so turning an error into words happens
    // before this call.
    virtual void showAlert(const std::string& title) = 0;
};

// Holds the request record that the form completes and the repository that sends it. The reason is
// not known at construction, so it arrives with deleteData.
class DeletionFormViewModel : public std::enable_shared_from_this<DeletionFormViewModel> {
public:
    DeletionFormViewModel(SendDeleteRequestModel requestData, std::shared_ptr<DeletionFormRepositoryProtocol> repository)
        : requestData_(std::move(requestData)), repository_(std::move(repository)) {}
    void deleteData(const std::string& reason);
    // Weak for the same reason as on the disclaimer: the form controller owns this view model, and
    // a strong pointer back would close a cycle.
    std::weak_ptr<DeletionFormViewModelDelegate> delegate;
    const SendDeleteRequestModel& requestData() const { return requestData_; }

private:
    SendDeleteRequestModel requestData_;
    std::shared_ptr<DeletionFormRepositoryProtocol> repository_;
};

class DeletionFormView : public sdk::View {
public:
    static std::shared_ptr<DeletionFormView> make();
    std::shared_ptr<sdk::ScrollView> scrollView = std::make_shared<sdk::ScrollView>();
    std::shared_ptr<sdk::View> backgroundView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::StackView> selectReasonStackView = std::make_shared<sdk::StackView>();
    std::shared_ptr<sdk::Label> selectReasonTitle = std::make_shared<sdk::Label>();
    // One button for each reason offered; null until assigned, as are the checkbox, the two
    // buttons and the loading view.
    std::shared_ptr<VizDS::ui::VizRadioButton> radioButtonOne, radioButtonTwo, radioButtonThree, radioButtonFour;
    std::shared_ptr<sdk::Label> infoLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> questionLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<VizDS::ui::VizCheckbox> checkbox;
    std::shared_ptr<VizDS::ui::VizButton> deleteButton, cancelButton;
    std::shared_ptr<LoadingView> loadingView;
};

// Connects the form's view, view model and scene, and holds the user's input so far: the chosen
// reason and the state of the checkbox. Both feed updateDeleteButton.
class DeletionFormViewController : public sdk::ViewController, public DeletionFormViewModelDelegate {
public:
    static std::shared_ptr<DeletionFormViewController> make(std::shared_ptr<DeletionFormViewModel> viewModel,
                                                            std::shared_ptr<DeleteUserDataSceneProtocol> deleteDataScene);
    DeletionFormViewController(std::shared_ptr<DeletionFormViewModel> viewModel, std::shared_ptr<DeleteUserDataSceneProtocol> scene)
        : viewModel_(std::move(viewModel)), deleteDataScene_(std::move(scene)), deletionFormView_(DeletionFormView::make()) {}
    void loadView() override { setView(deletionFormView_); }
    void viewDidLoad() override;
    void setLoading(bool visible) override { deletionFormView_->loadingView->setHidden(!visible); }
    void showAlert(const std::string& title) override;
    void radioButtonSelection(const std::shared_ptr<VizDS::ui::VizRadioButton>& button);
    void deleteAction();
    void cancelAction() { deleteDataScene_->dismissScene(); }
    const std::shared_ptr<DeletionFormView>& deletionFormView() const { return deletionFormView_; }
    const std::shared_ptr<sdk::AlertController>& alert() const { return alert_; }
    const std::optional<std::string>& selectedReason() const { return selectedReason_; }

private:
    void setupHandlers();
    // Must run after every change to either input, since nothing else here recomputes the button.
    // A chosen reason with an unticked checkbox gives false, as does a ticked checkbox with no
    // reason; only both together enable it.
    void updateDeleteButton() { deletionFormView_->deleteButton->setEnabled(checkboxIsSelected_ && selectedReason_.has_value()); }

    std::shared_ptr<DeletionFormViewModel> viewModel_;
    std::shared_ptr<DeleteUserDataSceneProtocol> deleteDataScene_;
    // Empty means no reason has been chosen yet, which is distinct from a chosen reason whose text
    // is empty.
    std::optional<std::string> selectedReason_;
    bool checkboxIsSelected_ = false;
    std::shared_ptr<DeletionFormView> deletionFormView_;
    std::shared_ptr<sdk::AlertController> alert_;
};

// MARK: Scene

class DeleteUserDataScene final : public DeleteUserDataSceneProtocol, public std::enable_shared_from_this<DeleteUserDataScene> {
public:
    // Takes the navigation controller as a shared pointer but stores it weakly, so the caller must
    // keep the stack alive. The scene itself has to be owned by a shared_ptr, because the screens
    // take it as one.
    DeleteUserDataScene(std::shared_ptr<sdk::NavigationController> parentNavigationController,
                        std::shared_ptr<sdk::ViewController> sceneRootViewController, LgpdDataModel lgpdDataModel)
        : parentNavigationController_(std::move(parentNavigationController)),
          sceneRootViewController_(std::move(sceneRootViewController)), lgpdDataModel_(std::move(lgpdDataModel)) {}
    void showScene() override;
    void dismissScene() override;
    void showDeletionForm() override;
    const LgpdDataModel& lgpdDataModel() const { return lgpdDataModel_; }

private:
    std::shared_ptr<LgpdRepository> makeRepository() const;

    // The flow's screens keep the scene; the scene only refers to the stack they are pushed on,
    // so a stack dropped with the flow open takes the flow with it instead of the stack, its
    // screens and the scene keeping one another alive for ever.
    std::weak_ptr<sdk::NavigationController> parentNavigationController_;
    // Held strongly, unlike the navigation controller, so this controller lives at least as long
    // as the scene.
    std::shared_ptr<sdk::ViewController> sceneRootViewController_;
    LgpdDataModel lgpdDataModel_;
};

}  // namespace Consentra
