#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/equip/EquipInfoVo.h"

namespace game {

// The player's equipment by piece id (decimal text), with one key list per
// slot and the worn pieces (at most one per slot); beside them the pieces of
// the other player last looked at. Filled by the equipment reply.
class EquipInfoData : public IDataDispose, public DataStore<EquipInfoData> {
public:
    using Keys = std::vector<std::string>;
    using Piece = std::shared_ptr<EquipInfoVo>;

    // Adds or updates an owned piece; wearing it takes off the piece worn in
    // its slot. The reader may pass the stored record itself.
    void upDateEquipInfo(Piece vo);
    void removeEquipInfoVo(const EquipInfoVo& vo);
    void findAndRemoveEquipInfoVo(const std::string& id);
    void removeAllEquipInfoVo();
    Piece getEquipInfoVo(const std::string& id) const;
    // Owned pieces of that full equipment type.
    uint32_t getEquipNum(uint32_t typeId) const;
    Keys getEquipTotalList(uint32_t equipId) const;

    const Keys& list() const { return _list; }
    const Keys& weaponList() const { return _slotLists[0]; }
    const Keys& helmetList() const { return _slotLists[1]; }
    const Keys& armorList() const { return _slotLists[2]; }
    const Keys& cuishList() const { return _slotLists[3]; }
    const Keys& ringList() const { return _slotLists[4]; }
    const Keys& ornamentList() const { return _slotLists[5]; }
    const Keys& hufutList() const { return _slotLists[6]; }
    const Keys& hasEquipList() const { return _hasEquipList; }
    // Grows whenever a key list (`list` or a slot's) may have changed, so that
    // a view can tell a change of pieces in place from a change of the lists.
    uint64_t keysRevision() const { return _keysRevision; }
    // The key list of a hero slot (11 to 17); an empty list for any other slot.
    const Keys& slotKeys(uint32_t slot) const;
    // Moves each worn piece of `keys`, met from the front, to the front: one
    // worn piece comes first and the others keep their order. Returns `keys`.
    Keys& getRankEquip(Keys& keys) const;
    // The same on the store's own key list of a hero slot.
    void rankSlotWornFirst(uint32_t slot);

    void updateOtherEquipInfo(Piece vo);
    void clearOtherEquipInfo();
    // Before the pieces of a frame of another player's: the first frame of a
    // list, and a frame outside a list, empty the other player's pieces; the
    // later frames of a list (until its last) add to them.
    void beginOtherFrame(bool listFrame, bool lastFrame);
    Piece getOtherVo(const std::string& id) const;
    const Keys& otherEquipList() const { return _otherEquipList; }

    // The gem types set in worn pieces that raise one of the attribute types
    // given as decimal texts, each once, in order of discovery.
    std::vector<int32_t> getAllStore(const std::vector<std::string>& arr) const;

    // True once the player's own equipment list has arrived.
    bool isGetListBo = false;

    // Forgets the owned and the other player's pieces and the list flag.
    void dataDispose() override;

    static constexpr uint32_t FIRST_SLOT = 11;
    static constexpr uint32_t LAST_SLOT = 17;

private:
    friend class DataStore<EquipInfoData>;
    EquipInfoData() = default;

    Keys* slotList(uint32_t slot);

    Keys _list;
    Keys _slotLists[LAST_SLOT - FIRST_SLOT + 1];
    Keys _hasEquipList;
    std::map<std::string, Piece> _dic;
    Keys _otherEquipList;
    std::map<std::string, Piece> _dicOther;
    bool _otherListOpen = false;
    uint64_t _keysRevision = 0;
};

}  // namespace game
