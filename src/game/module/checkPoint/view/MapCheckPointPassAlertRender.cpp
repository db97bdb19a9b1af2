/*
 * Congratulates the player on a finished chapter, showing its numbered disc and, if another
 * chapter follows, an arrow to the next disc. The constructor creates all parts with discs and
 * arrow hidden, and showRender then sets texts, pictures and numbers from the stage id. place()
 * does the layout and runs again whenever a disc picture reports COMPLETE, because positions
 * depend on the pictures' sizes.
 */
#include "game/module/checkPoint/view/MapCheckPointPassAlertRender.h"

#include "engine/display/JIcon.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/database/vo/CheckPointInfoCfgVo.h"
#include "game/customUI/numbClip/NumbClip.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/checkPoint/logic/CountryCheckPointLogic.h"
#include "game/module/general/view/GeneralLevUpInfoUint.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/geom/Rectangle.h"

namespace game {

namespace {

constexpr double SIDE = 35, LINE_BOTTOM = 125, BAND_X = 24;

}  // namespace

MapCheckPointPassAlertRender::MapCheckPointPassAlertRender() : AlertRender(RENDER_ID) {
    _renderWidth = WIDTH;
    _renderHeight = HEIGHT;
    _band = GeneralLevUpInfoUint::crown(*this, WIDTH, HEIGHT, BAND_X, LINE_BOTTOM,
                                        languageText("warResult.confirm"), _listeners);

    _arrow = engine::SkinAssets::image("img_checkPointPassArrow");
    if (_arrow) {
        _arrow->setVisible(false);
        addChild(_arrow);
    }
    for (auto* slot : {&_icon1, &_icon2}) {
        *slot = engine::JUnit::create<engine::JIcon>();
        (*slot)->setTouchable(false);
        (*slot)->setVisible(false);
        addChild(*slot);
        _listeners.emplace_back(
            (*slot)->addEventListener(engine::JIcon::COMPLETE, [this](rt::Event&) { place(); }));
    }
    // Added after both icons, so the numbers are drawn over the discs.
    for (auto* slot : {&_numb1, &_numb2}) {
        *slot = std::make_shared<NumbClip>();
        (*slot)->setTouchable(false);
        addChild(*slot);
    }
}

void MapCheckPointPassAlertRender::showRender(const std::any& data) {
    uint32_t stageId = 0;
    if (const auto* params = engine::RenderParams::from(data))
        stageId = uint32_t(params->number("checkPointId"));
    auto& rules = CountryCheckPointLogic::getInstance();
    auto chapter = rules.getCheckPointLargeInfo(stageId);
    if (!chapter) return;
    const std::string name = TypeTexts::dbName(chapter->name);
    // The wording for a chapter with a successor goes in first; the last chapter overwrites both
    // texts further down.
    _band->setDesTextValue(languageText("warResult.passCongratulations"));
    _band->setInfoTextValue(languageText("warResult.passCongratulationsDesHead") + "《" + name + "》" +
                            languageText("warResult.passCongratulationsDesTail"));
    auto stage = rules.getCheckPointInfoCfgVo(stageId);
    // Without the stage's row the texts stay up but no disc is shown, since the chapter number
    // comes from that row.
    if (!stage) return;
    const uint32_t c = stage->infotype;
    // Set before any setUrl, because place() reads it and a COMPLETE may call place(). For chapter
    // 3 it tells whether chapter 4 exists, and so whether the discs show 3 and 4 or 3 alone.
    _hasNext = rules.judgeNextLargeCheckPointBo(stage->type, c + 1);
    _icon1->setVisible(true);
    _icon1->setUrl("checkpoint/checkPointPass" + std::to_string(c) + ".img");
    _numb1->setNumb(std::to_string(c));
    if (_hasNext) {
        _icon2->setVisible(true);
        _icon2->setUrl("checkpoint/checkPointPass" + std::to_string(c + 1) + ".img");
        _numb2->setNumb(std::to_string(c + 1));
        if (_arrow) _arrow->setVisible(true);
    } else {
        _band->setDesTextValue(languageText("warResult.passCongratulationsTotal"));
        _band->setInfoTextValue(languageText("warResult.passCongratulationsDesTotalHead") + "《" + name +
                                "》" + languageText("warResult.passCongratulationsDesTotalTail"));
    }
    place();
}

void MapCheckPointPassAlertRender::place() {
    // The strip between the band's lower edge and the line near the bottom; discs and arrow are
    // centred in it vertically.
    const double top = _band->y() + GeneralLevUpInfoUint::HEIGHT, bottom = HEIGHT - LINE_BOTTOM;
    auto put = [&](engine::JIcon& icon, NumbClip& numb, double x) {
        // A picture without a size yet counts as 100 by 100, so the first layout is usable and the
        // COMPLETE pass corrects it.
        const double w = icon.width() > 0 ? icon.width() : 100, h = icon.height() > 0 ? icon.height() : 100;
        icon.setX(x);
        icon.setY(top + (bottom - top - h) / 2);
        // The chapter's number in the middle of its disc, by where its glyphs are drawn: a number clip
        // starts its first glyph one glyph's width from its origin.
        const rt::Rectangle drawn = numb.getBounds(&numb);
        // Subtracting drawn.x cancels the glyphs' offset. With a disc at 35, 100 wide, and glyphs
        // 20 wide starting at 20, the clip goes to 35 + 40 - 20 = 55; the glyphs then span 75 to
        // 95, around the disc's middle at 85.
        numb.setX(x + (w - drawn.width) / 2 - drawn.x);
        numb.setY(icon.y() + (h - drawn.height) / 2 - drawn.y);
    };
    const double w1 = _icon1->width() > 0 ? _icon1->width() : 100;
    if (_hasNext) {
        put(*_icon1, *_numb1, SIDE);
        const double w2 = _icon2->width() > 0 ? _icon2->width() : 100;
        // Placed from its own width, so its right edge keeps the same margin as the first disc's
        // left edge.
        put(*_icon2, *_numb2, WIDTH - SIDE - w2);
        if (_arrow) {
            _arrow->setX((WIDTH - _arrow->width()) / 2);
            _arrow->setY(top + (bottom - top - _arrow->height()) / 2);
        }
    } else {
        put(*_icon1, *_numb1, (WIDTH - w1) / 2);
        // The second number is the one part the constructor leaves visible; the second disc and
        // the arrow start hidden and are shown only when a next chapter exists.
        _numb2->setVisible(false);
    }
}

void MapCheckPointPassAlertRender::dispose() {
    if (isDisposed()) return;
    // The icon listeners capture a bare this and call place(), so they go before the base class
    // disposes the children.
    _listeners.clear();
    AlertRender::dispose();
}

}  // namespace game
