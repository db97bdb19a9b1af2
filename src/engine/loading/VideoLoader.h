#pragma once

#include "engine/loading/DataLoader.h"

namespace engine {

// The item loader of video files ("flv", "f4v", "f4p", "mp4"): the batch loader asks of it only what it asks
// of every item loader; the content is the file's bytes.
class VideoLoader : public DataLoader {};

}  // namespace engine
