/*
 * Shows the troops of one march, which arrive as a later answer to a request. setAramyId empties
 * the list, notes the march in _waitingFor and sends the query; respondMarchOperate fills the list
 * from the matching answer and clears the note. While no march is noted, answers are ignored. The
 * registration is made last in the constructor, when the list already exists.
 */
#include "game/module/embassy/view/EmbassyDeatailPage.h"

#include <algorithm>
#include <any>

#include "engine/display/JList.h"
#include "engine/display/JTextField.h"
#include "game/data/datas/march/MarchEmbassyData.h"
#include "game/data/type/TypeTexts.h"
#include "game/module/embassy/view/EmbassyDeatailListItem.h"
#include "game/module/map/country/logic/CountryNetLogic.h"
#include "game/module/map/country/net/MapMarchOperate.h"
#include "runtime/display/Quad.h"

namespace game {

namespace {
// The 5207 action that lists one march's troops.
constexpr uint32_t MARCH_ARMY = 5;
}  // namespace

// The minimum of 2 keeps each half-width column at least 1 wide.
EmbassyDeatailPage::EmbassyDeatailPage(double width, double height) : _width(std::max(2.0, width)) {
    const double half = _width / 2;
    const char* heads[] = {"embassy.armyName", "embassy.num"};
    for (size_t i = 0; i < 2; ++i) {
        auto head =
            std::make_shared<engine::JTextField>(half, HEAD_HEIGHT, TypeTexts::word(heads[i]), 0xFFD070);
        head->setFontSize(22);
        head->setX(double(i) * half);
        addChild(head);
    }
    auto rule = std::make_shared<rt::Quad>(_width, 2, 0x8A7350);
    rule->setY(HEAD_HEIGHT);
    addChild(rule);
    auto divider = std::make_shared<rt::Quad>(2, std::max(1.0, height), 0x8A7350);
    divider->setX(half);
    addChild(divider);
    // The row maker captures this copy rather than the page, so it does not depend on the page
    // staying alive.
    const double rowWidth = _width;
    // The heading and a space of 4 take 48 off the height: a page 300 high has a list 252 high.
    _list = std::make_shared<engine::JList>(_width, std::max(1.0, height - HEAD_HEIGHT - 4), [rowWidth] {
        return std::static_pointer_cast<engine::JOpenListItem>(
            engine::JOpenListItem::create<EmbassyDeatailListItem>(rowWidth));
    });
    _list->setGap(0);
    _list->setY(HEAD_HEIGHT + 4);
    addChild(_list);
    _registration = InterFaceRegistration(this);
}

void EmbassyDeatailPage::setAramyId(const std::string& marchId) {
    // The old march is forgotten first, so a late answer for it cannot fill the list, even when
    // the new id is not in the store.
    _waitingFor.reset();
    if (_list) _list->setDatas({});
    auto march = MarchEmbassyData::getInstance().getVobyI64March(marchId);
    if (!march) return;
    _waitingFor = march->i64MarchID;
    CountryNetLogic::queryMarchArmyData(march->i64MarchID);
}

// An answer whose idMarch equals a default UInt64 names no march and is taken as the awaited one.
void EmbassyDeatailPage::respondMarchOperate(const MapMarchOperateReceiveVo& reply) {
    if (reply.sAction != MARCH_ARMY || !_list || !_waitingFor) return;
    // Other views ask about other marches' troops; an answer naming another march is theirs.
    if (reply.idMarch != UInt64() && reply.idMarch != *_waitingFor) return;
    // The first accepted answer ends the wait; further ones are ignored until setAramyId asks
    // again.
    _waitingFor.reset();
    _list->setDatas(std::vector<std::any>(reply.vos.begin(), reply.vos.end()));
}

void EmbassyDeatailPage::dispose() {
    // The registration goes before the list is taken down, and respondMarchOperate also checks for
    // a null list.
    _registration.reset();
    if (_list) _list->dispose();
    _list.reset();
    rt::Sprite::dispose();
}

}  // namespace game
