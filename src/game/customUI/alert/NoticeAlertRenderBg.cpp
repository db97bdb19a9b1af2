/*
 * Puts a text into a scrolling container as HTML, first removing its paragraph tags.
 */
#include "game/customUI/alert/NoticeAlertRenderBg.h"

#include <string_view>

#include "engine/display/JTextField.h"

namespace game {

std::string NoticeAlertRenderBg::withoutParagraphs(std::string text) {
    // Only these exact spellings match; a tag with attributes stays. The search resumes where the
    // tag was cut, so "a<p>b</p>" becomes "ab".
    for (std::string_view tag : {std::string_view("<p>"), std::string_view("</p>")})
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at))
            text.erase(at, tag.size());
    return text;
}

NoticeAlertRenderBg::NoticeAlertRenderBg(const std::string& text, double width, double height)
    : engine::JScrollContainer(width, height),
      _text(std::make_shared<engine::JTextField>(width - 120, 40, "", 0x49200C)) {
    _text->setAutoSize(rt::AutoSize::Both);
    _text->setHAlign(rt::HAlign::Left);
    _text->setKerning(false);
    _text->setX(60);
    _text->setHtmlText(withoutParagraphs(text));
    addChild(_text);
}

void NoticeAlertRenderBg::dispose() {
    _text.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
