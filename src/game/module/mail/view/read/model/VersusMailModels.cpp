/*
 * Builds and fills mail blocks that set two sides against each other, each side in its own half of
 * the width. Display objects are made in `initilize`, where a derived class runs its base first,
 * so that the ribbon and titles exist before anything is placed below them. `fill` then adjusts
 * the divider and the height and writes the data, and it leaves early when the data is null. The
 * side index, 0 or 1, picks both the array slot and the offset `side * half()`.
 */
#include "game/module/mail/view/read/model/VersusMailModels.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pools.h"
#include "engine/display/JOpenList.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/unit/HeroUnit.h"
#include "game/customUI/unit/ItemUnit.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/mail/view/read/model/MItem.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

constexpr double CELL_GAP = 20;

std::shared_ptr<engine::JTextField> field(double width, double height, double size, rt::HAlign align,
                                          bool grows, uint32_t color = engine::JTextField::DEFAULT_COLOR) {
    // At least 1 by 1, since a caller's subtraction can go below zero: with half() at 100 and a
    // cell 80 wide, 100 - 40 - 80 gives -20, and the field becomes 1 wide.
    auto text = std::make_shared<engine::JTextField>(std::max(1.0, width), std::max(1.0, height), "", color);
    text->setFontSize(size);
    text->setHAlign(align);
    text->setVAlign(rt::VAlign::Top);
    if (grows) text->setAutoSize(rt::AutoSize::Vertical);
    text->setTouchable(false);
    return text;
}

// An empty address leaves the cell as it is, so a picture set earlier is not cleared by it.
void loadUrl(engine::JIcon& cell, const std::string& url) {
    // Pictures by address need the loader, which headless tools may lack.
    if (!url.empty() && engine::Pools::resource) cell.setUrl(url);
}

// Widened to 64 bits before adding, as two 32-bit counts can overflow: 4000000000 + 1000000000
// gives 5000000000 instead of wrapping to 705032704.
std::string sum(uint32_t a, uint32_t b) {
    return std::to_string(uint64_t(a) + b);
}

}  // namespace

void VersusMailModel::initilize() {
    MailModel::initilize();
    // The ribbon comes first: ribbonHeight() measures it for whatever is placed below, and the
    // titles, added later, are drawn over it.
    _ribbon = std::make_shared<TitleRed>("", viewWidth(), 0, -0.4, true);
    addChild(_ribbon);
    for (size_t side = 0; side < 2; ++side) {
        _titles[side] = field(half(), ribbonHeight(), 14, rt::HAlign::Center, false, TitleRed::TEXT_COLOR);
        _titles[side]->setVAlign(rt::VAlign::Center);
        _titles[side]->setX(side * half());
        addChild(_titles[side]);
    }
    _divider = engine::SkinAssets::image("img_activityLine");
    _divider->setX(std::floor(half() - _divider->width() / 2));
    _divider->setY(ribbonHeight());
    _divider->setTouchable(false);
    addChild(_divider);
}

double VersusMailModel::ribbonHeight() const {
    return _ribbon ? std::max(1.0, _ribbon->height()) : 1.0;
}

void VersusMailModel::setTitles(const std::string& left, const std::string& right) {
    _titles[0]->setText(left);
    _titles[1]->setText(right);
}

void VersusMailModel::stretchDivider() {
    _divider->setHeight(std::max(1.0, height() - _divider->y()));
}

void FightVSMailModel::initilize() {
    VersusMailModel::initilize();
    for (size_t side = 0; side < 2; ++side) {
        _cells[side] = engine::JUnit::create<ItemUnit>();
        _cells[side]->setTouchable(false);
        _cells[side]->setX(side * half() + CELL_GAP);
        _cells[side]->setY(ribbonHeight() + CELL_GAP);
        addChild(_cells[side]);
        const double cell = _cells[side]->width();
        // The 40 is CELL_GAP twice, before the cell and at the far edge of the half. With half()
        // at 300 and a cell 80 wide, the left text is 180 wide and runs from 100 to 280.
        _texts[side] = field(half() - 40 - cell, 10, 14, rt::HAlign::Left, true);
        _texts[side]->setX(_cells[side]->x() + cell);
        _texts[side]->setY(_cells[side]->y());
        addChild(_texts[side]);
    }
}

void FightVSMailModel::fill(const MailBlockData* data) {
    stretchDivider();
    autoHeight();
    if (!data) return;
    setTitles(data->titleL, data->titleR);
    loadUrl(*_cells[0], data->urlL);
    loadUrl(*_cells[1], data->urlR);
    _texts[0]->setHtmlText(data->contentsL);
    _texts[1]->setHtmlText(data->contentsR);
}

void MonsterVSMailModel::initilize() {
    VersusMailModel::initilize();
    for (size_t side = 0; side < 2; ++side) {
        _cells[side] = engine::JUnit::create<HeroUnit>();
        _cells[side]->setTouchable(false);
        _cells[side]->setX(side * half() + std::floor((half() - _cells[side]->width()) / 2));
        _cells[side]->setY(ribbonHeight() + CELL_GAP);
        addChild(_cells[side]);
        _texts[side] = field(half(), 48, 14, rt::HAlign::Center, false);
        _texts[side]->setX(side * half());
        _texts[side]->setY(_cells[side]->y() + _cells[side]->height());
        addChild(_texts[side]);
    }
    _vs = engine::SkinAssets::image("img_VS");
    const double gapLeft = _cells[0]->x() + _cells[0]->width(), gapRight = _cells[1]->x();
    // Centred between the inner edges of the portraits. With half() at 300, portraits 120 wide
    // stand at 90 and 390, the gap runs from 210 to 390, and an image 60 wide lands at 270.
    _vs->setX(std::floor((gapLeft + gapRight - _vs->width()) / 2));
    _vs->setY(_cells[0]->y() + std::floor((_cells[0]->height() - _vs->height()) / 2));
    _vs->setTouchable(false);
    addChild(_vs);
}

void MonsterVSMailModel::fill(const MailBlockData* data) {
    stretchDivider();
    autoHeight();
    if (!data) return;
    _titles[0]->setText(data->titleL);
    loadUrl(*_cells[0], data->urlL);
    _texts[0]->setHtmlText(data->contentsL);
    // Without `R` the right half keeps what it shows. The left title is therefore set directly and
    // not through setTitles(), which writes both.
    if (!data->R) return;
    _titles[1]->setText(data->titleR);
    loadUrl(*_cells[1], data->urlR);
    _texts[1]->setHtmlText(data->contentsR);
}

void FightVSTextMailModel::initilize() {
    VersusMailModel::initilize();
    for (size_t side = 0; side < 2; ++side) {
        _texts[side] = field(half(), 48, 24, rt::HAlign::Center, false);
        _texts[side]->setX(side * half());
        _texts[side]->setY(ribbonHeight() + 10);
        addChild(_texts[side]);
    }
}

void FightVSTextMailModel::fill(const MailBlockData* data) {
    stretchDivider();
    autoHeight();
    if (!data) return;
    setTitles(data->titleL, data->titleR);
    _texts[0]->setHtmlText(data->contentsL);
    _texts[1]->setHtmlText(data->contentsR);
}

void FightVSTextMailModel2::initilize() {
    FightVSTextMailModel::initilize();
    for (size_t side = 0; side < 2; ++side) {
        // Label and value share one box, the label flush left and the value flush right, so that
        // they read as one line. With half() at 300 the boxes run from 10 to 290 and from 310 to
        // 590.
        const double left = side * half() + 10;
        // As large as the values, so that each label stands on its value's line.
        _labels[side] = field(half() - 20, 10, 24, rt::HAlign::Left, true);
        _values[side] = field(half() - 20, 10, 24, rt::HAlign::Right, true);
        for (const auto& text : {_labels[side], _values[side]}) {
            text->setX(left);
            text->setY(ribbonHeight() + 10);
            addChild(text);
        }
        _listTitles[side] = field(half(), 48, 24, rt::HAlign::Center, false);
        _listTitles[side]->setX(side * half());
        addChild(_listTitles[side]);
    }
}

void FightVSTextMailModel2::placeLists(double y, const std::array<MailRows, 2>& rows,
                                       const std::string& listTitle) {
    // Lists of an earlier call are unfollowed before the loop disposes them, so that none is
    // disposed while the block still follows it.
    unfollowLists();
    for (size_t side = 0; side < 2; ++side) {
        if (_lists[side]) {
            _lists[side]->removeFromParent();
            _lists[side]->dispose();
            _lists[side].reset();
        }
        _listTitles[side]->setText(rows[side].empty() ? "" : listTitle);
        _listTitles[side]->setY(y);
        if (rows[side].empty()) continue;
        _lists[side] = MItem::makeList(half(), MItem::TEXT, rows[side], this,
                                       {side * half(), y + _listTitles[side]->height()});
        followList(_lists[side]);
    }
    // Comes after the loop, so that the divider is measured with the new lists in place.
    stretchDivider();
}

void FightVSTextMailModel2::fill(const MailBlockData* data) {
    // Given null, the base only adjusts the divider and the height. Its centred texts lie across
    // the same place as the labels and values, so they are blanked next.
    FightVSTextMailModel::fill(nullptr);
    for (const auto& text : _texts) text->setText("");
    if (!data) return;
    setTitles(data->titleL, data->titleR);
    if (!data->sides) return;
    std::array<MailRows, 2> rows;
    for (size_t side = 0; side < 2; ++side) {
        const MailFightReceiveVo& vo = (*data->sides)[side];
        _labels[side]->setHtmlText(TypeTexts::word("mail.mail19"));
        // Total, saved, lost and alive, one per line, each the traps plus the troops. The order
        // must match the lines of the label text.
        _values[side]->setText(sum(vo.nTrapTotal, vo.nTroopTotal) + "\n" + sum(vo.nTrapSave, vo.nTroopSave) +
                               "\n" + sum(vo.nTrapLost, vo.nTroopLost) + "\n" +
                               sum(vo.nTrapAlive, vo.nTroopAlive));
        for (const auto& row : vo.skillArr()) rows[side].emplace_back(row);
        for (const auto& row : vo.techArr()) rows[side].emplace_back(row);
    }
    placeLists(std::floor(height()), rows, TypeTexts::word("mail.mail20"));
}

void FightVSTextMailModel3::fill(const MailBlockData* data) {
    // Goes past the direct base's fill, so labels and values stay unwritten. As this block is
    // filled repeatedly, its lists start at a fixed y under the ribbon and not at height(), which
    // would depend on the lists already there. Without sides it returns before placeLists(), and
    // earlier lists stay.
    FightVSTextMailModel::fill(nullptr);
    if (!data || !data->sides) return;
    std::array<MailRows, 2> rows;
    for (size_t side = 0; side < 2; ++side) {
        const MailFightReceiveVo& vo = (*data->sides)[side];
        _titles[side]->setText(vo.getFullName());
        for (const auto& row : vo.getArmyArr(TypeTexts::word("mail.mail21"), TypeTexts::word("mail.mail22"),
                                             TypeTexts::word("mail.mail23")))
            rows[side].emplace_back(row);
    }
    // Under the blank list titles, which stay at the block's top.
    placeLists(ribbonHeight() + 10, rows, " ");
}

}  // namespace game
