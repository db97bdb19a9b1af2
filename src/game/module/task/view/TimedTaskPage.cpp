/*
 * Fills a tab with the tasks of one kind and rewrites the countdown to their renewal on a clock
 * event. What differs between the pages sits in a Kind, from which the constructor decides on the
 * prompt, the VIP offer and when the clock starts. The children are built once; after that
 * update() refills the rows and settles what is visible, while onTick() rewrites texts only. Both
 * take the time from ChangeTimer(), so the bar and the empty text agree.
 */
#include "game/module/task/view/TimedTaskPage.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/data/CityData.h"
#include "game/data/VIPLogic.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/EventType.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/logic/TaskTime.h"
#include "game/module/task/view/VipTaskShowPage.h"
#include "runtime/display/Scale9Image.h"

namespace game {

// The refresh time is held by address, so the copy of the Kind in each page still reads the
// store's current value at every tick.
const TimedTaskPage::Kind TimedTaskPage::DAY{CustomTaskDate::TYPE_DAY, &CustomTaskDate::DayRefreshTime,
                                             "task.dayNoTaskDes", ""};
const TimedTaskPage::Kind TimedTaskPage::ALLIANCE{CustomTaskDate::TYPE_ALLIANCE,
                                                  &CustomTaskDate::AlliRefreshTime, "task.allianceNoTaskDes",
                                                  "task.addAlli"};
const TimedTaskPage::Kind TimedTaskPage::VIP{CustomTaskDate::TYPE_VIP, &CustomTaskDate::VipRefreshTime,
                                             "task.vipNoTaskDes", "taskaddvip"};

TimedTaskPage::TimedTaskPage(const Kind& kind, double width, double height)
    : TaskTabPage(width, height), _kind(kind) {
    const double listHeight = std::max(1.0, height - BAR_HEIGHT);
    // The list gets a const view of these settings and the page keeps the writable one, so
    // update() can change lengh for the rows without building the list again.
    _rowSettings = std::make_shared<taskItem2::Settings>(taskItem2::Settings{width, kind.type, 0});
    _itemList = std::make_shared<engine::JOpenList>(
        engine::rowClass<taskItem2>(std::shared_ptr<const taskItem2::Settings>(_rowSettings)), false, true);
    _itemList->setGap(0);
    _itemList->setVisibeRect(width, listHeight);
    addChild(_itemList);
    _bg = engine::SkinAssets::s9("s9_commbg", width, BAR_HEIGHT);
    _bg->setY(listHeight);
    addChild(_bg);
    _desTx = std::make_shared<engine::JTextField>(width - 20, BAR_HEIGHT, "", 0xFFFFFF);
    _desTx->setFontSize(20);
    _desTx->setTouchable(false);
    _desTx->setX(10);
    _desTx->setY(listHeight);
    addChild(_desTx);
    _noTask = std::make_shared<engine::JTextField>(width - 40, 60, "", 0xFFFFFF);
    _noTask->setFontSize(20);
    _noTask->setAutoSize(rt::AutoSize::Vertical);
    _noTask->setTouchable(false);
    _noTask->setX(20);
    _noTask->setY(listHeight / 2 - 30);
    _noTask->setVisible(false);
    addChild(_noTask);
    // This tests the first character: the key "" makes no prompt, and _prompt stays null.
    if (*kind.promptKey) {
        _prompt = std::make_shared<engine::JTextField>(width - 40, 60, TypeTexts::word(kind.promptKey),
                                                       0xFFFFFF, true);
        _prompt->setFontSize(20);
        _prompt->setAutoSize(rt::AutoSize::Vertical);
        _prompt->setTouchable(false);
        _prompt->setX(20);
        _prompt->setY(height / 4 - 30);
        addChild(_prompt);
    }
    if (kind.type == CustomTaskDate::TYPE_VIP) {
        _vipPage = engine::ViewBaseSkin::create<VipTaskShowPage>(width, height / 2);
        _vipPage->setY(height / 4 + 40);
        _vipPage->setVisible(false);
        addChild(_vipPage);
    }
    if (kind.type == CustomTaskDate::TYPE_ALLIANCE) {
        const bool member = CityData::player && CityData::player->allianceId > 0;
        showServed(member);
        // A player outside an alliance is left with the prompt, without clock or registration.
        // update() does not judge membership again, so a player who joins later needs a newly
        // built page.
        if (!member) return;
    }
    // A VIP page starts its clock in update(), once the VIP is found active.
    if (kind.type != CustomTaskDate::TYPE_VIP) listenToClock();
    _registration = InterFaceRegistration(this);
}

void TimedTaskPage::showServed(bool served) {
    _served = served;
    _itemList->setVisible(served);
    _bg->setVisible(served);
    _desTx->setVisible(served);
    if (_prompt) _prompt->setVisible(!served);
    if (_vipPage) _vipPage->setVisible(!served);
}

void TimedTaskPage::listenToClock() {
    auto bus = engine::Pools::eventDispatcher;
    // update() comes here on every refresh of an active VIP page, and the flag keeps that to one
    // listener. Without a bus the flag stays false, so a later call can try again.
    if (_listening || !bus) return;
    _listening = true;
    _clock = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { onTick(); });
}

void TimedTaskPage::update() {
    if (!_itemList) return;
    if (_kind.type == CustomTaskDate::TYPE_VIP) {
        const bool active = VIPLogic::getInstance().isVipActivity();
        showServed(active);
        if (active) listenToClock();
    }
    engine::ButtonCoolDownManager::getInstatnce().stopCoolDown(CdFlag::TASK);
    const std::vector<std::string> ids = CustomTaskDate::Stance().getTypeTaskRankList(_kind.type);
    // Set before setDatas, so that rows filled by that call already find the new count.
    _rowSettings->lengh = ids.size();
    _itemList->setDatas(std::vector<std::any>(ids.begin(), ids.end()));
    _desTx->setText(ChangeTimer());
    // An alliance page that serves nobody keeps its empty text hidden; a VIP
    // page while the VIP is off keeps it as it was.
    if (_kind.type == CustomTaskDate::TYPE_ALLIANCE && !_served) return;
    if (_kind.type == CustomTaskDate::TYPE_VIP && !_served) return;
    _noTask->setVisible(ids.empty());
    if (ids.empty()) _noTask->setText(TypeTexts::word(_kind.emptyKey) + "\n" + ChangeTimer());
}

void TimedTaskPage::onTick() {
    // A refresh time of 0 leaves the texts as they stand.
    if (*_kind.refreshTime == 0 || !_desTx) return;
    _desTx->setText(ChangeTimer());
    _noTask->setText(TypeTexts::word(_kind.emptyKey) + "\n" + ChangeTimer());
}

std::string TimedTaskPage::ChangeTimer() const {
    // With 3725 seconds left this gives 01:02:05 followed by the word.
    return TaskTime::hhmmss(TaskTime::secondsUntil(*_kind.refreshTime)) + TypeTexts::word("task.des1");
}

void TimedTaskPage::dispose() {
    if (isDisposed()) return;
    // The clock's handler holds a bare this, so registration and clock go before the fields they
    // lead to. The emptied _itemList then makes a late update() return at once.
    _registration.reset();
    _clock.reset();
    _listening = false;
    if (_itemList) _itemList->dispose();
    _itemList.reset();
    if (_vipPage) _vipPage->dispose();
    _vipPage.reset();
    _bg.reset();
    _desTx.reset();
    _noTask.reset();
    _prompt.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
