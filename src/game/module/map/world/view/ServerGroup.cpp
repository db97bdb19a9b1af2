/*
 * Lays out the kingdoms' badges on a circle over the versus picture. `initilize` records the
 * picture's size, from which `setNumbOfAll` gets its positions through `centres`.
 */
#include "game/module/map/world/view/ServerGroup.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/SkinAssets.h"
#include "game/module/map/world/view/ServerCell.h"
#include "runtime/display/Image.h"

namespace game {

ServerGroup::ServerGroup() : engine::ViewBaseSkin(0, 0) {}

void ServerGroup::initilize() {
    auto bg = engine::SkinAssets::image("img_vsBgVs");
    addChild(bg);
    _viewWidth = bg->width();
    _viewHeight = bg->height();
}

// Angles grow by 2*pi/n from `start`. Two kingdoms on a 200 by 100 picture give r = 50 and centres
// (50, 50) and (150, 50). Zero kingdoms give an empty result.
std::vector<rt::Point> ServerGroup::centres(size_t n, double width, double height) {
    const double pi = std::numbers::pi;
    const double r = std::min(width, height) / 2;
    double start = pi;
    if (n == 3) start = 3 * pi / 2;
    // The start is 234 degrees and the second badge's 306, so both stand at the same height.
    if (n == 5) start = pi + 0.9424777960769379;
    std::vector<rt::Point> out;
    for (size_t i = 0; i < n; ++i) {
        const double a = start + double(i) * 2 * pi / double(n);
        out.push_back({width / 2 + r * std::cos(a), height / 2 + r * std::sin(a)});
    }
    return out;
}

void ServerGroup::setNumbOfAll(const std::vector<ServerListVo>& kingdoms) {
    for (const auto& cell : _cells) cell->removeFromParent(true);
    _cells.clear();
    const auto at = centres(kingdoms.size(), _viewWidth, _viewHeight);
    for (size_t i = 0; i < kingdoms.size(); ++i) {
        auto cell = std::make_shared<ServerCell>();
        // The badge has no background to measure until its data is set, so centring follows.
        cell->setData(kingdoms[i]);
        cell->setX(at[i].x - cell->width() / 2);
        cell->setY(at[i].y - cell->height() / 2);
        addChild(cell);
        _cells.push_back(cell);
    }
}

}  // namespace game
