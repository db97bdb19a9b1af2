#pragma once

#include <cstdint>
#include <string>

#include "game/customUI/mediator/TitledFrameMediator.h"
#include "game/data/type/TypeTexts.h"

namespace game {

// The mail writer. For now its titled frame and its receiver, which the
// screens that write to a player set before opening it.
class WriteMailMediator : public TitledFrameMediator {
public:
    WriteMailMediator() : TitledFrameMediator(TypeTexts::word("mail.writeEmail")) {}

    // The receiver: a player's name and id.
    void setNameAndId(const std::string& name, uint32_t playerId) {
        _playerName = name;
        _resultId = playerId;
    }
    const std::string& playerName() const { return _playerName; }
    uint32_t resultId() const { return _resultId; }

private:
    std::string _playerName;
    uint32_t _resultId = 0;
};

}  // namespace game
