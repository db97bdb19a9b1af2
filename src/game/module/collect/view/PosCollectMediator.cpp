/*
 * Builds the bookmark panel as a titled frame around its own skin and gives typed access to that
 * skin, null when the cast fails.
 */
#include "game/module/collect/view/PosCollectMediator.h"

#include "game/data/type/TypeTexts.h"
#include "game/module/collect/view/PosCollectSkin.h"

namespace game {

PosCollectMediator::PosCollectMediator()
    : TitledFrameMediator(TypeTexts::word(TITLE), engine::SkinBase::create<PosCollectSkin>()) {}

std::shared_ptr<PosCollectSkin> PosCollectMediator::skin() const {
    return std::dynamic_pointer_cast<PosCollectSkin>(_panel);
}

}  // namespace game
