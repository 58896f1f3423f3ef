#pragma once
// The ten moments at which the game offers an interstitial.
namespace Vendrel {

class AdsPlacement {
public:
    virtual ~AdsPlacement() = default;
    virtual void OnLoading() = 0;         // the gameplay load passes 50 %
    virtual void OnHomeButton() = 0;      // home on the pause and result screens
    virtual void OnNextButton() = 0;      // next on the mission-completed screen
    virtual void OnReplayButton() = 0;    // replay or restart on the pause and result screens
    virtual void OnGamePause() = 0;       // the HUD's pause button
    virtual void OnGameFail() = 0;        // a run lost
    virtual void OnGameComplete() = 0;    // a run won
    virtual void OnMoreGames() = 0;       // the menu's more-games button
    virtual void OnExitScreen() = 0;      // the menu's exit screen
    virtual void OnSettingsScreen() = 0;  // the menu's settings screen
};

}  // namespace Vendrel
