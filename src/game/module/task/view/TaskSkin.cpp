/*
 * Builds the task window's four tabs with their badges and keeps both up to date. One index, 0
 * main, 1 daily, 2 alliance, 3 VIP, joins button, count, tick and page. Two paths refresh it: a
 * tab change refills the page now shown, while `update` recounts the badges from the store and
 * leaves the pages alone. Building comes before registering, and disposal runs the other way
 * round.
 */
#include "game/module/task/view/TaskSkin.h"

#include <algorithm>

#include "engine/display/ITabPage.h"
#include "engine/display/JTabButtonPage.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/others/JTips.h"
#include "game/data/CityData.h"
#include "game/data/VIPLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/PlayerVo.h"
#include "game/module/task/data/CustomTaskDate.h"
#include "game/module/task/logic/TaskLogic.h"
#include "game/module/task/view/MainTaskPage.h"
#include "game/module/task/view/TimedTaskPage.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double SIDE = 20;

// The badge number counts tasks ready to start; those waiting for a claim show as the tick
// instead.
uint32_t readyCount(uint32_t type) {
    return uint32_t(TaskLogic::getReState(type).size());
}

}  // namespace

void TaskSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth(), height = containerViewHeight();
    centreContainer();
    _bg = engine::SkinAssets::s9("s9_bgSekuai", width, height);
    _container->addChild(_bg);
    // Leaves 10 on either side: a width of 800 gives a frame of 780 at x 10. The height is held at
    // 1 or more for a very low container.
    _frame = engine::SkinAssets::s9("s9_FrameRect", width - 20, std::max(1.0, height - TAB_HEIGHT - 10));
    _frame->setX(10);
    _frame->setY(TAB_HEIGHT);
    _container->addChild(_frame);
    std::vector<std::shared_ptr<engine::JTabButton>> buttons;
    for (size_t i = 0; i < TABS; ++i) {
        _buttons[i] = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", width / TABS, TAB_HEIGHT);
        _buttons[i]->setName(LABELS[i]);
        _tips[i] = std::make_shared<JTips>();
        // Sets the badge 4 from the tab's right edge: in a tab 200 wide, a badge of 40 stands at
        // 156.
        _tips[i]->setX(width / TABS - _tips[i]->width() - 4);
        _tips[i]->setY(2);
        // Neither badge nor tick takes touches, so a press on one still reaches the tab.
        _tips[i]->setTouchable(false);
        _tips[i]->setValue(0);
        _buttons[i]->addChild(_tips[i]);
        // Small in the tab's left corner, clear of the label.
        _rights[i] = engine::SkinAssets::image("img_Yes");
        _rights[i]->setScaleX(0.7);
        _rights[i]->setScaleY(0.7);
        _rights[i]->setX(4);
        _rights[i]->setY(4);
        _rights[i]->setTouchable(false);
        _rights[i]->setVisible(false);
        _buttons[i]->addChild(_rights[i]);
        buttons.push_back(_buttons[i]);
    }
    _tabPage = std::make_shared<engine::JTabButtonPage>(0);
    _container->addChild(_tabPage);
    _change = _tabPage->addEventListener("change", [this](rt::Event&) { onTabChange(); });
    const double pageWidth = std::max(1.0, width - 2 * SIDE);
    const double pageHeight = std::max(1.0, height - TAB_HEIGHT - 20);
    // The pages must follow the order of the buttons, which is also the numbering `setSubType`
    // takes.
    _tabPage->addButtonsAndPages(buttons, {std::make_shared<MainTaskPage>(pageWidth, pageHeight),
                                           std::make_shared<DayTaskPage>(pageWidth, pageHeight),
                                           std::make_shared<AliiTaskPage>(pageWidth, pageHeight),
                                           std::make_shared<VipTaskPage>(pageWidth, pageHeight)});
    _tabPage->movePageTo(SIDE, 10);
    // Fills the first page here, without relying on the widget to announce its opening selection.
    onTabChange();
    updateText();
    update();
    // Registered last, so that a refresh finds the tabs and badges in place.
    _registration = InterFaceRegistration(this);
}

void TaskSkin::onTabChange() {
    if (!_tabPage) return;
    auto* page = _tabPage->selectedPage().get();
    // `MainTaskPage` has its own `update` and does not name `Itask` as a base, hence the separate
    // cast; with no page selected both casts give null.
    if (auto* main = dynamic_cast<MainTaskPage*>(page)) main->update();
    if (auto* timed = dynamic_cast<Itask*>(page)) timed->update();
}

void TaskSkin::setSubType(uint32_t value) {
    // Does nothing before the tabs exist, for a number past the last tab (4 or more), or for the
    // tab already shown.
    if (!_tabPage || value >= TABS || int(value) == _tabPage->selectedIndex()) return;
    _tabPage->setSelectedIndex(int(value));
}

uint32_t TaskSkin::subType() const {
    // A negative index, no tab selected, is reported as 0.
    return _tabPage ? uint32_t(std::max(0, _tabPage->selectedIndex())) : 0;
}

void TaskSkin::updateText() {
    for (size_t i = 0; i < TABS; ++i)
        if (_buttons[i]) _buttons[i]->setText(TypeTexts::word(LABELS[i]));
}

void TaskSkin::update() {
    // The badges are missing before `initialize` and after `dispose`; a call at either time ends
    // here.
    if (!_tips[0]) return;
    const bool member = CityData::player && CityData::player->allianceId > 0;
    const bool vip = VIPLogic::getInstance().isVipActivity();
    // Main tasks get no count, only the tick.
    _tips[0]->setValue(0);
    _tips[1]->setValue(readyCount(CustomTaskDate::TYPE_DAY));
    // Without an alliance the count is 0 whatever the store holds; the VIP count likewise needs an
    // active VIP.
    _tips[2]->setValue(member ? readyCount(CustomTaskDate::TYPE_ALLIANCE) : 0);
    _tips[3]->setValue(vip ? readyCount(CustomTaskDate::TYPE_VIP) : 0);
    _rights[0]->setVisible(TaskLogic::isMainComplete());
    _rights[1]->setVisible(TaskLogic::isDayComplete());
    _rights[2]->setVisible(TaskLogic::isAllianceComplete());
    _rights[3]->setVisible(TaskLogic::isVipComplete());
}

void TaskSkin::dispose() {
    // Goes first, so that no refresh reaches the window while its parts are being taken down.
    _registration.reset();
    _change.reset();
    // The tab widget disposes its pages.
    if (_tabPage) _tabPage->dispose();
    _tabPage.reset();
    for (auto& tips : _tips)
        if (tips) tips->dispose();
    // Emptying the arrays also makes a later `update` return at its first test.
    _tips = {};
    _rights = {};
    _buttons = {};
    _bg.reset();
    _frame.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
