#pragma once

#include <memory>
#include <type_traits>

#include "game/data/datas/DataStores.h"
#include "game/interfaceCore/InterFaceManager.h"
#include "game/interfaces/IDataDispose.h"

namespace game {

// The process-wide instance of a store, created on first use. A store that
// clears on logout (an IDataDispose) is registered with the observer registry
// as it is created. `resetForTests` drops the instance (which unregisters
// itself), so the next `getInstance` makes and registers a fresh one;
// `DataStores::resetAll` drops every instance made.
//   class ItemInfoData : public IDataDispose, public DataStore<ItemInfoData> { ... };
template <typename T>
class DataStore {
public:
    static T& getInstance() {
        auto& instance = slot();
        if (!instance) {
            instance.reset(new T());
            DataStores::enlist(&DataStore<T>::resetForTests);
            if constexpr (std::is_base_of_v<IDataDispose, T>)
                InterFaceManager::getInstance().add(instance.get());
        }
        return *instance;
    }
    static void resetForTests() { slot().reset(); }

protected:
    DataStore() = default;

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace game
