#include "game/customUI/others/RowParts.h"

#include "engine/display/JIcon.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/JUnit.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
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
    if (auto ground = engine::SkinAssets::image("img_IconBg")) {
        ground->setWidth(size);
        ground->setHeight(size);
        ground->setX(x);
        ground->setY(y);
        ground->setTouchable(false);
        parent.addChild(ground);
    }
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
    auto field = engine::JTextField::line(width, height, fontSize, colour);
    field->setHAlign(rt::HAlign::Left);
    field->setX(x);
    field->setY(y);
    parent.addChild(field);
    return field;
}

}  // namespace game::RowParts
