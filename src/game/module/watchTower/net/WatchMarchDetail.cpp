/*
 * Reads a march detail reply, clears the texts that hold only the empty mark, stores the record
 * and tells the views.
 */
#include "game/module/watchTower/net/WatchMarchDetail.h"

#include <string>

#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IWatchTowerDetail.h"
#include "game/module/watchTower/data/WatchTowerListData.h"
#include "game/net/core/FieldTable.h"
#include "game/net/core/FieldsRead.h"
#include "game/net/core/Protocol.h"
#include "game/net/core/WireReader.h"

namespace game {

void WatchMarchDetailReceive::processor(rt::ByteArray& bytes) {
    WireReader in(bytes);
    WatchMarchDetailReceiveVo vo = FieldsRead::record<WatchMarchDetailReceiveVo>(in);
    // Goes through pointers, so the record's own texts are cleared and not copies.
    for (std::string* text : {&vo.sMarchInfo, &vo.sTechInfo})
        if (*text == fieldtable::EMPTY_ENTRY) text->clear();
    // Stored first: the views are passed nothing and read the store.
    WatchTowerListData::getInstance().update(vo);
    InterFaceManager::getInstance().update(&IWatchTowerDetail::updateWatchTower);
}

}  // namespace game
