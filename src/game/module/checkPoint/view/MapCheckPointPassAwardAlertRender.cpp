/*
 * Builds the award dialog of a chapter from its static row, then lets the record of the chapter's
 * boss stage decide what stands at the bottom: an open claim, a disabled one, or the text that the
 * award is taken. The boss stage id found while showing is what the claim later checks and sends.
 * A lock under one cool-down flag lives in a shared manager, so it outlasts the dialog and holds
 * back a second claim from a newly opened one.
 */
#include "game/module/checkPoint/view/MapCheckPointPassAwardAlertRender.h"

#include <algorithm>

#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/manager/ButtonCoolDownManager.h"
#include "game/configs/database/vo/CheckPointInfoCfgVo.h"
#include "game/configs/database/vo/ItemCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/suspend/ItemDefaultRender.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/checkPoint/CheckPointData.h"
#include "game/data/type/CdFlag.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/checkPoint/logic/CheckPointNetLogic.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/net/core/LanguageText.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

// BOTTOM is used twice: as the space under the claim button and again as the space between the
// button and the separator line.
constexpr double BOTTOM = 35, LABEL_HEIGHT = 28;

}  // namespace

void MapCheckPointPassAwardAlertRender::showRender(const std::any& data) {
    engine::RenderParams params;
    if (const auto* given = engine::RenderParams::from(data)) params = *given;
    const auto chapter = uint32_t(params.number("infoType"));
    const auto type = uint32_t(params.number("type"));
    // The title must be in the params before the base class is shown, since the base receives them
    // as they are at that call.
    params.set("title", languageText("sweep.passAward"));
    AlertDefaultRender::showRender(params);

    const CountryCheckPointLogic& logic = CountryCheckPointLogic::getInstance();
    auto tables = MyStaticData::current();
    auto row = tables ? logic.getChapterRow(type, chapter) : nullptr;
    // Without a chapter row the dialog keeps just what the base built. No claim button exists
    // then, and onClaim returns on that.
    if (!row) return;
    _bossId = logic.getMaxCheckPointId(type, chapter);

    const double buttonY = _renderHeight - BOTTOM - BUTTON_HEIGHT;
    const double lineY = buttonY - BOTTOM;
    const double top = _lineTop ? _lineTop->y() + 2 : 0;
    auto awards = row->awardItemArr();
    // The minimum matters for short lists: resizing a list of one straight to three would pad it
    // with two empty awards.
    awards.resize(std::min(awards.size(), MOST_AWARDS));
    double cellWidth = 100, cellHeight = 100;
    for (const CfgItemNum& award : awards) {
        auto cell = engine::JUnit::create<ItemUnit>();
        cellWidth = cell->width();
        cellHeight = cell->height();
        // An award without its item row keeps the bare cell and its count.
        auto item = tables->item.get(award.itemType);
        if (item) cell->setUrl(item->catalog + "/" + std::to_string(item->icon) + ".img");
        // Copied out because the callback runs long after `awards`, a local of this method, is
        // gone.
        const uint32_t itemType = award.itemType;
        _listeners.emplace_back(cell->addEventListener(engine::JUnit::TRIGGERED, [itemType](rt::Event&) {
            // A failure to open the item dialog is logged here, so it does not travel up through
            // the event dispatch.
            try {
                engine::JAlert::showRender<ItemDefaultRender>(engine::RenderParams{{"itemType", itemType}});
            } catch (const std::exception& e) {
                rt::traceErrorf("chapter award: item dialog not shown: {}", e.what());
            }
        }));
        _cells.push_back(cell);
        auto label = std::make_shared<engine::JTextField>(
            cellWidth + 60, LABEL_HEIGHT,
            (item ? TypeTexts::dbName(item->name) : std::string()) + "x" + std::to_string(award.itemNum),
            TEXT_COLOUR);
        label->setFontSize(18);
        label->setTouchable(false);
        _labels.push_back(label);
    }
    // The columns are laid out for three cells with 50 kept free at both sides. With a width of
    // 600 and cells of 100 the gap is (600 - 100 - 300) / 2 = 100, so cells start at 50, 250 and
    // 450. Fewer awards fill the left columns.
    const double gap = (_renderWidth - 100 - 3 * cellWidth) / 2;
    double shift = 0;
    // A first label wider than its cell moves the whole row right by the overhang on one side:
    // text of 140 over a cell of 100 shifts it by 20.
    if (!_labels.empty()) shift = std::max(0.0, (_labels[0]->textWidth() - cellWidth) / 2);
    // Cell and label are centred as one block between the top line and the separator.
    const double rowY = top + (lineY - top - cellHeight - LABEL_HEIGHT) / 2;
    for (size_t i = 0; i < _cells.size(); ++i) {
        const double x = 50 + shift + double(i) * (cellWidth + gap);
        _cells[i]->setX(x);
        _cells[i]->setY(rowY);
        addChild(_cells[i]);
        _labels[i]->setX(x + (cellWidth - _labels[i]->width()) / 2);
        _labels[i]->setY(rowY + cellHeight);
        addChild(_labels[i]);
    }

    auto separator = std::make_shared<Jline>(_renderWidth - 30);
    separator->setX(15);
    separator->setY(lineY);
    addChild(separator);
    _claim = std::make_shared<GreenButton>(languageText("sweep.receive"), BUTTON_WIDTH, BUTTON_HEIGHT);
    _claim->setX((_renderWidth - BUTTON_WIDTH) / 2);
    _claim->setY(buttonY);
    addChild(_claim);
    _listeners.emplace_back(
        _claim->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onClaim(); }));
    auto boss = CheckPointData::getInstance().getOne(_bossId);
    // The button is made even when the award is taken, because the text that replaces it copies
    // its position.
    if (boss && boss->sGotFirstPassAward == 1) {
        _claim->setVisible(false);
        _received = std::make_shared<engine::JTextField>(BUTTON_WIDTH, BUTTON_HEIGHT,
                                                         languageText("sweep.hasReceive"), TEXT_COLOUR);
        _received->setX(_claim->x());
        _received->setY(buttonY);
        _received->setTouchable(false);
        addChild(_received);
    } else {
        // A boss stage without a record counts as not passed.
        _claim->setEnabled(boss && boss->sPassed == 1);
        // Opened again before a claim's answer, the dialog shows its claim waiting (after its look is
        // set, so that the answer gives back the look the stage allows).
        _claim->setCoolDown(engine::JButton::LATE_COOL_DOWN);
        _claim->setCdFlag(CdFlag::PASS_AWARD);
    }
}

// This method is public and can be reached without a tap, so it repeats the conditions under which
// the button is open, against the record as it is now.
void MapCheckPointPassAwardAlertRender::onClaim() {
    auto boss = CheckPointData::getInstance().getOne(_bossId);
    if (!_claim || !_claim->visible() || !_claim->enabled() || !boss || boss->sPassed != 1 ||
        boss->sGotFirstPassAward == 1)
        return;
    // The award stays unclaimed in the store until the answer, so a dialog opened again claims nothing.
    auto& locks = engine::ButtonCoolDownManager::getInstatnce();
    if (locks.isCoolDown(CdFlag::PASS_AWARD)) return;
    CheckPointNetLogic::getAwardCheckPoint(_bossId);
    locks.coolDown(CdFlag::PASS_AWARD);
    close();
}

// The listeners go first because the claim's callback holds a plain `this`. A second call does
// nothing.
void MapCheckPointPassAwardAlertRender::dispose() {
    if (isDisposed()) return;
    _listeners.clear();
    _cells.clear();
    _labels.clear();
    AlertDefaultRender::dispose();
}

}  // namespace game
