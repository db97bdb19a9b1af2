/*
 * Joins the translated title and a new MoreSkin into one frame; skin() yields null if the panel is
 * another type.
 */
#include "game/module/more/view/MoreMediator.h"

#include "game/data/type/TypeTexts.h"
#include "game/module/more/view/MoreSkin.h"

namespace game {

MoreMediator::MoreMediator()
    : TitledFrameMediator(TypeTexts::word(TITLE), engine::SkinBase::create<MoreSkin>()) {}

std::shared_ptr<MoreSkin> MoreMediator::skin() const {
    return std::dynamic_pointer_cast<MoreSkin>(_panel);
}

}  // namespace game
