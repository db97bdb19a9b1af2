/*
 * Turns a tap on the free-gold button into one of two dialogs, chosen by
 * MarkInfoLogic::isEffective. If that is false, onTap asks for an alliance list and sets
 * NeedShowAlert in the shared freeLogic; updateFreeMoney opens the dialog when the notice comes
 * and the flag is still set. If it is true, the award query goes out and the goals dialog opens at
 * once. initialize must run before taps or notices can arrive.
 */
#include "game/module/mainUI/view/FreeCashButton.h"

#include <algorithm>
#include <memory>

#include "engine/configs/StageConstants.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/alert/NewBg.h"
#include "game/data/datas/MarkInfoLogic.h"
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"
#include "game/module/alliance/logic/AllianceListNetLogic.h"
#include "game/module/freeMoney/logic/FreeNetLogic.h"
#include "game/module/freeMoney/logic/freeLogic.h"
#include "game/module/freeMoney/view/FreeMoneyAlert.h"
#include "game/module/freeMoney/view/FreeMoneyAlert2.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/utils/TouchUtils.h"

namespace game {

namespace {
constexpr const char* TAP = "freeCashTap";
}

FreeCashButton::FreeCashButton() : MovieClipButton(EFFECT) {
    setName(NAME);
    setText(HudSupport::word("activity.freeGold"));
    caption()->moveBgTo(0, -4);
    play();
    setVisible(false);
}

// Kept out of the constructor because shared_from_this needs a shared pointer that already owns
// the object.
void FreeCashButton::initialize() {
    _registration = InterFaceRegistration(this);
    TouchUtils::addEventListener(
        TAP, [this](rt::Event&) { onTap(); },
        std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
}

void FreeCashButton::onTap() {
    const MarkInfoLogic& marks = MarkInfoLogic::getStance();
    if (marks.allFreeGoldTaken()) return;
    freeLogic& pending = freeLogic::getInstance();
    if (!marks.isEffective()) {
        if (pending.NeedShowAlert) return;  // the list is on its way
        AllianceListRespondInfoData& list = AllianceListRespondInfoData::getInstance();
        // The old entries and position are dropped, so the request starts from an empty list at
        // index 0.
        list.clear();
        list.queryIndex = 0;
        pending.NeedShowAlert = true;
        AllianceListNetLogic::allianceListReply(ALLIANCES_WANTED);
        return;
    }
    FreeNetLogic::queryAward();
    engine::JAlert::show(HudSupport::word("freeMoney.freeTilte"), "", 0, {}, {},
                         std::make_shared<FreeMoneyAlert2>());
}

void FreeCashButton::updateFreeMoney() {
    freeLogic& pending = freeLogic::getInstance();
    if (MarkInfoLogic::getStance().isEffective() || !pending.NeedShowAlert) return;
    // Cleared first, so that a further notice does not open a second dialog.
    pending.NeedShowAlert = false;
    // 800 high where the stage has room; on a landscape phone it keeps a margin.
    const double height = std::min(DIALOG_HEIGHT, engine::StageConstants::stageHeight - DIALOG_MARGIN);
    engine::JAlert::showRender<FreeMoneyAlert>(
        engine::RenderParams{{"renderHeight", height},
                             {"bgclass", engine::AlertBgFactory([] { return std::make_shared<NewBg>(); })}});
}

void FreeCashButton::dispose() {
    _registration.reset();
    // Same key and object as in initialize, as the tap is registered with TouchUtils and not held
    // in a member.
    TouchUtils::removeEventListener(TAP, {}, std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    MovieClipButton::dispose();
}

}  // namespace game
