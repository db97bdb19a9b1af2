/*
 * Keeps one shared arrow that points from the middle of the stage towards a place outside it and
 * tells the distance. The layer is set first, getInstace then builds the arrow on demand and adds
 * it there, and setPoint turns, places and labels it on each call. The instance and its layer live
 * in one static slot used by the static methods.
 */
#include "game/customUI/hint/CityHint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/configs/StageConstants.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

struct Slot {
    std::shared_ptr<CityHint> instance;
    std::shared_ptr<rt::DisplayObjectContainer> lay;
};

// Never destroyed, so the arrow is not torn down at exit after the services it uses.
Slot& slot() {
    static auto* value = new Slot();
    return *value;
}

}  // namespace

CityHint::CityHint() {
    setTouchable(false);
}

void CityHint::build() {
    _arrow = engine::SkinAssets::image("img_followArrow");
    _text = std::make_shared<engine::JTextField>(_arrow->width(), _arrow->height(), " ", 0xFF00FF);
    for (const rt::DisplayObjectPtr& part : {rt::DisplayObjectPtr(_arrow), rt::DisplayObjectPtr(_text)}) {
        // Puts the middle of the arrow's right edge at the origin, so rotation turns around that
        // point and it lands on the position set in setPoint.
        part->setX(-_arrow->width());
        part->setY(-_arrow->height() / 2);
        addChild(part);
    }
}

std::shared_ptr<CityHint> CityHint::getInstace() {
    Slot& s = slot();
    if (!s.instance) {
        s.instance = std::make_shared<CityHint>();
        s.instance->build();
        // The layer is read only when the arrow is created; one set later does not move an
        // existing arrow.
        if (s.lay) s.lay->addChild(s.instance);
    }
    return s.instance;
}

void CityHint::setLay(std::shared_ptr<rt::DisplayObjectContainer> value) {
    slot().lay = std::move(value);
}

// Drops the layer as well, so it has to be set again before the next getInstace call if the arrow
// is to be on one.
void CityHint::resetForTests() {
    Slot& s = slot();
    if (s.instance) s.instance->removeFromParent(true);
    s.instance.reset();
    s.lay.reset();
}

std::string CityHint::distanceText(double distance) {
    // NaN, infinite and negative distances count as 0.
    if (!std::isfinite(distance) || distance < 0) distance = 0;
    // Ten units make one M, and the cap keeps the cast within range.
    const auto d = static_cast<int64_t>(std::min(distance / 10, 9.0e15));
    if (d <= 1000) return std::to_string(d) + "M";
    // A distance of 12340 gives d = 1234 and 12 tenths, so "1.2KM"; 1000 still reads "1000M",
    // while 1001 reads "1.0KM".
    const int64_t tenths = (d + 50) / 100;  // thousands with one decimal, rounded half up
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "KM";
}

void CityHint::setPoint(const rt::Point& centerP, const rt::Point& myP) {
    const double stageWidth = engine::StageConstants::stageWidth;
    const double stageHeight = engine::StageConstants::stageHeight;
    const double dx = myP.x - centerP.x, dy = myP.y - centerP.y;
    const double angle = std::atan2(dy, dx);
    setRotation(angle);

    // The offset is counted from the stage's middle and held at its edge: on a stage 800 wide, a
    // dx of 500 gives 900, cut to 800.
    setX(std::clamp(stageWidth / 2 + dx, 0.0, stageWidth));
    // The inner max keeps the upper bound from falling below the lower one on a short stage, which
    // std::clamp does not allow.
    setY(std::clamp(stageHeight / 2 + dy, TOP_LIMIT, std::max(TOP_LIMIT, stageHeight - BOTTOM_LIMIT)));
    // Shown once the place is off stage on either axis: with a width of 800, a dx of 300 alone
    // keeps it hidden.
    setVisible(std::abs(dx) > stageWidth / 2 || std::abs(dy) > stageHeight / 2);

    // Beyond 90 degrees either way, compared in radians so that straight up and down stay upright.
    if (angle > std::numbers::pi / 2 || angle < -std::numbers::pi / 2) {
        // Pointing into the left half: turned over so that it reads upright.
        _text->setScaleX(-1);
        // Mirroring both axes equals a half turn, which cancels the upside-down rotation.
        _text->setScaleY(-1);
        _text->setX(5);
        // A mirrored field extends upwards from its position, so half the height is added here and
        // subtracted in the other branch.
        _text->setY(_text->height() / 2);
        _text->setHAlign(rt::HAlign::Right);
    } else {
        // Restores the scales, since the same field may have been turned over by an earlier call.
        _text->setScaleX(1);
        _text->setScaleY(1);
        // Covers the same span as the mirrored field, which runs left from 5.
        _text->setX(5 - _text->width());
        _text->setY(-_text->height() / 2);
        _text->setHAlign(rt::HAlign::Left);
    }
    _text->setText(distanceText(std::hypot(dx, dy)));
}

void CityHint::hide() {
    setVisible(false);
}

}  // namespace game
