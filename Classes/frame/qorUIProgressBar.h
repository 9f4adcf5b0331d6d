// A progress bar of two pictures: a background shown whole and a bar that fills by percentage from one of
// four sides, with animated filling.
#pragma once

#include <cstdint>

#include <string>

#include "engine/actions/Action.h"
#include "engine/nodes/ProgressTimer.h"

class qorUIProgressBar : public tf::Node {
  public:
    enum eProgressDirection : int32_t {
        PROGRESS_FROM_LEFT = 0,
        PROGRESS_FROM_RIGHT = 1,
        PROGRESS_FROM_TOP = 2,
        PROGRESS_FROM_BOTTOM = 3,
    };

    // The bar picture over the background picture; the bar fills from the left.
    static qorUIProgressBar* create(const std::string& bar, const std::string& background);
    ~qorUIProgressBar() override;

    // A background that cannot be made leaves none and the content size as it was.
    void setProgressBg(const std::string& picture);
    void setProgress(const std::string& picture);
    void setProgressType(tf::ProgressTimer::Type type);
    void setDirection(eProgressDirection direction);
    eProgressDirection getDirection() const { return m_direction; }
    // 0-100, on the bar.
    void setPercentage(float percentage);
    float getPercentage() const;
    // Fills from the current value to target over duration, then runs done (a call action) when given.
    void animToVal(float duration, float target, tf::FiniteTimeAction* done = nullptr);
    void animFromValToVal(float duration, float from, float target, tf::FiniteTimeAction* done = nullptr);
    // Stops the node's actions and both pictures'.
    void stopAllActions();
    // Anchors both pictures; the node's own anchor stays.
    void setAnchorPoint(const tf::Vec2& anchor) override;
    void setProgressColor(const tf::Color3B& color);

    tf::ProgressTimer* getBarTimer() const { return m_bar; }
    tf::ProgressTimer* getBackgroundTimer() const { return m_background; }

  protected:
    qorUIProgressBar() = default;
    tf::ProgressTimer* makeTimer(const std::string& picture) const;
    void applyDirection();

    tf::ProgressTimer* m_background = nullptr;
    tf::ProgressTimer* m_bar = nullptr;
    eProgressDirection m_direction = PROGRESS_FROM_LEFT;
};
