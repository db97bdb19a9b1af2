#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// The tutorial's driver, as far as logout, the start-up batch and the
// server's messages reach it: the tip check of the HUD's bottom bar, the
// reset of the tutorial views, showing the current step and moving on.
class INoob;

class NoobManager {
public:
    static NoobManager& getInstance();
    static void resetForTests();

    // The bottom bar's tip check, registered by the bar when it is built.
    void setTipsChecker(std::function<void(int)> checker) { _tipsChecker = std::move(checker); }
    // 1: the bottom bar checks its tutorial tips; 0: it stops them. Nothing
    // until the bar has registered.
    void noobCheak(int type);
    // Hides the tutorial views and its input mask, resets the step state and
    // fires "be_in_noob".
    void clearHide();
    // Shows the tutorial at the current step: step 0 clears the loading
    // scene; the first other step shown fires "showInitNoobView" once (the
    // city is revealed); past the last step "be_in_noob" says it is over.
    void showStep();
    // When `step` names the current step ("step_" and its index), moves to
    // the next step and saves it on the server.
    void finishStep(const std::string& step);

    // The views the tutorial points at, in registration order; each at most once.
    void add(INoob* target);
    void remove(INoob* target);
    const std::vector<INoob*>& targets() const { return _targets; }

private:
    NoobManager() = default;
    std::function<void(int)> _tipsChecker;
    std::vector<INoob*> _targets;
};

}  // namespace game
