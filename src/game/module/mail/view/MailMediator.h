#pragma once

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The mail box. For now its titled frame.
class MailMediator : public TitledFrameMediator {
public:
    MailMediator() : TitledFrameMediator(TypeTexts::word("mail.mail6")) {}
};

}  // namespace game
