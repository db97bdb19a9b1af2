#include "game/module/mainUI/view/WatchTowerButton.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/SkinAssets.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "runtime/display/Image.h"

namespace game {

namespace {
// Rally, occupy, scout, collect, reinforcing, trade: the first found wins.
constexpr std::array<uint32_t, 6> THREAT_ORDER{7, 4, 1, 3, 6, 2};
}  // namespace

WatchTowerButton::WatchTowerButton() {
    _button = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_btn_buff"));
    _button->setIconPading(0);
    _icon = std::make_shared<engine::JImage>();
    _button->setIcon(_icon);
    _button->setSize(SIZE, SIZE);
    addChild(_button);
    // The watchtower panel the tap opens comes with the watchtower feature.
    setVisible(false);
    InterFaceManager::getInstance().add(this);
}

std::string WatchTowerButton::getTypeUrl(uint32_t marchType) {
    switch (marchType) {
        case 3:
        case 4:
        case 7:
            return "army/attack.img";
        case 1:
            return "army/scout.img";
        case 6:
            return "army/reinforcing.img";
        case 2:
            return "army/trade.img";
        default:
            return "";
    }
}

void WatchTowerButton::updateTime(const MapMarchDataReceiveVo&) {
    const MarchTowerData& incoming = MarchTowerData::getInstance();
    if (incoming.ids().empty()) {
        setVisible(false);
        return;
    }
    setVisible(true);
    std::set<uint32_t> types;
    for (const std::string& id : incoming.ids())
        if (auto march = incoming.getVobyI64March(id)) types.insert(march->sMarchType);
    const auto chosen = std::find_if(THREAT_ORDER.begin(), THREAT_ORDER.end(),
                                     [&](uint32_t type) { return types.count(type) > 0; });
    _icon->clear();
    if (chosen != THREAT_ORDER.end()) _icon->setUrl(getTypeUrl(*chosen));
    _button->setSize(SIZE, SIZE);
}

void WatchTowerButton::dispose() {
    InterFaceManager::getInstance().remove(this);
    engine::BaseSprite::dispose();
}

}  // namespace game
