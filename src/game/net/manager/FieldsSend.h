#pragma once

#include "game/net/manager/SendAction.h"
#include "game/net/vo/SendFields.h"

namespace game {

// The generic request writer: writes the fields of a record's `code()` in
// the order and wire types of its layout, then sends the frame on the game
// connection. A message whose body is its record's fields needs no writer
// code of its own beyond naming its layout.
class FieldsSend : public SendAction {
public:
    explicit FieldsSend(WireLayout layout) : _layout(std::move(layout)) {}

    void processor(const rt::Value& obj) override;

    // The generic step: each field of `layout` from the member of `obj` with
    // its name; a missing member counts as 0, an empty text, an absent
    // AmfSizedText or an empty list. A U64Pair member is its decimal text (or
    // a number); other text there is a misuse and throws std::invalid_argument.
    static void writeFields(rt::ByteArray& bytes, const rt::Value& obj, const WireLayout& layout);

    const WireLayout& layout() const { return _layout; }

private:
    WireLayout _layout;
};

// The writer of a record whose body is its fields: one line names it, as in
// `using ArmyInfoSend = FieldsSendOf<ArmyInfoSendVo>;`.
template <class Record>
class FieldsSendOf : public FieldsSend {
public:
    FieldsSendOf() : FieldsSend(Record().layout()) {}
};

}  // namespace game
