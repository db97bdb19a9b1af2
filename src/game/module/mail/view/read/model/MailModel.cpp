#include "game/module/mail/view/read/model/MailModel.h"

#include <algorithm>

#include "engine/display/JOpenList.h"
#include "engine/display/SkinAssets.h"
#include "runtime/display/Scale9Image.h"

namespace game {

MailModel::MailModel(double viewWidth, std::string dir)
    : engine::ViewBaseSkin(std::max(1.0, viewWidth)), _dir(std::move(dir)) {}

void MailModel::initilize() {
    _bg = engine::SkinAssets::s9("s9_bgSekuai", viewWidth(), 1);
    // Counted in the block's extent, never drawn; it takes the touches that
    // drag the reader's page.
    _bg->setAlpha(0);
    addChild(_bg);
}

void MailModel::update(const MailBlockData* data) {
    if (_filled && !refills()) return;
    _filled = true;
    fill(data);
}

void MailModel::fill(const MailBlockData*) {
    autoHeight();
}

void MailModel::autoHeight() {
    if (_sized) return;
    _sized = true;
    const double h = fittedHeight();
    if (_bg) {
        _bg->setWidth(viewWidth());
        _bg->setHeight(std::max(1.0, h));
    }
}

double MailModel::fittedHeight() const {
    return std::max(_presetHeight, height() + (_isAutoSize ? MARGIN : 0));
}

void MailModel::followList(const std::shared_ptr<engine::JOpenList>& list) {
    if (!list) return;
    _listListeners.emplace_back(list->addEventListener(engine::JOpenList::RESIZE, [this](rt::Event&) {
        if (!_sized || !_bg) return;
        // The frame shrinks with the list too: measured without it.
        _bg->setHeight(1);
        _bg->setHeight(std::max(1.0, fittedHeight()));
        dispatchEventWith(RESIZE);
    }));
}

}  // namespace game
