#pragma once

#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/text/TextFormat.h"

namespace rt {

// Places equal tiles in rows, left to right, and either lets the rows run
// down (scrolling vertically) or fills the view a page at a time and puts
// the pages side by side (paging horizontally). A list hands it the size of
// one tile (its first item's renderer) and the size of its view.
class TiledRowsLayout {
public:
    enum class Paging { NONE, HORIZONTAL };

    // The tile grid for a given tile and view size.
    struct Grid {
        double tileWidth = 0;
        double tileHeight = 0;
        int columns = 1;
        int rows = 1;  // per page (paging) or in all
        int perPage = 1;
        int pages = 1;
        double viewWidth = 0;
        double viewHeight = 0;
        int itemCount = 0;
    };

    Paging paging = Paging::NONE;
    double horizontalGap = 0;
    double verticalGap = 0;
    double paddingTop = 0;
    double paddingRight = 0;
    double paddingBottom = 0;
    double paddingLeft = 0;
    // How the tiles of a row (a page) stand in the view.
    HAlign horizontalAlign = HAlign::Center;
    VAlign verticalAlign = VAlign::Top;
    // How an item smaller than its tile stands in the tile.
    HAlign tileHorizontalAlign = HAlign::Center;
    VAlign tileVerticalAlign = VAlign::Center;
    // Tiles as wide as they are high (the larger side).
    bool useSquareTiles = true;
    // A fixed number of columns; 0 fits as many as the view takes.
    int requestedColumnCount = 0;

    Grid measure(int itemCount, double tileWidth, double tileHeight, double viewWidth,
                 double viewHeight) const;
    // The size of everything laid out.
    Point contentSize(const Grid& grid) const;
    // The cell of an item, in content coordinates.
    Rectangle cell(const Grid& grid, int index) const;
    // Where an item of the given size stands in its cell.
    Point position(const Grid& grid, int index, double itemWidth, double itemHeight) const;
    // The items whose cells may show in a view scrolled to (x, y): [first, end).
    void visibleRange(const Grid& grid, double scrollX, double scrollY, int& first, int& end) const;
};

}  // namespace rt
