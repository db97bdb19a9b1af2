/*
 * Opens the title panel by requesting the granted titles and then laying out the frame, the ribbon
 * and the title page. The page takes the player id from here and passes it on to its rows.
 */
#include "game/module/titleOperation/view/TitleOperationSkin.h"

#include "game/customUI/others/ExplainBg.h"
#include "game/customUI/others/RaisedFrame.h"
#include "game/customUI/others/TitleRed.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/titleOperation/logic/TitleOperationNetLogic.h"
#include "game/module/titleOperation/view/TitleOperationPage.h"

namespace game {

void TitleOperationSkin::initialize() {
    // The page below is first filled from whatever the store holds; the answer to this request
    // makes it list its titles again.
    TitleOperationNetLogic::quertTitle();
    PanelBaseSkin::initialize();
    const double width = containerViewWidth(), height = containerViewHeight();
    centreContainer();
    const RaisedFrame frame = RaisedFrame::add(*_container, width, height, RIBBON_HEIGHT);
    _bg = frame.bg;
    _ribbon = std::make_shared<TitleRed>(TypeTexts::word("designation.designationCountry"), frame.width,
                                         frame.width / 2);
    _ribbon->setX(frame.x);
    _ribbon->setY(0);
    _container->addChild(_ribbon);
    // Width, height and top come from the frame, so the page follows its inner area when the panel
    // size changes the frame.
    _page = engine::ViewBaseSkin::create<TitleOperationPage>(frame.width, frame.pageHeight, _playerId);
    _page->setX(frame.x);
    _page->setY(frame.pageY);
    _container->addChild(_page);
    setConnerUp();
}

void TitleOperationSkin::dispose() {
    // Disposed explicitly, because that is where the page ends its registration for title updates.
    // The base is disposed last, after the panel's own parts are released.
    if (_page) _page->dispose();
    _page.reset();
    _ribbon.reset();
    _bg.reset();
    PanelBaseSkin::dispose();
}

}  // namespace game
