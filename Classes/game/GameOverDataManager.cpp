// The run's hand-off record.
#include "game/GameOverDataManager.h"

GameOverDataManager* GameOverDataManager::_instance = nullptr;

GameOverDataManager* GameOverDataManager::getInstance() {
    if (!_instance) _instance = new GameOverDataManager();
    return _instance;
}
