#include <gtest/gtest.h>

#include "IsoViewFixture.h"
#include "engine/isolib/IsoUtils.h"

using isotest::IsoViewFixture;

namespace {

class IsoViewRenderTest : public IsoViewFixture {};

TEST_F(IsoViewRenderTest, TilesAreDrawnWhereTheirCellsBelong) {
    makeView();
    load();
    view->setCameraPos(100, 80);
    frame();  // the first update makes the floor objects in the window
    testsupport::OffscreenRender target(WIDTH, HEIGHT);
    target.render(*stage);
    target.saveIfAsked("iso-city");

    const uint32_t green = 0x00c000ff, red = 0xc00000ff, black = 0x000000ff;
    struct Probe {
        int x, y;  // the cell
        uint32_t color;
    };
    const Probe probes[] = {
        {1, 2, red},   {2, 2, green}, {2, 3, red},
        {3, 3, green}, {1, 5, green}, {0, 2, black},  // column 0 is empty
        {4, 4, green},  // near the right edge: the window reaches as far right as left
    };
    for (const Probe& p : probes) {
        // The diamond's centre, from map pixels to the stage: the camera's
        // position is drawn at the viewport's centre (200, 150).
        rt::Point corner = engine::IsoUtils::isoToScreen2({double(p.x), double(p.y)}, H);
        int sx = int(corner.x + H - 100 + WIDTH / 2), sy = int(corner.y + H / 2 - 80 + HEIGHT / 2);
        EXPECT_TRUE(testsupport::colorNear(target.pixel(sx, sy), p.color)) << "cell " << p.x << "," << p.y;
    }
    // Between two diamonds of one row lies the odd row's diamond, not a gap.
    EXPECT_TRUE(testsupport::colorNear(target.pixel(292, 118 + 16), red));
}

}  // namespace
