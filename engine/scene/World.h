#pragma once
// The running game's state: the build list, the active scene and the scene that survives loads, the
// component lifecycle, time, delayed calls, the destroy queue and scene loading. One World exists
// at a time; the static facades below (Time, SceneManager, ...) reach it.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Subsystem.h"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

// Progress of an asynchronous scene load (0..1); done once the scene is in place.
struct AsyncOperation {
    float progress = 0.0f;
    bool done = false;
};

class World {
  public:
    World();
    ~World();
    static World& current();  // throws std::logic_error when none exists
    static bool exists();

    // Build list: index = order of registration.
    int addScene(const std::string& name, SceneBuilder builder);
    int sceneCount() const { return static_cast<int>(buildList_.size()); }
    int buildIndexOf(const std::string& name) const;  // -1 when unknown

    // Loads are applied at the end of the frame. Unknown scenes are logged and ignored.
    void loadScene(int buildIndex);
    void loadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
    // Destroys every object (active scene and survivors) with their onDisable/onDestroy, at once;
    // the host calls it at shutdown while the subsystems are still there.
    void unloadAll();
    // Immediate load, for start-up and tests.
    void loadSceneNow(int buildIndex);
    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return *persistent_; }

    // Objects.
    GameObject& createObject(const std::string& name, GameObject* parent = nullptr);
    GameObject& instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation);
    void destroy(GameObject& object);  // deferred to the end of the frame
    void dontDestroyOnLoad(GameObject& object);
    GameObject* findWithTag(const std::string& tag) const;  // first active object with the tag
    std::vector<GameObject*> findAllWithTag(const std::string& tag) const;
    GameObject* findActive(const std::string& name) const;  // first active object with the name
    GameObject* findAny(const std::string& name) const;     // including inactive ones
    void forEachObject(const std::function<void(GameObject&)>& fn) const;

    // While a build is open, awake/onEnable of new components wait until it closes, so builders can
    // set fields first (as a scene file would).
    void beginBuild() { ++buildDepth_; }
    void endBuild();

    // Frame phases (the app drives them in order).
    void runStarts();
    void runFixedUpdate();
    void runUpdate();
    void runScheduled();
    void runLateUpdate();
    // Calls `call` (inside the guard) for every started, active and enabled component.
    void runGui(const std::function<void(Component&)>& call);
    void endOfFrame();

    // Calls fn inside the missing-reference guard; false when it was stopped.
    static bool guarded(Component* who, const char* hook, const std::function<void()>& fn);
    uint64_t stoppedCallbacks() const { return stoppedCallbacks_; }

    // Time. Game time is counted in whole ticks, so fixed steps and due times compare exactly and
    // never drift; a tick divides every common step and display rate (30, 50, 60, 75, 90, 120,
    // 144, 240 Hz) evenly. The seconds are read-outs of the ticks.
    struct Clock {
        static constexpr int64_t kTicksPerSecond = 7'200'000;
        static int64_t toTicks(double seconds);
        float timeScale = 1.0f;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float fixedDeltaTime = 1.0f / 60.0f;
        int64_t ticks = 0;  // scaled game time
        int64_t unscaledTicks = 0;
        int64_t pendingTicks = 0;  // scaled time not yet covered by fixed steps
        double time = 0.0;         // ticks in seconds
        double unscaledTime = 0.0;
        uint64_t frameCount = 0;
        uint64_t fixedSteps = 0;
        bool inFixedStep = false;
    } clock;
    // While set, game time stands still and audio is paused whatever the time scale and the audio
    // pause say; they keep the game's own values, so lifting the hold gives back exactly the state
    // the game last asked for (an interstitial covering the screen holds the game this way).
    bool gameHeld = false;
    // Starts a frame of the given real duration (clamped to 0..0.1 s); returns the fixed steps to
    // run (at most 8: a longer backlog is dropped rather than caught up).
    int beginFrameTime(float realDelta);

    // Delayed calls in scaled game time.
    void schedule(Component* who, std::function<void()> fn, float delaySeconds);

    // The platform's lifecycle, handed to every active, enabled component (the host calls these).
    void applicationFocusChanged(bool hasFocus);
    void applicationPauseChanged(bool paused);

    // Global flags of the app.
    bool audioPaused = false;
    bool quitRequested = false;
    std::function<void(const std::string&)> openUrlHandler;  // set by the app; never a shell

    // Subsystems, called in registration order in each phase.
    void addSubsystem(Subsystem* s) { subsystems_.push_back(s); }
    void removeSubsystem(Subsystem* s);
    const std::vector<Subsystem*>& subsystems() const { return subsystems_; }

    // Component bookkeeping (GameObject calls these).
    void componentAttached(Component& c);
    void activationChanged(GameObject& root, bool nowActive);
    void componentEnabledChanged(Component& c);
    const std::vector<Component*>& components() const { return components_; }

    // The per-frame phases that keep a list of their running components (started, enabled, on an
    // active object, with the hook overridden), in creation order.
    static constexpr int kFixedUpdatePhase = 0, kUpdatePhase = 1, kLateUpdatePhase = 2,
                         kGuiPhase = 3;
    static constexpr int kPhaseCount = 4;
    const std::vector<Component*>& phaseList(int phase) const { return phases_[size_t(phase)]; }
    void hookIdle(Component& c, int phase);

  private:
    template <class Call>
    void runPhase(int phase, const char* hook, const Call& call);
    void startRunning(Component& c);
    void stopRunning(Component& c);
    void activate(Component& c);
    void deactivate(Component& c);
    void destroyNow(GameObject& object);
    void applySceneLoad(int buildIndex);
    void collectTree(GameObject& root, std::vector<GameObject*>& out) const;

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    struct Scheduled {
        int64_t due;  // ticks
        uint64_t order;
        Ref<Component> who;
        bool hasOwner;
        std::function<void()> fn;
    };
    struct AsyncLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;
        int framesLeft;
        int framesTotal;
    };

    std::vector<SceneEntry> buildList_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<Component*> components_;  // creation order; only shrinks at end of frame
    std::array<std::vector<Component*>, kPhaseCount> phases_;  // sorted by Component::order_
    uint64_t phasesVersion_ = 0;  // bumped on every change of a phase list
    uint64_t nextOrder_ = 0;
    std::vector<Component*> pendingActivation_;
    std::vector<Component*> startQueue_;
    std::vector<Ref<GameObject>> destroyQueue_;  // handles: a child goes with an earlier root
    std::vector<Scheduled> scheduled_;
    uint64_t scheduleOrder_ = 0;
    int pendingLoad_ = -1;
    std::vector<AsyncLoad> asyncLoads_;
    int buildDepth_ = 0;
    uint64_t stoppedCallbacks_ = 0;
    std::vector<Subsystem*> subsystems_;
};

// Static facades for game code.
struct Time {
    static float timeScale() { return World::current().clock.timeScale; }
    static void setTimeScale(float s) { World::current().clock.timeScale = s < 0 ? 0 : s; }
    // Inside fixedUpdate this is the fixed step, as game code expects.
    static float deltaTime() {
        auto& c = World::current().clock;
        return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
    }
    static float unscaledDeltaTime() { return World::current().clock.unscaledDeltaTime; }
    static float fixedDeltaTime() { return World::current().clock.fixedDeltaTime; }
    static double time() { return World::current().clock.time; }
    static uint64_t frameCount() { return World::current().clock.frameCount; }
};

struct SceneManager {
    static void loadScene(int buildIndex) { World::current().loadScene(buildIndex); }
    static void loadScene(const std::string& name) { World::current().loadScene(name); }
    static std::shared_ptr<AsyncOperation> loadSceneAsync(int i) {
        return World::current().loadSceneAsync(i);
    }
    static std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& n) {
        return World::current().loadSceneAsync(n);
    }
    static Scene* activeScene() { return World::current().activeScene(); }
    static int activeBuildIndex() {
        auto* s = activeScene();
        return s ? s->buildIndex() : -1;
    }
};

struct AudioListener {
    static bool paused() { return World::current().audioPaused; }
    static void setPaused(bool p) { World::current().audioPaused = p; }
};

struct Application {
    static void openUrl(const std::string& url);
    static void quit() { World::current().quitRequested = true; }
};

inline GameObject& instantiate(const Prefab& p, const Vec3& pos, const Quat& rot) {
    return World::current().instantiate(p, pos, rot);
}
inline void destroy(GameObject& o) { World::current().destroy(o); }
inline void dontDestroyOnLoad(GameObject& o) { World::current().dontDestroyOnLoad(o); }
inline GameObject* findWithTag(const std::string& tag) { return World::current().findWithTag(tag); }

}  // namespace engine
