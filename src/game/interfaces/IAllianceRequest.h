#pragma once

#include <any>
#include <cstdint>

#include "game/interfaceCore/IBaseInterFace.h"

namespace game {

// The alliance's request page: 1 a player search was answered (the record
// is the search reply), 2 the applications and 3 the sent invitations
// changed (the record is their reply).
class IAllianceRequest : public virtual IBaseInterFace {
public:
    static constexpr int32_t PLAYER_SEARCH = 1;
    static constexpr int32_t APPLICATIONS = 2;
    static constexpr int32_t INVITATIONS = 3;

    virtual void update(int32_t type, const std::any& record) = 0;
};

}  // namespace game
