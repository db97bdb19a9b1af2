#pragma once

#include <functional>
#include <memory>

namespace game {

// The tutorial's driver, as far as logout and the start-up batch reach it:
// the tip check of the HUD's bottom bar and the reset of the tutorial views.
class NoobManager {
public:
    static NoobManager& getInstance();
    static void resetForTests();

    // The bottom bar's tip check, registered by the bar when it is built.
    void setTipsChecker(std::function<void(int)> checker) { _tipsChecker = std::move(checker); }
    // 1: the bottom bar checks its tutorial tips; 0: it stops them. Nothing
    // until the bar has registered.
    void noobCheak(int type);
    // Hides the tutorial views, resets the step state and fires "be_in_noob".
    void clearHide();

private:
    NoobManager() = default;
    std::function<void(int)> _tipsChecker;
};

}  // namespace game
