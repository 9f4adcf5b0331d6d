// The base of every scene of the game: back and menu keys to virtual hooks, an optional background colour
// layer, optional scene-wide and backdrop touch listeners, and the active flag while on stage.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/core/Event.h"
#include "engine/core/EventListener.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"

class CSceneEx : public tf::Scene {
  public:
    TF_CREATE_FUNC(CSceneEx)
    ~CSceneEx() override;

    void onEnter() override;
    void onExit() override;

    virtual void onKeyPressed(tf::KeyCode key, tf::Event* event);
    // Back (6) calls onkeyBack, menu (18) calls onKeyMenu.
    virtual void onKeyReleased(tf::KeyCode key, tf::Event* event);
    virtual bool TouchBegin(tf::Touch* touch, tf::Event* event);
    virtual void TouchMoved(tf::Touch* touch, tf::Event* event);
    virtual void TouchEnded(tf::Touch* touch, tf::Event* event);
    virtual bool top_touchBegin(tf::Touch* touch, tf::Event* event);
    virtual void top_touchMoved(tf::Touch* touch, tf::Event* event);
    virtual void top_touchEnded(tf::Touch* touch, tf::Event* event);
    virtual void initUI();
    virtual std::vector<std::string>& getResources();
    // Ends the director: the program quits.
    virtual void end();
    virtual bool getIsActive() const;
    virtual void setIsActive(bool active);
    virtual void onkeyBack();
    virtual void onKeyMenu();

    // Recolours the background layer (RGB), or creates it in that colour at z -2.
    void setSceneBgColor(const tf::Color4B& color);
    void removeBgColor();
    tf::LayerColor* getBgColorLayer() const { return m_bgColorLayer; }
    // Whether scenes constructed from now on get a white background layer.
    static void setEnableBgColor(bool enable);

    // Options read when the scene enters.
    void setTouchLayerEnabled(bool enabled) { m_touchLayerEnabled = enabled; }
    void setTopTouchLayerEnabled(bool enabled) { m_topTouchLayerEnabled = enabled; }
    tf::EventListenerKeyboard* getKeyboardListener() const { return m_keyboardListener; }
    tf::EventListenerTouchOneByOne* getTouchListener() const { return m_touchListener; }
    tf::EventListenerTouchOneByOne* getTopTouchListener() const { return m_topTouchListener; }

  protected:
    CSceneEx();

    bool m_touchLayerEnabled = false;
    bool m_topTouchLayerEnabled = false;
    bool m_isActive = false;
    std::vector<std::string> m_resources;
    tf::LayerColor* m_bgColorLayer = nullptr;
    tf::EventListenerKeyboard* m_keyboardListener = nullptr;
    tf::EventListenerTouchOneByOne* m_touchListener = nullptr;
    tf::EventListenerTouchOneByOne* m_topTouchListener = nullptr;

    static bool m_isEnableBgColor;
};

// The base of the language-setting and medal scenes; it behaves exactly as CSceneEx.
class BaseScene : public CSceneEx {
  public:
    TF_CREATE_FUNC(BaseScene)

  protected:
    BaseScene() = default;
};
