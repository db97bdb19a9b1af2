#include "game/module/forge/view/detailView/page/equipBagPage/ForgeEquipBagDetailPage.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/customUI/unit/HeroEquipUnit.h"
#include "game/data/CityData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/TouchUtils.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

// The kind of each tab after "all", in tab order.
constexpr uint32_t TAB_KINDS[] = {11, 13, 14, 12, 15, 16, 17};
constexpr size_t TABS = 1 + std::size(TAB_KINDS);
// A grid beyond this many cells is refused: the capacity comes from the server.
constexpr int32_t MOST_CELLS = 10000;

}  // namespace

ForgeEquipBagDetailPage::ForgeEquipBagDetailPage(double width, double height)
    : engine::JScrollContainer(width, height) {
    InterFaceManager::getInstance().add(this);
    _registered = true;
}

ForgeEquipBagDetailPage::~ForgeEquipBagDetailPage() {
    if (_registered) InterFaceManager::getInstance().remove(this);
}

void ForgeEquipBagDetailPage::setSubType(int value) {
    if (value == _subType || value < 0 || size_t(value) >= TABS) return;
    _subType = value;
    rebuild();
}

void ForgeEquipBagDetailPage::update() {
    rebuild();
}

void ForgeEquipBagDetailPage::updateHeroEquipGem() {
    rebuild();
}

void ForgeEquipBagDetailPage::rebuild() {
    release();
    if (_subType < 0) return;
    const auto& store = EquipInfoData::getInstance();
    if (_subType == 0) {
        _ids = store.list();
        const int32_t capacity =
            CityData::player ? std::clamp(CityData::player->equipBagNum, 0, MOST_CELLS) : 0;
        double bottom = 0;
        for (size_t i = 0; i < size_t(capacity); ++i) {
            auto cell = addCell(i, i < _ids.size());
            bottom = cell->y() + HeroEquipUnit::SIZE + GAP_Y;
        }
        addUnlockBar(bottom + GAP_Y);
        return;
    }
    _ids = store.slotKeys(TAB_KINDS[_subType - 1]);
    if (_ids.empty()) {
        _empty = std::make_shared<engine::JTextField>(viewRect().width, EMPTY_HEIGHT,
                                                      languageText("forge.NoforgeEquip"), 0xFFFFFF);
        _empty->setTouchable(false);
        addChild(_empty);
        return;
    }
    for (size_t i = 0; i < _ids.size(); ++i) addCell(i, true);
}

std::shared_ptr<HeroEquipUnit> ForgeEquipBagDetailPage::addCell(size_t index, bool holdsPiece) {
    // Only a cell that holds a piece is pressed.
    auto cell = engine::JUnit::create<HeroEquipUnit>(holdsPiece);
    const double gap =
        std::max(0.0, (viewRect().width - double(PER_ROW) * HeroEquipUnit::SIZE) / (PER_ROW + 1));
    cell->setX(gap + (HeroEquipUnit::SIZE + gap) * double(index % PER_ROW));
    cell->setY(GAP_Y + (HeroEquipUnit::SIZE + GAP_Y) * double(index / PER_ROW));
    cell->addXiaoIcon();
    addChild(cell);
    _cells.push_back(cell);
    if (!holdsPiece) {
        cell->setTouchable(false);
        return cell;
    }
    cell->setName("equipBagPiece" + _ids[index]);
    auto piece = EquipInfoData::getInstance().getEquipInfoVo(_ids[index]);
    auto row = piece ? ForgeLogic::getEquipIdVo(piece->idEquipType) : nullptr;
    if (piece && row) {
        cell->setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
        cell->upEquipColor(row->color);
        cell->upDateXiaoIcon(*piece, ForgeLogic::getEquipGemOpen(piece->idEquipType / 10000));
        cell->showLife(row->life_span, ForgeLogic::getAfkContinueTimeAdd(), *piece);
    }
    _taps.emplace_back(
        cell->addEventListener(engine::JUnit::TRIGGERED, [this, index](rt::Event&) { onPiece(index); }));
    return cell;
}

void ForgeEquipBagDetailPage::addUnlockBar(double top) {
    _unlock = std::make_shared<rt::Sprite>();
    _unlock->setName(UNLOCK_NAME);
    double width = 0, height = 0;
    for (int side = 0; side < 2; ++side) {
        auto half = engine::SkinAssets::image("img_equipLock");
        if (!half) continue;
        if (side == 1) {
            half->setScaleX(-1);
            half->setX(width + half->width());
        }
        width += half->width();
        height = std::max(height, half->height());
        half->setName(UNLOCK_HALF_NAMES[side]);
        _unlock->addChild(half);
    }
    auto words = std::make_shared<engine::JTextField>(std::max(1.0, width), std::max(1.0, height),
                                                      languageText("forge.clickUNLock"), 0xFFFFFF, true);
    words->setTouchable(false);
    _unlock->addChild(words);
    _unlock->setX((viewRect().width - width) / 2);
    _unlock->setY(top);
    addChild(_unlock);
    TouchUtils::addEventListener(
        engine::JUnit::TRIGGERED,
        [](rt::Event&) { openForgePanel(engine::Mediator::create<UseItemMediator>(ADD_EQUIP_SIZE, 0)); },
        _unlock);
}

void ForgeEquipBagDetailPage::onPiece(size_t index) const {
    if (index >= _ids.size() || !EquipInfoData::getInstance().getEquipInfoVo(_ids[index])) return;
    if (ForgeGemInlay::open) ForgeGemInlay::open(_ids[index]);
}

void ForgeEquipBagDetailPage::release() {
    _taps.clear();
    for (auto& cell : _cells) {
        cell->removeFromParent();
        cell->dispose();
    }
    _cells.clear();
    if (_unlock) {
        TouchUtils::removeEventListener(engine::JUnit::TRIGGERED, {}, _unlock);
        _unlock->removeFromParent(true);
    }
    _unlock.reset();
    if (_empty) _empty->removeFromParent(true);
    _empty.reset();
    _ids.clear();
}

void ForgeEquipBagDetailPage::dispose() {
    if (_registered) InterFaceManager::getInstance().remove(this);
    _registered = false;
    release();
    engine::JScrollContainer::dispose();
}

}  // namespace game
