#include "game/module/mainUI/view/report/WarResultAlertListItem.h"

#include "engine/display/JAlert.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "engine/utils/TimerUtils.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/GeneralsListData.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/mainUI/view/report/WarResultSuccessAlertRender.h"
#include "game/utils/TouchUtils.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr const char* TAP = "warResultRowTap";
constexpr double HEIGHT = 110;

std::shared_ptr<const CheckPointInfoCfgVo> stageRow(const MyStaticData& data, uint32_t typeId) {
    for (const auto& entry : data.checkPointInfo)
        if (entry.row->typeId == typeId) return entry.row;
    return nullptr;
}

std::shared_ptr<const GeneralCfgVo> generalRow(const MyStaticData& data, uint32_t generalType) {
    for (const auto& entry : data.generals)
        if (entry.row->generalType == generalType) return entry.row;
    return nullptr;
}

}  // namespace

WarResultAlertListItem::WarResultAlertListItem(double width, std::string key)
    : _width(width), _key(std::move(key)) {
    addChild(engine::SkinAssets::s9("s9_mailListBg1", width, HEIGHT));
}

void WarResultAlertListItem::initialize() {
    fill();
    TouchUtils::addEventListener(
        TAP, [this](rt::Event&) { onTap(); },
        std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
}

void WarResultAlertListItem::fill() {
    auto vo = CheckPointWarData::getInstance().getOneVo(_key);
    auto data = MyStaticData::current();
    if (!vo || !data) return;
    auto stage = stageRow(*data, vo->nPassType);
    auto chapter = stage ? data->checkPointInfo.get(stage->type * 100 + stage->infotype) : nullptr;
    auto general =
        chapter ? GeneralsListData::getInstance().getIdWarriorVo(vo->idWarrior.toString()) : nullptr;
    auto generalCfg = general ? generalRow(*data, general->idWarrior) : nullptr;
    if (!generalCfg) return;
    _lines = {HudSupport::word("warResult.largeCheckPoint") + HudSupport::name(chapter->name),
              HudSupport::word("warResult.smallCheckPoint") + HudSupport::name(stage->name),
              HudSupport::word("warResult.generalLeader") + HudSupport::name(generalCfg->name)};
    const bool won = vo->sResult == CheckPointWarReceiveVo::RESULT_WON ||
                     vo->sResult == CheckPointWarReceiveVo::RESULT_SWEEP;
    auto icon = std::make_shared<engine::JImage>();
    icon->setUrl(won ? "checkpoint/warsuccess.img" : "checkpoint/warfail.img");
    icon->setX(10);
    icon->setY(10);
    addChild(icon);
    for (size_t i = 0; i < _lines.size(); ++i) {
        auto line = HudSupport::label(_width - 250, 28, _lines[i], 18);
        line->setX(110);
        line->setY(8 + 30 * i);
        addChild(line);
    }
    _timeText = engine::TimerUtils::getFullDateTime(vo->nFightTime * 1000.0);
    auto time = HudSupport::label(220, 24, _timeText, 14);
    time->setHAlign(rt::HAlign::Right);
    time->setX(_width - 230);
    time->setY(HEIGHT - 28);
    addChild(time);
}

void WarResultAlertListItem::onTap() {
    auto vo = CheckPointWarData::getInstance().getOneVo(_key);
    if (!vo) return;
    if (vo->sResult == CheckPointWarReceiveVo::RESULT_SWEEP) {
        engine::JAlert::showRender([] { return std::make_shared<WarResultSuccessAlertRender>(true); },
                                   engine::RenderParams{{"data", _key}});
    } else {
        const double height = vo->sResult == CheckPointWarReceiveVo::RESULT_WON ? 690 : 520;
        engine::JAlert::showRender<WarResultSuccessAlertRender>(
            engine::RenderParams{{"data", _key}, {"renderWidth", 620.0}, {"renderHeight", height}});
    }
    // The pop-up has read the report: it counts no longer.
    CheckPointWarData::getInstance().removeOne(*vo);
}

void WarResultAlertListItem::dispose() {
    TouchUtils::removeEventListener(TAP, {}, std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    engine::BaseSprite::dispose();
}

}  // namespace game
