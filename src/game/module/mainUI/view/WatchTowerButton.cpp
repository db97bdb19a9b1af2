/*
 * Shows an alarm button while the march store lists incoming marches and picks its icon by a fixed
 * ranking of march types. Each updateTime() works the state out again from the whole store, so no
 * earlier result is carried over. The constructor registers the view only after its children are
 * built, and dispose() drops the listener and the registration before the base is torn down.
 */
#include "game/module/mainUI/view/WatchTowerButton.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/SkinAssets.h"
#include "game/data/datas/march/MarchTowerData.h"
#include "game/data/type/BuildType.h"
#include "game/data/vo/BuildDataVo.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/watchTower/logic/WatchTowerLogic.h"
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
    _button->setName("watchTowerButton");  // for the desktop's control input
    addChild(_button);
    // A tap opens the watchtower's panel with its building record.
    _tapListener = _button->addEventListener(engine::JButton::TRIGGERED, [](rt::Event&) {
        // Without a building record the tap does nothing.
        if (const BuildDataVo* tower = CityLogic::getBuildData(BuildType::WATCHTOWER))
            CityLogic::showBuildUi(tower->type, tower->index);
    });
    setVisible(false);
    _registration = InterFaceRegistration(this);
}

std::string WatchTowerButton::getTypeUrl(uint32_t marchType) {
    return WatchTowerLogic::getInstance().getTypeUrl(marchType);
}

// The march passed in is ignored: ids() alone decides whether the alarm shows.
void WatchTowerButton::updateTime(const MapMarchDataReceiveVo&) {
    const MarchTowerData& incoming = MarchTowerData::getInstance();
    if (incoming.ids().empty()) {
        setVisible(false);
        return;
    }
    setVisible(true);
    // Only the kinds present matter, so duplicates collapse; an id without a march record adds
    // nothing.
    std::set<uint32_t> types;
    for (const std::string& id : incoming.ids())
        if (auto march = incoming.getVobyI64March(id)) types.insert(march->sMarchType);
    // The ranking is searched, not the marches: with types 3 and 1 present, 7 and 4 miss and 1 is
    // chosen, whatever the order of the ids.
    const auto chosen = std::find_if(THREAT_ORDER.begin(), THREAT_ORDER.end(),
                                     [&](uint32_t type) { return types.count(type) > 0; });
    // Cleared first, so that marches of unranked types leave the button visible without the
    // previous alarm's icon.
    _icon->clear();
    if (chosen != THREAT_ORDER.end()) _icon->setUrl(getTypeUrl(*chosen));
    _button->setSize(SIZE, SIZE);
}

void WatchTowerButton::dataDispose() {
    // The march store may clear after this view in the same broadcast: nothing is read from it.
    _icon->clear();
    setVisible(false);
}

void WatchTowerButton::dispose() {
    _tapListener.reset();
    _registration.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
