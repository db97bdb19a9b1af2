#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"

namespace rt {

class DisplayObject;
class Stage;

// Where a player's finger can press on a stage. A named object is pressed at
// the centre of its bounds, and only when a finger there would reach it: the
// object is shown, its centre lies on the stage, and the stage's own hit
// test (the one every real touch goes through) finds there neither a dialog,
// a panel nor a mask drawn over it. An object that takes no touches itself
// passes the touch to what lies under it, as it does for a player.
class Finger {
public:
    struct Target {
        const DisplayObject* object = nullptr;
        // In stage units.
        Rectangle bounds;
        Point centre;
        // Not shown, by itself or an ancestor.
        bool hidden = false;
        // Why a finger cannot press it; empty when it can.
        std::string refusal;
        bool reachable() const { return refusal.empty(); }
    };

    explicit Finger(Stage& stage) : _stage(stage) {}

    // Of the shown objects of that name, the top-most one a finger reaches,
    // else the top-most shown one (with its refusal), else the top-most hidden
    // one (refused as hidden); nothing when no object on the stage has the name.
    std::optional<Target> locate(const std::string& name) const;
    // Where a finger would press that object, and why it cannot, as `locate` finds it.
    Target targetOf(const DisplayObject& object) const;
    // Why a touch at a point of the stage cannot be made; empty when it can.
    std::string refusalAt(const Point& point) const;
    // The distinct names of the shown objects a finger reaches, top-most first.
    std::vector<std::string> reachableNames() const;
    // The texts of the shown, non-empty text fields in `root` (the stage
    // when null) that lie on the stage, in drawing order: what an eye reads there.
    std::vector<std::string> shownTexts(const DisplayObject* root = nullptr) const;

private:
    std::string whyNotReached(const DisplayObject& object, const Point& centre) const;

    Stage& _stage;
};

}  // namespace rt
