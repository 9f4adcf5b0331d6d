// Multi-language song names.
#include "frame/MultiLanguageName.h"

#include <rapidjson/document.h>

#include "frame/MultiLanguageManager.h"

MultiLanguageName* MultiLanguageName::parse(const JsonValue& object) {
    auto* name = new MultiLanguageName();
    if (!object.IsObject()) return name;
    struct Member {
        const char* key;
        void (MultiLanguageName::*setter)(const std::string&);
    };
    static const Member members[] = {
        {"nameEN", &MultiLanguageName::setNameEN}, {"nameCN", &MultiLanguageName::setNameCN},
        {"nameTW", &MultiLanguageName::setNameTW}, {"nameFR", &MultiLanguageName::setNameFR},
        {"nameIT", &MultiLanguageName::setNameIT}, {"nameDE", &MultiLanguageName::setNameDE},
        {"nameES", &MultiLanguageName::setNameES}, {"nameNL", &MultiLanguageName::setNameNL},
        {"nameRU", &MultiLanguageName::setNameRU}, {"nameKR", &MultiLanguageName::setNameKR},
        {"nameJP", &MultiLanguageName::setNameJP}, {"nameHU", &MultiLanguageName::setNameHU},
        {"namePT", &MultiLanguageName::setNamePT}, {"nameAR", &MultiLanguageName::setNameAR},
        {"nameNO", &MultiLanguageName::setNameNO}, {"namePL", &MultiLanguageName::setNamePL},
        {"nameVN", &MultiLanguageName::setNameVN}, {"nameTH", &MultiLanguageName::setNameTH},
    };
    for (const Member& m : members) {
        auto it = object.FindMember(m.key);
        if (it != object.MemberEnd() && it->value.IsString()) (name->*m.setter)(it->value.GetString());
    }
    return name;
}

std::string MultiLanguageName::getName() const {
    return getNameForLanguage(MultiLanguageManager::getInstance()->getCurLanguageType());
}

std::string MultiLanguageName::getNameForLanguage(int language) const {
    std::string picked;
    switch (language) {
        case 0:
            picked = m_NameEN;
            break;
        case 1:
            picked = m_NameCN;
            break;
        case 2:
            picked = m_NameFR;
            break;
        case 3:
            picked = m_NameIT;
            break;
        case 4:
            picked = m_NameDE;
            break;
        case 5:
            picked = m_NameES;
            break;
        case 6:
            picked = m_NameNL;
            break;
        case 7:
            picked = m_NameRU;
            break;
        case 8:
            picked = m_NameKR;
            break;
        case 9:
            picked = m_NameJP;
            break;
        case 10:
            picked = m_NameHU;
            break;
        case 11:
            picked = m_NamePT;
            break;
        case 12:
            picked = m_NameAR;
            break;
        case 13:
            picked = m_NameNO;
            break;
        case 14:
            picked = m_NamePL;
            break;
        case 20:
            picked = m_NameVN;
            break;
        case 21:
            picked = m_NameTW;
            break;
        case 22:
            picked = m_NameTH;
            break;
        default:
            break;
    }
    return picked.empty() ? m_NameEN : picked;
}
