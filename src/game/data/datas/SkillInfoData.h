#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/SkillVo.h"

namespace game {

// The lord's learned skills of both skill trees.
class SkillInfoData : public IDataDispose, public DataStore<SkillInfoData> {
public:
    // Stores the skill under its id, listing the id once.
    void addSkillVo(const SkillVo& vo);
    void removeSkillVo(const SkillVo& vo);
    // The learned ids in order of learning.
    const std::vector<int32_t>& getTypes() const { return _types; }
    std::shared_ptr<const SkillVo> getSkillVoByType(uint32_t type) const;
    // Forgets every learned skill of one tree (the `skilltype` of the rows);
    // a tree no row has shows a toast and changes nothing.
    void removeCommSkill(uint32_t _type);
    // Whether at least one skill of the tree is learned.
    bool getSkill(uint32_t typeId) const;

    void clear();
    void dispose() { clear(); }
    void dataDispose() override { clear(); }

private:
    friend class DataStore<SkillInfoData>;
    SkillInfoData() = default;

    bool isLearned(uint32_t id) const;
    void forget(uint32_t id);

    std::map<uint32_t, std::shared_ptr<const SkillVo>> _skills;
    std::vector<int32_t> _types;
};

}  // namespace game
