/*
 * Keeps a city button's visibility and portrait in step with the buildings and the generals list.
 * The constructor builds it hidden and registers it as its last step, once the icon and button
 * that the callbacks use exist. From then on updateGeneralsList() decides both states afresh, and
 * dataDispose() returns to the hidden, default one.
 */
#include "game/module/mainUI/view/StationButton.h"

#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JImage.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/tables/GeneralCfgLogic.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/general/view/GeneralStationAlertRender.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Image.h"

namespace game {

StationButton::StationButton() {
    _button = std::make_shared<engine::JButton>(engine::SkinAssets::image("img_btn_generalBg"));
    _button->setIconPading(0);
    _icon = std::make_shared<engine::JImage>();
    // Runs on load completion, so a portrait swapped in later is also brought to 64 by 64 and the
    // button put back to 82 by 82. It is set before the first address so that an immediate
    // completion isn't missed.
    _icon->setCompleteFun([this] {
        _icon->setWidth(ICON_SIZE);
        _icon->setHeight(ICON_SIZE);
        _button->setSize(SIZE, SIZE);
    });
    _icon->setUrl(DEFAULT_ICON);
    _button->setIcon(_icon);
    _button->setSize(SIZE, SIZE);
    _button->setName(NAME);
    _tap = _button->addEventListener(rt::PackButton::TRIGGERED, [](rt::Event&) { onTap(); });
    addChild(_button);
    setVisible(false);
    _registration = InterFaceRegistration(this);
}

void StationButton::onTap() {
    engine::JAlert::showRender<GeneralStationAlertRender>(
        engine::RenderParams{{"renderWidth", DIALOG_WIDTH}, {"renderHeight", DIALOG_HEIGHT}});
}

void StationButton::updateGeneralsList() {
    if (!CityLogic::isHaveBuild(TRAINING_GROUND)) {
        setVisible(false);
        return;
    }
    setVisible(true);
    auto general = GeneralCfgLogic::getGeneralInfoByType(GeneralsListData::getInstance().stationGeneralId());
    // A calog of "a" and an icon of "b" give "a/b.img"; with no general found, the default picture
    // is used.
    const std::string url = general ? general->calog + "/" + general->icon + ".img" : DEFAULT_ICON;
    if (url != _icon->url()) _icon->setUrl(url);
}

void StationButton::dataDispose() {
    // The city and generals stores may clear after this view in the same broadcast: nothing is read.
    setVisible(false);
    _icon->setUrl(DEFAULT_ICON);
}

void StationButton::dispose() {
    _registration.reset();
    _tap.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
