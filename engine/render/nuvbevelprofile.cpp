#include "nuvbevelprofile.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace {

const double kCreaseCos = 0.8660254037844387; // cos 30°
// Profiles of objects of a normal size keep within this share of the width;
// coarser ones are of objects small on screen.
const double kNormalTolerance = 0.03;
const double kFineTolerance = 0.003;

double clamp01(double v)
{
    return std::max(0.0, std::min(1.0, v));
}

// Height over width, both 0..1, one function per profile in the editor's order.
double profileHeight(int type, double x)
{
    switch (type) {
    case 0: // straight chamfer
        return x;
    case 1: // round, convex
        return std::sqrt(std::max(0.0, 1 - (1 - x) * (1 - x)));
    case 2: // cove, concave
        return 1 - std::sqrt(std::max(0.0, 1 - x * x));
    case 3: // one step
        return x < 0.5 ? 0.5 : 1.0;
    case 4: // two steps
        return x < 1 ? (1 + std::floor(x * 3)) / 3 : 1.0;
    case 5: // ogee
        return 0.5 - 0.5 * std::cos(M_PI * x);
    case 6: // steep chamfer
        return clamp01(2 * x);
    case 7: // shallow chamfer
        return clamp01(2 * x - 1);
    case 8: // round, then flat
        return std::sqrt(std::max(0.0, 1 - std::pow(1 - clamp01(2 * x), 2)));
    case 9: // bulge
        return clamp01(x + 0.3 * std::sin(M_PI * x));
    case 10: // groove
        return clamp01(x - 0.25 * std::sin(M_PI * x));
    case 11: // wave
        return clamp01(x + 0.12 * std::sin(3 * M_PI * x));
    case 12: // ridge and shelf
        return x < 0.5 ? 1 - std::abs(2 * x - 1) * 0.5 : 1.0;
    case 13: // pillow
        return std::sqrt(std::sin(M_PI * x / 2));
    case 14: // round step
        return 0.5 * std::sqrt(std::max(0.0, 1 - std::pow(1 - clamp01(2 * x), 2))) + 0.5 * clamp01(2 * x - 1);
    default: // soft shoulder
        return clamp01(x < 0.6 ? 1.4 * x * x : 1 - 0.9 * std::pow(1 - x, 1.5));
    }
}

// Where the profiles jump or bend sharply, as shares of the width.
const double kBreaks[] = {0.0, 1.0 / 3, 0.5, 0.6, 2.0 / 3, 1.0};

// The width share at which a round bevel reaches profile share u: the inverse
// of the quarter circle sqrt(1 - (1 - x)^2).
double roundedWidth(double u)
{
    return 1 - std::sqrt(std::max(0.0, 1 - u * u));
}

struct Sample
{
    double x, h;
};

// Douglas-Peucker: keeps the points the polyline needs within tolerance.
void simplify(const std::vector<Sample>& s, size_t first, size_t last, double tolerance, std::vector<char>& keep)
{
    if (last <= first + 1)
        return;
    const double dx = s[last].x - s[first].x, dh = s[last].h - s[first].h;
    const double len = std::sqrt(dx * dx + dh * dh);
    double worst = -1;
    size_t at = first;
    for (size_t i = first + 1; i < last; ++i) {
        const double px = s[i].x - s[first].x, ph = s[i].h - s[first].h;
        const double d = len > 0 ? std::abs(px * dh - ph * dx) / len : std::sqrt(px * px + ph * ph);
        if (d > worst)
            worst = d, at = i;
    }
    if (worst <= tolerance)
        return;
    keep[at] = 1;
    simplify(s, first, at, tolerance, keep);
    simplify(s, at, last, tolerance, keep);
}

} // namespace

double NuvBevelProfile::height(int type, bool round, double x)
{
    type = qBound(0, type, int(Count) - 1);
    x = clamp01(x);
    const double u = round ? std::sqrt(std::max(0.0, 1 - (1 - x) * (1 - x))) : x;
    return clamp01(profileHeight(type, u));
}

double NuvBevelProfile::relativeTolerance(double absolute, double width, double coarseness)
{
    const double coarsest = std::min(0.5, kNormalTolerance * std::max(1.0, coarseness));
    return std::max(kFineTolerance, std::min(coarsest, absolute / width));
}

std::vector<NuvBevelProfile::Point> NuvBevelProfile::shape(int type, bool round, double tolerance)
{
    type = qBound(0, type, int(Count) - 1);
    tolerance = std::isfinite(tolerance) ? qBound(1e-4, tolerance, 0.2) : 0.01;

    // Dense samples in profile space u, with both sides of every jump.
    const int dense = 96;
    std::vector<double> us;
    for (int i = 0; i <= dense; ++i)
        us.push_back(double(i) / dense);
    us.insert(us.end(), std::begin(kBreaks), std::end(kBreaks));
    std::sort(us.begin(), us.end());
    us.erase(std::unique(us.begin(), us.end()), us.end());

    std::vector<Sample> s{{0, 0}};
    for (double u : us) {
        const double x = round ? roundedWidth(u) : u;
        const double left = u > 0 ? clamp01(profileHeight(type, u - 1e-9)) : 0.0;
        const double right = clamp01(profileHeight(type, u));
        if (std::abs(right - left) > 1e-6)
            s.push_back({x, left});
        s.push_back({x, right});
    }
    if (s.back().h < 1)
        s.push_back({1, 1});
    // Drop repeats, keep h from ever going down.
    std::vector<Sample> clean{s.front()};
    for (size_t i = 1; i < s.size(); ++i) {
        Sample p{std::max(s[i].x, clean.back().x), std::max(s[i].h, clean.back().h)};
        if (std::abs(p.x - clean.back().x) > 1e-12 || std::abs(p.h - clean.back().h) > 1e-12)
            clean.push_back(p);
    }

    std::vector<char> keep(clean.size(), 0);
    keep.front() = keep.back() = 1;
    simplify(clean, 0, clean.size() - 1, tolerance, keep);

    std::vector<Point> out;
    for (size_t i = 0; i < clean.size(); ++i)
        if (keep[i])
            out.push_back({clean[i].x, clean[i].h, false});
    // Creases where neighbouring pieces turn by more than 30°. The ends meet
    // the wall (straight up) and the face (flat), which count as the pieces
    // before the first point and after the last.
    for (size_t i = 0; i < out.size(); ++i) {
        double ax = 0, ah = 1, bx = 1, bh = 0;
        if (i > 0)
            ax = out[i].x - out[i - 1].x, ah = out[i].h - out[i - 1].h;
        if (i + 1 < out.size())
            bx = out[i + 1].x - out[i].x, bh = out[i + 1].h - out[i].h;
        const double la = std::sqrt(ax * ax + ah * ah), lb = std::sqrt(bx * bx + bh * bh);
        out[i].crease = la <= 0 || lb <= 0 || (ax * bx + ah * bh) / (la * lb) < kCreaseCos;
    }
    // A coarse profile's pieces turn sharply where the curve they follow is
    // smooth: the shading breaks only where the profile itself does, so a
    // round edge in two pieces still shades round.
    if (tolerance > kNormalTolerance) {
        const std::vector<Point> fine = shape(type, round, kFineTolerance);
        for (Point& p : out)
            p.crease = p.crease && std::any_of(fine.begin(), fine.end(), [&](const Point& f) {
                           return f.crease && std::abs(f.x - p.x) < 1e-9 && std::abs(f.h - p.h) < 1e-9;
                       });
    }
    return out;
}
