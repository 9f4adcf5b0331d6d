// Headless harness for scene tests: a director with a design size and a null renderer, frames of exactly
// 1/60 s, touch and key injection in design points, node queries and a notification recorder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Director.h"
#include "engine/core/Event.h"
#include "engine/nodes/Node.h"
#include "engine/render/NullRenderer.h"

namespace tf {

class Director;
class Scene;

class TestHarness {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The director is reset and given a headless view of frameSize pixels with designSize as its
    // show-all design resolution (frameSize defaults to designSize).
    explicit TestHarness(const Size& designSize = Size(720.0f, 1280.0f), const Size& frameSize = Size());
    // Resets the director and forgets recorded notifications and the recorder's observers.
    ~TestHarness();
    TestHarness(const TestHarness&) = delete;
    TestHarness& operator=(const TestHarness&) = delete;

    Director* director() const;
    NullRenderer& renderer() { return m_renderer; }
    Scene* runningScene() const;

    // Runs scene (deferred like every scene change) and steps one frame so that it is on stage.
    void runScene(Scene* scene);
    // Steps frames of exactly kFrame; pictures loading asynchronously are decoded before each frame, so
    // they arrive in the frame after they were asked for.
    void step(int frames = 1);
    // Steps the fewest whole frames that cover seconds.
    void stepSeconds(float seconds);
    // Steps frames until done() answers true (checked before each frame) or maxFrames have run; gives
    // whether it came true.
    bool stepUntil(const std::function<bool()>& done, int maxFrames);
    unsigned long long frames() const;

    // Input is queued and delivered by the next frame, which these calls step.
    void touchBegan(const Vec2& point, int id = 0);
    void touchMoved(const Vec2& point, int id = 0);
    void touchEnded(const Vec2& point, int id = 0);
    void touchCancelled(const Vec2& point, int id = 0);
    // Began and ended in one frame.
    void tap(const Vec2& point, int id = 0);
    // Taps the world position of the centre of node's content; false (nothing sent) for a null node.
    bool tapNode(const Node* node, int id = 0);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);
    // Pressed and released in one frame.
    void pressKey(KeyCode key);

    // Depth-first searches from root (the running scene when null).
    Node* findByName(const std::string& name, Node* root = nullptr) const;
    Node* findByTag(int tag, Node* root = nullptr) const;
    template <typename T>
    T* findByType(Node* root = nullptr) const {
        std::vector<T*> all = findAllByType<T>(root);
        return all.empty() ? nullptr : all.front();
    }
    template <typename T>
    std::vector<T*> findAllByType(Node* root = nullptr) const {
        std::vector<T*> out;
        walk(root, [&out](Node* n) {
            if (auto* t = dynamic_cast<T*>(n)) out.push_back(t);
            return false;
        });
        return out;
    }

    // The text of a TTF, char-map or bitmap-font label; empty for other nodes.
    static std::string textOf(const Node* node);
    // The first label under root showing exactly text.
    Node* findLabelWithText(const std::string& text, Node* root = nullptr) const;
    // Whether node is a sprite showing the frame the sprite-frame cache knows by frameName.
    static bool showsFrame(const Node* node, const std::string& frameName);

    // Notification recording: every post of name from now on is kept, with its boxed integer if any.
    struct Notification {
        std::string name;
        bool hasPayload = false;
        bool hasInteger = false;
        int value = 0;
        unsigned long long frame = 0;
    };
    void recordNotification(const std::string& name);
    const std::vector<Notification>& notifications() const { return m_notifications; }
    std::vector<Notification> notificationsNamed(const std::string& name) const;
    void clearNotifications() { m_notifications.clear(); }

  private:
    void touchAndStep(TouchPhase phase, const Vec2& point, int id);
    // Calls visit on every node under root in depth-first order until it returns true.
    void walk(Node* root, const std::function<bool(Node*)>& visit) const;

    NullRenderer m_renderer;
    RefPtr<Ref> m_recorder;
    std::vector<Notification> m_notifications;
};

}  // namespace tf
