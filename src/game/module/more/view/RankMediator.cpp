/*
 * Joins the translated rankings title and a new RankSkin into one frame; skin() yields null for a
 * panel of another type.
 */
#include "game/module/more/view/RankMediator.h"

#include "game/data/type/TypeTexts.h"
#include "game/module/more/view/rank/RankSkin.h"

namespace game {

RankMediator::RankMediator()
    : TitledFrameMediator(TypeTexts::word(TITLE), engine::SkinBase::create<RankSkin>()) {}

std::shared_ptr<RankSkin> RankMediator::skin() const {
    return std::dynamic_pointer_cast<RankSkin>(_panel);
}

}  // namespace game
