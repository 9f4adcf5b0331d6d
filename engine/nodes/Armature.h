// An armature: a cut-out figure of bones (pictures in a tree) made from the data manager's armature data,
// and its animation, which plays the named movements and reports their start, end and loops.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/ArmatureData.h"
#include "engine/nodes/Node.h"

namespace tf {

class Armature;
class Sprite;

enum class MovementEventType { START = 0, COMPLETE = 1, LOOP_COMPLETE = 2 };

class ArmatureAnimation {
  public:
    using MovementEventCallback =
        std::function<void(Armature*, MovementEventType, const std::string& movementID)>;

    // Starts the movement from its beginning; the start event comes with the next frame. loop -1 keeps the
    // file's loop flag, 0 plays once, 1 loops; blendTime is accepted for callers and not used (our files do
    // not cross-fade). False with a log line (and nothing changed) when the armature has no such movement.
    bool play(const std::string& movementName, float blendTime = -1.0f, int loop = -1);
    // The i-th movement in file order; false with a log line when there is none.
    bool playWithIndex(int index, float blendTime = -1.0f, int loop = -1);
    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    // Holds the current pose and ends the movement without an event.
    void stop();
    bool isPlaying() const { return m_movement != nullptr && !m_complete && !m_paused; }
    bool isComplete() const { return m_complete; }
    const std::string& getCurrentMovementID() const;
    float getCurrentTime() const { return m_time; }
    int getMovementCount() const;
    // Called on the game thread from the armature's frame update; it may remove the armature or play another
    // movement.
    void setMovementEventCallFunc(const MovementEventCallback& callback) { m_callback = callback; }
    // Advances the movement by dt and delivers the events that became due.
    void update(float dt);

  private:
    friend class Armature;
    explicit ArmatureAnimation(Armature* owner) : m_owner(owner) {}
    void emit(MovementEventType type, const std::string& name);

    Armature* m_owner;
    const MovementData* m_movement = nullptr;
    bool m_loop = false;
    float m_time = 0.0f;
    bool m_complete = false;
    bool m_paused = false;
    bool m_startPending = false;
    unsigned m_generation = 0;  // bumped by every play, so events of a replaced movement stop
    MovementEventCallback m_callback;
};

class Armature : public Node {
  public:
    // Needs the file that holds `name` added to the data manager; null with a log line otherwise.
    static Armature* create(const std::string& name);
    ~Armature() override;

    ArmatureAnimation* getAnimation() { return m_animation.get(); }
    const std::string& getArmatureName() const { return m_data->name; }
    const ArmatureData& getArmatureData() const { return *m_data; }
    // A bone's current pose (in its parent's space), or null when there is no such bone.
    const BonePose* getBonePose(const std::string& boneName) const;
    // Where the origin of a bone sits in the armature's own space, after its parents' transforms.
    Vec2 getBonePositionInArmature(const std::string& boneName) const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& transform) override;

  protected:
    Armature();
    bool initWithData(std::shared_ptr<const ArmatureData> data);

  private:
    friend class ArmatureAnimation;
    // Poses of every bone at the animation's time (setup poses for bones without a track).
    void applyPose();
    // Bone-to-armature transforms of the current poses.
    std::vector<AffineTransform> boneTransforms() const;

    std::shared_ptr<const ArmatureData> m_data;
    std::unique_ptr<ArmatureAnimation> m_animation;
    std::vector<BonePose> m_poses;
    std::vector<Sprite*> m_pictures;   // one per bone (null without picture), retained, outside the tree
    std::vector<std::string> m_shown;  // the frame each picture shows
    std::vector<int> m_drawOrder;      // bone indices by (z, file order)
};

}  // namespace tf
