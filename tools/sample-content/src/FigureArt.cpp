/*
 * Draws a figure recipe as flat shapes stacked on a sprite. FigureArt::draw resolves the colours,
 * makes a Pen for the picture's size and calls the drawing function listed for the kind; those
 * functions share helpers for heads, soldiers and horses. Coordinates are units of a 100 x 100 box
 * with y growing downward, and Pen turns them into pixels. Pen calls add their shapes as children
 * of the sprite, so the order of calls decides what covers what.
 */
#include "FigureArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <vector>

#include "ArtPainter.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace sample {
namespace {

constexpr uint32_t INK = 0x1A1410;  // the outline of every part: figures read at icon size
constexpr uint32_t STEEL = 0xB8C0C8;
constexpr uint32_t WOOD = 0x8A5A2E;
constexpr uint32_t DARK_WOOD = 0x5A3A1E;

// One figure's palette, with defaults already filled in. An empty `beard` means none, so black (0)
// remains a usable beard colour.
struct Colours {
    uint32_t main, trim, skin;
    std::string helmet;
    std::optional<uint32_t> beard;
};

// Draws in a 100 x 100 box scaled onto the picture's square.
class Pen {
public:
    // The smaller side sets the scale and the rest is split evenly as margin. A 200 x 100 picture
    // has scale 1 and offsets 50 and 0, so unit (50, 50) lands on pixel (100, 50).
    Pen(rt::Sprite& root, double width, double height)
        : _root(root),
          _scale(std::min(width, height) / 100),
          _x((width - std::min(width, height)) / 2),
          _y((height - std::min(width, height)) / 2) {}

    // The points must not be empty, as the first one is used again to close the outline.
    void poly(std::initializer_list<std::pair<double, double>> points, uint32_t fill, double outline = 1.5) {
        auto shape = start(fill, outline);
        bool first = true;
        for (auto [x, y] : points) {
            if (first)
                shape->moveTo(px(x), py(y));
            else
                shape->lineTo(px(x), py(y));
            first = false;
        }
        shape->lineTo(px(points.begin()->first), py(points.begin()->second));
        finish(shape);
    }
    // Here (x, y) is the top left corner of the bounding box; circle takes the centre instead.
    void ellipse(double x, double y, double w, double h, uint32_t fill, double outline = 1.5) {
        auto shape = start(fill, outline);
        shape->drawEllipse(px(x), py(y), w * _scale, h * _scale);
        finish(shape);
    }
    void circle(double x, double y, double r, uint32_t fill, double outline = 1.5) {
        ellipse(x - r, y - r, r * 2, r * 2, fill, outline);
    }
    void rect(double x, double y, double w, double h, uint32_t fill, double outline = 1.5) {
        poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, fill, outline);
    }
    // A straight stroke of `thickness` units: a shaft, a string, a spoke.
    void line(double x1, double y1, double x2, double y2, double thickness, uint32_t colour) {
        // Does not use start, because a stroke has no fill and takes its own colour instead of
        // INK.
        auto shape = std::make_shared<rt::Shape>();
        shape->lineStyle(std::max(1.0, thickness * _scale), colour);
        shape->moveTo(px(x1), py(y1));
        shape->lineTo(px(x2), py(y2));
        _root.addChild(shape);
    }
    // A wheel with its spokes.
    void wheel(double x, double y, double r) {
        circle(x, y, r, WOOD);
        // Four diameters, 45 degrees apart, make eight spokes; the hub drawn afterwards covers
        // their crossing.
        for (int i = 0; i < 4; ++i) {
            const double a = i * std::numbers::pi / 4;
            line(x - r * std::cos(a), y - r * std::sin(a), x + r * std::cos(a), y + r * std::sin(a), 1.5,
                 DARK_WOOD);
        }
        circle(x, y, r / 4, DARK_WOOD, 1);
    }

private:
    double px(double x) const { return _x + x * _scale; }
    double py(double y) const { return _y + y * _scale; }
    // Pairs with finish, which ends the fill and adds the shape to the sprite. An outline of 0
    // sets no line style. Others are at least one pixel wide: 1.5 units on a 32-pixel picture
    // would be 0.48, and are drawn as 1.
    std::shared_ptr<rt::Shape> start(uint32_t fill, double outline) {
        auto shape = std::make_shared<rt::Shape>();
        if (outline > 0) shape->lineStyle(std::max(1.0, outline * _scale), INK);
        shape->beginFill(fill);
        return shape;
    }
    void finish(const std::shared_ptr<rt::Shape>& shape) {
        shape->endFill();
        _root.addChild(shape);
    }

    rt::Sprite& _root;
    double _scale, _x, _y;
};

// A head of radius `r` at (x, y) with its helmet and beard.
void head(Pen& pen, double x, double y, double r, const Colours& c) {
    // Sizes are multiples of r, so one head serves a soldier (r = 9) and a portrait (r = 20). The
    // back of the hood must come before the face, or it would cover it; its front edge follows
    // after the eyes.
    if (c.helmet == "hood") pen.ellipse(x - r * 1.3, y - r * 1.3, r * 2.6, r * 2.8, c.main);
    pen.circle(x, y, r, c.skin);
    if (c.beard)
        pen.poly({{x - r * 0.8, y + r * 0.3}, {x + r * 0.8, y + r * 0.3}, {x, y + r * 1.9}}, *c.beard, 1);
    // Eyes: two dots, so a face reads as one.
    pen.circle(x - r * 0.35, y - r * 0.1, r * 0.12, INK, 0);
    pen.circle(x + r * 0.35, y - r * 0.1, r * 0.12, INK, 0);
    const std::string& kind = c.helmet;
    if (kind == "hood") {
        pen.poly({{x - r * 1.1, y - r * 0.4}, {x, y - r * 1.5}, {x + r * 1.1, y - r * 0.4}}, c.main, 1);
        // Leaves before the steel cap, which would otherwise cover the hood.
        return;
    }
    // Every other helmet starts from a steel cap over the brow.
    pen.poly({{x - r * 1.1, y - r * 0.2},
              {x - r * 0.9, y - r * 0.9},
              {x, y - r * 1.25},
              {x + r * 0.9, y - r * 0.9},
              {x + r * 1.1, y - r * 0.2}},
             kind == "band" ? c.skin : STEEL);
    // With "band" the cap above was painted in the skin colour, so it reads as a bare brow beneath
    // the cloth.
    if (kind == "crest") {
        pen.poly({{x - r * 0.25, y - r * 1.2}, {x, y - r * 2.1}, {x + r * 0.25, y - r * 1.2}}, c.trim);
    } else if (kind == "plume") {
        pen.poly({{x, y - r * 1.2},
                  {x + r * 0.5, y - r * 2.3},
                  {x + r * 1.4, y - r * 2.0},
                  {x + r * 0.4, y - r * 1.1}},
                 c.trim);
    } else if (kind == "band") {
        pen.rect(x - r * 1.1, y - r * 0.75, r * 2.2, r * 0.4, c.trim, 1);
        pen.poly({{x + r * 1.0, y - r * 0.7}, {x + r * 1.7, y - r * 0.2}, {x + r * 1.4, y}}, c.trim, 1);
    } else if (kind == "horns") {
        pen.poly({{x - r * 0.8, y - r * 0.9}, {x - r * 1.6, y - r * 2.0}, {x - r * 0.4, y - r * 1.15}},
                 c.trim);
        pen.poly({{x + r * 0.8, y - r * 0.9}, {x + r * 1.6, y - r * 2.0}, {x + r * 0.4, y - r * 1.15}},
                 c.trim);
    } else if (kind == "crown") {
        pen.poly({{x - r * 0.9, y - r * 0.9},
                  {x - r * 0.9, y - r * 1.8},
                  {x - r * 0.45, y - r * 1.3},
                  {x, y - r * 1.9},
                  {x + r * 0.45, y - r * 1.3},
                  {x + r * 0.9, y - r * 1.8},
                  {x + r * 0.9, y - r * 0.9}},
                 c.trim);
    } else {
        // Helmet names are checked only here, so kinds that draw no head (barricade, fireTrap,
        // catapult) accept any name.
        throw std::runtime_error("'helmet' is crest, plume, band, hood, horns or crown, not '" + kind + "'");
    }
}

// A standing soldier at `x` whose feet are at `y` (60 units tall).
void soldier(Pen& pen, double x, double y, const Colours& c) {
    // The legs start at y - 18 and the tunic's hem lies at y - 16, so the tunic, drawn later,
    // hides the join.
    pen.rect(x - 9, y - 18, 7, 18, DARK_WOOD, 1);
    pen.rect(x + 2, y - 18, 7, 18, DARK_WOOD, 1);
    pen.poly({{x - 13, y - 16}, {x + 13, y - 16}, {x + 10, y - 46}, {x - 10, y - 46}}, c.main);
    head(pen, x, y - 54, 9, c);
}

void infantry(Pen& pen, const Colours& c) {
    pen.line(68, 8, 68, 94, 3, WOOD);
    pen.poly({{63, 16}, {68, 2}, {73, 16}}, STEEL);
    soldier(pen, 48, 94, c);
    // The shield comes after the soldier because it overlaps the tunic's left edge; its boss sits
    // at the ellipse's centre, (22 + 12, 44 + 17).
    pen.ellipse(22, 44, 24, 34, c.trim);
    pen.circle(34, 61, 4, STEEL, 1);
}

void archer(Pen& pen, const Colours& c) {
    pen.rect(30, 40, 9, 28, WOOD, 1);  // the quiver on the back
    for (double x : {31.0, 34.0, 37.0}) pen.line(x, 40, x - 2, 32, 1.5, c.trim);
    soldier(pen, 46, 94, c);
    // The bow: an arc of strokes, its string and a nocked arrow.
    const double cx = 58, cy = 50, r = 26;
    double lastX = cx + r * std::cos(-1.2), lastY = cy + r * std::sin(-1.2);
    // Each pass joins the previous point to the next, from -1.2 to 1.2 radians in 12 strokes. The
    // limit is 1.21 because repeated adding of 0.2 can end slightly above 1.2 and lose the last
    // stroke.
    for (double a = -1.0; a <= 1.21; a += 0.2) {
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        pen.line(lastX, lastY, x, y, 3.5, WOOD);
        lastX = x;
        lastY = y;
    }
    // The string uses the same end angles as the arc, so it meets the bow's tips.
    pen.line(cx + r * std::cos(-1.2), cy + r * std::sin(-1.2), cx + r * std::cos(1.2), cy + r * std::sin(1.2),
             1, 0xF0F0E0);
    pen.line(52, 50, 94, 50, 2, DARK_WOOD);
    pen.poly({{94, 46}, {99, 50}, {94, 54}}, STEEL, 1);
}

// (x, y) lies near the middle of the trunk, and the hooves end at y + 26: 92 for the cavalry's y
// of 66. The legs come first so that the trunk covers their tops.
void horse(Pen& pen, double x, double y, uint32_t coat) {
    for (double leg : {x - 22.0, x - 12.0, x + 10.0, x + 20.0}) pen.rect(leg, y + 6, 5, 20, coat, 1);
    pen.ellipse(x - 28, y - 10, 56, 24, coat);
    pen.poly({{x + 18, y - 4}, {x + 30, y - 28}, {x + 42, y - 26}, {x + 36, y - 14}, {x + 28, y + 2}}, coat);
    pen.poly({{x - 28, y - 4}, {x - 40, y + 14}, {x - 32, y + 16}}, DARK_WOOD, 1);  // the tail
}

void cavalry(Pen& pen, const Colours& c) {
    horse(pen, 46, 66, 0x9A6A3A);
    // The lance comes after the horse but before the rider, whose tunic then covers the middle of
    // the shaft.
    pen.line(20, 70, 96, 14, 3, WOOD);
    pen.poly({{92, 12}, {99, 8}, {95, 18}}, STEEL, 1);
    pen.poly({{38, 62}, {54, 62}, {52, 36}, {40, 36}}, c.main);
    pen.rect(36, 58, 20, 6, c.trim, 1);  // the saddle cloth
    head(pen, 46, 28, 8, c);
}

void chariot(Pen& pen, const Colours& c) {
    horse(pen, 70, 62, 0x6A4A2A);
    pen.line(44, 70, 70, 64, 2.5, DARK_WOOD);
    pen.poly({{8, 50}, {48, 50}, {44, 76}, {12, 76}}, c.trim);
    // Drawn after the car, so the wheel stands in front of its side. The rider's tunic ends at y =
    // 50, exactly on the car's upper edge.
    pen.wheel(28, 78, 15);
    pen.poly({{22, 50}, {36, 50}, {34, 26}, {24, 26}}, c.main);
    head(pen, 29, 18, 8, c);
}

void barricade(Pen& pen, const Colours& c) {
    pen.line(8, 62, 92, 62, 6, DARK_WOOD);
    // Each pass draws one crossed pair of stakes. For x = 20 the steel tips are at (45, 24) and
    // (19, 24). The coloured rail is drawn last, across the three pairs.
    for (double x : {20.0, 44.0, 68.0}) {
        pen.poly({{x - 2, 92}, {x + 2, 92}, {x + 24, 34}, {x + 20, 32}}, WOOD, 1);
        pen.poly({{x + 20, 32}, {x + 24, 34}, {x + 25, 24}}, STEEL, 1);
        pen.poly({{x + 22, 92}, {x + 26, 92}, {x + 4, 34}, {x, 32}}, WOOD, 1);
        pen.poly({{x, 32}, {x + 4, 34}, {x - 1, 24}}, STEEL, 1);
    }
    pen.rect(8, 58, 84, 8, c.main, 1);
}

void fireTrap(Pen& pen, const Colours& c) {
    // The flames come first, so that the pot and its rim cover the middle of their flat base at y
    // = 52.
    pen.poly({{20, 52}, {34, 40}, {44, 18}, {52, 34}, {60, 10}, {68, 36}, {80, 52}}, c.trim);
    pen.poly({{32, 52}, {42, 36}, {50, 42}, {58, 28}, {66, 52}}, 0xFFE060, 1);
    pen.ellipse(18, 46, 64, 48, c.main);
    pen.rect(30, 44, 40, 8, DARK_WOOD, 1);
    pen.line(24, 70, 76, 70, 2, INK);
}

void catapult(Pen& pen, const Colours& c) {
    pen.rect(10, 66, 80, 10, c.main);
    pen.wheel(24, 80, 12);
    pen.wheel(76, 80, 12);
    pen.poly({{44, 66}, {50, 40}, {56, 66}}, c.main);
    // The arm is two strokes meeting at the pivot (50, 44): the long one reaches up to the bucket,
    // the short one down to the beam. The stone follows the bucket so that it shows on top.
    pen.line(50, 44, 22, 14, 4, WOOD);
    pen.line(50, 44, 62, 64, 4, WOOD);
    pen.ellipse(12, 6, 18, 12, c.trim);
    pen.circle(21, 8, 6, 0x8C8C8C);
}

// A portrait: shoulders in armour, the neck, the head with its helmet.
void bust(Pen& pen, const Colours& c) {
    // The armour runs to y = 100, the bottom of the box, so the portrait looks cut off by the
    // edge. The head comes last: its chin, at 42 + 20 = 62, overlaps the neck, and a beard reaches
    // down to y = 80 over the collar.
    pen.poly({{6, 100}, {12, 76}, {34, 66}, {66, 66}, {88, 76}, {94, 100}}, c.main);
    pen.poly({{34, 66}, {50, 90}, {66, 66}}, c.trim);  // the collar
    // No round pauldrons: on a general's card they stood behind the star band and read as a token.
    pen.rect(42, 56, 16, 12, c.skin, 1);
    head(pen, 50, 42, 20, c);
}

// A standing figure of the whole body, with a cape behind it.
void body(Pen& pen, const Colours& c) {
    // The cape must stay first, as legs, armour and arms are painted over it.
    pen.poly({{34, 34}, {66, 34}, {74, 92}, {26, 92}}, c.trim);
    pen.rect(38, 72, 10, 26, DARK_WOOD, 1);
    pen.rect(52, 72, 10, 26, DARK_WOOD, 1);
    pen.poly({{34, 74}, {66, 74}, {62, 32}, {38, 32}}, c.main);
    pen.rect(36, 60, 28, 5, c.trim, 1);  // the belt
    pen.rect(24, 34, 10, 30, c.main, 1);
    pen.rect(66, 34, 10, 30, c.main, 1);
    pen.line(76, 60, 92, 20, 3, STEEL);
    head(pen, 50, 20, 11, c);
}

}  // namespace

void FigureArt::draw(rt::Sprite& root, const Json& figure, double width, double height) {
    // Built once, on the first call. A new kind needs a function with this signature and an entry
    // here.
    static const std::map<std::string, std::function<void(Pen&, const Colours&)>, std::less<>> kinds = {
        {"infantry", infantry}, {"archer", archer},       {"cavalry", cavalry},
        {"chariot", chariot},   {"barricade", barricade}, {"fireTrap", fireTrap},
        {"catapult", catapult}, {"bust", bust},           {"body", body}};
    if (!figure.is_object()) throw std::runtime_error("'figure' is an object");
    const std::string kind = figure.value("kind", std::string());
    auto drawn = kinds.find(kind);
    // A missing "kind" becomes an empty name and ends here too, before anything is drawn.
    if (drawn == kinds.end()) throw std::runtime_error("'figure' has no kind '" + kind + "'");
    Colours colours{ArtPainter::color(figure, "color", 0x3A5A8A), ArtPainter::color(figure, "trim", 0xC9A24A),
                    ArtPainter::color(figure, "skin", 0xE8C8A0), figure.value("helmet", std::string("crest")),
                    std::nullopt};
    // The member's presence decides whether there is a beard, not its colour.
    if (figure.contains("beard")) colours.beard = ArtPainter::color(figure, "beard", 0);
    Pen pen(root, width, height);
    drawn->second(pen, colours);
}

}  // namespace sample
