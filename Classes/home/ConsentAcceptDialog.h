// The privacy-terms consent: a picture panel with a title, a description, an accept button and a button that
// opens the privacy-policy page. Accepting stores the consent ("consent_dialog"), runs the confirm callback
// with the dialog and closes it. No screen of the game opens it; an opener uses openOn, which asks nothing
// once consent is recorded. A dialog open while consent is already recorded still closes on accept (it
// never keeps the player waiting), without storing anything again.
#pragma once

#include "frame/BaseDialog.h"

// What the accept button does.
enum class ConsentAcceptStep {
    STORE_AND_CLOSE,  // store the consent, run the confirm callback, close
    CLOSE,            // consent was recorded already: run the confirm callback, close
    NOTHING,          // the dialog has closed already
};
ConsentAcceptStep consentAcceptStep(bool alreadyAccepted, bool closed);

class ConsentAcceptDialog : public NinePNGBaseDialog {
  public:
    ConsentAcceptDialog() = default;

    // A new consent dialog added to parent at zOrder, or null (nothing added) when consent is already
    // recorded or parent is null.
    static ConsentAcceptDialog* openOn(tf::Node* parent, int zOrder);

    // Panel, title, description, accept and privacy buttons.
    void initView() override;
    void setOnConfirmCallback(const Callback& callback) { m_onConfirm = callback; }
    // The accept button (see ConsentAcceptStep).
    void onAcceptClicked(tf::Ref* sender);
    // The privacy button: opens the privacy-policy page, every time it is pressed.
    void openPrivacyUrl(tf::Ref* sender);

    tf::Sprite* getPanel() const { return m_panel; }
    MySprite* getAcceptButton() const { return m_accept; }
    MySprite* getPrivacyButton() const { return m_privacy; }

  protected:
    Callback m_onConfirm;
    tf::Sprite* m_panel = nullptr;
    MySprite* m_accept = nullptr;
    MySprite* m_privacy = nullptr;
};
