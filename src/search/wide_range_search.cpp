// The pruned walk for ranges of any width: it keeps the loop order of the
// plain enumeration (a1 a2 a3 u1 u2 u3 k s, each ascending) but leaves out
// every value with which all candidates below it fail the acceptance test.
//
// How it prunes. The walk chooses a1 a2 a3 u1 u2 u3 one after the other
// and carries along, for k and for s, the values still possible (Choices:
// an interval, and once it spans at most 64 values, one bit per value).
// Three cuts make it fast:
// 1. A point or a direction is tried only where some k and some s can
//    still put w = k*u and b = a + s*u inside the range (point_spans,
//    direction_spans); these spans step over the long stretches of a wide
//    range where nothing fits, and before the directions are chosen,
//    directions_left checks that three different ones can still be found.
// 2. Each chosen direction u_i narrows k and s to the values that keep w_i
//    and b_i in range, nonzero and apart from every value chosen so far
//    (keep_factors, keep_parameters). A branch ends when no k or no s is
//    left.
// 3. Once u1 and u2 are chosen, the few pairs of k and s left are listed
//    and tried for each u3 (collect_pairs, finish_with_pairs).
// Every cut removes only candidates that fail the acceptance test, and
// every candidate handed on has passed is_acceptable, so the walk finds
// exactly the plain walk's exercises in the same order; the tests hold it
// against the plain walk.
#include "search/wide_range_search.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace {

// The values still possible for k or for s: an interval and, once it spans
// at most 64 values, one bit for each of them, so that single values that
// provably fail can be struck out as well.
struct Choices {
    std::int64_t first; // smallest value still possible
    std::int64_t last;  // largest value still possible
    std::uint64_t bits; // bit i stands for first + i, when tracked
};

constexpr std::int64_t bits_per_set = 64;

bool tracked(const Choices &c)
{
    return c.last - c.first < bits_per_set;
}

bool is_empty(const Choices &c)
{
    return c.first > c.last || (tracked(c) && c.bits == 0);
}

// All values of the interval first..last, tracked where it is narrow.
Choices make_choices(std::int64_t first, std::int64_t last)
{
    Choices c{first, last, 0};
    if (first <= last && tracked(c))
        c.bits = ~std::uint64_t{0} >> (bits_per_set - 1 - (last - first));
    return c;
}

// Calls `visit` for every value still possible, in ascending order, until
// it returns false.
template <class F>
void for_each_choice(const Choices &c, F visit)
{
    if (tracked(c)) {
        for (std::uint64_t bits = c.bits; bits != 0; bits &= bits - 1)
            if (!visit(c.first + std::countr_zero(bits)))
                return;
        return;
    }
    for (std::int64_t v = c.first; v <= c.last; v++)
        if (!visit(v))
            return;
}

// Strikes out every value for which `fails` holds; an untracked interval
// is kept whole.
template <class F>
Choices strike_out(Choices c, F fails)
{
    if (!tracked(c))
        return c;
    for (std::uint64_t bits = c.bits; bits != 0; bits &= bits - 1) {
        int bit = std::countr_zero(bits);
        if (fails(c.first + bit))
            c.bits &= ~(std::uint64_t{1} << bit);
    }
    return c;
}

// Narrows an interval `t` to the values for which base + t*step stays
// inside `range`; step is never 0, and |t*step| < 2^62 for 32-bit operands.
Choices narrow(Choices t, std::int64_t base, std::int64_t step,
               ValueRange range)
{
    const Span steps = steps_in_range(base, step, range);
    return make_choices(std::max(t.first, steps.first),
                        std::min(t.last, steps.last));
}

bool is_empty(const Span &span)
{
    return span.first > span.last;
}

Span intersect(const Span &a, const Span &b)
{
    return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// The values still possible in `c`, as one interval: where they are
// tracked one by one, from the lowest to the highest of them.
Span hull(const Choices &c)
{
    if (!tracked(c) || c.bits == 0)
        return {c.first, c.bits == 0 && tracked(c) ? c.first - 1 : c.last};
    return {c.first + std::countr_zero(c.bits),
            c.first + 63 - std::countl_zero(c.bits)};
}

// The part of 1..limit where `holds` is true, for a `holds` that changes
// its value at most once along 1..limit.
template <class F>
Span where_monotone(std::int64_t limit, F holds)
{
    bool at_first = holds(std::int64_t{1});
    bool at_last = holds(limit);
    if (at_first == at_last)
        return at_first ? Span{1, limit} : Span{1, 0};
    // The boundary lies between low (same as 1) and high (same as limit).
    std::int64_t low = 1;
    std::int64_t high = limit;
    while (high - low > 1) {
        std::int64_t mid = low + (high - low) / 2;
        (holds(mid) == at_first ? low : high) = mid;
    }
    return at_first ? Span{1, low} : Span{high, limit};
}

// The magnitudes v = |u| in 1..limit, for u of sign `sign`, for which some
// x of `xs` may put x*u inside `target`. Two conditions must hold:
// the smallest x must not overshoot and the largest must not fall short;
// each changes at most once as v grows, since t/v moves steadily towards 0.
// (That some multiple of v also falls between the bounds is not asked:
// the result may hold a few values too many, never one too few.)
Span reaching(Span target, Span xs, int sign, std::int64_t limit)
{
    std::int64_t t1 = target.first;
    std::int64_t t2 = target.last;
    if (sign < 0) {
        std::int64_t low = -t2;
        t2 = -t1;
        t1 = low;
    }
    Span not_over = where_monotone(
        limit, [&](std::int64_t v) { return xs.first <= floor_div(t2, v); });
    Span not_short = where_monotone(
        limit, [&](std::int64_t v) { return ceil_div(t1, v) <= xs.last; });
    return intersect(not_over, not_short);
}

// Intervals of values worth trying, ascending and apart once merged, at
// most `capacity` of them. Nothing may ever be dropped: a dropped span
// would make a cut stricter and lose exercises, so each list is as long as
// its bound, and adding asserts it.
template <int capacity>
struct SpanList {
    Span items[capacity]; // the intervals
    int count;            // how many are used

    void add(const Span &span)
    {
        assert(count < capacity);
        items[count++] = span;
    }
};

// One call of direction_spans or point_spans gives at most eight spans:
// two signs of u (or of s) times two parts of k times two of s (or of the
// signs of u).
using Spans = SpanList<8>;

// directions_left unites the spans of at most three points and those of
// any point: four calls.
using SpanUnion = SpanList<4 * 8>;

// Sorts `out` and merges intervals that overlap or touch.
template <int capacity>
void merge_spans(SpanList<capacity> &out)
{
    std::sort(out.items, out.items + out.count,
              [](const Span &x, const Span &y) { return x.first < y.first; });
    int merged = 0;
    for (int n = 0; n < out.count; n++) {
        if (merged > 0 && out.items[n].first <= out.items[merged - 1].last + 1)
            out.items[merged - 1].last =
                std::max(out.items[merged - 1].last, out.items[n].last);
        else
            out.items[merged++] = out.items[n];
    }
    out.count = merged;
}

// The values of k and of s still possible, each taken apart by sign
// (k neither 0 nor 1, s not 0), and the largest magnitude in the range.
struct SignedParts {
    Span k[2];          // negative k, then k of at least 2
    Span s[2];          // negative s, then positive s
    std::int64_t limit; // largest |value| of the range
};

SignedParts signed_parts(ValueRange range, const Choices &ks, const Choices &ss)
{
    const Span k = hull(ks);
    const Span s = hull(ss);
    return {{intersect(k, {k.first, -1}), intersect(k, {2, k.last})},
            {intersect(s, {s.first, -1}), intersect(s, {1, s.last})},
            std::max(-std::int64_t{range.lower}, std::int64_t{range.upper})};
}

// The directions u for which some k of `ks` (neither 0 nor 1) keeps k*u in
// range and some s of `ss` (not 0) puts s*u inside `s_target`: for the
// component with point a, that is the range moved by -a, so that
// b = a + s*u lies in range. Negative and positive k, s and u are taken
// apart, since each condition is monotone only on one side of 0.
void direction_spans(ValueRange range, Span s_target, const Choices &ks,
                     const Choices &ss, Spans &out)
{
    const Span k_target{range.lower, range.upper};
    const SignedParts parts = signed_parts(range, ks, ss);
    const std::int64_t limit = parts.limit;
    out.count = 0;
    if (limit < 1)
        return;
    for (int sign : {-1, 1}) {
        for (const Span &kp : parts.k) {
            if (is_empty(kp))
                continue;
            Span kr = reaching(k_target, kp, sign, limit);
            for (const Span &sp : parts.s) {
                if (is_empty(sp) || is_empty(kr))
                    continue;
                Span v = intersect(kr, reaching(s_target, sp, sign, limit));
                Span u = sign > 0 ? v : Span{-v.last, -v.first};
                u = intersect(u, {range.lower, range.upper});
                if (!is_empty(v) && !is_empty(u))
                    out.add(u);
            }
        }
    }
    merge_spans(out);
}

// The points a for which some direction u (one that some k of `ks` keeps
// in range) and some s of `ss` put b = a + s*u in range: for each sign of
// s and each interval of such u, a + s*u in range asks a to lie within
// the range moved by the smallest and the largest product s*u.
void point_spans(ValueRange range, const Choices &ks, const Choices &ss,
                 Spans &out)
{
    const SignedParts parts = signed_parts(range, ks, ss);
    const std::int64_t limit = parts.limit;
    out.count = 0;
    if (limit < 1)
        return;
    Span directions[4];
    int count = 0;
    for (int sign : {-1, 1})
        for (const Span &kp : parts.k) {
            if (is_empty(kp))
                continue;
            Span v = reaching({range.lower, range.upper}, kp, sign, limit);
            Span u = sign > 0 ? v : Span{-v.last, -v.first};
            if (!is_empty(v))
                directions[count++] = u;
        }
    for (const Span &sp : parts.s) {
        if (is_empty(sp))
            continue;
        for (int n = 0; n < count; n++) {
            const Span &u = directions[n];
            const std::int64_t corners[4] = {
                sp.first * u.first, sp.first * u.last, sp.last * u.first,
                sp.last * u.last};
            Span a{range.lower - *std::max_element(corners, corners + 4),
                   range.upper - *std::min_element(corners, corners + 4)};
            a = intersect(a, {range.lower, range.upper});
            if (!is_empty(a))
                out.add(a);
        }
    }
    merge_spans(out);
}

// Where s*u must lie for b = a + s*u to be in range.
Span moved_range(ValueRange range, std::int64_t a)
{
    return {range.lower - a, range.upper - a};
}

struct Walk {
    ValueRange range;
    AcceptAction on_accept;
    std::int64_t exercise_count;
    bool stopped;
    std::int64_t chosen[6]; // a1 a2 a3 u1 u2 u3
    bool small_range;       // the range spans at most 64 values
    std::uint64_t used;     // in a small range: bit v - lower for each chosen v
};

// True when `value` lies in the range and is none of the first `count`
// chosen values.
bool is_free(const Walk &walk, int count, std::int64_t value)
{
    if (!in_range(value, walk.range))
        return false;
    if (walk.small_range)
        return (walk.used >> (value - walk.range.lower) & 1) == 0;
    for (int i = 0; i < count; i++)
        if (walk.chosen[i] == value)
            return false;
    return true;
}

// After u_i is chosen: k must keep w_i = k*u_i in range and away from the
// chosen values, and no earlier w_j = k*u_j may equal u_i.
Choices keep_factors(const Walk &walk, int i, Choices ks)
{
    const std::int64_t *v = walk.chosen;
    const std::int64_t u = v[3 + i];
    if (!tracked(ks))
        ks = narrow(ks, 0, u, walk.range);
    return strike_out(ks, [&](std::int64_t k) {
        if (k == 0 || !is_free(walk, 4 + i, k * u))
            return true;
        for (int j = 0; j < i; j++)
            if (k * v[3 + j] == u)
                return true;
        return false;
    });
}

// After u_i is chosen: s must keep b_i = a_i + s*u_i in range, nonzero,
// away from the chosen values and from every earlier b_j, and no earlier
// b_j may equal u_i.
Choices keep_parameters(const Walk &walk, int i, Choices ss)
{
    const std::int64_t *v = walk.chosen;
    const std::int64_t a = v[i];
    const std::int64_t u = v[3 + i];
    if (!tracked(ss))
        ss = narrow(ss, a, u, walk.range);
    return strike_out(ss, [&](std::int64_t s) {
        std::int64_t b = a + s * u;
        if (s == 0 || b == 0 || !is_free(walk, 4 + i, b))
            return true;
        for (int j = 0; j < i; j++) {
            std::int64_t earlier = v[j] + s * v[3 + j];
            if (earlier == b || earlier == u)
                return true;
        }
        return false;
    });
}

// True when some k and s keep every w_j = k*u_j apart from every
// b_l = a_l + s*u_l, for the components chosen so far.
bool some_pair_fits(const Walk &walk, int i, const Choices &ks,
                    const Choices &ss)
{
    if (!tracked(ks) || !tracked(ss))
        return true;
    const std::int64_t *v = walk.chosen;
    bool found = false;
    for_each_choice(ks, [&](std::int64_t k) {
        for_each_choice(ss, [&](std::int64_t s) {
            found = true;
            for (int j = 0; j <= i && found; j++)
                for (int l = 0; l <= i && found; l++)
                    found = k * v[3 + j] != v[l] + s * v[3 + l];
            return !found;
        });
        return !found;
    });
    return found;
}

// The candidate with the chosen a and u; k, s and h are filled in later.
Exercise chosen_candidate(const Walk &walk)
{
    const std::int64_t *v = walk.chosen;
    Exercise e{};
    e.a = {v[0], v[1], v[2]};
    e.u = {v[3], v[4], v[5]};
    return e;
}

// Counts an accepted exercise and hands it on; false once the action has
// asked to stop.
bool report(Walk &walk, const Exercise &e)
{
    walk.exercise_count++;
    walk.stopped = !walk.on_accept.call(walk.on_accept.context, e);
    return !walk.stopped;
}

// True when k is neither 0 nor 1 and its w values are in range and clash
// with none of the chosen values: otherwise it fails whatever s is.
bool factor_fits(const Walk &walk, std::int64_t k)
{
    const std::int64_t *u = walk.chosen + 3;
    return k != 0 && k != 1 && is_free(walk, 6, k * u[0]) &&
           is_free(walk, 6, k * u[1]) && is_free(walk, 6, k * u[2]);
}

// Hands every acceptable candidate with the chosen a and u to the action.
// A k that cannot fit is passed over before any s is tried. Every other k
// fails for at most a few values of s each (those that make some b equal
// to another shown value), so trying the values of s one by one finds an
// exercise within a few steps unless only a few values of s are left.
void try_factors(Walk &walk, const Choices &ks, const Choices &ss)
{
    Exercise e = chosen_candidate(walk);
    for_each_choice(ks, [&](std::int64_t k) {
        if (!factor_fits(walk, k))
            return true;
        e.k = k;
        for_each_choice(ss, [&](std::int64_t s) {
            if (s == 0)
                return true;
            e.s = s;
            derive_line_h(e);
            return !is_acceptable(e, walk.range) || report(walk, e);
        });
        return !walk.stopped;
    });
}

// A k and an s that keep the first two components apart, with the values
// of h they give there.
struct Pair {
    std::int64_t k, s;   // the hidden values
    std::int64_t w1, w2; // k*u1, k*u2
    std::int64_t b1, b2; // a1 + s*u1, a2 + s*u2
};

constexpr int max_pairs = 64;

// The pairs that are left once u1 and u2 are chosen, in loop order.
struct Pairs {
    Pair items[max_pairs]; // the pairs found
    int count;             // how many of them are used
    bool complete;         // false when there were more than fit
};

void collect_pairs(const Walk &walk, const Choices &ks, const Choices &ss,
                   Pairs &pairs)
{
    const std::int64_t *v = walk.chosen;
    pairs.count = 0;
    pairs.complete = tracked(ks) && tracked(ss);
    for_each_choice(ks, [&](std::int64_t k) {
        for_each_choice(ss, [&](std::int64_t s) {
            Pair p{k, s, k * v[3], k * v[4], v[0] + s * v[3], v[1] + s * v[4]};
            if (p.w1 == p.b1 || p.w1 == p.b2 || p.w2 == p.b1 || p.w2 == p.b2)
                return true;
            if (pairs.count == max_pairs) {
                pairs.complete = false;
                return false;
            }
            pairs.items[pairs.count++] = p;
            return true;
        });
        return pairs.complete;
    });
}

// True when u3 = x with the pair `p` keeps all twelve shown values apart,
// nonzero and in range.
bool completes(const Walk &walk, std::int64_t x, const Pair &p)
{
    std::int64_t w3 = p.k * x;
    std::int64_t b3 = walk.chosen[2] + p.s * x;
    if (!is_free(walk, 5, w3) || !is_free(walk, 5, b3) || b3 == 0)
        return false;
    const std::int64_t h[4] = {p.w1, p.w2, p.b1, p.b2};
    for (std::int64_t value : h)
        if (value == x || value == w3 || value == b3)
            return false;
    return b3 != x && b3 != w3;
}

// Chooses u3 within `span` and hands on every candidate whose k and s are
// among `pairs`.
void finish_in_span(Walk &walk, const Pairs &pairs, const Span &span)
{
    for (std::int64_t x = span.first; x <= span.last; x++) {
        if (x == 0 || !is_free(walk, 5, x))
            continue;
        walk.chosen[5] = x;
        Exercise e = chosen_candidate(walk);
        for (int i = 0; i < pairs.count; i++) {
            const Pair &p = pairs.items[i];
            if (!completes(walk, x, p))
                continue;
            e.k = p.k;
            e.s = p.s;
            derive_line_h(e);
            if (is_acceptable(e, walk.range) && !report(walk, e))
                return;
        }
    }
}

// Chooses u3 and hands on every candidate whose k and s are among `pairs`.
void finish_with_pairs(Walk &walk, const Pairs &pairs)
{
    if (pairs.count == 0)
        return;
    std::int64_t k_low = pairs.items[0].k;
    std::int64_t k_high = k_low;
    std::int64_t s_low = pairs.items[0].s;
    std::int64_t s_high = s_low;
    for (int i = 1; i < pairs.count; i++) {
        k_low = std::min(k_low, pairs.items[i].k);
        k_high = std::max(k_high, pairs.items[i].k);
        s_low = std::min(s_low, pairs.items[i].s);
        s_high = std::max(s_high, pairs.items[i].s);
    }
    Spans spans;
    direction_spans(walk.range, moved_range(walk.range, walk.chosen[2]),
                    make_choices(k_low, k_high), make_choices(s_low, s_high),
                    spans);
    for (int n = 0; n < spans.count && !walk.stopped; n++)
        finish_in_span(walk, pairs, spans.items[n]);
}

void choose(Walk &walk, int depth, const Choices &ks, const Choices &ss);

// How many values of `spans` are none of the first `count` chosen values,
// counted up to `enough`.
template <int capacity>
std::int64_t unused_in(const Walk &walk, int count,
                       const SpanList<capacity> &spans, std::int64_t enough)
{
    std::int64_t found = 0;
    for (int n = 0; n < spans.count && found < enough; n++) {
        const Span &span = spans.items[n];
        found += span.last - span.first + 1;
        for (int i = 0; i < count; i++)
            if (span.first <= walk.chosen[i] && walk.chosen[i] <= span.last)
                found--;
    }
    return std::min(found, enough);
}

// With the points a1 to a_(depth+1) chosen, the directions that an
// exercise with them would show (three different values, none of them a
// point) must still be there: each chosen component needs one of its own,
// the chosen ones together one each, and all three together three, where
// a component still to come may take any direction that some point could.
bool directions_left(const Walk &walk, int depth, const Choices &ks,
                     const Choices &ss)
{
    const int chosen = depth + 1;
    SpanUnion all;
    all.count = 0;
    auto add = [&all](const Spans &more) {
        for (int n = 0; n < more.count; n++)
            all.add(more.items[n]);
        merge_spans(all);
    };
    for (int i = 0; i < chosen; i++) {
        Spans own;
        direction_spans(walk.range, moved_range(walk.range, walk.chosen[i]), ks,
                        ss, own);
        if (unused_in(walk, chosen, own, 1) == 0)
            return false;
        add(own);
    }
    if (unused_in(walk, chosen, all, chosen) < chosen)
        return false;
    if (chosen == 3)
        return true;
    // Any point a of the range puts b = a + s*u in range only if s*u lies
    // within the range's width either way.
    const std::int64_t reach = width(walk.range) - 1;
    Spans any;
    direction_spans(walk.range, {-reach, reach}, ks, ss, any);
    add(any);
    return unused_in(walk, chosen, all, 3) == 3;
}

// Goes on below the value just chosen at `depth`.
void descend(Walk &walk, int depth, const Choices &ks, const Choices &ss)
{
    if (depth < 3) {
        if (directions_left(walk, depth, ks, ss))
            choose(walk, depth + 1, ks, ss);
        return;
    }
    Choices s_next = keep_parameters(walk, depth - 3, ss);
    if (is_empty(s_next))
        return;
    Choices k_next = keep_factors(walk, depth - 3, ks);
    if (is_empty(k_next))
        return;
    if (depth == 4) {
        // Few pairs of k and s are left by now: trying each of them for
        // every u3 beats narrowing k and s once more for each u3.
        Pairs pairs;
        collect_pairs(walk, k_next, s_next, pairs);
        if (pairs.complete) {
            finish_with_pairs(walk, pairs);
            return;
        }
    }
    if (!some_pair_fits(walk, depth - 3, k_next, s_next))
        return;
    if (depth == 5)
        try_factors(walk, k_next, s_next);
    else
        choose(walk, depth + 1, k_next, s_next);
}

// Tries `x` as the value at `depth` and goes on below it.
void try_value(Walk &walk, int depth, std::int64_t x, const Choices &ks,
               const Choices &ss)
{
    if (x == 0 || !is_free(walk, depth, x))
        return;
    walk.chosen[depth] = x;
    std::uint64_t bit =
        walk.small_range ? std::uint64_t{1} << (x - walk.range.lower) : 0;
    walk.used |= bit;
    descend(walk, depth, ks, ss);
    walk.used &= ~bit;
}

// Chooses the values of a1 a2 a3 u1 u2 u3 from `depth` on; below each
// direction value only the k and s that can still give an acceptable
// candidate are kept. A point or a direction is taken only from where
// some k and some s can still reach the range with it, so that the walk
// steps over the long stretches of a wide range where none can.
void choose(Walk &walk, int depth, const Choices &ks, const Choices &ss)
{
    Spans spans;
    if (depth < 3)
        point_spans(walk.range, ks, ss, spans);
    else
        direction_spans(walk.range,
                        moved_range(walk.range, walk.chosen[depth - 3]), ks, ss,
                        spans);
    for (int n = 0; n < spans.count && !walk.stopped; n++)
        for (std::int64_t x = spans.items[n].first;
             x <= spans.items[n].last && !walk.stopped; x++)
            try_value(walk, depth, x, ks, ss);
}

} // namespace

std::int64_t search_wide_range(ValueRange range, AcceptAction on_accept)
{
    Walk walk{range, on_accept, 0, false, {}, false, 0};
    walk.small_range = width(range) <= 64;
    Choices whole = make_choices(range.lower, range.upper);
    choose(walk, 0, whole, whole);
    return walk.exercise_count;
}
