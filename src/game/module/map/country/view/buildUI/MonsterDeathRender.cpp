/*
 * Shows a monster's remains in the resource pop-over and offers actions that depend on who is
 * gathering there. Opening it stores the object id and fills in the name, text and drops; the
 * detail answer for that id then sets the holder state, the speed and the visible buttons. That
 * state drives both the layout and what the action button does. From then on each tick recomputes
 * the amount from the start time rather than adding to a counter, so missed ticks do no harm.
 */
#include "game/module/map/country/view/buildUI/MonsterDeathRender.h"

#include <algorithm>
#include <cstdint>

#include "engine/display/JAlert.h"
#include "engine/display/JFlashText.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/MonstorCfgVo.h"
#include "game/customUI/alert/JAlertBg.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/CityData.h"
#include "game/data/HeartBeat.h"
#include "game/data/type/ResourceType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/map/country/data/MapInfoData.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapBuild.h"
#include "game/module/map/country/net/MapResourceData.h"
#include "game/module/map/country/view/buildUI/MapPopupDialogs.h"
#include "game/module/map/country/view/buildUI/MapScoutAlertRender.h"
#include "game/module/map/country/view/buildUI/MonsterDrops.h"
#include "game/module/mapPanels/view/OperationButton.h"
#include "runtime/app/Log.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double PAD = 20, GAP = 10, DROP_FRAME = 110, BAR_HEIGHT = 24;

std::string word(std::string_view key) {
    return TypeTexts::word(key);
}

// Gives 0 while the city data is missing, which is also the owner id of a free point, so callers
// must test for a free point first.
uint32_t ownCityId() {
    return CityData::cityDataFull ? CityData::cityDataFull->cityId : 0;
}

// Gives 0 while the player data is missing, so 0 must never count as a match between two players.
uint32_t ownAlliance() {
    return CityData::player ? CityData::player->allianceId : 0;
}

}  // namespace

// The height follows the rows of buttons (see `layout`).
MonsterDeathRender::MonsterDeathRender() : MapResourceDataRender(WIDTH, 0) {
    // Must equal the id passed to refit(), openCollect() and the like, which name this pop-over by
    // it.
    _suspendId = ID;
}

void MonsterDeathRender::initRender() {
    MapResourceDataRender::initRender();
    // Filled from the record and the detail; empty until then.
    mDes()->setText("");
    resIconNum()->valueText()->setText("");
    resOwner()->valueText()->setText("");

    // The gathering bar stands in the note's row: the remains have no note.
    mNote()->setVisible(false);
    _bar = std::make_shared<ProgressTime>(frameWidth() - 2 * PAD, BAR_HEIGHT);
    _bar->setX(PAD);
    // Centres the bar on the hidden note's row: a note at y 200 and 40 high puts the 24 high bar
    // at 200 + 16 / 2 = 208.
    _bar->setY(mNote()->y() + (mNote()->height() - BAR_HEIGHT) / 2);
    _bar->setVisible(false);
    addChild(_bar);

    _infoBtn = std::make_shared<GreenButton>(word("map.word36"), buttonWidth(), ROW_BUTTON_HEIGHT);
    addChild(_infoBtn);
    wire(_infoBtn, [this] { onInfo(); });
    _actionBtn = addOperation(
        "map.word104", [this] { onAction(); }, ROW_BUTTON_HEIGHT);
    _attackBtn = addOperation(
        "map.word65", [this] { onAttack(); }, ROW_BUTTON_HEIGHT);
    _profileBtn = addOperation(
        "map.word51", [this] { onProfile(); }, ROW_BUTTON_HEIGHT);
    _attackBtn->setVisible(false);
    _profileBtn->setVisible(false);
    layout();
}

// The cells are built with an empty list, as the drops are not known yet; showPoint() gives them
// their pictures. The bottom edge stored here is where layout() starts the button rows, so it must
// be set even when the frame skin is missing.
void MonsterDeathRender::buildDrops(double top) {
    const double inner = frameWidth() - 2 * PAD;
    if (auto frame = engine::SkinAssets::s9("s9_FrameRect", inner, DROP_FRAME)) {
        frame->setX(PAD);
        frame->setY(top);
        addChild(frame);
    }
    _dropCells = MonsterDrops::build(*this, PAD, top + GAP, inner, {});
    _dropsBottom = top + DROP_FRAME;
}

// Places the buttons under the drops and derives the pop-over's height from them. With the drops
// ending at 300 and a foot of 20, one row starts at 310 and gives 310 + 50 + 10 + 20 = 390; for
// OTHER the second row starts at 370 and the height becomes 450.
void MonsterDeathRender::layout() {
    // The profile button is the last one created, so its presence means that all four exist; an
    // earlier call does nothing.
    if (!_profileBtn) return;
    const double rowY = _dropsBottom + GAP;
    // Hidden, the second row waits behind the first, within the frame.
    const double secondY = rowY + (_isCheak == OTHER ? STATE_ROW : 0);
    const double left = PAD + 20, right = frameWidth() / 2 + 20;
    _infoBtn->setX(left);
    _infoBtn->setY(rowY);
    _actionBtn->setX(right);
    _actionBtn->setY(rowY);
    _profileBtn->setX(left);
    _profileBtn->setY(secondY);
    _attackBtn->setX(right);
    _attackBtn->setY(secondY);
    // The buttons stand above the background's bottom piece.
    const double foot = alertBg() && alertBg()->bot() ? alertBg()->bot()->height() : 0;
    setHeight(secondY + ROW_BUTTON_HEIGHT + GAP + foot);
    MapPopupDialogs::refit(ID);
}

void MonsterDeathRender::showRender(const std::any& data) {
    // The id is stored before the base call, so whatever that call sets off already finds it for
    // comparison.
    if (const engine::RenderParams* params = engine::RenderParams::from(data))
        _mapDataId = params->text("id");
    MapResourceDataRender::showRender(data);
}

void MonsterDeathRender::showPoint() {
    std::shared_ptr<const MonstorCfgVo> row = mMapVo()->monsterDeadVo();
    _drops = MonsterDrops::list(row);
    const std::string name = row ? TypeTexts::dbName(row->name) : std::string();
    mTitle()->setText(name + word("map.word105"));
    std::string des = word("map.monsterDes");
    // The search resumes behind the inserted name. Starting again at the same place would never
    // end for a name that itself holds the slot text.
    for (const std::string slot : {"{0}", "{1}"})
        for (size_t at = des.find(slot); at != std::string::npos; at = des.find(slot, at + name.size()))
            des.replace(at, slot.size(), name);
    mDes()->setText(des);
    // Cells beyond the end of the list get an empty address, which clears a picture from an
    // earlier call.
    for (size_t i = 0; i < _dropCells.size(); ++i)
        _dropCells[i]->setUrl(i < _drops.size() ? MonsterDrops::address(_drops[i]) : std::string());
}

void MonsterDeathRender::onRespondHandler(const std::shared_ptr<MapResourceDataReceiveVo>& detail) {
    // An answer for another object, or an empty one, leaves the display as it is.
    if (!detail || detail->i64MapDataID.toString() != _mapDataId) return;
    keep(detail);
    _buildVo = MapInfoData::getInstance().getVoById64(_mapDataId);
    if (!_buildVo) return;
    if (std::shared_ptr<const MonstorCfgVo> row = _buildVo->monsterDeadVo()) {
        _rts = ResourceType::getNameWordByType(row->mode);
        showIcon(ResourceType::getNameByType(row->mode));
    } else {
        _rts.clear();
    }
    resOwner()->valueText()->setText(detail->sUserName.empty() ? word("no") : detail->sUserName);

    // Back to a common start before the state is chosen, so a later answer with another holder
    // does not keep the bar, buttons or disabled state of the previous one.
    _bar->setVisible(false);
    _attackBtn->setVisible(false);
    _profileBtn->setVisible(false);
    _actionBtn->setEnabled(true);
    _attackBtn->setEnabled(true);
    // Tested before the own city: ownCityId() may be 0 as well, and a free point would then pass
    // for the player's own.
    if (detail->idOwner == 0) {
        _isCheak = FREE;
        _actionBtn->setText(word("map.word109"));
    } else if (detail->idOwner != ownCityId()) {
        _isCheak = OTHER;
        _actionBtn->setText(word("map.word110"));
        _attackBtn->setVisible(true);
        _profileBtn->setVisible(true);
        const uint32_t alliance = ownAlliance();
        // Members of the same alliance can be neither scouted nor attacked. The test for more than
        // 0 keeps two players without an alliance from counting as allies.
        if (alliance > 0 && alliance == _buildVo->nParam5) {
            _actionBtn->setEnabled(false);
            _attackBtn->setEnabled(false);
        }
    } else {
        _isCheak = OWN;
        _actionBtn->setText(word("map.word11"));
        _bar->setVisible(true);
    }
    // Needs the new holder state, which decides whether the second row takes up height.
    layout();
    _speed = _buildVo->nParam3;
    count();
}

int64_t MonsterDeathRender::gathered(int64_t nowSeconds, uint32_t start, uint32_t speed, uint32_t total) {
    // A start later than the current second counts as no time passed. With 600 seconds at speed
    // 25000 the result is 600 * 25000 / 10000 = 1500 units, cut to 1200 if that is the total.
    const int64_t elapsed = std::max<int64_t>(0, nowSeconds - int64_t(start));
    // Both factors are below 2^32, so their product fits 64 unsigned bits.
    const uint64_t units = std::min<uint64_t>(uint64_t(elapsed), UINT32_MAX) * speed / SPEED_UNIT;
    return int64_t(std::min<uint64_t>(units, total));
}

void MonsterDeathRender::onTimeUpHandler() {
    count();
}

// Does nothing until both the detail and the map object are there, so a tick may come before the
// answer.
void MonsterDeathRender::count() {
    if (!mVo() || !_buildVo) return;
    const int64_t now = HeartBeat::getInstance().systemDate() / 1000;
    const int64_t got = gathered(now, _buildVo->nParam4, _speed, _buildVo->nParam6);
    // The capacity is widened to a signed type before the subtraction: with 1000 left and 250
    // gathered it shows 750.
    resIconNum()->valueText()->setText("(" + _rts + ")" + word("map.word106") +
                                       std::to_string(int64_t(mVo()->nLeftCapa) - got));
    if (_bar->visible()) {
        // A total of 0 shows an empty bar instead of dividing by zero.
        _bar->setProgress(_buildVo->nParam6 == 0 ? 0.0 : double(got) / double(_buildVo->nParam6));
        _bar->textField()->setText(word("map.word107") + std::to_string(got) + "/" +
                                   std::to_string(_buildVo->nParam6));
    }
}

void MonsterDeathRender::onAction() {
    if (!mMapVo()) return;
    if (_isCheak == FREE) {
        gather();
    } else if (_isCheak == OWN) {
        CountryNetLogic::callBackMarch(mMapVo()->i64ObjID);
    } else {
        // A scout alert that cannot be shown is only logged, so the pop-over still closes below.
        try {
            engine::JAlert::showRender<MapScoutAlertRender>(_mapDataId);
        } catch (const std::exception& e) {
            rt::traceErrorf("corpse pop-up: scout not shown: {}", e.what());
        }
    }
    close();
}

void MonsterDeathRender::onAttack() {
    // Takes the same gather() path as a free point; the difference lies only in who holds it.
    if (!mMapVo()) return;
    gather();
    close();
}

void MonsterDeathRender::onProfile() {
    if (!_buildVo) return;
    // Copied before closing, so the profile call does not depend on the pop-over's state
    // afterwards.
    const uint32_t owner = _buildVo->i64Owner.low;
    close();
    MapPopupDialogs::openProfile(owner);
}

void MonsterDeathRender::onInfo() {
    // Remains are never gold: the resource info.
    openInfo();
    close();
}

void MonsterDeathRender::onCollect() {
    if (mMapVo()) MapPopupDialogs::openCollect(ID, *mMapVo(), resOwner()->valueText()->text(), 2, true);
}

}  // namespace game
