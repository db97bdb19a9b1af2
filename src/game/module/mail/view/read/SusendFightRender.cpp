/*
 * Builds a pop-over with a title over a scrolling block of both sides' troops, on a paper
 * background. showRender runs the base step, sizes its children from the render's width and
 * height, and then fills the block with the sides found in the parameters. The block scrolls
 * inside its container while the paper stays still behind it.
 */
#include "game/module/mail/view/read/SusendFightRender.h"

#include <algorithm>

#include "engine/display/JScrollContainer.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/mail/view/read/model/VersusMailModels.h"
#include "runtime/display/Scale9Image.h"

namespace game {

SusendFightRender::SusendFightRender() {
    _suspendId = RENDER_ID;
}

void SusendFightRender::showRender(const std::any& data) {
    SuspendRender::showRender(data);
    const auto* params = engine::RenderParams::from(data);
    const double width = renderWidth(), height = renderHeight();
    _title = std::make_shared<engine::JTextField>(width, 40, TypeTexts::word("mail.mail18"));
    _title->setFontSize(24);
    _title->setHAlign(rt::HAlign::Center);
    _title->setY(10);
    addChild(_title);
    // Leaves 20 on either side: a width of 600 gives 560 at x 20. Under a title 40 high, a height
    // of 500 gives 420, from y 50 to 470.
    const double inner = std::max(1.0, width - 40);
    const double scrollHeight = std::max(1.0, height - _title->height() - 40);
    auto paper = engine::SkinAssets::s9("s9_mailPaper", inner, scrollHeight);
    paper->setX(20);
    paper->setY(_title->y() + _title->height());
    paper->setTouchable(false);
    addChild(paper);
    _scroll = std::make_shared<engine::JScrollContainer>(inner, scrollHeight);
    _scroll->setX(20);
    _scroll->setY(_title->y() + _title->height());
    addChild(_scroll);
    _block = engine::ViewBaseSkin::create<FightVSTextMailModel3>(inner);
    _scroll->addChild(_block);
    // Lives just for the update call below, so the block may keep the shared sides but not this
    // address. Without parameters or sides the block is still updated, with empty data.
    MailBlockData given;
    if (params)
        if (const auto* sides = params->as<std::shared_ptr<const MailFightSides>>("sides"))
            given.sides = *sides;
    _block->update(&given);
}

void SusendFightRender::dispose() {
    _block.reset();
    _scroll.reset();
    _title.reset();
    SuspendRender::dispose();
}

}  // namespace game
