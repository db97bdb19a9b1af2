/*
 * Builds the panel for one category the first time setType runs, then redraws its page on research
 * updates. The order matters: setNoOpen must come before setType, which reads the flag once for
 * both the page and the cover. Further setType calls change nothing, the title included.
 */
#include "game/module/academy/view/AcdemyDeatilSkin.h"

#include <algorithm>

#include "engine/display/SkinAssets.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/academy/view/AcdemyDeatilPage.h"
#include "runtime/display/Quad.h"
#include "runtime/display/Scale9Image.h"

namespace game {

AcdemyDeatilSkin::AcdemyDeatilSkin() : PanelBaseSkin("spr_MainBase") {}

void AcdemyDeatilSkin::initialize() {
    PanelBaseSkin::initialize();
    _registration = InterFaceRegistration(this);
}

void AcdemyDeatilSkin::setType(uint32_t category) {
    if (_page || !_container) return;
    _type = category;
    setTitle(TypeTexts::word("techTreeType00" + std::to_string(category)));
    // The tree's column stands in the middle of wide screens.
    centreContainer();
    // A view 626 wide gives frames 600 wide and a page of 574.
    const double areaWidth = containerViewWidth() - 2 * FRAME_INSET;
    const double areaHeight = containerViewHeight();
    for (const char* frame : {"s9_bgSekuai", "s9_FrameRect"}) {
        auto image = engine::SkinAssets::s9(frame, areaWidth, areaHeight);
        if (!image) continue;
        image->setX(FRAME_INSET);
        _container->addChild(image);
    }
    _page = std::make_shared<AcdemyDeatilPage>(areaWidth - 2 * FRAME_INSET, areaHeight - 2 * FRAME_INSET,
                                               category);
    _page->setX(PAGE_X);
    _page->setY(FRAME_INSET);
    // Must precede initUI, which registers the page with the tutorial.
    _page->setShaded(_noOpen);
    _container->addChild(_page);
    _page->initUI();
    setConnerUp();
    if (_noOpen) {
        // Added after the page, so it lies on top of it.
        _cover = std::make_shared<rt::Quad>(_page->pageWidth(), _page->pageHeight(), 0x000000);
        _cover->setAlpha(COVER_ALPHA);
        _cover->setX(_page->x());
        _cover->setY(_page->y());
        _container->addChild(_cover);
    }
}

void AcdemyDeatilSkin::update(uint32_t) {
    if (_page) _page->updateAll();
}

void AcdemyDeatilSkin::dispose() {
    // Ends the registration first, so no update arrives while the page is being taken down.
    _registration.reset();
    if (_page) _page->dispose();
    _page.reset();
    _cover.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
