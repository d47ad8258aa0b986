// Entry point of the desktop host.
#include "engine/base/Log.h"

int main() {
    engine::logInfo("host", "velunor: resources at %s", VELUNOR_RESOURCE_ROOT);
    return 0;
}
