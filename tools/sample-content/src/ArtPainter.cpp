/*
 * Turns a JSON recipe into pixels by building a tree of display objects, rendering it offscreen
 * and fitting the result to the size asked. Children are added from back to front: fill, border,
 * parts, figure, marker, label. Malformed sizes, shapes, sides, colours and parts throw
 * std::runtime_error. The tree lives only for one paint call, while the renderer is kept for the
 * painter's lifetime.
 */
#include "ArtPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "FigureArt.h"

#include "runtime/display/Quad.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/render/Renderer.h"
#include "runtime/text/TextField.h"

namespace sample {
namespace {

// The picture is exactly width x height, whatever the drawing's bounds.
rt::PixelData fitTo(const rt::PixelData& drawn, int width, int height) {
    // The output starts fully transparent and only the overlap is copied, row by row since the two
    // widths may differ. A 90 x 50 drawing fitted to 100 x 40 loses its last 10 rows and gets 10
    // clear columns on the right.
    rt::PixelData out;
    out.width = width;
    out.height = height;
    out.rgba.assign(size_t(width) * size_t(height) * 4, 0);
    for (int y = 0; y < std::min(height, drawn.height); ++y)
        std::copy_n(drawn.rgba.begin() + ptrdiff_t(size_t(y) * size_t(drawn.width) * 4),
                    size_t(std::min(width, drawn.width)) * 4,
                    out.rgba.begin() + ptrdiff_t(size_t(y) * size_t(width) * 4));
    return out;
}

void drawOutline(rt::Shape& shape, const std::string& kind, double x, double y, double w, double h,
                 double radius) {
    // The radius is ignored for an ellipse. A radius of 0 takes the plain rectangle.
    if (kind == "ellipse")
        shape.drawEllipse(x, y, w, h);
    else if (radius > 0)
        shape.drawRoundRect(x, y, w, h, radius * 2);
    else
        shape.drawRect(x, y, w, h);
}

}  // namespace

ArtPainter::ArtPainter() : _renderer(rt::Renderer::createOffscreen(16, 16)) {}

ArtPainter::~ArtPainter() = default;

uint32_t ArtPainter::color(const Json& recipe, const char* key, uint32_t fallback) {
    auto it = recipe.find(key);
    if (it == recipe.end()) return fallback;
    // A value that is not a string becomes empty text, which fails the length check below and
    // gives the same error as a badly written colour.
    std::string text = it->is_string() ? it->get<std::string>() : "";
    if (text.size() != 7 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw std::runtime_error(std::string("'") + key + "' must be a colour written #RRGGBB");
    // The checks above leave exactly six hex digits, so the parse cannot fail or stop early:
    // "#ff8000" gives 0xff8000.
    return uint32_t(std::stoul(text.substr(1), nullptr, 16));
}

rt::PixelData ArtPainter::paint(const Json& recipe) const {
    int width = recipe.at("width").get<int>();
    int height = recipe.at("height").get<int>();
    // Checked before anything is drawn, as the size also decides how much memory fitTo allocates.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096)
        throw std::runtime_error("a picture is 1 to 4096 pixels on each side");
    std::string shapeKind = recipe.value("shape", std::string("rect"));
    if (shapeKind != "rect" && shapeKind != "ellipse") throw std::runtime_error("'shape' is rect or ellipse");
    double radius = recipe.value("radius", 0.0);
    double w = width, h = height;
    // The plate: the picture's box, stretched past its open sides.
    double px = 0, py = 0, pw = w, ph = h;
    if (auto open = recipe.find("open"); open != recipe.end()) {
        if (shapeKind != "rect" || !open->is_array())
            throw std::runtime_error("'open' is a list of the sides of a rect");
        // The run covers the rounded corner, the line's thickness and one pixel more, so none of
        // them shows at an open side. Radius 8 with a border of 2 gives 11.
        const double run = radius + recipe.value("borderWidth", 2.0) + 1;
        for (const Json& side : *open) {
            const std::string name = side.is_string() ? side.get<std::string>() : "";
            // Left and top move the origin as well as growing the plate, which keeps the opposite
            // edge in place: with a run of 11 and a width of 100, an open left side gives px -11
            // and pw 111, still ending at 100.
            if (name == "left") {
                px -= run;
                pw += run;
            } else if (name == "right") {
                pw += run;
            } else if (name == "top") {
                py -= run;
                ph += run;
            } else if (name == "bottom") {
                ph += run;
            } else {
                throw std::runtime_error("an open side is left, right, top or bottom");
            }
        }
    }

    auto root = std::make_shared<rt::Sprite>();
    if (recipe.contains("fill")) {
        uint32_t fill = color(recipe, "fill", 0);
        double alpha = recipe.value("fillAlpha", 1.0);
        // Only a rect with square corners becomes a Quad, whose corners can have different
        // colours. Rounded rects and ellipses take the Shape branch, where "fillBottom" is not
        // read.
        if (shapeKind == "rect" && radius <= 0) {
            auto quad = std::make_shared<rt::Quad>(pw, ph, fill);
            quad->setX(px);
            quad->setY(py);
            // Vertices 2 and 3 are the bottom corners. Without "fillBottom" they repeat the fill,
            // so the quad stays flat.
            uint32_t bottom = color(recipe, "fillBottom", fill);
            quad->setVertexColor(2, bottom);
            quad->setVertexColor(3, bottom);
            quad->setAlpha(alpha);
            root->addChild(quad);
        } else {
            auto shape = std::make_shared<rt::Shape>();
            shape->beginFill(fill, alpha);
            drawOutline(*shape, shapeKind, px, py, pw, ph, radius);
            shape->endFill();
            root->addChild(shape);
        }
    }
    if (recipe.contains("border")) {
        double thickness = recipe.value("borderWidth", 2.0);
        auto shape = std::make_shared<rt::Shape>();
        shape->lineStyle(thickness, color(recipe, "border", 0));
        // Lines are centred on their path: inset by half so the outline stays inside.
        double inset = thickness / 2;
        // The radius shrinks with the path so the line's outer edge keeps the plate's corner. A
        // 100 wide plate with a border of 4 and radius 10 gets a path from 2 to 98 with radius 8.
        drawOutline(*shape, shapeKind, px + inset, py + inset, pw - thickness, ph - thickness,
                    std::max(0.0, radius - inset));
        root->addChild(shape);
    }
    // Shapes drawn over the fill, in order: the faces of a building, a roof, a window.
    if (auto parts = recipe.find("parts"); parts != recipe.end()) {
        for (const Json& part : *parts) {
            auto shape = std::make_shared<rt::Shape>();
            // The line style is set before any path is drawn, and only when the part names a
            // border; a part without one is fill alone.
            if (part.contains("border"))
                shape->lineStyle(part.value("borderWidth", 1.0), color(part, "border", 0));
            shape->beginFill(color(part, "fill", 0xffffff), part.value("alpha", 1.0));
            if (auto points = part.find("points"); points != part.end()) {
                if (points->size() < 3) throw std::runtime_error("a polygon part has at least 3 points");
                bool first = true;
                for (const Json& point : *points) {
                    // Points are in picture coordinates. These names hide the plate's px and py
                    // inside the loop.
                    const double px = point.at(0).get<double>(), py = point.at(1).get<double>();
                    if (first)
                        shape->moveTo(px, py);
                    else
                        shape->lineTo(px, py);
                    first = false;
                }
                // Returning to the first point closes the outline, so a bordered polygon has a
                // line on its last side too.
                const Json& start = points->front();
                shape->lineTo(start.at(0).get<double>(), start.at(1).get<double>());
            } else if (auto box = part.find("ellipse"); box != part.end()) {
                shape->drawEllipse(box->at(0).get<double>(), box->at(1).get<double>(),
                                   box->at(2).get<double>(), box->at(3).get<double>());
            } else {
                throw std::runtime_error("a part has \"points\" or an \"ellipse\" box");
            }
            shape->endFill();
            root->addChild(shape);
        }
    }
    if (auto figure = recipe.find("figure"); figure != recipe.end()) FigureArt::draw(*root, *figure, w, h);
    if (auto marker = recipe.find("marker"); marker != recipe.end()) {
        // Angle 0 points up and grows clockwise, because y runs downwards. In a 100 x 100 picture,
        // angle 90 with distance 30 puts the dot at (80, 50).
        double angle = marker->value("angle", 0.0) * std::numbers::pi / 180;
        double distance = marker->value("distance", std::min(w, h) / 3);
        double size = marker->value("size", std::min(w, h) / 5);
        auto dot = std::make_shared<rt::Shape>();
        dot->beginFill(color(*marker, "color", 0xffffff));
        // "size" is the dot's diameter, hence the half.
        dot->drawCircle(w / 2 + distance * std::sin(angle), h / 2 - distance * std::cos(angle), size / 2);
        dot->endFill();
        root->addChild(dot);
    }
    if (auto label = recipe.find("label"); label != recipe.end()) {
        // A label may sit in a box of its own: [x, y, width, height].
        double lx = 0, ly = 0, lw = w, lh = h;
        if (auto box = label->find("box"); box != label->end()) {
            lx = box->at(0).get<double>();
            ly = box->at(1).get<double>();
            lw = box->at(2).get<double>();
            lh = box->at(3).get<double>();
        }
        // Adds one copy of the label, shifted by dx and dy. Later copies cover earlier ones.
        auto glyphs = [&](uint32_t colour, double dx, double dy) {
            auto text = std::make_shared<rt::TextField>(lw, lh, label->value("text", std::string()),
                                                        "Verdana", label->value("size", 20.0), colour,
                                                        label->value("bold", false));
            text->setX(lx + dx);
            text->setY(ly + dy);
            root->addChild(text);
        };
        if (label->contains("outline")) {
            const uint32_t ring = color(*label, "outline", 0);
            // The ring is 24 copies, each offset up to 2 pixels in both directions except the
            // centre. They must be added before the label's own colour, which would otherwise be
            // covered.
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    if (dx != 0 || dy != 0) glyphs(ring, dx, dy);
        }
        glyphs(color(*label, "color", 0xffffff), 0, 0);
    }
    rt::PixelData drawn = _renderer->copyToBitmap(*root);
    // The tree is disposed only after its pixels have been copied out.
    root->dispose();
    return fitTo(drawn, width, height);
}

}  // namespace sample
