#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/module/noob/interfaces/INoob.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "runtime/geom/Rectangle.h"

namespace noobtest {

using game::NoobManager;
using game::NoobView;

// A view the tutorial points at, standing in for the city's building layer
// and the build panels: it serves one step, highlights a fixed frame when
// it is ready and counts how often it was asked.
struct StandIn : game::INoob {
    explicit StandIn(std::string step, bool ready = true) : step(std::move(step)), ready(ready) {}
    // As a view's dispose: it leaves the tutorial.
    ~StandIn() override { NoobManager::getInstance().remove(this); }
    std::string noobId() const override { return step; }
    bool startStep(const std::string& style) override {
        ++asked;
        styles.push_back(style);
        if (ready) NoobView::showArrowRect(rt::Rectangle{300, 200, 120, 80}, style);
        return ready;
    }
    void doStep() override { NoobManager::getInstance().finishStep(step); }
    bool isPanel() const override { return true; }

    std::string step;
    bool ready;
    int asked = 0;
    std::vector<std::string> styles;
};

}  // namespace noobtest
