/*
 * Keeps a row or column of picture glyphs in step with a text. The setters record a change in
 * `mFlag` and call the layout, which drops the old glyphs, builds new ones character by character
 * and flattens the result. Disposal empties `mImages`, and that empty state is what stops later
 * layouts.
 */
#include "game/customUI/numbClip/NumbClip.h"

#include "game/customUI/numbClip/NumbDirection.h"
#include "game/customUI/numbClip/NumbImage.h"
#include "game/customUI/numbClip/NumbTools.h"
#include "runtime/text/Utf8.h"

namespace game {

void NumbClip::setNumb(const std::string& value) {
    if (value == mNumbStr) return;
    mNumbStr = value;
    mFlag = true;
    layout();
}

void NumbClip::setDirection(const std::string& value) {
    if (value == mDirection) return;
    mDirection = value;
    mFlag = true;
    layout();
}

const std::vector<std::shared_ptr<rt::Image>>& NumbClip::images() const {
    // A static empty list lets the method return a valid reference after disposal.
    static const std::vector<std::shared_ptr<rt::Image>> none;
    return mImages ? *mImages : none;
}

std::shared_ptr<rt::Image> NumbClip::glyphOf(const std::string& character) const {
    if (_moneyBo) return NumbTools::getImageMoneyByNum(character);
    if (_type == 0) return NumbTools::getImageByNumb(character);
    return NumbTools::getImageByNumb2(character);
}

void NumbClip::layout() {
    if (!mFlag || !mImages) return;
    mFlag = false;
    for (const auto& image : *mImages) {
        image->removeFromParent();
        image->dispose();
    }
    mImages->clear();
    unflatten();

    const bool horizontal = mDirection == NumbDirection::HORIZONTAL;
    for (size_t at = 0, length = 0; at < mNumbStr.size(); at += length) {
        // `length` receives the character's size in bytes and drives the loop, so a multi-byte
        // character is looked up whole and skipped whole.
        rt::utf8::decode(mNumbStr, at, length);
        auto glyph = glyphOf(mNumbStr.substr(at, length));
        if (!glyph) continue;
        // The glyph must be added before it is placed, because the measured size has to include
        // it. Three glyphs 20 wide land at x 20, 40 and 60.
        addChild(glyph);
        // With the new glyph at the origin this is the larger of the far edge
        // of the glyphs before it and its own size.
        if (horizontal)
            glyph->setX(width());
        else
            glyph->setY(height());
        mImages->push_back(glyph);
    }
    flatten();
}

void NumbClip::dispose() {
    if (mImages) {
        for (const auto& image : *mImages) {
            image->removeFromParent();
            image->dispose();
        }
        mImages.reset();
    }
    rt::Sprite::dispose();
}

}  // namespace game
