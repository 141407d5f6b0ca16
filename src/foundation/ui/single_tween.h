/// One step of a `UITweenSequence`, as a template describes it: a pause, or one property of one node on its way to a
/// value.
#pragma once

#include "engine/tween/tween.h"

namespace nuvora {

/// `Move` is the local position and `AnchorPos3D` the anchored one; `Image` to `Canvas` fade that kind of component.
enum class TweenType { Move, Rotate, Scale, Image, Text, RichText, Canvas, AnchorPos3D };
NV_ENUM(TweenType, Move, Rotate, Scale, Image, Text, RichText, Canvas, AnchorPos3D)

/// After the steps so far, together with the one before, or at a fixed time.
enum class LinkType { Append, Join, Insert };
NV_ENUM(LinkType, Append, Join, Insert)

class SingleTween final {
public:
    /// Remembers the target's state. A step whose target lacks what it animates is logged and stays invalid.
    void Bind(Node& owner);
    /// Bound, and no pause.
    bool Animates() const { return !IsDelay && _isValid; }
    void SetStartStatus() const;
    /// Nothing unless it animates.
    Tween BuildTween() const;
    /// Puts the target back as it was at binding.
    void RecoverStatus() const;

    /// For an editor: between the step's values and the target's state.
    void CopyStartStatus(Node& owner);
    void PasteStartStatus(Node& owner);
    void CopyEndStatus(Node& owner);
    void PasteEndStatus(Node& owner);

    bool IsDelay = false;
    float Delay = 0;
    float Duration = 0;
    bool UseCurve = false;
    nuvora::Curve Curve;
    Ease EaseType = Ease::OutQuad;
    LinkType TweenerLinkType = LinkType::Append;
    float AtPosition = 0;
    TweenType Mode = TweenType::Move;
    /// Left out, it is the sequence's own node.
    Ref<Node> Target;
    /// Jump to the start value when the step begins.
    bool OverrideStartStatus = false;
    /// A position's third number is the depth; a rotation's first two are the tilt.
    Vec3 StartPos{0}, EndPos{0};
    Vec3 StartRotation{0}, EndRotation{0};
    Vec3 StartScale{0}, EndScale{0};
    float StartAlpha = 0, EndAlpha = 0;

    NV_RECORD(SingleTween, IsDelay, Delay, Duration, UseCurve, Curve, EaseType, TweenerLinkType, AtPosition, Mode,
              Target, OverrideStartStatus, StartPos, EndPos, StartRotation, EndRotation, StartScale, EndScale,
              StartAlpha, EndAlpha)

private:
    enum class Point { Start, End };

    Node& TargetOr(Node& owner) const { return Target ? *Target : owner; }
    Vec4 ValueAt(Point point) const;
    void SetValueAt(Point point, Vec4 value);
    void Copy(Point point, Node& owner);
    void Paste(Point point, Node& owner) const;

    bool _isValid = false;
    Vec4 _recoverValue{0};
};

}  // namespace nuvora
