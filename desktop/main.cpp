// The desktop program's entry point.
#include "engine/base/Log.h"

int main(int argc, char** argv) {
    TF_LOGI("Tunefrost: the engine core is not built yet; nothing to show.");
    return 0;
}
