/*
 * Builds the header over the damaged traps: a title, a band with five resource fees, and under it
 * a capacity bar beside the chosen total. The constructor lays everything out once from the width
 * and keeps the parts that change; showFees, changeTTlist and setCapacity later rewrite only their
 * texts and the bar's value. After dispose those parts are empty, so the three methods check their
 * pointers first.
 */
#include "game/module/walls/view/WallHospitalItemPage.h"

#include <algorithm>
#include <cmath>

#include "engine/display/JProgressBar.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/others/TitleIconText.h"
#include "game/customUI/others/TitleRed.h"
#include "game/customUI/progress/ProgressTime.h"
#include "game/data/type/TypeTexts.h"
#include "game/utils/NumbUtils.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double SIDE = 20;
constexpr double BAND_Y = 38;
constexpr double BAND_HEIGHT = 40;
constexpr double BAR_GAP = 8;
constexpr double BAR_HEIGHT = 24;
// The order is shared with showFees, where fees[r] is written beside the r-th icon; a reorder here
// must be matched in the array passed there.
const char* const FEE_ICONS[] = {"img_stone_s", "img_wood_s", "img_ore_s", "img_food_s", "img_coin_s"};

}  // namespace

WallHospitalItemPage::WallHospitalItemPage(double width, double) {
    _title = std::make_shared<TitleRed>(TypeTexts::word("fee"), width - 2 * SIDE, (width - 2 * SIDE) / 2);
    _title->setX(SIDE);
    addChild(_title);
    const double bandWidth = width - 2 * SIDE;
    auto band = engine::SkinAssets::s9("s9_bgNongchangshuju", bandWidth, BAND_HEIGHT);
    band->setX(SIDE);
    band->setY(BAND_Y);
    addChild(band);
    // Five equal cells: a width of 540 gives a band of 500 and cells of 100, so the icons start at
    // x 28, 128, 228, 328 and 428.
    const double cell = bandWidth / 5;
    for (size_t r = 0; r < _ttList.size(); ++r) {
        auto icon = engine::SkinAssets::image(FEE_ICONS[r]);
        icon->setX(SIDE + cell * r + 8);
        icon->setY(BAND_Y + (BAND_HEIGHT - icon->height()) / 2);
        addChild(icon);
        // On a narrow band the icon can use up its cell; the floor of 1 keeps the text width
        // positive.
        auto text = std::make_shared<engine::JTextField>(std::max(1.0, cell - icon->width() - 12),
                                                         BAND_HEIGHT, "0", 0xFFFFFF);
        text->setFontSize(20);
        text->setHAlign(rt::HAlign::Left);
        text->setX(icon->x() + icon->width() + 4);
        text->setY(BAND_Y);
        addChild(text);
        _ttList[r] = text;
    }
    _barY = BAND_Y + BAND_HEIGHT + BAR_GAP;
    const double barWidth = std::floor(bandWidth * 0.62);
    _probarTime = std::make_shared<engine::JProgressBar>(
        barWidth, BAR_HEIGHT, engine::SkinAssets::s9(ProgressTime::FILL_SKIN),
        engine::SkinAssets::s9(ProgressTime::BACKGROUND_SKIN), "");
    _probarTime->setX(SIDE);
    _probarTime->setY(_barY);
    if (const auto& label = _probarTime->textField()) label->setColor(0xFFFFFF);
    // The bar works on a fraction from 0 to 1, which setCapacity computes.
    _probarTime->setMaximum(1);
    _probarTime->setText("0/0");
    addChild(_probarTime);
    _tt1 = std::make_shared<TitleIconText>(width - 3 * SIDE - barWidth, 0);
    _tt1->setUrl("pic/cure.img");
    if (const auto& value = _tt1->valueText()) value->setColor(0xFFFFFF);
    _tt1->setX(2 * SIDE + barWidth);
    _tt1->setY(_barY - 4);
    _tt1->setValue(0);
    addChild(_tt1);
    _height = _barY + BAR_HEIGHT + 4;
}

void WallHospitalItemPage::changeTTlist() {
    for (const auto& text : _ttList)
        if (text) text->setText("0");
}

void WallHospitalItemPage::showFees(const std::array<uint64_t, 5>& fees) {
    // The formatter is given 32 bits, so a larger fee is capped first; without the cap 4294967296
    // would wrap to 0.
    for (size_t r = 0; r < _ttList.size(); ++r)
        if (_ttList[r])
            _ttList[r]->setText(NumbUtils::numbToString(uint32_t(std::min<uint64_t>(fees[r], UINT32_MAX))));
}

void WallHospitalItemPage::setCapacity(uint64_t held, uint32_t capacity) {
    if (!_probarTime) return;
    // A capacity of 0 shows an empty bar instead of dividing by zero. Over capacity the bar stops
    // at full while the text keeps the real figures: 150 held of 100 reads "150/100".
    _probarTime->setValue(capacity == 0 ? 0 : std::min(1.0, double(held) / double(capacity)));
    _probarTime->setText(std::to_string(held) + "/" + std::to_string(capacity));
}

void WallHospitalItemPage::dispose() {
    _title.reset();
    _ttList = {};
    _tt1.reset();
    _probarTime.reset();
    engine::BaseSprite::dispose();
}

}  // namespace game
