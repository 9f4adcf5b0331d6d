// Tab 0 of the home scene, the shop. Its view is built the first time the tab is shown (initView); until
// then the page holds only its background. The sections (daily goods, skins, diamonds, gold, songs) come
// with the shop work.
#pragma once

#include <string>

#include "engine/nodes/Layer.h"

class ShopStore : public tf::Layer {
  public:
    ShopStore() = default;
    // The layer's own set-up, the background and its three particle effects; false when the layer fails.
    bool init() override;
    // Builds the scrolling column once; the home scene calls it the first time tab 0 is shown.
    virtual void initView();
    // Restarts the one-second countdown when the tab is shown again.
    virtual void initSchedule();
    // Stops the countdown when the tab is left.
    virtual void initUnschedule();
    // Lays the sections out again for a language change; force lays them out even without one.
    virtual void updateView(bool force);
    // Scrolls to the section header of that name ("diamondTop", "goldTop").
    virtual void setContentOffsetForTemplate(const std::string& name);
    void setTemplatePos() {}
    void onkeyBack() {}

    bool getIsViewBuilt() const { return m_viewBuilt; }

  protected:
    bool m_viewBuilt = false;
};
