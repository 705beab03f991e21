// Vector, transform and colour routines of the 3D engine.
#include "scene3d/RmMath.h"

#include <algorithm>

namespace kizamo {

float VectorModulus(RmVector v) {
    return std::sqrt(Dot(v, v));
}

RmVector VectorScale(RmVector v, float s) {
    return v * s;
}

RmVector VectorNormalize(RmVector v) {
    const float length = VectorModulus(v);
    if (!(length > 0) || !std::isfinite(length)) return {};
    return v * (1.0f / length);
}

RmVector VectorRotate(RmVector v, RmVector axis, float theta) {
    const RmVector a = VectorNormalize(axis);
    const RmVector unit = VectorNormalize(v);
    if (a.x == 0 && a.y == 0 && a.z == 0) return unit;
    // Rodrigues' formula; with x right, y up and z away it turns the way the view's turns go.
    const float c = std::cos(theta), s = std::sin(theta);
    const RmVector turned = unit * c + Cross(a, unit) * s + a * (Dot(a, unit) * (1 - c));
    return VectorNormalize(turned);
}

RmTransform RmTransform::inverse() const {
    RmTransform t;
    t.xAxis = {xAxis.x, yAxis.x, zAxis.x};
    t.yAxis = {xAxis.y, yAxis.y, zAxis.y};
    t.zAxis = {xAxis.z, yAxis.z, zAxis.z};
    t.origin = t.turn(origin) * -1.0f;
    return t;
}

RmTransform Compose(const RmTransform& outer, const RmTransform& inner) {
    RmTransform t;
    t.xAxis = outer.turn(inner.xAxis);
    t.yAxis = outer.turn(inner.yAxis);
    t.zAxis = outer.turn(inner.zAxis);
    t.origin = outer.apply(inner.origin);
    return t;
}

bool OrientAxes(RmVector dir, RmVector up, RmTransform& transform) {
    const RmVector z = VectorNormalize(dir);
    if (z.x == 0 && z.y == 0 && z.z == 0) return false;
    const RmVector y = VectorNormalize(up - z * Dot(up, z));
    if (y.x == 0 && y.y == 0 && y.z == 0) return false;
    transform.zAxis = z;
    transform.yAxis = y;
    transform.xAxis = Cross(y, z);  // left-handed: x = y × z
    return true;
}

namespace {

int Channel(double v) {
    if (!(v > 0)) return 0;  // also NaN
    if (v >= 1) return 255;
    return int(std::lround(v * 255));
}

}  // namespace

RmColour CreateColorRGBA(double r, double g, double b, double a) {
    return (RmColour(Channel(a)) << 24) | (RmColour(Channel(r)) << 16) |
           (RmColour(Channel(g)) << 8) | RmColour(Channel(b));
}

double ColorGetRed(RmColour c) {
    return ((c >> 16) & 0xFF) / 255.0;
}
double ColorGetGreen(RmColour c) {
    return ((c >> 8) & 0xFF) / 255.0;
}
double ColorGetBlue(RmColour c) {
    return (c & 0xFF) / 255.0;
}
double ColorGetAlpha(RmColour c) {
    return ((c >> 24) & 0xFF) / 255.0;
}

RmColour VBColorA(std::uint32_t bgr, double alpha) {
    return CreateColorRGBA((bgr & 0xFF) / 255.0, ((bgr >> 8) & 0xFF) / 255.0,
                           ((bgr >> 16) & 0xFF) / 255.0, alpha);
}

}  // namespace kizamo
