// String tables: "string" root, "item" children with "key" and "value" attributes.
#include "frame/CStrinCfg.h"

#include <tinyxml2.h>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

std::string CStrinCfg::m_strFile = "language/chinese/strMap.xml";

CStrinCfg::CStrinCfg() {
    // The holder may not be set yet while the first table loads; loadString does not need it.
    loadString();
}

CStrinCfg::~CStrinCfg() {
    m_strings.clear();
    if (CSingleton<CStrinCfg>::m_this == this) CSingleton<CStrinCfg>::m_this = nullptr;
}

void CStrinCfg::loadString() {
    tf::FileUtils* files = tf::FileUtils::getInstance();
    if (!files->isFileExist(m_strFile)) {
        TF_LOGW("CStrinCfg: no string table %s under the asset root \"%s\"; texts show their keys",
                m_strFile.c_str(), files->getDefaultResourceRootPath().c_str());
        return;
    }
    std::string text = files->getStringFromFile(m_strFile);
    if (loadFromText(text.data(), text.size()) < 0)
        TF_LOGW("CStrinCfg: %s is not a string table", m_strFile.c_str());
}

int CStrinCfg::loadFromText(const char* text, size_t length) {
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    if (doc.Parse(text, length) != tinyxml2::XML_SUCCESS) return -1;
    const tinyxml2::XMLElement* root = doc.FirstChildElement("string");
    if (!root) return -1;
    int taken = 0;
    for (const tinyxml2::XMLElement* item = root->FirstChildElement("item"); item;
         item = item->NextSiblingElement()) {
        const char* value = item->Attribute("value");
        const char* key = item->Attribute("key");
        if (!key || !value) {
            TF_LOGW("CStrinCfg: an item on line %d lacks its key or value; skipped", item->GetLineNum());
            continue;
        }
        m_strings[key] = value;
        ++taken;
    }
    return taken;
}

std::string CStrinCfg::operator[](const std::string& key) const {
    auto it = m_strings.find(key);
    return it == m_strings.end() ? key : it->second;
}

std::string getLocalString(const std::string& key) { return (*CSingleton<CStrinCfg>::getInstance())[key]; }
