// Pictures made of shapes: the end cursors, the "no picture" icon and the net texture. Each pixel
// averages 4×4 samples of a scene that paints shapes over one another by their distance fields.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/ProceduralArt.h"

namespace kizamo {

namespace {

struct Vec {
    double x = 0, y = 0;
};
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

// Premultiplied colour, 0..1.
struct Paint {
    double r = 0, g = 0, b = 0, a = 0;
};

Paint Solid(int r, int g, int b, double alpha = 1) {
    return {r / 255.0 * alpha, g / 255.0 * alpha, b / 255.0 * alpha, alpha};
}

Paint Over(Paint top, Paint below) {
    const double k = 1 - top.a;
    return {top.r + below.r * k, top.g + below.g * k, top.b + below.b * k, top.a + below.a * k};
}

// Signed distances: negative inside.
double PolygonDistance(const std::vector<Vec>& polygon, Vec p) {
    double best = Dot(p - polygon[0], p - polygon[0]);
    double sign = 1;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec e = polygon[j] - polygon[i], w = p - polygon[i];
        const double t = std::clamp(Dot(w, e) / Dot(e, e), 0.0, 1.0);
        const Vec d{w.x - e.x * t, w.y - e.y * t};
        best = std::min(best, Dot(d, d));
        const bool c1 = p.y >= polygon[i].y, c2 = p.y < polygon[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(best);
}

double BoxDistance(Vec p, double left, double top, double right, double bottom, double radius = 0) {
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double qx = std::abs(p.x - cx) - ((right - left) / 2 - radius);
    const double qy = std::abs(p.y - cy) - ((bottom - top) / 2 - radius);
    const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

double CircleDistance(Vec p, Vec centre, double radius) {
    return std::hypot(p.x - centre.x, p.y - centre.y) - radius;
}

// Distance to a line segment thickened to `halfWidth` on each side.
double StrokeDistance(Vec p, Vec a, Vec b, double halfWidth) {
    const Vec ab = b - a, ap = p - a;
    const double t = std::clamp(Dot(ap, ab) / Dot(ab, ab), 0.0, 1.0);
    return std::hypot(ap.x - ab.x * t, ap.y - ab.y * t) - halfWidth;
}

RgbaImage Render(int width, int height, const std::function<Paint(Vec)>& scene) {
    RgbaImage image(width, height);
    constexpr int n = 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Paint sum;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const Paint c = scene({x + (sx + 0.5) / n, y + (sy + 0.5) / n});
                    sum.r += c.r, sum.g += c.g, sum.b += c.b, sum.a += c.a;
                }
            }
            const double a = sum.a / (n * n);
            if (a <= 0) continue;  // stays transparent black
            auto channel = [&](double v) {
                return int(std::lround(std::clamp(v / (n * n) / a, 0.0, 1.0) * 255));
            };
            image.setPixel(x, y,
                           MakeArgb(int(std::lround(a * 255)), channel(sum.r), channel(sum.g),
                                    channel(sum.b)));
        }
    }
    return image;
}

// The right-pointing cursor in its own 32×32 frame; the others are it mirrored or turned. Edges
// that run along the axes lie on whole pixels, so only the arrowhead's slopes are smoothed.
double RightArrowDistance(Vec p) {
    static const std::vector<Vec> head{{19, 9}, {26, 16}, {19, 23}};
    const double bar = BoxDistance(p, 8, 8, 10, 24);  // the board end the arrow pulls
    const double shaft = BoxDistance(p, 10, 15, 20, 17);
    return std::min({bar, shaft, PolygonDistance(head, p)});
}

}  // namespace

RgbaImage DrawEndCursor(ArrowDirection direction, int size) {
    if (size <= 0) return {};
    const double unit = 32.0 / size;
    return Render(size, size, [direction, unit](Vec at) {
        const Vec p{at.x * unit, at.y * unit};
        Vec q = p;
        switch (direction) {
            case ArrowDirection::Right:
                break;
            case ArrowDirection::Left:
                q = {32 - p.x, p.y};
                break;
            case ArrowDirection::Down:
                q = {p.y, p.x};
                break;
            case ArrowDirection::Up:
                q = {32 - p.y, p.x};
                break;
        }
        const double d = RightArrowDistance(q);
        if (d <= 0) return Solid(0, 0, 0);
        if (d <= 1.0) return Solid(255, 255, 255);
        return Paint{};
    });
}

RgbaImage DrawNoPictureIcon() {
    return Render(48, 48, [](Vec p) {
        Paint c;
        // A photo print with a soft shadow, a white border and a faded landscape.
        if (BoxDistance(p, 5, 10, 45, 42, 2) <= 0) c = Solid(0, 0, 0, 0.18);
        if (BoxDistance(p, 3, 8, 44, 40, 2) <= 0) c = Solid(150, 150, 150);
        if (BoxDistance(p, 4, 9, 43, 39, 1.2) <= 0) c = Solid(250, 250, 250);
        if (BoxDistance(p, 7, 12, 40, 36) <= 0) {
            const double sky = (p.y - 12) / 24;
            c = Solid(int(206 + 30 * sky), int(214 + 24 * sky), int(224 + 16 * sky));
            if (CircleDistance(p, {12.5, 17}, 2.8) <= 0) c = Solid(246, 246, 240);
            static const std::vector<Vec> farHills{{7, 30},  {17, 19}, {24, 26}, {29, 22},
                                                   {40, 31}, {40, 36}, {7, 36}};
            static const std::vector<Vec> nearHill{{7, 36},  {7, 32},  {16, 29},
                                                   {27, 31}, {40, 28}, {40, 36}};
            if (PolygonDistance(farHills, p) <= 0) c = Solid(170, 178, 188);
            if (PolygonDistance(nearHill, p) <= 0) c = Solid(146, 154, 162);
        }
        // Struck through inside the print's border: there is no photo yet.
        if (BoxDistance(p, 7, 12, 40, 36) <= 0) {
            if (StrokeDistance(p, {7, 36}, {40, 12}, 2.6) <= 0) c = Solid(250, 250, 250);
            if (StrokeDistance(p, {7, 36}, {40, 12}, 1.4) <= 0) c = Solid(200, 72, 64);
        }
        return c;
    });
}

RgbaImage DrawNetTexture() {
    constexpr int size = 128, spacing = 32;
    return Render(size, size, [](Vec p) {
        // Distance to the nearest line of each diagonal family; the spacing divides the size.
        auto distance = [](double t) {
            const double m = std::fmod(t, spacing);
            return std::min(m < 0 ? m + spacing : m, spacing - (m < 0 ? m + spacing : m)) /
                   std::sqrt(2.0);
        };
        const double d = std::min(distance(p.x + p.y), distance(p.x - p.y));
        return d <= 1.4 ? Solid(214, 34, 30) : Solid(252, 240, 232);
    });
}

}  // namespace kizamo
