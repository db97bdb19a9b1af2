/*
 * Reads report pushes and hands finished bodies to the mail reader through toReader. Collect,
 * monster, null and help bodies are whole in one push, so their processors keep nothing between
 * calls. Scouting and battle reports come in parts: their processors hold the unfinished report in
 * members, join its list entries in arrival order and pass it on once the end flag allows.
 */
#include "game/module/mail/net/MailReports.h"

#include <any>
#include <utility>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/module/mail/interfaces/IReadMail.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/WireReader.h"
#include "runtime/app/Log.h"

namespace game {

namespace {

// The std::any carries the body's own type, by which a receiver can tell the reports apart; the
// first argument is a typed null.
void toReader(std::any body) {
    InterFaceManager::getInstance().update(
        &IReadMail::update, static_cast<const MailReadWriteReceiveVo*>(nullptr), std::move(body));
}

// Order matters, as entries are known by their index in the joined list: parts of 3 and 4 entries
// give 0 to 6, and entry 4 is the second of the later part.
void append(std::vector<std::string>& held, const std::vector<std::string>& part) {
    held.insert(held.end(), part.begin(), part.end());
}

}  // namespace

void MailCollectReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    toReader(FieldsRead::record<MailCollectReceiveVo>(in));
}

void MailMonsterReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    toReader(FieldsRead::record<MailMonsterReceiveVo>(in));
}

void MailNullReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    toReader(FieldsRead::record<MailNullReceiveVo>(in));
}

void MailHelpReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    toReader(FieldsRead::record<MailHelpReceiveVo>(in));
}

void MailDetectReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    MailDetectReceiveVo part = FieldsRead::record<MailDetectReceiveVo>(in);
    if (_held && _held->idMail != part.idMail) {
        rt::traceWarnf("scouting report {} dropped unfinished: a part of {} came", _held->idMail.toString(),
                       part.idMail.toString());
        _held.reset();
    }
    if (_held) {
        // The numbers are this part's; the lists grow.
        std::vector<std::string> entries = std::move(_held->szInfo);
        append(entries, part.szInfo);
        part.szInfo = std::move(entries);
    }
    _held = std::move(part);
    // This is the flag of the part just read, whose numbers replaced the held ones.
    if (_held->nEndFlag != 1) return;
    MailDetectReceiveVo done = std::move(*_held);
    _held.reset();
    toReader(done);
}

void MailFightReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    MailFightReceiveVo part = FieldsRead::record<MailFightReceiveVo>(in);
    if (part.nAction != 1 && part.nAction != 2) {
        rt::traceWarnf("battle report part of side {} dropped", part.nAction);
        return;
    }
    // With nothing held, the part's own id is used, so the test below passes.
    const UInt64 gathering =
        _side ? _side->idMail : (_complete.empty() ? part.idMail : _complete.front().idMail);
    if (gathering != part.idMail) {
        rt::traceWarnf("battle report {} dropped unfinished: a part of {} came", gathering.toString(),
                       part.idMail.toString());
        _side.reset();
        _complete.clear();
    }
    // A side keeps the numbers of its first part; the lists grow.
    const bool last = part.nEndFlag == 1;
    if (_side)
        append(_side->szData, part.szData);
    else
        _side = std::move(part);
    // Tested on the arriving part, because a joined side still carries its first part's flag.
    if (!last) return;
    _complete.push_back(std::move(*_side));
    _side.reset();
    if (_complete.size() < 2) return;
    MailFightSides sides{std::move(_complete[0]), std::move(_complete[1])};
    _complete.clear();
    toReader(sides);
}

}  // namespace game
