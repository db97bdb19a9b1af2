#include "runtime/app/Log.h"

int main() {
    rt::trace("sarnholt desktop client");
    return 0;
}
