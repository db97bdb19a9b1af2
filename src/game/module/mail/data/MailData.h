#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/datas/DataStore.h"
#include "game/data/datas/KeyedList.h"
#include "game/data/datas/StoreLimit.h"
#include "game/module/mail/data/MailListInfoVo.h"

namespace game {

// The mail box as far as it is loaded: five lists of headers (received mail,
// reports, saved mail, notices, the results of a sender search), each keyed
// by the decimal text of the mail id in display order, with the server's
// total, and for the first four a flag whether the list has been fetched.
// A mail may stand in its own list and in the saved list at once, as the
// same header. The mail panel empties the store when it closes. Each list
// holds at most `MAX_HEADERS` headers, the pages a mail box is read in; new
// ones beyond are refused, one line a burst.
class MailData : public IDataDispose, public DataStore<MailData> {
public:
    using Ids = std::vector<std::string>;
    using Header = std::shared_ptr<MailListInfoVo>;

    static constexpr uint32_t TYPE_1 = 1;  // received mail
    static constexpr uint32_t TYPE_2 = 2;  // reports
    static constexpr uint32_t TYPE_3 = 3;  // saved mail
    static constexpr uint32_t TYPE_4 = 4;  // notices
    static constexpr uint32_t TYPE_5 = 5;  // sender search results

    static constexpr size_t MAX_HEADERS = StoreLimit::PAGE;

    // One family per list. add: a new id is appended (`bo`) or put first and
    // counted in the total; the header is filed in either case. remove: a held
    // id leaves the list and the total falls by one (never below 0); true when
    // it was held. refresh: remove, then append. select: the first `len`
    // headers (all for 0) get `selected`.
    void addReceiveInfo(const Header& vo, bool bo = true) { add(TYPE_1, vo, bo); }
    bool removeReceiveInfo(const UInt64& id) { return remove(TYPE_1, id); }
    Header getReceiveInfo(const UInt64& id) const { return getBrief(TYPE_1, id); }
    void updataReceiveInfo(const Header& vo) { refresh(TYPE_1, vo); }
    void clearReceiveSelected(bool selected = false, size_t len = 0) { select(TYPE_1, selected, len); }

    void addReportInfo(const Header& vo, bool bo = true) { add(TYPE_2, vo, bo); }
    bool removeReportInfo(const UInt64& id) { return remove(TYPE_2, id); }
    Header getReportInfo(const UInt64& id) const { return getBrief(TYPE_2, id); }
    void updataReportInfo(const Header& vo) { refresh(TYPE_2, vo); }
    void clearReportSelected(bool selected = false, size_t len = 0) { select(TYPE_2, selected, len); }

    void addSaveInfo(const Header& vo, bool bo = true) { add(TYPE_3, vo, bo); }
    bool removeSaveInfo(const UInt64& id) { return remove(TYPE_3, id); }
    Header getSaveInfo(const UInt64& id) const { return getBrief(TYPE_3, id); }
    void updataSaveInfo(const Header& vo) { refresh(TYPE_3, vo); }
    void clearSaveSelected(bool selected = false, size_t len = 0) { select(TYPE_3, selected, len); }

    void addNotifyInfo(const Header& vo, bool bo = true) { add(TYPE_4, vo, bo); }
    bool removeNotifyInfo(const UInt64& id) { return remove(TYPE_4, id); }
    Header getNotifyInfo(const UInt64& id) const { return getBrief(TYPE_4, id); }
    void updataNotifyInfo(const Header& vo) { refresh(TYPE_4, vo); }
    void clearNotifySelected(bool selected = false, size_t len = 0) { select(TYPE_4, selected, len); }

    // The search list is always appended to and has no fetched flag.
    void addSearchInfo(const Header& vo) { add(TYPE_5, vo, true); }
    void removeSearchInfo(const UInt64& id) { remove(TYPE_5, id); }
    Header getSearchInfo(const UInt64& id) const { return getBrief(TYPE_5, id); }
    void upDateSearch(const Header& vo) { refresh(TYPE_5, vo); }
    void clearSearchSelected(bool selected = false, size_t len = 0) { select(TYPE_5, selected, len); }

    // Files one page of list `type` as the server sent it, newest first: a held header is replaced
    // in its place; a new one goes right after the header sent before it, or, first of the page,
    // before the first header of the page the list holds (appended when there is none). So a page
    // asked again keeps the list in the server's order, and a mail new since stands on top. The
    // total grows by the headers added; lists 1 to 4 count as fetched.
    void filePage(uint32_t type, const std::vector<Header>& page);

    // Files a header into its own list by its sub-type (notices, reports or
    // received mail), never into the saved or search lists.
    void add(const Header& vo, bool bo);
    // Takes the id out of received mail, reports and notices, and only when
    // none of them held it, out of the saved list.
    void remove(const UInt64& mailId);

    // Types outside 1 to 5 give null, 0, false or nothing.
    Header getBrief(uint32_t type, const UInt64& mailId) const;
    // The header in the first of the lists 1 to 5 that holds it.
    Header getBriefById(const UInt64& mailId) const;
    const Ids* getCurrentList(uint32_t type) const;
    uint32_t getTypeTotal(uint32_t type) const;
    void setTypeTotal(uint32_t type, uint32_t total);
    void removeTypeTotal(uint32_t type) { setTypeTotal(type, 0); }
    bool hasData(uint32_t type) const;
    void selectedAll(uint32_t type, bool selected, size_t len = 0) { select(type, selected, len); }
    // With `isGetSeclectNumb` the number of selected headers; otherwise 0
    // for none, 2 when as many are selected as the list's total, else 1.
    uint32_t getTypeState(uint32_t type, bool isGetSeclectNumb = false) const;
    std::vector<UInt64> getSelectedList(uint32_t type) const;
    // Every unread header of the list is marked read.
    void readAll(uint32_t type);
    // Takes each id of the list out (across lists for 1 to 4), so that the list ends empty, then sets
    // its total to 0.
    void removeAll(uint32_t type);
    // The place of the id in `list`, or -1.
    static int32_t cheakListExcst(const Ids& list, const UInt64& id);
    // Empties the five lists, their totals and the fetched flags.
    void clearAll();

    // The mail open in the reader: its list, place and the list's total.
    uint32_t currentType = 0;
    int32_t currentIndex = 0;
    uint32_t currentMax = 0;
    const Ids* currentList = nullptr;

    // Empties the lists and forgets the mail open in the reader.
    void dataDispose() override;

private:
    friend class DataStore<MailData>;
    MailData() = default;

    struct MailList {
        KeyedList<std::string, MailListInfoVo> headers;
        StoreLimit limit{"mail box", MAX_HEADERS};
        uint32_t total = 0;
        bool fetched = false;
    };

    MailList* list(uint32_t type);
    const MailList* list(uint32_t type) const;
    void add(uint32_t type, const Header& vo, bool bo);
    bool remove(uint32_t type, const UInt64& id);
    void refresh(uint32_t type, const Header& vo);
    void select(uint32_t type, bool selected, size_t len);

    std::array<MailList, 5> _lists;
};

}  // namespace game
