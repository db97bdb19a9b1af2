// Test programs link GTest's own main; this file keeps shared fixtures' home non-empty.
#include "support/TestPaths.h"
