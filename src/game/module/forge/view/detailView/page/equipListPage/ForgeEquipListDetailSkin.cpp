/*
 * Fills a panel with one list of the catalogue's types, a row each, and gives every row the
 * panel's line. initialize() builds it all in one pass; after that the rows handle their own locks
 * and taps.
 */
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSkin.h"
#include "game/module/forge/view/ForgePanels.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/display/JList.h"
#include "engine/display/SkinAssets.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeCatalogue.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailListItem.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

void ForgeEquipListDetailSkin::initialize() {
    PanelBaseSkin::initialize();
    setTitle(languageText(_line == ForgeCatalogue::ARTIFACT ? "forge.artifact" : "forge.equip"));
    // The title needs no container, but the ground and the list do, so without one _list stays
    // null and dispose() has to test it.
    if (!_container) return;
    const double width = containerViewWidth(), height = containerViewHeight();
    layCatalogueGround(*this);
    // Copied so that the row factory holds plain values and does not reach back into the skin.
    const uint32_t line = _line;
    _list = std::make_shared<engine::JList>(
        width, height - 23, [width, line]() -> std::shared_ptr<engine::JOpenListItem> {
            return engine::JOpenListItem::create<ForgeEquipListDetailListItem>(width, line);
        });
    _list->setGap(0);
    // The list starts 23 down and is 23 shorter, so it still ends at the container's lower edge.
    _list->setY(23);
    _container->addChild(_list);
    std::vector<std::any> types;
    for (uint32_t type = 0; type < ForgeCatalogue::TYPES; ++type) types.emplace_back(type);
    _list->setDatas(std::move(types));
    setConnerUp();
}

void ForgeEquipListDetailSkin::dispose() {
    if (_list) _list->dispose();
    _list.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
