// HeldDeleteKey.h — the home's delete key: one character at touch down, then a repeat every
// 0.2 s whose reach grows with the hold (characters to 3 s, words to 6 s, sentences after).
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/Timer.h>

#include <RovadaKeyboard/RovadaKeyboard.h>
#include <RovadaKeyboard/TextDocumentProxy.h>

namespace RovadaKeyboard {

// What the home's interactor does for the delete key.
class HomeContainerDeleting {
public:
    virtual ~HomeContainerDeleting() = default;
    virtual void delete_(DeleteBackwardRange range) = 0;
};

// Deletes through the text proxy when there is one and always plays the input click.
class HomeContainerDeleteAction final : public HomeContainerDeleting {
public:
    HomeContainerDeleteAction(std::shared_ptr<TextDocumentProxy> textDocumentProxy, std::shared_ptr<Device> device)
        : textDocumentProxy_(std::move(textDocumentProxy)), device_(std::move(device)) {}
    void delete_(DeleteBackwardRange range) override;

private:
    std::shared_ptr<TextDocumentProxy> textDocumentProxy_;
    std::shared_ptr<Device> device_;
};

class HeldDeleteKey final : public std::enable_shared_from_this<HeldDeleteKey> {
public:
    static constexpr double repeatInterval = 0.2;
    static constexpr double endOfCharacterPhase = 3.0;
    static constexpr double endOfWordPhase = 6.0;

    // The key holds its deleter weakly: a freed screen's ticks do nothing.
    static std::shared_ptr<HeldDeleteKey> make(std::weak_ptr<HomeContainerDeleting> deleter);
    ~HeldDeleteKey();

    // Deletes a character now and starts the repeat; a repeat still running is stopped first.
    void touchDown();
    // Touch up inside or outside, a cancelled touch and the screen going away all stop it.
    void touchUp();
    void touchCancel() { touchUp(); }

    bool isHeld() const { return deleteBackwardTimer_ != nullptr; }
    // The range a tick deletes after `elapsed` seconds of hold.
    static DeleteBackwardRange rangeAfter(double elapsed);

private:
    explicit HeldDeleteKey(std::weak_ptr<HomeContainerDeleting> deleter) : deleter_(std::move(deleter)) {}
    void tick();

    std::weak_ptr<HomeContainerDeleting> deleter_;
    std::shared_ptr<sdk::Timer> deleteBackwardTimer_;
    std::optional<sdk::Date> deleteBackwardStartTime_;
};

}  // namespace RovadaKeyboard
