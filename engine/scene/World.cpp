/*
 * Drives the life of components and scenes. A new component passes through activate (awake,
 * onEnable) and the start queue; after its start it joins the per-phase lists that runPhase walks
 * in creation order, and deactivate takes it out again. Destroy requests and ordinary scene loads
 * wait for endOfFrame, so pointers held by a running phase stay valid. Component hooks run through
 * guarded, which keeps one failing hook from ending the phase.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {
namespace {
World* g_world = nullptr;
constexpr float kMaxFrameTime = 0.1f;  // a stalled frame does not become a physics avalanche
constexpr int kMaxStepsPerFrame = 8;
constexpr int kAsyncLoadFrames = 6;
constexpr float kAsyncProgressBeforeSwitch = 0.9f;
}  // namespace

World::World() {
    if (g_world) throw std::logic_error("only one World may exist at a time");
    g_world = this;
    // Loads replace active_ alone, so objects in this scene survive them; -1 marks it as outside
    // the build list.
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
}

World::~World() {
    // Tear down without lifecycle calls into a half-destroyed world: objects just go.
    active_.reset();
    persistent_.reset();
    // Cleared last, so destructors run by the two resets still find a current world.
    g_world = nullptr;
}

World& World::current() {
    if (!g_world) throw std::logic_error("no World exists");
    return *g_world;
}

bool World::exists() { return g_world != nullptr; }

// ---- build list and loading ----

int World::addScene(const std::string& name, SceneBuilder builder) {
    buildList_.push_back({name, std::move(builder)});
    // The position is the build index, so the order of addScene calls decides the numbers.
    return static_cast<int>(buildList_.size()) - 1;
}

int World::buildIndexOf(const std::string& name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name) return static_cast<int>(i);
    return -1;
}

void World::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        log::warn("cannot load scene " + std::to_string(buildIndex) + ": not in the build list");
        return;
    }
    // Only noted here; endOfFrame makes the switch. A second request in the same frame replaces
    // the first.
    pendingLoad_ = buildIndex;
}

void World::loadScene(const std::string& name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        log::warn("cannot load scene \"" + name + "\": not in the build list");
        return;
    }
    pendingLoad_ = index;
}

std::shared_ptr<AsyncOperation> World::loadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        log::warn("cannot load scene " + std::to_string(buildIndex) + ": not in the build list");
        // A refused load still returns an operation, so the caller has no null to handle, but
        // nothing advances it.
        return op;
    }
    asyncLoads_.push_back({buildIndex, op, kAsyncLoadFrames, kAsyncLoadFrames});
    return op;
}

std::shared_ptr<AsyncOperation> World::loadSceneAsync(const std::string& name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        log::warn("cannot load scene \"" + name + "\": not in the build list");
        return std::make_shared<AsyncOperation>();
    }
    return loadSceneAsync(index);
}

void World::loadSceneNow(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount())
        throw std::out_of_range("scene index " + std::to_string(buildIndex) +
                                " not in the build list");
    // Tears the old scene down at once instead of at the end of the frame, so a hook of one of its
    // objects must not call this.
    applySceneLoad(buildIndex);
}

void World::unloadAll() {
    for (Subsystem* s : subsystems_) s->sceneUnloading();
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        if (!scene) continue;
        // Roots are gathered first because destroyNow removes entries from the list being read;
        // the children go with their roots.
        std::vector<GameObject*> roots;
        for (auto& o : scene->objects())
            if (!o->transform().parent()) roots.push_back(o.get());
        for (GameObject* r : roots) destroyNow(*r);
    }
    // Comes after the teardown, so requests and delayed calls made by the last onDisable and
    // onDestroy hooks are dropped as well.
    destroyQueue_.clear();
    scheduled_.clear();
}

void World::applySceneLoad(int buildIndex) {
    // Subsystems are told while the old objects still exist, so they can let go of them.
    for (Subsystem* s : subsystems_) s->sceneUnloading();
    if (active_) {
        // Every object of the old scene goes, with onDisable/onDestroy, children with their roots.
        std::vector<GameObject*> roots;
        for (auto& o : active_->objects())
            if (!o->transform().parent()) roots.push_back(o.get());
        for (GameObject* r : roots) destroyNow(*r);
    }
    // Set before the builder runs, so a World::createObject call inside it lands in the new scene.
    active_ = std::make_unique<Scene>(buildList_[buildIndex].name, buildIndex);
    beginBuild();
    try {
        buildList_[buildIndex].builder(*active_);
    } catch (const std::exception& e) {
        log::error("building scene \"" + active_->name() + "\" failed: " + e.what());
    }
    // Also reached after a std::exception from the builder: the part that was built stays and
    // awakes.
    endBuild();
}

// ---- objects ----

GameObject& World::createObject(const std::string& name, GameObject* parent) {
    // Until a first scene is loaded, objects go to the persistent scene and so outlive later
    // loads.
    Scene& target = active_ ? *active_ : *persistent_;
    return target.createObject(name, parent);
}

GameObject& World::instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation) {
    // Opened before the root exists, so pose, components and fields are all in place when the
    // first awake runs.
    beginBuild();
    GameObject& root = createObject("Instance");
    root.transform().localPosition = position;
    root.transform().localRotation = rotation;
    try {
        prefab(root);
    } catch (...) {
        // The build must be closed before rethrowing: with buildDepth_ left above 0, components
        // attached later would never awake. The partly filled root stays in its scene.
        endBuild();
        throw;
    }
    endBuild();
    return root;
}

void World::destroy(GameObject& object) {
    if (object.destroyQueued_) return;
    // Flags this object alone; its descendants get the flag in destroyNow. The queue holds a Ref,
    // which reads empty if an ancestor's destruction has already taken the object.
    object.destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void World::collectTree(GameObject& root, std::vector<GameObject*>& out) const {
    // Parents come before their children, an order destroyNow relies on when it frees the tree.
    out.push_back(&root);
    for (Transform* c : root.transform().children()) collectTree(c->gameObject(), out);
}

void World::dontDestroyOnLoad(GameObject& object) {
    // The whole tree moves from its root, because a scene load destroys from the roots down and
    // would take a child with its parent.
    GameObject* root = &object;
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    if (&root->scene() == persistent_.get()) return;
    std::vector<GameObject*> tree;
    collectTree(*root, tree);
    // Looked up before the loop: adopt rewrites scene_, and the root is the first object to move.
    Scene& from = root->scene();
    for (GameObject* o : tree)
        if (auto owned = from.release(o)) persistent_->adopt(std::move(owned));
}

void World::forEachObject(const std::function<void(GameObject&)>& fn) const {
    // Index loops: fn may create objects.
    for (Scene* s : {active_.get(), persistent_.get()}) {
        if (!s) continue;
        // The size is read again on each pass, so objects fn adds to this scene are visited too.
        // fn must not remove objects, or the index would skip some.
        for (size_t i = 0; i < s->objects().size(); ++i) fn(*s->objects()[i]);
    }
}

GameObject* World::findWithTag(const std::string& tag) const {
    // The active scene is walked first, so a match there wins over one in the persistent scene.
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (!found && o.tag == tag && !o.destroyQueued_ && o.activeInHierarchy()) found = &o;
    });
    return found;
}

std::vector<GameObject*> World::findAllWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    forEachObject([&](GameObject& o) {
        if (o.tag == tag && !o.destroyQueued_ && o.activeInHierarchy()) out.push_back(&o);
    });
    return out;
}

GameObject* World::findActive(const std::string& name) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (!found && o.name == name && !o.destroyQueued_ && o.activeInHierarchy()) found = &o;
    });
    return found;
}

GameObject* World::findAny(const std::string& name) const {
    GameObject* found = nullptr;
    forEachObject([&](GameObject& o) {
        if (!found && o.name == name && !o.destroyQueued_) found = &o;
    });
    return found;
}

// ---- lifecycle ----

bool World::guarded(Component* who, const char* hook, const std::function<void()>& fn) {
    // The two expected exceptions must be caught before std::exception, their base, or they would
    // be logged as warnings. Work done before the throw stays done, and the caller goes on with
    // its next component.
    try {
        fn();
        return true;
    } catch (const MissingReference& e) {
        if (g_world) ++g_world->stoppedCallbacks_;
        log::debug(std::string(hook) + " stopped: " + e.what());
    } catch (const std::out_of_range& e) {
        if (g_world) ++g_world->stoppedCallbacks_;
        log::debug(std::string(hook) + " stopped: index out of range: " + e.what());
    } catch (const std::exception& e) {
        if (g_world) ++g_world->stoppedCallbacks_;
        // who is null for a scheduled call without an owner.
        std::string owner = who ? who->gameObject().name : std::string("?");
        log::warn(std::string(hook) + " on \"" + owner + "\" failed: " + e.what());
    }
    return false;
}

void World::componentAttached(Component& c) {
    // Counting up from 1 gives each attached component its own rank, which the binary searches in
    // the phase lists need to find exactly one place.
    c.order_ = ++nextOrder_;
    components_.push_back(&c);
    if (buildDepth_ > 0) {
        // During a build awake is held back, so a builder can still set fields after addComponent
        // returns.
        c.pendingBuild_ = true;
        pendingActivation_.push_back(&c);
        return;
    }
    if (c.gameObject().activeInHierarchy()) activate(c);
}

void World::endBuild() {
    // Builds nest: a prefab instantiated inside a scene builder takes the depth from 2 to 1 and
    // leaves its components waiting for the outer build.
    if (--buildDepth_ > 0) return;
    buildDepth_ = 0;
    // Awake every new component first, then enable: builders may wire objects to each other.
    std::vector<Component*> pending;
    // Swapped out because an awake below may instantiate a prefab, whose own build fills and
    // empties pendingActivation_ while this list is walked.
    pending.swap(pendingActivation_);
    // All flags are cleared before the first awake: it may switch on another new object, and
    // activate ignores a component still marked pending.
    for (Component* c : pending) c->pendingBuild_ = false;
    for (Component* c : pending) {
        // An earlier awake may have brought this one alive already. One on an inactive object
        // waits for its activation; a disabled component on an active object still awakes.
        if (c->awoken_ || !c->gameObject().activeInHierarchy()) continue;
        c->awoken_ = true;
        guarded(c, "awake", [c] { c->awake(); });
    }
    for (Component* c : pending)
        if (c->gameObject().activeInHierarchy()) activate(*c);
}

// Runs whatever is still due of awake and onEnable, then queues the start. Flags are set before
// their hooks, so a hook that switches its own object off and on does not run twice from within
// itself.
void World::activate(Component& c) {
    if (c.pendingBuild_ || c.gameObject().destroyQueued_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        guarded(&c, "awake", [&c] { c.awake(); });
    }
    // Tested after awake, which may have disabled the component, deactivated its object or already
    // led to onEnable through a nested call.
    if (c.enabled_ && !c.enabledCalled_ && c.gameObject().activeInHierarchy()) {
        c.enabledCalled_ = true;
        // A component that has started rejoins its phases at once; a new one waits for runStarts.
        // Joining comes before onEnable so that, if onEnable switches the component off,
        // stopRunning has the last word.
        if (c.started_) startRunning(c);
        guarded(&c, "onEnable", [&c] { c.onEnable(); });
        // startQueued_ keeps a component toggled several times before its start from being queued
        // twice.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(&c);
        }
    }
}

void World::deactivate(Component& c) {
    // Pairs onDisable with an onEnable that ran. A child already inactive when its parent is
    // switched off also arrives here and is stopped by this test.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    stopRunning(c);
    guarded(&c, "onDisable", [&c] { c.onDisable(); });
}

void World::activationChanged(GameObject& root, bool nowActive) {
    // Objects and components are copied to lists, since hooks may reparent objects or add
    // components; the pointers hold because destroy() is deferred.
    std::vector<GameObject*> tree;
    collectTree(root, tree);
    for (GameObject* o : tree) {
        // A descendant that is itself switched off did not change state.
        if (o->activeInHierarchy() != nowActive) continue;
        std::vector<Component*> list;
        for (auto& c : o->components()) list.push_back(c.get());
        for (Component* c : list) {
            if (nowActive)
                activate(*c);
            else
                deactivate(*c);
        }
    }
}

void World::componentEnabledChanged(Component& c) {
    if (c.enabled_)
        activate(c);
    else
        deactivate(c);
}

void World::runStarts() {
    // Repeats until nothing is queued: if one start() adds a component that becomes active, that
    // one starts in this same call, in the next round.
    while (!startQueue_.empty()) {
        std::vector<Component*> queue;
        queue.swap(startQueue_);
        for (Component* c : queue) {
            // Cleared even when the start is skipped below, so the component can be queued again
            // when it is next enabled.
            c->startQueued_ = false;
            if (c->started_ || !c->isActiveAndEnabled() || c->gameObject().destroyQueued_) continue;
            // Set before the call, so a start() that throws is not tried again.
            c->started_ = true;
            guarded(c, "start", [c] { c->start(); });
            // start() may have switched it off again.
            if (c->enabledCalled_) startRunning(*c);
        }
    }
}

// Time is summed in whole ticks, so adding many frames builds up no floating-point error.
int64_t World::Clock::toTicks(double seconds) { return std::llround(seconds * kTicksPerSecond); }

int World::beginFrameTime(float realDelta) {
    // A negative delta counts as 0 and a stall of 0.5 s as 0.1 s, for scaled and unscaled time
    // alike.
    const float real = std::clamp(realDelta, 0.0f, kMaxFrameTime);
    clock.unscaledDeltaTime = real;
    clock.deltaTime = gameHeld ? 0.0f : real * clock.timeScale;
    const int64_t frameTicks = Clock::toTicks(clock.deltaTime);
    clock.ticks += frameTicks;
    clock.unscaledTicks += Clock::toTicks(real);
    clock.time = static_cast<double>(clock.ticks) / Clock::kTicksPerSecond;
    clock.unscaledTime = static_cast<double>(clock.unscaledTicks) / Clock::kTicksPerSecond;
    ++clock.frameCount;
    clock.pendingTicks += frameTicks;
    // At least one tick, so a tiny or zero fixed step cannot cause a division by zero.
    const int64_t step = std::max<int64_t>(1, Clock::toTicks(clock.fixedDeltaTime));
    // With a step of 20 ticks and 50 pending, two steps run and 10 ticks carry over to the next
    // frame.
    const int steps =
        static_cast<int>(std::min<int64_t>(clock.pendingTicks / step, kMaxStepsPerFrame));
    clock.pendingTicks -= steps * step;
    // At the cap, whole steps still owed are dropped and the fraction kept: 210 pending at 20 a
    // step runs 8, leaves 50, and keeps 10.
    if (steps == kMaxStepsPerFrame) clock.pendingTicks %= step;
    return steps;
}

// ---- per-frame phases ----

namespace {
bool byOrder(const Component* a, const Component* b) {
    return a->creationOrder() < b->creationOrder();
}
}  // namespace

// Puts the component at its creation rank in each phase list, leaving out phases whose hook proved
// idle. Calling it again is harmless, as runStarts may do after a start() that toggled itself.
void World::startRunning(Component& c) {
    for (int p = 0; p < kPhaseCount; ++p) {
        if (c.idleHooks_ & (1u << p)) continue;
        auto& list = phases_[size_t(p)];
        auto at = std::lower_bound(list.begin(), list.end(), &c, byOrder);
        if (at != list.end() && *at == &c) continue;
        list.insert(at, &c);
        // Tells a running runPhase that its list may have shifted under its index.
        ++phasesVersion_;
    }
}

void World::stopRunning(Component& c) {
    for (auto& list : phases_) {
        auto at = std::lower_bound(list.begin(), list.end(), &c, byOrder);
        if (at == list.end() || *at != &c) continue;
        list.erase(at);
        ++phasesVersion_;
    }
}

// Called from within the idle hook itself, so it usually erases the very entry runPhase is on; the
// version change makes runPhase find its place again.
void World::hookIdle(Component& c, int phase) {
    auto& list = phases_[size_t(phase)];
    auto at = std::lower_bound(list.begin(), list.end(), &c, byOrder);
    if (at == list.end() || *at != &c) return;
    list.erase(at);
    ++phasesVersion_;
}

// Walks the live list rather than a copy, so a component switched off by an earlier one is not
// called. With ranks 3, 5 and 9, if 5 switches itself off, the search for the first rank above 5
// lands on 9. A component with rank 7 switched back on by 5 would still run in this pass, one with
// rank 4 would not.
template <class Call>
void World::runPhase(int phase, const char* hook, const Call& call) {
    const auto& list = phases_[size_t(phase)];
    size_t i = 0;
    while (i < list.size()) {
        Component* c = list[i];
        const uint64_t order = c->order_;
        const uint64_t version = phasesVersion_;
        guarded(c, hook, [&] { call(*c); });
        if (phasesVersion_ == version) {
            ++i;
            continue;
        }
        // The call switched components on or off (itself included): go on with the first one
        // created after it, as a walk over every component in creation order would.
        i = size_t(std::upper_bound(
                       list.begin(), list.end(), order,
                       [](uint64_t o, const Component* x) { return o < x->creationOrder(); }) -
                   list.begin());
    }
}

void World::runFixedUpdate() {
    clock.inFixedStep = true;
    runPhase(kFixedUpdatePhase, "fixedUpdate", [](Component& c) { c.fixedUpdate(); });
    clock.inFixedStep = false;
    ++clock.fixedSteps;
}

void World::runUpdate() {
    runPhase(kUpdatePhase, "update", [](Component& c) { c.update(); });
}

void World::applicationFocusChanged(bool hasFocus) {
    // Walks all components, not a phase list, so those enabled but not yet started are told too.
    // The index loop copes with handlers that add components.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->isActiveAndEnabled())
            guarded(c, "onApplicationFocus", [c, hasFocus] { c->onApplicationFocus(hasFocus); });
    }
}

void World::applicationPauseChanged(bool paused) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c->isActiveAndEnabled())
            guarded(c, "onApplicationPause", [c, paused] { c->onApplicationPause(paused); });
    }
}

void World::runLateUpdate() {
    runPhase(kLateUpdatePhase, "lateUpdate", [](Component& c) { c.lateUpdate(); });
}

void World::runGui(const std::function<void(Component&)>& call) {
    runPhase(kGuiPhase, "onGui", call);
}

void World::schedule(Component* who, std::function<void()> fn, float delaySeconds) {
    Scheduled s;
    // Due in game ticks, so the wait stands still while game time does. A negative delay counts as
    // 0.
    s.due = clock.ticks + Clock::toTicks(std::max(0.0f, delaySeconds));
    s.order = scheduleOrder_++;
    s.who = Ref<Component>(who);
    // A Ref reads null both for no owner and for a destroyed one; this flag tells them apart, so
    // an ownerless call still runs.
    s.hasOwner = who != nullptr;
    s.fn = std::move(fn);
    scheduled_.push_back(std::move(s));
}

void World::runScheduled() {
    std::vector<Scheduled> due;
    auto it = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                    [&](const Scheduled& s) { return s.due > clock.ticks; });
    // Due calls leave scheduled_ before any runs, since a callback may schedule more. One
    // scheduled here with no delay waits for the next runScheduled.
    std::move(it, scheduled_.end(), std::back_inserter(due));
    scheduled_.erase(it, scheduled_.end());
    // Calls due at ticks 5, 5 and 3 run as 3, then both 5s in the order they were scheduled.
    std::sort(due.begin(), due.end(), [](const Scheduled& a, const Scheduled& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& s : due) {
        Component* who = s.who.get();
        // A destroyed or doomed owner cancels the call; a disabled or inactive one does not.
        if (s.hasOwner && (!who || who->gameObject().destroyQueued_)) continue;
        guarded(who, "invoke", s.fn);
    }
}

void World::destroyNow(GameObject& root) {
    std::vector<GameObject*> tree;
    collectTree(root, tree);
    // The whole tree is flagged before any hook runs, so activate refuses to revive a part of it
    // and the find functions skip it.
    for (GameObject* o : tree) o->destroyQueued_ = true;
    for (GameObject* o : tree) {
        std::vector<Component*> list;
        for (auto& c : o->components()) list.push_back(c.get());
        // All components of an object get onDisable before the first of them gets onDestroy.
        for (Component* c : list) deactivate(*c);
        for (Component* c : list)
            if (c->awoken_) guarded(c, "onDestroy", [c] { c->onDestroy(); });
    }
    // Gathered after the hooks, so components they added are included. The phase lists need no
    // sweep, as deactivate has already emptied them of this tree.
    std::unordered_set<Component*> dead;
    for (GameObject* o : tree)
        for (auto& c : o->components()) dead.insert(c.get());
    auto isDead = [&](Component* c) { return dead.count(c) != 0; };
    components_.erase(std::remove_if(components_.begin(), components_.end(), isDead),
                      components_.end());
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), isDead),
                      startQueue_.end());
    pendingActivation_.erase(
        std::remove_if(pendingActivation_.begin(), pendingActivation_.end(), isDead),
        pendingActivation_.end());
    // Takes the root out of a surviving parent's child list, which would otherwise keep a pointer
    // to freed memory.
    if (root.transform().parent()) root.transform().setParent(nullptr, false);
    std::vector<std::unique_ptr<GameObject>> owned;
    // Ownership is collected parents first and released from the back: root, arm, hand are freed
    // as hand, arm, root.
    for (GameObject* o : tree)
        if (auto p = o->scene().release(o)) owned.push_back(std::move(p));
    // Children go first so no destructor sees a dangling parent.
    while (!owned.empty()) owned.pop_back();
}

void World::endOfFrame() {
    // Repeats because an onDestroy may ask for more destruction, which then still happens in this
    // frame.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<GameObject>> queue;
        queue.swap(destroyQueue_);
        for (const Ref<GameObject>& o : queue)
            if (GameObject* live = o.get()) destroyNow(*live);
    }
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        // Reset before the load, so a loadScene call made while the new scene builds is kept for
        // the next frame's end.
        pendingLoad_ = -1;
        asyncLoads_.clear();
        applySceneLoad(index);
    } else if (!asyncLoads_.empty()) {
        // Only the front load advances; a second one begins its own countdown after the first has
        // switched.
        AsyncLoad& load = asyncLoads_.front();
        --load.framesLeft;
        // The bar fills to 0.9 over the loading frames and jumps to 1 only with the switch, so a
        // full bar always means the scene is in place.
        const int loadingFrames = std::max(load.framesTotal - 1, 1);
        // With 6 frames in all, progress reads 0.18, 0.36, 0.54, 0.72 and 0.9; the sixth would
        // give 1.08, is held at 0.9, and then the switch happens.
        load.op->progress =
            std::min(kAsyncProgressBeforeSwitch, kAsyncProgressBeforeSwitch *
                                                     float(load.framesTotal - load.framesLeft) /
                                                     float(loadingFrames));
        if (load.framesLeft <= 0) {
            // Copied and erased first: the builder may queue another load, and growing the vector
            // would leave the reference dangling.
            AsyncLoad done = load;
            asyncLoads_.erase(asyncLoads_.begin());
            applySceneLoad(done.buildIndex);
            done.op->progress = 1.0f;
            done.op->done = true;
        }
    }
    // Runs after any switch, so subsystems end the frame with the new scene in place.
    for (Subsystem* s : subsystems_) s->endFrame();
}

void World::removeSubsystem(Subsystem* s) {
    subsystems_.erase(std::remove(subsystems_.begin(), subsystems_.end(), s), subsystems_.end());
}

void Application::openUrl(const std::string& url) {
    auto& w = World::current();
    // Without a handler from the host the address is only logged.
    if (w.openUrlHandler)
        w.openUrlHandler(url);
    else
        log::info("open " + url);
}

}  // namespace engine
