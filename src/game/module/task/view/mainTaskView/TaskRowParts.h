#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

namespace rt {
class Image;
}

namespace engine {
class JIcon;
class JTextField;
}  // namespace engine

namespace game {

class BuildUnit;
class taskVo;

// What the task rows and the detail page share: their texts, the arrow, the
// task picture and the award lines.
class TaskRowParts {
public:
    // Text colours on the rows' gold band and on the page's dark ground.
    static constexpr uint32_t ON_BAND = 0x49200C;
    static constexpr uint32_t ON_GROUND = 0xFFE27A;

    // A left-aligned text that takes no touches.
    static std::shared_ptr<engine::JTextField> text(double width, double height, double fontSize,
                                                    uint32_t color);
    static std::shared_ptr<engine::JIcon> icon(double size);
    // The open/close arrow, pivoted on its centre.
    static std::shared_ptr<rt::Image> arrow();
    static void turnArrow(rt::Image& arrow, bool open);
    // The decimal text of a task id given as text or as UInt64; "" for anything else.
    static std::string idText(const std::any& value);
    // The config id given as a number; 0 for anything else.
    static uint32_t configId(const std::any& value);
    // The award entries as "name:  num" lines joined by the separator.
    static std::string awardLines(uint32_t configId, const std::string& separator);
    // Whether the row's picture is a building: its catalog reads as a number (the empty text too).
    static bool isBuildingPicture(const taskVo& row);
    // The building type a building picture names (0 when it names none).
    static uint32_t buildingType(const taskVo& row);
    static std::string pictureUrl(const taskVo& row);
};

}  // namespace game
