/*
 * Lays the equipment bag out as a list of row numbers, while the piece ids and the cell count sit
 * in one EquipBagCells object shared with the rows. Choosing a tab, or a refresh that finds the
 * key revision or count changed, leads to relist(), which fills that shared object, hands the list
 * its row numbers and then places the unlock bar or the empty text. Any other refresh only has the
 * rows in range refill themselves. Nothing is listed until a first tab is set, since the tab
 * starts at -1.
 */
#include "game/module/forge/view/detailView/page/equipBagPage/ForgeEquipBagDetailPage.h"

#include <algorithm>

#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "game/data/CityData.h"
#include "game/data/datas/equip/EquipInfoData.h"
#include "game/module/forge/view/ForgePanels.h"
#include "game/module/forge/view/detailView/page/equipBagPage/EquipBagRow.h"
#include "game/module/item/view/UseItemMediator.h"
#include "game/net/core/LanguageText.h"
#include "game/utils/TouchUtils.h"
#include "runtime/display/Image.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

// The kind of each tab after "all", in tab order.
constexpr uint32_t TAB_KINDS[] = {11, 13, 14, 12, 15, 16, 17};
// Tab 0 has no kind of its own, so tab n reads TAB_KINDS[n - 1]: tab 4 lists kind 12.
constexpr size_t TABS = 1 + std::size(TAB_KINDS);
// A grid beyond this many cells is refused: the capacity comes from the server.
constexpr int32_t MOST_CELLS = 10000;

// Gives 0 without a player. A negative number is raised to 0 before the cast, as it would
// otherwise wrap to a huge size_t.
size_t capacity() {
    return CityData::player ? size_t(std::clamp(CityData::player->equipBagNum, 0, MOST_CELLS)) : 0;
}

}  // namespace

// The row factory reads _cells through `this` when it runs. The base is constructed before _cells,
// so the factory must not run until this constructor's member list is done.
ForgeEquipBagDetailPage::ForgeEquipBagDetailPage(double width, double height)
    : engine::JList(
          width, height,
          [this, width] { return engine::JOpenListItem::create<EquipBagRow>(width, _cells, onPiece); }, 1),
      _cells(std::make_shared<EquipBagCells>()) {
    setGap(0);
    _registration = InterFaceRegistration(this);
}

void ForgeEquipBagDetailPage::setSubType(int value) {
    // Choosing the current tab again lists nothing; changes within a tab arrive through refresh().
    if (value == _subType || value < 0 || size_t(value) >= TABS) return;
    _subType = value;
    relist();
}

void ForgeEquipBagDetailPage::update() {
    refresh();
}

void ForgeEquipBagDetailPage::updateHeroEquipGem() {
    refresh();
}

const std::vector<std::string>& ForgeEquipBagDetailPage::ids() const {
    return _cells->ids;
}

std::shared_ptr<EquipBagRow> ForgeEquipBagDetailPage::rowOf(size_t place) const {
    // Four places share a row, so place 9 lies in row 2. The row number has to fit the int index
    // of the list, or the cast would name another row.
    if (place / PER_ROW > size_t(INT32_MAX)) return nullptr;
    return std::dynamic_pointer_cast<EquipBagRow>(getItemByIndex(int(place / PER_ROW)));
}

std::vector<std::shared_ptr<HeroEquipUnit>> ForgeEquipBagDetailPage::cells() const {
    std::vector<std::shared_ptr<HeroEquipUnit>> shown;
    for (int i = range().first; i < range().end; ++i) {
        auto row = std::dynamic_pointer_cast<EquipBagRow>(getItemByIndex(i));
        if (!row) continue;
        // A row may show fewer than PER_ROW cells, so shownCount() bounds the columns rather than
        // the row's full width.
        for (size_t column = 0; column < row->shownCount(); ++column) shown.push_back(row->cells()[column]);
    }
    return shown;
}

void ForgeEquipBagDetailPage::refresh() {
    if (_subType < 0) return;
    // On tab 0 the capacity can change while the keys stay the same, so it is read afresh. On a
    // kind tab the count follows from the keys, so the stored count is compared with itself and
    // the revision decides.
    const size_t count = _subType == 0 ? capacity() : _listedCount;
    if (_subType != _listedTab || EquipInfoData::getInstance().keysRevision() != _listedRevision ||
        count != _listedCount) {
        relist();
        return;
    }
    for (int i = range().first; i < range().end; ++i)
        if (auto row = std::dynamic_pointer_cast<EquipBagRow>(getItemByIndex(i))) row->refill();
}

void ForgeEquipBagDetailPage::relist() {
    // Comes before the early return and before the new rows, so that the bar or text of the last
    // listing does not stay beside them.
    removeExtras();
    if (_subType < 0) return;
    const auto& store = EquipInfoData::getInstance();
    _listedTab = _subType;
    _listedRevision = store.keysRevision();
    if (_subType == 0) {
        _cells->ids = store.list();
        _cells->count = capacity();
    } else {
        _cells->ids = store.slotKeys(TAB_KINDS[_subType - 1]);
        _cells->count = _cells->ids.size();
    }
    _listedCount = _cells->count;
    // Rounded up: 9 cells give (9 + 3) / 4 = 3 rows, and 0 cells give none.
    const size_t rows = (_cells->count + PER_ROW - 1) / PER_ROW;
    std::vector<std::any> numbers;
    numbers.reserve(rows);
    for (size_t i = 0; i < rows; ++i) numbers.emplace_back(int(i));
    setDatas(std::move(numbers));
    if (_subType == 0) {
        // The bar stands a gap below the last row's cells, or a gap below the top without cells.
        addUnlockBar(0);
        addLastChild(_unlock, rows > 0 ? 2 * GAP_Y : GAP_Y);
        return;
    }
    addLastChild(nullptr, 0);
    // Only the kind tabs can show this text; tab 0 shows its cells and bar even when the bag holds
    // no piece.
    if (_cells->ids.empty()) {
        _empty = std::make_shared<engine::JTextField>(viewRect().width, EMPTY_HEIGHT,
                                                      languageText("forge.NoforgeEquip"), 0xFFFFFF);
        _empty->setTouchable(false);
        addChild(_empty);
    }
}

// Builds the bar from one picture used twice. A picture that cannot be had is skipped, which
// leaves width and height at 0; the words then still get a field of 1 by 1.
void ForgeEquipBagDetailPage::addUnlockBar(double top) {
    _unlock = std::make_shared<rt::Sprite>();
    _unlock->setName(UNLOCK_NAME);
    double width = 0, height = 0;
    for (int side = 0; side < 2; ++side) {
        auto half = engine::SkinAssets::image("img_equipLock");
        if (!half) continue;
        if (side == 1) {
            // Mirroring makes the picture extend to the left of its x, so x has to be its right
            // edge: with halves 150 wide, the second stands at 300 and covers 150 to 300.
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
    TouchUtils::addEventListener(
        engine::JUnit::TRIGGERED,
        [](rt::Event&) { openForgePanel(engine::Mediator::create<UseItemMediator>(ADD_EQUIP_SIZE, 0)); },
        _unlock);
}

void ForgeEquipBagDetailPage::onPiece(const std::string& id) {
    // The piece may have left the store since its cell was filled, so the id is looked up again
    // before the inlay opens.
    if (!EquipInfoData::getInstance().getEquipInfoVo(id)) return;
    if (ForgeGemInlay::open) ForgeGemInlay::open(id);
}

// Either extra may be null, so relist() and dispose() can call this in any state. The tap listener
// is removed while the bar still exists, as the bar is its target.
void ForgeEquipBagDetailPage::removeExtras() {
    if (_unlock) {
        TouchUtils::removeEventListener(engine::JUnit::TRIGGERED, {}, _unlock);
        _unlock->removeFromParent(true);
    }
    _unlock.reset();
    if (_empty) _empty->removeFromParent(true);
    _empty.reset();
}

void ForgeEquipBagDetailPage::dispose() {
    _registration.reset();
    removeExtras();
    engine::JList::dispose();
}

}  // namespace game
