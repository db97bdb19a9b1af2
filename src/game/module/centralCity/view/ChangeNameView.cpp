/*
 * Translates the caller's parameters into those of UseItenPrompt and lets that class show the
 * dialog; data that holds no RenderParams shows nothing.
 */
#include "game/module/centralCity/view/ChangeNameView.h"

#include "engine/display/RenderParams.h"
#include "game/data/type/TypeTexts.h"

namespace game {

void ChangeNameView::showRender(const std::any& data) {
    const engine::RenderParams* given = engine::RenderParams::from(data);
    if (!given) return;
    std::function<void()> closeFunc;
    // A missing callback leaves closeFunc empty, which the wrapper below checks before calling.
    // The wrapper holds its own copy, so it does not depend on the caller's parameters staying
    // alive.
    if (const auto* func = given->as<std::function<void()>>("closeFunc")) closeFunc = *func;
    engine::RenderParams params{
        {"type", given->number("itemType", PlayerChangeNameCardType)},
        {"BuyType", double(GOLD_SHOP)},
        {"title", given->text("title")},
        {"renderHeight", given->number("renderHeight", 330)},
        {"buyOnly", true},
        {"noGoodsName", TypeTexts::word("ChangeNameView.itemName")},
        {"closeFunc", CloseFunc([closeFunc](const std::any&) {
             if (closeFunc) closeFunc();
         })},
    };
    UseItenPrompt::showRender(params);
}

}  // namespace game
