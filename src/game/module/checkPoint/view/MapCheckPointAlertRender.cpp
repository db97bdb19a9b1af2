/*
 * Builds the campaign book dialog in the constructor and gives it pages once showRender has found
 * the map object. The page turner reports a page through its CHANGE event, and onChange turns that
 * page into the chapter title. The turn to the player's chapter comes from showRender when the
 * stage states are known, else from updateCheckPointData; _pageMoveBo records that it was made, so
 * later updates do not pull the reader off the page being read.
 */
#include "game/module/checkPoint/view/MapCheckPointAlertRender.h"

#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/CheckPointInfoCfgVo.h"
#include "game/customUI/button/CloseButton.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/module/checkPoint/view/CheckPointFrame.h"
#include "game/module/checkPoint/view/MapCheckPointTurnPage.h"
#include "game/module/hero/view/HeroEnergySkin.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double TITLE_X = 110, TITLE_Y = 70, TITLE_WIDTH = 360, TITLE_HEIGHT = 40;
constexpr double ENERGY_X = 19, ENERGY_Y = 170;

}  // namespace

MapCheckPointAlertRender::MapCheckPointAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    if (auto bg = engine::SkinAssets::image("img_checkPointBg")) {
        bg->setWidth(WIDTH);
        bg->setHeight(HEIGHT);
        addChild(bg);
    }
    auto closeButton = std::make_shared<CloseButton>();
    closeButton->setX(WIDTH - closeButton->width() - 4);
    closeButton->setY(4);
    addChild(closeButton);
    _closeListener =
        closeButton->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); });
    _title = std::make_shared<engine::JTextField>(TITLE_WIDTH, TITLE_HEIGHT, "", 0xFFFFFF);
    _title->setFontSize(24);
    _title->setX(TITLE_X);
    _title->setY(TITLE_Y);
    _title->setTouchable(false);
    addChild(_title);
    // 560 wide at x 19, which leaves 21 free on the right of the 600 wide dialog.
    _energy = engine::ViewBaseSkin::create<HeroEnergySkin>(WIDTH - 40);
    _energy->setX(ENERGY_X);
    _energy->setY(ENERGY_Y);
    addChild(_energy);
    _registration = InterFaceRegistration(this);
    CheckPointFrame::fitToStage(*this, WIDTH, HEIGHT);
}

void MapCheckPointAlertRender::showRender(const std::any& data) {
    if (const auto* params = engine::RenderParams::from(data)) _id = params->text("id");
    auto object = MapInfoData::getInstance().getVoById64(_id);
    // With an unknown id the dialog stays up without pages or title, and _turnPage stays null,
    // which updateCheckPointData checks for.
    if (!object) return;
    _type = object->sType;
    _turnPage = engine::ViewBaseSkin::create<MapCheckPointTurnPage>(WIDTH, PAGES_HEIGHT, _id);
    // Attached before initUI and setPageIndex, so a CHANGE sent by either reaches onChange. _type
    // is set earlier still, because onChange looks the chapter up by it.
    _changeListener = _turnPage->addEventListener(MapCheckPointTurnPage::CHANGE, [this](rt::Event& e) {
        if (const int* page = e.dataAs<int>()) onChange(*page);
    });
    _turnPage->setY(PAGES_Y);
    addChild(_turnPage);
    _turnPage->initUI();
    if (CheckPointData::getInstance().initQuest) {
        _pageMoveBo = true;
        _turnPage->setPageIndex(CountryCheckPointLogic::getInstance().turnPageIndex());
    }
}

void MapCheckPointAlertRender::updateCheckPointData() {
    if (_pageMoveBo || !_turnPage) return;
    _pageMoveBo = true;
    _turnPage->setPageIndex(CountryCheckPointLogic::getInstance().turnPageIndex());
}

void MapCheckPointAlertRender::onChange(int page) {
    // Pages count from 0 and chapters from 1: page 0 asks for the row of chapter 1.
    auto row = CountryCheckPointLogic::getInstance().getChapterRow(_type, uint32_t(page + 1));
    // A chapter without a name of its own shows none, not the title of the page before.
    const bool named = row && !row->name.empty() && row->name != "0";
    _title->setText(named ? TypeTexts::dbName(row->name) : std::string());
}

void MapCheckPointAlertRender::dispose() {
    if (isDisposed()) return;
    _registration.reset();
    // Both listeners capture a bare this, so they are dropped before the base class tears the
    // dialog down.
    _closeListener.reset();
    _changeListener.reset();
    AlertRender::dispose();
}

}  // namespace game
