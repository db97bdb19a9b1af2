#include "game/module/collect/view/PosCollectSkin.h"

#include <algorithm>
#include <vector>

#include "engine/display/JTabButtonGroup.h"
#include "game/customUI/button/TabButton.h"
#include "game/customUI/others/ExplainBg.h"
#include "game/data/datas/map/PosCollectData.h"
#include "game/module/collect/view/PosCollectShowPage.h"
#include "game/module/map/country/logic/PosCollectNetLogic.h"

namespace game {

namespace {

constexpr double INSET = 20;
constexpr double RISE = 25;

}  // namespace

void PosCollectSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth(), height = containerViewHeight();
    centreContainer();
    _bg = std::make_shared<ExplainBg>(uint32_t(std::max(1.0, width - 2 * INSET)), uint32_t(height + RISE));
    _bg->setIsRectBo(true);
    _bg->setX(INSET);
    _bg->setY(-RISE);
    _container->addChild(_bg);
    const double innerWidth = std::max(1.0, width - 4 * INSET);
    _tabs = std::make_shared<engine::JTabButtonGroup>(0);
    std::vector<std::shared_ptr<engine::JTabButton>> buttons;
    for (size_t i = 0; i < PosCollectLogic::KINDS; ++i) {
        const char* label = PosCollectLogic::kind(i).label;
        auto tab = std::make_shared<TabButton>("s9_tabBtn1Up", "s9_tabBtn1Down", innerWidth / 3, TAB_HEIGHT,
                                               PosCollectLogic::word(label));
        tab->setName(label);
        buttons.push_back(tab);
    }
    _tabs->addButtons(buttons);
    _tabs->setX(2 * INSET);
    _tabs->setY(0);
    _container->addChild(_tabs);
    _page = std::make_shared<PosCollectShowPage>(innerWidth, std::max(1.0, height - TAB_HEIGHT - 20));
    _page->setX(2 * INSET);
    _page->setY(TAB_HEIGHT + 10);
    _container->addChild(_page);
    _change = _tabs->addEventListener("change", [this](rt::Event&) {
        if (_tabs && _page) _page->setSubType(size_t(std::max(0, _tabs->selectedIndex())));
    });
    setConnerUp();
    if (!PosCollectData::getInstance().isInitQuery) PosCollectNetLogic::queryPos();
}

void PosCollectSkin::dispose() {
    _change.reset();
    if (_page) _page->dispose();
    _page.reset();
    if (_tabs) _tabs->dispose();
    _tabs.reset();
    _bg.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
