/*
 * Builds seven equipment slots, lays them out in two columns and fills them from EquipInfoData.
 * The slot index is the shared key: HeroLogic::getEquipRank turns it into an equipment kind for
 * drawing and for taps alike. On the own screen update redraws every slot and taps lead to onSlot
 * or onLock; on another player's screen updateOtherHeroEquip does the drawing. The slots must
 * exist before either runs, so registration for notifications comes at the end of initilize and is
 * undone first in dispose.
 */
#include "game/module/hero/view/HeroNormalView.h"

#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/common/EffectTotals.h"
#include "game/common/ViewManager.h"
#include "game/customUI/suspend/JtipsAlertRender.h"
#include "game/customUI/unit/HeroEquipUnit.h"
#include "game/data/MyStaticData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/data/type/EquipColorType.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/hero/logic/HeroEquipLogic.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/hero/view/heroEquip/HeroEquipMediator.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {

// The academy's bonus to an artifact's life, as a fraction.
constexpr uint32_t ARTIFACT_LIFE_EFFECT = 2501;

// Null both when no static data is loaded and when get finds no row; callers skip the piece in
// either case.
std::shared_ptr<const EquipCfgVo> equipRow(uint32_t type) {
    auto store = MyStaticData::current();
    return store ? store->equipment.get(type) : nullptr;
}

// A slot made ready for a piece: the sockets once, the fourth locked, then
// emptied to the kind's frame.
void emptySlot(HeroEquipUnit& slot, uint32_t kind) {
    slot.addXiaoIcon(false);
    slot.clear();
    slot.upEquipColor(EquipColorType::ITEMCOLOR_NONE, kind);
}

// A piece's picture, frame, gems and, for an artifact, its life, counting
// down while worn.
void showPiece(HeroEquipUnit& slot, const EquipCfgVo& row, const EquipInfoVo& piece, const std::string& url,
               double lifeBonus, bool own) {
    slot.upEquipColor(row.color, piece.slot());
    slot.setUrl(url);
    // Another player's piece never shows its gem sockets as open, since the forge rule is asked
    // only for the own hero.
    slot.upDateXiaoIcon(piece, own && ForgeLogic::getEquipGemOpen(piece.slot()), own);
    // A life span of zero means the piece does not expire, so no time is added.
    if (row.life_span == 0) return;
    // The bonus stretches the span: 1000 with a lifeBonus of 0.2 gives 1200. An end time, where
    // there is one, is applied after this.
    slot.addTime(row.life_span * (1 + lifeBonus));
    // A worn piece without an end (none yet from the server) keeps its span.
    if (piece.nState == EquipInfoVo::STATE_WORN && piece.nEndTime > 0) slot.updateTime(piece.nEndTime);
}

}  // namespace

HeroNormalView::~HeroNormalView() = default;

void HeroNormalView::initilize() {
    // Asked once; update and placeSlots rely on this stored answer and on the cover and lock made
    // from it below.
    _tallyLocked = !CityLogic::isHaveBuild(FORGE_TYPE, TALLY_FORGE_LEVEL);
    for (uint32_t i = 0; i < SLOTS; ++i) {
        auto slot = engine::JUnit::create<HeroEquipUnit>();
        slot->setName("equip_" + std::to_string(i));
        addChild(slot);
        _slots.push_back(slot);
        // A loaded picture lies over the gem strip.
        _taps.push_back(slot->addEventListener(engine::JIcon::COMPLETE, [slot = slot.get()](rt::Event&) {
            // The handler holds a plain pointer, so the listener does not keep its own slot alive;
            // dispose clears the listeners before the slots.
            if (slot->stripOnTop()) slot->swapChild();
        }));
        if (_own)
            _taps.push_back(
                slot->addEventListener(engine::JUnit::TRIGGERED, [this, i](rt::Event&) { onSlot(i); }));
        else
            slot->setEnabled(false);
    }
    if (_tallyLocked) {
        const auto& tally = _slots[TALLY_SLOT];
        // The slot itself gives no tap while locked, so on the own screen the lock button above it
        // takes the tap and explains why.
        tally->setEnabled(false);
        if (_own) {
            _cover = std::make_shared<rt::Quad>(HeroEquipUnit::SIZE, HeroEquipUnit::SIZE, 0x000000);
            _cover->setAlpha(0.05);
            addChild(_cover);
            if (auto picture = engine::SkinAssets::image("img_lock")) {
                _lock = std::make_shared<engine::JButton>(picture);
                _lock->setName("btn_lock");
                addChild(_lock);
                _taps.push_back(
                    _lock->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onLock(); }));
            }
        }
    }
    // Runs after the cover and lock are made, because it also places those two over the tally
    // slot.
    placeSlots(_viewHeight);
    _registration = InterFaceRegistration(this);
    // If the equipment list has not arrived yet, the slots stay unfilled until update is called.
    if (_own && EquipInfoData::getInstance().isGetListBo) update();
}

void HeroNormalView::placeSlots(double height) {
    _viewHeight = height;
    // Integer division rounds an odd count up: seven slots give (7 + 1) / 2 = 4 rows, with three
    // gaps between them.
    const double rows = (SLOTS + 1) / 2;
    const double block = rows * HeroEquipUnit::SIZE + (rows - 1) * ROW_GAP;
    // Short screens shrink the slots so that the four rows fit between the bars.
    const double scale = block > height && height > 0 ? height / block : 1;
    // Slots and gaps shrink by the same factor. A block of 500 in a height of 400 gets scale 0.8
    // and fills it exactly, so top becomes 0; in a height of 600 it keeps scale 1 and starts at
    // 50. A height of zero or less leaves the scale at 1.
    const double size = HeroEquipUnit::SIZE * scale;
    const double top = (height - block * scale) / 2;
    for (uint32_t i = 0; i < _slots.size(); ++i) {
        auto& slot = *_slots[i];
        slot.setScaleX(scale);
        slot.setScaleY(scale);
        slot.setX(i % 2 == 0 ? 0 : _viewWidth - size);
        // Dividing the index by two pairs the slots: 0 and 1 share the first row, and slot 6
        // stands alone at the left of the fourth.
        slot.setY(top + (i / 2) * (size + ROW_GAP * scale));
    }
    // Before initilize and after dispose there is no tally slot to align with.
    if (_slots.size() <= TALLY_SLOT) return;
    const auto& tally = _slots[TALLY_SLOT];
    if (_cover) {
        _cover->setWidth(size);
        _cover->setHeight(size);
        _cover->setX(tally->x());
        _cover->setY(tally->y());
    }
    // The lock keeps its own size on a shrunken slot and is only centred in it, while the cover
    // follows the slot's scaled size.
    if (_lock) {
        _lock->setX(tally->x() + (size - _lock->width()) / 2);
        _lock->setY(tally->y() + (size - _lock->height()) / 2);
    }
}

void HeroNormalView::update() {
    if (!_own) return;
    const std::vector<uint32_t> kinds = HeroLogic::getEquipRank();
    auto& store = EquipInfoData::getInstance();
    const double lifeBonus = EffectTotals::research(ARTIFACT_LIFE_EFFECT) / 100;
    // Bounded by both lists, so a shorter rank list leaves the remaining slots untouched.
    for (uint32_t i = 0; i < SLOTS && i < kinds.size(); ++i) {
        auto& slot = *_slots[i];
        const uint32_t kind = kinds[i];
        emptySlot(slot, kind);
        const bool locked = _tallyLocked && i == TALLY_SLOT;
        // This arrow stands only if the loop below finds no piece for the slot; a drawn piece
        // decides it anew.
        slot.setArrowBo(!locked && HeroEquipLogic::hasTypeEquip(kind));
        for (const std::string& key : store.hasEquipList()) {
            auto piece = store.getEquipInfoVo(key);
            // Keys without data and pieces of other kinds are passed over. The loop does not stop
            // at a match, so a later piece of the same kind would be drawn over the earlier one.
            if (!piece || piece->slot() != kind) continue;
            auto row = equipRow(piece->idEquipType);
            if (!row) continue;
            showPiece(slot, *row, *piece, row->catalog + "/" + std::to_string(row->icon) + ".img", lifeBonus,
                      true);
            const bool better = HeroEquipLogic::hasUpLevel(kind, row->color);
            slot.setArrowSkin(better ? HeroEquipUnit::UP : HeroEquipUnit::PLUS);
            // The arrow appears only when hasUpLevel reports something better than the shown
            // piece's colour, and never on the locked tally slot.
            slot.setArrowBo(better && !locked);
        }
    }
}

void HeroNormalView::updateOtherHeroEquip() {
    if (_own) return;
    const std::vector<uint32_t> kinds = HeroLogic::getEquipRank();
    auto& store = EquipInfoData::getInstance();
    for (uint32_t i = 0; i < SLOTS && i < kinds.size(); ++i) {
        auto& slot = *_slots[i];
        slot.setEnabled(false);
        emptySlot(slot, kinds[i]);
        // The last listed piece of a kind is the one shown.
        for (const std::string& key : store.otherEquipList()) {
            auto piece = store.getOtherVo(key);
            if (!piece || piece->slot() != kinds[i]) continue;
            auto row = equipRow(piece->idEquipType);
            if (!row) continue;
            // Clears what an earlier match in this loop may have drawn, so nothing of it remains
            // under the new piece.
            slot.clear();
            showPiece(slot, *row, *piece, "equipment/" + std::to_string(row->icon) + ".img", 0, false);
        }
    }
}

void HeroNormalView::showTip(const std::string& key) {
    engine::JAlert::showRender<JtipsAlertRender>(engine::RenderParams{
        {"params1", TypeTexts::word(key)}, {"renderWidth", _viewWidth - 100}, {"renderHeight", 200.0}});
}

void HeroNormalView::onSlot(uint32_t index) {
    const std::vector<uint32_t> kinds = HeroLogic::getEquipRank();
    if (index >= kinds.size()) return;
    // The list may be null or empty; both mean there is nothing to choose from, and a tip replaces
    // the equipment screen. That screen is given the slot index, not the kind.
    const auto* owned = HeroLogic::getNeedEquipList(kinds[index]);
    if (!owned || owned->empty()) {
        showTip("tempWord147");
        return;
    }
    if (auto bus = engine::Pools::eventDispatcher)
        bus->dispatchEventWith(
            ViewManager::ADD_PANEL, false,
            std::static_pointer_cast<engine::Mediator>(engine::Mediator::create<HeroEquipMediator>(index)));
}

void HeroNormalView::onLock() {
    showTip("tempWord146");
}

void HeroNormalView::dispose() {
    if (isDisposed()) return;
    // Notifications stop before the slots are cleared, because update and updateOtherHeroEquip
    // index _slots without checking its size.
    _registration.reset();
    _taps.clear();
    for (const auto& slot : _slots) slot->dispose();
    _slots.clear();
    _lock.reset();
    _cover.reset();
    engine::ViewBaseSkin::dispose();
}

}  // namespace game
