// The input system: pointer presses through the UI hit test, the script driver's presses, key bindings, key
// state over frames, and the translation of SDL's events.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/sdl_input_source.h"
#include "platform/ui.h"

namespace zed {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Builds small UI trees and feeds them input. Injected events take effect in the next RunFrame, so
// a test injects, runs a frame and then looks at clicks or at the key state.
class InputTest : public ::testing::Test {
 protected:
  // Makes a canvas object that fills the whole UI area. Between canvases the sort order decides
  // which is on top; within one, the object made later covers the earlier one.
  GameObject* MakeCanvas(const std::string& name, int sortOrder) {
    GameObject* o = engine.CreateObject(name);
    o->AddComponent<RectTransform>(UiRect{0, 0, kCanvasWidth, kCanvasHeight});
    o->AddComponent<Canvas>()->sortOrder = sortOrder;
    return o;
  }
  // The image is left with its default settings, and with those it catches presses, so a plain
  // image can serve as a cover.
  Image* MakeImage(GameObject* parent, const std::string& name, UiRect rect) {
    GameObject* o = engine.CreateObject(name, parent);
    o->AddComponent<RectTransform>(rect);
    return o->AddComponent<Image>();
  }
  // A button with a label child, as the scenes make them; it counts its clicks by name.
  Button* MakeButton(GameObject* parent, const std::string& name, UiRect rect) {
    Image* image = MakeImage(parent, name, rect);
    auto* button = image->gameObject()->AddComponent<Button>();
    button->targetImage = image;
    // The name is captured by value because the callback outlives this call.
    button->onClick = [this, name] { ++clicks[name]; };
    GameObject* label = engine.CreateObject("Text", image->gameObject());
    // The label fills the whole button. That does not block the button, because text catches no
    // presses.
    label->AddComponent<RectTransform>(UiRect{0, 0, rect.width, rect.height});
    label->AddComponent<Text>()->text = name;
    return button;
  }
  // Injects down and up before running a single frame, so the whole click is handled within that
  // frame.
  void Tap(float x, float y) {
    input->InjectPointer(x, y, true);
    input->InjectPointer(x, y, false);
    engine.RunFrame(kDt);
  }

  Engine engine;
  // The engine takes ownership of the Input and hands back a plain pointer. Members are
  // initialised in the order of declaration, so engine has to stay above this line.
  Input* input = engine.AddSystem(std::make_unique<Input>());
  // Clicks per button name. Reading with clicks[name] inserts a zero entry, so tests that check
  // for an empty map must not index it first.
  std::map<std::string, int> clicks;
};

TEST_F(InputTest, APressReachesOnlyTheTopmostOfOverlappingButtons) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  MakeButton(canvas, "Under", {100, 100, 200, 100});
  MakeButton(canvas, "Over", {150, 120, 200, 100});  // drawn later, so on top where they overlap

  // Under covers x 100 to 300 and y 100 to 200, Over covers x 150 to 350 and y 120 to 220. The
  // point (200, 150) lies in both, (110, 110) in Under alone.
  Tap(200, 150);  // inside both
  // Comparing the whole map also shows that Under received nothing, not just that Over was
  // clicked.
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"Over", 1}}));
  Tap(110, 110);  // only Under
  EXPECT_EQ(clicks["Under"], 1);

  // Under can still be tapped at its free left edge, but its centre, (200, 150), lies beneath
  // Over, and the press by name is refused with the name of the covering object.
  EXPECT_EQ(input->PressButtonNamed("Under").reason, "button Under is covered by Over");
  EXPECT_TRUE(input->PressButtonNamed("Over").ok);
  // An ok result means that the press was accepted; the click itself is counted in the following
  // frame.
  engine.RunFrame(kDt);
  EXPECT_EQ(clicks["Over"], 2);
}

TEST_F(InputTest, DisabledAndHiddenButtonsIgnorePressesAndADisabledOneStillCovers) {
  struct Case {
    const char* label;
    bool hide;
    const char* reason;
    int underClicks;  // a disabled button stays visible and keeps catching; a hidden one lets presses through
  };
  // Disabling switches off the Button component alone, so its image goes on catching the press and
  // Below gets nothing. Hiding switches off the whole object, image included, and the press falls
  // through to Below.
  for (const Case& c : {Case{"disabled", false, "button Top is disabled", 0}, Case{"hidden", true, "button Top is hidden", 1}}) {
    clicks.clear();
    GameObject* canvas = MakeCanvas("Canvas", 0);
    MakeButton(canvas, "Below", {0, 0, 400, 400});
    Button* top = MakeButton(canvas, "Top", {100, 100, 100, 100});
    if (c.hide) {
      top->gameObject()->SetActive(false);
    } else {
      top->SetEnabled(false);
    }
    // The point lies inside both Top, which spans 100 to 200 each way, and Below.
    Tap(150, 150);
    EXPECT_EQ(clicks["Top"], 0) << c.label;
    EXPECT_EQ(clicks["Below"], c.underClicks) << c.label;
    EXPECT_FALSE(top->pressed) << c.label;
    PressResult r = input->PressButtonNamed("Top");
    EXPECT_FALSE(r.ok) << c.label;
    EXPECT_EQ(r.reason, c.reason);
    // The next case builds objects with the same names, so the old ones have to be gone before a
    // lookup by name.
    engine.Destroy(canvas);
    engine.RunFrame(kDt);
  }
  // Both canvases are destroyed by now. A name without a button is reported differently from one
  // whose button is hidden.
  EXPECT_EQ(input->PressButtonNamed("Nothing").reason, "no button named Nothing");
}

TEST_F(InputTest, WhatCoversAButtonDependsOnCanvasOrderAndWhatCatchesPresses) {
  struct Case {
    const char* label;
    int blockerSortOrder;
    bool raycastTarget;
    bool asText;
    bool covered;
  };
  for (const Case& c : {Case{"image on a higher canvas", 5, true, false, true},
                        Case{"image on a lower canvas", -5, true, false, false},
                        Case{"image that catches nothing", 5, false, false, false},
                        Case{"text", 5, true, true, false}}) {
    clicks.clear();
    // The covering canvas comes first in the hierarchy, so only its sort order can put it on top.
    GameObject* overlay = MakeCanvas("Overlay", c.blockerSortOrder);
    GameObject* blocker = engine.CreateObject("Blocker", overlay);
    blocker->AddComponent<RectTransform>(UiRect{0, 0, kCanvasWidth, kCanvasHeight});
    if (c.asText) {
      blocker->AddComponent<Text>()->text = "Loading";
    } else {
      // An image with raycastTarget off is still drawn above the button, but does not count as
      // covering it.
      blocker->AddComponent<Image>()->raycastTarget = c.raycastTarget;
    }
    GameObject* screen = MakeCanvas("Screen", 0);
    MakeButton(screen, "Start", {540, 300, 200, 120});

    PressResult r = input->PressButtonNamed("Start");
    EXPECT_EQ(r.ok, !c.covered) << c.label;
    EXPECT_EQ(r.reason, c.covered ? "button Start is covered by Blocker" : "") << c.label;
    engine.RunFrame(kDt);
    Tap(600, 350);
    // An uncovered button is clicked twice, once by name and once by the tap at (600, 350), which
    // is inside its rectangle. For a covered button both ways fail, so the script's press and the
    // finger follow the same rule.
    EXPECT_EQ(clicks["Start"], c.covered ? 0 : 2) << c.label;
    engine.Destroy(overlay);
    engine.Destroy(screen);
    engine.RunFrame(kDt);
  }
}

TEST_F(InputTest, AClickNeedsDownAndUpOnTheSameButton) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  Button* a = MakeButton(canvas, "A", {0, 0, 100, 100});
  Button* b = MakeButton(canvas, "B", {200, 0, 100, 100});

  input->InjectPointer(50, 50, true);
  engine.RunFrame(kDt);
  EXPECT_TRUE(a->pressed);
  // The finger lifts at x = 250, inside B. The press belongs to A, so A is released without a
  // click and B, which saw no down, is not clicked either.
  input->InjectPointer(250, 50, false);
  engine.RunFrame(kDt);
  EXPECT_FALSE(a->pressed);
  EXPECT_FALSE(b->pressed);
  EXPECT_TRUE(clicks.empty());

  // Down off every button, up on one: nothing either.
  input->InjectPointer(500, 500, true);
  input->InjectPointer(250, 50, false);
  engine.RunFrame(kDt);
  EXPECT_TRUE(clicks.empty());

  // A press whose button is disabled before the finger lifts is cancelled.
  input->InjectPointer(50, 50, true);
  engine.RunFrame(kDt);
  // A is enabled when the finger goes down and disabled while it is held. The up lands on the same
  // button, yet no click may follow, and the pressed state must not stay stuck.
  a->SetEnabled(false);
  input->InjectPointer(50, 50, false);
  engine.RunFrame(kDt);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(a->pressed);
}

TEST_F(InputTest, ADownAndUpInOnePhaseClicksOnceInThatFrame) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  Button* a = MakeButton(canvas, "A", {0, 0, 100, 100});
  uint64_t clickedFrame = 0;
  // Replaces the counting callback with one that also notes the frame in which the click ran.
  a->onClick = [&] {
    ++clicks["A"];
    clickedFrame = Time::frameCount();
  };
  Tap(50, 50);
  EXPECT_EQ(clicks["A"], 1);
  // RunFrame leaves the counter at the frame it has just run, so equality shows that the click was
  // neither made while injecting nor put off to a later frame.
  EXPECT_EQ(clickedFrame, Time::frameCount());
  engine.RunFrame(kDt);
  EXPECT_EQ(clicks["A"], 1);
}

TEST_F(InputTest, AKeyBindingPressesItsTargetOnlyWhenAFingerCould) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  Button* turn = MakeButton(canvas, "Turn", {0, 500, 200, 200});
  Button* attack = MakeButton(canvas, "Attack", {1080, 500, 200, 200});
  bool facingRight = true;
  // The binding holds a function instead of a button, so one key can press different buttons as
  // the state changes. Left and A share it.
  auto leftTarget = [&]() { return facingRight ? turn : attack; };
  for (const char* key : {"Left", "A"}) ASSERT_TRUE(input->BindKey(key, leftTarget));
  input->BindKey("Space", [] { return static_cast<Button*>(nullptr); });

  auto holdForOneFrame = [&](const char* key) {
    input->InjectKey(key, true);
    engine.RunFrame(kDt);
    // The release is injected after the frame and is therefore taken in by the next RunFrame,
    // ahead of the next key press. That makes repeated calls with the same key count as new
    // presses.
    input->InjectKey(key, false);
  };
  holdForOneFrame("Left");
  holdForOneFrame("A");
  EXPECT_EQ(clicks, (std::map<std::string, int>{{"Turn", 2}}));

  facingRight = false;  // resolved when the key goes down
  holdForOneFrame("Left");
  EXPECT_EQ(clicks["Attack"], 1);

  // From here four presses must fail for one reason at a time: button disabled, button covered,
  // canvas inactive, no target. Each obstacle is lifted before the next is set up.
  attack->SetEnabled(false);
  holdForOneFrame("Left");
  attack->SetEnabled(true);
  // The cover spans x 1000 to 1280 and y 400 to 720, which takes in the whole of Attack.
  Image* cover = MakeImage(canvas, "Cover", {1000, 400, 280, 320});
  holdForOneFrame("Left");
  cover->gameObject()->SetActive(false);
  canvas->SetActive(false);
  holdForOneFrame("Left");
  holdForOneFrame("Space");  // no target: nothing happens
  EXPECT_EQ(clicks["Attack"], 1);

  // With the canvas back on, Attack works again. Cover was switched off itself, so reactivating
  // its parent does not bring it back.
  canvas->SetActive(true);
  holdForOneFrame("Left");
  EXPECT_EQ(clicks["Attack"], 2);

  input->ClearBindings();
  holdForOneFrame("Left");
  EXPECT_EQ(clicks["Attack"], 2);
}

TEST_F(InputTest, KeyStateFollowsTheFrames) {
  input->InjectKey("left", true);  // names are case-insensitive
  engine.RunFrame(kDt);
  EXPECT_TRUE(input->GetKeyDown("Left"));
  EXPECT_TRUE(input->GetKey("Left"));
  EXPECT_FALSE(input->GetKey("Right"));
  // GetKeyDown and GetKeyUp report a change and hold for one frame; GetKey reports the state and
  // stays true while the key is held.
  engine.RunFrame(kDt);
  EXPECT_FALSE(input->GetKeyDown("Left"));
  EXPECT_TRUE(input->GetKey("Left"));
  input->InjectKey("Left", false);
  engine.RunFrame(kDt);
  EXPECT_TRUE(input->GetKeyUp("Left"));
  EXPECT_FALSE(input->GetKey("Left"));
  engine.RunFrame(kDt);
  EXPECT_FALSE(input->GetKeyUp("Left"));

  // A tap inside one phase: down and up both seen in that frame.
  input->InjectKey("Space", true);
  input->InjectKey("Space", false);
  engine.RunFrame(kDt);
  EXPECT_TRUE(input->GetKeyDown("Space"));
  EXPECT_TRUE(input->GetKeyUp("Space"));
  // Both changes are reported for the frame, but the state at its end is up. Code that polls
  // GetKey alone would miss so short a tap.
  EXPECT_FALSE(input->GetKey("Space"));
}

TEST_F(InputTest, UnknownKeyNamesAreRefusedWithAnError) {
  for (const char* name : {"Left", "Right", "Space", "Escape", "Return", "P", "A", "D", "Down"})
    EXPECT_TRUE(Input::IsKnownKeyName(name)) << name;
  std::vector<std::string> errors;
  ScopedLogSink sink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  // The last name has a trailing space, which is not trimmed, so it is not the known name Space.
  for (const char* name : {"Lefty", "", "Space "}) {
    EXPECT_FALSE(Input::IsKnownKeyName(name)) << name;
    EXPECT_FALSE(input->InjectKey(name, true)) << name;
    EXPECT_FALSE(input->BindKey(name, [] { return static_cast<Button*>(nullptr); })) << name;
  }
  // Three bad names with one InjectKey and one BindKey each make six errors. IsKnownKeyName logs
  // nothing, so it can be used to ask first.
  EXPECT_EQ(errors.size(), 6u);
  EXPECT_NE(errors[0].find("Lefty"), std::string::npos);
}

// ---- SDL's events ----

class SdlEventTest : public InputTest {
 protected:
  void Feed(const SDL_Event& e) { source.HandleEvent(e); }
  void FeedMouse(Uint32 which, int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      // SDL_Event is a union, so it is zeroed as a whole before the fields that belong to this
      // event type are set.
      SDL_Event e{};
      e.type = type;
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
      Feed(e);
    }
  }
  void FeedFinger(float x, float y) {
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
      SDL_Event e{};
      e.type = type;
      // Down and up carry the same finger id, so they belong to one touch.
      e.tfinger.fingerId = 3;
      e.tfinger.x = x;
      e.tfinger.y = y;
      Feed(e);
    }
  }
  void FeedKey(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    Feed(e);
  }
  // Declared in the derived fixture, so the base members are already built and input points to a
  // live object when the source takes its reference.
  SdlInputSource source{*input};
};

TEST_F(SdlEventTest, TouchPressesOnceAndTheMouseEventsItGeneratesAreIgnored) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  MakeButton(canvas, "Pause", {1180, 0, 100, 100});
  // Finger coordinates run from 0 to 1 over the window. These map to (1230, 50), the middle of the
  // Pause button.
  FeedFinger(1230.0f / 1280, 50.0f / 720);  // normalised coordinates
  // SDL can generate mouse events from a touch and marks them with this id. Counting them too
  // would give two clicks for one touch.
  FeedMouse(SDL_TOUCH_MOUSEID, 1230, 50);
  engine.RunFrame(kDt);
  EXPECT_EQ(clicks["Pause"], 1);
  FeedMouse(0, 1230, 50);  // a real mouse
  engine.RunFrame(kDt);
  EXPECT_EQ(clicks["Pause"], 2);
}

TEST_F(SdlEventTest, KeysAndGamepadButtonsBecomeTheGamesKeys) {
  struct Case {
    Uint8 button;
    const char* key;
  };
  // Several buttons map to the same key: two to Space and three to Escape.
  for (const Case& c : {Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"}, Case{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "Right"},
                        Case{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Space"}, Case{SDL_CONTROLLER_BUTTON_A, "Space"},
                        Case{SDL_CONTROLLER_BUTTON_START, "Escape"}, Case{SDL_CONTROLLER_BUTTON_B, "Escape"},
                        Case{SDL_CONTROLLER_BUTTON_BACK, "Escape"}}) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = c.button;
    Feed(e);
    engine.RunFrame(kDt);
    EXPECT_TRUE(input->GetKeyDown(c.key)) << c.key << " from gamepad button " << int(c.button);
    e.type = SDL_CONTROLLERBUTTONUP;
    Feed(e);
    // The release gets a frame of its own, so the next case, often on the same key, starts with
    // the key up and sees a new press.
    engine.RunFrame(kDt);
    EXPECT_FALSE(input->GetKey(c.key)) << c.key;
  }

  FeedKey(SDL_KEYDOWN, SDLK_AC_BACK);  // the phone's back key
  engine.RunFrame(kDt);
  EXPECT_TRUE(input->GetKeyDown("Escape"));
  FeedKey(SDL_KEYDOWN, SDLK_AC_BACK, 1);  // auto-repeat is not a new press
  // The key is still held from the event above. The repeated event must not raise GetKeyDown a
  // second time, while GetKey stays true.
  engine.RunFrame(kDt);
  EXPECT_FALSE(input->GetKeyDown("Escape"));
  EXPECT_TRUE(input->GetKey("Escape"));
}

TEST_F(SdlEventTest, WindowEventsRunTheirCallbacksAndLosingFocusReleasesEverything) {
  std::vector<std::string> calls;
  input->onQuit.push_back([&] { calls.push_back("quit"); });
  input->onResized.push_back([&] { calls.push_back("resized"); });
  input->onFocusLost.push_back([&] { calls.push_back("focus lost"); });
  GameObject* canvas = MakeCanvas("Canvas", 0);
  Button* b = MakeButton(canvas, "B", {0, 0, 100, 100});

  // A key and a pointer press are both left held, so there is something to release when the focus
  // goes.
  FeedKey(SDL_KEYDOWN, SDLK_p);
  input->InjectPointer(50, 50, true);
  engine.RunFrame(kDt);
  ASSERT_TRUE(input->GetKey("P"));
  ASSERT_TRUE(b->pressed);

  for (Uint8 event : {SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_FOCUS_LOST}) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    Feed(e);
  }
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Feed(quit);
  engine.RunFrame(kDt);
  // The callbacks run in the order in which the events were fed.
  EXPECT_EQ(calls, (std::vector<std::string>{"resized", "focus lost", "quit"}));
  EXPECT_FALSE(input->GetKey("P"));
  // Losing the focus goes through the normal release: the frame reports the key as going up
  // instead of silently forgetting it.
  EXPECT_TRUE(input->GetKeyUp("P"));
  EXPECT_FALSE(b->pressed);
  input->InjectPointer(50, 50, false);  // the finger lifts after the focus came back: no click
  engine.RunFrame(kDt);
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace zed
