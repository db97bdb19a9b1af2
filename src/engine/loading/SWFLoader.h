#pragma once

#include "engine/loading/LoaderCore.h"

namespace engine {

// Movie files of the phone runtime's own format would run the code they
// carry; the client runs no code from files, so every load of one fails
// with an error.
class SWFLoader : public LoaderCore {
public:
    void load() override;

protected:
    void loadBytes(std::vector<uint8_t> bytes) override;
};

}  // namespace engine
