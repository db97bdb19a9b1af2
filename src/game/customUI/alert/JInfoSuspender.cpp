/*
 * Shows a title and a message on top of the standard dialog. `showHelp` passes text keys through
 * `JAlert`, and `showRender` lets the base build and measure the dialog, resolves the keys and
 * then fits the message field under the top line.
 */
#include "game/customUI/alert/JInfoSuspender.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JAlert.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "game/customUI/others/Jline.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/HelpInfomationType.h"
#include "runtime/app/Log.h"
#include "runtime/codec/XmlTree.h"

namespace game {

// An unknown page still opens, with empty title and message. An exception while opening is logged
// and goes no further.
void JInfoSuspender::showHelp(uint32_t page) {
    auto help = HelpInfomationType::getCfgVo(page);
    try {
        engine::JAlert::showRender<JInfoSuspender>(
            engine::RenderParams{{"title", help ? help->title : std::string()},
                                 {"message", help ? help->des : std::string()},
                                 {"renderWidth", 540},
                                 {"renderHeight", 780}});
    } catch (const std::exception& e) {
        rt::traceErrorf("help page {} not shown: {}", page, e.what());
    }
}
namespace {

// Gives an empty text while the names table is not there.
std::string namesText(const std::string& key) {
    const auto& names = engine::Pools::languageDataBaseName;
    return names ? names->get(key) : std::string();
}

}  // namespace

void JInfoSuspender::showRender(const std::any& data) {
    // Must come first: it creates the ribbon and the line and fits `_viewRect`, which are all read
    // below.
    AlertDefaultRender::showRender(data);
    const engine::RenderParams* params = engine::RenderParams::from(data);
    if (!params) return;
    // Presence alone decides, whatever value the entry has.
    bool direct = params->has("noDataBaseName");
    auto textOf = [&](const char* entry) {
        if (!params->has(entry)) return std::string();
        std::string value = params->text(entry);
        return direct ? value : namesText(value);
    };
    _titleText = textOf("title");
    _messageText = textOf("message");
    // Replaces the raw "title" entry, possibly a key, that the base has put on the ribbon.
    if (_title2) _title2->setText(_titleText);

    // For 540 by 780 the layout makes the height at least 810, so the view is 494 by 758. With the
    // line ending at 90 the field is 434 by 658, at 53 and 110. The lower bound of 0 covers
    // dialogs too small for the insets.
    double lineBottom = _lineTop ? _lineTop->y() + _lineTop->height() : 0;
    double width = std::max(0.0, double(_viewRect.width) - 60);
    double height = std::max(0.0, double(_viewRect.height) - lineBottom - 10);
    if (!_messageField) {
        _messageField = std::make_shared<engine::JTextField>(width, height, "  ");
        _messageField->setHAlign(rt::HAlign::Left);
        _messageField->setVAlign(rt::VAlign::Top);
        addChild(_messageField);
    }
    _messageField->setX(_viewRect.x + 30);
    _messageField->setY(lineBottom + 20);
    _messageField->setHtmlText(_messageText);
}

void JInfoSuspender::dispose() {
    if (isDisposed()) return;
    if (_messageField) _messageField->removeFromParent(true);
    _messageField.reset();
    AlertDefaultRender::dispose();
}

}  // namespace game
