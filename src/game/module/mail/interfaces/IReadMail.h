#pragma once

#include <any>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

struct MailReadWriteReceiveVo;

// The mail reader: an opened mail (`mail`, with no body), or a report's
// body (`mail` null): a MailCollectReceiveVo, MailMonsterReceiveVo,
// MailNullReceiveVo, MailDetectReceiveVo or MailHelpReceiveVo, or for a
// battle a MailFightSides. The reader shows a body only when its mail id is
// the mail on view.
class IReadMail : public virtual IBaseInterFace {
public:
    virtual void update(const MailReadWriteReceiveVo* mail, const std::any& body) = 0;
};

}  // namespace game
