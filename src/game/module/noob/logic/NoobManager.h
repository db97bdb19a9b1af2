#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

class INoob;

// The tutorial's driver: it keeps the registered targets, presents the
// current step (a target's highlight, a special case or the step's dialog),
// moves on when the current step is finished (at once for a skipped step,
// otherwise through a save whose answer presents the next step), and hides
// everything at logout.
class NoobManager {
public:
    static NoobManager& getInstance();
    static NoobManager& instance() { return getInstance(); }
    static void resetForTests();

    // Registers a target once; registration order is kept.
    void add(INoob* target);
    void remove(INoob* target);
    bool has(const INoob* target) const;
    const std::vector<INoob*>& targets() const { return _targets; }

    // Presents the current step: the newest target serving it highlights its
    // control; without one, the step's special case or dialog. A step that
    // nothing shows ends the tutorial until the next login. Fires
    // "showInitNoobView" at the first step above 0 of a login and
    // "be_in_noob" after the presentation.
    void showStep();
    // Hides the tutorial views; when `stepName` names the current step,
    // moves on to the next one.
    void finishStep(const std::string& stepName);
    // At logout: hides the tutorial views and its input mask, forgets the
    // account's progress and marks, and fires "be_in_noob".
    void clearHide();
    // The oldest target serving the current step does its step; without one,
    // the dialog acts as if tapped.
    void autoDoStep();

    // The first battle the tutorial waits for is over (a battle's outcome or
    // a campaign battle's result): the dialogs close, the tutorial goes on
    // from step 511 and the country map shows. Nothing while it waits for none.
    void battleOver();

    // What the special cases ask of the features above the tutorial, set by
    // those features when they register their messages; kept across logins
    // and `resetForTests`. Unset, the case only moves on.
    // Step 28 and the end of the tutorial: the daily sign-in's own showing.
    static inline std::function<void()> showSignIn;
    // The step of the way to the first checkpoint: the country map's move to it.
    static inline std::function<void()> leadToPassMap;

    // The bottom bar's idle reminder, registered by the bar when it is built.
    void setTipsChecker(std::function<void(int)> checker) { _tipsChecker = std::move(checker); }
    // 1: the bottom bar starts its idle reminder; any other mode stops it.
    // Nothing until the bar has registered.
    void noobCheak(int mode = 0);

private:
    NoobManager() = default;
    // The newest target whose `noobId` names the step, or null.
    INoob* findTarget(uint32_t step) const;
    // The special cases of a step that no target showed; false when the
    // presentation ends there. `step` may move on (6 to 7, 11 to 12, 207 to 999 ...).
    bool specialCase(uint32_t& step);

    std::vector<INoob*> _targets;
    std::function<void(int)> _tipsChecker;
};

}  // namespace game
