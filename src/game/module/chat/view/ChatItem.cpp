#include "game/module/chat/view/ChatItem.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/unit/HeroUnit.h"
#include "game/data/CityData.h"
#include "game/data/vo/chat/ChatVo.h"
#include "game/module/hero/logic/HeroLogic.h"
#include "runtime/assetpack/PackButton.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double PORTRAIT_GAP = 5;
constexpr double SIDE = 10;
constexpr double TEXT_INSET = 45;      // into the bubble, on other players' lines
constexpr double MIRRORED_INSET = 25;  // on the player's own lines
// Light reds in place of the record's own age and VIP colours, which are too dark to read on the dark bubble.
constexpr uint32_t AGE_COLOUR = 0xff9a9a;
constexpr const char* LINE_VIP_COLOUR = "#ff7a7a";
constexpr double TEXT_TOP = 10;
// The largest text a line's markup may ask for: half again the line's own 20.
constexpr double MAX_LINE_FONT_SIZE = 30;
constexpr double TEXT_NARROWER = 70;
constexpr double GROW_AT = 20;  // the text's height plus this beyond the least height grows the bubble
constexpr double GROWN_EXTRA = 25;

bool isOwn(const ChatVo& vo) {
    return CityData::cityDataFull && vo.nId == CityData::cityDataFull->cityId;
}

std::string portraitUrl(const ChatVo& vo) {
    if (vo.lookFace == 0) return ChatItem::SYSTEM_PORTRAIT;
    return HeroLogic::getHeroUrl(vo.lookFace, vo.isOtherServer() ? "x" : "");
}

}  // namespace

ChatItem::ChatItem(double width) : _width(width) {}

ChatItem::~ChatItem() = default;

void ChatItem::initUI() {
    engine::JOpenListItem::initUI();
    // The button's skin: the button is hit where its skin is, so the portrait takes touches.
    _portrait = engine::JUnit::create<HeroUnit>();
    _portrait->setUrl("hero/0.img");
    _portraitButton = std::make_shared<engine::JButton>(_portrait);
    _portraitButton->setScaleX(PORTRAIT_SCALE);
    _portraitButton->setScaleY(PORTRAIT_SCALE);
    _portraitButton->setName(PORTRAIT_NAME);
    _minHeight = std::max(1.0, _portrait->height() * PORTRAIT_SCALE);
    _bubble = engine::SkinAssets::s9(BUBBLE, bubbleWidth(), _minHeight);
    _bubble2 = engine::SkinAssets::s9(OTHER_SERVER_BUBBLE, bubbleWidth(), _minHeight);
    for (const auto& bubble : {_bubble, _bubble2})
        if (bubble) {
            bubble->setTouchable(false);
            _title->addChild(bubble);
        }
    _title->addChild(_portraitButton);
    const double textWidth = std::max(1.0, bubbleWidth() - TEXT_NARROWER);
    _time = engine::JTextField::line(textWidth, 26, 16, AGE_COLOUR);
    _time->setHAlign(rt::HAlign::Right);
    _time->setTouchable(false);
    _title->addChild(_time);
    _text = engine::JTextField::line(textWidth, 30, 20);
    _text->setHAlign(rt::HAlign::Left);
    _text->setVAlign(rt::VAlign::Top);
    _text->setAutoSize(rt::AutoSize::Vertical);
    _text->setTouchable(false);
    // A system notice's markup may not grow its text over the panel.
    _text->setMarkupMaxSize(MAX_LINE_FONT_SIZE);
    _title->addChild(_text);
    _tap = _portraitButton->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { onPortrait(); });
    layout(false, false, _minHeight);
}

double ChatItem::bubbleWidth() const {
    const double portraitWidth = _portrait ? _portrait->width() * PORTRAIT_SCALE : 0;
    return std::max(1.0, _width - portraitWidth - PORTRAIT_GAP - SIDE);
}

void ChatItem::layout(bool mirrored, bool otherServer, double bubbleHeight) {
    _mirrored = mirrored;
    _otherServer = otherServer;
    const double width = bubbleWidth();
    const double bubbleX = mirrored ? 0 : _portrait->width() * PORTRAIT_SCALE + PORTRAIT_GAP;
    _portraitButton->setX(mirrored ? width + PORTRAIT_GAP : 0);
    if (_bubble2) _bubble2->setVisible(otherServer);
    if (_bubble) _bubble->setVisible(!otherServer || !_bubble2);
    if (auto shown = bubble()) {
        shown->setHeight(bubbleHeight);
        // Flipped around its own middle, so that it keeps its place.
        shown->setScaleX(mirrored ? -1 : 1);
        shown->setX(mirrored ? bubbleX + width : bubbleX);
    }
    const double textX = bubbleX + (mirrored ? MIRRORED_INSET : TEXT_INSET);
    for (const auto& field : {_text, _time}) {
        field->setX(textX);
        field->setY(TEXT_TOP);
    }
    reBoundViewRect();
}

std::shared_ptr<ChatVo> ChatItem::line() const {
    const auto* vo = std::any_cast<std::shared_ptr<ChatVo>>(&data());
    return vo ? *vo : nullptr;
}

void ChatItem::setData(const std::any& value) {
    const auto* given = std::any_cast<std::shared_ptr<ChatVo>>(&value);
    if (!given || !*given) return;
    engine::JOpenListItem::setData(value);
    const ChatVo& vo = **given;
    _text->setHtmlText(vo.getWord(LINE_VIP_COLOUR));
    _time->setText(vo.age());
    const double textHeight = _text->height();
    const double height = textHeight + GROW_AT > _minHeight ? textHeight + GROWN_EXTRA : _minHeight;
    _portrait->setUrl(portraitUrl(vo));
    _portraitButton->setName(std::string(PORTRAIT_NAME) + std::to_string(vo.nId));
    layout(isOwn(vo), vo.isOtherServer(), height);
}

void ChatItem::clear() {
    if (_text) {
        _text->setText("");
        _time->setText("");
        _portrait->setUrl("");
        _portraitButton->setName(PORTRAIT_NAME);
        layout(false, false, _minHeight);
    }
    engine::JOpenListItem::clear();
}

void ChatItem::onPortrait() {
    const auto vo = line();
    // The system's lines have no one behind them to look up.
    if (vo && !vo->isSystem() && _onTap) _onTap(vo);
}

void ChatItem::dispose() {
    _tap.reset();
    _onTap = nullptr;
    engine::JOpenListItem::dispose();
}

}  // namespace game
