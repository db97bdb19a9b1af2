/*
 * Copies the bands of one kind and line and shows them through an open list whose rows are
 * ForgeEquipListDetailSubListItem objects. initialize() sets the current kind, lays out ribbon and
 * list, then calls update(), which hands the list the indexes of the bands that hold pieces. Each
 * row uses its index to read the shared band list.
 */
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubSkin.h"
#include "game/module/forge/view/ForgePanels.h"

#include <algorithm>
#include <any>
#include <vector>

#include "engine/display/JOpenList.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleRed.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeCatalogue.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubListItem.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Scale9Image.h"

namespace game {

void ForgeEquipListDetailSubSkin::initialize() {
    PanelBaseSkin::initialize();
    const std::string label = languageText(ForgeCatalogue::label(_type));
    setTitle(label);
    // Must be done before a piece is opened: the order screen passes only band, position and line.
    ForgeLogic::getInstance().staticType(_type);
    // Without bands for this kind and line _bands stays empty, and so does the list.
    if (const auto* bands = ForgeCatalogue::bands(_type, _line)) _bands = *bands;
    if (!_container) return;
    const double width = containerViewWidth(), height = containerViewHeight();
    layCatalogueGround(*this);
    _ribbon = std::make_shared<TitleRed>(label, width, width / 2);
    _ribbon->setY(4);
    _container->addChild(_ribbon);
    const uint32_t line = _line;
    // One read-only copy serves every row; the factory holds it, so it does not depend on _bands,
    // which dispose() clears.
    auto bands = std::make_shared<const ForgeLogic::BandList>(_bands);
    _list =
        std::make_shared<engine::JOpenList>([width, line, bands]() -> std::shared_ptr<engine::JOpenListItem> {
            return engine::JOpenListItem::create<ForgeEquipListDetailSubListItem>(width, line, bands);
        });
    _list->setY(_ribbon->y() + _ribbon->height() + 15);
    // A height of 500 with a ribbon of 40 leaves 430; the floor of 1 keeps it positive.
    _listHeight = std::max(1.0, height - _ribbon->height() - 30);
    _container->addChild(_list);
    update();
    setConnerUp();
}

void ForgeEquipListDetailSubSkin::update() {
    if (!_list) return;
    std::vector<std::any> shown;
    // The index is kept, not renumbered: with bands 0 and 2 filled, the rows get 0 and 2. Its type
    // must stay uint32_t, which setData() of the row asks for.
    for (uint32_t band = 0; band < _bands.size(); ++band)
        if (!_bands[band].empty()) shown.emplace_back(band);
    _list->setDatas(std::move(shown));
    _list->setVisibeRect(containerViewWidth(), _listHeight);
}

// Once _list is null, a later update() does nothing.
void ForgeEquipListDetailSubSkin::dispose() {
    if (_list) _list->dispose();
    _list.reset();
    _ribbon.reset();
    _bands.clear();
    PanelBaseSkin::dispose();
}

}  // namespace game
