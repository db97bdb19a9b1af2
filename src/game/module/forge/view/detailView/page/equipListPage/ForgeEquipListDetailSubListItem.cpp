/*
 * Fills one row of the open list from a band index: a header with the level range, a grid of piece
 * tiles and a rule beneath them. setData() always starts from clear(), so one row can be given a
 * new band again and again. The header survives clear() and is reused, while tiles, rule and
 * listeners are rebuilt each time. Each tile's tap opens the order screen with the band, position
 * and line it was built from.
 */
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubListItem.h"

#include <algorithm>
#include <string>

#include "engine/display/JTextField.h"
#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/customUI/others/Jline.h"
#include "game/data/CityData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/ForgeUint.h"
#include "game/module/forge/view/detailView/page/equipListPage/ForgeEquipListDetailSubInfoMediator.h"
#include "game/net/core/LanguageText.h"

namespace game {

namespace {

constexpr double HEADER_X = 30, HEADER_HEIGHT = 30, LINE_GAP = 10, CAPTION_HEIGHT = 30;

}  // namespace

void ForgeEquipListDetailSubListItem::setData(const std::any& value) {
    // Comes before the test below, so unusable data leaves the row empty and not showing its
    // former band.
    clear();
    // The any must hold exactly a uint32_t, as ForgeEquipListDetailSubSkin::update() stores it; an
    // int would give null.
    const auto* index = std::any_cast<uint32_t>(&value);
    if (!index || !_bands || *index >= _bands->size() || !_title) return;
    engine::JOpenListItem::setData(value);
    const uint32_t band = *index;
    const auto& ids = (*_bands)[band];
    const auto& logic = ForgeLogic::getInstance();
    auto first = ids.empty() ? nullptr : ForgeLogic::getEquipIdVo(uint32_t(ids.front()));
    // Rounds the first piece's level down to a ten: 37 gives 30, shown as 30-39. If the band is
    // empty or that piece is unknown, the band index stands in: band 3 gives 30.
    const uint32_t from = first ? first->limit_lev / 10 * 10 : band * 10;
    if (!_header) {
        _header = std::make_shared<engine::JTextField>(_width - HEADER_X, HEADER_HEIGHT, "", 0xFFE27A, true);
        _header->setHAlign(rt::HAlign::Left);
        _header->setX(HEADER_X);
        _header->setTouchable(false);
        _title->addChild(_header);
    }
    _header->setText("(" + languageText("forge.requesrHeroLev") + std::to_string(from) + "-" +
                     std::to_string(from + 9) + ")");
    // Without player data the level is 0, so each piece that asks for a level has a red name.
    const uint32_t heroLev = CityData::player ? CityData::player->hero.lev : 0;
    double tileWidth = 0, tileHeight = 0, bottom = HEADER_HEIGHT;
    for (uint32_t k = 0; k < ids.size(); ++k) {
        auto row = logic.getEquipCfgVo(band, k, _line);
        // A missing row leaves its place in the grid empty. k must stay the index within the band,
        // because the order screen looks the piece up by it.
        if (!row) continue;
        auto tile = engine::JUnit::create<ForgeUint>();
        tile->setName("forgePiece" + std::to_string(row->id));
        tile->setUrl("equipment/" + std::to_string(row->icon) + ".img");
        tile->upEquipColor(row->color);
        const std::string name = TypeTexts::dbName(row->tpeyName);
        tile->addText(name);
        if (row->limit_lev > heroLev) tile->txt()->setColor(NAME_RED);
        const uint32_t makeable = ForgeLogic::getForgePfMin(*row);
        // A count of 0 shows nothing, so its empty colour tag is left out.
        if (makeable != 0)
            tile->txt()->setHtmlText(name + "<font color='" + MAKEABLE_COLOUR + "'>(" +
                                     std::to_string(makeable) + ")</font>");
        tile->changeTxtLayOut();
        tileWidth = tile->skin() ? tile->skin()->width() : tile->width();
        tileHeight = (tile->skin() ? tile->skin()->height() : tile->height()) + CAPTION_HEIGHT;
        // Rounded down to a whole number: width 613 with tiles of 110 gives 173 / 5 = 34.6, so 34,
        // and the tiles start at 34, 178, 322 and 466.
        const auto gap = uint32_t(std::max(0.0, (_width - PER_LINE * tileWidth) / (PER_LINE + 1)));
        tile->setX(gap + (gap + tileWidth) * double(k % PER_LINE));
        tile->setY(HEADER_HEIGHT + (tileHeight + LINE_GAP) * double(k / PER_LINE));
        // Starts from the header's height, so with no tiles the rule lies at 30 + 10 = 40.
        bottom = std::max(bottom, tile->y() + tileHeight);
        const uint32_t position = k, line = _line;
        _listeners.emplace_back(
            tile->addEventListener(engine::JUnit::TRIGGERED, [band, position, line](rt::Event&) {
                openForgePanel(
                    engine::Mediator::create<ForgeEquipListDetailSubInfoMediator>(band, position, line));
            }));
        _title->addChild(tile);
        _tiles.push_back(tile);
    }
    _rule = std::make_shared<Jline>(_width);
    _rule->setY(bottom + LINE_GAP);
    _title->addChild(_rule);
    reBoundViewRect();
}

// The part shared by clear() and dispose(). Listeners are released before the tiles they were
// added to.
void ForgeEquipListDetailSubListItem::dropTiles() {
    _listeners.clear();
    for (const auto& tile : _tiles) {
        tile->removeFromParent();
        tile->dispose();
    }
    _tiles.clear();
    if (_rule) _rule->removeFromParent();
    _rule.reset();
}

// Empties the header but keeps it, since setData() makes one only when there is none.
void ForgeEquipListDetailSubListItem::clear() {
    dropTiles();
    if (_header) _header->setText("");
    engine::JOpenListItem::clear();
}

void ForgeEquipListDetailSubListItem::dispose() {
    dropTiles();
    _header.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
