// Timed actions and the sequence, spawn and repeat combinators.
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/nodes/Node.h"

namespace tf {
namespace {
// A repeat of a very short action could otherwise loop for a long time inside one frame.
constexpr int kMaxLoopsPerStep = 10000;

template <typename T>
T* autoreleased(T* action) {
    if (action) action->autorelease();
    return action;
}

// Blends in float so that a falling channel works: 200 to 100 at t = 0.25 gives 175. The clamp
// comes before the narrowing cast because back easings pass t outside 0 to 1, which could
// otherwise leave the byte range.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    float v = from + (static_cast<float>(to) - from) * t;
    return static_cast<uint8_t>(clampf(std::round(v), 0.0f, 255.0f));
}
}  // namespace

std::vector<FiniteTimeAction*> collectActions(std::initializer_list<FiniteTimeAction*> list) {
    std::vector<FiniteTimeAction*> out;
    for (FiniteTimeAction* a : list) {
        // The first null ends the list: {a, nullptr, b} yields just a.
        if (!a) break;
        out.push_back(a);
    }
    return out;
}

// ------------------------------------------------------------------------------------------- Sequence

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    // An empty list gives null, so callers must be ready for a null result. Entries must not be
    // null, since each one is dereferenced below.
    if (actions.empty()) {
        TF_LOGW("Sequence::create: empty list");
        return nullptr;
    }
    auto* seq = new (std::nothrow) Sequence();
    if (!seq) return nullptr;
    // Summed in double so that many short durations do not pile up float rounding.
    double total = 0.0;
    for (FiniteTimeAction* a : actions) {
        a->retain();
        seq->m_actions.push_back(a);
        total += a->getDuration();
    }
    seq->initWithDuration(static_cast<float>(total));
    return autoreleased(seq);
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : m_actions) a->release();
}

// The children are cloned too, because each holds its own elapsed time and start values and cannot
// serve two sequences at once.
Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : m_actions) copies.push_back(a->clone());
    return withTag(create(copies), m_tag);
}

// No child is started here. Each is started by step when its turn comes, so a MoveTo, for example,
// measures from where the previous child left the node.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
    m_overshoot = 0.0;
}

void Sequence::stop() {
    // Children before m_current were already stopped by step and later ones were never started, so
    // the current one is the only candidate.
    if (m_current < m_actions.size() && m_currentStarted) m_actions[m_current]->stop();
    // Also tells a step that is still on the call stack to leave its loop.
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::step(float dt) {
    m_elapsed += dt;
    float give = dt;
    while (m_current < m_actions.size()) {
        FiniteTimeAction* a = m_actions[m_current];
        Node* target = m_target;
        if (!target) return;
        if (!m_currentStarted) {
            a->startWithTarget(target);
            m_currentStarted = true;
        }
        a->step(give);
        // A callback of the step may have stopped this sequence (stopAllActions, removeFromParent).
        if (!m_target || !m_currentStarted) return;
        // An unfinished child has used up the time given to it, so the rest waits for the next
        // frame.
        if (!a->isDone()) return;
        // Read before the child is stopped and m_current moves on.
        give = static_cast<float>(a->getOvershoot());
        a->stop();
        m_currentStarted = false;
        ++m_current;
    }
    // Reached once the last child has finished; what is left is the time the whole sequence did
    // not need.
    m_overshoot = give;
}

// Lets a wrapper such as an easing drive the sequence by progress, which is turned into a time
// step. With a duration of 2 s, 0.5 s elapsed and t = 0.5, the wanted time is 1 s and the step is
// 0.5 s. Progress that moves backwards is ignored, as children cannot be undone.
void Sequence::update(float t) {
    double wanted = static_cast<double>(t) * m_duration;
    double delta = wanted - m_elapsed;
    // At t = 1 a step of 0 still runs if the sequence is not done, so children that need no more
    // time can finish.
    if (delta > 0.0 || (t >= 1.0f && !isDone())) step(static_cast<float>(std::max(0.0, delta)));
}

// ---------------------------------------------------------------------------------------------- Spawn

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) {
        TF_LOGW("Spawn::create: empty list");
        return nullptr;
    }
    auto* spawn = new (std::nothrow) Spawn();
    if (!spawn) return nullptr;
    float longest = 0.0f;
    for (FiniteTimeAction* a : actions) {
        a->retain();
        spawn->m_actions.push_back(a);
        // Children run side by side, so the longest one sets the duration.
        longest = std::max(longest, a->getDuration());
    }
    spawn->initWithDuration(longest);
    return autoreleased(spawn);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : m_actions) a->release();
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : m_actions) copies.push_back(a->clone());
    return withTag(create(copies), m_tag);
}

// Judged by the children's flags, not by elapsed time. An empty flag list counts as done, and so
// does a stopped spawn, whose flags are all set.
bool Spawn::isDone() const {
    return std::all_of(m_finished.begin(), m_finished.end(), [](bool f) { return f; });
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Clears the flags of an earlier run, so the same spawn can be started again. Unlike in a
    // sequence, all children start now and read their start values from the same node state.
    m_finished.assign(m_actions.size(), false);
    for (FiniteTimeAction* a : m_actions) a->startWithTarget(target);
}

void Spawn::stop() {
    // Finished children were already stopped by step and must not be stopped twice. The size check
    // covers a spawn that was never started, whose flag list may be shorter.
    for (size_t i = 0; i < m_actions.size(); ++i)
        if (i < m_finished.size() && !m_finished[i]) m_actions[i]->stop();
    m_finished.assign(m_actions.size(), true);
    ActionInterval::stop();
}

// Every unfinished child gets the full dt, and the flags let short children drop out while longer
// ones go on.
void Spawn::step(float dt) {
    m_elapsed += dt;
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_target) return;
        if (m_finished[i]) continue;
        m_actions[i]->step(dt);
        // If the child's step stopped this spawn, stop has already dealt with the children, so
        // nothing more may be done to them here.
        if (!m_target) return;
        if (m_actions[i]->isDone()) {
            // Marked before the child's stop, so a Spawn::stop triggered from there skips this
            // child.
            m_finished[i] = true;
            m_actions[i]->stop();
        }
    }
}

// --------------------------------------------------------------------------------------------- Repeat

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        TF_LOGW("Repeat::create: null action");
        return nullptr;
    }
    auto* r = new (std::nothrow) Repeat();
    if (!r) return nullptr;
    action->retain();
    r->m_inner = action;
    r->m_times = times;
    // With times = 0 the duration is 0 and step never starts the inner action.
    r->initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
    return autoreleased(r);
}

Repeat::~Repeat() {
    if (m_inner) m_inner->release();
}

Repeat* Repeat::clone() const { return withTag(create(m_inner->clone(), m_times), m_tag); }

// The inner action is started by step at the beginning of each round, so it reads fresh start
// values every time.
void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_loopsDone = 0;
    m_overshoot = 0.0;
    m_innerStarted = false;
}

void Repeat::stop() {
    if (m_innerStarted) m_inner->stop();
    m_innerStarted = false;
    ActionInterval::stop();
}

// Leftover time flows into the next round. With an inner duration of 0.25 s, at least three rounds
// and dt = 0.6, two rounds complete and the third begins with 0.1 s.
void Repeat::step(float dt) {
    m_elapsed += dt;
    float give = dt;
    while (m_loopsDone < m_times) {
        if (!m_target) return;
        if (!m_innerStarted) {
            m_inner->startWithTarget(m_target);
            m_innerStarted = true;
        }
        m_inner->step(give);
        // Either condition means that stop ran during the inner step, which has then already
        // stopped the inner action.
        if (!m_target || !m_innerStarted) return;
        if (!m_inner->isDone()) return;
        // Must be read before the next round, because startWithTarget resets the inner action's
        // time.
        give = static_cast<float>(m_inner->getOvershoot());
        m_inner->stop();
        m_innerStarted = false;
        ++m_loopsDone;
    }
    m_overshoot = give;
}

// -------------------------------------------------------------------------------------- RepeatForever

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        TF_LOGW("RepeatForever::create: null action");
        return nullptr;
    }
    auto* r = new (std::nothrow) RepeatForever();
    if (!r) return nullptr;
    action->retain();
    r->m_inner = action;
    return autoreleased(r);
}

RepeatForever::~RepeatForever() {
    if (m_inner) m_inner->release();
}

RepeatForever* RepeatForever::clone() const { return withTag(create(m_inner->clone()), m_tag); }

// The inner action starts here, not in step, so step can count on it being started already.
void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    float give = dt;
    // Bounds the rounds run in one frame; time still left when the limit is reached is dropped.
    for (int loops = 0; loops < kMaxLoopsPerStep; ++loops) {
        if (!m_target) return;
        m_inner->step(give);
        // A null target means the step stopped this action, so the inner action must not be
        // restarted.
        if (!m_target || !m_inner->isDone()) return;
        give = static_cast<float>(m_inner->getOvershoot());
        m_inner->stop();
        // Restarted at once, so it is ready for the next frame. Relative actions read the node's
        // present state again: a RotateBy of 90 goes on from 90 to 180.
        m_inner->startWithTarget(m_target);
        // A zero-length round runs once a frame; otherwise the leftover time starts the next round.
        if (m_inner->getDuration() <= 0.0f || give <= 0.0f) return;
    }
}

// ------------------------------------------------------------------------------------------ DelayTime

DelayTime* DelayTime::create(float duration) {
    auto* a = new (std::nothrow) DelayTime();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    return autoreleased(a);
}

// m_duration has already been cut to 0 or more, so the copy gets the corrected value.
DelayTime* DelayTime::clone() const { return withTag(create(m_duration), m_tag); }

// --------------------------------------------------------------------------------------------- Moves

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new (std::nothrow) MoveBy();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_delta = delta;
    return autoreleased(a);
}

MoveBy* MoveBy::clone() const { return withTag(create(m_duration, m_delta), m_tag); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // m_start is the base of the path; m_previous is the position this action last knew, from
    // which update detects moves made by others.
    m_start = m_previous = target->getPosition();
}

void MoveBy::update(float t) {
    if (!m_target) return;
    // Moves made by others since the last update shift the path instead of being undone.
    Vec2 current = m_target->getPosition();
    // For a move of 100 from x = 0, the node is at 50 at half time. If something else pushes it to
    // 60, the base becomes 10 and the move ends at 110.
    m_start += current - m_previous;
    Vec2 next = m_start + m_delta * t;
    m_target->setPosition(next);
    m_previous = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new (std::nothrow) MoveTo();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_end = position;
    return autoreleased(a);
}

// Passes the end point and not m_delta, which depends on where the node was when this action
// started.
MoveTo* MoveTo::clone() const { return withTag(create(m_duration, m_end), m_tag); }

// Turns the absolute goal into an offset once, at the start, and leaves the rest to the relative
// move. Moves by others during the run therefore shift the end point as well.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    m_delta = m_end - target->getPosition();
}

// -------------------------------------------------------------------------------------------- Scales

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* a = new (std::nothrow) ScaleTo();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_endX = scaleX;
    a->m_endY = scaleY;
    return autoreleased(a);
}

ScaleTo* ScaleTo::clone() const { return withTag(create(m_duration, m_endX, m_endY), m_tag); }

// The start scale is read here and not in create, since the node may change between the two.
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScale(m_startX + (m_endX - m_startX) * t, m_startY + (m_endY - m_startY) * t);
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* a = new (std::nothrow) ScaleBy();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_byX = scaleX;
    a->m_byY = scaleY;
    return autoreleased(a);
}

// Copies the factors, because m_endX and m_endY are products worked out for one particular target.
ScaleBy* ScaleBy::clone() const { return withTag(create(m_duration, m_byX, m_byY), m_tag); }

void ScaleBy::startWithTarget(Node* target) {
    // Must come first, as it fills the start scales multiplied below: a start of 2 and a factor of
    // 1.5 give an end of 3.
    ScaleTo::startWithTarget(target);
    m_endX = m_startX * m_byX;
    m_endY = m_startY * m_byY;
}

// ----------------------------------------------------------------------------------------- Rotations

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* a = new (std::nothrow) RotateTo();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_end = degrees;
    return autoreleased(a);
}

RotateTo* RotateTo::clone() const { return withTag(create(m_duration, m_end), m_tag); }

// Picks the shorter way round. From 350 to 10 the difference is -340, which becomes +20, so the
// node turns on to 370 instead of back through 340 degrees. The final angle may thus differ from
// m_end by a full turn.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = std::fmod(target->getRotation(), 360.0f);
    m_diff = std::fmod(m_end - m_start, 360.0f);
    // fmod leaves a value between -360 and 360, so one correction is enough to bring it within
    // -180 to 180. Exactly 180 keeps its sign.
    if (m_diff > 180.0f) m_diff -= 360.0f;
    if (m_diff < -180.0f) m_diff += 360.0f;
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_diff * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* a = new (std::nothrow) RotateBy();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_by = degrees;
    return autoreleased(a);
}

RotateBy* RotateBy::clone() const { return withTag(create(m_duration, m_by), m_tag); }

// The angle is not reduced here, so a turn of 720 degrees really makes two rounds.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_start + m_by * t);
}

// --------------------------------------------------------------------------------------------- Fades

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new (std::nothrow) FadeTo();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_to = opacity;
    return autoreleased(a);
}

FadeTo* FadeTo::clone() const { return withTag(create(m_duration, m_to), m_tag); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(lerpByte(m_from, m_to, t));
}

FadeIn* FadeIn::create(float duration) {
    auto* a = new (std::nothrow) FadeIn();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    // The end value is fixed by create, which is why clone needs to pass just the duration.
    a->m_to = 255;
    return autoreleased(a);
}

FadeIn* FadeIn::clone() const { return withTag(create(m_duration), m_tag); }

FadeOut* FadeOut::create(float duration) {
    auto* a = new (std::nothrow) FadeOut();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_to = 0;
    return autoreleased(a);
}

FadeOut* FadeOut::clone() const { return withTag(create(m_duration), m_tag); }

// --------------------------------------------------------------------------------------------- Tints

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* a = new (std::nothrow) TintTo();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_to = color;
    return autoreleased(a);
}

// Passes on the goal colour alone; m_from is read again when the copy starts.
TintTo* TintTo::clone() const { return withTag(create(m_duration, m_to), m_tag); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t) {
    if (!m_target) return;
    m_target->setColor(
        Color3B(lerpByte(m_from.r, m_to.r, t), lerpByte(m_from.g, m_to.g, t), lerpByte(m_from.b, m_to.b, t)));
}

// The deltas are signed 16-bit values, so a channel can be darkened as well as brightened.
TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* a = new (std::nothrow) TintBy();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_deltaR = deltaRed;
    a->m_deltaG = deltaGreen;
    a->m_deltaB = deltaBlue;
    return autoreleased(a);
}

TintBy* TintBy::clone() const { return withTag(create(m_duration, m_deltaR, m_deltaG, m_deltaB), m_tag); }

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintBy::update(float t) {
    if (!m_target) return;
    // Works from the start colour each time, so a clamp in one frame does not distort later ones.
    // From 200 with a delta of 100, t = 0.5 gives 250 and t = 1 gives 300, cut to 255.
    auto channel = [t](uint8_t from, int16_t delta) {
        return static_cast<uint8_t>(clampf(std::round(from + delta * t), 0.0f, 255.0f));
    };
    m_target->setColor(
        Color3B(channel(m_from.r, m_deltaR), channel(m_from.g, m_deltaG), channel(m_from.b, m_deltaB)));
}

// --------------------------------------------------------------------------------------------- Blink

Blink* Blink::create(float duration, int times) {
    auto* a = new (std::nothrow) Blink();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    // At least one blink, which keeps the division by m_times in update valid.
    a->m_times = times > 0 ? times : 1;
    return autoreleased(a);
}

Blink* Blink::clone() const { return withTag(create(m_duration, m_times), m_tag); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target->isVisible();
}

void Blink::stop() {
    // Restores visibility when the action is cut short in a hidden phase. It must run before the
    // base stop, which clears m_target.
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!m_target) return;
    if (t >= 1.0f) {
        // Ends in the state found at the start, so a node that was hidden before is hidden again.
        m_target->setVisible(m_originalVisible);
        return;
    }
    // Each slice is one blink, hidden in its first half and visible in its second. With two blinks
    // a slice is 0.5: t = 0.1 is hidden, 0.3 visible and 0.6 hidden again.
    float slice = 1.0f / m_times;
    float m = std::fmod(t, slice);
    m_target->setVisible(m > slice / 2.0f);
}

// --------------------------------------------------------------------------------------------- Jumps

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* a = new (std::nothrow) JumpBy();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_delta = delta;
    a->m_height = height;
    // Zero or negative counts become one jump, so the arc is still drawn.
    a->m_jumps = jumps > 0 ? jumps : 1;
    return autoreleased(a);
}

JumpBy* JumpBy::clone() const { return withTag(create(m_duration, m_delta, m_height, m_jumps), m_tag); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}

void JumpBy::update(float t) {
    if (!m_target) return;
    // Progress within the current jump. With two jumps, t = 0.25 gives 0.5, the top of the first
    // arc.
    float frac = std::fmod(t * m_jumps, 1.0f);
    // Leaves no arc height at the end, nor for the values above 1 that EaseBackOut passes.
    if (t >= 1.0f) frac = 0.0f;
    // The parabola is 0 at both ends of a jump and equals m_height at frac = 0.5; the straight
    // climb of m_delta.y is added to it.
    float y = m_height * 4.0f * frac * (1.0f - frac) + m_delta.y * t;
    float x = m_delta.x * t;
    Vec2 current = m_target->getPosition();
    // Shifts the base by whatever others moved the node since the last update, as MoveBy does.
    m_start += current - m_previous;
    Vec2 next = m_start + Vec2(x, y);
    m_target->setPosition(next);
    m_previous = next;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* a = new (std::nothrow) JumpTo();
    if (!a) return nullptr;
    a->initWithDuration(duration);
    a->m_end = position;
    a->m_height = height;
    a->m_jumps = jumps > 0 ? jumps : 1;
    return autoreleased(a);
}

JumpTo* JumpTo::clone() const { return withTag(create(m_duration, m_end, m_height, m_jumps), m_tag); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Derived from the node's position at the start, so JumpBy's update can be used unchanged.
    m_delta = m_end - target->getPosition();
}

}  // namespace tf
