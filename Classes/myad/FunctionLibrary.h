// General device functions of the toolkit's Java side: rating, e-mail, alerts, web and store pages,
// version and country, pictures, network state, shaking.
#pragma once

#include <string>

#include "engine/base/Ref.h"

class FunctionLibrary : public tf::Ref {
  public:
    static FunctionLibrary* getInstance();

    void doRate();
    void doShake(int strength);
    void doSendEmail();
    // The short message to the player.
    void doAlert(const std::string& text);
    void openWebUrl(const std::string& url);
    std::string getVersionName();
    std::string getReleaseVersion();
    std::string getCurrentCountry();
    // True when the saved picture was copied to the photo gallery.
    bool copyToPhoto(const std::string& path, const std::string& name);
    void doShareImage(const std::string& first, const std::string& second, const std::string& third);
    void doOpenStoreUrl(const std::string& appId);
    bool isNetworkConnected();
    bool getIsADMOBScreenOut();
    // A tall screen: the window's height is at least twice its width.
    bool isDeviceIPhoneX() const;

    virtual const std::string& getJavaClassName() const { return m_javaClassName; }
    virtual void setJavaClassName(const std::string& path) { m_javaClassName = path; }

  private:
    FunctionLibrary();
    std::string m_javaClassName = "cn/quillbay/toolkit/FunctionLibrary";
};
