// The table of screens opened by name.
#include "frame/NamedScreens.h"

#include <map>

#include "engine/base/Log.h"

namespace {

struct Screen {
    std::string about;
    NamedScreens::Maker maker;
};

std::map<std::string, Screen>& screens() {
    static std::map<std::string, Screen> table;
    return table;
}

}  // namespace

bool NamedScreens::add(const std::string& name, const std::string& about, Maker maker) {
    if (name.empty() || !maker) {
        TF_LOGE("NamedScreens: a screen needs a name and a maker (\"%s\" refused)", name.c_str());
        return false;
    }
    screens()[name] = Screen{about, std::move(maker)};
    return true;
}

bool NamedScreens::has(const std::string& name) { return screens().count(name) > 0; }

std::vector<NamedScreens::Entry> NamedScreens::list() {
    std::vector<Entry> out;
    for (const auto& kv : screens()) out.push_back({kv.first, kv.second.about});
    return out;
}

std::string NamedScreens::names() {
    std::string out;
    for (const auto& kv : screens()) {
        if (!out.empty()) out += ", ";
        out += kv.first;
    }
    return out;
}

tf::Scene* NamedScreens::create(const std::string& name) {
    auto it = screens().find(name);
    if (it == screens().end()) {
        TF_LOGE("NamedScreens: no screen named \"%s\"", name.c_str());
        return nullptr;
    }
    tf::Scene* scene = it->second.maker();
    if (!scene) TF_LOGE("NamedScreens: the screen \"%s\" could not be built", name.c_str());
    return scene;
}

void NamedScreens::clear() { screens().clear(); }
