// The first scene the application runs: a full-screen picture, a progress bar and the localised
// "loading" caption. It loads the languages, then preloads one thing per 0.032 s tick (atlases, effect
// sounds, the note samples, the managers, the particle set-ups) while the bar gains 1 % a tick, and
// after the 100th tick replaces itself with the home scene, or the first-song scene on the very first run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "frame/CSceneEx.h"

class qorUIProgressBar;

class SplashScene : public CSceneEx {
  public:
    static constexpr float kTickSeconds = 0.032f;

    TF_CREATE_FUNC(SplashScene)
    // Stops its timers and clears the ads bridge's app-open callbacks.
    ~SplashScene() override;

    // The base scene's enter, then the view.
    void onEnter() override;
    void onExit() override;
    // No key, the back key included, does anything while loading.
    void onKeyReleased(tf::KeyCode key, tf::Event* event) override;
    void onkeyBack() override {}
    // The loading scene's own back-key operation, beside the base scene's onkeyBack: does nothing.
    virtual void onKeyBack() {}

    // Builds the screen, loads the languages, fills the steps and starts the ticks.
    void initView();
    // Appends the loading steps in their order.
    void initStepsFunc();
    // One tick: runs the next step, then moves the bar on by 1 %, or, once the bar is full and the first
    // and last steps have run, stops ticking and starts the game.
    void updateProgress(float dt);
    // Signs today in as an active day and replaces the scene with the home scene, or the first-song
    // scene while the first song has not been guided (or the launch song, see setLaunchSong).
    void startGame(float dt);
    // Marks video ads as started; nothing calls it (step 21 does the same).
    void startLoadAds();

    // A song to start instead of the next scene once loading is done (the desktop's --play); 0 for none.
    static void setLaunchSong(int songId);
    // A screen (see NamedScreens) to open instead of the next scene once loading is done (the desktop's
    // --screen); "" for none. A launch song goes first.
    static void setLaunchScreen(const std::string& name);

    int getStepIndex() const { return m_stepIndex; }
    int getStepCount() const { return static_cast<int>(m_steps.size()); }
    float getProgress() const { return m_progress; }
    bool getReadyA() const { return m_readyA; }
    bool getReadyB() const { return m_readyB; }
    qorUIProgressBar* getProgressBar() const { return m_progressBar; }

  protected:
    SplashScene() = default;

    int m_stepIndex = 0;
    float m_progress = 0.0f;
    bool m_readyA = false;
    qorUIProgressBar* m_progressBar = nullptr;
    std::vector<std::function<void()>> m_steps;
    bool m_readyB = false;
    bool m_viewBuilt = false;
};
