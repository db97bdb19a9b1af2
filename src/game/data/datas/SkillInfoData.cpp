/*
 * Keeps learned skills as records by id and as a list of ids, where the list decides what counts
 * as learned. Adding and forgetting change both, so they stay matched. The tree methods take a
 * tree's ids from the static skilltype rows and test each against the list.
 */
#include "game/data/datas/SkillInfoData.h"

#include <algorithm>

#include "engine/core/Pools.h"
#include "game/data/MyStaticData.h"
#include "game/interfaces/ToastHooks.h"
#include "runtime/codec/XmlTree.h"

namespace game {

void SkillInfoData::addSkillVo(const SkillVo& vo) {
    // A skill added again gets a new record but keeps its place in the list; a pointer handed out
    // earlier still shows the old values.
    _skills[vo.type] = std::make_shared<const SkillVo>(vo);
    if (!isLearned(vo.type)) _types.push_back(static_cast<int32_t>(vo.type));
}

void SkillInfoData::removeSkillVo(const SkillVo& vo) {
    if (isLearned(vo.type)) forget(vo.type);
}

std::shared_ptr<const SkillVo> SkillInfoData::getSkillVoByType(uint32_t type) const {
    auto it = _skills.find(type);
    return it == _skills.end() ? nullptr : it->second;
}

void SkillInfoData::removeCommSkill(uint32_t _type) {
    std::vector<uint32_t> tree;
    if (auto store = MyStaticData::current())
        for (const auto& entry : store->skilltype)
            if (entry.row->skilltype == _type) tree.push_back(entry.row->id);
    // The tree is also empty when no static data is loaded, so that case ends in the toast too.
    if (tree.empty()) {
        auto& language = engine::Pools::language;
        ToastHooks::hint(language ? language->get("tempWord24") : std::string());
        return;
    }
    for (auto it = tree.rbegin(); it != tree.rend(); ++it)
        if (isLearned(*it)) forget(*it);
}

bool SkillInfoData::getSkill(uint32_t typeId) const {
    auto store = MyStaticData::current();
    // Without static data the answer is false even if skills are stored.
    if (!store) return false;
    for (const auto& entry : store->skilltype)
        if (entry.row->skilltype == typeId && isLearned(entry.row->id)) return true;
    return false;
}

void SkillInfoData::clear() {
    _skills.clear();
    _types.clear();
}

bool SkillInfoData::isLearned(uint32_t id) const {
    return std::find(_types.begin(), _types.end(), static_cast<int32_t>(id)) != _types.end();
}

void SkillInfoData::forget(uint32_t id) {
    _types.erase(std::remove(_types.begin(), _types.end(), static_cast<int32_t>(id)), _types.end());
    _skills.erase(id);
}

}  // namespace game
