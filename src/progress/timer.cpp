/*
 * Runs one endless coroutine that adds up frame times and acts when a new whole minute is reached.
 * Play time is held twice, in GameManager for the running game and in DBManager's data for the
 * file, so both copies are advanced together before saving.
 */
#include "progress/timer.h"

#include <nlohmann/json.hpp>

#include "combat/player.h"
#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/ui.h"
#include "progress/char_select_manager.h"
#include "progress/db_manager.h"
#include "run/game_manager.h"
#include "platform/singleton.h"

namespace zed {
namespace {

struct PlayTimeHero {
  int number;
  const char* suffix;
  int hours;
};

// The hours and suffixes must agree with the play-time entries of the roster in
// char_select_manager.cpp.
constexpr PlayTimeHero kPlayTimeHeroes[] = {{static_cast<int>(Characters::Archer), "/01:00", 1},
                                            {static_cast<int>(Characters::AxeHeroGirl), "/02:00", 2},
                                            {static_cast<int>(Characters::CuteCat), "/03:00", 3}};

// Rewrites the progress line of a play-time hero that is shown on the player.
void RefreshPlayTimeProgress() {
  GameManager* gm = GameManager::instance;
  CharSelectManager* roster = CharSelectManager::instance;
  if (!gm || !roster || !Player::instance || !roster->RequireInfoText) return;
  for (const PlayTimeHero& hero : kPlayTimeHeroes) {
    if (Player::instance->characterNo != hero.number) continue;
    roster->RequireInfoText->text = gm->GetTotalPlayTimeText() + hero.suffix;
    // This enables the button as soon as the hour is reached, without the hero being picked again.
    // It never disables it.
    if (gm->totalHour >= hero.hours) {
      roster->RequireInfoText->color = Color::Green();
      roster->SelectButtonEnableTrue();
    }
  }
}

}  // namespace

Timer::~Timer() {
  if (instance == this) instance = nullptr;
}

void Timer::Awake() { KeepSingleInstance(instance, this); }

void Timer::Start() { StartCoroutine(StopWatch()); }

Routine Timer::StopWatch() {
  for (;;) {
    time += Time::deltaTime();
    // The cast drops the fraction: 125 seconds give 2 minutes.
    float minutes = static_cast<float>(static_cast<long long>(time / 60));
    if (minutes > min) {
      min = minutes;
      GameManager* gm = GameManager::instance;
      DBManager* db = DBManager::instance;
      if (gm && db) {
        gm->totalMin += 1;
        db->data.totalPlayMin += 1;
        // GameManager's minutes decide the carry for both copies. At 59 the next minute makes 60,
        // which becomes one more hour and 0 minutes.
        if (gm->totalMin >= 60) {
          db->data.totalPlayHour += 1;
          db->data.totalPlayMin = 0;
          gm->totalHour += 1;
          gm->totalMin = 0;
          db->data.reviewChecked = false;
          gm->reviewChecked = false;
        }
        // Comes after the carry, so the label and the unlock test see the new hour.
        RefreshPlayTimeProgress();
        db->SaveCurrentData();
      }
    }
    co_await NextFrame();
  }
}

void Timer::Describe(nlohmann::json& dump) const { dump["timer"] = {{"time", time}, {"min", min}}; }

}  // namespace zed
