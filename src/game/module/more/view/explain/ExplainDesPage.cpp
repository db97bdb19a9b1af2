/*
 * Lays out a help text in a scrolling page, with its key word coloured. The strategy kind shows
 * the key word as a heading above the text; other kinds colour it inside the text and leave the
 * heading null.
 */
#include "game/module/more/view/explain/ExplainDesPage.h"

#include "engine/display/JTextField.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/more/logic/ExplainLogic.h"
#include "game/module/more/view/MoreRowParts.h"

namespace game {

namespace {

constexpr double BODY_SIZE = 22;

}  // namespace

ExplainDesPage::ExplainDesPage(double width, double height, uint32_t position, uint32_t kind)
    : JScrollContainer(width, height) {
    const auto row = ExplainLogic::getInstance().explainCfgVo(position, kind);
    // A missing row gives empty strings here, so the page is still built, only without text.
    const std::string body = row ? ExplainLogic::getContent(*row) : "";
    const std::string keyWord = row ? TypeTexts::dbName(row->gameexplainchange) : "";
    const std::string colour = row ? row->color : "";
    double bodyY = TOP;
    if (kind == ExplainLogic::STRATEGY) {
        _heading =
            std::make_shared<engine::JTextField>(width, HEADING_SIZE + 12, "", MoreRowParts::LIGHT, true);
        _heading->setFontSize(HEADING_SIZE);
        _heading->setHtmlText(ExplainLogic::colourTag(keyWord, colour));
        _heading->setTouchable(false);
        _heading->setY(TOP);
        addChild(_heading);
        // The body starts below the heading with a further TOP between them; without a heading it
        // starts at TOP itself.
        bodyY = _heading->y() + _heading->height() + TOP;
    }
    _body = std::make_shared<engine::JTextField>(width, BODY_SIZE + 10, "", MoreRowParts::LIGHT);
    _body->setFontSize(BODY_SIZE);
    _body->setWordWrap(true);
    _body->setHAlign(rt::HAlign::Left);
    _body->setVAlign(rt::VAlign::Top);
    // The height given at creation, 22 + 10 = 32, is only a start: the field grows downwards with
    // its wrapped text.
    _body->setAutoSize(rt::AutoSize::Vertical);
    // A strategy body goes in unchanged, as its key word is already in the heading.
    _body->setHtmlText(kind == ExplainLogic::STRATEGY ? body
                                                      : ExplainLogic::colourKeyWord(body, keyWord, colour));
    _body->setTouchable(false);
    _body->setY(bodyY);
    addChild(_body);
}

void ExplainDesPage::dispose() {
    _heading.reset();
    _body.reset();
    engine::JScrollContainer::dispose();
}

}  // namespace game
