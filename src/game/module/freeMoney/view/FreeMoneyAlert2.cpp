#include "game/module/freeMoney/view/FreeMoneyAlert2.h"

#include <string>

#include "engine/display/JTextField.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/freeMoney/data/FreeGoldData.h"
#include "game/net/core/LanguageText.h"
#include "runtime/display/Quad.h"

namespace game {

FreeMoneyAlert2::FreeMoneyAlert2() {
    // The list's room from the start: the dialog centres its content before the goals arrive.
    auto room = std::make_shared<rt::Quad>(WIDTH, HEIGHT, 0x000000);
    room->setAlpha(0);
    room->setTouchable(false);
    addChild(room);
    InterFaceManager::getInstance().add(this);
    updateFreeGold();
}

void FreeMoneyAlert2::updateFreeGold() {
    for (const auto& row : _rows) row->removeFromParent(true);
    _rows.clear();
    const FreeGoldData& goals = FreeGoldData::getInstance();
    for (uint32_t type : goals.listData()) {
        auto goal = goals.getOne(type);
        if (!goal) continue;
        const std::string line = languageText("freeMoney.title" + std::to_string(type)) + "  " +
                                 std::to_string(goal->nProcess) + "/" + std::to_string(goal->nGoal);
        auto row = std::make_shared<engine::JTextField>(WIDTH, ROW_HEIGHT, line);
        row->setFontSize(20);
        row->setTouchable(false);
        row->setY(ROW_HEIGHT * static_cast<double>(_rows.size()));
        addChild(row);
        _rows.push_back(row);
    }
}

void FreeMoneyAlert2::dispose() {
    InterFaceManager::getInstance().remove(this);
    _rows.clear();
    engine::BaseSprite::dispose();
}

}  // namespace game
