/*
 * Stacks a top picture, a strip of centre pictures and an end picture, and gains height by adding
 * centre copies instead of stretching them. The constructor lays out a single centre and records
 * the minimum height; setHeight goes back to that first centre, adds the copies needed and places
 * the end picture again.
 */
#include "game/customUI/alert/NewBg.h"

#include <cmath>

#include "engine/display/SkinAssets.h"
#include "runtime/display/Image.h"

namespace game {
namespace {

std::string orDefault(const std::string& name, const char* fallback) {
    return name.empty() ? fallback : name;
}

}  // namespace

NewBg::NewBg(const std::string& topName, const std::string& centreName, const std::string& endName)
    : _centreName(orDefault(centreName, CENTRE)),
      _top(engine::SkinAssets::image(orDefault(topName, TOP))),
      _strip(std::make_shared<rt::Sprite>()),
      _end(engine::SkinAssets::image(orDefault(endName, END))) {
    _centres.push_back(engine::SkinAssets::image(_centreName));
    _strip->addChild(_centres.front());
    addChild(_top);
    addChild(_strip);
    addChild(_end);
    placeStripAndEnd();
    _minH = _top->height() + _end->height() + _centres.front()->height();
}

NewBg::~NewBg() = default;

void NewBg::placeStripAndEnd() {
    _strip->setY(_top->y() + _top->height() - OVERLAP);
    _end->setY(_strip->y() + _strip->height() - OVERLAP);
}

void NewBg::setWidth(double value) {
    _top->setWidth(value);
    for (const auto& centre : _centres) centre->setWidth(value);
    _end->setWidth(value);
}

void NewBg::setHeight(double value) {
    // Written as a negated comparison so that NaN is turned away too.
    if (!(value > _minH)) return;
    std::shared_ptr<rt::Image> first = _centres.front();
    // The first centre stays as the model for the copies, so repeated calls do not pile them up.
    for (size_t i = 1; i < _centres.size(); ++i) _centres[i]->removeFromParent(true);
    _centres.resize(1);
    double centreHeight = first->height();
    if (!(centreHeight > 0)) return;  // an empty centre picture never fills the strip
    double centre = value - _top->height() - _end->height();
    // With 120 to fill and centres 50 high, ceil(2.4) - 1 gives 2 copies beside the first.
    int copies = static_cast<int>(std::ceil(centre / centreHeight)) - 1;
    for (int i = 0; i < copies; ++i) {
        auto copy = engine::SkinAssets::image(_centreName);
        copy->setWidth(first->width());
        // Each copy moves up by one more overlap: with 50 high centres and the first at 0, copies
        // stand at 49.6 and 99.2.
        copy->setY(first->y() + centreHeight + centreHeight * i - OVERLAP * (i + 1));
        _strip->addChild(copy);
        _centres.push_back(std::move(copy));
    }
    placeStripAndEnd();
}

void NewBg::dispose() {
    if (isDisposed()) return;
    _centres.clear();
    _top.reset();
    _end.reset();
    _strip.reset();
    rt::Sprite::dispose();
}

}  // namespace game
