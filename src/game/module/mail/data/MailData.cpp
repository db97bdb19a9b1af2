/*
 * Keeps mail headers in five lists that are reached by type through list(). The calls named after
 * one list pass their type to the shared add(), remove(), refresh() and select(), while the calls
 * without a type pick the list by sub-type or go through several lists. Whole pages enter through
 * filePage(), which also settles their order. Code that adds or removes a header has to keep the
 * list's total in step, because getTypeState() compares the selection with it.
 */
#include "game/module/mail/data/MailData.h"

#include <optional>

#include <algorithm>

namespace game {

// Types count from 1 and the array from 0, so type 3 is _lists[2]. Type 0 and types above 5 give
// null.
MailData::MailList* MailData::list(uint32_t type) {
    return type >= TYPE_1 && type <= TYPE_5 ? &_lists[type - 1] : nullptr;
}

const MailData::MailList* MailData::list(uint32_t type) const {
    return type >= TYPE_1 && type <= TYPE_5 ? &_lists[type - 1] : nullptr;
}

// The callers pass one of the five type constants, so list() is not null here. The same holds for
// remove() and refresh() by type.
void MailData::add(uint32_t type, const Header& vo, bool bo) {
    MailList& mails = *list(type);
    // Read before the header is put in, since afterwards the list would no longer be empty.
    const bool heldBefore = !mails.headers.empty();
    // Only a header that was really added goes on to raise the total. One filed in any other way
    // leaves the total and the fetched flag alone.
    if (mails.limit.put(mails.headers, vo->idMail.toString(), vo, !bo) != StoreLimit::Filed::ADDED) return;
    ++mails.total;
    // A header put first into an empty list leaves it unfetched, so that its
    // tab still asks for the list.
    if (type != TYPE_5 && (bo || heldBefore)) mails.fetched = true;
}

// With 50 and 40 held, the page 60, 50, 45, 40 puts 60 before 50, replaces 50, puts 45 right after
// it and replaces 40. The list becomes 60, 50, 45, 40 and the total grows by 2.
void MailData::filePage(uint32_t type, const std::vector<Header>& page) {
    MailList* mails = list(type);
    if (!mails) return;
    auto& headers = mails->headers;
    std::optional<std::string> before;  // the key placed last from this page
    for (size_t i = 0; i < page.size(); ++i) {
        if (!page[i]) continue;
        const std::string key = page[i]->idMail.toString();
        if (type != TYPE_5) mails->fetched = true;
        if (headers.contains(key)) {
            headers.put(key, page[i]);
            before = key;
            continue;
        }
        // A full list skips the new header but goes on with the page, so that held headers further
        // down are still replaced.
        if (!mails->limit.admits(headers.size())) continue;
        size_t place = headers.size();
        if (before) {
            place = headers.indexOf(*before) + 1;
        } else {
            for (size_t j = i + 1; j < page.size() && place == headers.size(); ++j)
                if (page[j]) place = headers.indexOf(page[j]->idMail.toString());
        }
        headers.putAt(key, page[i], place);
        ++mails->total;
        before = key;
    }
}

bool MailData::remove(uint32_t type, const UInt64& id) {
    MailList& mails = *list(type);
    if (!mails.headers.remove(id.toString())) return false;
    if (mails.total > 0) --mails.total;
    return true;
}

// Removing first moves a held header to the end of the list instead of replacing it in place, and
// adding it again makes up for the one taken off the total.
void MailData::refresh(uint32_t type, const Header& vo) {
    remove(type, vo->idMail);
    add(type, vo, true);
}

void MailData::select(uint32_t type, bool selected, size_t len) {
    const MailList* mails = list(type);
    if (!mails) return;
    const auto headers = mails->headers.records();
    // The count is capped by the headers held: a len of 20 on a list of 12 touches 12.
    const size_t count = len == 0 ? headers.size() : std::min(len, headers.size());
    for (size_t i = 0; i < count; ++i) headers[i]->isSelected = selected;
}

// The tests run from the highest bound down: 50 is received mail, 51 and 100 are reports, 101 is a
// notice.
void MailData::add(const Header& vo, bool bo) {
    if (vo->sSubType >= 101)
        addNotifyInfo(vo, bo);
    else if (vo->sSubType >= 51)
        addReportInfo(vo, bo);
    else
        addReceiveInfo(vo, bo);
}

// The three removals run before their results are tested, so a hit in one list does not keep the
// others from being searched.
void MailData::remove(const UInt64& mailId) {
    const bool removeReceive = removeReceiveInfo(mailId);
    const bool removeReport = removeReportInfo(mailId);
    const bool removeNotify = removeNotifyInfo(mailId);
    if (!removeReceive && !removeReport && !removeNotify) removeSaveInfo(mailId);
}

MailData::Header MailData::getBrief(uint32_t type, const UInt64& mailId) const {
    const MailList* mails = list(type);
    return mails ? mails->headers.get(mailId.toString()) : nullptr;
}

MailData::Header MailData::getBriefById(const UInt64& mailId) const {
    for (uint32_t type = TYPE_1; type <= TYPE_5; ++type)
        if (Header vo = getBrief(type, mailId)) return vo;
    return nullptr;
}

const MailData::Ids* MailData::getCurrentList(uint32_t type) const {
    const MailList* mails = list(type);
    return mails ? &mails->headers.keys() : nullptr;
}

uint32_t MailData::getTypeTotal(uint32_t type) const {
    const MailList* mails = list(type);
    return mails ? mails->total : 0;
}

void MailData::setTypeTotal(uint32_t type, uint32_t total) {
    if (MailList* mails = list(type)) mails->total = total;
}

bool MailData::hasData(uint32_t type) const {
    return type != TYPE_5 && list(type) && list(type)->fetched;
}

uint32_t MailData::getTypeState(uint32_t type, bool isGetSeclectNumb) const {
    const MailList* mails = list(type);
    if (!mails) return 0;
    const auto headers = mails->headers.records();
    const auto selected = static_cast<uint32_t>(
        std::count_if(headers.begin(), headers.end(), [](const Header& vo) { return vo->isSelected; }));
    if (isGetSeclectNumb) return selected;
    // Tested before the total, as an empty list with a total of 0 would otherwise count as fully
    // selected.
    if (selected == 0) return 0;
    // The total may exceed the headers loaded: with 20 loaded and all selected out of a total of
    // 35, the state is 1.
    return selected == mails->total ? 2 : 1;
}

std::vector<UInt64> MailData::getSelectedList(uint32_t type) const {
    std::vector<UInt64> ids;
    if (const MailList* mails = list(type))
        for (const Header& vo : mails->headers.records())
            if (vo->isSelected) ids.push_back(vo->idMail);
    return ids;
}

void MailData::readAll(uint32_t type) {
    if (const MailList* mails = list(type))
        for (const Header& vo : mails->headers.records())
            if (vo->sStatus & MailListInfoVo::STATUS_UNREAD) ++vo->sStatus;
}

void MailData::removeAll(uint32_t type) {
    MailList* mails = list(type);
    if (!mails) return;
    // A copy, because the removals below change the list's keys during the loop.
    const Ids ids = mails->headers.keys();
    for (const std::string& key : ids) {
        const UInt64 id = UInt64::parse(key).value_or(UInt64());
        // Search results leave only the search list; the same mails stay in their own lists.
        if (type == TYPE_5) {
            removeSearchInfo(id);
            continue;
        }
        remove(id);
        // A favourite also held in its own list leaves the saved list only here: the list emptied ends empty.
        if (type == TYPE_3) removeSaveInfo(id);
    }
    // setTypeTotal() may have set a total above the number of headers held, so the removals alone
    // need not bring it to 0.
    mails->total = 0;
}

int32_t MailData::cheakListExcst(const Ids& list, const UInt64& id) {
    auto it = std::find(list.begin(), list.end(), id.toString());
    return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

void MailData::clearAll() {
    for (MailList& mails : _lists) {
        mails.headers.clear();
        mails.total = 0;
        mails.fetched = false;
    }
}

void MailData::dataDispose() {
    clearAll();
    // These values describe a mail in the lists just emptied, so they are reset together with
    // them.
    currentType = 0;
    currentIndex = 0;
    currentMax = 0;
    currentList = nullptr;
}

}  // namespace game
