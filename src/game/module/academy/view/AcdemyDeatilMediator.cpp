/*
 * Passes the panel's settings on to its tree skin, which does the building; once the skin is
 * released, both setters do nothing.
 */
#include "game/module/academy/view/AcdemyDeatilMediator.h"

#include "engine/display/SkinBase.h"
#include "game/module/academy/view/AcdemyDeatilSkin.h"

namespace game {

AcdemyDeatilMediator::AcdemyDeatilMediator()
    : AcdemyDeatilMediator(engine::SkinBase::create<AcdemyDeatilSkin>()) {}

// The base is initialised first and takes a copy of the pointer, so moving it afterwards is
// harmless.
AcdemyDeatilMediator::AcdemyDeatilMediator(std::shared_ptr<AcdemyDeatilSkin> view)
    : PanelMediator(view), _treeView(std::move(view)) {}

void AcdemyDeatilMediator::setNoOpen(bool value) {
    if (_treeView) _treeView->setNoOpen(value);
}

void AcdemyDeatilMediator::setType(uint32_t category) {
    if (_treeView) _treeView->setType(category);
}

void AcdemyDeatilMediator::dipsose() {
    _treeView.reset();
    PanelMediator::dipsose();
}

}  // namespace game
