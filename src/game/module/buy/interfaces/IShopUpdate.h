#pragma once

// Moved down to the shared interfaces, as the alliance shops implement it too.
#include "game/interfaces/IShopUpdate.h"
