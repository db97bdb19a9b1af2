/*
 * Declares the frame around the gift-code form, with typed access to the panel it holds.
 */
#pragma once

#include <memory>

#include "game/customUI/mediator/TitledFrameMediator.h"

namespace game {

class ChangeCodeSkin;

// The gift-code form.
class ChangeCodeMediator : public TitledFrameMediator {
public:
    ChangeCodeMediator();

    std::shared_ptr<ChangeCodeSkin> skin() const;
};

}  // namespace game
