#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/customUI/suspend/SuspendRender.h"
#include "game/data/VIPLogic.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {
class Sprite;
}

namespace engine {
class JScrollContainer;
class JTextField;
}  // namespace engine

namespace game {

class CloseButton;

// The pop-up of a VIP level just reached: the level, how many levels were
// gained and the level's privileges in groups split by lines. It stands on
// its own tall frame, not on the dialog background.
class VIPHintSuspender : public SuspendRender {
public:
    static constexpr double LINE_HEIGHT = 30;
    static constexpr double SEPARATOR_SPACE = 5;
    static constexpr double STAGE_MARGIN = 100;

    // A privilege line, or none for a separator.
    using Line = std::optional<VIPLogic::PrivilegeLine>;
    // The privilege lines of a level with the separators of its groups put in:
    // each after that many privilege lines, past the end at the end.
    static std::vector<Line> groupedLines(uint32_t level);
    // Opens the pop-up of a level reached, `gained` levels above the old one.
    static void open(uint32_t level, uint32_t gained);

    VIPHintSuspender();
    ~VIPHintSuspender() override;

    // Reads "index" (the level) and "dayNum" (levels gained).
    void showRender(const std::any& data) override;

    // The level shown and the levels gained, as given.
    uint32_t level() const { return _level; }
    uint32_t gained() const { return _gained; }
    const std::shared_ptr<engine::JTextField>& title() const { return _title; }
    const std::shared_ptr<engine::JTextField>& info() const { return _info; }
    const std::shared_ptr<rt::Sprite>& lines() const { return _lines; }
    const std::shared_ptr<CloseButton>& closeButton() const { return _close; }

    void dispose() override;

private:
    void drawFrame(double height);
    void drawLines(uint32_t level, double width);

    uint32_t _level = 0;
    uint32_t _gained = 0;
    std::shared_ptr<rt::Sprite> _frame;
    std::shared_ptr<engine::JTextField> _title;
    std::shared_ptr<engine::JTextField> _info;
    std::shared_ptr<rt::Sprite> _lines;
    std::shared_ptr<engine::JScrollContainer> _scroll;
    std::shared_ptr<CloseButton> _close;
    rt::ScopedListener _closeListener;
};

}  // namespace game
