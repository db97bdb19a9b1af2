/*
 * Works out where equal tiles stand in a list, using plain numbers and no display objects. The
 * measure step turns an item count, tile size and view size into a Grid, and the other methods
 * read that Grid together with the layout's settings. A Grid therefore has to be measured again
 * after a setting such as the paging, a gap or a padding changes. Columns and items per page are
 * kept at 1 or more, because the later steps divide by them.
 */
#include "runtime/controls/TiledRowsLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {

namespace {

// Tiles per row or column at most, so that a page's count stays far from overflow.
constexpr double MAX_TILES_PER_LINE = 10000;

// How many tiles of `tile` with `gap` between them fit into `space` (at least 1).
int fit(double space, double tile, double gap) {
    // The negated tests also catch NaN, which fails every comparison.
    if (!(tile + gap > 0) || !(space > 0)) return 1;
    // The last tile needs no gap after it, so one gap is added to the space: 320 wide with tiles
    // of 100 and gaps of 10 gives 330 / 110 = 3. The tiny addition keeps an exact fit from
    // rounding down to one tile fewer.
    double n = std::floor((space + gap) / (tile + gap) + 1e-9);
    // Clamped while still a double, since casting an infinite or huge value to int is undefined.
    return static_cast<int>(std::clamp(n, 1.0, MAX_TILES_PER_LINE));
}

// Rounds up, so 7 items at 3 per row need (7 + 2) / 3 = 3 rows. The 64-bit sum cannot overflow;
// `per` must not be 0.
int ceilDiv(int count, int per) {
    return static_cast<int>((int64_t(count) + per - 1) / per);
}

double alignOffset(double free, int align) {
    // Content larger than its space starts at the leading edge and overhangs only at the far end.
    if (free <= 0) return 0;
    return align == 1 ? free / 2 : align == 2 ? free : 0;
}

int hIndex(HAlign a) {
    return a == HAlign::Center ? 1 : a == HAlign::Right ? 2 : 0;
}

int vIndex(VAlign a) {
    return a == VAlign::Center ? 1 : a == VAlign::Bottom ? 2 : 0;
}

}  // namespace

TiledRowsLayout::Grid TiledRowsLayout::measure(int itemCount, double tileWidth, double tileHeight,
                                               double viewWidth, double viewHeight) const {
    Grid g;
    g.itemCount = std::max(0, itemCount);
    // A size that is infinite or NaN counts as 0, so it cannot spread into the positions.
    g.tileWidth = std::isfinite(tileWidth) ? std::max(0.0, tileWidth) : 0;
    g.tileHeight = std::isfinite(tileHeight) ? std::max(0.0, tileHeight) : 0;
    if (useSquareTiles) g.tileWidth = g.tileHeight = std::max(g.tileWidth, g.tileHeight);
    g.viewWidth = std::max(0.0, viewWidth);
    g.viewHeight = std::max(0.0, viewHeight);
    double innerWidth = g.viewWidth - paddingLeft - paddingRight;
    double innerHeight = g.viewHeight - paddingTop - paddingBottom;
    g.columns = requestedColumnCount > 0 ? std::min(requestedColumnCount, int(MAX_TILES_PER_LINE))
                                         : fit(innerWidth, g.tileWidth, horizontalGap);
    if (paging == Paging::HORIZONTAL) {
        g.rows = fit(innerHeight, g.tileHeight, verticalGap);
        // Both factors are at most 10000, so the product fits an int.
        g.perPage = g.columns * g.rows;
        // An empty list still has one page, which keeps `pages - 1` a valid upper limit in
        // visibleRange.
        g.pages = std::max(1, ceilDiv(g.itemCount, g.perPage));
    } else {
        g.rows = std::max(1, ceilDiv(g.itemCount, g.columns));
        g.perPage = std::max(1, g.itemCount);
        g.pages = 1;
    }
    return g;
}

Point TiledRowsLayout::contentSize(const Grid& g) const {
    if (paging == Paging::HORIZONTAL) return {g.pages * g.viewWidth, g.viewHeight};
    // Columns that no item reaches add no width: 2 items in a grid of 5 columns count as 2.
    int columns = std::min(g.columns, std::max(1, g.itemCount));
    double width = paddingLeft + columns * g.tileWidth + (columns - 1) * horizontalGap + paddingRight;
    double height = g.itemCount == 0
                        ? 0
                        : paddingTop + g.rows * g.tileHeight + (g.rows - 1) * verticalGap + paddingBottom;
    return {std::max(width, g.viewWidth), height};
}

Rectangle TiledRowsLayout::cell(const Grid& g, int index) const {
    int page = 0, k = index, inPage = g.itemCount;
    if (paging == Paging::HORIZONTAL) {
        // With 3 columns and 2 rows, item 8 is on page 8 / 6 = 1 at place 2, which is row 0,
        // column 2.
        page = index / g.perPage;
        k = index % g.perPage;
        // The last page may hold fewer items, and is aligned by its own count.
        inPage = std::min(g.perPage, g.itemCount - page * g.perPage);
    }
    int row = k / g.columns, column = k % g.columns;
    // The tiles of the page (or of the widest row) stand aligned in the view.
    int columnsUsed = std::min(g.columns, std::max(1, inPage));
    int rowsUsed = std::max(1, ceilDiv(inPage, g.columns));
    double usedWidth = columnsUsed * g.tileWidth + (columnsUsed - 1) * horizontalGap;
    double usedHeight = rowsUsed * g.tileHeight + (rowsUsed - 1) * verticalGap;
    double x = page * g.viewWidth + paddingLeft +
               alignOffset(g.viewWidth - paddingLeft - paddingRight - usedWidth, hIndex(horizontalAlign)) +
               column * (g.tileWidth + horizontalGap);
    double y = paddingTop + row * (g.tileHeight + verticalGap);
    if (paging == Paging::HORIZONTAL)
        y += alignOffset(g.viewHeight - paddingTop - paddingBottom - usedHeight, vIndex(verticalAlign));
    return {x, y, g.tileWidth, g.tileHeight};
}

Point TiledRowsLayout::position(const Grid& g, int index, double itemWidth, double itemHeight) const {
    // An item larger than its tile keeps the tile's left or top edge, as alignOffset gives 0 for
    // negative room.
    Rectangle c = cell(g, index);
    return {c.x + alignOffset(c.width - itemWidth, hIndex(tileHorizontalAlign)),
            c.y + alignOffset(c.height - itemHeight, vIndex(tileVerticalAlign))};
}

void TiledRowsLayout::visibleRange(const Grid& g, double scrollX, double scrollY, int& first,
                                   int& end) const {
    first = 0;
    end = 0;
    if (g.itemCount <= 0) return;
    if (paging == Paging::HORIZONTAL) {
        if (!(g.viewWidth > 0)) {
            end = std::min(g.itemCount, g.perPage);
            return;
        }
        double firstPage = std::floor(scrollX / g.viewWidth);
        // The small subtraction keeps a page that only touches the right edge out of the range: a
        // view of 300 scrolled to 300 ends at 600, which would otherwise count page 2 as well.
        double lastPage = std::floor((scrollX + g.viewWidth - 1e-6) / g.viewWidth);
        // Scrolling past either end gives pages that do not exist, so the nearest real one is
        // taken.
        firstPage = std::clamp(firstPage, 0.0, double(g.pages - 1));
        lastPage = std::clamp(lastPage, 0.0, double(g.pages - 1));
        first = static_cast<int>(firstPage) * g.perPage;
        end = std::min(g.itemCount, (static_cast<int>(lastPage) + 1) * g.perPage);
        return;
    }
    double rowStep = g.tileHeight + verticalGap;
    // Without a row step or a view height there is nothing to divide by, so all items are
    // reported.
    if (!(rowStep > 0) || !(g.viewHeight > 0)) {
        end = g.itemCount;
        return;
    }
    // With steps of 110, top padding 10, a view of 300 and a scroll of 250, rows floor(240 / 110)
    // = 2 to floor(540 / 110) = 4 show. With 3 columns that is items 6 up to 15.
    double firstRow = std::floor((scrollY - paddingTop) / rowStep);
    double lastRow = std::floor((scrollY + g.viewHeight - paddingTop) / rowStep);
    firstRow = std::clamp(firstRow, 0.0, double(g.rows - 1));
    lastRow = std::clamp(lastRow, 0.0, double(g.rows - 1));
    first = static_cast<int>(firstRow) * g.columns;
    end = std::min(g.itemCount, (static_cast<int>(lastRow) + 1) * g.columns);
}

}  // namespace rt
