#include "game/module/noob/logic/NoobNetLogic.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "game/core/ShowError.h"
#include "game/core/playerstate/UserTmpData.h"
#include "game/data/CityData.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/net/core/Protocol.h"
#include "game/net/manager/SendActionManager.h"
#include "runtime/app/Log.h"
#include "runtime/app/Timer.h"

namespace game {

namespace {

using D = NoobData;

// The completion flags from a stored record; missing values count as 0.
void applyFlags(const std::vector<int32_t>& values) {
    auto value = [&](size_t i) { return i < values.size() ? values[i] : 0; };
    bool* flags[] = {&D::aramyCmpl, &D::techCmpl, &D::outCmpl, &D::actiCmpl, &D::resCmpl, &D::motCmpl};
    for (size_t i = 0; i < std::size(flags); ++i) *flags[i] = value(i + 1) == 1;
    const int32_t bits = value(7);
    D::fogCmpl = (bits & 1) != 0;
    D::okuCmpl = (bits & 2) != 0;
    D::rclCmpl = (bits & 4) != 0;
}

// The record the player state holds from the last accepted answer.
std::vector<int32_t> storedRecord() {
    if (!CityData::player) return {};
    const auto& records = CityData::player->userTmpData;
    auto found = records.find(NoobNetLogic::NOOB_TMP_DATA_ID);
    return found == records.end() ? std::vector<int32_t>{} : found->second;
}

}  // namespace

void NoobNetLogic::askNoobStep() {
    UserTmpDataSendVo vo;
    vo.sAction = UserTmpDataActionType::MSG_TMP_DATA_ACT_ReqGetTmpData;
    vo.nTmpDataID = NOOB_TMP_DATA_ID;
    SendActionManager::getInstance().sendMsgVo(vo);
}

void NoobNetLogic::setNoobStep(uint32_t step) {
    UserTmpDataSendVo vo;
    vo.sAction = UserTmpDataActionType::MSG_TMP_DATA_ACT_ReqSetTmpData;
    vo.nTmpDataID = NOOB_TMP_DATA_ID;
    vo.nDataNum = NOOB_VALUE_COUNT;
    const uint32_t bits = (D::fogCmpl ? 1u : 0u) | (D::okuCmpl ? 2u : 0u) | (D::rclCmpl ? 4u : 0u);
    vo.arrData = {step == 0 ? 0 : step - 1,
                  D::aramyCmpl,
                  D::techCmpl,
                  D::outCmpl,
                  D::actiCmpl,
                  D::resCmpl,
                  D::motCmpl,
                  bits};
    SendActionManager::getInstance().sendMsgVo(vo);
    // Until the answer no tap may move the tutorial on; without one, not for ever.
    NoobView::showMask(true);
    stopSaveTimer();
    _saveTimer = std::make_unique<rt::Timer>(SAVE_TIMEOUT_MS, 1);
    _saveTimer->addEventListener(rt::Timer::TIMER_COMPLETE, [](rt::Event&) { saveTimedOut(); });
    _saveTimer->start();
}

void NoobNetLogic::applyProgress(const UserTmpDataReceiveVo& answer) {
    stopSaveTimer();
    NoobView::showMask(false);
    if (answer.sResult != 0) {
        showError(Protocol::USER_TMP_DATA, static_cast<uint32_t>(answer.sResult), true);
        if (!D::inited) {
            // The login's progress is unknown: the tutorial rests until the
            // next login and nothing is saved meanwhile.
            D::index = D::OVER + 1;
        } else {
            // The step stays where it was, and the flags as the server holds them.
            applyFlags(storedRecord());
        }
        NoobManager::getInstance().showStep();
        return;
    }
    const std::vector<int32_t>& values = answer.arrData;
    D::index = D::operation(static_cast<uint32_t>(std::max(0, values.empty() ? 0 : values.front())));
    applyFlags(values);
    NoobManager::getInstance().showStep();
}

void NoobNetLogic::saveTimedOut() {
    rt::traceErrorf("the tutorial's save had no answer within {} ms", SAVE_TIMEOUT_MS);
    stopSaveTimer();
    NoobView::showMask(false);
    // The step was not saved: the player may do it again.
    NoobManager::getInstance().showStep();
}

void NoobNetLogic::stopSaveTimer() {
    if (_saveTimer) _saveTimer->stop();
    _saveTimer.reset();
}

void NoobNetLogic::reset() {
    stopSaveTimer();
    NoobView::showMask(false);
}

}  // namespace game
