#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/text/TextFormat.h"

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class ActivityRankVo;

// What the activity views' rows and blocks share: their texts, item icons,
// strips and the colours of the ranking rows.
class ActivityRowParts {
public:
    static constexpr uint32_t DARK_BROWN = 0x49200C;
    static constexpr uint32_t WHITE = 0xFFFFFF;
    static constexpr double ICON_SIZE = 50;
    // What a dialog adds around its content: the title ribbon, the gaps and the frame.
    static constexpr double DIALOG_CHROME = 100;
    // The side margin of a dialog's list, 40 narrower than the dialog.
    static constexpr double DIALOG_SIDE = 20;

    // An untouchable one-line text.
    static std::shared_ptr<engine::JTextField> text(double width, double height, double fontSize,
                                                    uint32_t color, rt::HAlign align = rt::HAlign::Left,
                                                    const std::string& value = "");
    // The item's icon, 50 x 50; a type without an item row shows none.
    static std::shared_ptr<engine::JIcon> itemIcon(int32_t itemType);
    // A red strip `height` high across `width`.
    static void redStrip(rt::DisplayObjectContainer& parent, double width, double height);
    // A yellow frame under a row, `width` x `height`.
    static void yellowFrame(rt::DisplayObjectContainer& parent, double width, double height);
    // A separator line across the bottom of a row.
    static void bottomLine(rt::DisplayObjectContainer& parent, double x, double width, double y);
    // An alliance line of a ranking: its place, its name and its score.
    static void allianceLine(rt::DisplayObjectContainer& parent, double width, double height,
                             std::shared_ptr<engine::JTextField> (&texts)[3]);
    static void fillAllianceLine(std::shared_ptr<engine::JTextField> (&texts)[3], const ActivityRankVo* line);
};

}  // namespace game
