/*
 * Builds the forge window for the one page type given at construction. `initialize` lays the
 * ground, asks for the equipment list if the page needs it, then sets the title and creates the
 * page over the ground at the same width and height. The type is not looked at again for another
 * page, so showing a different one takes a new window.
 */
#include "game/module/forge/view/detailView/ForgeDetailSkin.h"

#include <algorithm>

#include "engine/display/SkinAssets.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/module/forge/logic/ForgeNetLogic.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/detailView/ForgeDetailStatic.h"
#include "game/module/forge/view/detailView/page/compossPage/GemstoneCompossPage.h"
#include "game/module/forge/view/detailView/page/equipBagPage/ForgeEquipBagPage.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListPage.h"
#include "game/module/forge/view/detailView/page/gemStoneInfoPage/ForgeGemstoneInfoPage.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double BG_SIDE = 20, BG_ABOVE = 12, BG_TALLER = 4, BAG_RAISE = 20;

}  // namespace

ForgeDetailSkin::ForgeDetailSkin(uint32_t type) : _type(type) {}

void ForgeDetailSkin::initialize() {
    PanelBaseSkin::initialize();
    if (!_container) return;
    centreContainer();
    const double width = std::max(1.0, containerViewWidth() - 2 * BG_SIDE);
    // The ground starts 12 above the content area and is 4 taller, so it ends 8 short of the
    // area's bottom.
    const double height = containerViewHeight() + BG_TALLER;
    _bg = engine::SkinAssets::s9("s9_bgSekuai", width, height);
    if (_bg) {
        _bg->setX(BG_SIDE);
        _bg->setY(-BG_ABOVE);
        _bg->setTouchable(false);
        _container->addChild(_bg);
    }
    using S = ForgeDetailStatic;
    const bool needsList = _type == S::EQUIP_FORGE || _type == S::EQUIP_BAG;
    // The request isn't waited for: the page is created straight away, perhaps before the list has
    // arrived.
    if (needsList && !EquipInfoData::getInstance().isGetListBo) ForgeNetLogic::equipList();
    switch (_type) {
        case S::EQUIP_FORGE:
            setTitle(languageText("forge.equipForge"));
            _page = engine::ViewBaseSkin::create<ForgeEquipListPage>(width, height);
            break;
        case S::COMPOSE:
            setTitle(languageText("forge.composs"));
            _page = engine::ViewBaseSkin::create<GemstoneCompossPage>(width, height);
            break;
        case S::EQUIP_BAG:
            setTitle(languageText("forge.equipBag"));
            _page = engine::ViewBaseSkin::create<ForgeEquipBagPage>(width, height, bagTabRoom());
            break;
        case S::GEMSTONE_MATERIAL:
            setTitle(languageText("forge.gemstone") + "/" + languageText("forge.material"));
            _page = engine::ViewBaseSkin::create<ForgeGemstoneInfoPage>(width, height);
            setConnerUp();
            break;
        default:
            // An unknown type leaves the ground without title or page; returning here keeps the
            // lines below from using a null `_page`.
            return;
    }
    _page->setX(BG_SIDE);
    // The bag page stands at -12 - 20 = -32, the others at -12, level with the ground's top.
    _page->setY(_type == S::EQUIP_BAG ? -BG_ABOVE - BAG_RAISE : -BG_ABOVE);
    _container->addChild(_page);
}

double ForgeDetailSkin::bagTabRoom() const {
    // Lying down the row overhangs into the stage's margin beside the frame; a frame fitted upright
    // leaves no margin, so the tabs end a side margin short of its edge.
    if (!fittedUpright()) return 0;
    // With content 600 wide and 30 of room beside the column, the tabs may take 600 + 30 - 40 =
    // 590.
    return containerViewWidth() + roomBesideColumn() - 2 * BG_SIDE;
}

void ForgeDetailSkin::dispose() {
    // `_page` is null for an unknown type or when there was no container.
    if (_page) _page->dispose();
    _page.reset();
    _bg.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
