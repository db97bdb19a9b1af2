/*
 * Fills a scrolling grid with selectable icons and reports the chosen row's id. The constructor
 * gathers ids and picture addresses from the list that the type selects, then makes one cell per
 * id, so _ids and _cells share one index. A tap passes that index to choose(), which moves the
 * highlight and sends the event.
 */
#include "game/module/hero/view/HeroIconPage.h"

#include <string>

#include "engine/display/JIcon.h"
#include "engine/display/JImage.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/RowPicture.h"
#include "game/data/CityData.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace game {

HeroIconPage::HeroIconPage(double width, double height, uint32_t type)
    : JScrollContainer(width, height), _type(type) {
    std::vector<std::string> urls;
    uint32_t current = 0;
    if (_type == HeroLogic::HERO_ICON_TYPE) {
        for (const auto& row : HeroLogic::getHeroIconList()) {
            _ids.push_back(row->id);
            urls.push_back(RowPicture::url(row->catalog, row->icon));
        }
        current = CityData::player ? CityData::player->hero.lookface : 0;
    } else {
        for (const auto& row : HeroLogic::getIconList(_type)) {
            _ids.push_back(row->id);
            urls.push_back(RowPicture::url(row->catalog, row->icon));
        }
        // Without an emblem the alliance is offered the first one.
        current = CityData::player ? CityData::player->allianceIcon : 0;
        if (current == 0) current = 1;
    }
    auto grid = std::make_shared<rt::Sprite>();
    for (size_t i = 0; i < _ids.size(); ++i) {
        auto cell = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_changeIconBg"));
        cell->setName("icon_" + std::to_string(_ids[i]));
        // The cell is captured as a bare pointer, since a shared one held in its own callback
        // would keep the cell alive for good.
        cell->setCompleteFun([cell = cell.get()] { cell->setIconSize(CELL, CELL); });
        // A row whose address would leave the asset folders shows an empty cell.
        if (!urls[i].empty()) cell->setUrl(urls[i]);
        // Index 4 falls in column 1, row 1, so its cell stands at (101, 101).
        cell->setX((CELL + GAP) * double(i % 3));
        cell->setY((CELL + GAP) * double(i / 3));
        grid->addChild(cell);
        _taps.push_back(
            cell->addEventListener(engine::JUnit::TRIGGERED, [this, i](rt::Event&) { choose(i); }));
        _cells.push_back(cell);
        // If an id occurs twice, the first cell with it is the current one.
        if (_ids[i] == current && _current < 0) _current = int(i);
    }
    // This holds for an empty list too, so currentIndex() of 0 does not prove that a cell exists;
    // the highlight is made only when there are cells to index.
    if (_current < 0) _current = 0;
    _highlight = _cells.empty() ? nullptr : engine::SkinAssets::image("img_changeIconBgChoose");
    if (_highlight) {
        _highlight->setWidth(CELL + 6);
        // It is 6 larger than a cell and set back by 3, so it frames the cell evenly. Lying above
        // the cells, it must not take touches, or the chosen cell could not be tapped.
        _highlight->setHeight(CELL + 6);
        _highlight->setTouchable(false);
        grid->addChild(_highlight);
        _highlight->setX(_cells[_current]->x() - 3);
        _highlight->setY(_cells[_current]->y() - 3);
    }
    // Three columns measure 3 * 101 - 5 = 298, so a page 400 wide puts the grid at x = 51. A page
    // narrower than the grid starts it at 0.
    const double gridWidth = _cells.empty() ? 0 : std::min<size_t>(3, _cells.size()) * (CELL + GAP) - GAP;
    grid->setX(std::max(0.0, (width - gridWidth) / 2));
    addChild(grid);
}

HeroIconPage::~HeroIconPage() = default;

// An index out of range is ignored, which covers calls after dispose() has emptied _cells.
// Choosing the current cell again still sends the event.
void HeroIconPage::choose(size_t index) {
    if (index >= _cells.size()) return;
    _current = int(index);
    if (_highlight) {
        _highlight->setX(_cells[index]->x() - 3);
        _highlight->setY(_cells[index]->y() - 3);
    }
    dispatchEventWith(CHANGE, true, _ids[index]);
}

void HeroIconPage::dispose() {
    _taps.clear();
    for (const auto& cell : _cells) cell->dispose();
    _cells.clear();
    _highlight.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
