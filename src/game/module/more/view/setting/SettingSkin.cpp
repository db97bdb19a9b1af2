#include "game/module/more/view/setting/SettingSkin.h"

#include <algorithm>
#include <vector>

#include "engine/display/JOpenList.h"
#include "game/common/SettingLogic.h"
#include "game/common/SettingType.h"
#include "game/module/more/view/setting/SettingItem.h"

namespace game {

void SettingSkin::initialize() {
    PanelBaseSkin::initialize();
    const double width = containerViewWidth();
    centreContainer();
    SettingLogic::getInstance().initSwitches();
    // The captions are read from the language as it stands now, not as it stood when the HUD was built.
    SettingType::init();
    _list = std::make_shared<engine::JOpenList>(engine::rowClass<SettingItem>(width - 40));
    _list->setVisibeRect(width, std::max(1.0, double(containerViewHeight()) - 40));
    _list->setX(20);
    _container->addChild(_list);
    std::vector<std::any> rows;
    for (size_t row = 0; row < SettingType::TypeArr.size(); ++row) rows.emplace_back(row);
    _list->setDatas(std::move(rows));
}

void SettingSkin::dispose() {
    if (_list) _list->dispose();
    _list.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
