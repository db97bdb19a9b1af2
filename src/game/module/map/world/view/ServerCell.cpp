/*
 * Builds a kingdom's badge and can be refilled at will: each `setData` takes off the previous
 * background and name before adding new ones.
 */
#include "game/module/map/world/view/ServerCell.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/CityData.h"
#include "game/module/city/logic/CityLogic.h"
#include "runtime/display/Image.h"

namespace game {

void ServerCell::setData(const ServerListVo& kingdom) {
    // Without a player no kingdom counts as home.
    _home = CityData::player && kingdom.nServerGroup == CityData::player->oldServerGroup;
    if (_bg) _bg->removeFromParent(true);
    if (_name) _name->removeFromParent(true);
    _bg = engine::SkinAssets::image(_home ? "img_IconMyBg" : "img_IconOtherBg");
    addChild(_bg);
    // The name field takes the background's size, so the background is made first.
    _name = std::make_shared<engine::JTextField>(_bg->width(), _bg->height(),
                                                 CityLogic::getServerName(kingdom.nServerGroup), 0xFFFFFF);
    _name->setFontSize(26);
    addChild(_name);
}

}  // namespace game
