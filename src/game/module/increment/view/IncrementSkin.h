#pragma once

#include <memory>

#include "game/customUI/Skin/PanelBaseSkin.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IIncrement.h"

namespace engine {
class JList;
class JTextField;
}  // namespace engine

namespace game {

// The buffs window's view: a line of tips, the running buffs of the
// featured item types, then every kind of buff with the time its running
// buff has left. Both lists are read again on every change of the buffs.
class IncrementSkin : public PanelBaseSkin, public IIncrement {
public:
    // The row of `systemComm` that names the featured item types, joined by "_".
    static constexpr int64_t FEATURED_ROW = 16;

    IncrementSkin();

    void update() override;

    const std::shared_ptr<engine::JTextField>& tips() const { return _tips; }
    const std::shared_ptr<engine::JList>& topList() const { return _topList; }
    const std::shared_ptr<engine::JList>& kindList() const { return _kindList; }

    void dispose() override;

protected:
    void initialize() override;

private:
    std::shared_ptr<engine::JTextField> _tips;
    std::shared_ptr<engine::JList> _topList;
    std::shared_ptr<engine::JList> _kindList;
    double _listsTop = 0;
    InterFaceRegistration _registration;
};

}  // namespace game
