/*
 * Fills a list row with one day's prizes and lays a looping glow over one of them. setData empties
 * the row, builds a place per prize and then asks for the glow's frames, which may arrive after
 * the row has been refilled or disposed. The shared counter _fill tells such late frames from
 * current ones. Each granted request for frames is matched by one removeMovieclip: on refusal, or
 * in clearRow once a glow stands.
 */
#include "game/module/mainUI/view/activityInfo/SignAwardListItem.h"

#include "engine/core/Pools.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "engine/loading/MovieClipManager.h"
#include "game/customUI/others/ExplainBg.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/dayLogin/data/DayLoginData.h"
#include "game/module/dayLogin/logic/DayLoginLogic.h"
#include "game/module/mainUI/view/activityInfo/ActivityInfoTexts.h"
#include "game/module/mainUI/view/activityInfo/FirstUint.h"
#include "game/module/mainUI/view/activityInfo/SignAwardItemAlertRender.h"
#include "game/module/map/city/view/CitySceneAssets.h"
#include "runtime/anim/Juggler.h"
#include "runtime/app/Log.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Scale9Image.h"

namespace game {
namespace {

constexpr double STRIP_EDGE = 8;
constexpr double STRIP_HEIGHT = 34;
constexpr double CELL_X = 20;
constexpr double CELL_GAP = 20;
constexpr double CELL_BELOW_STRIP = 4;
constexpr uint32_t TITLE_COLOR = 0xFFF3D6;

std::string glowPath() {
    return CitySceneAssets::effectPath(SignAwardListItem::GLOW_EFFECT);
}

}  // namespace

SignAwardListItem::PrizeLook SignAwardListItem::lookOf(uint32_t itemType) {
    // The item table is asked first, so an id found in both tables is treated as an item.
    if (auto item = ItemCfgLogic::getItemCfgVoByVimmoId(itemType)) {
        PrizeLook look{ItemCfgLogic::iconUrl(*item), {}, false};
        // Integer division takes the group from the id: 730012 / 10000 = 73, and so is 739999,
        // while 740000 gives 74.
        if (itemType / 10000 == OWN_NAME_GROUP) {
            look.label = TypeTexts::dbName(item->name);
            look.glow = true;
        } else {
            look.label = ActivityInfoTexts::text(itemType == ACER ? "activityInfo.signAwardPage.acer"
                                                                  : "activityInfo.signAwardPage.prop");
        }
        return look;
    }
    if (auto piece = ItemCfgLogic::getEquipCfgVo(itemType))
        return {ItemCfgLogic::iconUrl(*piece), TypeTexts::dbName(piece->tpeyName), true};
    // An empty icon tells setData to leave the place without a cell.
    return {};
}

SignAwardListItem::SignAwardListItem(double width) : _width(width) {}

void SignAwardListItem::initUI() {
    engine::JOpenListItem::initUI();
    auto bg = std::make_shared<ExplainBg>(uint32_t(_width), uint32_t(HEIGHT - 4));
    _title->addChild(bg);
    // The strip keeps the same margin on both sides: a row 400 wide gets a strip of 384.
    auto strip = engine::SkinAssets::s9("s9_redBlock", _width - 2 * STRIP_EDGE, STRIP_HEIGHT);
    strip->setX(STRIP_EDGE);
    strip->setY(STRIP_EDGE);
    _title->addChild(strip);
    _titleText = std::make_shared<engine::JTextField>(strip->width() - 20, STRIP_HEIGHT, "", TITLE_COLOR);
    _titleText->setFontSize(20);
    _titleText->setHAlign(rt::HAlign::Left);
    _titleText->setVAlign(rt::VAlign::Center);
    _titleText->setX(strip->x() + 10);
    _titleText->setY(strip->y());
    _titleText->setTouchable(false);
    _title->addChild(_titleText);
    // 8 + 34 + 4 puts the cells at y = 46.
    _cellsY = strip->y() + STRIP_HEIGHT + CELL_BELOW_STRIP;
}

void SignAwardListItem::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    // Goes before the index check, so data of another type leaves an empty row and not the
    // previous day's prizes.
    clearRow();
    // any_cast matches the exact type: an index stored as int would give null here.
    const auto* index = std::any_cast<uint32_t>(&value);
    if (!index || !_title) return;
    _titleText->setText(
        ActivityInfoTexts::text("activityInfo.signAwardPage.currentAward" + std::to_string(*index)));
    // Row 0 is the day of totalDay itself; with totalDay = 5, row 2 asks for day 7.
    _prizes = DayLoginLogic::getCurrentNextDay(DayLoginData::getInstance().totalDay + *index);
    for (size_t k = 0; k < _prizes.size(); ++k) {
        const PrizeLook look = lookOf(_prizes[k].itemType);
        if (look.icon.empty()) {
            // The null keeps _cells in step with _prizes, so one index serves both and _glowPlace.
            _cells.push_back(nullptr);  // the place stays empty
            continue;
        }
        auto cell = std::make_shared<FirstUint>();
        cell->setName("signAwardPrize" + std::to_string(*index) + "_" + std::to_string(k));
        cell->setUrlValue(look.icon);
        cell->setTxtValue(look.label);
        cell->setScaleX(CELL_SCALE);
        cell->setScaleY(CELL_SCALE);
        // The step uses the scaled width: a cell 100 wide gives 100 * 0.8 + 20 = 100, so places 0,
        // 1 and 2 stand at x = 20, 120 and 220. Empty places still take their step.
        cell->setX(CELL_X + (cell->cellWidth() * CELL_SCALE + CELL_GAP) * double(k));
        cell->setY(_cellsY);
        // The tap handler keeps its own copy, so it does not depend on _prizes, which the next
        // fill clears.
        const CfgItemTypeNum prize = _prizes[k];
        cell->setOnTap([prize] { SignAwardItemAlertRender::open(prize); });
        _title->addChild(cell);
        _cells.push_back(cell);
        // A later glowing prize overwrites an earlier one, so the last wins.
        if (look.glow) _glowPlace = int(k);
    }
    // Asked for only after the loop, when _glowPlace is final and its cell is in _cells.
    if (_glowPlace >= 0) requestGlow();
}

void SignAwardListItem::clear() {
    clearRow();
    engine::JOpenListItem::clear();
}

void SignAwardListItem::requestGlow() {
    if (!engine::Pools::movieClipManager) return;
    // The callback holds the counter weakly and checks it before it touches this. Once dispose has
    // released the counter the lock fails; after a refill the numbers differ, as when a request
    // made at fill 3 returns at fill 4.
    std::weak_ptr<uint32_t> fill = _fill;
    const uint32_t wanted = *_fill;
    engine::MovieClipManager::getMovieClipTextures(
        glowPath(), [this, fill, wanted](const auto& frames, const std::any&) {
            auto current = fill.lock();
            if (!current || *current != wanted) {
                // These frames will never become a glow, so they are given back here; clearRow
                // gives back only those of a standing glow.
                engine::MovieClipManager::removeMovieclip(glowPath());
                return;
            }
            glowArrived(frames);
        });
}

void SignAwardListItem::glowArrived(const std::vector<rt::TexturePtr>& frames) {
    std::shared_ptr<const EffectCfgVo> row = CitySceneAssets::effectRow(GLOW_EFFECT);
    // An existing glow, no frames, no effect row or no cell to stand on each end the same way: the
    // frames are returned and the row stays without a new glow.
    if (_glow || frames.empty() || !row || _glowPlace < 0 || !_cells[size_t(_glowPlace)]) {
        if (!row) rt::traceErrorf("SignAwardListItem: no effect row {}", GLOW_EFFECT);
        engine::MovieClipManager::removeMovieclip(glowPath());
        return;
    }
    const auto& cell = _cells[size_t(_glowPlace)];
    _glow = CitySceneAssets::makeClip(frames, *row);
    _glow->setLoop(true);
    // The clip takes the cell's scale and position, and is added to _title after the cells so that
    // it lies over them.
    _glow->setScaleX(CELL_SCALE);
    _glow->setScaleY(CELL_SCALE);
    _glow->setX(cell->x());
    _glow->setY(cell->y());
    _title->addChild(_glow);
    _glow->play();
    // The juggler advances the clip's frames; clearRow takes it out again.
    if (auto juggler = CitySceneAssets::juggler()) juggler->add(_glow);
}

void SignAwardListItem::clearRow() {
    // Raised first, which makes any request still under way stale.
    ++*_fill;
    if (_titleText) _titleText->setText("");
    for (const auto& cell : _cells)
        if (cell) cell->removeFromParent(true);
    // Cells, prizes and glow place are emptied together, since _glowPlace is an index into _cells.
    _cells.clear();
    _prizes.clear();
    _glowPlace = -1;
    // Without a glow there is nothing to return here; frames still on their way are returned by
    // the callback in requestGlow.
    if (_glow) {
        _glow->stop();
        if (auto juggler = CitySceneAssets::juggler()) juggler->remove(_glow);
        _glow->removeFromParent(true);
        _glow.reset();
        // Frames go back only after the clip that shows them has been stopped and released.
        engine::MovieClipManager::removeMovieclip(glowPath());
    }
}

void SignAwardListItem::dispose() {
    if (isDisposed()) return;
    // clearRow raises *_fill and empties the title text, so it runs before both are released.
    clearRow();
    _fill.reset();
    _titleText.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
