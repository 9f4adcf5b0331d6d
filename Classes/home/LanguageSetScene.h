// The language list, pushed over the home scene by the settings tab: every language the game offers, each
// in its own script and font, a tick on the current one; a tap on another switches the whole game at once.
// Only the back button leaves (the device's back key does nothing here).
#pragma once

#include "engine/core/EventListener.h"
#include "frame/CSceneEx.h"

class qorUITableView;
namespace tf {
class LayerColor;
}

class LanguageSetScene : public BaseScene {
  public:
    LanguageSetScene() = default;
    ~LanguageSetScene() override;
    // Builds the view on every enter.
    void onEnter() override;
    // Removes the title bar's touch listener.
    void onExit() override;

    // Fills one table cell for the table's current row.
    void _cellProcess(tf::Node* sender);
    // Pops the scene.
    void onBackCallback(tf::Ref* sender);

    qorUITableView* getTable() const { return m_table; }
    tf::LayerColor* getTitleBar() const { return m_titleBar; }

  protected:
    void initView();
    void buildView();

    tf::EventListenerTouchOneByOne* m_titleListener = nullptr;
    tf::LayerColor* m_titleBar = nullptr;
    qorUITableView* m_table = nullptr;
};
