// The dialog bases: a dim mask under the dialog, a panel that pops in, a cancel button, callbacks run with
// the dialog as argument before it leaves, every touch below blocked, and optionally closing on a tap outside
// the panel. BaseDialog sits on a picture background; NinePNGBaseDialog on a white nine-patch panel.
#pragma once

#include <functional>
#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Button.h"
#include "frame/MySprite.h"
#include "frame/Property.h"

namespace tf {
class ActionInterval;
}

// The shared mask: "mask.9.png" over the whole window at opacity 160, added to node at z -1.
tf::Scale9Sprite* create_9scale_mask(tf::Node* node);

// Scale to 1.05 in 0.15 s, then back to 1.0 in 0.1 s.
tf::ActionInterval* createDialogPopIn();

class BaseDialog : public tf::Layer {
  public:
    using Callback = std::function<void(tf::Ref*)>;

    TF_CREATE_FUNC(BaseDialog)
    ~BaseDialog() override;

    // Builds the view (mask, background, top band, title, cancel and confirm buttons) and the touch blocker.
    void onEnter() override;

    void setConfirmCallback(const Callback& callback) { m_confirmCallback = callback; }
    void setDismissCallback(const Callback& callback) { m_dismissCallback = callback; }
    // Runs the dismiss callback with the dialog, then the dialog leaves its parent. Only the first close
    // acts.
    virtual void onCancelClick(tf::Ref* sender);
    // Runs the confirm callback (if any) with the dialog, then the dialog leaves its parent.
    virtual void onConfirmClick(tf::Ref* sender);
    // From now on a tap outside the background closes the dialog; needs the background built.
    void setBgClickExit();
    void onClickEmpty(tf::Ref* sender) {}
    void delayDismiss(float dt);

    TF_STRING_PROPERTY(BgPNG)
    TF_STRING_PROPERTY(TopBgPNG)
    // The title picture (or, without one, the title label), set before the dialog enters; the dialog keeps
    // it until it goes.
    TF_REF_PROPERTY(tf::Sprite, Title)
    TF_REF_PROPERTY(tf::Label, TitleLabelTTF)
    // The confirm button, set before the dialog enters and kept by the dialog; its click goes to
    // onConfirmClick.
    TF_REF_PROPERTY(tf::Button, ConfirmBtn)

  public:
    tf::Sprite* getBg() const { return m_bg; }
    tf::Sprite* getTopBg() const { return m_topBg; }
    MySprite* getCancelBtn() const { return m_cancelBtn; }
    tf::Scale9Sprite* getMask() const { return m_mask; }
    // The laid-out background size (714 x 411 when the picture is missing).
    const tf::Size& getLayoutSize() const { return m_layoutSize; }

  protected:
    BaseDialog() = default;
    void initView();
    void installTouchBlocker();

    tf::Sprite* m_bg = nullptr;
    tf::Sprite* m_topBg = nullptr;
    MySprite* m_cancelBtn = nullptr;
    tf::Scale9Sprite* m_mask = nullptr;
    tf::Size m_layoutSize;
    Callback m_confirmCallback;
    Callback m_dismissCallback;
    bool m_closed = false;
};

class NinePNGBaseDialog : public tf::Layer {
  public:
    using Callback = std::function<void(tf::Ref*)>;

    TF_CREATE_FUNC(NinePNGBaseDialog)
    ~NinePNGBaseDialog() override;

    // Mask, white panel and content node of bgSize, cancel button, then initView and the touch blocker.
    void onEnter() override;
    // Derived dialogs build their content on getBg() here.
    virtual void initView() {}

    void setConfirmCallback(const Callback& callback) { m_confirmCallback = callback; }
    void setDismissCallback(const Callback& callback) { m_dismissCallback = callback; }
    // With a confirm callback: runs it with the dialog, then the dialog leaves. Without one: nothing.
    virtual void onConfirmClick(tf::Ref* sender);
    // Runs the dismiss callback with the dialog, then the dialog leaves. Only the first close acts.
    virtual void onCancelClick(tf::Ref* sender);
    // From now on a tap outside the content node closes the dialog; needs the content node built.
    void setBgClickExit();
    void onClickEmpty(tf::Ref* sender) {}
    void delayDismiss(float dt);
    // Every child of the content node, and the white panel, fades from 170 to 255 in 0.15 s.
    void allElementsFadeIn();

    TF_PROPERTY(tf::Size, BgSize, tf::Size())
    TF_STRING_PROPERTY(CancelPNG)

  public:
    tf::Sprite* getBg() const { return m_bg; }
    tf::Scale9Sprite* getWhiteBg() const { return m_whiteBg; }
    MySprite* getCancelBtn() const { return m_cancelBtn; }
    tf::Scale9Sprite* getMask() const { return m_mask; }
    bool getIsWhiteBg() const { return m_isWhiteBg; }
    void setIsWhiteBg(bool white) { m_isWhiteBg = white; }

  protected:
    NinePNGBaseDialog();
    void installTouchBlocker();

    bool m_isWhiteBg = true;
    tf::Scale9Sprite* m_mask = nullptr;
    tf::Sprite* m_bg = nullptr;
    tf::Scale9Sprite* m_whiteBg = nullptr;
    MySprite* m_cancelBtn = nullptr;
    Callback m_dismissCallback;
    Callback m_confirmCallback;
    bool m_closed = false;
};
