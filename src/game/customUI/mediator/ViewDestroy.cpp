/*
 * Builds two equal halves side by side, each a column of title, picture, line and description,
 * with a turned line between them. `makeHalf` fixes the horizontal places of the texts, while
 * `layoutHalf` works out the vertical ones from the current heights. That layout runs once before
 * the picture is requested and again from the picture's completion callback. `dispose` cuts those
 * callbacks before it drops the halves.
 */
#include "game/customUI/mediator/ViewDestroy.h"

#include <algorithm>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "game/customUI/others/Jline.h"
#include "game/data/type/TypeTexts.h"

namespace game {
namespace {

constexpr double TITLE_HEIGHT = 40;
constexpr double LINE_HEIGHT = 28;
constexpr double TEXT_HEIGHT = 24;
constexpr double TITLE_SIZE = 26;
constexpr double TEXT_SIZE = 20;
// Dark inks: the choice stands on the parchment of the standard dialog.
constexpr uint32_t TITLE_COLOUR = 0x8B1A1A;
constexpr uint32_t LINE_COLOUR = 0x49200C;
constexpr uint32_t DES_COLOUR = 0x805946;

}  // namespace

ViewDestroy::ViewDestroy(double width, double height, uint32_t count) : _width(width), _height(height) {
    const double half = width / 2;
    makeHalf(_halves[0], 0, "tempWord14", "pic/destroy.img",
             TypeTexts::word("tempWord16") + std::to_string(count), "tempWord15");
    makeHalf(_halves[1], half, "tempWord17", "pic/remove.img", TypeTexts::word("tempWord19"), "tempWord18");
    _divider = std::make_shared<Jline>(height);
    // Its thickness, read before the quarter turn: the turned line's height is its length.
    const double thickness = _divider->height();
    _divider->setRotation(1.5707963267948966);
    // The quarter turn leaves the line's body to the left of its x, so half the thickness is
    // added: with half = 200 and thickness 4, x is 202 and the line covers 198 to 202.
    _divider->setX(half + thickness / 2);
    addChild(_divider);
}

void ViewDestroy::makeHalf(Half& half, double x, const char* title, const char* picture,
                           const std::string& line, const char* des) {
    const double width = _width / 2;
    half.title =
        std::make_shared<engine::JTextField>(width, TITLE_HEIGHT, TypeTexts::word(title), TITLE_COLOUR, true);
    half.title->setFontSize(TITLE_SIZE);
    half.title->setX(x);
    addChild(half.title);

    half.picture = engine::JUnit::create<engine::JIcon>();
    half.picture->setTouchable(false);
    addChild(half.picture);

    half.line = std::make_shared<engine::JTextField>(width * 2 / 3, LINE_HEIGHT, line, LINE_COLOUR);
    half.line->setFontSize(TEXT_SIZE);
    half.line->setX(x + width / 6);
    addChild(half.line);

    half.des =
        std::make_shared<engine::JTextField>(width * 2 / 3, TEXT_HEIGHT, TypeTexts::word(des), DES_COLOUR);
    half.des->setFontSize(TEXT_SIZE);
    half.des->setAutoSize(rt::AutoSize::Vertical);
    half.des->setX(x + width / 6);
    addChild(half.des);

    layoutHalf(half);
    Half* kept = &half;
    // Set before the url, so that a picture completing during `setUrl` is laid out too. The kept
    // pointer stays good because the halves are members of this view.
    half.picture->setCompleteFun([this, kept] { layoutHalf(*kept); });
    if (engine::Pools::resource) half.picture->setUrl(picture);
}

void ViewDestroy::layoutHalf(Half& half) {
    if (!half.title) return;
    const double x = half.title->x(), width = _width / 2;
    const double pictureHeight = half.picture->height();
    // With height 300, title 40, picture 100 and description 24 the gap is 34: title at 17,
    // picture at 91, line at 191, description at 253. Content that is too tall gives a gap of 0,
    // never a negative one.
    const double gap =
        std::max(0.0, (_height - half.title->height() - pictureHeight - half.des->height()) / 4);
    half.title->setY(gap / 2);
    half.picture->setX(x + (width - half.picture->width()) / 2);
    half.picture->setY(half.title->y() + half.title->height() + gap);
    half.line->setY(half.picture->y() + pictureHeight);
    half.des->setY(half.line->y() + half.line->height() + gap);
}

void ViewDestroy::dispose() {
    for (Half& half : _halves) {
        // The callback holds a plain `this`, so it must not outlast the view in a picture someone
        // else still holds.
        if (half.picture) half.picture->setCompleteFun({});
        half = Half{};
    }
    engine::BaseSprite::dispose();
}

}  // namespace game
