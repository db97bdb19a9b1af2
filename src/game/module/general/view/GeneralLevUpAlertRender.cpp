#include "game/module/general/view/GeneralLevUpAlertRender.h"

#include <algorithm>

#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/vo/GeneralsListVo.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/view/AddListItem.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/general/view/GeneralItemPropUint.h"
#include "game/module/general/view/GeneralLevUpInfoUint.h"
#include "game/net/core/LanguageText.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {
constexpr double BAND_ABOVE = 40, LINE_BOTTOM = 130, LINE_MARGIN = 30, BUTTON_WIDTH = 200, BUTTON_HEIGHT = 60,
                 BLOCK_NARROWER = 50, BLOCK_GAP = 20;
constexpr uint32_t LINE_COLOUR = 0x49200C;
}  // namespace

GeneralLevUpAlertRender::GeneralLevUpAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    if (auto bg = engine::SkinAssets::s9("s9_generalsLevUpBg", WIDTH, HEIGHT)) addChild(bg);
    _band = std::make_shared<GeneralLevUpInfoUint>();
    _band->setX((WIDTH - GeneralLevUpInfoUint::WIDTH) / 2);
    _band->setY(-BAND_ABOVE);
    addChild(_band);
    auto line = std::make_shared<rt::Quad>(WIDTH - 2 * LINE_MARGIN, 2, LINE_COLOUR);
    line->setX(LINE_MARGIN);
    line->setY(HEIGHT - LINE_BOTTOM);
    addChild(line);
    auto confirm =
        std::make_shared<GreenButton>(languageText("general.comfirm"), BUTTON_WIDTH, BUTTON_HEIGHT);
    confirm->setX((WIDTH - BUTTON_WIDTH) / 2);
    confirm->setY(HEIGHT - LINE_BOTTOM + (LINE_BOTTOM - BUTTON_HEIGHT) / 2);
    addChild(confirm);
    _listeners.emplace_back(
        confirm->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); }));
    auto closeButton = std::make_shared<CloseButton>();
    closeButton->setX(WIDTH - closeButton->width() - 4);
    closeButton->setY(4);
    addChild(closeButton);
    _listeners.emplace_back(
        closeButton->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); }));
    InterFaceManager::getInstance().add(this);
}

GeneralLevUpAlertRender::~GeneralLevUpAlertRender() {
    InterFaceManager::getInstance().remove(this);
}

void GeneralLevUpAlertRender::showRender(const std::any& data) {
    if (const auto* params = engine::RenderParams::from(data)) {
        _generalId = static_cast<uint32_t>(params->number("generalId"));
        _lev = static_cast<uint32_t>(params->number("lev"));
        _type = static_cast<uint32_t>(params->number("type"));
    }
    if (!GeneralLogic::getGeneralInfoByType(_generalId)) return;
    _band->setInfoTextValue(languageText(_type == LEVEL ? "general.generalLevUp" : "general.generalRankUp"));
    _block =
        std::make_shared<GeneralItemPropUint>(GeneralLevUpInfoUint::WIDTH - BLOCK_NARROWER, _type == LEVEL);
    _block->generalInfo()->setNameBgBo(false);
    _block->generalInfo()->setNameColor(AddListItem::NAME_COLOUR);
    _block->setX((WIDTH - (GeneralLevUpInfoUint::WIDTH - BLOCK_NARROWER)) / 2);
    _block->setY(_band->y() + GeneralLevUpInfoUint::HEIGHT + BLOCK_GAP);
    _block->setVisible(false);
    // The bonus rows' dark words stand on the dialogs' parchment.
    _plate =
        engine::SkinAssets::s9("s9_tanchuangxiabianMid", GeneralLevUpInfoUint::WIDTH - BLOCK_NARROWER / 2,
                               _block->generalInfo()->height() + BLOCK_GAP);
    if (_plate) {
        _plate->setX((WIDTH - _plate->width()) / 2);
        _plate->setY(_block->y() - BLOCK_GAP / 2);
        _plate->setTouchable(false);
        _plate->setVisible(false);
        addChild(_plate);
    }
    addChild(_block);
}

void GeneralLevUpAlertRender::updateGeneralsList() {
    auto general = GeneralsListData::getInstance().getListVo(_generalId);
    if (!general) return;
    _star = general->sStar;
    auto row = GeneralLogic::getGeneralInfoByType(_generalId);
    if (!_block || !row) return;
    const auto& tile = _block->generalInfo();
    tile->setGeneralData(*row);
    tile->setNameColor(AddListItem::NAME_COLOUR);
    tile->setStar(std::min(general->sStar, tile->maxStar()));
    tile->setLevel(general->sLev);
    _block->updateGeneral(_generalId, _lev, general->sStar);
    _block->setVisible(true);
    if (_plate) _plate->setVisible(true);
    _filled = true;
}

void GeneralLevUpAlertRender::dispose() {
    if (isDisposed()) return;
    InterFaceManager::getInstance().remove(this);
    _listeners.clear();
    AlertRender::dispose();
}

}  // namespace game
