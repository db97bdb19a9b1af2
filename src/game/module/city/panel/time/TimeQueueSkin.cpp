/*
 * Lays out two tabs, the daily points and the job slots, and keeps a badge over the first one. The
 * points page calls back into updateTips when its awards change the count, so the callback has to
 * be cut before the pages are let go.
 */
#include "game/module/city/panel/time/TimeQueueSkin.h"

#include <algorithm>

#include "engine/display/JTabButton.h"
#include "engine/display/JTabButtonPage.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/others/JTips.h"
#include "game/data/datas/LivenessData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/panel/time/LivenessPage.h"
#include "game/module/city/panel/time/TimeQueuePage.h"
#include "runtime/text/TextField.h"

namespace game {

TimeQueueSkin::TimeQueueSkin() = default;

void TimeQueueSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    // The tab bar's 70 comes off the height: 800 leaves 730, while a container of 50 gives 1 and
    // not a negative size.
    const double pageHeight = std::max(1.0, double(containerViewHeight()) - TAB_HEIGHT);
    centreContainer();
    auto tab = [&](const char* key) {
        auto button = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", width / 2, TAB_HEIGHT,
                                                  TypeTexts::word(key));
        if (const auto& label = button->textField()) label->setFontSize(36);
        return button;
    };
    _liveness = std::make_shared<LivenessPage>(width, pageHeight);
    _queue = std::make_shared<TimeQueuePage>(width, pageHeight);
    _liveness->updateTips = [this] { updateTips(); };
    _tabs = std::make_shared<engine::JTabButtonPage>(0);
    _container->addChild(_tabs);
    // Buttons and pages pair up by position, so both lists must keep the same order.
    _tabs->addButtonsAndPages({tab("tempWord403"), tab("tempWord353")}, {_liveness, _queue});
    _tabs->movePageTo();
    _tips = std::make_shared<JTips>();
    // Sits 30 short of one tab button's width: a 600 wide view puts it at 270.
    _tips->setX(width / 2 - 30);
    _tips->setY(4);
    _tabs->addChild(_tips);
    updateTips();
}

void TimeQueueSkin::updateTips() {
    if (_tips) _tips->setValue(LivenessData::getInstance().getGameTips());
}

void TimeQueueSkin::dispose() {
    // The callback holds a raw pointer to this skin, and a page still referenced elsewhere could
    // otherwise call it after the skin is gone.
    if (_liveness) _liveness->updateTips = nullptr;
    // The tab widget disposes its pages.
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    _liveness.reset();
    _queue.reset();
    _tips.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
