// A medal's name by language.
#include "data/MedalModel.h"

#include "frame/MultiLanguageManager.h"

std::string MedalModel::getNameFor(int languageType) const {
    switch (languageType) {
        case 1:
            return getNameCN();
        case 5:
            return getNameES();
        case 11:
            return getNamePT();
        case 12:
            return getNameAR();
        case 21:
            return getNameTW();
        default:
            return getNameEN();
    }
}

std::string MedalModel::getName() const {
    return getNameFor(MultiLanguageManager::getInstance()->getCurLanguageType());
}
