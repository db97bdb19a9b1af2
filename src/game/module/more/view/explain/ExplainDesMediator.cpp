/*
 * Opens a help page in a frame titled after it. The position and kind are used twice, to look up
 * the name for the title and to build the skin.
 */
#include "game/module/more/view/explain/ExplainDesMediator.h"

#include "game/data/type/TypeTexts.h"
#include "game/module/more/logic/ExplainLogic.h"
#include "game/module/more/view/explain/ExplainDesSkin.h"

namespace game {

namespace {

// The page's name directly followed by the word for "explanation".
std::string titleOf(uint32_t position, uint32_t kind) {
    // If no row matches, the title is the word for "explanation" alone.
    const auto row = ExplainLogic::getInstance().explainCfgVo(position, kind);
    return (row ? TypeTexts::dbName(row->name) : "") + TypeTexts::word("more.illustration");
}

}  // namespace

ExplainDesMediator::ExplainDesMediator(uint32_t position, uint32_t kind)
    : TitledFrameMediator(titleOf(position, kind), engine::SkinBase::create<ExplainDesSkin>(position, kind)) {
}

std::shared_ptr<ExplainDesSkin> ExplainDesMediator::skin() const {
    return std::dynamic_pointer_cast<ExplainDesSkin>(_panel);
}

}  // namespace game
