/*
 * Checks a record's stated count against its list, then writes the head and the entries into one
 * frame and sends it.
 */
#include "game/net/manager/ListSend.h"

#include <stdexcept>

namespace game {

ListSend::ListSend(WireLayout head, std::string countName, std::string listName, WireLayout entry)
    : FieldsSend(std::move(head)),
      _countName(std::move(countName)),
      _listName(std::move(listName)),
      _entry(std::move(entry)) {}

void ListSend::processor(const rt::Value& obj) {
    const rt::Value& entries = obj[_listName];
    const auto count = obj[_countName].asInt();
    // Checked before anything is written. The negative test comes first because the cast would
    // turn -1 into a huge size. A count of 3 with 2 entries throws; 0 with an empty list sends the
    // head alone.
    if (count < 0 || static_cast<size_t>(count) != entries.size())
        throw std::invalid_argument("ListSend: " + _countName + " " + std::to_string(count) + " but " +
                                    std::to_string(entries.size()) + " entries in " + _listName);
    // Calls the base of `FieldsSend` directly, since `FieldsSend::processor` would send the frame
    // before the entries are in it.
    SendAction::processor(obj);
    writeFields(sendBytes, obj, layout());
    for (size_t i = 0; i < entries.size(); ++i) writeFields(sendBytes, entries[i], _entry);
    sendByteArray();
}

}  // namespace game
