#pragma once

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

class AllianceGiftReceiveVo;

// The alliance gifts changed; the reply carries the gift level and experience.
class IAllianceGift : public virtual IBaseInterFace {
public:
    virtual void update(const AllianceGiftReceiveVo* vo) = 0;
};

}  // namespace game
