/*
 * Collects a paged alliance list whose replies carry no page number here: the total sets how many
 * pages exist, `queryIndex` says which one receives the records, and the ids in the pages lead to
 * shared records in a separate map. The page marks are kept apart from the contents, so a page can
 * be marked before it is filled.
 */
#include "game/data/datas/alliancedata/AllianceListRespondInfoData.h"

#include "runtime/app/Log.h"

namespace game {

void AllianceListRespondInfoData::creatAllianceIdList(int32_t totalNum) {
    _totalNum = totalNum;
    // A total of 21 gives (21 + 9) / 10 = 3 pages; the 64-bit sum cannot overflow near the largest
    // total.
    totalIndex = totalNum > 0 ? static_cast<int32_t>((int64_t{totalNum} + MAX - 1) / MAX) : 0;
    if (totalIndex > _pageCount) _pageCount = totalIndex;
}

void AllianceListRespondInfoData::pushVo(const std::shared_ptr<AllianceListRespondInfoVo>& listVo) {
    if (!listVo) return;
    // `queryIndex` starts at -1, so records that arrive before a page is chosen end here.
    if (queryIndex < 0 || queryIndex >= _pageCount) {
        rt::traceErrorf("AllianceListRespondInfoData: alliance {} for page {} of {} refused",
                        listVo->idAlliance, queryIndex, _pageCount);
        return;
    }
    _pages[queryIndex].push_back(listVo->idAlliance);
    _alliances[listVo->idAlliance] = listVo;
}

const AllianceListRespondInfoData::Ids* AllianceListRespondInfoData::getData(int32_t page) {
    if (page < 0 || page >= _pageCount) return nullptr;
    // Creates the page if needed. Map nodes do not move, so the pointer outlives the adding of
    // other pages, but not `dataDispose`.
    return &_pages[page];
}

bool AllianceListRespondInfoData::pushIndex(int32_t page) {
    return !_indexList.insert(page).second;
}

AllianceListRespondInfoData::Ids AllianceListRespondInfoData::getVecList() const {
    Ids ids;
    // The set yields pages in ascending order, whatever order they were asked for in.
    for (int32_t page : _indexList) {
        auto it = _pages.find(page);
        if (it != _pages.end()) ids.insert(ids.end(), it->second.begin(), it->second.end());
    }
    return ids;
}

std::shared_ptr<AllianceListRespondInfoVo> AllianceListRespondInfoData::getListRespondInfoVo(
    int32_t id) const {
    auto it = _alliances.find(id);
    return it == _alliances.end() ? nullptr : it->second;
}

void AllianceListRespondInfoData::changeRequest(int32_t id) {
    if (auto vo = getListRespondInfoVo(id)) vo->sRequest = 0;
}

void AllianceListRespondInfoData::changeApplyRequest(int32_t id) {
    if (auto vo = getListRespondInfoVo(id); vo && vo->sRecuit != 0) vo->sRequest = 1;
}

void AllianceListRespondInfoData::clear() {
    // Emptying the vectors in place keeps pointers from `getData` valid.
    for (auto& [page, ids] : _pages) ids.clear();
    _alliances.clear();
    _indexList.clear();
}

void AllianceListRespondInfoData::dataDispose() {
    _pageCount = 0;
    _pages.clear();
    _alliances.clear();
    _indexList.clear();
    queryIndex = -1;
    totalIndex = 0;
    _totalNum = 0;
}

}  // namespace game
