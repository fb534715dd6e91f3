// The position of two lines and the hidden values a student finds, worked
// out again in exact fractions by vector algebra, apart from the
// program's own arithmetic, for the tests to hold its answers against.
#pragma once

#include "sheets/line_positions.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <optional>
#include <set>
#include <utility>

namespace exact {

// A fraction in lowest terms, d > 0. Fine for values within
// position_value_limit: no product of the algebra below leaves 64 bits.
struct Q {
    std::int64_t n, d;
};

inline Q q(std::int64_t n, std::int64_t d = 1)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    std::int64_t g = std::gcd(n, d);
    return {n / g, d / g};
}

inline Q operator-(Q x, Q y)
{
    return q(x.n * y.d - y.n * x.d, x.d * y.d);
}
inline Q operator*(Q x, Q y)
{
    return q(x.n * y.n, x.d * y.d);
}
inline Q operator/(Q x, Q y)
{
    return q(x.n * y.d, x.d * y.n);
}
inline bool whole(Q x)
{
    return x.d == 1;
}

using V = std::array<Q, 3>;

inline V cross(const V &x, const V &y)
{
    return {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2],
            x[0] * y[1] - x[1] * y[0]};
}

inline bool is_zero(const V &x)
{
    return x[0].n == 0 && x[1].n == 0 && x[2].n == 0;
}

// Whether the triple product (u x w) . (b - a) is 0, that is whether the
// lines lie in one plane. For values within position_value_limit each of
// its three terms stays below 2^62, but their sum may not fit into 64
// bits; taken modulo 2^64, where unsigned numbers wrap, it is 0 exactly
// when the sum is, since the sum lies below 2^64 in size.
inline bool in_one_plane(const Exercise &p)
{
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < 3; i++) {
        const std::size_t j = (i + 1) % 3;
        const std::size_t k = (i + 2) % 3;
        const std::int64_t normal = p.u[j] * p.w[k] - p.u[k] * p.w[j];
        sum += static_cast<std::uint64_t>(normal) *
               static_cast<std::uint64_t>(p.b[i] - p.a[i]);
    }
    return sum == 0;
}

// A hidden value as the rule wants it: whole, nonzero, inside the range.
inline bool hidden_fits(Q x, ValueRange range)
{
    return whole(x) && x.n != 0 && range.lower <= x.n && x.n <= range.upper;
}

// What a student finds: the position, k and the point test's r for
// parallel directions, else r and t; the others 0.
struct Found {
    Position position;
    std::int64_t k;
    std::array<std::int64_t, 3> point_r;
    std::int64_t r, t;
};

// The position by vector algebra: u x w for parallel directions, u x d for
// b on g, the triple product for a common point, and r and t of the rule
// by Cramer's rule on fractions; nothing when `p` is no nice exercise.
inline std::optional<Found> solve(const Exercise &p, NiceRules rules)
{
    const ValueRange range = rules.range;
    std::set<std::int64_t> seen;
    for (std::size_t i = 0; i < 3; i++)
        for (std::int64_t v : {p.a[i], p.u[i], p.b[i], p.w[i]})
            if (v == 0 || v < range.lower || v > range.upper ||
                (!seen.insert(v).second && rules.numbers == Numbers::different))
                return std::nullopt;
    V u, w, d;
    for (std::size_t i = 0; i < 3; i++) {
        u[i] = q(p.u[i]);
        w[i] = q(p.w[i]);
        d[i] = q(p.b[i] - p.a[i]);
    }
    Found found{Position::identical, 0, {0, 0, 0}, 0, 0};
    if (is_zero(cross(u, w))) {
        const Q k = w[0] / u[0];
        if (!hidden_fits(k, range) || k.n == 1)
            return std::nullopt;
        found.k = k.n;
        for (std::size_t i = 0; i < 3; i++) {
            const Q r = d[i] / u[i];
            if (!hidden_fits(r, range))
                return std::nullopt;
            found.point_r[i] = r.n;
        }
        found.position =
            is_zero(cross(u, d)) ? Position::identical : Position::parallel;
        return found;
    }
    const bool meet = in_one_plane(p);
    for (auto [i, j] : {std::pair<std::size_t, std::size_t>{0, 1},
                        std::pair<std::size_t, std::size_t>{0, 2},
                        std::pair<std::size_t, std::size_t>{1, 2}}) {
        const Q det = u[j] * w[i] - u[i] * w[j];
        if (det.n == 0)
            continue;
        const Q r = (w[i] * d[j] - d[i] * w[j]) / det;
        const Q t = (u[i] * d[j] - d[i] * u[j]) / det;
        if (!hidden_fits(r, range) || !hidden_fits(t, range))
            return std::nullopt;
        found.position = meet ? Position::intersecting : Position::skew;
        found.r = r.n;
        found.t = t.n;
        return found;
    }
    return std::nullopt;
}

} // namespace exact
