#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/data/vo/GeneralsCatchedInfoVo.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"

namespace engine {
class JTextField;
}

namespace game {

class GeneralsInfoReceiveVo;
class ProgressTime;

// Who holds a captured general and where, and the countdown to the moment the
// captor may execute it (while the player's fortress stands at level 15 or
// more) or else to its release, refreshed every second until the release.
class GeneralArrestView : public rt::Sprite {
public:
    static constexpr uint32_t CAPTOR_COLOUR = 0xC81E1E, TEXT_COLOUR = 0x49200C;
    static constexpr uint32_t FORTRESS = 1, FORTRESS_LEVEL = 15;
    static constexpr double LINE_HEIGHT = 30, BAR_HEIGHT = 28;

    explicit GeneralArrestView(double width);
    ~GeneralArrestView() override;

    // A record without capture records changes nothing.
    void updateInfo(const GeneralsInfoReceiveVo& vo);
    // Chooses the countdown again and redraws it; at the release end it stops
    // and keeps its last look.
    void refresh();

    const std::shared_ptr<engine::JTextField>& captorText() const { return _captor; }
    const std::shared_ptr<engine::JTextField>& pointText() const { return _point; }
    const std::shared_ptr<engine::JTextField>& wordText() const { return _word; }
    const std::shared_ptr<ProgressTime>& bar() const { return _bar; }
    bool listening() const { return _listening; }

    void dispose() override;

private:
    double _width;
    std::optional<GeneralsCatchedInfoVo> _catched;
    std::shared_ptr<engine::JTextField> _captor, _point, _word;
    std::shared_ptr<ProgressTime> _bar;
    rt::ScopedListener _tick;
    bool _listening = false;
    bool _drawn = false;
};

}  // namespace game
