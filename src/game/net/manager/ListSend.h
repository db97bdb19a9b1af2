#pragma once

#include <string>

#include "game/net/manager/FieldsSend.h"

namespace game {

// The writer of a request whose head is its record's fields and whose list
// follows them: the head in its layout, then every entry of the list member
// `listName` in the entry layout. The head's count field `countName` must
// equal the entries given; otherwise the request is a misuse
// (std::invalid_argument) and nothing is sent.
class ListSend : public FieldsSend {
public:
    ListSend(WireLayout head, std::string countName, std::string listName, WireLayout entry);

    void processor(const rt::Value& obj) override;

private:
    std::string _countName;
    std::string _listName;
    WireLayout _entry;
};

// One line names the writer of such a record, which gives its list's names
// and entry layout as statics:
//   using ArmyInfoSend = ListSendOf<ArmyInfoSendVo>;
template <class Record>
class ListSendOf : public ListSend {
public:
    ListSendOf()
        : ListSend(Record().layout(), Record::COUNT_FIELD, Record::LIST_FIELD, Record::entryLayout()) {}
};

}  // namespace game
