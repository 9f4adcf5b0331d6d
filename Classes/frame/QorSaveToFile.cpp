// qor_SaveToFile: a picture of a node, saved as PNG in the writable directory.
#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/UserDefault.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/platform/MessageBox.h"
#include "frame/CStrinCfg.h"
#include "frame/QorUtils.h"
#include "myad/FunctionLibrary.h"

namespace {

std::string timeStampedName() {
    const tf::LocalDate now = qor_GetTimeInfo();
    char name[64];
    std::snprintf(name, sizeof(name), "%d_%d_%d_%d_%d_%d.png", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return name;
}

// The stored previous picture is deleted only when it lies inside the writable directory: the stored path
// must never make the game delete files elsewhere.
bool isInsideWritableDirectory(const std::string& path) {
    std::error_code error;
    const std::filesystem::path root =
        std::filesystem::weakly_canonical(tf::FileUtils::getInstance()->getWritablePath(), error);
    if (error) return false;
    const std::filesystem::path file = std::filesystem::weakly_canonical(path, error);
    if (error) return false;
    auto r = root.begin();
    auto f = file.begin();
    for (; r != root.end() && !r->empty(); ++r, ++f) {
        if (f == file.end() || *r != *f) return false;
    }
    return f != file.end();
}

void deletePreviousPicture() {
    const std::string previous = tf::UserDefault::getInstance()->getStringForKey("preSaveImageFile", "");
    if (previous.empty()) return;
    if (!isInsideWritableDirectory(previous)) {
        TF_LOGW("qor_SaveToFile: the stored picture %s is outside the writable directory; left alone",
                previous.c_str());
        return;
    }
    if (tf::FileUtils::getInstance()->isFileExist(previous))
        tf::FileUtils::getInstance()->removeFile(previous);
}

}  // namespace

void qor_SaveToFile(tf::Node* node, const std::function<void()>& callback, const std::string& name,
                    bool album, bool tip) {
    if (!node) return;
    const int width = static_cast<int>(node->getContentSize().width);
    const int height = static_cast<int>(node->getContentSize().height);
    tf::RenderTexture* texture =
        tf::RenderTexture::create(width, height, tf::RenderTexture::PixelFormat::RGBA8888,
                                  tf::RenderTexture::DepthStencilFormat::DEPTH24_STENCIL8);
    if (!texture) {
        TF_LOGW("qor_SaveToFile: no picture of %dx%d can be made", width, height);
        return;
    }
    if (!texture->begin()) {
        TF_LOGW("qor_SaveToFile: nothing to draw the picture with");
        return;
    }
    texture->drawNode(node);
    texture->end();

    const std::string file = name.empty() ? timeStampedName() : name;
    deletePreviousPicture();
    texture->saveToFile(file, tf::RenderTexture::ImageFormat::PNG, true,
                        [callback, album, tip](tf::RenderTexture*, const std::string& fullPath) {
                            tf::UserDefault::getInstance()->setStringForKey("preSaveImageFile", fullPath);
                            if (callback) callback();
                            if (!album) return;
                            const size_t slash = fullPath.find_last_of('/');
                            const std::string base =
                                slash == std::string::npos ? fullPath : fullPath.substr(slash + 1);
                            const bool copied = FunctionLibrary::getInstance()->copyToPhoto(fullPath, base);
                            if (tip)
                                tf::MessageBox::show(getLocalString(copied ? "saveTip" : "saveFaild"), "");
                        });
}

void qor_SaveToFile(tf::Node* node, const std::string& name, bool album, bool tip,
                    const std::string& prefix) {
    qor_SaveToFile(node, nullptr, prefix + name, album, tip);
}
