#include "game/module/mainUI/view/CountryButton.h"

#include "engine/configs/StageConstants.h"
#include "engine/display/JButton.h"
#include "engine/display/SkinAssets.h"
#include "game/module/mainUI/view/report/WarButton.h"
#include "runtime/display/Image.h"

namespace game {

CountryButton::CountryButton(double height) {
    const double stageWidth = engine::StageConstants::stageWidth;
    _miniMap = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_mapIn"));
    _miniMap->setX(10);
    _miniMap->setY(100 + height - _miniMap->height() - 100);
    addChild(_miniMap);
    _war = std::make_shared<WarButton>();
    _war->setX(stageWidth - WarButton::SIZE - 10);
    _war->setY(height / 2 + 20);
    addChild(_war);
}

void CountryButton::dispose() {
    if (_war) _war->dispose();
    engine::BaseSprite::dispose();
}

}  // namespace game
