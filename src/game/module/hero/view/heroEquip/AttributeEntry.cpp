/*
 * Builds one attribute line from two text fields laid over each other in a sprite that ignores
 * touches.
 */
#include "game/module/hero/view/heroEquip/AttributeEntry.h"

#include "engine/display/JTextField.h"
#include "game/data/type/BuildEffectType.h"
#include "runtime/display/Sprite.h"

namespace game {

namespace {

// Added to the default font size that the text field derives from the line height.
constexpr double LARGER = 3;
// The lines stand on the screens' dark grounds.
constexpr uint32_t TEXT_COLOUR = 0xFFFFFF;

// Makes one of the two texts. Despite the name it spans the full width given; only the alignment
// keeps name and value apart, so a long name and a long value can meet in the middle.
std::shared_ptr<engine::JTextField> half(double width, double height, const std::string& words,
                                         rt::HAlign align) {
    auto field = std::make_shared<engine::JTextField>(width, height, words, TEXT_COLOUR);
    field->setFontSize(engine::JTextField::defaultFontSize(height) + LARGER);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

}  // namespace

std::shared_ptr<rt::Sprite> attributeEntry(double width, double height, uint32_t effectType,
                                           const std::string& value) {
    auto entry = std::make_shared<rt::Sprite>();
    entry->setTouchable(false);
    entry->addChild(
        half(width, height, BuildEffectType::getEffectTypeDes(effectType, 0, false), rt::HAlign::Left));
    entry->addChild(half(width, height, value, rt::HAlign::Right));
    return entry;
}

}  // namespace game
