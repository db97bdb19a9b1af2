#include "game/module/mainUI/view/report/WarResultSuccessAlertRender.h"

#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/ItemCfgLogic.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/module/mainUI/logic/CheckPointWarLogic.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {
constexpr double COLUMN_WIDTH = 250;
constexpr double ROW = 32;
constexpr double CELL = 100;
}  // namespace

WarResultSuccessAlertRender::WarResultSuccessAlertRender(bool sweep)
    : AlertRender(sweep ? SWEEP_ID : ID), _sweep(sweep) {
    _renderWidth = 620;
    _renderHeight = 520;
}

void WarResultSuccessAlertRender::column(double x, double y, const std::string& head, uint32_t total,
                                         const std::array<CheckPointWarArmyVo, 4>& lines,
                                         std::vector<std::string>& out) {
    auto headText = HudSupport::label(COLUMN_WIDTH, ROW, head + "  " + std::to_string(total), 20, 0xFFE27A);
    headText->setX(x);
    headText->setY(y);
    addChild(headText);
    auto data = MyStaticData::current();
    double rowY = y + ROW + 4;
    for (const auto& [type, left] : CheckPointWarLogic::getInstance().changeWarArmyVec(lines)) {
        auto row = type && data ? data->armyType.get(type) : nullptr;
        const std::string text = row ? HudSupport::name(row->name) + "  " + std::to_string(left) : "";
        out.push_back(text);
        auto field = HudSupport::label(COLUMN_WIDTH, ROW, text, 18);
        field->setX(x);
        field->setY(rowY);
        addChild(field);
        rowY += ROW;
    }
}

void WarResultSuccessAlertRender::awardCells(const CheckPointWarReceiveVo& vo, size_t limit, double y) {
    const double gap = (_renderWidth - 160 - 3 * CELL) / 2;
    size_t place = 0;
    for (const CheckPointWarItemVo& line : vo.stItemInfo) {
        if (place >= limit) break;
        const size_t at = place++;
        auto row = line.idItemType ? ItemCfgLogic::getItemCfgVoByVimmoId(line.idItemType) : nullptr;
        if (!row) continue;
        std::string name = HudSupport::name(row->name);
        if (row->subType == 2) name += std::to_string(line.nData1);
        name += " x " + std::to_string(line.nAmount);
        _awards.push_back(name);
        const double x = 80 + (at % 3) * (CELL + gap), cellY = y + (at / 3) * (CELL + 50);
        auto cell = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_IconBg"));
        cell->setUrl(ItemCfgLogic::iconUrl(*row));
        cell->setX(x);
        cell->setY(cellY);
        addChild(cell);
        auto label = HudSupport::label(CELL + gap, 24, name, 16);
        label->setHAlign(rt::HAlign::Center);
        label->setX(x - gap / 2);
        label->setY(cellY + CELL + 2);
        addChild(label);
    }
}

void WarResultSuccessAlertRender::showRender(const std::any& data) {
    const engine::RenderParams* params = engine::RenderParams::from(data);
    if (params && !_sweep) {
        setRenderWidth(params->number("renderWidth", _renderWidth));
        setRenderHeight(params->number("renderHeight", _renderHeight));
    }
    const double w = _renderWidth, h = _renderHeight;
    addChild(engine::SkinAssets::s9("s9_generalsLevUpBg", w, h));
    auto vo = params ? CheckPointWarData::getInstance().getOneVo(params->text("data")) : nullptr;
    _caption = HudSupport::word("general.congratulations");
    std::string info;
    if (vo && _sweep && vo->sResult == CheckPointWarReceiveVo::RESULT_SWEEP) {
        _caption = HudSupport::word("sweep.sweepComplete");
        info = HudSupport::word("sweep.sweepCompleteDes");
    } else if (vo && !_sweep && vo->sResult == CheckPointWarReceiveVo::RESULT_WON) {
        _caption = HudSupport::word("warResult.success");
        info = HudSupport::word("warResult.successDes");
    } else if (vo && !_sweep && vo->sResult == CheckPointWarReceiveVo::RESULT_LOST) {
        _caption = HudSupport::word("warResult.fail");
        info = HudSupport::word("warResult.failDes");
    }
    auto caption = HudSupport::label(w, 60, _caption, 40, 0xFFE27A);
    caption->setHAlign(rt::HAlign::Center);
    caption->setY(20);
    addChild(caption);
    auto infoText = HudSupport::label(w - 40, 28, info, 20);
    infoText->setHAlign(rt::HAlign::Center);
    infoText->setX(20);
    infoText->setY(84);
    addChild(infoText);
    if (vo && _sweep && vo->sResult == CheckPointWarReceiveVo::RESULT_SWEEP)
        awardCells(*vo, vo->stItemInfo.size(), 140);
    if (vo && !_sweep) {
        column(40, 130, HudSupport::word("warResult.ownerHurt"), vo->totalUserHurtArmy, vo->stUserArmy,
               _left);
        column(w - 40 - COLUMN_WIDTH, 130, HudSupport::word("warResult.bossHurt"), vo->totalBossHurtArmy,
               vo->stBossArmy, _right);
        if (vo->sResult == CheckPointWarReceiveVo::RESULT_WON) awardCells(*vo, 3, 340);
    }
    auto red = std::make_shared<RedButton>(HudSupport::word("warResult.close"), 200, 60);
    red->setX((w - 200) / 2);
    red->setY(h - 90);
    addChild(red);
    red->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); });
    auto closeButton = std::make_shared<CloseButton>();
    closeButton->setX(w - closeButton->width() - 6);
    closeButton->setY(6);
    addChild(closeButton);
    closeButton->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { close(); });
}

}  // namespace game
