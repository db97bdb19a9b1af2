#pragma once

#include "engine/loading/DataLoader.h"

namespace engine {

// The item loader of sound files ("mp3", "f4a", "f4b"): the batch loader asks of it only what it asks
// of every item loader; the content is the file's bytes.
class SoundLoader : public DataLoader {};

}  // namespace engine
