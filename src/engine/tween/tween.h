/// Changes a value over time. A tween starts with the next tween update, runs on whether or not its target is shown,
/// and ends silently with the target. A `Tween` is a cheap handle; on a tween that has ended, every call does nothing.
///
///     Tween::MoveBy(box, {0, 7}, 0.25f).Ease(Ease::InQuad).OnComplete(this, [this] { CloseGaps(); });
///     Tween::Sequence(this).Append(Tween::ScaleTo(icon, 1.2f, 0.1f)).Append(Tween::ScaleTo(icon, 1, 0.2f));
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/math.h"
#include "base/ref.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace nuvora {

class TweenTimeline;

enum class LoopType { Restart, Yoyo };

/// The step of the frame that advances a tween.
enum class TweenUpdate { Normal, Late, Fixed, Manual };
NV_ENUM(TweenUpdate, Normal, Late, Fixed, Manual)

/// A node, given as itself or by one of its components. `Tween::KillAll` then finds the tween by either.
struct TweenTarget {
    Ref<Node> node;
    Ref<Object> given;

    TweenTarget(Node* target) : node(target) {}
    TweenTarget(Node& target) : node(&target) {}
    TweenTarget(Component* target) : node(target ? &target->GetNode() : nullptr), given(target) {}
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(target.Get()) {}
};

class Tween final {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // Each of these reads its start value when it starts, which is after its delay or at its place in a sequence.

    /// World position.
    static Tween MoveTo(const TweenTarget& node, Vec2 position, float duration);
    static Tween LocalMoveTo(const TweenTarget& node, Vec2 position, float duration);
    static Tween LocalMoveX(const TweenTarget& node, float x, float duration);
    static Tween LocalMoveY(const TweenTarget& node, float y, float duration);
    /// In the parent's space.
    static Tween MoveBy(const TweenTarget& node, Vec2 offset, float duration);
    /// `Node::Position`, which is measured from the anchor.
    static Tween AnchorMoveTo(const TweenTarget& node, Vec2 position, float duration);
    static Tween AnchorMoveX(const TweenTarget& node, float x, float duration);
    static Tween AnchorMoveY(const TweenTarget& node, float y, float duration);
    static Tween SizeTo(const TweenTarget& node, Vec2 sizeDelta, float duration);
    static Tween ScaleTo(const TweenTarget& node, Vec2 scale, float duration);
    static Tween ScaleTo(const TweenTarget& node, float scale, float duration);
    /// Local rotation, the shorter way round.
    static Tween RotateTo(const TweenTarget& node, float degrees, float duration);
    /// Any number of turns.
    static Tween RotateBy(const TweenTarget& node, float degrees, float duration);
    /// From where the node is through the world points, on straight segments and at an even pace before easing.
    static Tween Path(const TweenTarget& node, std::vector<Vec2> points, float duration);
    static Tween LocalPath(const TweenTarget& node, std::vector<Vec2> points, float duration);
    /// The alpha of a canvas group, or of the colour of an image, text or sprite.
    static Tween FadeTo(const Ref<Component>& target, float alpha, float duration);
    static Tween ColorTo(const Ref<Component>& target, Color color, float duration);

    /// Anything else: hands `set` the values from one number to another.
    static Tween Value(const Ref<Object>& owner, float from, float to, float duration, std::function<void(float)> set);
    /// The same from whatever `get` returns at the start; for float, vectors and Color.
    template <class T, class Get, class Set>
    static Tween To(const Ref<Object>& owner, Get get, Set set, T to, float duration) {
        return Make(
            owner, [get] { return Pack(T(get())); }, [set](Vec4 v) { set(Unpack<T>(v)); }, Pack(to), duration);
    }

    /// An empty timeline to be filled before it starts. Its steps keep their own eases, delays and finite loops.
    static Tween Sequence(const Ref<Object>& owner);
    /// After everything so far.
    Tween Append(const Tween& step) const;
    /// Together with the step added last.
    Tween Join(const Tween& step) const;
    Tween Insert(float time, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    /// These callbacks belong to the sequence's owner.
    Tween AppendCallback(Action callback) const;
    Tween InsertCallback(float time, Action callback) const;

    /// Linear unless `SetDefaults` says otherwise.
    Tween Ease(nuvora::Ease ease) const;
    Tween Ease(const Curve& curve) const;
    Tween Delay(float seconds) const;
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// Fixes the start value and shows it at once. One number stands for every axis.
    Tween From(float value) const { return FromPacked(Vec4(value)); }
    Tween From(Vec2 value) const { return FromPacked(Pack(value)); }
    Tween From(Color value) const { return FromPacked(Pack(value)); }
    /// The end value is added to the start value.
    Tween Relative() const;
    /// Ignores the game's time scale.
    Tween RealTime(bool real = true) const;
    Tween UpdateOn(TweenUpdate step) const;
    /// A second name for `KillAll`, besides the target.
    Tween Id(const Ref<Object>& id) const;
    /// With false the tween outlasts its completion, so that it can be restarted.
    Tween AutoKill(bool autoKill) const;

    // One callback of each kind, skipped once its owner is gone.
    Tween OnStart(const Ref<Object>& owner, Action callback) const;
    Tween OnUpdate(const Ref<Object>& owner, Action callback) const;
    Tween OnComplete(const Ref<Object>& owner, Action callback) const;
    /// After completion or `Kill`, but not when the tween ends with its target.
    Tween OnKill(const Ref<Object>& owner, Action callback) const;

    Tween Pause() const;
    Tween Play() const;
    /// Back to the start values and on from there.
    void Restart() const;
    /// Jumps to the end and runs the callbacks on the way. An endless tween has no end and is left alone.
    void Complete() const;
    /// Stops where it is, without completing.
    void Kill() const;
    /// Kills every tween with this target, owner or id. The steps of a sequence go only with their sequence.
    static void KillAll(const Ref<Object>& targetOrId);

    /// False once killed.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    /// The length of one loop.
    float Duration() const;

    static void SetDefaults(bool autoKill, nuvora::Ease ease);
    /// Advances the tweens of one kind. The frame does this for all but `Manual`.
    static void UpdateAll(TweenUpdate step, float gameSeconds, float realSeconds);
    /// Drops every tween silently.
    static void Clear();

private:
    explicit Tween(std::weak_ptr<TweenTimeline> timeline);

    static Tween Make(const Ref<Object>& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                      float duration);
    Tween FromPacked(Vec4 value) const;
    template <class F>
    Tween With(F change) const;

    static Vec4 Pack(float v) { return Vec4(v); }
    static Vec4 Pack(Vec2 v) { return {v, 0, 0}; }
    static Vec4 Pack(Vec3 v) { return {v, 0}; }
    static Vec4 Pack(Vec4 v) { return v; }
    static Vec4 Pack(Color c) { return {c.r, c.g, c.b, c.a}; }
    template <class T>
    static T Unpack(Vec4 v) {
        if constexpr (std::is_same_v<T, Color>) {
            return {v.x, v.y, v.z, v.w};
        } else if constexpr (std::is_same_v<T, float>) {
            return v.x;
        } else {
            return T(v);
        }
    }

    std::weak_ptr<TweenTimeline> _timeline;
};

}  // namespace nuvora
