#include "game/module/centralCity/view/CentralCityUpLevAlertRender.h"

#include <string>

#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "game/configs/database/vo/BuildUplevCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/type/BuildType.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

constexpr uint32_t BACKGROUND = 0x2b2118;

}  // namespace

CentralCityUpLevAlertRender::CentralCityUpLevAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    addChild(std::make_shared<rt::Quad>(WIDTH, HEIGHT, BACKGROUND));
}

CentralCityUpLevAlertRender::~CentralCityUpLevAlertRender() = default;

void CentralCityUpLevAlertRender::showRender(const std::any&) {
    if (_button) return;  // built once
    _level = CityLogic::getBuildTypeMaxLevel(BuildType::FORTRESS);
    auto row = CityLogic::getBuildLevelData(BuildType::FORTRESS, _level);
    const uint32_t heroExp = row ? row->awardheroexp : 0;
    const uint32_t score = row ? row->awardscore : 0;

    _title =
        std::make_shared<engine::JTextField>(WIDTH, 60, languageText("centralCityUpLevAlertRender.des2"));
    _title->setY(30);
    addChild(_title);
    _awards = std::make_shared<engine::JTextField>(
        WIDTH - 80, 400,
        std::to_string(_level) + languageText("centralCityUpLevAlertRender.des8") + "\n" +
            languageText("centralCityUpLevAlertRender.des9") + "+" + std::to_string(heroExp) + "\n" +
            languageText("centralCityUpLevAlertRender.des10") + "+" + std::to_string(score));
    _awards->setX(40);
    _awards->setY(120);
    addChild(_awards);
    _button = std::make_shared<GreenButton>(languageText("centralCityUpLevAlertRender.des3"), 210, 60);
    _button->setX((WIDTH - _button->width()) / 2);
    _button->setY(HEIGHT - _button->height() - 40);
    addChild(_button);
    _buttonListener = _button->addEventListener(engine::JButton::TRIGGERED, [this](rt::Event&) { close(); });
}

void CentralCityUpLevAlertRender::dispose() {
    if (isDisposed()) return;
    _buttonListener.reset();
    _title.reset();
    _awards.reset();
    _button.reset();
    AlertRender::dispose();
}

}  // namespace game
