/*
 * Wraps a new ChangeCodeSkin in a frame without a title of its own, since the skin sets the title
 * while initializing.
 */
#include "game/module/more/view/changeCode/ChangeCodeMediator.h"

#include "game/module/more/view/changeCode/ChangeCodeSkin.h"

namespace game {

ChangeCodeMediator::ChangeCodeMediator()
    : TitledFrameMediator(std::nullopt, engine::SkinBase::create<ChangeCodeSkin>()) {}

std::shared_ptr<ChangeCodeSkin> ChangeCodeMediator::skin() const {
    return std::dynamic_pointer_cast<ChangeCodeSkin>(_panel);
}

}  // namespace game
