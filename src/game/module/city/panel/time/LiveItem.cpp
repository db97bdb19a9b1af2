#include "game/module/city/panel/time/LiveItem.h"

#include <cctype>
#include <string>

#include "engine/core/Pools.h"
#include "engine/display/JImage.h"
#include "engine/display/JTextField.h"
#include "engine/display/SkinAssets.h"
#include "game/data/datas/LivenessData.h"
#include "game/data/type/TypeTexts.h"
#include "runtime/display/Image.h"

namespace game {
namespace {

bool isNumber(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

LiveItem::LiveItem() {
    _bg = engine::SkinAssets::image("img_liveItemBg");
    addChild(_bg);
    const double width = _bg->width(), height = _bg->height();
    _title = std::make_shared<engine::JTextField>(width, 28, "", 0xFFE27A);
    _title->setFontSize(20);
    addChild(_title);
    _icon = std::make_shared<engine::JImage>();
    _icon->setX(width / 4);
    _icon->setY(30);
    addChild(_icon);
    _point = std::make_shared<engine::JTextField>(width, 26, "", 0x8CE05A);
    _point->setFontSize(20);
    _point->setY(height - 50);
    addChild(_point);
    _count = std::make_shared<engine::JTextField>(width, 24, "", 0xFFFFFF);
    _count->setFontSize(18);
    _count->setY(height - 26);
    addChild(_count);
    _done = std::make_shared<rt::Sprite>();
    auto mark = engine::SkinAssets::image("img_liveOver");
    _done->addChild(mark);
    auto word = std::make_shared<engine::JTextField>(mark->width(), mark->height(),
                                                     TypeTexts::word("lievness.complete"), 0xFFFFFF);
    _done->addChild(word);
    _done->setX((width - mark->width()) / 2);
    _done->setY((height - mark->height()) / 2);
    _done->setVisible(false);
    _done->setTouchable(false);
    addChild(_done);
}

void LiveItem::setData(const std::shared_ptr<const LivenessCfgVo>& row) {
    _row = row;
    if (!row) return;
    auto line = LivenessData::getInstance().getOne(row->type);
    const uint32_t count = line ? line->nCount : 0;
    _title->setText(TypeTexts::dbName(row->des));
    // A numeric catalog names a building type; its picture is not drawn here.
    if (!isNumber(row->catalog) && engine::Pools::resource)
        _icon->setUrl(row->catalog + "/" + row->pic + ".img");
    _point->setText("+" + std::to_string(row->point));
    _count->setText(std::to_string(count) + "/" + std::to_string(row->max));
    _done->setVisible(count == row->max);
}

bool LiveItem::doneShown() const {
    return _done->visible();
}

}  // namespace game
