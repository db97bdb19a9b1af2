// A finger on the building panels' layers: it puts the windows and dialogs
// of a panel test on a stage of the test's size and presses controls by the
// names the desktop's control input uses, as a player's finger would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/configs/StageConstants.h"
#include "runtime/control/Finger.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/TouchDriver.h"

namespace citypanel {

class PanelFinger {
public:
    // `frame` advances the test's own frame clock after each press.
    PanelFinger(std::shared_ptr<rt::Sprite> windows, std::shared_ptr<rt::Sprite> alerts,
                std::function<void()> frame)
        : _driver(engine::StageConstants::stageWidth, engine::StageConstants::stageHeight),
          _windows(std::move(windows)),
          _alerts(std::move(alerts)),
          _frame(std::move(frame)) {
        _driver.stage()->addChild(_windows);
        _driver.stage()->addChild(_alerts);
    }
    ~PanelFinger() {
        _windows->removeFromParent();
        _alerts->removeFromParent();
    }
    PanelFinger(const PanelFinger&) = delete;
    PanelFinger& operator=(const PanelFinger&) = delete;

    // Lays the stage out, so that what was opened since can be found.
    void settle() { _driver.frame(); }
    rt::Stage& stage() { return *_driver.stage(); }

    ::testing::AssertionResult press(const std::string& name) {
        rt::Finger finger(*_driver.stage());
        auto target = finger.locate(name);
        if (!target) return ::testing::AssertionFailure() << "nothing is named " << name;
        return press(*target, name);
    }
    // An object without a name of its own, pressed as a finger would.
    ::testing::AssertionResult press(const rt::DisplayObject& object) {
        if (object.stage() != _driver.stage().get())
            return ::testing::AssertionFailure() << "not on the stage";
        return press(rt::Finger(*_driver.stage()).targetOf(object), "the object");
    }

private:
    ::testing::AssertionResult press(const rt::Finger::Target& target, const std::string& what) {
        if (!target.reachable()) return ::testing::AssertionFailure() << what << ": " << target.refusal;
        _driver.tap(target.centre.x, target.centre.y);
        _driver.frame();
        _frame();
        return ::testing::AssertionSuccess();
    }

    testsupport::TouchDriver _driver;
    std::shared_ptr<rt::Sprite> _windows;
    std::shared_ptr<rt::Sprite> _alerts;
    std::function<void()> _frame;
};

}  // namespace citypanel
