/*
 * Redraws one titled block of alliance statistics from the lines AllianceDetailLogic gives for its
 * kind, and keeps the height reached so the page can stack the next block below.
 */
#include "game/module/alliance/view/hasJoinAlliance/detail/AllianceDetailContentDataPage.h"

#include <utility>

#include "game/module/alliance/logic/AllianceDetailLogic.h"

namespace game {

AllianceDetailContentDataPage::AllianceDetailContentDataPage(double width, std::string title)
    : _width(width), _title(std::move(title)) {}

void AllianceDetailContentDataPage::updataDetail(int block) {
    const AllianceDetailLogic& logic = AllianceDetailLogic::getInstance();
    switch (block) {
        case POWER:
            _lines = logic.getMemberPowerList();
            break;
        case NOMAL:
            _lines = logic.getAllianceNomalData();
            break;
        case TOP:
            _lines = logic.getAllianceTopListData();
            break;
        default:
            // An unknown kind leaves the drawn rows and their height as they were.
            return;
    }
    removeChildren(0, -1, true);
    _currentH = DetailBlocks::stack(*this, _width, 0, _title, _lines);
}

}  // namespace game
