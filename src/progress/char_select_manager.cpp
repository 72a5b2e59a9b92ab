/*
 * Shows a hero and decides whether it can be chosen. CharacterInfo first swaps the model through
 * ChangeCharacter, then looks the hero up in a fixed table of requirements, compares the matching
 * GameManager total with the threshold, and sets the two labels and the select button from the
 * outcome. SelectCharacter is a separate step that stores the number through DBManager and does
 * not test the requirement itself. Hero numbers are positions in the Characters enumeration, and
 * the tables here depend on that order.
 */
#include "progress/char_select_manager.h"

#include <array>
#include <string>

#include "combat/player.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "progress/db_manager.h"
#include "run/game_manager.h"
#include "platform/singleton.h"

namespace zed {
namespace {

// Indexed by Characters value, so the order must match the enumeration. Raising kCharacterCount
// without adding a name would leave a null pointer at the end.
constexpr std::array<const char*, kCharacterCount> kNames = {
    "Fire",      "DoubleBarrel", "PunchGirl",     "ThunderMage",   "FireFighter",        "Archer",
    "Healer",    "Ice",          "Ninja",         "KnifeGirl",     "CatPunchGirl",       "SwordHero",
    "PinkPunchGirl", "AxeHeroGirl", "Viking",     "Cowboy",        "LightningSwordGirl", "Samurai",
    "SpeedSwordMan", "Lancer",   "Vampire",       "CuteCat",       "Santa"};

enum class Requirement { None, TotalScore, BestScore, GameOvers, PlayTime };

// A requirement is met once the matching total reaches the threshold; equality is enough.
struct Unlock {
  Requirement kind;
  int threshold;  // hours for play time
};

// What each hero needs, in roster order.
constexpr std::array<Unlock, kCharacterCount> kRoster = {{
    {Requirement::None, 0},          {Requirement::TotalScore, 150},   {Requirement::TotalScore, 500},
    {Requirement::BestScore, 50},    {Requirement::GameOvers, 300},    {Requirement::PlayTime, 1},
    {Requirement::BestScore, 100},   {Requirement::TotalScore, 5000},  {Requirement::TotalScore, 10000},
    {Requirement::GameOvers, 500},   {Requirement::BestScore, 150},    {Requirement::GameOvers, 1000},
    {Requirement::BestScore, 300},   {Requirement::PlayTime, 2},       {Requirement::BestScore, 200},
    {Requirement::TotalScore, 15000}, {Requirement::TotalScore, 20000}, {Requirement::BestScore, 400},
    {Requirement::TotalScore, 25000}, {Requirement::TotalScore, 30000}, {Requirement::GameOvers, 2000},
    {Requirement::PlayTime, 3},      {Requirement::None, 0},
}};

// The fixed texts a met play-time requirement shows (the one-hour text has no leading zero).
const char* MetPlayTimeText(int hours) {
  switch (hours) {
    case 1: return "1:00/1:00";
    case 2: return "02:00/02:00";
    default: return "03:00/03:00";
  }
}

// The part after the played time while the requirement is unmet. It brings its own slash, and
// hours other than 1 and 2 get the three-hour text.
const char* PlayTimeSuffix(int hours) {
  switch (hours) {
    case 1: return "/01:00";
    case 2: return "/02:00";
    default: return "/03:00";
  }
}

// The colour is replaced whole, alpha included. A label the scene does not provide is skipped.
void SetLabel(Text* label, const std::string& text, Color color) {
  if (!label) return;
  label->text = text;
  label->color = color;
}

}  // namespace

// An unknown number gives an empty string rather than null, so callers can read the result as a C
// string without a check.
const char* CharacterName(int number) {
  return number >= 0 && number < kCharacterCount ? kNames[static_cast<std::size_t>(number)] : "";
}

CharSelectManager::~CharSelectManager() {
  // A second manager being destroyed must not clear the pointer to the one in use.
  if (instance == this) instance = nullptr;
}

void CharSelectManager::Awake() { KeepSingleInstance(instance, this); }

void CharSelectManager::ChangeCharacter(int number) {
  Player* p = Player::instance;
  if (!p) return;
  if (number < 0 || number >= CharTemplateCount()) {
    // A save file from elsewhere may hold any number; show the first hero rather than index past the roster.
    Log::Error("no character number " + std::to_string(number) + "; showing character 0");
    number = 0;
    // With no templates every number fails the range test, and even 0 cannot be indexed. Returning
    // here leaves the current model in place.
    if (charTemplates.empty()) return;
  }
  Engine& e = Engine::Get();
  if (GameObject* old = p->gameObject()->FindChild("Character")) e.Destroy(old);
  player = e.Instantiate(charTemplates[static_cast<std::size_t>(number)], {0, 0, 0});
  // The next change finds the model to remove by this name; without it old models would pile up on
  // the player.
  player->name = "Character";
  Player* first = e.FindObjectOfType<Player>();
  player->SetParent(first ? first->gameObject() : p->gameObject(), true);
  // Positioned after it has its parent, so the model ends at the player's position wherever it was
  // created.
  player->SetPosition(p->gameObject()->position());
}

void CharSelectManager::CharacterInfo(int number) {
  ChangeCharacter(number);
  // These two are the roster entries without a requirement, so they are settled before the table
  // is read.
  if (number == static_cast<int>(Characters::Fire) || number == static_cast<int>(Characters::Santa)) {
    SelectButtonEnableTrue();
    SetLabel(RequireText, "Default", Color::Green());
    if (RequireInfoText) RequireInfoText->text = "";
    return;
  }
  // ChangeCharacter has already fallen back to the first hero for such a number; the labels and
  // the button stay as they were.
  if (number < 0 || number >= kCharacterCount) return;
  GameManager* gm = GameManager::instance;
  const Unlock u = kRoster[static_cast<std::size_t>(number)];
  std::string requirement;
  bool met = false;
  int current = 0;
  // Each case picks the label, the test and the current value from the same total. PunchGirl needs
  // a total score of 500: at 320 the labels read "Total 500" and a red "320/500", and the button
  // is off.
  switch (u.kind) {
    case Requirement::TotalScore:
      requirement = GetTotalRequirementString(u.threshold);
      met = IsTotalScoreSatisfied(u.threshold);
      current = gm->totalScore;
      break;
    case Requirement::BestScore:
      requirement = GetBestRequirementString(u.threshold);
      met = IsBestScoreSatisfied(u.threshold);
      current = gm->bestScore;
      break;
    case Requirement::GameOvers:
      requirement = GetGameOverRequirementString(u.threshold);
      met = IsGameOverSatisfied(u.threshold);
      current = gm->totalGameOverCount;
      break;
    case Requirement::PlayTime:
      requirement = GetPlayTimeRequirementString(u.threshold);
      met = IsPlayTimeSatisfied(u.threshold);
      // The current value stays 0 here because the unmet text for play time comes from
      // GetTotalPlayTimeText instead.
      break;
    case Requirement::None:
      return;
  }
  SetLabel(RequireText, requirement, Color::White());
  if (met) {
    if (number == static_cast<int>(Characters::Archer)) Log::Debug("Total Hour" + std::to_string(gm->totalHour));
    SelectButtonEnableTrue();
    // A met requirement shows the threshold on both sides, so a total score of 740 against 500
    // reads "500/500".
    SetLabel(RequireInfoText,
             u.kind == Requirement::PlayTime ? MetPlayTimeText(u.threshold) : GetValueSlashValueString(u.threshold, u.threshold),
             Color::Green());
  } else {
    SelectButtonEnableFalse();
    SetLabel(RequireInfoText,
             u.kind == Requirement::PlayTime ? gm->GetTotalPlayTimeText() + PlayTimeSuffix(u.threshold)
                                             : GetValueSlashValueString(current, u.threshold),
             Color::Red());
  }
}

void CharSelectManager::SelectCharacter(int number) {
  // Changes the record alone; the player's own characterNo is not touched here. The save below
  // writes the whole record, so it must come after this assignment. Without a DBManager the choice
  // is just logged.
  if (DBManager* db = DBManager::instance) db->data.selectedCharacterNumber = number;
  Log::Debug("Save Selected Character Number : " + std::to_string(number));
  if (DBManager* db = DBManager::instance) db->SaveCurrentData();
}

void CharSelectManager::SelectButtonEnableTrue() { SetSelectable(true); }

void CharSelectManager::SelectButtonEnableFalse() { SetSelectable(false); }

// The button and its "SelectNo" mark are switched together, in opposite directions. Without a
// GameManager or a select button nothing happens.
void CharSelectManager::SetSelectable(bool selectable) {
  Button* b = GameManager::instance ? GameManager::instance->shopSelectButton : nullptr;
  if (!b) return;
  b->SetEnabled(selectable);
  if (GameObject* lock = b->gameObject()->FindChild("SelectNo")) lock->SetActive(!selectable);
}

std::string CharSelectManager::GetTotalRequirementString(int value) const { return "Total " + std::to_string(value); }
std::string CharSelectManager::GetBestRequirementString(int value) const { return "Best " + std::to_string(value); }
std::string CharSelectManager::GetGameOverRequirementString(int value) const {
  return "Game Over " + std::to_string(value);
}
std::string CharSelectManager::GetPlayTimeRequirementString(int value) const {
  return "Game Play " + std::to_string(value) + " Hour";
}
std::string CharSelectManager::GetValueSlashValueString(int value1, int value2) const {
  return std::to_string(value1) + "/" + std::to_string(value2);
}
// These four tests read GameManager directly, so one must exist before they are called.
bool CharSelectManager::IsTotalScoreSatisfied(int value) const { return GameManager::instance->totalScore >= value; }
bool CharSelectManager::IsBestScoreSatisfied(int value) const { return GameManager::instance->bestScore >= value; }
bool CharSelectManager::IsGameOverSatisfied(int value) const {
  return GameManager::instance->totalGameOverCount >= value;
}
// Whole hours count: 1 hour 59 minutes still fails a threshold of 2.
bool CharSelectManager::IsPlayTimeSatisfied(int value) const { return GameManager::instance->totalHour >= value; }

}  // namespace zed
