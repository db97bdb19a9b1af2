/*
 * Runs the panel for one equipment slot: a column of pieces on the left, the chosen piece's
 * details on the right and two buttons below. fill gathers the ids for the slot, passes them to
 * the page and selects the first; after that, taps in the page come back through select, which
 * sets _selected, the wear button's look and the details together. Both buttons act on _selected,
 * sending a request or opening the gem panel. update runs fill again, so a refresh returns the
 * selection to the first piece.
 */
#include "game/module/hero/view/heroEquip/HeroEquipSkin.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JButton.h"
#include "engine/display/SkinAssets.h"
#include "game/common/PanelClass.h"
#include "game/common/ViewManager.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/button/RedButton.h"
#include "game/customUI/hint/HintView.h"
#include "game/data/CityData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/module/forge/logic/ForgeLogic.h"
#include "game/module/forge/logic/ForgeNetLogic.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/hero/logic/HeroEquipLogic.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "game/module/hero/view/heroEquip/HeroEquipDeatilPage.h"
#include "game/module/hero/view/heroEquip/HeroEquipListItem.h"
#include "game/module/hero/view/heroEquip/HeroEquipMediator.h"
#include "game/module/hero/view/heroEquip/HeroEquipPage.h"
#include "game/module/hero/view/heroEquip/gemStone/EquipGemstoneMediator.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

// Without an event bus the message is dropped.
void dispatch(const char* type, std::any data) {
    if (auto bus = engine::Pools::eventDispatcher) bus->dispatchEventWith(type, false, std::move(data));
}

}  // namespace

HeroEquipSkin::HeroEquipSkin(uint32_t slotIndex) : _slotIndex(slotIndex) {}

void HeroEquipSkin::initialize() {
    PanelBaseSkin::initialize();
    setTitle(languageText("heroAndSkill.hero.equip"));
    if (!_container) return;
    centreContainer();
    const double width = containerViewWidth(), height = containerViewHeight();
    const double top = height - BAR_HEIGHT;
    if (auto bar = engine::SkinAssets::s9("s9_commbg", width, BAR_HEIGHT)) {
        bar->setY(top);
        bar->setTouchable(false);
        _container->addChild(bar);
    }
    _buttons[WEAR] = std::make_shared<RedButton>("", BUTTON_WIDTH, BUTTON_HEIGHT);
    _buttons[GEMS] = std::make_shared<GreenButton>(languageText("heroAndSkill.hero.addEquipGemstone"),
                                                   BUTTON_WIDTH, BUTTON_HEIGHT);
    // Spreads the two buttons with equal gaps at the edges and between them. A width of 620 gives
    // (620 - 440) / 3 = 60, so they start at 60 and 340; on a width below 440 the gap is 0 rather
    // than negative.
    const double gap = std::max(0.0, (width - 2 * BUTTON_WIDTH) / 3);
    for (size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i]->setName(BUTTON_NAMES[i]);
        _buttons[i]->setX(gap + double(i) * (gap + BUTTON_WIDTH));
        _buttons[i]->setY(top + (BAR_HEIGHT - BUTTON_HEIGHT) / 2);
        _container->addChild(_buttons[i]);
    }
    _listeners.emplace_back(
        _buttons[WEAR]->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onWear(); }));
    _listeners.emplace_back(
        _buttons[GEMS]->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onGems(); }));

    // Kept at 1 or more so that a very low container doesn't give the page and details a zero or
    // negative height.
    const double columnHeight = std::max(1.0, top - 2 * MARGIN);
    _page = engine::ViewBaseSkin::create<HeroEquipPage>(HeroEquipListItem::WIDTH, columnHeight,
                                                        [this](int, const std::string& id) { select(id); });
    _page->setX(MARGIN);
    _page->setY(MARGIN);
    _container->addChild(_page);
    const double detailX = 2 * MARGIN + HeroEquipListItem::WIDTH;
    _detail = engine::ViewBaseSkin::create<HeroEquipDeatilPage>(std::max(1.0, width - detailX - MARGIN),
                                                                columnHeight);
    _detail->setX(detailX);
    _detail->setY(MARGIN);
    _container->addChild(_detail);
    // Needs the buttons, page and details above, since select writes to all but the page without a
    // null check.
    fill();
    _registration = InterFaceRegistration(this);
}

// Rebuilds the list for the slot. A slot index beyond the rank table, or a kind with no list,
// gives an empty column.
void HeroEquipSkin::fill() {
    const auto rank = HeroLogic::getEquipRank();
    const auto* list = _slotIndex < rank.size() ? HeroLogic::getNeedEquipList(rank[_slotIndex]) : nullptr;
    // Copied, so that the ordering below works on this panel's own ids and not on the list
    // HeroLogic returned.
    _ids = list ? *list : std::vector<std::string>();
    HeroEquipLogic::getRankEquip(_ids);
    _page->update(_ids);
    // Matches the page, which has just put its mark on row 0 without reporting it.
    select(_ids.empty() ? std::string() : _ids.front());
}

// Red with the unload words for a worn piece, green with the load words otherwise, including when
// no piece is found.
void HeroEquipSkin::select(const std::string& id) {
    _selected = EquipInfoData::getInstance().getEquipInfoVo(id);
    const bool worn = _selected && _selected->nState == EquipInfoVo::STATE_WORN;
    auto& button = *_buttons[WEAR];
    button.changeSkin(
        "skin", engine::SkinAssets::s9(worn ? "s9_btn_Red" : "s9_btn_Green", BUTTON_WIDTH, BUTTON_HEIGHT));
    button.setText(languageText(worn ? "heroAndSkill.hero.unloadEquip" : "heroAndSkill.hero.loadEquip"));
    _detail->update(id);
}

// Sends the request that fits the piece's state: a worn one is taken off, one in state 0 is put
// on. The panel then closes without waiting for an answer; with no selection, or a piece in
// another state, it just closes.
void HeroEquipSkin::onWear() {
    auto piece = _selected;
    if (piece && piece->nState == EquipInfoVo::STATE_WORN) {
        ForgeNetLogic::unEquip(piece->i64ID);
    } else if (piece && piece->nState == 0) {
        auto row = ForgeLogic::getEquipIdVo(piece->idEquipType);
        // Without player data the hero counts as level 0, so a piece with any level limit above 0
        // is refused.
        const uint32_t heroLevel = CityData::player ? CityData::player->hero.lev : 0;
        if (row && row->limit_lev > heroLevel) {
            HintView::hint(languageText("tempWord143"));
            // Too low a level is the one case that leaves the panel open, so another piece can be
            // chosen. A limit of 20 stops a hero of level 19 but not one of level 20.
            return;
        }
        ForgeNetLogic::equip(piece->i64ID);
    }
    dispatch(ViewManager::REMOVE_PANEL, PanelClass::of<HeroEquipMediator>());
}

void HeroEquipSkin::onGems() {
    if (!_selected) return;
    openForgePanel(engine::Mediator::create<EquipGemstoneMediator>(_selected->i64ID.toString()));
}

// May be called before the page is built or after it is gone, hence the check.
void HeroEquipSkin::update() {
    if (_page) fill();
}

// Closes the gem panel that onGems opens; this panel stays.
void HeroEquipSkin::updateDel() {
    dispatch(ViewManager::REMOVE_PANEL, PanelClass::of<EquipGemstoneMediator>());
}

void HeroEquipSkin::dispose() {
    // The registration and the listeners refer to this object, so they go before the buttons and
    // pages they would act on.
    _registration.reset();
    _listeners.clear();
    for (auto& button : _buttons) {
        if (button) button->dispose();
        button.reset();
    }
    if (_page) _page->dispose();
    _page.reset();
    if (_detail) _detail->dispose();
    _detail.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
