// The language manager singleton.
#include "frame/MultiLanguageManager.h"

MultiLanguageManager* MultiLanguageManager::getInstance() {
    static MultiLanguageManager* instance = new MultiLanguageManager();
    return instance;
}
