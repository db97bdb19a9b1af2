/*
 * Runs the item-use panel: it hands its sort and target to the skin, receives the rows' reports
 * and turns them into an item use or a job speed-up. A tap passes from the row through the list's
 * report callback to onUse(), which checks the gold before anything is sent. For speed-up sorts
 * the panel also follows queue updates and closes when its job is gone. It registers with the
 * tutorial manager by raw pointer, so initialize() and dipsose() have to stay paired.
 */
#include "game/module/item/view/UseItemMediator.h"

#include "engine/core/Pools.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/data/vo/TimeQueueVo.h"
#include "game/module/city/logic/TimeQueueNetLogic.h"
#include "game/module/item/view/UseItemList.h"
#include "game/module/item/view/UseItemRender.h"
#include "game/module/noob/data/NoobData.h"
#include "game/module/noob/logic/NoobManager.h"
#include "game/module/noob/view/NoobView.h"
#include "game/utils/TimeToMoney.h"
#include "runtime/display/Stage.h"

namespace game {
namespace {

// Tutorial progress up to and including this index belongs to the first speed-up step; noobId()
// and noobRow() must use the same limit so that step and item agree.
constexpr uint32_t FIRST_SPEED_UP_STEP = 211;
constexpr uint32_t FIRST_STEP_ITEM = 400003;
constexpr uint32_t LATER_STEP_ITEM = 700003;
constexpr uint32_t FREE_SPEED_UP = 1;
constexpr uint32_t ITEM_SPEED_UP = 2;

}  // namespace

// Creates the skin once and delegates, so that the base class and _skin hold the same object.
UseItemMediator::UseItemMediator(uint32_t sort, uint32_t effecttype, std::optional<UseIdObj> targetId,
                                 UseFunc useFunc, std::optional<UseItemHeader> spicalType)
    : UseItemMediator(engine::SkinBase::create<UseItemSkin>(), sort, effecttype, std::move(targetId),
                      std::move(useFunc), std::move(spicalType)) {}

UseItemMediator::UseItemMediator(std::shared_ptr<UseItemSkin> skin, uint32_t sort, uint32_t effecttype,
                                 std::optional<UseIdObj> targetId, UseFunc useFunc,
                                 std::optional<UseItemHeader> spicalType)
    : PanelMediator(skin),
      _skin(std::move(skin)),
      _sort(sort),
      _effecttype(effecttype),
      _targetId(std::move(targetId)),
      _useFunc(std::move(useFunc)),
      _spicalType(std::move(spicalType)) {}

void UseItemMediator::initialize() {
    PanelMediator::initialize();
    if (!_skin) return;
    // The callbacks hold a weak pointer, because the skin belongs to the panel and a strong one
    // would keep both alive in a cycle. It is taken here because no shared pointer owns the object
    // yet during construction.
    std::weak_ptr<engine::Mediator> weak = weak_from_this();
    _skin->onTimeOver = [weak] {
        if (auto self = std::dynamic_pointer_cast<UseItemMediator>(weak.lock())) self->close();
    };
    if (_skin->list())
        _skin->list()->setReport([weak](const UseItemReport& report) {
            if (auto self = std::dynamic_pointer_cast<UseItemMediator>(weak.lock())) self->onUse(report);
        });
    // Called after both callbacks are set, so anything it triggers already finds them.
    _skin->setItemSort(_sort, _effecttype, _targetId, _useFunc, _spicalType);
    if (_skin->isSpeedUp())
        if (auto bus = engine::Pools::eventDispatcher)
            _queueListener = bus->addEventListener(EventType::MAIN_TIME_QUEUE_UPDATE, [weak](rt::Event&) {
                if (auto self = std::dynamic_pointer_cast<UseItemMediator>(weak.lock()))
                    self->onQueueUpdate();
            });
    NoobManager::getInstance().add(this);
}

void UseItemMediator::onQueueUpdate() {
    if (!_skin) return;
    // The job is looked up afresh on each update; once it has finished or vanished there is
    // nothing left to speed up.
    if (!_targetId || !_targetId->queue()) {
        close();
        return;
    }
    _skin->refresh();
}

void UseItemMediator::close() {
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                               std::shared_ptr<engine::Mediator>(shared_from_this()));
}

// Gold is checked first, and a price of 0 skips the check, so using held items or the free finish
// never asks for gold. A report then takes one of two ways: other sorts go to the use function,
// speed-up sorts to the running job.
void UseItemMediator::onUse(const UseItemReport& report) {
    if (!_skin) return;
    if (report.price != 0 && TimeToMoney::cheakNowCashNotEnough(report.price)) return;
    // Taken before the request goes out, so the step finished below is the one that was current at
    // the tap.
    const std::string step = noobId();
    if (!_skin->isSpeedUp()) {
        if (_skin->netCall())
            _skin->netCall()(report.itemType, report.data1, report.data2, report.count, report.noUse);
        NoobManager::getInstance().finishStep(step);
        return;
    }
    auto queue = _targetId ? _targetId->queue() : nullptr;
    // The job may have ended since the row was drawn; then nothing is sent, no lock is raised and
    // the tutorial step stays open.
    if (!queue) return;
    // The free row reports a default record, whose data1 is 0, and that value alone selects the
    // free finish. A report with data1 300 is sent as an item speed-up with its type and data.
    if (report.data1 == 0)
        TimeQueueNetLogic::getInstance().speedUp(queue->id, FREE_SPEED_UP);
    else
        TimeQueueNetLogic::getInstance().speedUp(queue->id, ITEM_SPEED_UP, report.itemType, report.data1);
    engine::ButtonCoolDownManager::getInstatnce().coolDown(CdFlag::TIME);
    NoobManager::getInstance().finishStep(step);
    // Only the march sort closes after one use, and it names the panel by class. The other
    // speed-up sort stays open for further items until a queue update finds the job gone.
    if (_sort == UseItemSkin::MARCH_SPEED_UP_SORT)
        if (auto bus = engine::Pools::eventDispatcher)
            bus->dispatchEventWith(ViewManager::REMOVE_PANEL, false,
                                   PanelClass::named(engine::Mediator::classNameOf<UseItemMediator>()));
}

std::string UseItemMediator::noobId() const {
    // Index 211 still gives "step_211"; index 212 gives "step_518".
    return NoobData::index <= FIRST_SPEED_UP_STEP ? "step_211" : "step_518";
}

// Searches only the rows that exist, and the list makes rows just for the keys in view, so an item
// scrolled out of sight is not found. The first match wins, whether offer or bag stack.
std::shared_ptr<UseItemRender> UseItemMediator::noobRow() const {
    if (!_skin || !_skin->list()) return nullptr;
    const uint32_t wanted = NoobData::index <= FIRST_SPEED_UP_STEP ? FIRST_STEP_ITEM : LATER_STEP_ITEM;
    for (const auto& row : _skin->list()->items())
        if (auto render = std::dynamic_pointer_cast<UseItemRender>(row);
            render && render->itemType() == wanted)
            return render;
    return nullptr;
}

bool UseItemMediator::startStep(const std::string& style) {
    auto row = noobRow();
    // The step cannot start without a held item, nor while the button is off the stage, since the
    // arrow is placed in stage coordinates.
    if (!row || row->ownedCount() == 0 || !row->button() || !row->button()->stage()) return false;
    NoobView::showArrowRect(row->button()->getBounds(row->button()->stage()), style);
    return true;
}

void UseItemMediator::doStep() {
    // Acts exactly like a tap, so the row's own choices and the checks in onUse() still apply.
    if (auto row = noobRow()) row->onButton();
}

void UseItemMediator::dipsose() {
    // The sources of calls are cut first: the queue listener, the tutorial manager's raw pointer
    // and the list's callback. Only then is the skin released, and after that onUse() and
    // onQueueUpdate() return early.
    _queueListener.reset();
    NoobManager::getInstance().remove(this);
    if (_skin && _skin->list()) _skin->list()->setReport({});
    _skin.reset();
    PanelMediator::dipsose();
}

}  // namespace game
