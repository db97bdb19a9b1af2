/*
 * Turns each hospital and wall request into one CureRepairInfoSendVo and hands it to
 * SendActionManager. The public methods choose the action code and shape the rows; the send helper
 * they share checks the lists and builds the entries. Nothing is returned, so callers learn no
 * result here.
 */
#include "game/module/hospital/logic/HospitalNetLogic.h"

#include <stdexcept>

#include "game/module/hospital/net/CureRepairInfo.h"
#include "game/net/manager/SendActionManager.h"

namespace game {

namespace {

using A = CureRepairActionType;

void send(uint32_t action, const std::vector<uint32_t>& armyTypes, const std::vector<int32_t>& numbers,
          uint32_t recovering) {
    // Checked before the message is built, so lists that do not match send nothing and the loop
    // can index both.
    if (armyTypes.size() != numbers.size())
        throw std::invalid_argument("HospitalNetLogic: " + std::to_string(armyTypes.size()) + " rows but " +
                                    std::to_string(numbers.size()) + " numbers");
    CureRepairInfoSendVo vo;
    vo.sAction = action;
    // Types {7, 9} with numbers {20, 5} and recovering 0 become the entries (7, 20, 0) and (9, 5,
    // 0).
    for (size_t i = 0; i < armyTypes.size(); ++i)
        vo.stCureRepairInfo.emplace_back(armyTypes[i], numbers[i], recovering);
    SendActionManager::getInstance().sendMsgVo(vo);
}

}  // namespace

void HospitalNetLogic::pushHurtArmy() {
    // Two empty lists pass the length check and give a message with an action but no entries.
    send(A::MSG_WOUNDED_ACTION_PUSH_WOUNDED_SOLDIER, {}, {}, 0);
}

void HospitalNetLogic::cureHurtArmy(const std::vector<uint32_t>& armyTypes,
                                    const std::vector<int32_t>& numbers, uint32_t recovering) {
    send(A::MSG_WOUNDED_ACTION_TREAT, armyTypes, numbers, recovering);
}

void HospitalNetLogic::immedidatelyCureHurtArmy(const std::vector<uint32_t>& armyTypes,
                                                const std::vector<int32_t>& numbers, uint32_t recovering) {
    send(A::MSG_WOUNDED_ACTION_TREAT_IMMEDIATELY, armyTypes, numbers, recovering);
}

void HospitalNetLogic::disbandHurtArmy(uint32_t armyType, int32_t number, uint32_t recovering) {
    // The single type and number are wrapped in lists of one, so the length check holds.
    send(A::MSG_WOUNDED_ACTION_DISBAND, {armyType}, {number}, recovering);
}

void HospitalNetLogic::repairTrap(const std::vector<uint32_t>& armyTypes, const std::vector<int32_t>& numbers,
                                  uint32_t recovering) {
    send(A::MSG_WOUNDED_ACTION_REPAIR, armyTypes, numbers, recovering);
}

void HospitalNetLogic::immediatelyRepairTrap(const std::vector<uint32_t>& armyTypes,
                                             const std::vector<int32_t>& numbers, uint32_t recovering) {
    send(A::MSG_WOUNDED_ACTION_REPAIR_IMMEDIATELY, armyTypes, numbers, recovering);
}

void HospitalNetLogic::destroyTrap(uint32_t armyType, int32_t number, uint32_t recovering) {
    send(A::MSG_WOUNDED_ACTION_DESTROY, {armyType}, {number}, recovering);
}

}  // namespace game
