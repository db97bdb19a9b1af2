/*
 * Builds the pieces of list rows, adding each to the parent at once and returning those the caller
 * still has to fill. The order of the calls sets the layers, as later children lie over earlier
 * ones. `addMenuRowHead` combines `addPicture` and `addLine` with a stripe and an arrow.
 */
#include "game/customUI/others/RowParts.h"

#include <algorithm>

#include "engine/display/JIcon.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game::RowParts {

rt::DisplayObjectPtr addGround(rt::DisplayObjectContainer& parent, const std::string& skin, double width,
                               double height) {
    rt::DisplayObjectPtr ground = engine::SkinAssets::s9(skin, width, height);
    if (!ground) return nullptr;
    ground->setTouchable(false);
    parent.addChild(ground);
    return ground;
}

std::shared_ptr<engine::JIcon> addIconCell(rt::DisplayObjectContainer& parent, double x, double y,
                                           double size) {
    // A missing picture leaves out the square, and the icon is still made and returned.
    if (auto ground = engine::SkinAssets::image("img_IconBg")) {
        ground->setWidth(size);
        ground->setHeight(size);
        ground->setX(x);
        ground->setY(y);
        ground->setTouchable(false);
        parent.addChild(ground);
    }
    // Only the square is stretched to `size`; the icon gets a position but no size here.
    auto icon = engine::JUnit::create<engine::JIcon>();
    icon->setTouchable(false);
    icon->setX(x);
    icon->setY(y);
    parent.addChild(icon);
    return icon;
}

std::shared_ptr<engine::JImage> addPicture(rt::DisplayObjectContainer& parent, double x, double y) {
    auto picture = std::make_shared<engine::JImage>();
    picture->setTouchable(false);
    picture->setX(x);
    picture->setY(y);
    parent.addChild(picture);
    return picture;
}

std::shared_ptr<engine::JTextField> addLine(rt::DisplayObjectContainer& parent, double x, double y,
                                            double width, double height, double fontSize, uint32_t colour) {
    // The field comes back with its size and colour set; the alignment and place are added here.
    auto field = engine::JTextField::line(width, height, fontSize, colour);
    field->setHAlign(rt::HAlign::Left);
    field->setX(x);
    field->setY(y);
    parent.addChild(field);
    return field;
}

MenuRowHead addMenuRowHead(rt::DisplayObjectContainer& parent, double width, double height) {
    constexpr double SIDE = 16, ICON = 60, LABEL_HEIGHT = 36;
    constexpr uint32_t STRIPE = 0x2A2116, LABEL_COLOUR = 0xFFF2CC;
    MenuRowHead head;
    head.stripe = std::make_shared<rt::Quad>(width, height, STRIPE);
    // Added first, so the icon, label and arrow lie over it.
    parent.addChild(head.stripe);
    // ICON only reserves room and centres the slot; the picture is not scaled to it here.
    head.icon = addPicture(parent, SIDE, (height - ICON) / 2);
    // In a row of 400 x 80 the icon's slot starts at (16, 10) and the label at (92, 22). The label
    // is 400 - 48 - 60 - 40 = 252 wide and ends at 344, which leaves 40 for the arrow and 16 for
    // the margin.
    head.label = addLine(parent, 2 * SIDE + ICON, (height - LABEL_HEIGHT) / 2,
                         std::max(1.0, width - 3 * SIDE - ICON - 40), LABEL_HEIGHT, 24, LABEL_COLOUR);
    if (auto arrow = engine::SkinAssets::image("img_jiantou")) {
        arrow->setTouchable(false);
        // Placed by its own width, so its right edge keeps the SIDE margin whatever the picture's
        // size.
        arrow->setX(width - SIDE - arrow->width());
        arrow->setY((height - arrow->height()) / 2);
        parent.addChild(arrow);
    }
    return head;
}

}  // namespace game::RowParts
