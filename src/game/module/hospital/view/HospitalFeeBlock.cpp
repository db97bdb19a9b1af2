/*
 * Lays out a block with five fee cells, a capacity bar and the chosen total, in a plain form or
 * over a banner. The constructor picks the form; both forms place the cells with buildCells, set
 * _barY, and then call buildBar, which reads it. The later setters only change widgets already
 * built and skip those that dispose has dropped. heightFor answers before a block exists, so its
 * sums must be kept in step with the constructor's.
 */
#include "game/module/hospital/view/HospitalFeeBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleBiaoTi.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/type/TypeTexts.h"
#include "game/utils/NumbUtils.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double TITLE_HEIGHT = 38;
constexpr double BESIDE_TITLE_WIDTH = 120;
constexpr double BAND_HEIGHT = 40;
constexpr double BAR_GAP = 8;
constexpr double BAR_HEIGHT = 24;
constexpr double NARROW_CELL = 80;
// The banner form: the banner's height, the ribbon's width, the strip under it.
constexpr double BANNER_HEIGHT = 49;
constexpr double RIBBON_WIDTH = 200;
constexpr double BANNER_STRIP_GAP = 15;
constexpr double STRIP_HEIGHT = 35;
constexpr const char* BANNER_BACKGROUND = "img_zijianxsbg";
// Index r means the same resource here, in _ttList and in the array given to showFees, so a change
// of order in one would put numbers beside the wrong icons.
const char* const FEE_ICONS[] = {"img_stone_s", "img_wood_s", "img_ore_s", "img_food_s", "img_coin_s"};

// The red ribbon's own height, which its pieces and plate set: the cells go under all of it.
double aboveTitleHeight() {
    // A temporary title built only to be measured; it is never added to a parent.
    const TitleRed probe(" ", 2, 1);
    return std::max(TITLE_HEIGHT, probe.height());
}

}  // namespace

double HospitalFeeBlock::heightFor(Title title) {
    if (title == Title::Banner) {
        auto background = engine::SkinAssets::image(BANNER_BACKGROUND);
        return background ? background->height() : BANNER_HEIGHT + BANNER_STRIP_GAP + STRIP_HEIGHT;
    }
    // Mirrors the constructor's final _height: 40 + 8 + 24 + 4 = 76 without a title or with one
    // beside the band, and 114 when a title 38 high stands above it.
    return (title == Title::Above ? aboveTitleHeight() : 0) + BAND_HEIGHT + BAR_GAP + BAR_HEIGHT + 4;
}

HospitalFeeBlock::HospitalFeeBlock(double width, Title title, double side) {
    if (title == Title::Banner) {
        buildBanner(width, side);
        return;
    }
    // The lower bound of 1 keeps the width positive when the sides use it up: a width of 30 with
    // sides of 20 would give -10.
    const double inner = std::max(1.0, width - 2 * side);
    // Starts as if there were no title; a title beside the band then moves it right, and one above
    // moves it down.
    double bandX = side;
    double bandY = 0;
    if (title != Title::None) {
        const double titleWidth = title == Title::Beside ? BESIDE_TITLE_WIDTH : inner;
        _title = std::make_shared<TitleRed>(TypeTexts::word("fee"), titleWidth,
                                            title == Title::Beside ? titleWidth - 20 : titleWidth / 2);
        _title->setX(side);
        addChild(_title);
        if (title == Title::Beside)
            bandX = side + BESIDE_TITLE_WIDTH + 6;
        else
            bandY = std::max(TITLE_HEIGHT, _title->height());
    }
    // At width 600 and side 10, a title beside puts the band at 136 and leaves it 454; a title
    // above keeps it at 10 with 580.
    const double bandWidth = std::max(1.0, width - side - bandX);
    auto band = engine::SkinAssets::s9("s9_bgNongchangshuju", bandWidth, BAND_HEIGHT);
    band->setX(bandX);
    band->setY(bandY);
    addChild(band);
    buildCells(bandX, bandY, bandWidth, BAND_HEIGHT, 20);
    // Must be set before buildBar, which takes the bar's position from it.
    _barY = bandY + BAND_HEIGHT + BAR_GAP;
    // The bar takes 62 percent of the inner width. At width 600 and side 10 that is 359 of 580;
    // the total then starts at 379, is 211 wide and ends at 590, again 10 from the edge.
    const double barWidth = std::floor(inner * 0.62);
    buildBar(side, barWidth);
    _tt1 = std::make_shared<TitleIconText>(std::max(1.0, inner - side - barWidth), 0);
    _tt1->setUrl("pic/cure.img");
    // Light on the display's green plate.
    if (const auto& value = _tt1->valueText()) value->setColor(0xFFFFFF);
    _tt1->setX(2 * side + barWidth);
    _tt1->setY(_barY - 4);
    _tt1->setValue(0);
    addChild(_tt1);
    _height = _barY + BAR_HEIGHT + 4;
}

void HospitalFeeBlock::buildBanner(double width, double side) {
    // The background first, the banner with its ribbon over its top, the strip of fee cells under the
    // ribbon, then the capacity bar under its left end and the chosen total under its right end.
    auto background = engine::SkinAssets::image(BANNER_BACKGROUND);
    // The image is narrowed to fit the block but never stretched beyond its own width.
    background->setWidth(std::min(background->width(), width));
    background->setX((width - background->width()) / 2);
    background->setTouchable(false);
    addChild(background);
    auto banner = engine::SkinAssets::image(TitleBiaoTi::DEFAULT_IMAGE);
    banner->setWidth(std::min(banner->width(), width));
    banner->setHeight(BANNER_HEIGHT);
    banner->setX((width - banner->width()) / 2);
    banner->setTouchable(false);
    addChild(banner);
    _title = std::make_shared<TitleRed>(TypeTexts::word("fee"), RIBBON_WIDTH, RIBBON_WIDTH);
    _title->setX((width - RIBBON_WIDTH) / 2);
    // A ribbon higher than the banner gets a negative offset and sticks out equally above and
    // below.
    _title->setY((BANNER_HEIGHT - _title->height()) / 2);
    addChild(_title);
    // The strip keeps inside the background's frame, which a page wider than it leaves centred.
    const double stripX = std::max(side, background->x());
    // At width 600 and side 10, a background 500 wide sits at 50, so the strip runs from 50 to
    // 550. One of 640 is cut to 600, and the strip runs from 10 to 590.
    const double stripWidth =
        std::max(1.0, std::min(width - side, background->x() + background->width()) - stripX);
    const double stripY = BANNER_HEIGHT + BANNER_STRIP_GAP;
    auto strip = std::make_shared<rt::Quad>(stripWidth, STRIP_HEIGHT, 0x000000);
    strip->setAlpha(0.3);
    strip->setX(stripX);
    strip->setY(stripY);
    strip->setTouchable(false);
    addChild(strip);
    buildCells(stripX, stripY, stripWidth, STRIP_HEIGHT, 18);
    _barY = stripY + STRIP_HEIGHT + BAR_GAP;
    const double cell = stripWidth / 5;
    // For a strip of 500 the total is 500 / 5 + 40 = 140 wide and the bar 500 - 140 - 8 = 352, so
    // both fill the strip with the gap between them.
    const double totalWidth = cell + 40;
    buildBar(stripX, std::max(1.0, stripWidth - totalWidth - BAR_GAP));
    _tt1 = std::make_shared<TitleIconText>(totalWidth, 1, std::nullopt, "img_RType_", "s9_shuzhixianshi",
                                           true, false);
    _tt1->setUrl("pic/cure.img");
    _tt1->setX(stripX + stripWidth - totalWidth);
    _tt1->setY(_barY - 4);
    _tt1->setValue(0);
    addChild(_tt1);
    // Unlike the plain form, the height comes from the background image and not from _barY, as
    // heightFor also reports it.
    _height = background->height();
}

void HospitalFeeBlock::buildCells(double x, double y, double width, double height, double fontSize) {
    // One cell for each fee, all equally wide. A band of 454 gives 90.8 and the normal font; one
    // of 390 gives 78, which counts as narrow.
    const double cell = width / 5;
    // Narrow cells keep their numbers whole with a smaller font.
    const bool narrow = cell < NARROW_CELL;
    for (size_t r = 0; r < _ttList.size(); ++r) {
        auto icon = engine::SkinAssets::image(FEE_ICONS[r]);
        icon->setX(x + cell * r + (narrow ? 3 : 8));
        icon->setY(y + (height - icon->height()) / 2);
        addChild(icon);
        // The 12 taken off is the 8 before the icon plus the 4 after it (5 is 3 plus 2 in narrow
        // cells), so the text ends at the cell's right edge.
        auto text = std::make_shared<engine::JTextField>(
            std::max(1.0, cell - icon->width() - (narrow ? 5 : 12)), height, "0", 0xFFFFFF);
        text->setFontSize(narrow ? 16 : fontSize);
        text->setHAlign(rt::HAlign::Left);
        text->setX(icon->x() + icon->width() + (narrow ? 2 : 4));
        text->setY(y);
        addChild(text);
        _ttList[r] = text;
    }
}

void HospitalFeeBlock::buildBar(double x, double width) {
    _probarTime = std::make_shared<engine::JProgressBar>(
        width, BAR_HEIGHT, engine::SkinAssets::s9(ProgressTime::FILL_SKIN),
        engine::SkinAssets::s9(ProgressTime::BACKGROUND_SKIN), "");
    _probarTime->setX(x);
    _probarTime->setY(_barY);
    if (const auto& label = _probarTime->textField()) label->setColor(0xFFFFFF);
    // The bar is fed a ratio from 0 to 1, not the counts themselves.
    _probarTime->setMaximum(1);
    _probarTime->setText("0/0");
    addChild(_probarTime);
}

void HospitalFeeBlock::changeTTlist() {
    for (const auto& text : _ttList)
        if (text) text->setText("0");
}

void HospitalFeeBlock::showFees(const std::array<uint64_t, 5>& fees) {
    for (size_t r = 0; r < _ttList.size(); ++r)
        if (_ttList[r])
            _ttList[r]->setText(NumbUtils::numbToString(uint32_t(std::min<uint64_t>(fees[r], UINT32_MAX))));
}

void HospitalFeeBlock::setCapacity(uint64_t held, uint32_t capacity) {
    if (!_probarTime) return;
    // No capacity (no level row carries it) shows an empty bar rather than a ratio.
    _probarTime->setMaximum(1);
    // 30 held of 120 fills a quarter. 150 of 120 stops at a full bar, while the text still reads
    // 150/120.
    _probarTime->setValue(capacity == 0 ? 0 : std::min(1.0, double(held) / double(capacity)));
    _probarTime->setText(std::to_string(held) + "/" + std::to_string(capacity));
}

void HospitalFeeBlock::showChosen(uint64_t value) {
    if (_tt1) _tt1->setValue(double(value));
}

// Hides or shows the bar and the chosen total together; _height stays as it was, so the block
// keeps its space.
void HospitalFeeBlock::showCapacityRow(bool visible) {
    if (_probarTime) _probarTime->setVisible(visible);
    if (_tt1) _tt1->setVisible(visible);
}

void HospitalFeeBlock::dispose() {
    // Drops the block's own references before the base class disposes; the null checks in the
    // setters then turn late calls into no-ops.
    _title.reset();
    _ttList = {};
    _tt1.reset();
    _probarTime.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
