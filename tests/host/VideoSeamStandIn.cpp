// A stand-in game for the host's end-to-end tests: it asks the host for a rewarded video at
// launch and defines the video entry point, so the host's report can be followed from its thread
// to a notification on the engine thread. Each step leaves a "seam.*" key in the store.
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "engine/base/NotificationCenter.h"
#include "engine/base/Value.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/LibraryEntry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr const char* HOST = "org/velunor/AppActivity";
constexpr const char* FINISHED_VIDEO = "ENotify_Finish_WatchVideo";

std::thread::id engineThread;

engine::KeyValueStore& store() {
    return *engine::KeyValueStore::getInstance();
}

class SeamApplication : public engine::Application {
  public:
    bool applicationDidFinishLaunching() override {
        engineThread = std::this_thread::get_id();
        engine::Director* director = engine::Director::getInstance();
        engine::Scene* scene = engine::Scene::create();
        scene->setName("SeamScene");
        director->runWithScene(scene);
        engine::NotificationCenter::getInstance()->addObserver(
            scene,
            [director](engine::Ref* payload) {
                store().setStringForKey("seam.video.watched",
                                        engine::valueCast<engine::String>(payload)->getValue());
                store().setBoolForKey("seam.video.onEngineThread",
                                      std::this_thread::get_id() == engineThread);
                store().setIntegerForKey("seam.video.frame",
                                         static_cast<int32_t>(director->getTotalFrames()));
            },
            FINISHED_VIDEO);
        engine::JavaBridge* bridge = engine::JavaBridge::getInstance();
        const bool ready = bridge->callStaticBoolean(HOST, "hasVideoAd", false);
        store().setBoolForKey("seam.video.ready", ready);
        if (ready) {
            bridge->callStaticVoidWithString(HOST, "playVideo", "Video_Reward");
        }
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

std::unique_ptr<SeamApplication> application;

void createApplication(const engine::HostEnvironment&) {
    application = std::make_unique<SeamApplication>();
}

const engine::ApplicationFactoryRegistration registration{&createApplication};

}  // namespace

// The entry point the game defines: only copies its arguments and hands them to the engine.
extern "C" void velunorWatchVideoComplete(int32_t result, const char* key) {
    const bool fromHostThread = std::this_thread::get_id() != engineThread;
    engine::Director::getInstance()->runInEngineThread(
        [result, text = std::string(key), fromHostThread] {
            store().setBoolForKey("seam.report.fromHostThread", fromHostThread);
            if (result == 0) {
                engine::NotificationCenter::getInstance()->post(FINISHED_VIDEO,
                                                                engine::String::create(text));
            } else {
                store().setStringForKey("seam.video.failed", text);
            }
        });
}
