#include "game/module/mainUI/view/chest/CompensateSuspend.h"

#include "engine/core/Pools.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/configs/ItemCfgLogic.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/ChestCDData.h"
#include "game/data/type/EventType.h"
#include "game/module/city/logic/ChestCDNetLogic.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {
constexpr double CELL = 100;
constexpr double ROW = 150;
}  // namespace

CompensateSuspend::CompensateSuspend() : AlertRender(ID) {}

void CompensateSuspend::showRender(const std::any& data) {
    if (const engine::RenderParams* params = engine::RenderParams::from(data)) {
        setRenderWidth(params->number("renderWidth", _renderWidth));
        setRenderHeight(params->number("renderHeight", _renderHeight));
    }
    const double w = _renderWidth, h = std::max(_renderHeight, 420.0);
    addChild(engine::SkinAssets::s9("s9_panelBg", w, h));
    auto title = HudSupport::label(w, 40, HudSupport::word("activity.awardGift"), 24);
    title->setHAlign(rt::HAlign::Center);
    title->setY(14);
    addChild(title);
    auto des = HudSupport::label(w - 40, 26, HudSupport::word("activity.awardDes"), 16);
    des->setHAlign(rt::HAlign::Center);
    des->setX(20);
    des->setY(56);
    addChild(des);
    const double boxH = h - 90 - 130;
    auto box = std::make_shared<rt::Quad>(w - 40, boxH, 0x000000);
    box->setAlpha(0.2);
    box->setX(20);
    box->setY(90);
    addChild(box);
    _time = HudSupport::label(w - 140, 27, "", 18);
    _time->setHAlign(rt::HAlign::Center);
    _time->setX(70);
    _time->setY(box->y() + boxH + 10);
    addChild(_time);
    _claim = std::make_shared<GreenButton>(HudSupport::word("activity.getAward"), 270, 70);
    _claim->setX((w - 270) / 2);
    _claim->setY(h - 85);
    addChild(_claim);
    _claim->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onClaim(); });

    const ChestCDData& chests = ChestCDData::getInstance();
    if (!chests.listAct().empty()) _chest = chests.getActChestCDDataVo(chests.listAct().front());
    if (!_chest) return;
    const double gap = (w - 40 - 3 * CELL) / 2;
    for (const auto& line : _chest->stChest) {
        auto row = ItemCfgLogic::getItemCfgVoByVimmoId(line->idItemType);
        if (!row) continue;
        auto cell = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_IconBg"));
        cell->setUrl(ItemCfgLogic::iconUrl(*row));
        cell->setX(20 + (_cells % 3) * (CELL + gap));
        cell->setY(100 + (_cells / 3) * ROW);
        addChild(cell);
        std::string name = HudSupport::name(row->name);
        if (row->subType == 2) name += std::to_string(line->nItemData1);
        auto label =
            HudSupport::label(CELL + gap, 40, name + "\nx" + std::to_string(line->nItemAmount), 14, 0xFFD07F);
        label->setHAlign(rt::HAlign::Center);
        label->setX(cell->x() - gap / 2);
        label->setY(cell->y() + CELL + 2);
        addChild(label);
        ++_cells;
    }
    if (auto bus = engine::Pools::eventDispatcher)
        _tick = bus->addEventListener(EventType::TIME_UP_ONE_SECOUND, [this](rt::Event&) { tick(); });
    tick();
}

void CompensateSuspend::tick() {
    if (!_chest) return;
    const double now = HudSupport::nowMs();
    if (_chest->nEndTime * 1000.0 <= now) {
        _tick.reset();
        close();
        return;
    }
    _time->setText(engine::TimerUtils::getDayAndTime(now, _chest->nEndTime * 1000.0));
}

void CompensateSuspend::onClaim() {
    auto chest = _chest;
    _tick.reset();
    close();
    if (chest) ChestCDNetLogic::getActivityChest(chest->nData);
}

void CompensateSuspend::dispose() {
    _tick.reset();
    AlertRender::dispose();
}

}  // namespace game
