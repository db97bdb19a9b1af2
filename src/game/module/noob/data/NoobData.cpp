#include "game/module/noob/data/NoobData.h"

namespace game {

namespace {

// A tutorial sequence resumes at its first step.
struct Fold {
    uint32_t first, last, to;
};

constexpr Fold FOLDS[] = {{4, 5, 3},    {9, 10, 8},      {14, 17, 13},
                          {21, 22, 20}, {102, 104, 100}, {501, 510, 500}};

// The steps whose controls must not open panels.
constexpr uint32_t NO_PANEL_STEPS[] = {1,  2,  4,  5,  6,  7,  9,  10, 11, 12, 14, 15, 16,
                                       17, 18, 19, 21, 22, 23, 24, 25, 26, 28, 40, 60, 100};

}  // namespace

bool NoobData::cheakNoPanel() {
    if (moveCamera) return true;
    for (uint32_t step : NO_PANEL_STEPS)
        if (step == index) return true;
    return false;
}

uint32_t NoobData::operation(uint32_t stored) {
    if (inited) return stored + 1;
    inited = true;
    uint32_t step = stored == 0 ? 0 : stored + 1;
    for (const Fold& fold : FOLDS) {
        if (step < fold.first || step > fold.last) continue;
        if (fold.to == 500) overIndex = FIRST_BATTLE;
        step = fold.to;
    }
    return step;
}

void NoobData::resetStep() {
    index = 1;
    overIndex = 0;
    aramyCmpl = techCmpl = outCmpl = actiCmpl = resCmpl = motCmpl = fogCmpl = okuCmpl = rclCmpl = false;
    buildPos.reset();
}

}  // namespace game
