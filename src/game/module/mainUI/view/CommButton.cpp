#include "game/module/mainUI/view/CommButton.h"

#include "engine/configs/StageConstants.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "game/common/ViewManager.h"
#include "game/customUI/others/JTips.h"
#include "game/data/CityData.h"
#include "game/module/alliance/logic/AllianceHelpLogic.h"
#include "game/module/alliance/logic/AllianceNetLogic.h"
#include "game/module/alliance/view/hasJoinAlliance/AllianceDetailPageContentMediator.h"
#include "game/module/city/logic/GameTipsLogic.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/mainUI/view/WatchTowerButton.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Quad.h"

namespace game {

CommButton::CommButton(double height) {
    // An unseen face under the icon, so that the button takes taps before its icon arrives.
    auto face = std::make_shared<rt::Quad>(SIZE, SIZE, 0x000000);
    face->setAlpha(0);
    _help = std::make_shared<engine::JButton>(face);
    _help->setIconPading(0);
    auto icon = std::make_shared<engine::JImage>();
    icon->setCompleteFun([this] {
        _help->setSize(SIZE, SIZE);
        update(0);
    });
    _help->setIcon(icon);
    _help->setSize(SIZE, SIZE);
    _help->setX(engine::StageConstants::stageWidth - SIZE);
    _help->setY(height + 10 - SIZE);
    _help->setVisible(false);
    _help->setName(HELP_NAME);
    _helpTap = _help->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) { onHelp(); });
    addChild(_help);
    _tips = std::make_shared<JTips>();
    addChild(_tips);
    _watchTower = std::make_shared<WatchTowerButton>();
    _watchTower->setY(_help->y());
    addChild(_watchTower);
    // Last: a picture already held arrives at once, and its handler lays out the parts above.
    icon->setUrl("pic/allianceHelp.img");
    _registration = InterFaceRegistration(this);
    update(0);
}

void CommButton::onHelp() {
    AllianceNetLogic::allianceMainList();
    const uint32_t alliance = CityData::player ? CityData::player->allianceId : 0;
    HudSupport::dispatch(
        ViewManager::ADD_PANEL,
        std::shared_ptr<engine::Mediator>(engine::Mediator::create<AllianceDetailPageContentMediator>(
            AllianceDetailPageContentMediator::HELP_PAGE, alliance)));
}

void CommButton::update(int32_t) {
    const PlayerVo* player = CityData::player.get();
    _help->setVisible(player && player->allianceId > 0 && AllianceHelpLogic::judgeNeedHelp());
    updateGameTips();
}

void CommButton::dataDispose() {
    // The stores may clear after this view in the same broadcast: hide without reading them.
    _help->setVisible(false);
    updateGameTips();
}

void CommButton::updateGameTips() {
    _tips->setValue(GameTipsLogic::getInstance().getCurrentTips(HELP_TIPS));
    HudSupport::placeBadge(*_tips, *_help);
    if (!_help->visible()) _tips->setVisible(false);
    // Beside the help button while it shows, else at the right edge.
    const double right = _help->visible() ? _help->x() - 20 : engine::StageConstants::stageWidth;
    _watchTower->setX(right - WatchTowerButton::SIZE);
}

void CommButton::dispose() {
    _registration.reset();
    _helpTap.reset();
    if (_watchTower) _watchTower->dispose();
    engine::BaseSprite::dispose();
}

}  // namespace game
