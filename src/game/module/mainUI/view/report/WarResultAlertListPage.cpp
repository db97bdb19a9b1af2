#include "game/module/mainUI/view/report/WarResultAlertListPage.h"

#include "engine/display/JButton.h"
#include "engine/display/JTextField.h"
#include "engine/display/RenderParams.h"
#include "engine/display/SkinAssets.h"
#include "game/customUI/button/CloseButton.h"
#include "game/customUI/button/GreenButton.h"
#include "game/data/datas/checkPoint/CheckPointWarData.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/mainUI/view/HudSupport.h"
#include "game/module/mainUI/view/report/WarResultAlertListItem.h"
#include "runtime/display/Scale9Image.h"
#include "runtime/display/Sprite.h"

namespace game {

WarResultAlertListPage::WarResultAlertListPage() : AlertRender(ID) {
    InterFaceManager::getInstance().add(this);
}

void WarResultAlertListPage::showRender(const std::any& data) {
    if (const engine::RenderParams* params = engine::RenderParams::from(data)) {
        setRenderWidth(params->number("renderWidth", _renderWidth));
        setRenderHeight(params->number("renderHeight", _renderHeight));
    }
    const double w = _renderWidth, h = _renderHeight;
    addChild(engine::SkinAssets::s9("s9_panelBg", w, h));
    auto title = HudSupport::label(w, 40, HudSupport::word("warResult.report"), 26);
    title->setHAlign(rt::HAlign::Center);
    title->setY(14);
    addChild(title);
    auto des = HudSupport::label(w - 40, 26, HudSupport::word("warResult.warResultDes"), 16);
    des->setX(20);
    des->setY(60);
    addChild(des);
    _list = std::make_shared<rt::Sprite>();
    _list->setX(20);
    _list->setY(96);
    addChild(_list);
    auto close = std::make_shared<CloseButton>();
    close->setX(w - close->width() - 6);
    close->setY(6);
    addChild(close);
    close->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { AlertRender::close(); });
    auto green = std::make_shared<GreenButton>(HudSupport::word("warResult.close"), 200, 60);
    green->setX((w - 200) / 2);
    green->setY(h - 120 + 30);
    addChild(green);
    green->addEventListener(rt::PackButton::TRIGGERED, [this](rt::Event&) { clearAll(); });
    updateCheckPointResultData();
}

void WarResultAlertListPage::updateCheckPointResultData() {
    if (!_list) return;
    // The tapped row may be the one asking: rows leave now and go at the next rebuild.
    for (const auto& row : _retired) row->dispose();
    _retired.clear();
    for (const auto& row : _rows) row->removeFromParent();
    _retired.swap(_rows);
    const double rowsHeight = _renderHeight - 96 - 130;
    double y = 0;
    for (const std::string& key : CheckPointWarData::getInstance().warList()) {
        auto row = std::make_shared<WarResultAlertListItem>(_renderWidth - 40, key);
        row->initialize();
        row->setY(y);
        // Rows past the list's height wait for their turn.
        row->setVisible(y + ROW_HEIGHT <= rowsHeight);
        _list->addChild(row);
        _rows.push_back(row);
        y += ROW_HEIGHT + 4;
    }
}

void WarResultAlertListPage::clearAll() {
    CheckPointWarData::getInstance().dataDispose();
    AlertRender::close();
    InterFaceManager::getInstance().update(&ICheckPointResultData::updateCheckPointResultData);
}

void WarResultAlertListPage::dispose() {
    InterFaceManager::getInstance().remove(this);
    for (const auto& list : {&_rows, &_retired})
        for (const auto& row : *list) row->dispose();
    _rows.clear();
    _retired.clear();
    AlertRender::dispose();
}

}  // namespace game
