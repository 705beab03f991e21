// Wraps: texture coordinates for every corner of a mesh builder from where the corner lies.
#include <algorithm>
#include <cmath>

#include "scene3d/RmLibraryImpl.h"

namespace kizamo {

namespace {

constexpr float TwoPi = 6.28318530717959f;

// Cylinder: once round the wrap's z axis (starting at its y axis) is one u; v runs along the axis.
// A face that straddles the seam gets its small u values moved up a turn, so it is not smeared
// over the whole texture backwards.
void WrapCylinder(const RmWrap& w, RmBuilder& b, const std::vector<RmVector>& local) {
    for (const RmFaceData& face : b.faces) {
        RmCorner* corners = b.corners.data() + face.firstCorner;
        float turns[MaxFaceCorners];
        for (int i = 0; i < face.cornerCount; ++i) {
            const RmVector q = local[corners[i].vertex];
            const float angle = std::atan2(q.x, q.y);  // 0 on the y axis
            turns[i] = (angle < 0 ? angle + TwoPi : angle) / TwoPi;
        }
        const auto [lo, hi] = std::minmax_element(turns, turns + face.cornerCount);
        const bool straddles = *hi - *lo > 0.5f;
        for (int i = 0; i < face.cornerCount; ++i) {
            const float turn = straddles && turns[i] < 0.5f ? turns[i] + 1 : turns[i];
            corners[i].u = w.ou + w.su * turn;
            corners[i].v = w.ov + w.sv * local[corners[i].vertex].z / WrapRepeatUnits;
        }
    }
}

// Chrome: the face's normal picks the wrap axis it is seen along; the texture lies flat on the
// face with u along the face's longer side, one repeat per WrapRepeatUnits.
void WrapChrome(const RmWrap& w, RmBuilder& b, const std::vector<RmVector>& local) {
    for (const RmFaceData& face : b.faces) {
        RmCorner* corners = b.corners.data() + face.firstCorner;
        RmVector normal{};
        const RmVector p0 = local[corners[0].vertex];
        for (int i = 1; i + 1 < face.cornerCount; ++i)
            normal =
                normal + Cross(local[corners[i].vertex] - p0, local[corners[i + 1].vertex] - p0);
        const float ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
        // The two coordinates of the plane the face is laid on.
        auto planeOf = [&](RmVector q) -> std::pair<float, float> {
            if (ax >= ay && ax >= az) return {q.y, q.z};
            if (ay >= az) return {q.x, q.z};
            return {q.x, q.y};
        };
        float minA = 0, maxA = 0, minB = 0, maxB = 0;
        for (int i = 0; i < face.cornerCount; ++i) {
            const auto [a, c] = planeOf(local[corners[i].vertex]);
            minA = i ? std::min(minA, a) : a;
            maxA = i ? std::max(maxA, a) : a;
            minB = i ? std::min(minB, c) : c;
            maxB = i ? std::max(maxB, c) : c;
        }
        const bool alongFirst = maxA - minA >= maxB - minB;
        for (int i = 0; i < face.cornerCount; ++i) {
            const auto [a, c] = planeOf(local[corners[i].vertex]);
            const float along = alongFirst ? a : c, across = alongFirst ? c : a;
            corners[i].u = w.ou + w.su * along / WrapRepeatUnits;
            corners[i].v = w.ov + w.sv * across / WrapRepeatUnits;
        }
    }
}

// Flat and sphere wraps are not used by the program; they lay the texture on the wrap's x-y plane.
void WrapFlat(const RmWrap& w, RmBuilder& b, const std::vector<RmVector>& local) {
    for (RmCorner& c : b.corners) {
        c.u = w.ou + w.su * local[c.vertex].x / WrapRepeatUnits;
        c.v = w.ov + w.sv * local[c.vertex].y / WrapRepeatUnits;
    }
}

}  // namespace

RmHandle RmLibrary::CreateWrap(int type, RmHandle frame, float ox, float oy, float oz, float dx,
                               float dy, float dz, float ux, float uy, float uz, float ou, float ov,
                               float su, float sv) {
    if (!initialized_) return 0;
    if (frame && !d_->frame(frame)) return 0;
    auto w = std::make_unique<RmWrap>();
    w->type = type;
    if (!OrientAxes({dx, dy, dz}, {ux, uy, uz}, w->axes)) return 0;
    w->axes.origin = {ox, oy, oz};
    w->ou = ou;
    w->ov = ov;
    w->su = su;
    w->sv = sv;
    w->frame = frame;
    const RmHandle h = d_->insert(std::move(w));
    if (h && frame) d_->addRef(frame);
    return h;
}

bool RmLibrary::Apply(RmHandle wrap, RmHandle builder, RmHandle frame) {
    const RmWrap* w = d_->as<RmWrap>(wrap, RmClass::Wrap);
    RmBuilder* b = d_->builder(builder);
    if (!w || !b || (frame && !d_->frame(frame))) return false;
    // Positions into the wrap's own axes: first into the given frame's view of the builder
    // (relative to the wrap's frame), then about the wrap's origin.
    RmTransform toWrap = w->axes.inverse();
    if (frame) {
        const RmTransform wrapSpace = w->frame ? d_->worldOf(w->frame) : RmTransform{};
        toWrap = Compose(toWrap, Compose(wrapSpace.inverse(), d_->worldOf(frame)));
    }
    std::vector<RmVector> local(b->vertices.size());
    for (std::size_t i = 0; i < local.size(); ++i) local[i] = toWrap.apply(b->vertices[i]);

    switch (RmWrapType(w->type)) {
        case RmWrapType::Cylinder:
            WrapCylinder(*w, *b, local);
            break;
        case RmWrapType::Chrome:
            WrapChrome(*w, *b, local);
            break;
        default:
            WrapFlat(*w, *b, local);
            break;
    }
    return true;
}

}  // namespace kizamo
