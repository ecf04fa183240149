// quillhaven: the game in a window, or the same game headless.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/StateDump.h"
#include "platform/Analytics.h"
#include "platform/FrameLoop.h"
#include "platform/Locale.h"
#include "platform/Log.h"
#include "platform/PrefsStore.h"
#include "platform/Random.h"
#include "platform/SqlitePrefsStore.h"
#include "platform/Time.h"
#include "scene/StartupScene.h"

#include <filesystem>

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl;
  std::string error;
  if (!CommandLine::Parse(args, cl, error)) {
    std::fprintf(stderr, "quillhaven: %s\n", error.c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  if (!cl.headless) {
    std::fprintf(stderr, "quillhaven: this build has no window yet; run with --headless\n");
    return 2;
  }
  if (cl.autoplay || !cl.screenshot.empty()) {
    std::fprintf(stderr, "quillhaven: --autoplay and --screenshot are not in this build yet\n");
    return 2;
  }

  Locale::Set(cl.lang ? *cl.lang : Locale::FromEnvironment());
  Random::InitState(cl.seed);
  const std::string storePath = cl.store.empty() ? SqlitePrefsStore::DefaultPath() : cl.store;
  std::unique_ptr<PrefsStore> store = SqlitePrefsStore::OpenOrFallBack(storePath);
  PrefsStore::SetCurrent(store.get());
  JsonLinesAnalytics analytics((std::filesystem::path(storePath).parent_path() / "analytics.jsonl").string());
  Analytics::SetCurrent(&analytics);

  GameConfig config;
  config.dataDir = ResolveDataDir(cl.data, argv[0]);
  {
    FrameLoop loop;
    Time::Reset();
    loop.LoadFirstScene([&](Scene& s) { BuildStartupObjects(s, config); });
    const long frames = cl.frames < 0 ? 1 : cl.frames;
    for (long f = 0; f < frames; ++f) loop.Step(1.0f / 30.0f);
    if (cl.dumpState) std::printf("%s\n", DumpStateJson().c_str());
  }
  Analytics::SetCurrent(nullptr);
  PrefsStore::SetCurrent(nullptr);
  return 0;
}
