/*
 * Carries a row index and a confirm callback through the barracks' count pop-up, so that a press
 * on the button reports the chosen count with its cost and time before closing.
 */
#include "game/module/hospital/view/HospitalSummonPage.h"

#include <algorithm>

#include "engine/display/RenderParams.h"

namespace game {

HospitalSummonPage::HospitalSummonPage() {
    _suspendId = "HospitalSummonPage";
}

void HospitalSummonPage::showRender(const std::any& data) {
    if (const engine::RenderParams* params = engine::RenderParams::from(data)) {
        // Clamped at zero first, since converting a negative double to size_t is undefined.
        _index = size_t(std::max(0.0, params->number("index")));
        if (const Confirm* fun = params->as<Confirm>("fun")) _fun = *fun;
    }
    BarbackSummonPage::showRender(data);
}

void HospitalSummonPage::onTrainHandler() {
    // Taken first: the call may close the pop-up and with it this render.
    Confirm fun = _fun;
    const Confirmed confirmed{_index, count(), cost, timeNumerator(), timeDenominator()};
    if (fun) fun(confirmed);
    close();
}

void HospitalSummonPage::dispose() {
    _fun = nullptr;
    BarbackSummonPage::dispose();
}

}  // namespace game
