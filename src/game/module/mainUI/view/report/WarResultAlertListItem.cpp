/*
 * Builds a report row once and refills it from the report store for whatever key the list hands
 * over. The key alone ties a row to its report: both the text and the tap look the report up by it
 * anew, so a row holds no pointer to a record. Widgets come from initUI; setData blanks, stores
 * the key and fills, while clear blanks and forgets the key. A tap shows the pop-up first and
 * removes the report last, because the pop-up finds the report in the same store.
 */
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
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr size_t LINES = 3;

// A scan over the table, because the report carries a typeId while the table's own get() takes
// another key, the one fill() uses for the chapter. The first match wins; null when there is none.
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

WarResultAlertListItem::WarResultAlertListItem(double width) : _width(width) {}

void WarResultAlertListItem::initUI() {
    engine::JOpenListItem::initUI();
    if (auto bg = engine::SkinAssets::s9("s9_mailListBg1", _width, HEIGHT)) _title->addChild(bg);
    _icon = std::make_shared<engine::JImage>();
    _icon->setX(10);
    _icon->setY(10);
    _icon->setTouchable(false);
    _title->addChild(_icon);
    for (size_t i = 0; i < LINES; ++i) {
        auto line = HudSupport::label(_width - 250, 28, "", 18);
        line->setX(110);
        line->setY(8 + 30 * double(i));
        _title->addChild(line);
        _lineTexts.push_back(line);
    }
    _time = HudSupport::label(220, 24, "", 14);
    _time->setHAlign(rt::HAlign::Right);
    _time->setX(_width - 230);
    _time->setY(HEIGHT - 28);
    _title->addChild(_time);
    blank();
}

void WarResultAlertListItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    blank();
    // The pointer form of any_cast yields null for another type instead of throwing, so such a
    // value becomes an empty key.
    const auto* key = std::any_cast<std::string>(&value);
    _key = key ? *key : std::string();
    setName(NAME_PREFIX + _key);
    // A report of a stage or general unknown stays blank; its tap still opens that report, not another.
    fill();
}

void WarResultAlertListItem::clear() {
    blank();
    _key.clear();
    engine::JOpenListItem::clear();
}

void WarResultAlertListItem::blank() {
    // The strings go before the icon check, so that they are emptied even when no widgets exist,
    // before initUI or after dispose.
    _lines.clear();
    _timeText.clear();
    if (!_icon) return;
    _icon->setVisible(false);
    for (const auto& line : _lineTexts) line->setText("");
    _time->setText("");
}

bool WarResultAlertListItem::fill() {
    auto vo = CheckPointWarData::getInstance().getOneVo(_key);
    auto data = MyStaticData::current();
    if (!vo || !data || !_icon) return false;
    auto stage = stageRow(*data, vo->nPassType);
    // The chapter is a row of the same table under a composed key: type 2 with infotype 3 gives
    // 203. Each lookup from here on runs only if the one before found something, so the single
    // test of generalCfg covers them all.
    auto chapter = stage ? data->checkPointInfo.get(stage->type * 100 + stage->infotype) : nullptr;
    auto general =
        chapter ? GeneralsListData::getInstance().getIdWarriorVo(vo->idWarrior.toString()) : nullptr;
    auto generalCfg = general ? generalRow(*data, general->idWarrior) : nullptr;
    if (!generalCfg) return false;
    _lines = {HudSupport::word("warResult.largeCheckPoint") + HudSupport::name(chapter->name),
              HudSupport::word("warResult.smallCheckPoint") + HudSupport::name(stage->name),
              HudSupport::word("warResult.generalLeader") + HudSupport::name(generalCfg->name)};
    // A sweep shares the win's icon; any other result gets the fail icon.
    const bool won = vo->sResult == CheckPointWarReceiveVo::RESULT_WON ||
                     vo->sResult == CheckPointWarReceiveVo::RESULT_SWEEP;
    _icon->setUrl(won ? "checkpoint/warsuccess.img" : "checkpoint/warfail.img");
    _icon->setVisible(true);
    for (size_t i = 0; i < LINES; ++i) _lineTexts[i]->setText(_lines[i]);
    _timeText = engine::TimerUtils::getFullDateTime(vo->nFightTime * 1000.0);
    _time->setText(_timeText);
    return true;
}

void WarResultAlertListItem::onTap() {
    auto vo = CheckPointWarData::getInstance().getOneVo(_key);
    if (!vo) return;
    // A copy: dropping the report refills the list, this row among its rows.
    const std::string key = _key;
    if (vo->sResult == CheckPointWarReceiveVo::RESULT_SWEEP) {
        engine::JAlert::showRender([] { return std::make_shared<WarResultSuccessAlertRender>(true); },
                                   engine::RenderParams{{"data", key}});
    } else {
        // A win gets 690 because its pop-up adds a strip of awards under the troop columns; a loss
        // has none and stays at 520.
        const double height = vo->sResult == CheckPointWarReceiveVo::RESULT_WON ? 690 : 520;
        engine::JAlert::showRender<WarResultSuccessAlertRender>(
            engine::RenderParams{{"data", key}, {"renderWidth", 620.0}, {"renderHeight", height}});
    }
    // The pop-up has read the report: it counts no longer.
    CheckPointWarData::getInstance().removeOne(*vo);
}

void WarResultAlertListItem::dispose() {
    if (isDisposed()) return;
    _icon.reset();
    _lineTexts.clear();
    _time.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
