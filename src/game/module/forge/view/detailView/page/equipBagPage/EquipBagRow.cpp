/*
 * Draws one row of the bag's grid and redraws only the cells whose content changed. Both setData
 * and refill work out a Look for each column from the shared place list and the equipment data,
 * compare it with the one last drawn and call show where they differ. _looks is thus the record of
 * what is on screen, and the tap listeners take the piece id from it, so it must change only
 * together with its cell.
 */
#include "game/module/forge/view/detailView/page/equipBagPage/EquipBagRow.h"

#include <algorithm>

#include "game/configs/database/vo/EquipCfgVo.h"
#include "game/customUI/unit/HeroEquipUnit.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/module/forge/logic/ForgeLogic.h"

namespace game {

EquipBagRow::EquipBagRow(double width, std::weak_ptr<const EquipBagCells> cells, OnPiece onPiece)
    : _width(width), _source(std::move(cells)), _onPiece(std::move(onPiece)) {}

double EquipBagRow::getHeight() const {
    return HeroEquipUnit::SIZE + GAP_Y;
}

void EquipBagRow::initUI() {
    engine::JOpenListItem::initUI();
    // The spare width is shared by five gaps, one before each cell and one after the last; a row
    // too narrow for four cells gets none.
    const double gap = std::max(0.0, (_width - double(PER_ROW) * HeroEquipUnit::SIZE) / (PER_ROW + 1));
    for (size_t column = 0; column < PER_ROW; ++column) {
        // Every cell has its pressed look; one that holds no piece takes no touch.
        auto cell = engine::JUnit::create<HeroEquipUnit>(true);
        cell->setX(gap + (HeroEquipUnit::SIZE + gap) * double(column));
        cell->setY(GAP_Y);
        cell->addXiaoIcon();
        // Hidden and untouchable, to agree with the default Look of kind NONE. A cell left visible
        // here would stay so, as refill sees no difference for a place that shows nothing.
        cell->setVisible(false);
        cell->setTouchable(false);
        addChild(cell);
        // Captures the column and not an id, because the cell shows other pieces as the row is
        // reused.
        _taps.emplace_back(cell->addEventListener(engine::JUnit::TRIGGERED, [this, column](rt::Event&) {
            if (_looks[column].kind == Look::Kind::PIECE && _onPiece) _onPiece(_looks[column].id);
        }));
        _cells[column] = std::move(cell);
    }
}

void EquipBagRow::setData(const std::any& value) {
    engine::JOpenListItem::setData(value);
    // Only the cells whose look changed are drawn again; a value the row cannot show hides them all.
    refill();
}

void EquipBagRow::refill() {
    // There are no cells before initUI, so data set earlier is not drawn.
    if (!_cells[0]) return;
    for (size_t column = 0; column < PER_ROW; ++column) {
        Look look = lookOf(column);
        if (!(look == _looks[column])) show(column, look);
    }
}

size_t EquipBagRow::shownCount() const {
    return size_t(std::count_if(_looks.begin(), _looks.end(),
                                [](const Look& look) { return look.kind != Look::Kind::NONE; }));
}

EquipBagRow::Look EquipBagRow::lookOf(size_t column) const {
    Look look;
    const int* row = std::any_cast<int>(&data());
    auto cells = _source.lock();
    if (!row || *row < 0 || !cells) return look;
    // Row 2, column 1 is place 2 * 4 + 1 = 9. With nine ids and a count of 12, places 0 to 8 hold
    // pieces, 9 to 11 are empty cells and 12 shows nothing.
    const size_t place = size_t(*row) * PER_ROW + column;
    if (place >= cells->count) return look;
    look.kind = Look::Kind::EMPTY;
    if (place >= cells->ids.size()) return look;
    look.kind = Look::Kind::PIECE;
    look.id = cells->ids[place];
    auto piece = EquipInfoData::getInstance().getEquipInfoVo(look.id);
    // A piece without its record or type row keeps kind PIECE with type 0: it can be tapped but
    // has no picture. Once both are found the Look differs, and the next refill draws it.
    if (!piece || !ForgeLogic::getEquipIdVo(piece->idEquipType)) return look;
    look.type = piece->idEquipType;
    look.gems = piece->nGemType;
    look.endTime = piece->nEndTime;
    look.state = piece->nState;
    // Dividing by 10000 drops the type's last four digits: 31205 gives 3.
    look.fourthOpen = ForgeLogic::getEquipGemOpen(piece->idEquipType / 10000);
    // Not a value of the piece itself, but part of the Look so that a new bonus redraws the
    // remaining life.
    look.lifeBonus = ForgeLogic::getAfkContinueTimeAdd();
    return look;
}

void EquipBagRow::show(size_t column, const Look& look) {
    auto& cell = *_cells[column];
    // Stored ahead of the early returns, so that a cell left without a picture also counts as
    // drawn.
    _looks[column] = look;
    // The former piece is wiped first, since an empty cell or an unknown piece draws nothing over
    // it.
    cell.clear();
    cell.setFourthSocketOpen(look.fourthOpen);
    cell.setVisible(look.kind != Look::Kind::NONE);
    cell.setTouchable(look.kind == Look::Kind::PIECE);
    cell.setName(look.kind == Look::Kind::PIECE ? PIECE_PREFIX + look.id : std::string());
    // Type 0 covers an absent cell, an empty one and a piece whose data was not found.
    if (look.type == 0) return;
    auto piece = EquipInfoData::getInstance().getEquipInfoVo(look.id);
    auto row = ForgeLogic::getEquipIdVo(look.type);
    if (!piece || !row) return;
    cell.setUrl(row->catalog + "/" + std::to_string(row->icon) + ".img");
    cell.upEquipColor(row->color);
    cell.upDateXiaoIcon(*piece, look.fourthOpen);
    cell.showLife(row->life_span, look.lifeBonus, *piece);
}

void EquipBagRow::dispose() {
    if (isDisposed()) return;
    // The tap listeners capture this, so they go before the cells and the callback they use.
    _taps.clear();
    for (auto& cell : _cells)
        if (cell) cell->dispose();
    _cells = {};
    _onPiece = nullptr;
    engine::JOpenListItem::dispose();
}

}  // namespace game
