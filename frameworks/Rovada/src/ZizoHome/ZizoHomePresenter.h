// ZizoHomePresenter.h — turns the branded home's results into what its screen shows, in the
// framework's language, and hands navigation to the coordinator on the main queue.
#pragma once

#include <memory>

#include "ZizoHomeContracts.h"

namespace Rovada {

struct ZizoHomeTexts {
    struct Pair {
        std::string title, message;
    };
    static Pair noInternet();
    static Pair problem();
    struct Greeting {
        std::string title, body, button;
    };
    static Greeting greeting();
    // "Minha Divulgação", "My Posts", "Mis Posteos".
    static std::string screenTitle();
};

class ZizoHomePresenter final : public ZizoHomePresenting {
public:
    explicit ZizoHomePresenter(std::shared_ptr<ZizoHomeCoordinating> coordinator)
        : coordinator_(std::move(coordinator)) {}

    std::shared_ptr<ZizoHomeViewing> view() const override { return view_.lock(); }
    void setView(const std::shared_ptr<ZizoHomeViewing>& view) override { view_ = view; }
    const std::shared_ptr<ZizoHomeCoordinating>& coordinator() const { return coordinator_; }

    void present(const std::vector<BrandTheme>& tabs) override;
    void startLoading() override;
    void stopLoading() override;
    void present(const std::vector<HomeBanner>& banners) override;
    void present(const std::vector<HomeContentSection>& content) override;
    void present(const std::vector<MagazineCycleContent>& cycle) override;
    void present(const RovadaCore::HttpRequestError& error) override;
    void presentModuleGreetings() override;
    void navigate(const ZizoHomeGate& gate) override;

private:
    void onMain(std::function<void(ZizoHomeViewing&)> work);

    std::weak_ptr<ZizoHomeViewing> view_;
    std::shared_ptr<ZizoHomeCoordinating> coordinator_;
};

}  // namespace Rovada
