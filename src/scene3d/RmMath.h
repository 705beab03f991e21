// Vectors, turns and colours of the 3D engine: 32-bit floats, left-handed axes (x right, y up,
// z away from the viewer) and colours as 0xAARRGGBB.
#pragma once

#include <cmath>
#include <cstdint>

namespace kizamo {

struct RmVector {
    float x = 0;
    float y = 0;
    float z = 0;
};

inline RmVector operator+(RmVector a, RmVector b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline RmVector operator-(RmVector a, RmVector b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline RmVector operator*(RmVector a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline float Dot(RmVector a, RmVector b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline RmVector Cross(RmVector a, RmVector b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The length of v.
float VectorModulus(RmVector v);
// v times s.
RmVector VectorScale(RmVector v, float s);
// v of length 1; a zero (or not finite) vector gives the zero vector instead of dividing by 0.
RmVector VectorNormalize(RmVector v);
// v turned about `axis` by `theta` radians, with length 1. A positive turn about +y carries the
// side facing the viewer (−z) to the left, one about +x carries it upwards. A zero vector or
// a zero axis gives the zero vector or v's direction unturned.
RmVector VectorRotate(RmVector v, RmVector axis, float theta);

// A turn and a shift: p' = p.x * xAxis + p.y * yAxis + p.z * zAxis + origin. The axes are the
// frame's own axes seen from its parent.
struct RmTransform {
    RmVector xAxis{1, 0, 0};
    RmVector yAxis{0, 1, 0};
    RmVector zAxis{0, 0, 1};
    RmVector origin{};

    RmVector apply(RmVector p) const { return xAxis * p.x + yAxis * p.y + zAxis * p.z + origin; }
    RmVector turn(RmVector v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
    // The inverse, for a transform whose axes are orthonormal.
    RmTransform inverse() const;
};

// `outer` after `inner`: first inner, then outer.
RmTransform Compose(const RmTransform& outer, const RmTransform& inner);

// Axes with z along `dir` and y as near to `up` as a right angle to z allows; false (and the
// axes unchanged) when dir is zero or up is parallel to it.
bool OrientAxes(RmVector dir, RmVector up, RmTransform& transform);

// Colours: 0xAARRGGBB, each channel 0..255.
using RmColour = std::uint32_t;

// r, g, b, a in 0..1 (held to that range) to a colour.
RmColour CreateColorRGBA(double r, double g, double b, double a);
double ColorGetRed(RmColour c);
double ColorGetGreen(RmColour c);
double ColorGetBlue(RmColour c);
double ColorGetAlpha(RmColour c);
// A window-system colour 0x00BBGGRR with an alpha in 0..1.
RmColour VBColorA(std::uint32_t bgr, double alpha);

}  // namespace kizamo
