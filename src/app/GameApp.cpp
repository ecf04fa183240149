/*
 * Sets up one run, plays it and tears it down. The exit code is 0 on success, 1 when the game
 * cannot start or something it was asked for fails, and 2 when a script or save transfer is
 * refused. A save transfer returns before a scene exists. Otherwise the script plays first, then
 * the automatic player, the window loop or a fixed count of headless frames takes over. They share
 * one step function, so backups, input clearing and frame statistics work alike in all of them.
 */
#include "app/GameApp.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/AutoPlayer.h"
#include "app/RunStats.h"
#include "app/SceneDump.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "core/CsvTable.h"
#include "core/SaveExport.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/FrameLoop.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/StoreBackups.h"
#include "platform/Time.h"
#include "platform/WholeFile.h"
#include "platform/audio/AudioDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screenshot.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/Window.h"
#include "platform/services/Application.h"
#include "platform/services/LocalNotifications.h"
#include "platform/ui/PointerInput.h"
#include "scene/Scenes.h"

namespace {
constexpr float kHeadlessFrame = 1.0f / 30.0f;

// One target for the run: its fonts and picture caches are reused by later shots.
bool SaveScreenshot(std::unique_ptr<OffscreenTarget>& shared, Scene& scene, const std::string& path) {
  // Made on first use, so a run without shots creates no target. A target that failed is kept, and
  // later calls report the same failure instead of trying again.
  if (!shared) shared = std::make_unique<OffscreenTarget>(1080, 1920);
  OffscreenTarget& target = *shared;
  if (!target.ok()) {
    Log::Error("Screenshot failed: " + target.error());
    return false;
  }
  target.Render([&](Painter& p) { RenderSystem::Render(scene, p); });
  std::string error;
  if (!target.SavePng(path, &error)) {
    Log::Error("Screenshot " + path + " failed: " + error);
    return false;
  }
  return true;
}

// Logs the reason itself, so the caller only has to turn false into an exit code.
bool WriteFile(const std::string& path, const std::string& text) {
  std::string error;
  if (WriteWholeFile(path, text.data(), text.size(), &error)) return true;
  Log::Error("Cannot write " + path + ": " + error);
  return false;
}
// --export-save / --import-save: the save file only, no scene; 2 on any refusal.
int TransferSave(const CommandLine& cl, const std::string& storePath) {
  std::string error;
  // Export wins when both options are given; the import is then not looked at.
  if (!cl.exportSave.empty()) {
    if (!SaveExport::ExportFile(storePath, cl.exportSave, error)) {
      std::fprintf(stderr, "quillhaven: cannot export the save: %s\n", error.c_str());
      return 2;
    }
    std::printf("exported %s to %s\n", storePath.c_str(), cl.exportSave.c_str());
    return 0;
  }
  // The order protects the save: the import file is read in full first, then the old save is
  // backed up, and only then is the store opened and changed. A refusal at either of the first two
  // steps returns before Apply.
  std::vector<SaveExport::Entry> entries;
  if (!SaveExport::ReadFile(cl.importSave, entries, error)) {
    std::fprintf(stderr, "quillhaven: %s refused: %s; nothing changed\n", cl.importSave.c_str(), error.c_str());
    return 2;
  }
  std::string backup;
  if (!SaveExport::BackUp(storePath, SaveExport::Stamp(), backup, error)) {
    std::fprintf(stderr, "quillhaven: %s; nothing imported\n", error.c_str());
    return 2;
  }
  // Open can return null, unlike the fallback call in RunGame, so an import stops here when the
  // real save cannot be opened.
  std::unique_ptr<SqlitePrefsStore> store = SqlitePrefsStore::Open(storePath, &error);
  if (!store || !SaveExport::Apply(entries, *store, error)) {
    std::fprintf(stderr, "quillhaven: cannot import into %s: %s\n", storePath.c_str(), error.c_str());
    return 2;
  }
  // With an empty backup name the last two %s print nothing and the line ends after the store
  // path.
  std::printf("imported %zu keys from %s into %s%s%s\n", entries.size(), cl.importSave.c_str(), storePath.c_str(),
              backup.empty() ? "" : "; the earlier save is kept as ", backup.c_str());
  return 0;
}
}  // namespace

int RunGame(const CommandLine& cl, const char* programPath) {
  Locale::Set(cl.lang ? *cl.lang : Locale::FromEnvironment());
  Random::InitState(cl.seed);
  Time::Reset();
  const std::string storePath = cl.store.empty() ? SqlitePrefsStore::DefaultPath() : cl.store;
  // Leaves before the store is opened below, so the transfer is the one user of the save in this
  // process.
  if (!cl.exportSave.empty() || !cl.importSave.empty()) return TransferSave(cl, storePath);

  // The whole script is parsed before the store or a window opens, so a typo on its last line
  // stops the run before any step has played.
  std::vector<ScriptStep> steps;
  if (!cl.script.empty()) {
    std::string text, error;
    if (!ScriptRunner::ReadFile(cl.script, text, error) || !ScriptRunner::Parse(text, cl.script, steps, error)) {
      std::fprintf(stderr, "quillhaven: %s\n", error.c_str());
      return 2;
    }
  }
  // Fonts matter only when something will be drawn. A headless run with no --screenshot and no
  // screenshot step skips the check and can run without them.
  const bool draws = !cl.headless || !cl.screenshot.empty() ||
                     std::any_of(steps.begin(), steps.end(),
                                 [](const ScriptStep& s) { return s.kind == ScriptStep::Kind::Screenshot; });
  if (draws) {
    std::string message;
    if (!TextRenderer::CheckFonts(&message)) {
      std::fprintf(stderr, "quillhaven: %s\n", message.c_str());
      return 1;
    }
  }

  std::unique_ptr<PrefsStore> store = SqlitePrefsStore::OpenOrFallBack(storePath);
  PrefsStore::SetCurrent(store.get());
  // The log sits beside the save: a store at saves/game.db gives saves/analytics.jsonl, and a bare
  // file name puts it in the working directory.
  JsonLinesAnalytics analytics((std::filesystem::path(storePath).parent_path() / "analytics.jsonl").string());
  Analytics::SetCurrent(&analytics);

  std::unique_ptr<Window> window;
  std::unique_ptr<AudioDevice> audio;
  if (!cl.headless) {
    window = std::make_unique<Window>();
    std::string error;
    if (!window->Open(&error)) {
      std::fprintf(stderr, "quillhaven: cannot open a window: %s; try --headless\n", error.c_str());
      // Both current pointers refer to locals of this function, so they are cleared before this
      // early return as well.
      Analytics::SetCurrent(nullptr);
      PrefsStore::SetCurrent(nullptr);
      return 1;
    }
    // A missing audio device is not an error: no current device is set and the run goes on.
    audio = SdlAudioDevice::Open();
    if (audio) AudioDevice::SetCurrent(audio.get());
  }

  // A headless automatic run lives on its own days, so a seed plays the same game whenever it runs.
  GameTimeClock gameClock;
  if (cl.autoplay && cl.headless) Clock::SetCurrent(&gameClock);
  // The day's copy of a save on disk; a store in memory has nothing to copy.
  std::unique_ptr<StoreBackups> backups;
  if (dynamic_cast<SqlitePrefsStore*>(store.get())) backups = std::make_unique<StoreBackups>(storePath);

  GameConfig config;
  config.dataDir = ResolveDataDir(cl.data, programPath);
  config.intro = !cl.skipIntro;
  // A batch run asks no server unless told to.
  config.timeUrl = cl.timeUrl ? *cl.timeUrl : (cl.headless ? "none" : "");
  config.testSpeed = cl.testSpeed;
  int code = 0;
  std::unique_ptr<OffscreenTarget> shots;
  RunStats stats;
  {
    FrameLoop loop;
    // Window events are pumped before the pointer is processed, so a click acts in the frame that
    // received it. Without a window, Process works on whatever the script or player put into
    // Input.
    loop.inputPhase = [&] {
      if (window) {
        window->PumpEvents();
        // Desktop notifications fire only while a window is up, never in batch runs.
        if (Time::frameCount % 30 == 0) LocalNotifications::current().Poll(Clock::current().Now());
      }
      PointerInput::Process(*loop.scene());
    };
    if (window) {
      // Headless runs leave renderPhase unset, so their frames draw nothing; pictures are drawn on
      // demand by SaveScreenshot.
      loop.renderPhase = [&] {
        window->BeginFrame();
        RenderSystem::Render(*loop.scene(), window->painter());
        window->Present();
      };
    }
    PointerInput::Reset();
    loop.LoadFirstScene([&](Scene& s) { cl.gallery ? BuildGalleryScene(s, config) : BuildGameScene(s, config); });
    // An imported save rebuilds the school straight away, without the title in front of it.
    GameConfig restartConfig = config;
    restartConfig.intro = false;
    // The lambda holds restartConfig by reference, so that must stay in the same block as the
    // loop.
    loop.restartBuild = [&](Scene& s) {
      cl.gallery ? BuildGalleryScene(s, restartConfig) : BuildGameScene(s, restartConfig);
    };
    // A table that cannot drive the game is refused like a missing font: one line, exit code 1.
    if (!UnusableTables::First().empty()) {
      // This branch skips the script, frames, screenshots and dumps but still falls through to the
      // shutdown below.
      std::fprintf(stderr, "quillhaven: %s\n", UnusableTables::First().c_str());
      code = 1;
    } else {
      // The one way to advance a frame. When the player has already called FrameBegin, the call
      // here does nothing, so its decision time stays in the measurement.
      auto step = [&](float dt) {
        if (cl.stats) stats.FrameBegin();
        if (backups) backups->Tick();
        loop.Step(dt);
        if (!window) Input::BeginFrame();  // the next synthetic input starts clean
        if (cl.stats) stats.FrameEnd();
      };
      if (!steps.empty()) {
        ScriptRunner::Hooks hooks;
        // Script frames have this fixed length even with a window. It must equal
        // Hooks::frameSeconds, also 1/30, or a seconds step would run the wrong number of frames.
        hooks.step = [&] { step(kHeadlessFrame); };
        // Asked anew at each use, because a restart during the script replaces the scene.
        hooks.scene = [&] { return loop.scene(); };
        // A file the script asked for that is not written whole fails the run (the reason is logged).
        hooks.screenshot = [&](const std::string& path) {
          const bool ok = SaveScreenshot(shots, *loop.scene(), path);
          if (!ok) code = 1;
          return ok;
        };
        hooks.dumpState = [&](const std::string& path) {
          const bool ok = WriteFile(path, DumpStateJson() + "\n");
          if (!ok) code = 1;
          return ok;
        };
        ScriptRunner::Run(steps, hooks);
      }
      std::unique_ptr<AutoPlayer> player;
      if (cl.autoplay) player = std::make_unique<AutoPlayer>(*loop.scene());
      // A restart (an import from the settings) ends the scene the player holds; it goes on in the new one.
      int playerRestarts = loop.restarts(), paidEarlier = 0, paidNow = 0;
      // Semesters are summed over restarts: 2 paid before an import and 1 after it count as 3
      // towards --semesters.
      auto paid = [&] { return paidEarlier + (player ? player->semestersPaid() : 0); };
      // Tested before a frame runs, so --frames 0 plays none here. A --semesters value of 0 or
      // less sets no limit.
      auto done = [&](long frame) {
        if (Application::quitRequested() || (window && window->quitRequested())) return true;
        if (cl.frames >= 0 && frame >= cl.frames) return true;
        if (player && cl.semesters > 0 && paid() >= cl.semesters) return true;
        return false;
      };
      if (player) {
        // Generous: a semester of a full school takes minutes of game time.
        const long cap = cl.frames >= 0 ? cl.frames : 30L * 60 * 20 * std::max(1, cl.semesters > 0 ? cl.semesters : 1);
        // Just the first frame's length is assumed; with a window PaceFrame supplies the later
        // ones, while headless frames stay at 1/30 s.
        float dt = window ? 1.0f / static_cast<float>(Time::targetFrameRate) : kHeadlessFrame;
        long frame = 0;
        // A headless player needs --semesters or --frames to run at all, since no window is there
        // to be closed.
        while (!done(frame) && (window || cl.semesters > 0 || cl.frames >= 0) && frame < cap) {
          if (cl.stats) stats.FrameBegin();
          player->BeforeFrame();
          // Read before the step, because a restart inside it ends the scene this player points
          // to. After a restart the saved number is added and a new player made.
          paidNow = player->semestersPaid();
          step(dt);
          if (loop.restarts() != playerRestarts) {
            playerRestarts = loop.restarts();
            paidEarlier += paidNow;
            player = std::make_unique<AutoPlayer>(*loop.scene());
          }
          // Outside the FrameBegin and FrameEnd pair, so waiting for the display is not counted as
          // frame cost.
          if (window) dt = window->PaceFrame();
          ++frame;
        }
        // Without --frames the cap is 36000 frames a semester, 20 minutes at 30 frames a second;
        // --semesters 3 allows 108000. Reaching it with semesters still unpaid fails the run, even
        // when --frames set the cap.
        if (frame >= cap && cl.semesters > 0 && paid() < cl.semesters) {
          Log::Error("The automatic player stopped after " + std::to_string(frame) + " frames with " +
                     std::to_string(paid()) + " of " + std::to_string(cl.semesters) + " semesters paid");
          code = 1;
        }
      } else if (window) {
        long frame = 0;
        float dt = 1.0f / static_cast<float>(Time::targetFrameRate);
        while (!done(frame)) {
          step(dt);
          dt = window->PaceFrame();
          ++frame;
        }
      } else {
        // With no --frames, a plain headless run plays one frame, while a scripted one adds none
        // because its steps have already run theirs.
        const long frames = cl.frames >= 0 ? cl.frames : (steps.empty() ? 1 : 0);
        for (long f = 0; f < frames && !Application::quitRequested(); ++f) step(kHeadlessFrame);
      }
      // Taken after the last frame, so the picture and both dumps show the same final state.
      if (!cl.screenshot.empty() && !SaveScreenshot(shots, *loop.scene(), cl.screenshot)) code = 1;
      if (cl.dumpScene) std::fputs(DumpSceneJson(*loop.scene()).c_str(), stdout);
      if (cl.dumpState) std::printf("%s\n", DumpStateJson().c_str());
    }
  }
  shots.reset();
  backups.reset();  // a copy still running ends before its clock and store go
  if (cl.autoplay && cl.headless) Clock::SetCurrent(nullptr);
  // Statistics go to stderr, which keeps them out of the dumps on stdout.
  if (cl.stats) std::fprintf(stderr, "%s\n", stats.Line().c_str());
  // Each current pointer is cleared before its object goes. The loop and its scene ended with the
  // block above, while audio, window and store still existed.
  AudioDevice::SetCurrent(nullptr);
  audio.reset();
  window.reset();
  Analytics::SetCurrent(nullptr);
  PrefsStore::SetCurrent(nullptr);
  return code;
}
