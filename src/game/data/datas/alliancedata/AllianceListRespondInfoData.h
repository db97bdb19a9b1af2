#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/vo/alliancevo/AllianceListRespondInfoVo.h"

namespace game {

// The paged list of alliances offered for joining: the alliance ids of each
// page in arrival order, the records by id, and the pages already asked for.
class AllianceListRespondInfoData : public IDataDispose, public DataStore<AllianceListRespondInfoData> {
public:
    using Ids = std::vector<int32_t>;

    static constexpr int32_t MAX = 10;  // alliances per page

    // The page the next list reply fills; the join page sets it before each request.
    int32_t queryIndex = -1;
    // The number of pages and the alliance total of the last list reply.
    int32_t totalIndex = 0;
    int32_t _totalNum = 0;

    // Takes the reply's total: the page count is the total over 10, rounded
    // up; pages are added up to it, never taken away.
    void creatAllianceIdList(int32_t totalNum);
    // Appends the alliance to page `queryIndex` and files it; a reply for no
    // page is refused with an error line.
    void pushVo(const std::shared_ptr<AllianceListRespondInfoVo>& listVo);
    // The number of page slots made so far (they are never taken away).
    int32_t pageSlots() const { return _pageCount; }
    // The live ids of a page; null while there are no pages, or for a page beyond them.
    const Ids* getData(int32_t page);
    // True when the page was already asked for; otherwise marks it.
    bool pushIndex(int32_t page);
    // The page is no longer asked for (its request was refused), so that it can be asked again.
    void releaseIndex(int32_t page) { _indexList.erase(page); }
    // The ids of every page asked for, page by page.
    Ids getVecList() const;
    std::shared_ptr<AllianceListRespondInfoVo> getListRespondInfoVo(int32_t id) const;
    // The player's application is gone, or (for an alliance that asks for applications) made.
    void changeRequest(int32_t id);
    void changeApplyRequest(int32_t id);
    // Empties every page and drops the records and page marks; the pages stay.
    void clear();

    // Pages, records and marks go, and the page values return to their start.
    void dataDispose() override;

private:
    friend class DataStore<AllianceListRespondInfoData>;
    AllianceListRespondInfoData() = default;

    // Pages are made when first filled or read, so that a total from the
    // server allocates nothing.
    int32_t _pageCount = 0;
    std::map<int32_t, Ids> _pages;
    std::map<int32_t, std::shared_ptr<AllianceListRespondInfoVo>> _alliances;
    std::set<int32_t> _indexList;
};

}  // namespace game
