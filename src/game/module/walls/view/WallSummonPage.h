#pragma once

#include <cstdint>

#include "game/module/barback/view/BarbackSummonPage.h"

namespace game {

// The trap training pop-up: the barracks' count pop-up in its training form
// at the trap training speed (player attribute 31), with the wall's
// research link and its rule of one trap training at a time.
class WallSummonPage : public BarbackSummonPage {
public:
    static constexpr uint32_t TRAP_TRAIN_SPEED_ATTRIBUTE = 31;
    static constexpr const char* BUSY_TEXT = "errorCode.protocol5086.result5";

    WallSummonPage();

    // The research category a trap kind's link opens: tactical traps 7, others 3.
    static uint32_t researchCategory(uint32_t functionType);

protected:
    uint64_t getAdd() const override;
    void onGo() override;
    void onTrainHandler() override;
    void onTrainImmediatelyHandler() override;

private:
    // A trap training runs: the toast, and true.
    static bool refuseWhileTraining();
};

}  // namespace game
