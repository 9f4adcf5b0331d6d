// The rate prompt in use: five stars, a close cross and a rate button; only five stars and the rate button
// lead to the store's rating page. The cross counts a dismissal of the prompt's occasion.
#pragma once

#include <functional>

#include "engine/core/EventListener.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Sprite.h"
#include "frame/MySprite.h"
#include "home/RateData.h"

class RateUsDialogC : public tf::Layer {
  public:
    static constexpr const char* kName = "dialog_rate";

    // Occasion 0, no callbacks; built with new and init, then autoreleased.
    RateUsDialogC();
    ~RateUsDialogC() override;

    // Shows the banner ad.
    void onEnter() override;
    // Hides the banner ad, then runs the destroy callback once.
    void onExit() override;
    // The layer, the view and the swallowing touch listener; false when the layer fails.
    bool init() override;
    virtual RateUsDialogType getRateType() const { return m_rateType; }
    virtual void setRateType(RateUsDialogType type) { m_rateType = type; }

    // Runs once when the dialog leaves the scene, whatever removed it.
    void setOnDestoryCallBack(const std::function<void()>& callback) { m_destroyCallback = callback; }
    // Not rated, and this occasion's dismissals below its limit.
    static bool shouldShow(RateUsDialogType type);
    // A star was tapped: it and the stars below it light, the ones above go out.
    void onConfirmClick(tf::Ref* star);
    // Closes: rated is true for the rate button, false for the cross. Ignored while the panel animates.
    void onHide(bool rated);
    void removeListener();

    int getSelectedStars() const { return m_selectedStars; }
    tf::Sprite* getPanel() const { return m_panel; }
    MySprite* getStar(int tag) const { return tag >= 1 && tag <= 5 ? m_stars[tag - 1] : nullptr; }
    MySprite* getRateButton() const { return m_rateButton; }
    MySprite* getCloseButton() const { return m_closeButton; }

  protected:
    void initView();
    void finishHide(bool rated);

    tf::EventListenerTouchOneByOne* m_listener = nullptr;
    MySprite* m_stars[5] = {};
    MySprite* m_rateButton = nullptr;
    MySprite* m_closeButton = nullptr;
    tf::Node* m_rateLabel = nullptr;
    int m_selectedStars = 0;
    tf::Sprite* m_panel = nullptr;
    std::function<void()> m_destroyCallback;
    RateUsDialogType m_rateType = RATE_TYPE_GAME_OVER;
};

// The prompt for that occasion, named "dialog_rate"; the caller adds it to the running scene at z 101.
// Null when it cannot be built.
RateUsDialogC* create_rate_dialog(RateUsDialogType type);
