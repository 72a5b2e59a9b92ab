#include <string>

#include "platform/application.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "run/game_quit_manager.h"
#include "run/pause_btn.h"
#include "scenes/game_scene.h"
#include "scenes/ui_builder.h"

namespace zed {
namespace {

constexpr int kMenuSortOrder = 20;
constexpr Color kDim{0, 0, 0, 0.55f};

// The two sound switches with their four pictures, shared by the pause and settings screens.
PauseBtn* MakeSwitches(GameObject* panel, const std::string& sfxName, const std::string& bgmName, float y) {
  auto* pause = panel->root()->AddComponent<PauseBtn>();
  pause->sfxBtnSprite = Resources::LoadSprite("Sprite/UI/sfx_on.png");
  pause->sfxBtnNoSprite = Resources::LoadSprite("Sprite/UI/sfx_off.png");
  pause->bgmBtnSprite = Resources::LoadSprite("Sprite/UI/bgm_on.png");
  pause->bgmBtnNoSprite = Resources::LoadSprite("Sprite/UI/bgm_off.png");
  pause->sfxBtn = MakeButton(panel, sfxName, {150, y, 128, 128}, "Sprite/UI/sfx_on.png", [pause] { pause->ClickSfx(); });
  pause->bgmBtn = MakeButton(panel, bgmName, {362, y, 128, 128}, "Sprite/UI/bgm_on.png", [pause] { pause->ClickBgm(); });
  MakeText(panel, sfxName + " Label", {110, y + 132, 208, 40}, "Effects", 26);
  MakeText(panel, bgmName + " Label", {322, y + 132, 208, 40}, "Music", 26);
  return pause;
}

GameObject* MakeMenuScreen(const std::string& name, const std::string& title) {
  GameObject* canvas = MakeCanvas(name, kMenuSortOrder, false);
  MakeRect(canvas, "Dim", {0, 0, kCanvasWidth, kCanvasHeight}, kDim);
  GameObject* panel = MakeImage(canvas, "Panel", {320, 100, 640, 520}, "Sprite/UI/panel.png")->gameObject();
  MakeText(panel, "Title", {0, 24, 640, 70}, title, 52, kCaptionColor, TextAlign::Center, true);
  return panel;
}

}  // namespace

void BuildPauseAndSettings(GameSceneContext& ctx) {
  // Pause: resume and home, with the two switches.
  GameObject* pausePanel = MakeMenuScreen("pauseCanvas", "PAUSED");
  ctx.pauseCanvas = pausePanel->root();
  // Two rows of round buttons with their labels, spaced evenly between the title and the panel's frame.
  PauseBtn* pause = MakeSwitches(pausePanel, "PauseSfx", "PauseBgm", 116);
  pause->rePlayBtn = MakeButton(pausePanel, "Resume", {150, 306, 128, 128}, "Sprite/UI/btn_resume.png", [pause] { pause->ClickReplay(); });
  pause->homeBtn = MakeButton(pausePanel, "Home", {362, 306, 128, 128}, "Sprite/UI/btn_home.png", [pause] { pause->ClickHome(); });
  MakeText(pausePanel, "Resume Label", {110, 438, 208, 40}, "Resume", 26);
  MakeText(pausePanel, "Home Label", {322, 438, 208, 40}, "Home", 26);
  if (ctx.pauseButton) ctx.pauseButton->onClick = [pause] { pause->ClickPauseBtn(); };

  // Settings: the two switches and back.
  GameObject* settingsPanel = MakeMenuScreen("settingCanvas", "SETTINGS");
  ctx.settingCanvas = settingsPanel->root();
  PauseBtn* settings = MakeSwitches(settingsPanel, "SettingSfx", "SettingBgm", 120);
  MakeMenuButton(settingsPanel, "SettingBack", {140, 380, 360, 100}, [settings] { settings->ClickBack(); },
             "BACK", 38);

  // The back key quits on Android (and nowhere else).
  Engine::Get().CreateObject("GameQuitManager")->AddComponent<GameQuitManager>();

  // On the desktop, losing the window's focus during a run pauses it, as the pause button would (the button is
  // shown only during a run). This is the scene's only focus action; building the scene again replaces it
  // rather than adding a second one.
  if (Input* input = Input::Get()) {
    input->onFocusLost.clear();
    if (Application::platform() == RuntimePlatform::Desktop)
      input->onFocusLost.push_back([] {
        if (Input* in = Input::Get()) in->PressButtonNamed("Pause");
      });
  }
}

}  // namespace zed
