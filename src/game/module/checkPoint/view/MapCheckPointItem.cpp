/*
 * Stacks one map node from layers: a clear base, the stage picture, the name, the plate with its
 * text, the lock and the stamp. The setters are independent of each other and keep their value
 * beside the display object, so the getters answer even when an image is absent. setAwardState
 * turns the node into a chest, after which energy values are stored but no longer shown.
 */
#include "game/module/checkPoint/view/MapCheckPointItem.h"

#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Image.h"
#include "runtime/display/Scale9Image.h"

namespace game {

namespace {

constexpr double PICTURE_HEIGHT = 100, NAME_HEIGHT = 26, PLATE_HEIGHT = 28, PLATE_WIDTH = 110;
constexpr double LOCK_SCALE = 0.6;

const char* imageOf(uint32_t state) {
    switch (state) {
        case MapCheckPointItem::LOCK:
            return "img_checkPointLock";
        case MapCheckPointItem::BOSS:
            return "img_checkPointBoss";
        // Any value other than LOCK and BOSS gets the open picture.
        default:
            return "img_checkPoint";
    }
}

std::shared_ptr<rt::Image> untouchable(std::shared_ptr<rt::Image> image) {
    if (image) image->setTouchable(false);
    return image;
}

}  // namespace

MapCheckPointItem::MapCheckPointItem() {
    // 100 + 26 + 28 = 154, replacing the 110 the header starts with. The page spaces its rows by
    // this height.
    _nodeHeight = PICTURE_HEIGHT + NAME_HEIGHT + PLATE_HEIGHT;
    // A clear base keeps the whole node tappable, name and plate included.
    if (auto base = engine::SkinAssets::s9("s9_energy", _nodeWidth, _nodeHeight)) {
        base->setAlpha(0);
        addChild(base);
    }
    // Comes before the name and the rest are added: the picture goes in at index 1, just over the
    // base, and the later children cover it.
    setState(NO_LOCK);
    _name = std::make_shared<engine::JTextField>(_nodeWidth, NAME_HEIGHT, "", GOLD);
    _name->setY(PICTURE_HEIGHT);
    _name->setFontSize(18);
    _name->setTouchable(false);
    addChild(_name);
    _plate = engine::SkinAssets::s9("s9_energy", PLATE_WIDTH, PLATE_HEIGHT);
    if (_plate) {
        _plate->setTouchable(false);
        addChild(_plate);
    }
    _plateText = std::make_shared<engine::JTextField>(PLATE_WIDTH, PLATE_HEIGHT, "", 0xFFFFFF);
    _plateText->setFontSize(16);
    _plateText->setWordWrap(false);
    _plateText->setTouchable(false);
    addChild(_plateText);
    // Centres the plate: (140 - 110) / 2 puts it at x 15, and y is 100 + 26 = 126.
    placePlate(PLATE_WIDTH);
    _lock = untouchable(engine::SkinAssets::image("img_lock"));
    if (_lock) {
        _lock->setScaleX(LOCK_SCALE);
        _lock->setScaleY(LOCK_SCALE);
        _lock->setVisible(false);
        addChild(_lock);
    }
    _pass = untouchable(engine::SkinAssets::image("img_passCheckPoint"));
    if (_pass) {
        _pass->setX(_nodeWidth - _pass->width());
        _pass->setY(PICTURE_HEIGHT - _pass->height());
        _pass->setVisible(false);
        addChild(_pass);
    }
    setEnergyValue(0);
}

void MapCheckPointItem::setState(uint32_t value) {
    _state = value;
    _imageName = imageOf(value);
    auto image = untouchable(engine::SkinAssets::image(_imageName));
    // The old picture goes even when the new one cannot be had, so the node never shows the
    // picture of an earlier state.
    if (_image) {
        _image->removeFromParent();
        _image->dispose();
    }
    _image = image;
    if (!_image) return;
    _image->setX((_nodeWidth - _image->width()) / 2);
    _image->setY((PICTURE_HEIGHT - _image->height()) / 2);
    // The picture lies under the name, the lock and the stamp.
    addChildAt(_image, numChildren() > 0 ? 1 : 0);
}

void MapCheckPointItem::setItemName(const std::string& value) {
    _itemName = value;
    _name->setText(value);
}

// True means open: the lock is hidden and the name is gold. False shows the lock and greys the
// name. The picture is not touched; that is setState's part.
void MapCheckPointItem::setLockBo(bool value) {
    _lockBo = value;
    if (_lock) _lock->setVisible(!value);
    _name->setColor(value ? GOLD : GREY);
}

bool MapCheckPointItem::passVisible() const {
    return _pass && _pass->visible();
}

void MapCheckPointItem::setPassVisible(bool value) {
    if (_pass) _pass->setVisible(value);
}

void MapCheckPointItem::setEnergyValue(uint32_t value) {
    _energyValue = value;
    // Tests whether an award state was set at all, not its value, so a chest still waiting (false)
    // keeps its award label too.
    if (_awardState) return;
    _plateText->setText(languageText("sweep.enegy") + std::to_string(value));
}

void MapCheckPointItem::setAwardState(bool collected) {
    _awardState = collected;
    _plateText->setText(languageText("sweep.totalAward"));
    // Measured after the new text is set, so the plate fits the label: a text 80 wide gives a
    // plate of 100 at x 20.
    const double width = _plateText->textWidth() + 20;
    _plateText->setWidth(width);
    placePlate(width);
    _chestName = collected ? "img_checkPointPassHasAward" : "img_checkPointPassAward";
    if (_chest) {
        _chest->removeFromParent();
        _chest->dispose();
    }
    _chest = untouchable(engine::SkinAssets::image(_chestName));
    if (!_chest) return;
    _chest->setX((_nodeWidth - _chest->width()) / 2);
    _chest->setY((PICTURE_HEIGHT - _chest->height()) / 2);
    // Added last, so the chest lies over the stage picture, which stays in place beneath it.
    addChild(_chest);
}

void MapCheckPointItem::placePlate(double width) {
    const double x = (_nodeWidth - width) / 2, y = PICTURE_HEIGHT + NAME_HEIGHT;
    if (_plate) {
        _plate->setWidth(width);
        _plate->setX(x);
        _plate->setY(y);
    }
    _plateText->setX(x);
    _plateText->setY(y);
}

void MapCheckPointItem::dispose() {
    if (isDisposed()) return;
    engine::BaseSprite::dispose();
}

}  // namespace game
