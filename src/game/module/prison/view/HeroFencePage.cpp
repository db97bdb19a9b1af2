/*
 * Stacks the pictures and the general's tile in the constructor, then waits for the fence's
 * background to load. Its completion callback runs layout, which takes the page size from that
 * picture, places the parts and fires "change" for the owner. Until then the frame and the tile
 * stay hidden and the page size is 0.
 */
#include "game/module/prison/view/HeroFencePage.h"

#include <algorithm>

#include "engine/display/JImage.h"
#include "engine/display/SkinAssets.h"
#include "game/configs/UrlStaticAddress.h"
#include "game/module/general/view/GeneralItem.h"
#include "runtime/display/Image.h"

namespace game {

namespace {

// The height of the fence's foot below its lower rail.
constexpr double FOOT = 46;

std::shared_ptr<engine::JImage> picture(const std::string& url) {
    auto image = std::make_shared<engine::JImage>();
    image->setTouchable(false);
    image->setUrl(url);
    return image;
}

}  // namespace

HeroFencePage::HeroFencePage() {
    _fenceBg = std::make_shared<engine::JImage>();
    _fenceBg->setTouchable(false);
    _fenceBg->setCompleteFun([this] { layout(); });
    addChild(_fenceBg);
    _generalBg = picture(UrlStaticAddress::MILITARY_GENERALBG_ICON);
    addChild(_generalBg);
    _fence = picture(FENCE);
    addChild(_fence);
    _frame = engine::SkinAssets::image("img_generalArrest");
    // The skin may lack this picture; the page then works without a frame.
    if (_frame) {
        _frame->setTouchable(false);
        _frame->setVisible(false);
        addChild(_frame);
    }
    _tile = engine::JUnit::create<GeneralItem>();
    _tile->setNameBgBo(false);
    _tile->setLevBgBo(false);
    _tile->setNameBo(false);
    _tile->setVisible(false);
    addChild(_tile);
    // The address is set last, because a completion during this call would run layout, which needs
    // the tile and the other parts.
    _fenceBg->setUrl(FENCE_BG);
}

HeroFencePage::~HeroFencePage() = default;

void HeroFencePage::layout() {
    const auto& image = _fenceBg->image();
    // A load can finish after disposal or without a usable size; the page then stays as it was.
    if (isDisposed() || !image || image->width() <= 0 || image->height() <= 0) return;
    _width = image->width();
    _height = image->height();
    // The general stands on the fence's lower rail, clear of the bar over its top.
    const double cellWidth = _tile->skin() ? _tile->skin()->width() : _tile->width();
    const double cellHeight = _tile->skin() ? _tile->skin()->height() : _tile->height();
    // A page 400 high with a cell of 200 puts the tile at 400 - 200 - 46 = 154; a page of 220
    // would give -26 and is held at 0.
    const double tileX = (_width - cellWidth) / 2, tileY = std::max(0.0, _height - cellHeight - FOOT);
    _generalBg->setX(tileX);
    _generalBg->setY(tileY);
    _fence->setX(0);
    _fence->setY(0);
    if (_frame) {
        // Around the tile's cell, 4 px out on each side.
        _frame->setWidth(cellWidth + 8);
        _frame->setHeight(cellHeight + 8);
        _frame->setX(tileX - 4);
        _frame->setY(tileY - 4);
        _frame->setVisible(true);
    }
    _tile->setX(tileX);
    _tile->setY(tileY);
    _tile->setVisible(true);
    _laidOut = true;
    // Fired last, so listeners read the final size.
    dispatchEventWith(CHANGE);
}

void HeroFencePage::dispose() {
    for (const auto& image : {_fenceBg, _generalBg, _fence})
        if (image) image->dispose();
    if (_tile) _tile->dispose();
    engine::BaseSprite::dispose();
}

}  // namespace game
