/*
 * Puts one page into the content area of a building view, sized after the base has taken its
 * background margins off.
 */
#include "game/customUI/Skin/ResourceSkin.h"

#include <algorithm>

namespace game {
namespace {

constexpr double PAGE_X = 15;
constexpr double PAGE_Y = 20;
constexpr double PAGE_NARROWING = 30;
constexpr double PAGE_SHORTENING = 50;

}  // namespace

ResourceSkin::ResourceSkin() {
    showBg = true;
}

void ResourceSkin::initialize() {
    BuildingBaseSkin::initialize();
    Page made = createPage(clazz());
    // Without a view the page pointer stays null too, so users of page must test it.
    if (!made.view) return;
    made.view->setX(PAGE_X);
    made.view->setY(PAGE_Y);
    _container->addChild(made.view);
    _pageView = made.view;
    page = made.page;
}

ResourceSkin::Page ResourceSkin::createPage(const PageKind& kind) {
    if (!kind) return {};
    return kind(std::max(0.0, double(containerViewWidth()) - PAGE_NARROWING),
                std::max(0.0, double(containerViewHeight()) - PAGE_SHORTENING));
}

void ResourceSkin::dispose() {
    if (_pageView) {
        _pageView->removeFromParent();
        _pageView->dispose();
    }
    _pageView.reset();
    // This raw pointer owns nothing and is cleared together with the view it came with.
    page = nullptr;
    BuildingBaseSkin::dispose();
}

}  // namespace game
