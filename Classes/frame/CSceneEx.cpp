// The game's base scene.
#include "frame/CSceneEx.h"

#include <climits>

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

bool CSceneEx::m_isEnableBgColor = false;

CSceneEx::CSceneEx() {
    if (m_isEnableBgColor) {
        m_bgColorLayer = tf::LayerColor::create(tf::Color4B(255, 255, 255, 255));
        if (m_bgColorLayer) addChild(m_bgColorLayer, -2);
    }
}

CSceneEx::~CSceneEx() = default;

void CSceneEx::setEnableBgColor(bool enable) { m_isEnableBgColor = enable; }

void CSceneEx::setSceneBgColor(const tf::Color4B& color) {
    if (m_bgColorLayer) {
        m_bgColorLayer->setColor(tf::Color3B(color.r, color.g, color.b));
        return;
    }
    m_bgColorLayer = tf::LayerColor::create(color);
    if (m_bgColorLayer) addChild(m_bgColorLayer, -2);
}

void CSceneEx::removeBgColor() {
    if (!m_bgColorLayer) return;
    removeChild(m_bgColorLayer, true);
    m_bgColorLayer = nullptr;
}

void CSceneEx::onEnter() {
    tf::Scene::onEnter();
    m_isActive = true;
    tf::EventDispatcher* dispatcher = tf::Director::getInstance()->getEventDispatcher();

    m_keyboardListener = tf::EventListenerKeyboard::create();
    m_keyboardListener->onKeyPressed = [this](tf::KeyCode key, tf::Event* event) {
        onKeyPressed(key, event);
    };
    m_keyboardListener->onKeyReleased = [this](tf::KeyCode key, tf::Event* event) {
        onKeyReleased(key, event);
    };
    dispatcher->addEventListenerWithSceneGraphPriority(m_keyboardListener, this);

    if (m_touchLayerEnabled) {
        m_touchListener = tf::EventListenerTouchOneByOne::create();
        m_touchListener->setSwallowTouches(true);
        m_touchListener->onTouchBegan = [this](tf::Touch* t, tf::Event* e) { return TouchBegin(t, e); };
        m_touchListener->onTouchMoved = [this](tf::Touch* t, tf::Event* e) { TouchMoved(t, e); };
        m_touchListener->onTouchEnded = [this](tf::Touch* t, tf::Event* e) { TouchEnded(t, e); };
        dispatcher->addEventListenerWithSceneGraphPriority(m_touchListener, this);
    }
    if (m_topTouchLayerEnabled) {
        // Drawn before everything else of the scene, so offered a touch after every other listener.
        tf::Node* backdrop = tf::Node::create();
        addChild(backdrop, INT_MIN);
        m_topTouchListener = tf::EventListenerTouchOneByOne::create();
        m_topTouchListener->setSwallowTouches(true);
        m_topTouchListener->onTouchBegan = [this](tf::Touch* t, tf::Event* e) {
            return top_touchBegin(t, e);
        };
        m_topTouchListener->onTouchMoved = [this](tf::Touch* t, tf::Event* e) { top_touchMoved(t, e); };
        m_topTouchListener->onTouchEnded = [this](tf::Touch* t, tf::Event* e) { top_touchEnded(t, e); };
        dispatcher->addEventListenerWithSceneGraphPriority(m_topTouchListener, backdrop);
    }
}

void CSceneEx::onExit() {
    tf::EventDispatcher* dispatcher = tf::Director::getInstance()->getEventDispatcher();
    if (m_keyboardListener) dispatcher->removeEventListener(m_keyboardListener);
    m_keyboardListener = nullptr;
    if (m_touchListener) dispatcher->removeEventListener(m_touchListener);
    m_touchListener = nullptr;
    if (m_topTouchListener) dispatcher->removeEventListener(m_topTouchListener);
    m_topTouchListener = nullptr;
    tf::Scene::onExit();
    m_isActive = false;
}

void CSceneEx::onKeyPressed(tf::KeyCode, tf::Event*) {}

void CSceneEx::onKeyReleased(tf::KeyCode key, tf::Event*) {
    if (key == tf::KeyCode::KEY_BACK) {
        onkeyBack();
    } else if (key == tf::KeyCode::KEY_MENU) {
        onKeyMenu();
    }
}

bool CSceneEx::TouchBegin(tf::Touch*, tf::Event*) { return false; }
void CSceneEx::TouchMoved(tf::Touch*, tf::Event*) {}
void CSceneEx::TouchEnded(tf::Touch*, tf::Event*) {}
bool CSceneEx::top_touchBegin(tf::Touch*, tf::Event*) { return false; }
void CSceneEx::top_touchMoved(tf::Touch*, tf::Event*) {}
void CSceneEx::top_touchEnded(tf::Touch*, tf::Event*) {}
void CSceneEx::initUI() {}
std::vector<std::string>& CSceneEx::getResources() { return m_resources; }
void CSceneEx::end() { tf::Director::getInstance()->end(); }
bool CSceneEx::getIsActive() const { return m_isActive; }
void CSceneEx::setIsActive(bool active) { m_isActive = active; }
void CSceneEx::onkeyBack() {}
void CSceneEx::onKeyMenu() {}
