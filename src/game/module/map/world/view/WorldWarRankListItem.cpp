/*
 * Builds the lasting parts of a ranking row once in initUI and fills them for one entry in
 * setData. The band, backgrounds and medal depend on the row's position, so setData adds them anew
 * each time and dropParts takes them off; the three texts stay and are only rewritten. Position
 * alone decides rank and decoration: the entry supplies just the name and the points.
 */
#include "game/module/map/world/view/WorldWarRankListItem.h"

#include <array>
#include <string>

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleYellow.h"
#include "game/module/city/logic/CityLogic.h"
#include "game/module/map/world/net/ServerGroupScore.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr uint32_t DARK_RED = 0x8B1A1A, WHITE = 0xFFFFFF, TEXT = 0x49200C;
constexpr std::array<const char*, 3> MEDALS = {"img_activityRankFirst", "img_activityRankSecond",
                                               "img_activityRankThird"};

}  // namespace

void WorldWarRankListItem::initUI() {
    engine::JOpenListItem::initUI();
    auto area = std::make_shared<rt::Quad>(_w, ROW_HEIGHT, WHITE);
    area->setAlpha(0.01);
    _title->addChild(area);
    auto line = engine::SkinAssets::s9("s9_line", _w, 0);
    line->setY(ROW_HEIGHT - line->height());
    _title->addChild(line);
    _rank = std::make_shared<engine::JTextField>(70, ROW_HEIGHT, "", DARK_RED);
    _rank->setFontSize(24);
    _rank->setX(10);
    _name = std::make_shared<engine::JTextField>(250, ROW_HEIGHT, "", TEXT);
    _name->setFontSize(22);
    _name->setHAlign(rt::HAlign::Left);
    _name->setX(100);
    _score = std::make_shared<engine::JTextField>(180, ROW_HEIGHT, "", TEXT);
    _score->setFontSize(22);
    // The field is 180 wide, so starting at _w - 190 leaves a margin of 10 on the right.
    _score->setX(_w - 190);
    for (const auto& text : {_rank, _name, _score}) _title->addChild(text);
}

void WorldWarRankListItem::setData(const std::any& value) {
    const auto* entry = std::any_cast<ServerGroupScoreVo>(&value);
    // A value of another type empties the row; so does a call before initUI, when the texts don't
    // exist yet.
    if (!entry || !_rank) {
        clear();
        return;
    }
    dropParts();
    engine::JOpenListItem::setData(value);
    const int i = index();
    // index() counts from 0, so the second, fourth and sixth rows get the band.
    if (i % 2 == 1) {
        auto band = std::make_shared<TitleYellow>(_w, ROW_HEIGHT);
        band->setLineBo(false);
        _title->addChildAt(band, 1);
        _band = band;
    }
    // The lower bound matters too: a negative index would read outside MEDALS.
    if (i >= 0 && i < 3) {
        for (bool mirrored : {false, true}) {
            auto bg = engine::SkinAssets::image("img_topBg" + std::to_string(i + 1));
            bg->setTouchable(false);
            // A negative scale flips the picture to the left of its x, so the mirrored one is
            // moved to _w to cover the right side.
            if (mirrored) {
                bg->setScaleX(-1);
                bg->setX(_w);
            }
            _title->addChildAt(bg, 1);
            _decor.push_back(bg);
        }
        _medalName = MEDALS[size_t(i)];
        auto medal = engine::SkinAssets::image(_medalName);
        medal->setX(_rank->x() + (_rank->width() - medal->width()) / 2);
        medal->setY((ROW_HEIGHT - medal->height()) / 2);
        // Inserted at the rank text's own index, the medal lies just beneath the number.
        _title->addChildAt(medal, _title->getChildIndex(_rank.get()));
        _decor.push_back(medal);
    }
    _rank->setColor(i < 3 ? WHITE : DARK_RED);
    _rank->setText(std::to_string(i + 1));
    _name->setText(CityLogic::getServerName(entry->nServerGroup));
    _score->setText(std::to_string(entry->nScore));
}

// The texts are tested because setData also comes here before initUI has made them.
void WorldWarRankListItem::clear() {
    dropParts();
    for (const auto& text : {_rank, _name, _score})
        if (text) text->setText("");
    engine::JOpenListItem::clear();
}

// Does nothing on a row without decoration, so setData and clear can both call it without asking
// first.
void WorldWarRankListItem::dropParts() {
    for (const auto& part : _decor) part->removeFromParent(true);
    _decor.clear();
    if (_band) _band->removeFromParent(true);
    _band.reset();
    _medalName.clear();
}

}  // namespace game
