#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/module/map/country/interfaces/ICountryMarchOperateRespond.h"
#include "game/net/core/UInt64.h"
#include "runtime/display/Sprite.h"

namespace engine {
class JList;
}

namespace game {

// The troops of one stationed reinforcement: army type and count, one row
// each, as the server's answer about that march's troops lists them. Given
// another march it shows nothing until that march's answer, so no
// reinforcement is shown with another's troops.
class EmbassyDeatailPage : public rt::Sprite, public ICountryMarchOperateRespond {
public:
    static constexpr double HEAD_HEIGHT = 44;
    static constexpr double ROW_HEIGHT = 50;

    EmbassyDeatailPage(double width, double height);

    // Empties the list, then asks for the troops of that march when the
    // embassy store holds it.
    void setAramyId(const std::string& marchId);
    void respondMarchOperate(const MapMarchOperateReceiveVo& reply) override;

    const std::shared_ptr<engine::JList>& list() const { return _list; }

    void dispose() override;

private:
    double _width;
    std::shared_ptr<engine::JList> _list;
    // The march whose troops were asked for and are not answered yet.
    std::optional<UInt64> _waitingFor;
    InterFaceRegistration _registration;
};

}  // namespace game
