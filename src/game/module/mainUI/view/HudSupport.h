#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/geom/Rectangle.h"

namespace rt {
class DisplayObject;
}

namespace engine {
class JTextField;
}

namespace game {

class PanelClass;

// What the HUD's pieces share: texts, bus events and placement.
class HudSupport {
public:
    // The interface text under a key path ("" before the language files).
    static std::string word(std::string_view key);
    // The names-table text of a configuration row's key.
    static std::string name(std::string_view key);
    static void dispatch(const std::string& type, std::any data = {});
    // Opens a full panel: first every other panel closes ("remove_all_panel"
    // keeping that class), then "add_panel" with it.
    static void openPanel(const PanelClass& panel);
    // Puts a badge at the top right corner of its button (both children of one HUD piece, which
    // stands at the stage's left edge), moved left as far as it takes to stay on the stage.
    static void placeBadge(rt::DisplayObject& badge, const rt::DisplayObject& button);
    // The object's bounds on its stage; none while it is off the stage.
    static std::optional<rt::Rectangle> stageBounds(const rt::DisplayObject& object);
    // A white text of that size, taking no touches.
    static std::shared_ptr<engine::JTextField> label(double width, double height, const std::string& text,
                                                     double size, uint32_t color = 0xFFFFFF);
    // "mm:ss" of the time left to `endSeconds` (hours and days are not shown).
    static std::string minutesSeconds(double endSeconds);
    // The server clock in milliseconds.
    static double nowMs();
};

}  // namespace game
