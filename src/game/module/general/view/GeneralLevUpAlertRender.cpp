/*
 * Shows a congratulation dialog in two stages. The constructor builds the frame, showRender reads
 * which general rose and lays out a hidden tile with bonus rows, and updateGeneralsList fills and
 * reveals them from the roster. Since either call may find data lacking, the roster update does
 * nothing until the block exists and the general is in the roster.
 */
#include "game/module/general/view/GeneralLevUpAlertRender.h"

#include <algorithm>

#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/GeneralCfgVo.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/vo/GeneralsListVo.h"
#include "game/module/general/logic/GeneralLogic.h"
#include "game/module/general/view/AddListItem.h"
#include "game/module/general/view/GeneralItem.h"
#include "game/module/general/view/GeneralItemPropUint.h"
#include "game/module/general/view/GeneralLevUpInfoUint.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {
constexpr double LINE_BOTTOM = 130, BLOCK_NARROWER = 50, BLOCK_GAP = 20;
}  // namespace

GeneralLevUpAlertRender::GeneralLevUpAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    // The band is centred: (628 - 580) / 2 = 24 from the left.
    _band = GeneralLevUpInfoUint::crown(*this, WIDTH, HEIGHT, (WIDTH - GeneralLevUpInfoUint::WIDTH) / 2,
                                        LINE_BOTTOM, languageText("general.comfirm"), _listeners);
    _registration = InterFaceRegistration(this);
}

void GeneralLevUpAlertRender::showRender(const std::any& data) {
    if (const auto* params = engine::RenderParams::from(data)) {
        _generalId = static_cast<uint32_t>(params->number("generalId"));
        _lev = static_cast<uint32_t>(params->number("lev"));
        _type = static_cast<uint32_t>(params->number("type"));
    }
    // An unknown general type leaves _block null, which updateGeneralsList checks before it draws.
    if (!GeneralLogic::getGeneralInfoByType(_generalId)) return;
    // Every type other than LEVEL is worded as a star rise, and just LEVEL gives the rows their
    // growth badges.
    _band->setInfoTextValue(languageText(_type == LEVEL ? "general.generalLevUp" : "general.generalRankUp"));
    _block =
        std::make_shared<GeneralItemPropUint>(GeneralLevUpInfoUint::WIDTH - BLOCK_NARROWER, _type == LEVEL);
    _block->generalInfo()->setNameBgBo(false);
    _block->generalInfo()->setNameColor(AddListItem::NAME_COLOUR);
    // The block is 580 - 50 = 530 wide, so it starts at (628 - 530) / 2 = 49. Its top is -40 + 150
    // + 20 = 130, counted from the band that crown set 40 above the dialog.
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
        // The plate is added before the block so that it lies behind it.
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
    // setGeneralData puts the name back in its rank colour, so the dark colour has to be set again
    // after each fill.
    tile->setNameColor(AddListItem::NAME_COLOUR);
    tile->setStar(std::min(general->sStar, tile->maxStar()));
    tile->setLevel(general->sLev);
    // The bonuses are worked out for the level passed to showRender, while the tile's level and
    // both star values come from the roster.
    _block->updateGeneral(_generalId, _lev, general->sStar);
    _block->setVisible(true);
    if (_plate) _plate->setVisible(true);
    _filled = true;
}

void GeneralLevUpAlertRender::dispose() {
    if (isDisposed()) return;
    // The registration goes first, so that no roster update reaches a dialog that is being taken
    // down.
    _registration.reset();
    _listeners.clear();
    AlertRender::dispose();
}

}  // namespace game
