#pragma once

namespace rt {
class DisplayObject;
}

namespace game {

// Skin layouts are written on the landscape stage of their aspect class, so on
// the same class held upright (a narrower stage) the children anchored on the
// right would stand past its edge. This keeps their distance from the stage's
// right edge, and shrinks a row evenly that would then run past `minLeft`.
class RightAnchor {
public:
    // `rowLeft`: the left edge in the layout of the leftmost child that moves.
    explicit RightAnchor(double rowLeft, double minLeft = 0);

    // Moves (and shrinks) a child of the layout, measured from its pivot.
    void place(rt::DisplayObject& child) const;
    double scale() const { return _scale; }
    // The width of the stage the layout was written on.
    static double layoutWidth();

private:
    double _layoutWidth;
    double _stageWidth;
    double _scale = 1;
};

}  // namespace game
