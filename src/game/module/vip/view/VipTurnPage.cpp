/*
 * Draws one VIP level's privileges as rows of a dot, a name and a value, over a panel image and a
 * title ribbon. setData turns the untyped data into a level and checks it against the static rows;
 * a usable level goes to draw, anything else to showNothing. The panel and ribbon are built on the
 * first draw and then reused, while the row sprite and its scroll container are rebuilt on each
 * draw. This lets one page object be given another level at any time.
 */
#include "game/module/vip/view/VipTurnPage.h"

#include <algorithm>
#include <string>

#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/MyStaticData.h"
#include "game/data/VIPLogic.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Sprite.h"

namespace game {
namespace {

constexpr double TEXT_SIZE = 18;
constexpr double DOT_WIDTH = 24;
constexpr double RIBBON_GAP = 16;

std::shared_ptr<engine::JTextField> left(double width, const std::string& text) {
    auto field = std::make_shared<engine::JTextField>(width, VipTurnPage::LINE_STEP, text, 0xFFFFFF);
    field->setFontSize(TEXT_SIZE);
    field->setHAlign(rt::HAlign::Left);
    field->setTouchable(false);
    return field;
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so data of
// another type falls through to 0. A negative int also becomes 0, which setData treats as no
// level.
uint32_t levelOf(const std::any& data) {
    if (const int* value = std::any_cast<int>(&data)) return uint32_t(std::max(0, *value));
    if (const uint32_t* value = std::any_cast<uint32_t>(&data)) return *value;
    return 0;
}

}  // namespace

VipTurnPage::VipTurnPage(double width, double height) : _width(width), _height(height) {
    // A clear base the page's size: the page turner takes its tiles' size from the first page, and
    // a page measured by its panel alone would be laid off the view's middle.
    auto base = std::make_shared<rt::Quad>(std::max(1.0, width), std::max(1.0, height), 0x000000);
    base->setAlpha(0);
    base->setTouchable(false);
    addChild(base);
}
VipTurnPage::~VipTurnPage() = default;

void VipTurnPage::setData(const std::any& data) {
    engine::JTurnPageRender::setData(data);
    const uint32_t level = levelOf(data);
    auto store = MyStaticData::current();
    // The level is checked before anything is stored or drawn, so draw only runs for a level that
    // has a row.
    if (level == 0 || !store || !store->vip.get(level)) {
        showNothing();
        return;
    }
    _level = level;
    setIndex(int(level));
    draw();
}

// The panel and ribbon are only hidden, because draw reuses them and makes them visible again; the
// rows are dropped, because draw builds new ones.
void VipTurnPage::showNothing() {
    _level = 0;
    if (_scroll) _scroll->removeFromParent(true);
    _scroll.reset();
    _lines.reset();
    if (_panel) _panel->setVisible(false);
    if (_ribbon) _ribbon->setVisible(false);
}

void VipTurnPage::draw() {
    if (!_panel) {
        _panel = engine::SkinAssets::image("img_vip_mianban");
        _panel->setTouchable(false);
        addChild(_panel);
        _ribbon = std::make_shared<TitleRed>("", 0, _width / 2);
        _ribbon->setTouchable(false);
        addChild(_ribbon);
    }
    _panel->setVisible(true);
    _ribbon->setVisible(true);
    _ribbon->setText("VIP" + std::to_string(_level));
    // The previous level's rows must leave the page first, or they would stay visible beneath the
    // new ones.
    if (_scroll) _scroll->removeFromParent(true);
    _lines = std::make_shared<rt::Sprite>();
    _lines->setTouchable(false);
    // Half the narrower of page and panel, less the dot's width. With a page 640 wide and a panel
    // of 500, column is 226: names start at 24, values at 250, and the scroll area is 476 wide,
    // placed at x 82.
    const double column = std::min(_width, _panel->width()) / 2 - DOT_WIDTH;
    double y = 0;
    for (const auto& [name, value] : VIPLogic::getInstance().createCatchMeet(_level)) {
        auto dot = engine::SkinAssets::image("img_vipdian");
        dot->setY(y + (LINE_STEP - dot->height()) / 2);
        _lines->addChild(dot);
        auto nameText = left(column, name);
        nameText->setX(DOT_WIDTH);
        nameText->setY(y);
        _lines->addChild(nameText);
        auto valueText = left(column, value);
        valueText->setX(DOT_WIDTH + column);
        valueText->setY(y);
        _lines->addChild(valueText);
        y += LINE_STEP;
    }
    // Centred in the page: the panel, the ribbon on its top edge, the lines
    // under it, scrolling when the page is too short for them.
    _panel->setHeight(std::max(1.0, std::min(_panel->height(), _height)));
    _panel->setX((_width - _panel->width()) / 2);
    _panel->setY(std::max(0.0, (_height - _panel->height()) / 2));
    _ribbon->setX((_width - _ribbon->width()) / 2);
    _ribbon->setY(_panel->y() + RIBBON_GAP);
    const double top = _ribbon->y() + _ribbon->height() + RIBBON_GAP;
    // At least one row stays visible. With a panel at y 0 and 100 high and a ribbon 50 high, top
    // is 82 and only 2 would be left, so room becomes 30.
    const double room = std::max(LINE_STEP, _panel->y() + _panel->height() - RIBBON_GAP - top);
    _scroll = std::make_shared<engine::JScrollContainer>(2 * column + DOT_WIDTH, room);
    _scroll->setX((_width - 2 * column - DOT_WIDTH) / 2);
    _scroll->setY(top);
    _scroll->addChild(_lines);
    addChild(_scroll);
}

void VipTurnPage::dispose() {
    _panel.reset();
    _ribbon.reset();
    _lines.reset();
    _scroll.reset();
    engine::JTurnPageRender::dispose();
}

}  // namespace game
