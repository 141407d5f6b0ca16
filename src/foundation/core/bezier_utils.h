/// Points on Bézier curves, for flights and ropes. A point is a `Vec2` or a `Vec3`.
#pragma once

#include <vector>

#include "base/math.h"

namespace nuvora {

class BezierUtils final {
public:
    /// The point at `t` of the curve with this control polygon, by repeated interpolation.
    template <class Point>
    static Point Bezier(float t, std::vector<Point> polygon) {
        for (; polygon.size() > 1; polygon.pop_back()) {
            for (size_t k = 0; k + 1 < polygon.size(); ++k) polygon[k] = (1 - t) * polygon[k] + t * polygon[k + 1];
        }
        return polygon.empty() ? Point(0) : polygon.front();
    }

    /// The curve through three control points, which is of the second degree.
    template <class Point>
    static Point CalculateCubicBezierPoint(float t, Point p0, Point p1, Point p2) {
        return Bezier<Point>(t, {p0, p1, p2});
    }
    template <class Point>
    static Point CalculateThreePowerBezierPoint(float t, Point p0, Point p1, Point p2, Point p3) {
        return Bezier<Point>(t, {p0, p1, p2, p3});
    }

    /// The far ends of `segmentNum` steps: the start is left out.
    template <class Point>
    static std::vector<Point> GetBeizerList(Point start, Point control, Point end, int segmentNum) {
        return Steps<Point>({start, control, end}, segmentNum);
    }
    template <class Point>
    static std::vector<Point> GetThreePowerBezierList(Point start, Point control1, Point control2, Point end,
                                                      int segmentNum) {
        return Steps<Point>({start, control1, control2, end}, segmentNum);
    }

    /// The start, then the far ends of `segmentNum` steps.
    template <class Point>
    static std::vector<Point> GetBezierPath(Point start, std::vector<Point> controls, Point end, int segmentNum) {
        controls.insert(controls.begin(), start);
        controls.push_back(end);
        std::vector<Point> path = Steps(controls, segmentNum);
        path.insert(path.begin(), start);
        return path;
    }

private:
    template <class Point>
    static std::vector<Point> Steps(const std::vector<Point>& polygon, int count) {
        std::vector<Point> points;
        for (int i = 1; i <= count; ++i)
            points.push_back(Bezier(static_cast<float>(i) / static_cast<float>(count), polygon));
        return points;
    }
};

}  // namespace nuvora
