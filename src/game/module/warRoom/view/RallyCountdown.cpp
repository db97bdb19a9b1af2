/*
 * Resets a progress bar and runs it over a rally's span, calling onOver when the bar reports no
 * time left.
 */
#include "game/module/warRoom/view/RallyCountdown.h"

#include <algorithm>
#include <cstdint>

#include "engine/display/JFlashText.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/HeartBeat.h"
#include "game/data/vo/march/WarMassVo.h"

namespace game {

void RallyCountdown::start(ProgressTime& bar, const WarMassVo& rally, std::function<void()> onOver) {
    bar.stop();
    bar.reset();
    bar.setProgress(0);
    if (const auto& label = bar.textField()) label->setText("");
    // Widened before subtracting, so an end before the start gives a negative total, not a huge
    // unsigned one.
    const int64_t total = int64_t(rally.nEndTime) - int64_t(rally.nStartTime);
    if (total <= 0) {
        bar.setTotalTime(0);
        return;
    }
    bar.setIsLastLine(true);
    bar.setTotalTime(uint32_t(total));
    bar.start([onOver = std::move(onOver)](double remaining) {
        if (remaining <= 0 && onOver) onOver();
    });
    // A start at 1000 s with the clock at 1030500 ms gives 30 seconds passed; a start still ahead
    // counts as 0.
    const int64_t elapsed = (HeartBeat::getInstance().systemDate() - int64_t(rally.nStartTime) * 1000) / 1000;
    bar.setTimePass(std::max<int64_t>(elapsed, 0));
}

}  // namespace game
