/*
 * Builds the parts common to both kinds of row and fills them on request. initUI creates
 * everything inside _title and must run before the show methods, which write to the parts without
 * checking them. A subclass turns its data value into an index or an offer, then calls showItem,
 * showCount and showContents. The last of these also sets _height, which getHeight reports and the
 * background follows.
 */
#include "game/module/buy/view/shopBag/ShopBagRow.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/common/ItemTexts.h"
#include "game/customUI/button/ButtonLabelFit.h"
#include "game/customUI/button/GreenButton.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/datas/ShopInfoData.h"
#include "game/data/tables/ItemCfgLogic.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/GoodsVo.h"
#include "game/module/buy/view/BuyTextField.h"
#include "game/module/buy/view/shopBag/ChildItem.h"
#include "game/module/item/data/ItemAnalysisData.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double CELL_X = 18, TEXT_X = 130, EDGE = 18;
// The lines are stacked closely: the name ends at 38, the count at 62 and the description at 110,
// 4 above the contents.
constexpr double NAME_Y = 10, COUNT_Y = 40, DES_Y = 64, DES_HEIGHT = 46, CONTENTS_Y = 114,
                 BELOW_CONTENTS = 10;

}  // namespace

ShopBagRow::ShopBagRow(double width) : _width(std::max(1.0, width)) {}

void ShopBagRow::initUI() {
    engine::JOpenListItem::initUI();
    _bg = engine::SkinAssets::s9("s9_TimeQueueItemBg", _width, HEIGHT);
    _bg->setTouchable(false);
    // The background is added first so that it lies under all the other parts.
    _title->addChild(_bg);
    _cell = engine::JUnit::create<ItemUnit>();
    _cell->setX(CELL_X);
    // The icon is centred in the standard height, not the grown one, so it stays in place when
    // contents are listed. An icon 80 high stands at 40; one taller than the row starts at 0.
    _cell->setY(std::max(0.0, (HEIGHT - _cell->height()) / 2));
    _cell->setTouchable(false);
    _title->addChild(_cell);
    // Leaves room for the button column with a margin on both sides of it: a row 550 wide gives
    // 550 - 130 - 150 - 36 = 234.
    const double textWidth = std::max(1.0, _width - TEXT_X - BUTTON_WIDTH - 2 * EDGE);
    _name = buyTextField(textWidth, 28, 22, 0xFFE27A);
    _name->setX(TEXT_X);
    _name->setY(NAME_Y);
    _title->addChild(_name);
    _count = buyTextField(textWidth, 22, 16, 0x8CE68C);
    _count->setX(TEXT_X);
    _count->setY(COUNT_Y);
    _title->addChild(_count);
    _des = buyTextField(textWidth, DES_HEIGHT, 15, 0xFFFFFF);
    _des->setVAlign(rt::VAlign::Top);
    _des->setX(TEXT_X);
    _des->setY(DES_Y);
    _title->addChild(_des);
    const double lineWidth = textWidth;
    _contents = std::make_shared<engine::JOpenList>(
        [lineWidth] { return engine::JOpenListItem::create<ChildItem>(lineWidth); });
    // The row grows to show every line, so the inner list need not scroll. The gap must stay 0,
    // because showContents takes the height as lines times ChildItem::HEIGHT.
    _contents->setIsScrollAbled(false);
    _contents->setGap(0);
    _contents->setX(TEXT_X);
    _contents->setY(CONTENTS_Y);
    _contents->setVisible(false);
    _title->addChild(_contents);
}

// The pointer form of any_cast gives null for an empty value or another type instead of throwing,
// so such values, like negative ints, give no index.
std::optional<uint32_t> ShopBagRow::indexOf(const std::any& value) {
    if (const auto* index = std::any_cast<uint32_t>(&value)) return *index;
    if (const auto* index = std::any_cast<int>(&value); index && *index >= 0) return uint32_t(*index);
    return std::nullopt;
}

std::optional<ShopBagRow::Offer> ShopBagRow::shopOfferOf(const std::any& value) {
    const auto index = indexOf(value);
    const auto& keys = ItemAnalysisData::getInstance().shops;
    // The index is checked on each call because the page replaces the key list at every refresh:
    // with three keys left, index 3 gives none.
    if (!index || *index >= keys.size()) return std::nullopt;
    auto goods = ShopInfoData::getInstance().getGoodsVoByIndex(keys[*index]);
    auto row = goods ? goods->staticVo() : nullptr;
    if (!row) return std::nullopt;
    // The key is copied, so the offer stays valid when the page later stores a new list.
    return Offer{keys[*index], std::move(goods), std::move(row)};
}

void ShopBagRow::showItem(const ItemCfgVo& row, uint32_t data1) {
    _name->setText(ItemTexts::displayName(row, data1));
    _des->setText(TypeTexts::dbName(row.des));
    // Pictures by address need the loader, which headless tools may lack.
    if (engine::Pools::resource) _cell->setUrl(ItemCfgLogic::iconUrl(row));
}

void ShopBagRow::showCount(uint32_t amount) {
    _count->setText(TypeTexts::word("shopBag.owner") + ":" + std::to_string(amount));
}

void ShopBagRow::showContents(std::vector<std::vector<std::string>> entries) {
    // A box text without items (an empty or a cut entry) lists nothing.
    std::erase_if(entries, [](const auto& entry) { return entry.size() < 2 || entry[0].empty(); });
    // Counted after the filter, so dropped entries take no space, and before the entries are moved
    // out.
    const size_t lines = entries.size();
    std::vector<std::any> values(std::make_move_iterator(entries.begin()),
                                 std::make_move_iterator(entries.end()));
    _contents->setShowItemNum(uint32_t(std::max<size_t>(lines, 1)));
    _contents->setDatas(std::move(values));
    _contents->setVisible(lines > 0);
    const double listHeight = double(lines) * ChildItem::HEIGHT;
    // One line gives 114 + 40 + 10 = 164, two give 204, and none gives the standard 160.
    _height = lines > 0 ? std::max(HEIGHT, CONTENTS_Y + listHeight + BELOW_CONTENTS) : HEIGHT;
    _bg->setHeight(_height);
    // Comes after _height is set, since getHeight returns that field.
    reBoundViewRect();
}

void ShopBagRow::clear() {
    // initUI makes these parts together and dispose drops them together, so _name stands for them
    // all; before and after that time only the base is cleared.
    if (_name) {
        _name->setText("");
        _des->setText("");
        _count->setText("");
        _cell->setUrl("");
        // Brings the row back to its standard height, so that a reused row does not keep the size
        // of its last box.
        showContents({});
    }
    engine::JOpenListItem::clear();
}

// The button sits at the right edge, at 550 - 18 - 150 = 382 in a row 550 wide, 18 past the texts.
// The row keeps no pointer to it; a subclass that needs the button later must keep the result.
std::shared_ptr<GreenButton> ShopBagRow::addButton(const std::string& label, double y, double height) {
    auto button = std::make_shared<GreenButton>(label, BUTTON_WIDTH, height);
    button->setX(_width - EDGE - BUTTON_WIDTH);
    button->setY(y);
    _title->addChild(button);
    return button;
}

void ShopBagRow::dispose() {
    if (_contents) _contents->dispose();
    if (_cell) _cell->dispose();
    _contents.reset();
    _cell.reset();
    _bg.reset();
    _name.reset();
    _des.reset();
    _count.reset();
    engine::JOpenListItem::dispose();
}

}  // namespace game
