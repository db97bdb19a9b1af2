#pragma once

#include <memory>
#include <string>

#include "engine/display/ViewBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/forge/interfaces/IHeroEquipGem.h"

namespace engine {
class JList;
}

namespace game {

// The four gem slots of a piece, redrawn from the bag whenever the server
// reports the piece's gems changed.
class EquipGemstonePage : public engine::ViewBaseSkin, public IHeroEquipGem {
public:
    // Rows overlap by 2.
    static constexpr int ROW_GAP = -2;

    EquipGemstonePage(double width, double height, std::string pieceId);

    void updateHeroEquipGem() override;
    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

protected:
    void initilize() override;

private:
    std::string _pieceId;
    std::shared_ptr<engine::JList> _list;
    InterFaceRegistration _registration;
};

}  // namespace game
