/*
 * Assembles the bookmark panel from a raised frame, a tab for each kind and one list page below
 * them. The tabs do not have pages of their own: a change of tab sets the subtype of the single
 * page, which then lists that kind.
 */
#include "game/module/collect/view/PosCollectSkin.h"

#include <algorithm>
#include <vector>

#include "engine/display/JTabButtonGroup.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/others/ExplainBg.h"
#include "game/customUI/others/RaisedFrame.h"
#include "game/data/datas/map/PosCollectData.h"
#include "game/module/collect/view/PosCollectShowPage.h"
#include "game/module/map/country/logic/PosCollectNetLogic.h"

namespace game {

void PosCollectSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth(), height = containerViewHeight();
    centreContainer();
    const RaisedFrame frame = RaisedFrame::add(*_container, width, height, TAB_HEIGHT);
    _bg = frame.bg;
    _tabs = std::make_shared<engine::JTabButtonGroup>(0);
    std::vector<std::shared_ptr<engine::JTabButton>> buttons;
    for (size_t i = 0; i < PosCollectLogic::KINDS; ++i) {
        const char* label = PosCollectLogic::kind(i).label;
        auto tab = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", frame.width / 3, TAB_HEIGHT,
                                               PosCollectLogic::word(label));
        tab->setName(label);
        buttons.push_back(tab);
    }
    _tabs->addButtons(buttons);
    _tabs->setX(frame.x);
    _tabs->setY(0);
    _container->addChild(_tabs);
    _page = std::make_shared<PosCollectShowPage>(frame.width, frame.pageHeight);
    _page->setX(frame.x);
    _page->setY(frame.pageY);
    _container->addChild(_page);
    // Connected once the page exists, since the handler passes the selection on to it. A negative
    // index, as for no selection, counts as the first tab.
    _change = _tabs->addEventListener("change", [this](rt::Event&) {
        if (_tabs && _page) _page->setSubType(size_t(std::max(0, _tabs->selectedIndex())));
    });
    setConnerUp();
    // Asked last, when the page is built and registered for updates; until then it shows what the
    // store already holds.
    if (!PosCollectData::getInstance().isInitQuery) PosCollectNetLogic::queryPos();
}

void PosCollectSkin::dispose() {
    // Dropped first, so that disposing of the tabs cannot call back into a page already gone.
    _change.reset();
    if (_page) _page->dispose();
    _page.reset();
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    _bg.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
