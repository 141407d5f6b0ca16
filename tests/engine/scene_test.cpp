/*
 * Drives small scenes through building, frames, changes and destruction, and compares the outcome
 * with exact strings or values. Witness and Ticker append to a shared trace from inside engine
 * callbacks, and RunFrames or RunSeconds makes most of those callbacks happen, so the trace is
 * read after the frames that fill it. Destroy waits until the updates of a frame are over while
 * DestroyNow acts at once, and several expectations rest on that difference. Other tests check
 * type kinship, world placement and templates, where indentation decides what belongs to what.
 */
#include "engine/scene/scene.h"

#include "base/event.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

// Nothing empties this between tests, so clear it before the part whose entries are compared.
// Every entry ends in a space, and so do the expected strings.
std::string trace;

class Witness final : public Component {
public:
    // Never finishes by itself: it ends only with the component it was started on.
    Routine Count() {
        for (;;) {
            trace += "tick ";
            co_await Pause();
        }
    }
    void Hear() { Note("hear"); }
    // Note reads the node's name after DestroyNow, so node and component must stay readable until
    // this call returns.
    void Vanish() {
        DestroyNow(&GetNode());
        Note("gone");
    }
    // The first pause puts the destruction inside a resumed routine. The second must never be
    // resumed, so "late" stays out of the trace.
    Routine VanishAndGoOn() {
        co_await Pause();
        Vanish();
        co_await Pause();
        Note("late");
    }

    Event<> Poked;
    // May stay empty when a template has no matching node, whereas the plain Ref in Needy makes
    // the build fail.
    OptionalRef<Node> _friendNode;
    std::vector<Ref<Witness>> _others;
    float _speed = 1;

private:
    Routine Pause() { co_await Wait::Seconds(0.1); }
    void Note(const std::string& what) { trace += GetNode().Name() + "." + what + " "; }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Templates set a listed field by its name without the underscore, as in speed=3 for _speed.
    NV_COMPONENT(Witness, Component, _friendNode, _others, _speed, Hear)
};
NV_REGISTER(Witness)

class Needy final : public Component {
    // Once the partner is destroyed the Ref is empty, and using it here throws.
    void OnUpdate() override { _partner->Hear(); }
    Ref<Witness> _partner;
    NV_COMPONENT(Needy, Component, _partner)
};
NV_REGISTER(Needy)

/// Notes its node's name in each update, and then does what it is told.
class Ticker final : public Component {
public:
    // Runs after the name is written, and again in every update until it is replaced by an empty
    // function.
    std::function<void()> then;

private:
    void OnUpdate() override {
        trace += GetNode().Name() + " ";
        if (then) then();
    }
    NV_COMPONENT(Ticker, Component)
};
NV_REGISTER(Ticker)

using SceneTest = EngineTest;

TEST_F(SceneTest, AClassIsItsOwnAndItsBasesButNotItsKinsOrItsHeirs) {
    const ComponentType &component = Component::StaticType(), &visual = Visual::StaticType(),
                        &drawable = Drawable::StaticType(), &image = Image::StaticType(),
                        &sprite = SpriteRenderer::StaticType(), &witness = Witness::StaticType();
    const struct {
        const ComponentType& type;
        const ComponentType& other;
        // True when type is other or derives from it: Image is a Drawable, but a Drawable is no
        // Image, and Image and SpriteRenderer share a base without being each other.
        bool is;
    } cases[] = {
        {component, component, true}, {witness, component, true}, {witness, visual, false},    {image, visual, true},
        {image, drawable, true},      {image, image, true},       {sprite, drawable, true},    {image, sprite, false},
        {sprite, image, false},       {drawable, image, false},   {component, witness, false},
    };
    for (const auto& [type, other, is] : cases) EXPECT_EQ(type.Is(other), is) << type.Name() << " " << other.Name();
}

TEST_F(SceneTest, LifeCycleRunsInOrder) {
    const Ref<Node> a = Build("node a\n Witness\n node b\n  Witness\n node c active=false\n  Witness");
    // Waking goes from the children up, enabling from the parent down. The inactive c does
    // neither, and so has no disable or destroy entry later.
    EXPECT_EQ(std::exchange(trace, ""), "b.wake a.wake a.enable b.enable ");
    Destroy(a);
    // Destroy has not taken effect yet: the node still gets its first frame before it goes.
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_EQ(trace, "a.first b.first a.disable a.destroy b.disable b.destroy ");
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, UpdatesKeepTheOrderOfWakingThroughPauses) {
    const Ref<Node> root = Build("node root\n node a\n  Ticker\n node b\n  Ticker\n node c\n  Ticker\n node d");
    const Ref<Node> a = root->Find("a"), b = root->Find("b"), c = root->Find("c");
    const auto frame = [] {
        trace.clear();
        RunFrames();
        return trace;
    };
    // This pass is not compared; it only gets the three tickers past their start.
    frame();
    b->SetActive(false);
    EXPECT_EQ(frame(), "a c ");
    b->SetActive(true);
    EXPECT_EQ(frame(), "a b c ");

    // Started again by one that comes before it, it is updated in that same pass; by one after it, from the next.
    c->SetActive(false);
    // Lets a whole pass go by without c, so that a really has to start it again.
    frame();
    a->Get<Ticker>()->then = [&] { c->SetActive(true); };
    EXPECT_EQ(frame(), "a b c ");
    a->Get<Ticker>()->then = {};
    a->SetActive(false);
    EXPECT_EQ(frame(), "b c ");
    c->Get<Ticker>()->then = [&] { a->SetActive(true); };
    // The place of a had already gone by when c switched it on, so it is missing here and first
    // again in the next pass.
    EXPECT_EQ(frame(), "b c ");
    c->Get<Ticker>()->then = {};
    EXPECT_EQ(frame(), "a b c ");

    // Off and on within a pass, and one that wakes during a pass, which waits for the next.
    a->Get<Ticker>()->then = [&] {
        b->SetActive(false);
        b->SetActive(true);
        root->Find("d")->Add<Ticker>();
    };
    // Switching b off and on costs it neither its place nor its turn, and does not give it a
    // second one.
    EXPECT_EQ(frame(), "a b c ");
    a->Get<Ticker>()->then = {};
    EXPECT_EQ(frame(), "a b c d ");
}

TEST_F(SceneTest, TheDestroyedLeaveTheUpdatesAndTheRestKeepTheirOrder) {
    const Ref<Node> root = Build(
        "node root\n node a\n  Ticker\n node b\n  Ticker\n node c\n  Ticker\n node d\n  Ticker\n"
        " node e\n  Ticker\n node f\n  Ticker\n node g\n  Ticker\n node h\n  Ticker");
    const auto frame = [] {
        trace.clear();
        RunFrames();
        return trace;
    };
    const auto node = [&](const char* name) { return root->Find(name); };
    frame();
    // b is off the update list for not running, d is waiting to go back on it, a and h are at its ends.
    node("b")->SetActive(false);
    frame();
    node("d")->SetActive(false);
    frame();
    node("d")->SetActive(true);
    for (const char* name : {"a", "b", "d", "h"}) Destroy(node(name));
    DestroyComponent(node("f")->Get<Ticker>());
    // The marked nodes still get this update, d included, since they are removed only after it.
    // Only b is missing, being inactive.
    EXPECT_EQ(frame(), "a c d e f g h ");
    EXPECT_EQ(frame(), "c e g ");
    Build("node i\n  Ticker", root);
    DestroyNow(node("c"));
    // Unlike d in the test before, i woke before the pass began and so takes part in it, at the
    // end.
    EXPECT_EQ(frame(), "e g i ");
}

TEST_F(SceneTest, RoutinesAndListenersEndWithTheirOwner) {
    const Ref<Witness> witness = Node::Create("w")->Add<Witness>();
    Event<int> event;
    // Added first on purpose: it destroys the owner of the next listener while the event is being
    // raised, so "w.hear" must not appear.
    event.Add(nullptr, [&] { DestroyNow(&witness->GetNode()); });
    event.Add(witness, &Witness::Hear);
    RunFrames();
    trace.clear();
    StartRoutine(witness, witness->Count());
    // Long enough for the ticks at about 0 and 0.1 seconds. The full second below would add many
    // more if the routine outlived its node.
    RunSeconds(0.15);
    event.Raise(1);
    RunSeconds(1);
    EXPECT_EQ(trace, "tick tick w.disable w.destroy ");
}

TEST_F(SceneTest, ANodeMayBeDestroyedFromWithinItsOwnCallbacks) {
    const std::function<void(const Ref<Witness>&)> ways[] = {
        [](const Ref<Witness>& w) { StartRoutine(w, w->VanishAndGoOn()); },
        [](const Ref<Witness>& w) {
            // The setter destroys the tween's own owner on its first call. A second call would add
            // another "w.gone", and a completion would add "late".
            Tween::Value(w, 0.f, 1.f, 0.1f, [self = w.Get()](float) { self->Vanish(); }).OnComplete(w, [] {
                trace += "late ";
            });
        },
        [](const Ref<Witness>& w) {
            // The event is a member of the component that its first listener destroys, so Raise
            // must survive the loss of its own event and skip Hear.
            w->Poked.Add(w, &Witness::Vanish);
            w->Poked.Add(w, &Witness::Hear);
            w->Poked.Raise();
        },
    };
    for (const auto& begin : ways) {
        const Ref<Witness> witness = Node::Create("w")->Add<Witness>();
        RunFrames();
        trace.clear();
        begin(witness);
        RunSeconds(0.5);
        EXPECT_EQ(trace, "w.disable w.destroy w.gone ");
    }
}

TEST_F(SceneTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    const Ref<Node> root = Build("node a\n Needy\n node partner\n  Witness");
    DestroyNow(root->Find("partner"));
    // Queued before the failing update, so an empty root afterwards shows that the frame went on
    // past the exception.
    Destroy(root);
    RunFrames();
    EXPECT_TRUE(Logged("empty Ref"));
    EXPECT_FALSE(root);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
    const Ref<Node> root = Build(R"(node root
  node from pos=3,1 rot=30 scale=2 size=10
    node item pos=1,2 rot=15 anchor=stretch size=-4
  node to pos=-5,2 rot=-70 scale=-0.5,0.5 size=40 pivot=top-left)");
    const Ref<Node> item = root->Find("item");
    const Vec2 corner = item->ToWorld(item->LocalRect().max);
    item->SetParent(root->Find("to"));
    // A corner is compared, not just the position, so that a wrong rotation, scale or size shows
    // too. The tolerance absorbs rounding.
    EXPECT_LT(glm::distance(item->ToWorld(item->LocalRect().max), corner), 1e-3f);
}

TEST_F(SceneTest, WorldRotationAndScaleFollowEveryChangeAbove) {
    const Ref<Node> root = Build("node root rot=10 scale=2\n node mirror rot=20 scale=1,-1\n  node leaf rot=30");
    const Ref<Node> mirror = root->Find("mirror"), leaf = root->Find("leaf");
    // Below a mirroring, turning goes the other way round.
    EXPECT_EQ(leaf->WorldRotation(), 0);
    EXPECT_EQ(leaf->WorldScale(), Vec2(2, -2));
    root->SetRotation(40);
    EXPECT_EQ(leaf->WorldRotation(), 30);
    mirror->SetScale(3);
    // The scale of 3 removes the mirroring, so the leaf's angle counts forwards again: 40 + 20 +
    // 30 = 90.
    EXPECT_EQ(leaf->WorldRotation(), 90);
    EXPECT_EQ(leaf->WorldScale(), Vec2(6));
    leaf->SetParent(root);
    EXPECT_EQ(leaf->WorldRotation(), 90);
    // The world angle of 90 is kept, which under a root turned by 40 leaves 50.
    EXPECT_EQ(leaf->Rotation(), 50);
    EXPECT_EQ(leaf->WorldScale(), Vec2(6));
}

TEST_F(SceneTest, RectanglesFollowTheirParent) {
    const Ref<Node> root = Build("node root size=100,50\n node fill inset=1,2,3,4\n node pin anchor=top-right pos=-5");
    // Read once before the resize, so that a result remembered from the old size would be caught
    // below.
    root->Find("fill")->WorldRect();
    root->SetSize({200, 80});
    // The root now spans -100 to 100 and -40 to 40. The insets count left, top, right, bottom,
    // giving -100 + 1, 40 - 2, 100 - 3 and -40 + 4.
    EXPECT_EQ(root->Find("fill")->WorldRect(), (Rect{{-99, -36}, {97, 38}}));
    EXPECT_EQ(root->Find("pin")->WorldPosition(), Vec2(95, 35));
}

TEST_F(SceneTest, TemplatesBindByNameAndByPath) {
    const Ref<Node> root = Build(R"(node root
  Witness others=[left/item, right/item] speed=3
  node left
    node item
      Witness
  node right
    node item
      Witness friendNode=left
    node FriendNode)");
    const Ref<Witness> witness = root->Get<Witness>();
    EXPECT_EQ(witness->_speed, 3);
    // The template leaves friendNode out for this Witness, so the field's own name finds the node,
    // further down and with a capital F.
    EXPECT_EQ(witness->_friendNode->Path(), "root/right/FriendNode");
    EXPECT_EQ(witness->_others.at(1)->_friendNode->Path(), "root/left");
}

TEST_F(SceneTest, AFaultyTemplateNamesItsLineAndGivesNothing) {
    // An unbound OptionalRef is fine, but naming a node that does not exist is an error even
    // there. Each faulty line is the second of its template, hence test:2.
    const std::pair<const char*, const char*> cases[] = {
        {"Nobody", "test:2: unknown component"}, {"Needy", "test:2: partner is not bound"},
        {"Witness sped=1", "test:2: sped: "},    {"Witness friendNode=x", "test:2: friendNode: no node x"},
        {"node b use=Gone", "test:2: no Gone"},  {"edit b", "test:2: no node b"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_FALSE(Build(std::string("node a\n ") + line));
        EXPECT_TRUE(Logged(message)) << message;
    }
    // The valid first line must not leave a half-built node behind.
    EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

}  // namespace
}  // namespace nuvora
