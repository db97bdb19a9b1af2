/*
 * Runs the panel of a single prisoner between the skin, the stored record and the network calls.
 * `initialize` wires the buttons and the execution bar, and `fill` writes the record into the
 * skin; both `initialize` and `setData` call `fill`, so the id may come before or after the
 * wiring. The record is looked up again by id for every action instead of being kept. `_canKill`
 * guards execution, and the answer's event, not the button, removes the panel.
 */
#include "game/module/prison/view/PrisonItemMediator.h"

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinBase.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/MailHooks.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/progress/ServerCountdown.h"
#include "game/data/datas/PrisonInfoData.h"
#include "game/data/tables/GeneralCfgLogic.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/prison/logic/PrisonEvents.h"
#include "game/module/prison/logic/PrisonNetLogic.h"
#include "game/module/prison/view/HeroFencePage.h"
#include "game/module/prison/view/HeronPrisonSkin.h"
#include "game/module/prison/view/PrisonItem.h"

namespace game {

PrisonItemMediator::PrisonItemMediator() : PanelMediator(engine::SkinBase::create<HeronPrisonSkin>()) {
    // `_skin` is the same object as the base's `_panel`, held under its own type to reach the
    // prison parts.
    _skin = std::static_pointer_cast<HeronPrisonSkin>(_panel);
}

void PrisonItemMediator::initialize() {
    PanelMediator::initialize();
    if (!_skin) return;
    // Ties a button's trigger to a member function and keeps the listener in `_listeners`, whose
    // clearing ends the callbacks. A missing button is skipped.
    const auto on = [this](const std::shared_ptr<engine::JButton>& button,
                           void (PrisonItemMediator::*act)()) {
        if (button)
            _listeners.emplace_back(button->addEventListener(rt::PackButton::TRIGGERED,
                                                             [this, act](rt::Event&) { (this->*act)(); }));
    };
    on(_skin->mailBtn(), &PrisonItemMediator::onMail);
    on(_skin->releaseBtn(), &PrisonItemMediator::onRelease);
    on(_skin->executeBtn(), &PrisonItemMediator::onExecute);
    // The panel stays until the answer closes it: no second release or execution meanwhile.
    for (const auto& button : {_skin->releaseBtn(), _skin->executeBtn()}) {
        if (!button) continue;
        button->setCoolDown(engine::JButton::LATE_COOL_DOWN);
        // Both buttons carry one flag, so the cool down started by either action applies to the
        // pair.
        button->setCdFlag(CdFlag::PRISON);
    }
    _listeners.emplace_back(
        _skin->executeBar()->addEventListener(ProgressTime::OVER, [this](rt::Event&) { allowKill(); }));
    fill();
}

std::shared_ptr<PrisonerDataVo> PrisonItemMediator::prisoner() const {
    return PrisonInfoData::getInstance().getPrisonVo(_prisonerId);
}

void PrisonItemMediator::setData(const std::string& prisonerId) {
    _prisonerId = prisonerId;
    fill();
}

void PrisonItemMediator::fill() {
    // Returns quietly while the id is not set or the skin's parts are not built; the later of
    // `setData` and `initialize` does the filling.
    if (!_skin || !_skin->releaseBar() || _prisonerId.empty()) return;
    const auto vo = prisoner();
    if (!vo) return;
    // An execution time of 0 means this prisoner has no execution countdown: its bar and caption
    // are hidden and `allowKill` is not called from here.
    const bool killable = vo->nExecuteTime != 0;
    _skin->executeBar()->setVisible(killable);
    _skin->executeCaption()->setVisible(killable);
    const auto row = GeneralCfgLogic::getGeneralInfoByType(vo->idPrisonerType);
    if (!row) return;
    const auto& tile = _skin->fence()->tile();
    tile->setGeneralData(*row);
    tile->setState(PrisonItem::CAPTURED);
    tile->setStar(vo->sStar);
    tile->setLevel(vo->sPrisonerLev);
    tile->setNameBo(false);
    _skin->nameText()->setText(TypeTexts::dbName(row->name) + "\t\t" + TypeTexts::word("Z_LV") +
                               std::to_string(vo->sPrisonerLev));
    _skin->ownerText()->setText(TypeTexts::word("prison.HeronPrisonSkin.OwnerName") + vo->szUserName);
    startServerCountdown(*_skin->releaseBar(), vo->nStartRelease, vo->nReleaseTime);
    // The order of the test matters: without an execution time no countdown is tried, so its false
    // result cannot be taken for a wait that is over. With a time set, false unlocks execution at
    // once.
    if (killable && !startServerCountdown(*_skin->executeBar(), vo->nStartExecute, vo->nExecuteTime))
        allowKill();
}

void PrisonItemMediator::allowKill() {
    // The flag is set even without a skin, since `onExecute` tests the flag and not the button's
    // look.
    _canKill = true;
    if (!_skin) return;
    _skin->executeBtn()->setEnabled(true);
    _skin->executeCaption()->setText(TypeTexts::word("prison.canKill"));
    _skin->executeBar()->textField()->setVisible(false);
}

void PrisonItemMediator::onMail() {
    const auto vo = prisoner();
    if (!vo) return;
    // To the owner of the captured general.
    if (MailHooks::writeTo) MailHooks::writeTo(vo->szUserName, vo->idOwner);
}

void PrisonItemMediator::onRelease() {
    const auto vo = prisoner();
    if (!vo || !GeneralCfgLogic::getGeneralInfoByType(vo->idPrisonerType)) return;
    // The listeners go in before the request is sent, so that the answer cannot arrive unheard.
    closeOnAnswer();
    PrisonNetLogic::DisposePrison(vo->i64PrisonerID);
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::PRISON);
}

void PrisonItemMediator::onExecute() {
    const auto vo = prisoner();
    // Tests `_canKill` again here, so the rule does not rest on the button being disabled.
    if (!_canKill || !vo || !GeneralCfgLogic::getGeneralInfoByType(vo->idPrisonerType)) return;
    closeOnAnswer();
    PrisonNetLogic::KillPrison(vo->i64PrisonerID);
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::PRISON);
}

void PrisonItemMediator::closeOnAnswer() {
    auto bus = engine::Pools::eventDispatcher;
    // A second request finds the listeners already there; adding them again would send
    // REMOVE_PANEL twice for one answer.
    if (!bus || !_answerListeners.empty()) return;
    // Either answer closes the panel, whichever request was sent. The callback captures nothing
    // and names the panel by its class, so it does not touch this object.
    for (const char* type : {PrisonEvents::DISPOSEPRISON, PrisonEvents::KILLPRISON})
        _answerListeners.emplace_back(bus->addEventListener(type, [](rt::Event&) {
            if (auto bus = engine::Pools::eventDispatcher)
                bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                                       PanelClass::of<PrisonItemMediator>());
        }));
}

void PrisonItemMediator::dipsose() {
    // Listeners go first because those of the buttons and the bar call into this object, which is
    // about to lose its skin.
    _answerListeners.clear();
    _listeners.clear();
    _skin.reset();
    PanelMediator::dipsose();
}

}  // namespace game
