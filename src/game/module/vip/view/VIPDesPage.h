#pragma once

#include <memory>
#include <vector>

#include "engine/display/JScrollContainer.h"
#include "game/interfaceCore/InterFaceRegistration.h"
#include "game/interfaces/IVip.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

// The VIP window's lower page: the activation's time left (counting down
// while it runs), the level, the points, tomorrow's points and the login
// days, then the description of VIP.
class VIPDesPage : public engine::JScrollContainer, public IVip {
public:
    static constexpr double ROW_HEIGHT = 40;
    static constexpr uint32_t VALUE_COLOR = 0xFFFFFF;
    static constexpr uint32_t WARNING_COLOR = 0x9A1A10;

    VIPDesPage(double width, double height);
    ~VIPDesPage() override;

    void update() override;

    const std::vector<std::shared_ptr<engine::JTextField>>& labels() const { return _labels; }
    // Empty until the first refresh.
    const std::vector<std::shared_ptr<engine::JTextField>>& values() const { return _values; }
    const std::shared_ptr<engine::JTextField>& description() const { return _description; }
    bool counting() const { return _counting; }
    // To the foot of the description.
    double contentHeight() const;

    void dispose() override;

private:
    void onTick();

    double _width;
    std::vector<std::shared_ptr<engine::JTextField>> _labels;
    std::vector<std::shared_ptr<engine::JTextField>> _values;
    std::shared_ptr<engine::JTextField> _description;
    rt::ScopedListener _tick;
    bool _counting = false;
    InterFaceRegistration _registration;
};

}  // namespace game
