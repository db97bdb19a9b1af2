/*
 * Connects a TreatmentPlan to the widgets that show it. The plan inside the HospitalPage is the
 * one source: a step changes it first, then reads fees, time, gold and totals back from it for the
 * fee block and the buttons. Pop-ups and alerts answer later, so their callbacks check that the
 * owner still lives before they touch its widgets.
 */
#include "game/module/hospital/view/CurePlanSteps.h"

#include <algorithm>
#include <cstdint>

#include "engine/display/JAlert.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/suspend/Suspend.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/module/hospital/logic/TreatmentPlan.h"
#include "game/module/hospital/view/CureButtons.h"
#include "game/module/hospital/view/HospitalFeeBlock.h"
#include "game/module/hospital/view/HospitalItem.h"
#include "game/module/hospital/view/HospitalPage.h"
#include "game/module/hospital/view/HospitalSummonPage.h"

namespace game::CurePlanSteps {

uint64_t chooseAll(HospitalPage& list, HospitalFeeBlock& fees, const CureButtons& buttons, uint64_t held,
                   const std::string& noneText) {
    TreatmentPlan& plan = list.plan();
    const uint64_t chosen = plan.chooseAll();
    // Row i and tile i belong together; the double bound guards against a page with fewer tiles
    // than the plan has rows.
    for (size_t i = 0; i < plan.rows().size() && i < list.list().size(); ++i)
        list.list()[i]->recoverNumb(plan.rows()[i].chosen);
    fees.showFees(plan.changeFee());
    buttons.showTimeAndGold(plan.timeTotalMs(), plan.goldSecondsTotal());
    fees.showChosen(chosen);
    // If only 12 of 30 could be chosen, all three buttons are enabled; at 30 of 30 choose all goes
    // off.
    buttons.applyRule(chosen, held);
    if (chosen == 0) engine::JAlert::show(TypeTexts::word("alert.title.hint"), noneText, engine::JAlert::OK);
    return chosen;
}

Request requestOf(const TreatmentPlan& plan) {
    Request request;
    for (const auto& row : plan.rows()) {
        // Rows with nothing chosen are sent too, as 0. Both vectors grow together, so index i
        // means the same row in each.
        request.types.push_back(row.armyId);
        // The request's counts are signed: 3000000000 is capped to 2147483647 instead of turning
        // negative.
        request.counts.push_back(int32_t(std::min<uint32_t>(row.chosen, INT32_MAX)));
    }
    return request;
}

void openTileCount(const std::shared_ptr<HospitalPage>& list, const std::shared_ptr<HospitalFeeBlock>& fees,
                   const CureButtons& buttons, size_t index, double width, bool backTouchable,
                   std::weak_ptr<const void> alive, std::function<void(uint64_t)> chosen) {
    if (!list || !fees || index >= list->plan().rows().size()) return;
    const TreatmentPlan::Row& row = list->plan().rows()[index];
    list->plan().giveBack(index);
    // The callbacks hold the page and the fee block weakly, so an open pop-up doesn't keep them
    // alive. The buttons are copied, which shares their widgets.
    std::weak_ptr<HospitalPage> weakList = list;
    std::weak_ptr<HospitalFeeBlock> weakFees = fees;
    HospitalSummonPage::Confirm confirm = [alive, weakList, weakFees, buttons,
                                           chosen](const HospitalSummonPage::Confirmed& c) {
        auto list = weakList.lock();
        auto fees = weakFees.lock();
        // The index is checked again because the rows may have changed while the pop-up was open.
        if (alive.expired() || !list || !fees || c.index >= list->plan().rows().size()) return;
        TreatmentPlan& plan = list->plan();
        // The plan takes the new count first; the fees, total, time and gold below are all
        // computed from it.
        plan.confirm(c.index, c.recover);
        fees->showFees(plan.changeFee());
        if (c.index < list->list().size()) list->list()[c.index]->recoverNumb(c.recover);
        const uint64_t total = plan.chosenTotal();
        fees->showChosen(total);
        buttons.showTimeAndGold(plan.timeTotalMs(), plan.goldSecondsTotal());
        chosen(total);
    };
    engine::RenderParams params{{"width", width},
                                {"height", POPUP_HEIGHT},
                                {"layout", std::string("bottom")},
                                {"armyId", double(row.armyId)},
                                {"maxNum", double(row.held)},
                                {"index", double(index)},
                                {"isTreat", true},
                                {"fun", confirm}};
    // The key is set only when wanted; otherwise the parameters don't mention it at all.
    if (backTouchable) params.set("backTouchable", true);
    Suspend::showRender<HospitalSummonPage>(params, [alive, weakList, weakFees](const std::any&) {
        auto list = weakList.lock();
        auto fees = weakFees.lock();
        if (!alive.expired() && list && fees) fees->showFees(list->plan().changeFee());
    });
}

void confirmRemoveJob(UInt64 id, const std::string& text, std::weak_ptr<const void> alive,
                      std::function<void()> removed) {
    engine::JAlert::show(TypeTexts::word("alert.title.hint"), text,
                         engine::JAlert::OK | engine::JAlert::CANNEL, {},
                         [alive, id, removed](const engine::JAlertCloseEvent& e) {
                             if (e.btnType() != engine::JAlert::OK) return;
                             // The request is sent even if the owner has gone meanwhile; only the
                             // callback depends on it. The callback follows at once, without
                             // waiting for a reply.
                             TimeQueueNetLogic::getInstance().requestRemoveQueue(id);
                             if (!alive.expired()) removed();
                         });
}

}  // namespace game::CurePlanSteps
