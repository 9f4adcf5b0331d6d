// Armature file reader: type-checks every member, completes keyframes and orders bones parents first.
#include "engine/base/JsonText.h"
#include "engine/nodes/ArmatureData.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace tf {

namespace {

using JsonValue = rapidjson::Value;

// A finite number member; false when absent, and false with a log line when of another type.
bool number(const JsonValue& obj, const char* key, float& out, const std::string& where) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return false;
    if (!it->value.IsNumber() || !std::isfinite(it->value.GetDouble())) {
        TF_LOGW("armature %s: \"%s\" is not a number, ignored", where.c_str(), key);
        return false;
    }
    double v = it->value.GetDouble();
    // Keeps values inside what a float holds, so later sums stay finite.
    out = static_cast<float>(std::max(-1e9, std::min(1e9, v)));
    return true;
}

bool string(const JsonValue& obj, const char* key, std::string& out, const std::string& where) {
    auto it = obj.FindMember(key);
    if (it == obj.MemberEnd()) return false;
    if (!it->value.IsString()) {
        TF_LOGW("armature %s: \"%s\" is not a string, ignored", where.c_str(), key);
        return false;
    }
    out.assign(it->value.GetString(), it->value.GetStringLength());
    return true;
}

bool readEase(const std::string& name, ArmatureEase& out) {
    static const std::pair<const char*, ArmatureEase> kEases[] = {
        {"linear", ArmatureEase::Linear}, {"in", ArmatureEase::In},           {"out", ArmatureEase::Out},
        {"inOut", ArmatureEase::InOut},   {"backOut", ArmatureEase::BackOut}, {"step", ArmatureEase::Step}};
    for (const auto& e : kEases)
        if (name == e.first) {
            out = e.second;
            return true;
        }
    return false;
}

// Reads the members a keyframe (or a bone's setup pose) may hold over `pose`.
void readPose(const JsonValue& obj, BonePose& pose, const std::string& where) {
    number(obj, "x", pose.x, where);
    number(obj, "y", pose.y, where);
    number(obj, "rotation", pose.rotation, where);
    number(obj, "scaleX", pose.scaleX, where);
    number(obj, "scaleY", pose.scaleY, where);
    if (number(obj, "opacity", pose.opacity, where))
        pose.opacity = std::max(0.0f, std::min(255.0f, pose.opacity));
    string(obj, "frame", pose.frame, where);
}

struct RawBone {
    BoneData data;
    std::string parentName;
};

bool readArmature(const JsonValue& a, const std::string& source, ArmatureData& out) {
    if (!a.IsObject()) {
        TF_LOGW("armature %s: an armature entry is not an object, skipped", source.c_str());
        return false;
    }
    if (!string(a, "name", out.name, source) || out.name.empty()) {
        TF_LOGW("armature %s: an armature without a name, skipped", source.c_str());
        return false;
    }
    const std::string where = source + " / " + out.name;
    number(a, "width", out.width, where);
    number(a, "height", out.height, where);

    std::vector<RawBone> raw;
    auto bones = a.FindMember("bones");
    if (bones != a.MemberEnd() && bones->value.IsArray()) {
        for (const JsonValue& b : bones->value.GetArray()) {
            RawBone r;
            if (!b.IsObject() || !string(b, "name", r.data.name, where) || r.data.name.empty()) {
                TF_LOGW("armature %s: a bone without a name, skipped", where.c_str());
                continue;
            }
            bool duplicate = std::any_of(raw.begin(), raw.end(),
                                         [&r](const RawBone& o) { return o.data.name == r.data.name; });
            if (duplicate) {
                TF_LOGW("armature %s: bone \"%s\" named twice, the second skipped", where.c_str(),
                        r.data.name.c_str());
                continue;
            }
            string(b, "parent", r.parentName, where);
            readPose(b, r.data.setup, where);
            number(b, "anchorX", r.data.anchorX, where);
            number(b, "anchorY", r.data.anchorY, where);
            float z = 0.0f;
            if (number(b, "z", z, where)) r.data.z = static_cast<int>(z);
            std::string blend;
            if (string(b, "blend", blend, where)) {
                if (blend == "additive")
                    r.data.blend = BlendMode::Additive;
                else if (blend != "normal")
                    TF_LOGW("armature %s: bone \"%s\" has unknown blend \"%s\"", where.c_str(),
                            r.data.name.c_str(), blend.c_str());
            }
            r.data.fileIndex = static_cast<int>(raw.size());
            raw.push_back(r);
        }
    } else if (bones != a.MemberEnd()) {
        TF_LOGW("armature %s: \"bones\" is not a list", where.c_str());
    }

    // Parents by name; a missing parent, or one that leads round in a circle, makes the bone a root.
    const int n = static_cast<int>(raw.size());
    std::vector<int> parent(static_cast<size_t>(n), -1);
    std::unordered_map<std::string, int> byName;
    for (int i = 0; i < n; ++i) byName[raw[static_cast<size_t>(i)].data.name] = i;
    for (int i = 0; i < n; ++i) {
        const std::string& p = raw[static_cast<size_t>(i)].parentName;
        if (p.empty()) continue;
        auto found = byName.find(p);
        if (found != byName.end() && found->second != i) parent[static_cast<size_t>(i)] = found->second;
        if (parent[static_cast<size_t>(i)] < 0)
            TF_LOGW("armature %s: bone \"%s\" names a missing parent \"%s\"; attached to the root",
                    where.c_str(), raw[static_cast<size_t>(i)].data.name.c_str(), p.c_str());
    }
    std::vector<int> depth(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        int d = 0;
        for (int at = parent[static_cast<size_t>(i)]; at >= 0; at = parent[static_cast<size_t>(at)]) {
            if (++d > n) {
                TF_LOGW("armature %s: bone \"%s\" has a circle among its ancestors; attached to the root",
                        where.c_str(), raw[static_cast<size_t>(i)].data.name.c_str());
                parent[static_cast<size_t>(i)] = -1;
                d = 0;
                break;
            }
        }
        depth[static_cast<size_t>(i)] = d;
    }
    // Recompute depths: detaching a bone above shortens the chains below it.
    for (int i = 0; i < n; ++i) {
        int d = 0;
        for (int at = parent[static_cast<size_t>(i)]; at >= 0 && d <= n; at = parent[static_cast<size_t>(at)])
            ++d;
        depth[static_cast<size_t>(i)] = d;
    }
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
    std::stable_sort(order.begin(), order.end(), [&depth](int l, int r) {
        return depth[static_cast<size_t>(l)] < depth[static_cast<size_t>(r)];
    });
    std::vector<int> newIndex(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) newIndex[static_cast<size_t>(order[static_cast<size_t>(k)])] = k;
    for (int k = 0; k < n; ++k) {
        int old = order[static_cast<size_t>(k)];
        BoneData bone = raw[static_cast<size_t>(old)].data;
        int p = parent[static_cast<size_t>(old)];
        bone.parent = p < 0 ? -1 : newIndex[static_cast<size_t>(p)];
        out.bones.push_back(bone);
    }
    auto boneIndex = [&byName, &newIndex](const std::string& name) {
        auto found = byName.find(name);
        return found == byName.end() ? -1 : newIndex[static_cast<size_t>(found->second)];
    };

    auto movements = a.FindMember("movements");
    if (movements != a.MemberEnd() && movements->value.IsArray()) {
        for (const JsonValue& m : movements->value.GetArray()) {
            MovementData movement;
            if (!m.IsObject() || !string(m, "name", movement.name, where) || movement.name.empty()) {
                TF_LOGW("armature %s: a movement without a name, skipped", where.c_str());
                continue;
            }
            const std::string mwhere = where + " / " + movement.name;
            number(m, "duration", movement.duration, mwhere);
            if (movement.duration < 0.0f) {
                TF_LOGW("armature %s: negative duration, 0 used", mwhere.c_str());
                movement.duration = 0.0f;
            }
            auto loop = m.FindMember("loop");
            if (loop != m.MemberEnd()) {
                if (loop->value.IsBool())
                    movement.loop = loop->value.GetBool();
                else
                    TF_LOGW("armature %s: \"loop\" is not a boolean, ignored", mwhere.c_str());
            }
            auto tracks = m.FindMember("tracks");
            if (tracks != m.MemberEnd() && tracks->value.IsObject()) {
                for (const auto& track : tracks->value.GetObject()) {
                    std::string boneName(track.name.GetString(), track.name.GetStringLength());
                    int bone = boneIndex(boneName);
                    if (bone < 0 || !track.value.IsArray()) {
                        TF_LOGW("armature %s: track \"%s\" has no such bone or is not a list, skipped",
                                mwhere.c_str(), boneName.c_str());
                        continue;
                    }
                    std::vector<std::pair<float, const JsonValue*>> keyed;
                    for (const JsonValue& k : track.value.GetArray()) {
                        float t = 0.0f;
                        if (!k.IsObject() || !number(k, "t", t, mwhere)) {
                            TF_LOGW("armature %s: a key of \"%s\" without a time, skipped", mwhere.c_str(),
                                    boneName.c_str());
                            continue;
                        }
                        keyed.emplace_back(t, &k);
                    }
                    std::stable_sort(keyed.begin(), keyed.end(),
                                     [](const auto& l, const auto& r) { return l.first < r.first; });
                    std::vector<ArmatureKeyFrame> keys;
                    BonePose running = out.bones[static_cast<size_t>(bone)].setup;
                    for (const auto& [t, k] : keyed) {
                        ArmatureKeyFrame key;
                        key.t = t;
                        readPose(*k, running, mwhere);
                        key.pose = running;
                        std::string ease;
                        if (string(*k, "ease", ease, mwhere) && !readEase(ease, key.ease))
                            TF_LOGW("armature %s: unknown ease \"%s\", linear used", mwhere.c_str(),
                                    ease.c_str());
                        keys.push_back(key);
                    }
                    if (!keys.empty()) movement.tracks[bone] = std::move(keys);
                }
            } else if (tracks != m.MemberEnd()) {
                TF_LOGW("armature %s: \"tracks\" is not an object", mwhere.c_str());
            }
            if (out.findMovement(movement.name)) {
                TF_LOGW("armature %s: movement named twice, the second skipped", mwhere.c_str());
                continue;
            }
            out.movements.push_back(std::move(movement));
        }
    }
    return true;
}

}  // namespace

const MovementData* ArmatureData::findMovement(const std::string& movementName) const {
    for (const MovementData& m : movements)
        if (m.name == movementName) return &m;
    return nullptr;
}

bool parseArmatureFile(const char* text, size_t size, const std::string& source, ArmatureFile& out) {
    rapidjson::Document doc;
    if (!parseJson(doc, text, size, ("armature " + source).c_str()) || !doc.IsObject()) {
        TF_LOGE("armature %s: not a JSON object", source.c_str());
        return false;
    }
    std::string format;
    if (string(doc, "format", format, source) && format != "tunefrost-armature-1")
        TF_LOGW("armature %s: unknown format \"%s\", read as tunefrost-armature-1", source.c_str(),
                format.c_str());
    auto atlases = doc.FindMember("atlases");
    if (atlases != doc.MemberEnd() && atlases->value.IsArray()) {
        for (const JsonValue& a : atlases->value.GetArray()) {
            if (a.IsString())
                out.atlases.emplace_back(a.GetString(), a.GetStringLength());
            else
                TF_LOGW("armature %s: an atlas name is not a string, skipped", source.c_str());
        }
    }
    auto armatures = doc.FindMember("armatures");
    if (armatures == doc.MemberEnd() || !armatures->value.IsArray()) {
        TF_LOGE("armature %s: no \"armatures\" list", source.c_str());
        return false;
    }
    for (const JsonValue& a : armatures->value.GetArray()) {
        auto data = std::make_shared<ArmatureData>();
        if (readArmature(a, source, *data)) out.armatures.push_back(data);
    }
    if (out.armatures.empty()) {
        TF_LOGE("armature %s: no usable armature", source.c_str());
        return false;
    }
    return true;
}

float applyArmatureEase(ArmatureEase ease, float p) {
    p = std::max(0.0f, std::min(1.0f, p));
    switch (ease) {
        case ArmatureEase::Linear:
            return p;
        case ArmatureEase::In:
            return p * p;
        case ArmatureEase::Out:
            return 1.0f - (1.0f - p) * (1.0f - p);
        case ArmatureEase::InOut:
            return p < 0.5f ? 2.0f * p * p : 1.0f - 2.0f * (1.0f - p) * (1.0f - p);
        case ArmatureEase::BackOut: {
            const float s = 1.70158f;
            float q = p - 1.0f;
            return q * q * ((s + 1.0f) * q + s) + 1.0f;
        }
        case ArmatureEase::Step:
            return p >= 1.0f ? 1.0f : 0.0f;
    }
    return p;
}

BonePose sampleTrack(const std::vector<ArmatureKeyFrame>& keys, float t) {
    if (keys.empty()) return BonePose();
    if (t <= keys.front().t) return keys.front().pose;
    if (t >= keys.back().t) return keys.back().pose;
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float v, const ArmatureKeyFrame& k) { return v < k.t; });
    const ArmatureKeyFrame& b = *next;
    const ArmatureKeyFrame& a = *(next - 1);
    float span = b.t - a.t;
    float e = applyArmatureEase(a.ease, span > 0.0f ? (t - a.t) / span : 1.0f);
    auto mix = [e](float from, float to) { return from + (to - from) * e; };
    BonePose pose;
    pose.x = mix(a.pose.x, b.pose.x);
    pose.y = mix(a.pose.y, b.pose.y);
    pose.rotation = mix(a.pose.rotation, b.pose.rotation);
    pose.scaleX = mix(a.pose.scaleX, b.pose.scaleX);
    pose.scaleY = mix(a.pose.scaleY, b.pose.scaleY);
    pose.opacity = std::max(0.0f, std::min(255.0f, mix(a.pose.opacity, b.pose.opacity)));
    pose.frame = a.pose.frame;
    return pose;
}

}  // namespace tf
