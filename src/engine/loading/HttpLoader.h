#pragma once

#include "engine/loading/DataLoader.h"

namespace engine {

// The item loader of the "http" type (never chosen by the type guess): the batch loader asks of it only what
// it asks of every item loader; the content is the file's bytes.
class HttpLoader : public DataLoader {};

}  // namespace engine
