/*
 * Draws a progress gauge with a marker at each end and a moving pointer, and below it a grid with
 * one tile for each entry of VIPLogic's data source. The constructor builds both from top to
 * bottom, then registers for VIP updates. update() makes no new display objects: it moves gauge
 * and pointer, rewrites the texts and sets the tiles' locks. A triggered tile reports its position
 * through onTile.
 */
#include "game/module/vip/view/VIPPage.h"

#include <algorithm>
#include <string>

#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/VipCfgVo.h"
#include "game/customUI/unit/VipUnit.h"
#include "game/data/CityData.h"
#include "game/data/MyStaticData.h"
#include "game/data/VIPLogic.h"
#include "game/data/datas/VIPData.h"
#include "game/data/type/TypeTexts.h"
#include "game/data/vo/PlayerVo.h"
#include "runtime/controls/ControlEvents.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"

namespace game {
namespace {

constexpr double GAP = 8;
constexpr double FRAME_PAD = 10;
constexpr double GAUGE_HEIGHT = 22;
constexpr double MARKER_TEXT = 24;
constexpr double TEXT_SIZE = 18;
constexpr double TILE_STEP = 86;
constexpr double TILE_GAP = 8;
// Where the gauge stands before the first refresh.
constexpr double FIRST_SHARE = 0.75;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t GOLD = 0xF2C230;

std::shared_ptr<engine::JTextField> label(double width, const std::string& text, uint32_t color = WHITE) {
    auto field = std::make_shared<engine::JTextField>(width, MARKER_TEXT, text, color);
    field->setFontSize(TEXT_SIZE);
    field->setHAlign(rt::HAlign::Center);
    field->setTouchable(false);
    return field;
}

std::string vipName(uint32_t level) {
    return "VIP" + std::to_string(level);
}

uint32_t playerPoints() {
    return CityData::player ? CityData::player->vipExp : 0;
}

}  // namespace

VIPPage::VIPPage(double width, double height) : engine::JScrollContainer(width, height), _width(width) {
    // Must come before buildGrid(), which starts below the height left in _contentHeight.
    buildProgress();
    buildGrid();
    // Without a stored VIP state the page keeps the texts and the gauge position it was built with
    // until the first update().
    if (VIPData::getInstance().vip()) update();
    _registration = InterFaceRegistration(this);
}

VIPPage::~VIPPage() = default;

VIPPage::Marker VIPPage::marker(double x) {
    Marker made;
    made.image = engine::SkinAssets::image("img_vip_zhibiao");
    // At least 120 wide, so that the texts have room beside a narrow image. Texts and image are
    // each centred on x.
    const double w = std::max(made.image->width(), 120.0);
    made.level = label(w, "", GOLD);
    made.points = label(w, "");
    made.level->setX(x - w / 2);
    made.points->setX(x - w / 2);
    made.level->setY(FRAME_PAD);
    made.points->setY(FRAME_PAD + MARKER_TEXT);
    made.image->setX(x - made.image->width() / 2);
    made.image->setY(FRAME_PAD + 2 * MARKER_TEXT);
    made.image->setTouchable(false);
    addChild(made.level);
    addChild(made.points);
    addChild(made.image);
    return made;
}

void VIPPage::buildProgress() {
    auto& vip = VIPLogic::getInstance();
    // The 60 is half a marker's least text width: the gauge starts at 70, so the left marker's
    // text runs from 10 to 130 and keeps the frame's padding.
    const double gaugeWidth = _width - 2 * (FRAME_PAD + 60);
    _gaugeX = (_width - gaugeWidth) / 2;
    // Added first to lie behind everything else, with a height of 1 that is replaced at the end,
    // when the pointer's place is known.
    auto frame = engine::SkinAssets::s9("s9_FrameRect", _width, 1);
    frame->setTouchable(false);
    addChild(frame);
    _left = marker(_gaugeX);
    _right = marker(_gaugeX + gaugeWidth);
    _left.level->setText(vipName(vip.vipLevel()));
    _left.points->setText("(" + std::to_string(vip.vipCurrentLevelExp()) + ")");
    _right.level->setText(vipName(vip.vipLevel() + 1));
    _right.points->setText("(" + std::to_string(vip.vipNextLevelExp()) + ")");
    const double gaugeY = _left.image->y() + _left.image->height() + 4;
    _gauge = std::make_shared<engine::JProgressBar>(
        gaugeWidth, GAUGE_HEIGHT, engine::SkinAssets::image("img_lianmengbangzhujingyantiao"),
        engine::SkinAssets::image("img_lianmengbangzhujingyantiao_"));
    _gauge->setX(_gaugeX);
    _gauge->setY(gaugeY);
    _gauge->setMinimum(0);
    _gauge->setMaximum(1);
    _gauge->setTouchable(false);
    addChild(_gauge);
    _pointer = std::make_shared<rt::Sprite>();
    _pointer->setTouchable(false);
    auto arrow = engine::SkinAssets::image("img_vip_zhibiao");
    // Turned upside down, pointing up at the gauge.
    arrow->setScaleY(-1);
    // The flip turns the image up over its origin, so it is moved down by its height to start at
    // the sprite's top again.
    arrow->setY(arrow->height());
    // Arrow and text are both centred on the sprite's origin, so the pointer's x is the very point
    // on the gauge it shows.
    arrow->setX(-arrow->width() / 2);
    _pointer->addChild(arrow);
    _pointerText = label(120, std::to_string(playerPoints()));
    _pointerText->setX(-60);
    _pointerText->setY(arrow->height());
    _pointer->addChild(_pointerText);
    _pointer->setY(gaugeY + GAUGE_HEIGHT + 2);
    addChild(_pointer);
    // Needs both gauge and pointer, so it follows their making.
    showShare(FIRST_SHARE);
    frame->setHeight(_pointer->y() + arrow->height() + MARKER_TEXT + FRAME_PAD);
    _contentHeight = frame->height();
}

void VIPPage::buildGrid() {
    const double top = _contentHeight + GAP;
    const auto ids = VIPLogic::getInstance().getDataSource();
    // Rounds up, so one tile more than a full row opens another. An empty source still gets a
    // frame one row high.
    const uint32_t rows = std::max<uint32_t>(1, uint32_t((ids.size() + TILES_PER_ROW - 1) / TILES_PER_ROW));
    const double gridWidth = TILE_STEP * TILES_PER_ROW;
    // Centres the grid; a page narrower than the grid starts it at the left edge.
    const double left = std::max(0.0, (_width - gridWidth) / 2);
    auto frame = engine::SkinAssets::s9("s9_FrameRect", _width, 2 * FRAME_PAD + TILE_STEP * rows);
    frame->setY(top);
    frame->setTouchable(false);
    addChild(frame);
    const uint32_t level = VIPLogic::getInstance().vipLevel();
    auto store = MyStaticData::current();
    for (size_t i = 0; i < ids.size(); ++i) {
        auto row = store ? store->vip.get(ids[i]) : nullptr;
        auto tile = std::make_shared<VipUnit>();
        tile->setName("vipTile" + std::to_string(i + 1));
        if (row) tile->setUrl(row->catalog + "/" + row->icon + ".img");
        // A tile without a config row stays locked and gets no picture.
        tile->setIsLock(!row || row->lev > level);
        // The cells are drawn a little smaller than their step, with a gap between them.
        const double scale = std::min(1.0, (TILE_STEP - TILE_GAP) / std::max(1.0, tile->width()));
        // A tile 100 wide is scaled by 78 / 100 = 0.78, while one 60 wide keeps its size. The
        // floor of 1 under the width avoids a division by zero.
        tile->setScaleX(scale);
        tile->setScaleY(scale);
        tile->setX(left + TILE_STEP * double(i % TILES_PER_ROW) + (TILE_STEP - tile->width()) / 2);
        tile->setY(top + FRAME_PAD + TILE_STEP * double(i / TILES_PER_ROW));
        // Counted from 0, unlike the tile's name, and copied into the callback. onTile is looked
        // at when the tile is triggered, so it may be set after the page is built or stay empty.
        const int position = int(i);
        _tileListeners.push_back(
            tile->addEventListener(rt::ControlEvents::TRIGGERED, [this, position](rt::Event&) {
                if (onTile) onTile(position);
            }));
        addChild(tile);
        _tiles.push_back(tile);
    }
    _guide = label(_width, TypeTexts::word("vip.checkVipDetail"));
    _guide->setY(frame->y() + frame->height() + 4);
    addChild(_guide);
    _contentHeight = _guide->y() + _guide->height();
}

void VIPPage::showShare(double share) {
    share = std::clamp(share, 0.0, 1.0);
    _gauge->setValue(share);
    _pointer->setX(_gaugeX + _gauge->width() * share);
}

void VIPPage::update() {
    auto& vip = VIPLogic::getInstance();
    const uint32_t level = vip.vipLevel();
    // A level above the laid-out ones leaves the page as it stands, and so does a call after
    // dispose() has released the gauge.
    if (level > TOP_LAID_OUT_LEVEL || !_gauge) return;
    const uint32_t from = vip.vipCurrentLevelExp();
    const uint32_t to = vip.vipNextLevelExp();
    const uint32_t points = playerPoints();
    // A band without width counts as reached.
    const double share = to > from ? (double(points) - double(from)) / double(to - from) : 1.0;
    // With a band from 100 to 300, 150 points give 50 / 200 = 0.25. The points are subtracted as
    // doubles, so fewer than the band's start give a negative share instead of wrapping round, and
    // the clamp makes it 0.
    _gauge->setValue(std::clamp(share, 0.0, 1.0));
    const uint32_t top = vip.getVipMaxLev();
    // The top level has no next one to name, so the markers show the step that led to it: with a
    // top of 10, VIP9 and VIP10. The pointer stands at the right end and shows the band's upper
    // bound instead of the player's points.
    if (level == top) {
        _left.level->setText(vipName(top - 1));
        _right.level->setText(vipName(top));
        _pointerText->setText(std::to_string(to));
        _pointer->setX(_gaugeX + _gauge->width());
    } else {
        _left.level->setText(vipName(level));
        _right.level->setText(vipName(level + 1));
        _pointerText->setText(std::to_string(points));
        _pointer->setX(_gaugeX + _gauge->width() * std::clamp(share, 0.0, 1.0));
    }
    _left.points->setText(std::to_string(from));
    _right.points->setText(std::to_string(to));
    auto store = MyStaticData::current();
    const auto ids = vip.getDataSource();
    // Tiles and ids are paired by index, as buildGrid() made them; the double bound covers a
    // source whose length has changed since.
    for (size_t i = 0; i < _tiles.size() && i < ids.size(); ++i) {
        auto row = store ? store->vip.get(ids[i]) : nullptr;
        _tiles[i]->setIsLock(!row || row->lev > level);
    }
}

void VIPPage::dispose() {
    // Ends the VIP updates before the parts update() writes to are released.
    _registration.reset();
    _tileListeners.clear();
    // Emptied so that whatever the callback captured is let go with the page.
    onTile = {};
    _tiles.clear();
    _gauge.reset();
    _pointer.reset();
    _pointerText.reset();
    _guide.reset();
    _left = {};
    _right = {};
    engine::JScrollContainer::dispose();
}

}  // namespace game
