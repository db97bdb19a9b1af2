/*
 * Joins the titled frame to the list of help pages of the chosen kind.
 */
#include "game/module/more/view/explain/ExplainMediator.h"

#include "game/data/type/TypeTexts.h"
#include "game/module/more/view/explain/ExplainSkin.h"

namespace game {

// The skin takes the parameter, since _kind is set only after the base class is built.
ExplainMediator::ExplainMediator(uint32_t kind)
    : TitledFrameMediator(TypeTexts::word(TITLE), engine::SkinBase::create<ExplainSkin>(kind)), _kind(kind) {}

std::shared_ptr<ExplainSkin> ExplainMediator::skin() const {
    return std::dynamic_pointer_cast<ExplainSkin>(_panel);
}

}  // namespace game
