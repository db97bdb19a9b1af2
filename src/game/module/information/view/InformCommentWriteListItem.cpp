/*
 * Shows one line of the comment dialog as a portrait with a speech bubble. setData looks the id up
 * in the dialog store, fills in the text, measures it and passes the resulting height and side to
 * layout, which places every part. clear returns the row to its plain, unmirrored shape.
 */
#include "game/module/information/view/InformCommentWriteListItem.h"

#include <algorithm>
#include <string>

#include "engine/display/JIcon.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "game/common/CommentRules.h"
#include "game/data/datas/InformCommentData.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/text/TextMarkup.h"

namespace game {

namespace {

constexpr double PORTRAIT_GAP = 5;
constexpr double TEXT_TOP = 30;
constexpr double TEXT_INSET = 45;      // into the bubble, on the other player's lines
constexpr double MIRRORED_INSET = 25;  // on the viewer's own lines
constexpr double BUBBLE_EXTRA = 65;
constexpr double AGE_HEIGHT = 24;
constexpr double SIDE = 10;

}  // namespace

InformCommentWriteListItem::InformCommentWriteListItem(double width) : _width(width) {}

InformCommentWriteListItem::~InformCommentWriteListItem() = default;

void InformCommentWriteListItem::initUI() {
    engine::JOpenListItem::initUI();
    _portrait = engine::JUnit::create<engine::JIcon>(engine::SkinAssets::image("img_IconBg"));
    _portrait->setTouchable(false);
    _title->addChild(_portrait);
    // The portrait's height is the smallest bubble height; the floor of 1 covers a portrait
    // without a size.
    _baseHeight = std::max(1.0, _portrait->height());
    const double bubbleWidth = _width - _portrait->width() - PORTRAIT_GAP - SIDE;
    _bubble = engine::SkinAssets::s9("s9_liaotianBg", bubbleWidth, _baseHeight);
    if (_bubble) {
        _bubble->setTouchable(false);
        _title->addChild(_bubble);
    }
    // Both insets are taken off, so the text is equally wide on either side. With a row of 600 and
    // a portrait of 90, the bubble is 495 and the text 425.
    const double textWidth = bubbleWidth - TEXT_INSET - MIRRORED_INSET;
    _age = std::make_shared<engine::JTextField>(textWidth, AGE_HEIGHT, "", 0xFFFFFF, 16);
    _age->setHAlign(rt::HAlign::Right);
    _age->setTouchable(false);
    _title->addChild(_age);
    _text = std::make_shared<engine::JTextField>(textWidth, 30, "", 0xFFFFFF, 20);
    _text->setHAlign(rt::HAlign::Left);
    _text->setVAlign(rt::VAlign::Top);
    // The field grows with its text, which lets setData read the needed height back from it.
    _text->setAutoSize(rt::AutoSize::Vertical);
    _text->setTouchable(false);
    _title->addChild(_text);
    layout(false, _baseHeight);
}

// With the same 600 and 90, a plain line has its portrait at 0 and its bubble at 95; a mirrored
// one has its bubble at 0 and its portrait at 500.
void InformCommentWriteListItem::layout(bool mirrored, double bubbleHeight) {
    _mirrored = mirrored;
    const double portraitWidth = _portrait->width();
    const double bubbleWidth = _width - portraitWidth - PORTRAIT_GAP - SIDE;
    const double bubbleX = mirrored ? 0 : portraitWidth + PORTRAIT_GAP;
    _portrait->setX(mirrored ? bubbleWidth + PORTRAIT_GAP : 0);
    if (_bubble) {
        _bubble->setHeight(bubbleHeight);
        // Flipped around its own middle, so it keeps its place.
        _bubble->setScaleX(mirrored ? -1 : 1);
        _bubble->setX(mirrored ? bubbleX + bubbleWidth : bubbleX);
    }
    const double textX = bubbleX + (mirrored ? MIRRORED_INSET : TEXT_INSET);
    _text->setX(textX);
    _text->setY(TEXT_TOP);
    _age->setX(textX);
    _age->setY(4);
    // Comes last, so that the row's bounds follow the new positions and bubble height.
    reBoundViewRect();
}

void InformCommentWriteListItem::setData(const std::any& value) {
    const auto* id = std::any_cast<std::string>(&value);
    // Reads the dialog's records, not the board's; an id known only to the board clears the line.
    const auto vo = id ? InformCommentData::getInstance().getDialogVo(*id) : nullptr;
    if (!vo || !_text) {
        clear();
        return;
    }
    engine::JOpenListItem::setData(value);
    _portrait->setUrl(CommentRules::portraitUrl(vo->sCommentorLookface));
    _text->setHtmlText(rt::TextMarkup::escape(vo->szComment));
    _age->setText(CommentRules::age(vo->nTime));
    // Must be read after the text is set, since the height depends on it.
    const double textHeight = _text->height();
    // With a base of 90, text 24 high needs 84 and keeps 90, while text 40 high needs 100 and
    // makes the bubble 105.
    const double height = textHeight + 2 * TEXT_TOP > _baseHeight ? textHeight + BUBBLE_EXTRA : _baseHeight;
    layout(CommentRules::isViewer(vo->i64CommentorID), height);
}

void InformCommentWriteListItem::clear() {
    if (_text) {
        _portrait->setUrl("");
        _text->setText("");
        _age->setText("");
        // Drops the mirroring and the grown height of the former comment.
        layout(false, _baseHeight);
    }
    engine::JOpenListItem::clear();
}

}  // namespace game
